#pragma once
#include <QByteArray>
#include <QString>

// A file's bytes as they are on disk; empty when it cannot be read.
QByteArray FileBytes(const QString& path);
// Replaces a file's content with the bytes.
void WriteBytes(const QString& path, const QByteArray& bytes);
