#pragma once
#include <QString>

// Blanks removed from the ends of a text; unlike QString::trimmed, other white space (line breaks,
// tabs) stays.
QString TrimBlanksLeft(const QString& text);
QString TrimBlanksRight(const QString& text);
QString TrimBlanks(const QString& text);
