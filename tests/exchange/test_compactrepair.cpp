/*
 * Runs the Compact Database and Repair Database commands of the Tools menu against a real database
 * file and compares what they leave on disk. A test fills COMMLOG, may delete rows or spoil a
 * page, queues the answers to the dialogs and triggers the menu action; then it checks messages,
 * status, file bytes and rows. The backup is the file as it stood before the command. Checks of
 * bytes or row counts have to come before expectConnectionWorks, which adds a row of its own.
 */
#include "exchangefixture.h"
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/otherworkstation.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textindex.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A multiple of 3, so that deleting the rowids not divisible by 3 leaves exactly 1,000 entries.
constexpr int kEntries = 3000;

class CompactRepair : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        {
            // The database as the schema sync leaves it, with its text index.
            MaintenanceConnection maintenance(gDbPath, "text_index");
            // The block ends the maintenance connection before anyone signs on.
            CreateTextIndexes(maintenance.db());
        }
        signOnAdmin();
        backup = ProgramFile("VORNABAK.MDB");
        target = ProgramFile("tmp0y1zx.mdb");
    }
    // Runs Tools > Compact Database or Repair Database; `answers` queues what its dialogs get.
    void run(const QString& item, const std::function<void()>& answers) {
        // The answers must be queued first: trigger() runs the command, and its dialogs would
        // otherwise wait for an answer.
        answers();
        QAction* action = frmMDIMain::instance()->findChild<QAction*>(item);
        // A failed assertion leaves this function but not the test that called it, and the queued
        // answers are then not reset.
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        action->trigger();
        EXPECT_TRUE(Modal::allDone());
        Modal::reset();
    }
    // Log entries 1 to kEntries with messages of 200 characters.
    static void seedLog() {
        // The number is padded with zeros to 200 digits, so entry 999 reads 000...0999 and no two
        // messages are alike. The parameter is the last number made, since the recursion stops
        // once x reaches it.
        ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) "
                   "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) SELECT '2024-01-30', printf('%0200d', x) FROM i",
                   {kEntries});
    }
    static QStringList logRows() {
        return rows(gDbPath, "SELECT rowid, LOG_DATE, MESSAGE FROM COMMLOG ORDER BY rowid");
    }
    // The confirmation; `earlier` when a backup was there before, which is kept.
    QString confirmation(const QString& title, int helpId, bool earlier = false) const {
        const QString kept = "The earlier copy is kept in " + QDir::toNativeSeparators(ProgramFile("VORNABAK.OLD")) +
                             ".  \r\n";
        // The first arg call fills %1 to %3 together and the second fills %4. Without an earlier
        // backup %3 becomes empty and the sentence about the kept copy drops out.
        return QString("%1: VORNADB.MDB has been copied to %2.  \r\n%3Press OK to start. (%4)")
            .arg(title, QDir::toNativeSeparators(backup), earlier ? kept : QString())
            .arg(helpId);
    }
    // The shared connection is open and writable again.
    static void expectConnectionWorks() {
        // Adds one row per call, which expectTextIndex relies on.
        const int before = rows(gDbPath, "SELECT count(*) FROM COMMLOG").constFirst().toInt();
        ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('the shared connection works')");
        EXPECT_EQ(rows(gDbPath, "SELECT count(*) FROM COMMLOG"), QStringList{QString::number(before + 1)});
    }
    // The text index of the messages was made from the rows left and is kept by its triggers.
    static void expectTextIndex() {
        // The digits stand at the end of a run of 200, so the index has to find them inside a
        // longer word. Of 999, 1999 and 2999 only 999 is divisible by 3, so after the compact
        // test's deletion both counts should be 1.
        EXPECT_EQ(rows(gDbPath, "SELECT count(*) FROM COMMLOG_text WHERE COMMLOG_text MATCH '\"999\"'"),
                  rows(gDbPath, "SELECT count(*) FROM COMMLOG WHERE MESSAGE LIKE '%999%'"));
        // Finds the row that expectConnectionWorks inserted after the command, so that function
        // must have run exactly once before this.
        EXPECT_EQ(rows(gDbPath, "SELECT count(*) FROM COMMLOG_text WHERE COMMLOG_text MATCH 'works'"),
                  QStringList{"1"});
    }

    QString backup, target;
};

TEST_F(CompactRepair, CancelWritesTheBackupAndNothingElse) {
    seedLog();
    const QByteArray before = FileBytes(gDbPath);
    WriteBytes(backup, "an older backup");

    run("mnuToolsCompact", [&] { answerMessage(false); });

    // The question comes after the copying: even when it is cancelled, the new backup is there and
    // the older one has moved to VORNABAK.OLD.
    EXPECT_EQ(messages, QStringList{confirmation("Compacting VORNA database", 2195, true)});
    EXPECT_EQ(FileBytes(backup), before);
    EXPECT_EQ(FileBytes(ProgramFile("VORNABAK.OLD")), "an older backup");
    EXPECT_EQ(FileBytes(gDbPath), before);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(errors.isEmpty());
    expectConnectionWorks();
}

