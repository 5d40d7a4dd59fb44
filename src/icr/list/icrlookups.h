#pragma once

// The lookups of icrstate.h: opened by the ICR list when it loads, closed when it unloads. Opening
// stops at the first lookup that cannot be read and throws its error.
void OpenIcrLookups();
void CloseIcrLookups();
