#pragma once

// Registers the ICR detail dialogs of a report and of its people and offenses with the ICR editor.
void RegisterIcrDetailWindows();
