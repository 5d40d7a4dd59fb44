#include "icr/details/waivertitles.h"
#include "core/data/blanks.h"
#include "core/data/state.h"
#include "core/ui/inputroutines.h"
#include "print/textwrap.h"

namespace {

QString WithoutLeadingBreaks(QString text) {
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u'\r' || text.at(i) == u'\n'))
        ++i;
    return text.mid(i);
}

// Cuts the line that ends at the 1-based break position and the first character of its break; a
// soft break and CR LF both leave the rest beginning with their LF.
QString CutLine(const QString& text, int breakAt) {
    return TrimBlanks(text.mid(breakAt));
}

// Skips lines shorter than two characters. Once the rest begins with the LF of a cut break, that
// LF counts as a character, so from then on only empty lines are skipped.
QString SkipShortLines(QString text) {
    for (int at = GetReturnPosition(text); at == 1 || at == 2; at = GetReturnPosition(text))
        text = CutLine(text, at);
    if (GetReturnPosition(text) == 0 && text.startsWith(u'\n'))
        text.remove(0, 1);
    return text;
}

// The text before the first line break as a title line; empty when there is no break.
QString FirstLine(const QString& text) {
    const int at = GetReturnPosition(text);
    return at == 0 ? QString() : TrimBlanks(WithoutLeadingBreaks(TrimBlanks(text.left(at - 1))));
}

} // namespace

WaiverPrintout SplitWaiverText(const QString& text) {
    WaiverPrintout out;
    QString rest = TrimHardReturn(text);
    if (!rest.isEmpty() && GetReturnPosition(rest) == 0)
        rest += gCrLf;
    rest = SkipShortLines(rest);
    out.title1 = FirstLine(rest);
    if (const int at = GetReturnPosition(rest); at > 0)
        rest = SkipShortLines(CutLine(rest, at));
    const int at = GetReturnPosition(rest);
    if (at > 0) {
        out.title2 = FirstLine(rest);
        rest = rest.mid(at + 1);
    }
    out.body = WithoutLeadingBreaks(rest) + gCrLf;
    return out;
}
