#pragma once
#include <QString>
#include <QStringList>

// The lines of a printed narrative. Each paragraph that a line break (gCrLf or gSoftLineBreak) ends
// is cut while it is longer than nChars: after exactly nChars characters when a blank follows them
// (the next lines of that paragraph then lose their leading blanks), else after the last blank,
// comma or colon among the first nChars characters, or after nChars when there is none. What is
// left of it is its last line, an empty paragraph an empty line. Text after the last line break is
// cut at the last blank, comma or colon alone and ends the lines; none when it is empty.
QStringList NarrativeLines(const QString& text, int nChars);

// The lines of the narrative last asked for, kept while the same text is asked for at the same
// width, so that a report's plan and each of its narrative pages wrap it once.
class NarrativeLineCache {
public:
    const QStringList& Lines(const QString& text, int nChars);

private:
    bool m_filled = false;
    QString m_text;
    int m_nChars = 0;
    QStringList m_lines;
};
