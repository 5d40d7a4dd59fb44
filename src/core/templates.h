#pragma once
#include <QString>

// The shipped templates, built from the program's own definitions at build time.
void BuildTemplateDatabase(const QString& path);
void BuildWorkgroupTemplate(const QString& path);
