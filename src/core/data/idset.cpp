/*
 * Writes the ids as a JSON array: 3 and 7 give "[3,7]", none gives "[]", which matches nothing.
 */
#include "core/data/idset.h"

#include <QStringList>

IdSet BoundIdSet(const QList<qint64>& ids) {
    QStringList numbers;
    numbers.reserve(ids.size());
    for (qint64 id : ids)
        numbers << QString::number(id);
    return {QStringLiteral("(SELECT value FROM json_each(?))"), {"[" + numbers.join(',') + "]"}};
}
