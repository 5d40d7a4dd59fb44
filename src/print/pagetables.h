#pragma once

// The page after `page` in the page tables of a list report (printstate.h). A printout of more
// pages than the tables hold ends there with an error that says so in words.
int NextTablePage(int page);
// Throws the same error for a page number outside the tables (1 to kMaxListPages).
void CheckTablePage(int page);
