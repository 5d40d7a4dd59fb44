#pragma once
#include <QString>

// The printed waiver takes its two centred title lines from the first lines of the waiver text;
// the rest of the text is the body printed below them.
struct WaiverPrintout {
    QString title1, title2;
    QString body; // ends with a line break
};

// Splits the text of the waiver box (line breaks CR LF or the soft line break). A first line of
// one character and the empty lines before and between the title lines are skipped; the text's
// last line never becomes a title line, so a text of two lines has its second as the body.
WaiverPrintout SplitWaiverText(const QString& text);