TEST_F(CompactRepair, CompactShrinksTheFileKeepingEveryRowAndBacksUpTheEarlierFile) {
    seedLog();
    ExecuteSQL("DELETE FROM COMMLOG WHERE rowid % 3 <> 0");
    // The rows include their rowid, so compacting may not renumber the entries: 3, 6, 9 up to 3000
    // must keep their numbers.
    const QStringList kept = logRows();
    ASSERT_EQ(kept.size(), kEntries / 3);
    const QByteArray before = FileBytes(gDbPath);

    run("mnuToolsCompact", [&] { answerMessage(true); });

    EXPECT_EQ(messages, QStringList{confirmation("Compacting VORNA database", 2195)});
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(status(), "Compact database successful.");
    // The 2,000 deleted entries held about 450,000 bytes.
    EXPECT_LT(QFileInfo(gDbPath).size(), before.size() - 400000);
    EXPECT_EQ(logRows(), kept);
    EXPECT_EQ(FileBytes(backup), before);
    EXPECT_FALSE(QFile::exists(target));
    expectConnectionWorks();
    expectTextIndex();

    // A second run backs up the file that the first one made.
    const QByteArray compacted = FileBytes(gDbPath);
    // The file read just above already holds the row from expectConnectionWorks, and the backup
    // must hold it too.
    run("mnuToolsCompact", [&] { answerMessage(true); });
    EXPECT_EQ(FileBytes(backup), compacted);
    expectConnectionWorks();
}

TEST_F(CompactRepair, AnotherWorkstationPresentGivesTheInUseMessageOfEachCommand) {
    OtherWorkstation other(folder->path(), OtherWorkstation::Work::Idle);
    // Waits until the other workstation reports itself ready, so that the command cannot run
    // before it is there.
    ASSERT_EQ(other.readLine(), "ready");
    run("mnuToolsCompact", [&] { answerMessage(); });
    run("mnuToolsRepair", [&] { answerMessage(); });
    EXPECT_EQ(messages, (QStringList{"Data Alert: The database is in use by another user.  Please wait. (2195)",
                                     "Data Alert: The database is in use by another user.  Please wait. (2197)"}));
    // The check for other users comes before the copying, so a refused command leaves no backup.
    EXPECT_FALSE(QFile::exists(backup));
    other.finish();
    expectConnectionWorks();
}

TEST_F(CompactRepair, RepairOfADamagedPageKeepsTheReadableRows) {
    seedLog();
    // dbstat lists the pages of the table; the leaf pages are those that hold its rows.
    const QStringList pages = rows(gDbPath, "SELECT pageno, pgsize FROM dbstat WHERE name = 'COMMLOG' AND "
                                            "pagetype = 'leaf' ORDER BY pageno");
    ASSERT_GT(pages.size(), 10);
    // A page from the middle, so that the first and the last entry lie on other pages and must
    // survive.
    const QStringList page = pages[pages.size() / 2].split('|');
    {
        QFile file(gDbPath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Pages count from 1: page 5 of 4,096 bytes, for instance, starts at byte 16,384.
        file.seek((page[0].toLongLong() - 1) * page[1].toLongLong());
        file.write(QByteArray(page[1].toInt(), '\xff'));
    }
    const QByteArray damaged = FileBytes(gDbPath);

    // Two dialogs come up: the question before the repair and the list of lost rows after it.
    run("mnuToolsRepair", [&] {
        answerMessage(true);
        answerMessage(true);
    });

    // Counted before expectConnectionWorks adds a row. With 2,982 rows left, for instance, the
    // second message must say "18 of 3000 rows".
    const int left = rows(gDbPath, "SELECT count(*) FROM COMMLOG").constFirst().toInt();
    EXPECT_EQ(
        messages,
        (QStringList{"Repairing VORNA database: VORNADB.MDB has been copied to " + QDir::toNativeSeparators(backup) +
                         ".  \r\nThat copy is damaged; no copy that passes the integrity check is kept.  "
                         "\r\nPress OK to start. (2197)",
                     QString("Repairing VORNA database: Rows that could not be recovered:\r\nCOMMLOG: %1 of %2 "
                             "rows\r\nThe copy made before the repair, %3, is damaged; no copy that passes the "
                             "integrity check is kept. (2197)")
                         .arg(kEntries - left)
                         .arg(kEntries)
                         .arg(QDir::toNativeSeparators(backup))}));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(status(), "Repair database successful.");
    // The backup is made even of a damaged file, byte for byte, and the messages say that it is
    // damaged.
    EXPECT_EQ(FileBytes(backup), damaged);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(rows(gDbPath, "PRAGMA quick_check"), QStringList{"ok"});
    EXPECT_LT(left, kEntries);
    // One lost page cannot account for 40 rows unless it is large: a page of 4,096 bytes has room
    // for at most 20 messages of 200 characters.
    EXPECT_GT(left, kEntries - 40);
    EXPECT_EQ(rows(gDbPath, QString("SELECT count(*) FROM COMMLOG WHERE rowid IN (1, %1)").arg(kEntries)),
              QStringList{"2"});
    expectConnectionWorks();
    expectTextIndex();
}

TEST_F(CompactRepair, OtherErrorsAreReportedUnderTheCommandAndChangeNothing) {
    // A folder in the backup's place: the backup cannot be written.
    ASSERT_TRUE(QDir(folder->path()).mkdir("VORNABAK.MDB"));
    seedLog();
    for (const auto& [item, tag] : {std::pair{"mnuToolsCompact", "MDIMain - mnuToolsCompact_Click"},
                                    std::pair{"mnuToolsRepair", "MDIMain - mnuToolsRepair_Click"}}) {
        // Read anew for each command, because expectConnectionWorks changes the file at the end of
        // each pass.
        const QByteArray before = FileBytes(gDbPath);
        errors.clear();
        run(item, [&] { answerError(); });
        EXPECT_EQ(errors, QStringList{tag});
        // The copying fails before the question is asked, so the error is all that the user sees.
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(FileBytes(gDbPath), before);
        expectConnectionWorks();
    }
}

} // namespace
