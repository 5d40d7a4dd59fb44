/*
 * Runs poppler's command-line tools and picks values out of their standard output or, for images,
 * out of the XML file they write. Word and image positions are converted from points to
 * millimetres, while page sizes stay in points. A tool that cannot be started leads to an empty
 * result, not to an error.
 */
#include "support/pdftext.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// An inch is 72 points or 25.4 mm; 595 points, the width of A4, become about 209.9 mm.
constexpr double kMmPerPoint = 25.4 / 72;

} // namespace

QString PdfLayoutText(const QString& pdf) {
    return Run("pdftotext", {"-layout", pdf, "-"});
}

QList<PdfWord> PdfWords(const QString& pdf) {
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    // Page tags are matched along with the words because a word tag carries no page number;
    // counting them supplies it.
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.append({page, m.captured(1).toDouble() * kMmPerPoint, m.captured(2).toDouble() * kMmPerPoint,
                      m.captured(3).toDouble() * kMmPerPoint, m.captured(4).toDouble() * kMmPerPoint, m.captured(5)});
    }
    return words;
}

QList<QSizeF> PdfPageSizes(const QString& pdf) {
    // Given a page range, pdfinfo prints a size line for each page; a last page past the end is
    // cut to the real count.
    const QString info = Run("pdfinfo", {"-f", "1", "-l", "9999", pdf});
    static const QRegularExpression size(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    QList<QSizeF> sizes;
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}

QStringList PdfFonts(const QString& pdf) {
    const QStringList lines = Run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    QStringList names;
    // The first two lines are the heading of pdffonts and its rule of dashes.
    for (const QString& line : lines.mid(2)) {
        const QString name = line.section(' ', 0, 0);
        // "ABCDEF+Helvetica" becomes "Helvetica"; without a plus, indexOf gives -1 and mid(0)
        // keeps the whole name.
        names.append(name.mid(name.indexOf('+') + 1));
    }
    return names;
}

QList<PdfImage> PdfImages(const QString& pdf) {
    // pdftohtml writes the images beside its XML, so it works in a folder of its own.
    QTemporaryDir dir;
    // Zoom 1 makes one XML unit one point, as kMmPerPoint expects; the tool's default is 1.5.
    Run("pdftohtml", {"-xml", "-q", "-zoom", "1", pdf, dir.filePath("out")});
    QFile xml(dir.filePath("out.xml"));
    if (!xml.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(xml.readAll());
    static const QRegularExpression tag(
        R"re(<page number="(\d+)"|<image top="([\d.-]+)" left="([\d.-]+)" width="([\d.]+)" height="([\d.]+)")re");
    QList<PdfImage> images;
    int page = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            page = m.captured(1).toInt();
            continue;
        }
        // The tag gives top before left, while PdfImage takes left first.
        images.append({page, m.captured(3).toDouble() * kMmPerPoint, m.captured(2).toDouble() * kMmPerPoint,
                       m.captured(4).toDouble() * kMmPerPoint, m.captured(5).toDouble() * kMmPerPoint});
    }
    return images;
}
