/*
 * Checks on files in a temporary folder that compacting yields a smaller database with the
 * surviving rows, and that an exclusive connection shuts others out until it is destroyed. The
 * inner braces end a connection's life before the steps that need its file free.
 */
#include "core/data/apperror.h"
#include "core/data/maintenance.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Maintenance, CompactCopiesEveryRowIntoTheTarget) {
    QTemporaryDir dir;
    const QString source = dir.filePath("vornadb.mdb");
    const QString target = dir.filePath("tmp0y1zx.mdb");
    {
        MaintenanceConnection connection(source, "source");
        ExecSql(connection.db(), "CREATE TABLE t (a TEXT)");
        for (int i = 0; i < 100; ++i)
            ExecSql(connection.db(), "INSERT INTO t VALUES (?)", {QString(500, 'x')});
        // Rowids 1 to 10 stay. SQLite by default keeps freed pages in the file, so the source
        // stays large and the copy must come out smaller.
        ExecSql(connection.db(), "DELETE FROM t WHERE rowid > 10");
    }
    QFile(target).open(QIODevice::WriteOnly); // an earlier target is replaced
    CompactDatabase(source, target);
    EXPECT_LT(QFileInfo(target).size(), QFileInfo(source).size());
    MaintenanceConnection connection(target, "target");
    EXPECT_EQ(QueryValue(connection.db(), "SELECT count(*) FROM t").toInt(), 10);

    try {
        CompactDatabase(dir.filePath("missing.mdb"), target);
        ADD_FAILURE() << "a missing database was compacted";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 3024);
    }
    // Opening a missing path in SQLite creates an empty file by default, so the refused call must
    // not leave one behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.mdb")));
}

TEST(Maintenance, AnExclusiveConnectionKeepsEveryOtherConnectionOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vornadb.mdb");
    MaintenanceConnection(path, "create").db();
    {
        MaintenanceConnection holder(path, "holder", true);
        MaintenanceConnection reader(path, "reader");
        try {
            QueryValue(reader.db(), "SELECT count(*) FROM sqlite_master");
            ADD_FAILURE() << "another connection read an exclusively held database";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), kErrInUse);
        }
        // A second exclusive connection is refused in its constructor; the plain reader above is
        // built without error and fails on use.
        EXPECT_THROW(MaintenanceConnection(path, "second", true), AppError);
    }
    MaintenanceConnection after(path, "after", true);
    EXPECT_EQ(QueryValue(after.db(), "SELECT count(*) FROM sqlite_master").toInt(), 0);
}

} // namespace
