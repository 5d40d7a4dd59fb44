/*
 * Damages or replaces the program's SQLite database and checks what the repair saves, what it
 * refuses and what it leaves behind. RepairTest builds a small database with a known page layout,
 * so overwriting one page costs a predictable set of rows. The repair is started either by calling
 * QMXRepairDatabase or by logging in through frmPass, with the expected message boxes queued
 * first. A successful repair must leave a sound file and a backup of the damaged one; a refused
 * one must leave the database byte for byte as it was. The last test runs the repair against a
 * workstation that keeps writing.
 */
#include "support/errorof.h"
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/otherworkstation.h"
#include "support/programfolder.h"
#include "support/signedon.h"

#include "core/app/frmPass.h"
#include "core/app/frmStart.h"
#include "core/app/repair.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/security/presencelock.h"
#include "core/security/workgroup.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {

// damagePage works out its offsets from this size, so the database has to be created with the same
// one.
constexpr int kPageSize = 4096;
constexpr int kRows = 2000;

// Needs an open connection named build. A failed ASSERT leaves this helper but not its caller, so
// SetUp would go on to the next statement with the failure recorded.
void Exec(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database("build"));
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << query.lastError().text().toStdString();
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// query the result is an invalid QVariant, which Count turns into 0.
QVariant Value(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database("check"));
    EXPECT_TRUE(query.exec(sql) && query.next()) << sql.toStdString();
    return query.value(0);
}

qint64 Count(const QString& sql) {
    return Value(sql).toLongLong();
}

class RepairTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(QFile::copy(folder->file("TRELKAN0.MDW"), folder->file("trelkano.mdw")));
        // Table A fills pages 4 onward with about 36 rows a page; B lies on page 3.
        OpenConnection("build", gDbPath);
        // SQLite fixes the page size when the first table is written, so this has to precede every
        // CREATE.
        Exec("PRAGMA page_size = " + QString::number(kPageSize));
        Exec("CREATE TABLE A (ID INTEGER PRIMARY KEY AUTOINCREMENT, T TEXT COLLATE NOCASE)");
        Exec("CREATE TABLE B (X TEXT, Y INTEGER)");
        Exec("INSERT INTO B VALUES ('one', 1), ('two', 2)");
        // Gives IDs 1 to 2000, each with a text of 100 digits, so that the rows have an even size
        // and a page holds a steady number of them.
        Exec("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " + QString::number(kRows) +
             ") INSERT INTO A (T) SELECT printf('%0100d', i) FROM c");
        // This row takes ID 2001 and is deleted again, so the autonumber counter stands one above
        // the highest ID left in the table. A repair that merely copied rows would lose that
        // difference.
        Exec("INSERT INTO A (T) VALUES ('gone')");
        Exec("DELETE FROM A WHERE T = 'gone'");
        Exec("CREATE INDEX BY ON B (Y)");
        Exec("CREATE VIEW V AS SELECT X FROM B");
        Exec("PRAGMA user_version = 219");
        // Every table of the definition makes it a database of the program, which the repair takes on.
        for (int i = 0; i < kTableCount; ++i)
            Exec(CreateTableSql(gTableDefs[i]));
        CloseConnection("build");
    }
    // The connection, rights hook, catalogue, presence and start window belong to the process, not
    // to the fixture, so a log-in in one test would otherwise carry over into the next.
    void TearDown() override {
        CloseSharedConnection();
        SetTableRightsHook(nullptr);
        gCatalog.reset();
        gPresence.leave();
        if (frmStart* start = frmStart::instance())
            delete start;
        ProgramTest::TearDown();
    }
    // Overwrites one page in place with 0xFF bytes, without changing the file's length. Pages
    // count from 1, so page 20 starts at 19 * 4096 = 77824. Page 20 costs some rows of A, while
    // page 1 holds the SQLite header and the schema, without which nothing can be read.
    void damagePage(int page) {
        QFile f(gDbPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(qint64(page - 1) * kPageSize);
        f.write(QByteArray(kPageSize, '\xff'));
    }
    void expectMessage(const QString& title) {
        // Captured by value because the callback runs after this function has returned. Calls
        // queue up, so they must be made in the order in which the boxes appear.
        Modal::next([=](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), title);
            Modal::click(d, "cmdOK");
        });
    }
    // Holds for a file whose page 20 was damaged.
    void expectRepairedFile() {
        OpenConnection("check", gDbPath);
        EXPECT_EQ(Value("PRAGMA quick_check").toString(), "ok");
        const qint64 rows = Count("SELECT count(*) FROM A");
        EXPECT_LT(rows, kRows);
        // One lost page costs about 36 rows, so anything from 1 to 79 missing rows is accepted. By
        // the layout in SetUp the gap lies roughly at IDs 577 to 612, well away from the four IDs
        // checked next.
        EXPECT_GT(rows, kRows - 80);
        EXPECT_EQ(Count("SELECT count(*) FROM A WHERE ID IN (1, 100, 1900, 2000)"), 4);
        EXPECT_EQ(Count("SELECT count(*) FROM B"), 2);
        EXPECT_EQ(Count("SELECT count(*) FROM V"), 2);
        EXPECT_EQ(Count("SELECT count(*) FROM sqlite_master WHERE name = 'BY' AND type = 'index'"), 1);
        EXPECT_EQ(Count("PRAGMA user_version"), 219);
        // The autonumber goes on after the highest key it ever gave.
        QSqlQuery(QSqlDatabase::database("check")).exec("INSERT INTO A (T) VALUES ('new')");
        // The counter stood at 2001, so the new row gets 2002; 2001 here would mean that the
        // counter had been rebuilt from the surviving rows.
        EXPECT_EQ(Count("SELECT max(ID) FROM A"), kRows + 2);
        CloseConnection("check");
        EXPECT_FALSE(QFile::exists(folder->file("tmp0y1zx.mdb")));
    }
};

} // namespace

