#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

// What a statement gave on a database file: its rows, each as the texts of its values joined by
// "|", and the key of the last row it inserted.
struct FileQueryResult {
    QStringList rows;
    qint64 lastKey = 0;
};

// Runs a statement with bound values on a database file over a connection of its own, as another
// workstation or tool would; a Null value reads as nullText. A failing statement fails the test.
FileQueryResult QueryFile(const QString& path, const QString& sql, const QVariantList& binds = {},
                          const QString& nullText = {});
