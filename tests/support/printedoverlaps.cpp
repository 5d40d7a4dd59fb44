/*
 * Finds print collisions by geometry. Word boxes come from pdftotext and lines from an SVG that
 * pdftocairo makes of each page; both are brought to millimetres from the sheet's top left corner
 * and compared page by page. Values are told from captions by their runs of W's alone, and two
 * words are reported only if at least one of them is a value. The tolerances keep rounding and
 * ordinary contact between letters from becoming findings.
 */
#include "support/printedoverlaps.h"

#include "core/data/tabledefs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

QString SvgOfPage(const QString& pdf, int page) {
    QTemporaryDir dir;
    const QString svg = dir.filePath("page.svg");
    const QString number = QString::number(page);
    QProcess process;
    process.start("pdftocairo", {"-svg", "-f", number, "-l", number, pdf, svg});
    process.waitForFinished(30000);
    QFile file(svg);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The part of a word's box that its capitals and digits fill: pdftotext's box reaches from the
// font's ascent to its descent.
struct Ink {
    double left, top, right, bottom;
};

// A box from 10 to 14 mm down gives ink from 10.8 to 13: a fifth of the height is cut off above
// and a quarter below.
Ink InkOf(const PdfWord& w) {
    const double height = w.yMax - w.yMin;
    return {w.xMin, w.yMin + 0.2 * height, w.xMax, w.yMax - 0.25 * height};
}

// Distances below this, in millimetres, are the rounding of the PDF's numbers.
constexpr double kTouch = 0.05;

// Each range must be given low end first. 1..5 and 4.8..9 share 0.2, which overlaps by kTouch but
// not by kSideBySide; ranges that lie apart give a negative number and never overlap.
bool Overlap(double a1, double a2, double b1, double b2, double by = kTouch) {
    return std::min(a2, b2) - std::max(a1, b1) > by;
}

// Neighbouring letters of one text may reach a little into each other's boxes; two texts laid
// over one another share more than this.
constexpr double kSideBySide = 0.3;

bool IsValue(const PdfWord& w) {
    // Matches a whole value such as "AWWW", or one glued to more text such as "AWWWBWW". A value
    // of size 1 is just its letter and counts as ordinary text.
    static const QRegularExpression value(R"(^[A-Za-z]W+$|WW(?!W)[\p{L}\p{N}])");
    return value.match(w.text).hasMatch();
}

// A run of underscores is the line of a form that a value is written on.
bool IsWritingLine(const PdfWord& w) {
    return !w.text.isEmpty() && w.text.count(u'_') == w.text.size();
}

QString Named(const PdfWord& w) {
    return QString("\"%1\" (%2..%3 mm across, %4..%5 down)")
        .arg(w.text)
        .arg(w.xMin, 0, 'f', 2)
        .arg(w.xMax, 0, 'f', 2)
        .arg(w.yMin, 0, 'f', 2)
        .arg(w.yMax, 0, 'f', 2);
}

} // namespace

QList<PdfLine> PdfLines(const QString& pdf) {
    static const QRegularExpression pathTag(
        R"re(<path style="([^"]*)" d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?)re");
    // One path command with up to two numbers: "M 10 20" gives M, 10 and 20, while Z comes without
    // numbers.
    static const QRegularExpression step(R"(([MLCZ])\s*([-\d.e]+)?\s*([-\d.e]+)?)");
    QList<PdfLine> lines;
    const qsizetype pages = PdfPageSizes(pdf).size();
    for (int page = 1; page <= pages; ++page) {
        const QString svg = SvgOfPage(pdf, page);
        // What stands before </defs> is definitions, such as glyph shapes, not lines on the page.
        // Without that tag indexOf gives -1, and mid then keeps the whole text.
        const QString drawn = svg.mid(svg.indexOf("</defs>"));
        for (auto it = pathTag.globalMatch(drawn); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).contains("stroke:rgb"))
                continue;
            double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
            if (!m.captured(3).isEmpty()) {
                const QStringList n = m.captured(3).split(',');
                if (n.size() == 6) {
                    a = n[0].toDouble(), b = n[1].toDouble(), c = n[2].toDouble();
                    d = n[3].toDouble(), e = n[4].toDouble(), f = n[5].toDouble();
                }
            }
            // Applies the path's matrix, then turns points into millimetres. With the matrix
            // 0.1,0,0,0.1,0,0 the point 720,0 lands at 72 points, which is 25.4 mm across.
            const auto mm = [&](double x, double y) {
                return QPointF((a * x + c * y + e) * kMmPerPoint, (b * x + d * y + f) * kMmPerPoint);
            };
            QPointF start, at;
            bool curve = false;
            for (auto s = step.globalMatch(m.captured(2)); s.hasNext();) {
                const auto p = s.next();
                const QString op = p.captured(1);
                // A curve ends the reading of its path; straight lines found before it stay in the
                // list.
                if (op == "C") {
                    curve = true;
                    break;
                }
                // Z draws the side back to where the subpath began, which gives a rectangle its
                // closing side.
                if (op == "Z") {
                    lines.append({page, at.x(), at.y(), start.x(), start.y()});
                    at = start;
                    continue;
                }
                const QPointF point = mm(p.captured(2).toDouble(), p.captured(3).toDouble());
                if (op == "M")
                    start = point;
                else
                    lines.append({page, at.x(), at.y(), point.x(), point.y()});
                at = point;
            }
            if (curve)
                continue;
        }
    }
    // Only level and upright lines frame a form's cells; the crosses in its boxes are marks.
    lines.removeIf([](const PdfLine& l) { return std::abs(l.x1 - l.x2) > kTouch && std::abs(l.y1 - l.y2) > kTouch; });
    return lines;
}

