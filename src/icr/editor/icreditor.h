#pragma once

// Registers the incident report editor as the window that the ICR list's Add and Edit open.
void RegisterIcrEditorWindow();
