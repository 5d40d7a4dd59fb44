#pragma once

// Makes the list of every drop-down box of the program, as it opens, as wide as its widest row (a
// list of columns as wide as its columns), never narrower than its box, and keeps it on the screen.
void WidenDropDownLists();
