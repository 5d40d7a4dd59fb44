#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

constexpr double kMmPerPoint = 25.4 / 72;

} // namespace

QString PdfLayoutText(const QString& pdf) {
    return Run("pdftotext", {"-layout", pdf, "-"});
}

QList<PdfWord> PdfWords(const QString& pdf) {
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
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
    const QString info = Run("pdfinfo", {"-f", "1", "-l", "9999", pdf});
    static const QRegularExpression size(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    QList<QSizeF> sizes;
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}
