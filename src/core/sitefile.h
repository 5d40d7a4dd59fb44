#pragma once

// Reads the site file into the site data.
void ReadHeader();
// Writes a new site file with the default site data.
void CreateHeader();
