#include "print/textwrap.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <array>
#include <memory>

namespace {

// Width that callers pass to PrintString when they do not centre.
constexpr int kUnusedWidth = 88;

// 0-based index of the first line break at or after `from`, -1 when there is none. Both breaks are
// two characters long and end in a line feed, so one look for the line feeds finds either.
qsizetype NextBreak(const QString& text, qsizetype from = 0) {
    for (qsizetype at = text.indexOf(u'\n', from + 1); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        const QChar before = text.at(at - 1);
        if (before == u'\r' || before == gSoftLineBreak.front())
            return at - 1;
    }
    return -1;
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

// A text's lines as the page methods cut them: its paragraphs, each cut into lines of at most
// nChars characters; the last paragraph counts even when it is empty.
class LineCuts {
public:
    LineCuts(const QString& stored, int nChars, bool blanksOnly);
    int Count() const { return int(m_lines.size()); }
    QStringView Line(int i) const;

private:
    QString m_text; // with PrintedLineBreaks
    QList<std::pair<qsizetype, qsizetype>> m_lines; // start and length in m_text
};

// The wraps asked for last. A page method asks for the wrap of the same text on every page that
// shows part of it, so a long text is wrapped once for the whole printout.
std::shared_ptr<const LineCuts> Wrapped(const QString& stored, int nChars, bool blanksOnly) {
    struct Entry {
        QString stored;
        int nChars = -1;
        bool blanksOnly = false;
        std::shared_ptr<const LineCuts> wrap;
    };
    static std::array<Entry, 4> cache;
    static size_t next = 0;
    for (Entry& e : cache) {
        if (!e.wrap || e.nChars != nChars || e.blanksOnly != blanksOnly)
            continue;
        if (e.stored.isSharedWith(stored))
            return e.wrap;
        if (e.stored == stored) {
            // The copy asked for now is the one that the next pages ask for again.
            e.stored = stored;
            return e.wrap;
        }
    }
    Entry& e = cache[next++ % cache.size()];
    e = {stored, nChars, blanksOnly, std::make_shared<const LineCuts>(stored, nChars, blanksOnly)};
    return e.wrap;
}

LineCuts::LineCuts(const QString& stored, int nChars, bool blanksOnly) : m_text(PrintedLineBreaks(stored)) {
    qsizetype start = 0;
    for (;;) {
        const qsizetype brk = NextBreak(m_text, start);
        const qsizetype end = brk >= 0 ? brk : m_text.size();
        while (end - start > nChars) {
            const qsizetype cut = CutLength(QStringView(m_text).mid(start, end - start), nChars, blanksOnly);
            m_lines.append({start, cut});
            start += cut;
        }
        m_lines.append({start, end - start});
        if (brk < 0)
            return;
        start = brk + 2;
    }
}

QStringView LineCuts::Line(int i) const {
    return QStringView(m_text).mid(m_lines[i].first, m_lines[i].second);
}

} // namespace

QString PrintedLineBreaks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !BareBreakAt(text, first))
        ++first;
    if (first == text.size())
        return text;
    QString result = text.left(first);
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        if (BareBreakAt(text, i))
            result += gCrLf;
        else
            result += text[i];
    }
    return result;
}

QStringList TextLines(const QString& stored) {
    if (!stored.contains(u'\n') && !stored.contains(u'\r'))
        return {stored};
    const QString text = PrintedLineBreaks(stored);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype brk = NextBreak(text, start); brk >= 0; brk = NextBreak(text, start)) {
        lines.append(text.mid(start, brk - start));
        start = brk + 2;
    }
    lines.append(text.mid(start));
    return lines;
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
        return Wrapped(stored, nChars, false)->Count();
    } catch (...) {
        ReportError("Print - GetStringLines");
        return 0;
    }
}

void PrintMultiString(const QString& stored, float x, float& y, int nChars) {
    if (stored.isEmpty())
        return;
    PrintMultiStringFrom(stored.startsWith(u'\n') ? stored.mid(1) : stored, 0, x, y, nChars);
}

void PrintMultiStringFrom(const QString& stored, int first, float x, float& y, int nChars) {
    try {
        if (!gPrintTarget)
            return;
        const auto wrap = Wrapped(stored, nChars, false);
        const float bottom = gFrameHeight - gLineHeight;
        for (int i = std::max(first, 0); i < wrap->Count(); ++i) {
            if (y >= bottom)
                return;
            PrintString(wrap->Line(i).toString(), x, y, kUnusedWidth, false);
            if (i + 1 == wrap->Count())
                return;
            gPrintTarget->FontUnderline = false;
            y += gLineHeight;
        }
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
        if (!gPrintTarget)
            return;
        const auto wrap = Wrapped(stored, nChars, true);
        const int count = wrap->Count();
        const int first = (n - 1) * gLinesPerPage;
        const int last = std::min(n * gLinesPerPage, count) - 1;
        // Only the text's first line keeps the underline that the caller set.
        if (first > 0 && count > 1)
            gPrintTarget->FontUnderline = false;
        for (int i = std::max(first, 0); i <= last; ++i) {
            PrintString(wrap->Line(i).toString(), x, y, kUnusedWidth, false);
            if (i + 1 == count)
                return;
            y += gLineHeight + 1;
            gPrintTarget->FontUnderline = false;
        }
        if (count > 1)
            gPrintTarget->FontUnderline = false;
    } catch (...) {
        ReportError("Print - PrintMulString");
    }
}

int PrintedLineCount(const QString& stored, int nChars) {
    return Wrapped(stored, nChars, true)->Count();
}

QStringList WrappedLines(const QString& stored, int nChars) {
    const auto wrap = Wrapped(stored, nChars, false);
    QStringList lines;
    lines.reserve(wrap->Count());
    for (int i = 0; i < wrap->Count(); ++i)
        lines.append(wrap->Line(i).toString());
    return lines;
}

const QString& ContinuedText::Get(int row, const std::function<QString()>& make) {
    if (row < 0 || row != m_row) {
        m_text = make();
        m_row = row;
    }
    return m_text;
}
