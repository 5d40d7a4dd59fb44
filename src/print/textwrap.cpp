#include "print/textwrap.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

namespace {

// Width that callers pass to PrintString when they do not centre.
constexpr int kUnusedWidth = 88;

// 0-based index of the first line break at or after `from`, -1 when there is none. Both breaks are
// two characters long.
qsizetype NextBreak(const QString& text, qsizetype from = 0) {
    const qsizetype crlf = text.indexOf(gCrLf, from);
    const qsizetype soft = text.indexOf(gSoftLineBreak, from);
    if (crlf < 0)
        return soft;
    if (soft < 0)
        return crlf;
    return std::min(crlf, soft);
}

// Length of the first line of a paragraph longer than nChars.
qsizetype CutLength(QStringView paragraph, int nChars, bool blanksOnly) {
    const qsizetype width = std::max(nChars, 1);
    for (qsizetype i = std::min(width, paragraph.size()) - 1; i >= 0; --i) {
        const QChar c = paragraph.at(i);
        if (c == u' ' || (!blanksOnly && (c == u',' || c == u':')))
            return i + 1;
    }
    return width;
}

int CountCuts(QStringView paragraph, int nChars) {
    int count = 0;
    while (paragraph.size() > nChars) {
        paragraph = paragraph.mid(CutLength(paragraph, nChars, false));
        ++count;
    }
    return count;
}

bool BareBreakAt(const QString& text, qsizetype i) {
    if (text[i] == u'\n')
        return i == 0 || (text[i - 1] != u'\r' && text[i - 1] != gSoftLineBreak.front());
    return text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n');
}

} // namespace

QString PrintedLineBreaks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !BareBreakAt(text, first))
        ++first;
    if (first == text.size())
        return text;
    QString result = text.left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        if (BareBreakAt(text, i))
            result += gCrLf;
        else
            result += text[i];
    }
    return result;
}

int GetReturnPosition(const QString& text) {
    try {
        return int(NextBreak(text) + 1);
    } catch (...) {
        ReportError("Print - GetReturnPosition");
        return 0;
    }
}

int GetLongStringLine(const QString& paragraph, int nChars) {
    try {
        return CountCuts(paragraph, nChars);
    } catch (...) {
        ReportError("Print - GetLongStringLine");
        return 0;
    }
}

int GetStringLines(const QString& stored, int nChars) {
    try {
        const QString text = PrintedLineBreaks(stored);
        int count = 1;
        qsizetype start = 0;
        for (qsizetype brk = NextBreak(text); brk >= 0; brk = NextBreak(text, start)) {
            count += 1 + CountCuts(QStringView(text).mid(start, brk - start), nChars);
            start = brk + 2;
        }
        return count + CountCuts(QStringView(text).mid(start), nChars);
    } catch (...) {
        ReportError("Print - GetStringLines");
        return 0;
    }
}

void PrintMultiString(const QString& stored, float x, float& y, int nChars) {
    try {
        if (stored.isEmpty() || !gPrintTarget)
            return;
        QString rest = PrintedLineBreaks(stored.startsWith(u'\n') ? stored.mid(1) : stored);
        const float step = gLineHeight;
        const float bottom = gFrameHeight - step;
        bool underline = gPrintTarget->FontUnderline;
        auto dropUnderline = [&] {
            if (underline) {
                gPrintTarget->FontUnderline = false;
                underline = false;
            }
        };
        // Prints the cut lines of a paragraph; false when the bottom was reached.
        auto printCuts = [&](QString& paragraph) {
            while (paragraph.size() > nChars) {
                const qsizetype cut = CutLength(paragraph, nChars, false);
                if (y >= bottom)
                    return false;
                PrintString(paragraph.left(cut), x, y, kUnusedWidth, false);
                dropUnderline();
                y += step;
                paragraph.remove(0, cut);
            }
            return true;
        };
        for (qsizetype brk = NextBreak(rest); brk >= 0; brk = NextBreak(rest)) {
            QString paragraph = rest.left(brk);
            if (!printCuts(paragraph) || y >= bottom)
                return;
            PrintString(paragraph, x, y, kUnusedWidth, false);
            dropUnderline();
            rest.remove(0, brk + 2);
            y += step;
        }
        if (printCuts(rest) && y < bottom)
            PrintString(rest, x, y, kUnusedWidth, false);
    } catch (...) {
        ReportError("Print - PrintMultiString");
    }
}

