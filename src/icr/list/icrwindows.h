#pragma once

// Registers the ICR list with the main window (the ICR menu entry and its icon-bar button), and the
// search dialog behind its Find.
void RegisterIcrWindows();
