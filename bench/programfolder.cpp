/*
 * Prepares a complete program folder per entry count and points the program's paths at it. The
 * first call for a size builds the workgroup file and the database through the shared connection,
 * then closes it, so that the measured code opens its own. Later calls only set the paths again.
 */
#include "programfolder.h"

#include "core/app/startup.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "core/security/workgroup.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

void UseProgramFolder(int entries) {
    // QTemporaryDir cannot be copied, so the map holds shared pointers; being static, they keep
    // the folders until the program ends.
    static QMap<int, std::shared_ptr<QTemporaryDir>> folders;
    if (!folders.contains(entries)) {
        auto dir = std::make_shared<QTemporaryDir>(QDir::temp().filePath("vorna-bench-XXXXXX"));
        // Comes first, because gAppPath and gDbPath are read below.
        SetProgramPaths(dir->path());
        ReadStructureData();
        Workgroup::Create(gAppPath + "trelkano.mdw");
        OpenSharedConnection(gDbPath);
        for (int t = 0; t < kTableCount; ++t) {
            ExecuteSQL(CreateTableSql(gTableDefs[t]));
            for (const QString& index : CreateIndexSql(gTableDefs[t]))
                ExecuteSQL(index);
        }
        {
            Transaction t;
            // Entries go in by ascending n. For n = 1234: day 2 is 2000-01-03, and 234 * 172
            // seconds is 11:10:48. The tag's multiplier is odd, so tags repeat only after
            // 16,777,216 entries.
            ExecuteSQL("WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n + 1 < ?) "
                       "INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) "
                       "SELECT date('2000-01-01', '+' || (n / 500) || ' days'), "
                       "date('2000-01-01', '+' || (n / 500) || ' days') || ' ' || time((n % 500) * 172, 'unixepoch'), "
                       "'UNIT' || (n % 97), 'DESK' || (n % 13), 'Entry ' || n || ': patrol reports the gate secure at "
                       "bldg ' || (n % 1999) || ', tag ' || printf('%06X', (n * 2654435761) % 16777216) || '.' FROM i",
                       {entries});
            t.Commit();
        }
        CreateTextIndexes(Db());
        CloseSharedConnection();
        folders.insert(entries, dir);
    }
    // Needed on a repeated call too, since another size may have moved the paths meanwhile.
    SetProgramPaths(folders.value(entries)->path());
}
