#include "reports/crosstabtext.h"
#include "print/vbround.h"

#include <cstdlib>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kMarker = QStringLiteral("       \r\n");

QString Blanks(qsizetype n) {
    return QString(std::max<qsizetype>(0, n), ' ');
}

// An empty text stays empty: a line of blanks alone would read as the end of the header when the
// text is printed.
QString Centred(const QString& text) {
    if (text.isEmpty())
        return text;
    return Blanks(VbRound((60 - text.size()) / 2.0)) + text;
}

// A date block heading of 17 characters is written with month and day of both ends only.
QString Written(const QString& heading) {
    return heading.size() == 17 ? heading.mid(0, 5) + "-" + heading.mid(9, 5) : heading;
}

QString CountText(qint64 count) {
    return " " + QString::number(count);
}

// A count right-aligned in the column, then the gap.
QString Cell(qint64 count, int width) {
    const QString text = CountText(count);
    return Blanks(width - text.size()) + text + " ";
}

QString Rules(int columns, int width) {
    QString rules;
    for (int c = 0; c <= columns; ++c)
        rules += QString(width, '-') + " ";
    return rules;
}

} // namespace

QString CrosstabResultText(const CrosstabChoice& choice, const TallyMatrix& tally, const CrosstabLabels& labels) {
    const QStringList& rows = choice.rows.texts;
    const QStringList& columns = choice.columns.texts;

    int w = 0;
    for (const QString& heading : rows)
        w = std::max(w, int(heading.size()));
    w += 3;
    if (labels.rowLabel.size() >= w)
        w = int(labels.rowLabel.size()) + 2;
    if (rows.value(0).size() == 17)
        w -= 6;
    const int l = int(columns.value(0).size());
    int f = l > 10 ? l + 1 : l < 4 ? l + 5 : l + 4;
    if (l == 17)
        f -= 6;

    QString text = Centred(labels.siteName) + kCrLf + Centred(labels.tallyTitle) + kCrLf + kCrLf +
                   Centred(labels.columnLabel) + kMarker;

    text += Blanks(w);
    for (const QString& heading : columns)
        text += Blanks(f - Written(heading).size()) + Written(heading) + " ";
    text += Blanks(std::abs(f - 6)) + "Totals" + kCrLf;
    text += labels.rowLabel + Blanks(w - labels.rowLabel.size()) + Rules(tally.columns, f) + kMarker;

    for (int r = 0; r < tally.rows; ++r) {
        const QString heading = Written(rows.value(r));
        text += heading + Blanks(std::abs(w - int(heading.size())));
        for (int c = 0; c <= tally.columns; ++c)
            text += Cell(tally.at(c, r), f);
        text += kCrLf;
    }
    text += Blanks(w) + Rules(tally.columns, f) + kCrLf;
    text += "Totals" + Blanks(w - 6);
    for (int c = 0; c < tally.columns; ++c)
        text += Cell(tally.at(c, tally.rows), f);
    const QString grand = CountText(tally.at(tally.columns, tally.rows));
    text += Blanks(std::abs(int(grand.size()) - f)) + grand + kCrLf;
    text += kCrLf + "Prepared by " + labels.userName + kCrLf + labels.today;
    return text;
}
