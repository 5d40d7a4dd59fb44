#pragma once

// Registers the person editor as the editor that the roster windows open.
void RegisterPersonnelEditorWindow();
