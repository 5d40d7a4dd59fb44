#pragma once
#include <QList>
#include <QString>
#include <QVariantList>

// A set of ids for SQL: `sql` stands after IN, and the ids are bound as one value in `binds`, so
// that a statement has the same length whatever the number of ids.
struct IdSet {
    QString sql;
    QVariantList binds;
};
IdSet BoundIdSet(const QList<qint64>& ids);