TEST_F(RepairTest, KeepsEveryReadableRowAndABackupOfTheDamagedFile) {
    damagePage(20);
    // Taken after the damage: the backup must match the broken file exactly, not the repaired one.
    const QByteArray damaged = FileBytes(gDbPath);
    expectMessage("Repairing V*O*R*N*A Database");
    QMXRepairDatabase();
    // The flag is still set when the repair returns.
    EXPECT_TRUE(gRepairing);
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), damaged);
    expectRepairedFile();
}

TEST_F(RepairTest, ALogInOnADamagedDatabaseRepairsItAndAsksForARestart) {
    damagePage(20);
    frmPass pass;
    pass.show();
    QStringList notice;
    Modal::next([&](QWidget* d) {
        notice = Modal::labels(d);
        Modal::click(d, "cmdOK");
    });
    expectMessage("Repair Complete");
    pass.findChild<QLineEdit*>("txtName")->setText("admin");
    pass.findChild<QPushButton*>("cmdOk")->click();
    // Both boxes must have appeared; without this check a box that never came up would go
    // unnoticed.
    ASSERT_TRUE(Modal::allDone());
    // notice is a list, so this compares a whole label, line breaks included, not a part of one.
    EXPECT_TRUE(notice.contains("Your V*O*R*N*A database is corrupt and will need to be repaired.\r\n"
                                "VORNADB.MDB has been copied to " +
                                QDir::toNativeSeparators(folder->file("VORNABAK.MDB")) +
                                ".  \r\nThat copy is damaged; no copy that passes the integrity check is kept.  "
                                "\r\nPress OK to start."))
        << notice.join('|').toStdString();
    EXPECT_FALSE(pass.isVisible());
    EXPECT_FALSE(frmStart::instance() && frmStart::instance()->isVisible());
    // The log-in does not carry on after the repair: the shared connection is closed and neither
    // window is visible, as the program has to be started again.
    EXPECT_FALSE(Db().isOpen());
    expectRepairedFile();
}

