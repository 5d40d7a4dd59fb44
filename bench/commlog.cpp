/*
 * Builds COMMLOG databases for the benchmarks and switches the shared connection between them.
 * OpenCommLog makes one file per row count on first request and reopens it afterwards. LateLogDate
 * relies on the same first day and rows per day as the insert, so these must change together.
 */
#include "commlog.h"

#include "core/data/database.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"

#include <QDate>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>

namespace {
constexpr int kPerDay = 500;
}

void OpenCommLog(int rows) {
    static QTemporaryDir dir;
    static QMap<int, QString> files;
    if (!files.contains(rows)) {
        const QString path = dir.filePath(QString("commlog%1.mdb").arg(rows));
        OpenSharedConnection(path);
        ReadStructureData();
        const TableDefinition& commlog = gTableDefs[TableIndex("COMMLOG")];
        ExecuteSQL(CreateTableSql(commlog));
        // With 1,000,000 rows, x = 1 gives n = 7919: 7919 / 500 = 15 days makes 2000-01-16, and
        // 419 * 172 seconds makes 20:01:08. As 7919 is prime, no n repeats unless rows is a
        // multiple of it.
        Transaction t;
        // Entry n is written at place (n * 7919) mod rows of the file.
        ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x + 1 < ?) "
                   "INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) "
                   "SELECT date('2000-01-01', '+' || (n / ?) || ' days'), "
                   "date('2000-01-01', '+' || (n / ?) || ' days') || ' ' || time((n % ?) * 172, 'unixepoch'), "
                   "'UNIT' || (n % 97), 'DESK' || (n % 13), 'Entry ' || n || ': patrol reports the gate secure, "
                   "vehicle checks complete, nothing further to report at this time.' "
                   "FROM (SELECT (x * 7919) % ? AS n FROM i)",
                   {rows, kPerDay, kPerDay, kPerDay, rows});
        for (const QString& sql : CreateIndexSql(commlog))
            ExecuteSQL(sql);
        t.Commit();
        files.insert(rows, path);
    }
    // A file just built is already open; only a change of size needs the switch.
    if (Db().databaseName() != files.value(rows))
        OpenSharedConnection(files.value(rows));
}

// For 1,000,000 rows this is day 2000 - 10 = 1990, 2005-06-13; below 5,500 rows it is the first
// day.
QString LateLogDate(int rows) {
    return QDate(2000, 1, 1).addDays(std::max(0, rows / kPerDay - 10)).toString("yyyy-MM-dd");
}
