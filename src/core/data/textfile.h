#pragma once
#include <QString>
#include <QStringList>

// The program's text files: 8-bit text (bytes 0x80-0xFF kept as they are) with CR LF line ends.
// Reading accepts LF alone as well. Throws AppError when the file cannot be read or written.
QStringList ReadTextLines(const QString& path);
// The bytes of a text file of these lines: each line followed by CR LF.
QByteArray TextFileBytes(const QStringList& lines);
// Writes every line followed by CR LF, through a temporary file renamed over the old one: a failed
// write leaves the old file as it was and throws AppError 61 for a full disk (diskfull.h), else 75.
void WriteTextLines(const QString& path, const QStringList& lines);
// Adds one line followed by CR LF at the end, creating the file when it is missing; the file is
// written anew in the same way, so that it never ends in a part of a line.
void AppendTextLine(const QString& path, const QString& line);