TEST_F(RepairTest, ARefusedRepairCopiesNothingAndEndsTheProgram) {
    damagePage(1);
    const QByteArray damaged = FileBytes(gDbPath);
    // Made with new because WA_DeleteOnClose deletes the window when it closes, which must not
    // happen to an object on the stack.
    auto* pass = new frmPass;
    pass->setAttribute(Qt::WA_DeleteOnClose);
    pass->show();
    QString title, text;
    // Starts as true so that the test fails if the message box never comes up to set it.
    bool startWindowShown = true;
    Modal::next([&](QWidget* d) {
        title = d->windowTitle();
        text = Modal::labels(d).join('\n');
        startWindowShown = frmStart::instance() && frmStart::instance()->isVisible();
        Modal::click(d, "cmdOK");
    });
    // The log-in has to happen inside the event loop, since the test is about that loop ending by
    // itself.
    QTimer::singleShot(0, pass, [pass] {
        pass->findChild<QLineEdit*>("txtName")->setText("admin");
        pass->findChild<QPushButton*>("cmdOk")->click();
    });
    // Ends a hung run after 30 seconds with exit code 1, which the next check reports as a
    // failure.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0) << "the program did not end";
    // The loop has ended, so deletions still pending would not run by themselves; they are carried
    // out here before the remaining top-level windows are looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(title, "Repair Failed");
    EXPECT_TRUE(text.contains("VORNADB.MDB is left as it was.\r\n")) << text.toStdString();
    EXPECT_FALSE(startWindowShown);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(FileBytes(gDbPath), damaged);
    EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.MDB")));
    EXPECT_FALSE(QFile::exists(folder->file("tmp0y1zx.mdb")));
}

TEST_F(RepairTest, AFileThatIsNoWholeDatabaseOfTheProgramIsRefusedBeforeAnythingIsCopied) {
    const QString file = "The database file " + QDir::toNativeSeparators(gDbPath);
    const QString noTables = file + " holds none of V*O*R*N*A's tables: it is another program's file.";
    const QString foreign = folder->file("foreign.db");
    OpenConnection("build", foreign);
    Exec("CREATE TABLE notes (line TEXT)");
    Exec("INSERT INTO notes VALUES ('not ours')");
    CloseConnection("build");
    // Read while the file holds nothing but the foreign table. COMMLOG is added to the same file
    // afterwards, which gives the last case a database with one table of the program.
    const QByteArray notes = FileBytes(foreign);
    OpenConnection("build", foreign);
    Exec("CREATE TABLE COMMLOG (MESSAGE TEXT)");
    CloseConnection("build");
    // An earlier backup has to survive a refusal: it may neither be overwritten nor renamed to
    // VORNABAK.OLD.
    WriteBytes(folder->file("VORNABAK.MDB"), "the last good copy");
    const struct {
        const char* name;
        QByteArray bytes;
        QString description;
    } cases[] = {
        {"an empty file", {}, file + " is empty: it holds none of V*O*R*N*A's tables."},
        {"another program's database", notes, noTables},
        {"a text file", QByteArray("notes\r\n").repeated(1000), noTables},
        {"a file cut short", FileBytes(gDbPath).left(30 * kPageSize), file + " is cut short: it ends before its last page."},
        {"a database with a table of the program", FileBytes(foreign),
         "The database file " + QDir::toNativeSeparators(gDbPath) +
             " is not a whole V*O*R*N*A database: it lacks the table " + gTableDefs[0].Name + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(gDbPath, c.bytes);
        frmPass pass;
        pass.show();
        QStringList shown;
        Modal::next([&](QWidget* d) {
            shown = Modal::labels(d);
            Modal::click(d, "cmdOK");
        });
        pass.findChild<QLineEdit*>("txtName")->setText("admin");
        pass.findChild<QPushButton*>("cmdOk")->click();
        ASSERT_TRUE(Modal::allDone());
        EXPECT_TRUE(shown.contains("Your V*O*R*N*A database could not be repaired:\r\n" + c.description +
                                   "\r\nVORNADB.MDB is left as it was.\r\n"
                                   "Please call your program administrator.  V*O*R*N*A will now end."))
            << shown.join('|').toStdString();
        EXPECT_FALSE(Db().isOpen());
        EXPECT_EQ(FileBytes(gDbPath), c.bytes);
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), "the last good copy");
        EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.OLD")));
        EXPECT_FALSE(QFile::exists(folder->file("tmp0y1zx.mdb")));
        // The cases share one fixture and TearDown runs after the last of them, so the presence of
        // this log-in is given up before the next one.
        gPresence.leave();
    }
}

