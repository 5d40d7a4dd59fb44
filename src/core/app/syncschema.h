#pragma once

// Creates or upgrades the database to the definitions, shows the outcome and writes version.mem;
// the program ends afterwards in every case.
void SyncSchema();
