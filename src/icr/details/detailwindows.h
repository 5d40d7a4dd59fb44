#pragma once

// Registers the ICR detail dialogs of a report, its people and offenses, its author and password,
// and its statements and waivers with the ICR editor.
void RegisterIcrDetailWindows();
