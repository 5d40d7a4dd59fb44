#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Line breaks and word wrapping of printed texts. A line break is gCrLf or gSoftLineBreak; the
// text before a break is a paragraph, and the text after the last break the last paragraph. A
// paragraph longer than the wrap width nChars is cut after the last blank, comma or colon among its
// first nChars characters, or after exactly nChars when there is none (PrintMulString cuts at
// blanks only). Coordinates are report units as for PrintString; y is advanced for the caller.
// A text is wrapped once for the routines below and the wrap kept while the same text is asked
// for again, so that a page that shows lines from the middle of a long text costs what any other
// page costs.

// A stored text with its line breaks as the printed pages take them: a line feed or a carriage
// return standing alone (as texts from other programs and imports hold them) becomes CR LF, so
// that LF, CR LF and CR all end a line; a soft line break stays. Every routine below but
// GetReturnPosition takes its text this way.
QString PrintedLineBreaks(const QString& text);
// The lines of a text, each ended by a line break as PrintedLineBreaks takes them (CR LF, a bare
// LF, a bare CR or a soft line break); an empty line stays a line of its own, and the text after
// the last break is the last line.
QStringList TextLines(const QString& text);
// 1-based position of the first line break, 0 when the text has none.
int GetReturnPosition(const QString& text);
// Number of cuts that a paragraph needs (its lines minus one).
int GetLongStringLine(const QString& paragraph, int nChars);
// Number of lines of a text; the last paragraph counts even when it is empty.
int GetStringLines(const QString& text, int nChars);
// Prints a text downwards from (x, y) until it ends or the frame's bottom is reached.
void PrintMultiString(const QString& text, float x, float& y, int nChars);
// The same from the text's line `first` on (0-based, as GetStringLines counts them).
void PrintMultiStringFrom(const QString& text, int first, float x, float& y, int nChars);
// The lines of one paragraph as PrintMulString cuts them, at blanks only.
QStringList CutAtBlanks(QString paragraph, int nChars);
// Prints the lines of a text report that fall on page n (gLinesPerPage lines a page).
void PrintMulString(const QString& text, float x, float& y, int nChars, int n);
// Number of lines that PrintMulString numbers for a text: its paragraphs cut at blanks only, the
// last paragraph counting even when it is empty.
int PrintedLineCount(const QString& text, int nChars);
// The lines of a text as GetStringLines counts them, without their line breaks.
QStringList WrappedLines(const QString& text, int nChars);

// The text of a row that the pages of a printout continue one after another, built once for all of
// them while the row stays the same; Clear before each printout.
class ContinuedText {
public:
    const QString& Get(int row, const std::function<QString()>& make);
    void Clear() { m_row = -1; }

private:
    int m_row = -1;
    QString m_text;
};
