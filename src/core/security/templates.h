#pragma once
#include <QString>

// The shipped templates, built from the program's own definitions at build time.
// The template database: every table of the definition, the lookup tables filled from the NIBRS
// code tables in codeFolder and the program's own code lists, and the starting rows of the
// configuration tables.
void BuildTemplateDatabase(const QString& path, const QString& codeFolder);
void BuildWorkgroupTemplate(const QString& path);
