/*
 * Reads and writes whole files without QIODevice::Text, so line endings pass through unchanged on
 * every platform.
 */
#include "support/filebytes.h"

#include <QFile>

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
