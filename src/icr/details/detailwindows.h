#pragma once

// Registers the ICR detail dialogs of the people of a report with the ICR editor.
void RegisterIcrDetailWindows();
