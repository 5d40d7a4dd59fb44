#pragma once

// Registers the ICR list with the main window (the ICR menu entry and its icon-bar button) and the
// query dialog as its Search command.
void RegisterIcrWindows();
