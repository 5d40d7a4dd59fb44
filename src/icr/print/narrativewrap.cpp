#include "icr/print/narrativewrap.h"
#include "core/data/state.h"

namespace {

// Index of the first line break at or after `from`, -1 when there is none.
qsizetype NextBreak(const QString& text, qsizetype from) {
    const qsizetype crlf = text.indexOf(gCrLf, from);
    const qsizetype soft = text.indexOf(gSoftLineBreak, from);
    if (crlf < 0 || soft < 0)
        return std::max(crlf, soft);
    return std::min(crlf, soft);
}

// Length of the line cut from a rest longer than nChars: after the last blank, comma or colon
// among its first nChars characters, or nChars when there is none.
qsizetype CutAtMark(QStringView rest, int nChars) {
    for (qsizetype i = nChars - 1; i >= 0; --i) {
        const QChar c = rest.at(i);
        if (c == u' ' || c == u',' || c == u':')
            return i + 1;
    }
    return nChars;
}

} // namespace

void ForEachNarrativeLine(const QString& text, int nChars,
                          const std::function<bool(int i, const QString& line)>& line) {
    nChars = std::max(nChars, 1);
    int i = 0;
    auto give = [&](QStringView piece) { return line(i++, piece.toString()); };
    qsizetype start = 0;
    for (qsizetype brk = NextBreak(text, 0); brk >= 0; brk = NextBreak(text, start)) {
        QStringView rest = QStringView(text).mid(start, brk - start);
        bool stripBlanks = false;
        while (rest.size() > nChars) {
            qsizetype cut;
            if (rest.at(nChars) == u' ') {
                cut = nChars;
                stripBlanks = true;
            } else {
                cut = CutAtMark(rest, nChars);
            }
            if (!give(rest.left(cut)))
                return;
            rest = rest.mid(cut);
            while (stripBlanks && rest.startsWith(u' '))
                rest = rest.mid(1);
        }
        if (!give(rest))
            return;
        start = brk + 2;
    }
    QStringView tail = QStringView(text).mid(start);
    if (tail.isEmpty())
        return;
    while (tail.size() > nChars) {
        const qsizetype cut = CutAtMark(tail, nChars);
        if (!give(tail.left(cut)))
            return;
        tail = tail.mid(cut);
    }
    give(tail);
}

int NarrativeLineCount(const QString& text, int nChars) {
    int count = 0;
    ForEachNarrativeLine(text, nChars, [&](int, const QString&) {
        ++count;
        return true;
    });
    return count;
}
