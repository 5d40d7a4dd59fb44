#pragma once

// The site file headers.txt: a date line (the scrambling key), an empty line and the lines
// "SITE=", "SERVICE=", "ORI=" and "UIC=", each followed by its value scrambled with that key.

// Reads the site file into the site data; errors are reported and leave the values not yet read.
void ReadHeader();
// Sets the site data to the default values and writes a new site file.
void CreateHeader();
// Writes the site file anew from the site data, keyed by today's date. Throws AppError on failure.
void WriteHeader();
