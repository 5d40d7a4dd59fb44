#pragma once

class ICRPrint;

// The incident report as the program prints it: one ICRPrint for the program's life, whose
// PrintICR is the page method of report 20. The ICR list's Print and the row buttons of the
// search result windows show their report through its PreviewICR.
ICRPrint& ProgramIcrPrint();

// Registers the page method of report 20 for the program.
void RegisterIcrReport();