TEST_F(RepairTest, BesideAWorkstationSignedOnItAnswersInUseAndChangesNothing) {
    OtherWorkstation other(folder->path(), OtherWorkstation::Work::Idle);
    // Waits until the other side is signed on, and the page is damaged after that, so its sign-on
    // meets a sound file.
    ASSERT_EQ(other.readLine(), "ready");
    damagePage(20);
    const QByteArray damaged = FileBytes(gDbPath);
    frmPass pass;
    pass.show();
    expectMessage("Data Alert");
    pass.findChild<QLineEdit*>("txtName")->setText("admin");
    pass.findChild<QPushButton*>("cmdOk")->click();
    ASSERT_TRUE(Modal::allDone());
    EXPECT_FALSE(pass.isVisible());
    EXPECT_EQ(FileBytes(gDbPath), damaged);
    EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.MDB")));
    EXPECT_FALSE(QFile::exists(folder->file("tmp0y1zx.mdb")));
    other.finish();
}

TEST_F(RepairTest, DeleteLdbFileDeletesTheLockFileOfAnMdbPathOnly) {
    const auto touch = [](const QString& path) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    };
    touch(folder->file("EXPORT.ldb"));
    touch(folder->file("other.ldb"));
    // The extension is matched without regard to case: EXPORT.MDB leads to EXPORT.ldb, and a path
    // ending in .txt leaves its neighbour alone. The last call has no lock file to delete and must
    // pass quietly.
    DeleteLdbFile(folder->file("EXPORT.MDB"));
    EXPECT_FALSE(QFile::exists(folder->file("EXPORT.ldb")));
    DeleteLdbFile(folder->file("other.txt"));
    EXPECT_TRUE(QFile::exists(folder->file("other.ldb")));
    DeleteLdbFile(folder->file("missing.mdb"));
}

namespace {

class RepairBesideAWriter : public SignedOnTest {
protected:
    void TearDown() override {
        // instance() may be null, which delete accepts.
        delete frmStart::instance();
        SignedOnTest::TearDown();
    }
};

} // namespace

// The other workstation writes in sessions of its own; the repair waits for a moment when it is
// alone, and every row the other was told was saved is in the repaired file.
TEST_F(RepairBesideAWriter, WaitsForTheOtherWorkstationAndLosesNoCommittedRow) {
    administrator().SetPermissions("admin", "COMMLOG", Rights::Read | Rights::Insert);
    OtherWorkstation writer(folder->path(), OtherWorkstation::Work::Write);
    // Waiting for the first reported row makes sure that the writer is already at work when the
    // repair is tried.
    QStringList saved{writer.readLine()};
    ASSERT_FALSE(saved.first().isEmpty());
    // Queued once for the whole loop: attempts that fail as in use must not raise a box, or it
    // would use up this answer.
    Modal::press("cmdOK");
    int error = kErrInUse;
    // An attempt succeeds when it falls between two of the writer's sessions. In use is retried
    // after 10 ms, up to 1000 times, so the pauses add up to about 10 seconds; another error ends
    // the loop at once and fails the check below.
    for (int attempt = 0; attempt < 1000 && error == kErrInUse; ++attempt) {
        error = ErrorOf([] { QMXRepairDatabase(); });
        if (error == kErrInUse)
            QThread::msleep(10);
    }
    ASSERT_EQ(error, 0);
    ASSERT_TRUE(Modal::allDone());
    // Further reports are read after the repair has returned, so the writer must be able to keep
    // going beside it; finish() hands over its last line.
    for (int n = 0; n < 10; ++n)
        saved.append(writer.readLine());
    saved.append(writer.finish());

    OpenConnection("check", gDbPath);
    QStringList stored;
    QSqlQuery rows(QSqlDatabase::database("check"));
    ASSERT_TRUE(rows.exec("SELECT MESSAGE FROM COMMLOG"));
    while (rows.next())
        stored.append(rows.value(0).toString());
    CloseConnection("check");
    // Checked in one direction: a reported row must be stored, but a stored row that was not
    // reported is no failure.
    for (const QString& row : saved)
        EXPECT_TRUE(stored.contains(row)) << row.toStdString() << " was lost";
}
