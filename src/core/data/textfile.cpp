#include "core/data/textfile.h"
#include "core/data/apperror.h"

#include <QFile>
#include <QSaveFile>

QStringList ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(53, "File not found: " + path);
    QString text = QString::fromLatin1(file.readAll());
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WriteTextLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(75, "Path/File access error: " + path);
    for (const QString& line : lines) {
        file.write(line.toLatin1());
        file.write("\r\n");
    }
    if (!file.commit())
        throw AppError(75, "Path/File access error: " + path);
}