QString WideValue(QChar first, int size) {
    return size <= 0 ? QString() : QString(first) + QString(size - 1, u'W');
}

QVariantMap WideRow(const QString& table, const QStringList& except, QChar first) {
    QVariantMap row;
    char16_t letter = first.unicode();
    const TableDefinition& definition = gTableDefs[TableIndex(table)];
    for (int i = 0; i < definition.columnCount(); ++i) {
        const ColumnDefinition& c = definition.Columns[i];
        if (c.Type != adVarWChar || except.contains(c.Name, Qt::CaseInsensitive))
            continue;
        row.insert(c.Name, WideValue(QChar(letter), c.Size));
        // The letter moves on only for a column that is filled, and 'a' follows 'Z' because the
        // characters between them are not letters. Three columns from 'Y' get Y, Z and a; from 'A'
        // there are 52 letters, up to 'z'.
        letter = letter == u'Z' ? u'a' : letter + 1;
    }
    return row;
}

QStringList GluedWords(const QString& pdf) {
    // The lookahead makes the match start at the last two W's of a run: "AWWWTotal" is glued,
    // "AWWW" and "AWWW:" are not.
    static const QRegularExpression glued(R"(WW(?!W)[\p{L}\p{N}])");
    QStringList found;
    for (const PdfWord& w : PdfWords(pdf))
        if (glued.match(w.text).hasMatch())
            found << QString("page %1: %2").arg(w.page).arg(Named(w));
    return found;
}

QStringList PrintedOverlaps(const QString& pdf) {
    const QList<PdfWord> words = PdfWords(pdf);
    const QList<PdfLine> lines = PdfLines(pdf);
    const QList<QSizeF> sizes = PdfPageSizes(pdf);
    QStringList found;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& w = words[i];
        if (IsWritingLine(w))
            continue;
        const Ink ink = InkOf(w);
        const QString where = QString("page %1: ").arg(w.page);
        if (w.page >= 1 && w.page <= sizes.size()) {
            // Page sizes are in points and indexed from 0, while words count their pages from 1.
            const QSizeF sheet = sizes[w.page - 1] * kMmPerPoint;
            if (IsValue(w) && (w.xMin < 0 || ink.top < 0 || w.xMax > sheet.width() || ink.bottom > sheet.height()))
                found << where + Named(w) + " past the sheet's edge";
        }
        // Starting at i + 1 reports each pair once. Two captions over each other are passed over.
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const PdfWord& o = words[j];
            if (o.page != w.page || IsWritingLine(o) || !(IsValue(w) || IsValue(o)))
                continue;
            const Ink other = InkOf(o);
            if (Overlap(ink.left, ink.right, other.left, other.right, kSideBySide) &&
                Overlap(ink.top, ink.bottom, other.top, other.bottom))
                found << where + Named(w) + " over " + Named(o);
        }
        if (!IsValue(w))
            continue;
        for (const PdfLine& l : lines) {
            if (l.page != w.page)
                continue;
            // PdfLines keeps only level and upright lines, so a line that is not upright has
            // nearly the same y at both ends and l.y1 stands for all of it.
            const bool upright = std::abs(l.x1 - l.x2) <= kTouch;
            // The line has to run more than kTouch inside the ink, so a value that just touches
            // its frame is no finding. Ink from 10 to 50 mm across is crossed by an upright line
            // at 30, but not by one at 49.97.
            const bool crosses = upright ? ink.left + kTouch < l.x1 && l.x1 < ink.right - kTouch &&
                                               Overlap(ink.top, ink.bottom, std::min(l.y1, l.y2), std::max(l.y1, l.y2))
                                         : ink.top + kTouch < l.y1 && l.y1 < ink.bottom - kTouch &&
                                               Overlap(ink.left, ink.right, std::min(l.x1, l.x2), std::max(l.x1, l.x2));
            if (crosses) {
                found << where + Named(w) +
                             QString(" across the line %1,%2 to %3,%4 mm")
                                 .arg(l.x1, 0, 'f', 1)
                                 .arg(l.y1, 0, 'f', 1)
                                 .arg(l.x2, 0, 'f', 1)
                                 .arg(l.y2, 0, 'f', 1);
                // One crossed line is enough to report the word; further lines would only repeat
                // it.
                break;
            }
        }
    }
    return found;
}
