/*
 * Runs one statement over a named SQLite connection that lives only for the call, and turns its
 * rows into text.
 */
#include "support/filequery.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

FileQueryResult QueryFile(const QString& path, const QString& sql, const QVariantList& binds, const QString& nullText) {
    FileQueryResult result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-file-query");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open()) << path.toStdString();
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& b : binds)
            q.addBindValue(b);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << " in " << sql.toStdString();
        while (q.next()) {
            // With nullText "-", a row of Null and 5 becomes "-|5".
            QStringList values;
            for (int c = 0; c < q.record().count(); ++c)
                values.append(q.value(c).isNull() ? nullText : q.value(c).toString());
            result.rows.append(values.join('|'));
        }
        result.lastKey = q.lastInsertId().toLongLong();
    }
    // The block above has destroyed db and q by now; removing a connection still in use makes Qt
    // warn and breaks its queries.
    QSqlDatabase::removeDatabase("test-file-query");
    return result;
}
