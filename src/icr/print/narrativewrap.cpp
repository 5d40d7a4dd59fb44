#include "icr/print/narrativewrap.h"
#include "core/data/state.h"

namespace {

// The line breaks of a text in order: each kind is searched for again only once the text before
// `from` has passed it, so that finding every break reads the text once.
class LineBreaks {
public:
    explicit LineBreaks(const QString& text) : m_text(text) {}

    // Index of the first line break at or after `from`, -1 when there is none; `from` never
    // decreases between calls.
    qsizetype Next(qsizetype from) {
        const qsizetype crlf = Find(m_crlf, gCrLf, from);
        const qsizetype soft = Find(m_soft, gSoftLineBreak, from);
        if (crlf < 0 || soft < 0)
            return std::max(crlf, soft);
        return std::min(crlf, soft);
    }

private:
    static constexpr qsizetype kUnsearched = -2;

    qsizetype Find(qsizetype& found, const QString& lineBreak, qsizetype from) const {
        if (found == kUnsearched || (found >= 0 && found < from))
            found = m_text.indexOf(lineBreak, from);
        return found;
    }

    const QString& m_text;
    qsizetype m_crlf = kUnsearched;
    qsizetype m_soft = kUnsearched;
};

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

QStringList NarrativeLines(const QString& text, int nChars) {
    nChars = std::max(nChars, 1);
    QStringList lines;
    const auto give = [&lines](QStringView piece) { lines.append(piece.toString()); };
    LineBreaks breaks(text);
    qsizetype start = 0;
    for (qsizetype brk = breaks.Next(0); brk >= 0; brk = breaks.Next(start)) {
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
            give(rest.left(cut));
            rest = rest.mid(cut);
            while (stripBlanks && rest.startsWith(u' '))
                rest = rest.mid(1);
        }
        give(rest);
        start = brk + 2;
    }
    QStringView tail = QStringView(text).mid(start);
    if (tail.isEmpty())
        return lines;
    while (tail.size() > nChars) {
        const qsizetype cut = CutAtMark(tail, nChars);
        give(tail.left(cut));
        tail = tail.mid(cut);
    }
    give(tail);
    return lines;
}

const QStringList& NarrativeLineCache::Lines(const QString& text, int nChars) {
    if (!m_filled || nChars != m_nChars || text != m_text) {
        m_lines = NarrativeLines(text, nChars);
        m_text = text;
        m_nChars = nChars;
        m_filled = true;
    }
    return m_lines;
}
