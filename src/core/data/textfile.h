#pragma once
#include <QString>
#include <QStringList>

// The program's text files: 8-bit text (bytes 0x80-0xFF kept as they are) with CR LF line ends.
// Reading accepts LF alone as well. Throws AppError when the file cannot be read or written.
QStringList ReadTextLines(const QString& path);
// Writes every line followed by CR LF, through a temporary file renamed over the old one.
void WriteTextLines(const QString& path, const QStringList& lines);
