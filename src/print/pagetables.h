#pragma once

// The page after `page` in the page tables of a list report (printstate.h). A printout of more
// pages than the tables hold ends there with an error that says so in words.
int NextTablePage(int page);
// Throws for a page number outside the tables (1 to kMaxListPages): past the last, the same error.
void CheckTablePage(int page);
