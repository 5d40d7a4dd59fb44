#pragma once

class QPrinter;

// The program's printer: Print Setup chooses it and its settings, and printing uses it.
QPrinter& ProgramPrinter();
