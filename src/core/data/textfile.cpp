/*
 * Turns text files into lists of lines and back. Both writers build the complete bytes first and
 * hand them to WriteWhole, which replaces the file in one step; their failures all leave through
 * ThrowWriteError.
 */
#include "core/data/textfile.h"
#include "core/data/apperror.h"
#include "core/data/diskfull.h"

#include <QFile>
#include <QSaveFile>

QStringList ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(53, "File not found: " + path);
    // Latin-1 maps each byte to the character of the same number, so toLatin1 gives the same bytes
    // back on writing.
    QString text = QString::fromLatin1(file.readAll());
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    // The final line end leaves an empty piece: "a\r\nb\r\n" splits into "a", "b", "". Only one is
    // dropped, so a blank last line survives, and an empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {

[[noreturn]] void ThrowWriteError(const QString& path) {
    throw FileWriteError(path, AppError(75, "Path/File access error: " + path));
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
    // Unbuffered, so that a write cut short (a full disk) shows in its count; a buffered one is
    // cut short when the file is committed, which does not tell.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        ThrowWriteError(path);
}

} // namespace

QByteArray TextFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

void WriteTextLines(const QString& path, const QStringList& lines) {
    WriteWhole(path, TextFileBytes(lines));
}

void AppendTextLine(const QString& path, const QString& line) {
    QByteArray bytes;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            ThrowWriteError(path);
        bytes = old.readAll();
        // readAll has no error result of its own; without this check a partly read file would
        // replace the whole one.
        if (old.error() != QFileDevice::NoError)
            ThrowWriteError(path);
    }
    WriteWhole(path, bytes + line.toLatin1() + "\r\n");
}