QStringList CutAtBlanks(QString paragraph, int nChars) {
    QStringList lines;
    while (paragraph.size() > nChars) {
        const qsizetype cut = CutLength(paragraph, nChars, true);
        lines.append(paragraph.left(cut));
        paragraph.remove(0, cut);
    }
    lines.append(paragraph);
    return lines;
}

void PrintMulString(const QString& stored, float x, float& y, int nChars, int n) {
    try {
        const QString text = PrintedLineBreaks(stored);
        if (!gPrintTarget)
            return;
        const int first = (n - 1) * gLinesPerPage;
        const int last = n * gLinesPerPage - 1;
        const float step = gLineHeight + 1;
        bool underline = gPrintTarget->FontUnderline;
        int lineNo = 0;
        // Numbers one line, prints it when it falls on the page, and advances y after it unless it
        // is the text's final piece.
        auto line = [&](const QString& piece, bool finalPiece) {
            const bool onPage = lineNo >= first && lineNo <= last;
            if (onPage)
                PrintString(piece, x, y, kUnusedWidth, false);
            ++lineNo;
            if (finalPiece)
                return;
            if (onPage)
                y += step;
            if (underline) {
                gPrintTarget->FontUnderline = false;
                underline = false;
            }
        };
        auto paragraphLines = [&](const QString& paragraph, bool lastParagraph) {
            const QStringList pieces = CutAtBlanks(paragraph, nChars);
            for (qsizetype i = 0; i < pieces.size(); ++i)
                line(pieces[i], lastParagraph && i == pieces.size() - 1);
        };
        QString rest = text;
        for (qsizetype brk = NextBreak(rest); brk >= 0; brk = NextBreak(rest)) {
            paragraphLines(rest.left(brk), false);
            rest.remove(0, brk + 2);
            if (lineNo > last)
                return;
        }
        paragraphLines(rest, true);
    } catch (...) {
        ReportError("Print - PrintMulString");
    }
}

int PrintedLineCount(const QString& stored, int nChars) {
    const QString text = PrintedLineBreaks(stored);
    int count = 0;
    qsizetype start = 0;
    for (qsizetype brk = NextBreak(text); brk >= 0; brk = NextBreak(text, start)) {
        count += int(CutAtBlanks(text.mid(start, brk - start), nChars).size());
        start = brk + 2;
    }
    return count + int(CutAtBlanks(text.mid(start), nChars).size());
}

QString GetMultiString(const QString& stored, int nLines, int nChars) {
    try {
        const QString text = PrintedLineBreaks(stored);
        if (nLines <= 0)
            return text;
        int count = 0;
        qsizetype start = 0;
        while (true) {
            const qsizetype brk = NextBreak(text, start);
            const qsizetype end = brk >= 0 ? brk : text.size();
            qsizetype lineStart = start;
            while (end - lineStart > nChars) {
                lineStart += CutLength(QStringView(text).mid(lineStart, end - lineStart), nChars, false);
                if (++count == nLines)
                    return text.mid(lineStart);
            }
            if (brk < 0)
                return QString();
            start = brk + 2;
            if (++count == nLines)
                return text.mid(start);
        }
    } catch (...) {
        ReportError("Print - GetMultiString");
        return QString();
    }
}

QStringList WrappedLines(const QString& stored, int nChars) {
    const QString text = PrintedLineBreaks(stored);
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype brk = NextBreak(text, start);
        QStringView paragraph = QStringView(text).mid(start, (brk >= 0 ? brk : text.size()) - start);
        while (paragraph.size() > nChars) {
            const qsizetype cut = CutLength(paragraph, nChars, false);
            lines.append(paragraph.left(cut).toString());
            paragraph = paragraph.mid(cut);
        }
        lines.append(paragraph.toString());
        if (brk < 0)
            return lines;
        start = brk + 2;
    }
}
