#pragma once

// Registers every window, editor, detail dialog, command and report page method of the program.
// The program's entry calls it before start-up; the tests call it to assemble the same program.
// Calling it again registers the same targets again.
void RegisterProgram();
