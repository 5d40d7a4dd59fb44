#pragma once
#include <QString>
#include <functional>

// The lines of a printed narrative. Each paragraph that a line break (gCrLf or gSoftLineBreak) ends
// is cut while it is longer than nChars: after exactly nChars characters when a blank follows them
// (the next lines of that paragraph then lose their leading blanks), else after the last blank,
// comma or colon among the first nChars characters, or after nChars when there is none. What is
// left of it is its last line, an empty paragraph an empty line. Text after the last line break is
// cut at the last blank, comma or colon alone and ends the lines; none when it is empty.

// Calls `line` with each line and its number from 0, in order, until it returns false.
void ForEachNarrativeLine(const QString& text, int nChars, const std::function<bool(int i, const QString& line)>& line);
// The number of lines of the text.
int NarrativeLineCount(const QString& text, int nChars);
