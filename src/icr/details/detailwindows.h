#pragma once

// Registers the ICR detail dialogs of the people of a report, its author and password, and its
// statements and waivers with the ICR editor.
void RegisterIcrDetailWindows();
