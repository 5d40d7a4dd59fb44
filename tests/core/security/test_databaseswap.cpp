/*
 * These tests exchange the shared database file while a session is open on it, and check that the
 * program's connection afterwards works on the right file. Each starts signed on as admin with one
 * COMMLOG row, 'before'. SwapInDatabase is tried with a good and with a missing file, and
 * CompactSharedDatabase runs the whole way from compaction to swap.
 */
#include "support/errorof.h"
#include "support/filebytes.h"
#include "support/signedon.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/security/databaseswap.h"
#include "core/security/session.h"

#include <QFile>

namespace {

const QString kTag = "Test - Swap";

// The release hooks stay registered for the program's life: one, registered once, for every test.
int gReleases = 0;
// Tells whether the connection was still open when the hook last ran: hooks must be called before
// the close.
bool gOpenAtRelease = false;

class DatabaseSwapTest : public SignedOnTest {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        // The fixture is built anew for each test, but a static is initialised once per process.
        // With a second registration, one swap would count as two releases.
        static const bool registered = [] {
            AddConnectionReleaseHook([] {
                ++gReleases;
                gOpenAtRelease = Db().isOpen();
            });
            return true;
        }();
        Q_UNUSED(registered);
        gReleases = 0;
        OpenSession("admin", "");
        ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('before')");
    }

    static QStringList messages() {
        QStringList out;
        QSqlQuery query = Query("SELECT MESSAGE FROM COMMLOG ORDER BY vorna_rowid");
        while (query.next())
            out << query.value(0).toString();
        return out;
    }
};

TEST_F(DatabaseSwapTest, PutsTheNewFileInPlaceAndReopensTheConnection) {
    const QString newFile = folder->file("new.mdb");
    CompactDatabase(gDbPath, newFile);
    {
        // The row 'new' goes into the compacted copy alone, so reading it after the swap proves
        // that the connection moved to the new file. The block closes this second connection
        // before the file is renamed.
        MaintenanceConnection other(newFile, "other");
        ExecSql(other.db(), "INSERT INTO COMMLOG (MESSAGE) VALUES ('new')");
    }

    EXPECT_TRUE(SwapInDatabase(newFile, kTag));

    EXPECT_EQ(gReleases, 1);
    EXPECT_TRUE(gOpenAtRelease);
    EXPECT_FALSE(QFile::exists(newFile));
    EXPECT_EQ(messages(), (QStringList{"before", "new"}));
    ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('after')");
    EXPECT_EQ(messages(), (QStringList{"before", "new", "after"}));
}

TEST_F(DatabaseSwapTest, AFailedRenameLeavesTheDatabaseAndTheConnection) {
    const QByteArray bytes = FileBytes(gDbPath);

    EXPECT_EQ(ErrorOf([&] { SwapInDatabase(folder->file("missing.mdb"), kTag); }), 75);

    EXPECT_EQ(FileBytes(gDbPath), bytes);
    EXPECT_EQ(messages(), QStringList{"before"});
}

TEST_F(DatabaseSwapTest, CompactionReplacesAStaleTargetAndLeavesNone) {
    // The leftover is not a database at all, so compaction has to replace it and cannot build on
    // its content.
    const QString target = ProgramFile("tmp0y1zx.mdb");
    WriteBytes(target, "left by a failed run");

    EXPECT_TRUE(CompactSharedDatabase(kTag));

    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(messages(), QStringList{"before"});
}

} // namespace
