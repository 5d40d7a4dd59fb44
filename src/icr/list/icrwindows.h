#pragma once

// Registers the ICR list with the main window (the ICR menu entry and its icon-bar button), the
// search dialog behind its Find and the query dialog behind its Search.
void RegisterIcrWindows();
