#pragma once

// The site file headers.txt: a date line (the scrambling key), an empty line and the lines
// "SITE=", "SERVICE=", "ORI=" and "UIC=", each followed by its value scrambled with that key.

// Reads the site file into the site data; false when it cannot be read or is damaged (a line
// missing or out of its form, a key date that is no date): the site data are then the default
// values, and the file is left as it is.
bool ReadHeader();
// Sets the site data to the default values and writes a new site file.
void CreateHeader();
// Writes the site file anew from the site data, keyed by today's date. Throws AppError on failure.
void WriteHeader();
