// The repair, at start-up and from the Tools menu, never copies a file over the backup that is no
// whole database of the program, and a repair that copies keeps the earlier backup.
#include "support/filebytes.h"
#include "support/filequery.h"
#include "support/filesizelimit.h"
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"
#include "core/app/startup.h"
#include "core/data/state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What is found in the database's place.
enum class Found { EmptyFile, CutShort, ForeignDatabase, ExportFile };

class LastGoodCopy : public RunningProgram {
protected:
    // Ends the program, lets `prepare` change the files of its folder, starts it again and signs on
    // as the administrator.
    void restart(const std::function<void()>& prepare) {
        User::menu("File/Exit");
        prepare();
        ASSERT_TRUE(Main(folder->path()));
        signOn();
    }
    void signOn() { typeSignOn("admin", ""); }
    // Notes the next message box, error box or notice and closes it with OK.
    void noteMessage() {
        User::nextDialog([this](QWidget* d) {
            const bool messageBox = d->findChild<QWidget*>("lblmsg");
            shown << d->windowTitle() + ": " + (messageBox ? User::text(d, "lblmsg") : User::labels(d).join(" "));
            User::press(d, d->findChild<QWidget*>("cmdOK") ? "cmdOK" : "OK");
        });
    }
    // Every file of the program folder with its bytes.
    QMap<QString, QByteArray> folderBytes() const {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file : QDir(folder->path()).entryInfoList(QDir::Files | QDir::Hidden))
            files[file.fileName()] = FileBytes(file.filePath());
        return files;
    }
    // The refusal of a file by a command of the program.
    QString refusal(const QString& title, const QString& undone, Found found) const {
        return title + ": Your V*O*R*N*A database could not be " + undone + ":\r\n" + reasonFor(found) +
               "\r\nVORNADB.MDB is left as it was.\r\nPlease call your program administrator.  V*O*R*N*A will now end.";
    }
    // Another tool puts a file in the database's place while the program runs.
    void replaceDatabase(const QByteArray& bytes) {
        const QString other = folder->file("other.mdb");
        WriteBytes(other, bytes);
        std::filesystem::rename(QFile::encodeName(other).toStdString(), QFile::encodeName(gDbPath).toStdString());
    }
    QByteArray bytesOf(Found found, const QByteArray& database) {
        const QString scratch = folder->file("scratch.db");
        switch (found) {
        case Found::EmptyFile:
            return {};
        case Found::CutShort:
            return database.left(4096);
        case Found::ForeignDatabase:
            QueryFile(scratch, "CREATE TABLE notes (line TEXT)");
            QueryFile(scratch, "INSERT INTO notes VALUES ('not ours')");
            break;
        case Found::ExportFile:
            QueryFile(scratch, "CREATE TABLE COMMLOG (LOG_DATE TEXT, LOG_TIME TEXT, MESSAGE TEXT)");
            QueryFile(scratch, "INSERT INTO COMMLOG VALUES ('2024-01-10', '1899-12-30 08:00:00', 'exported')");
            break;
        }
        const QByteArray bytes = FileBytes(scratch);
        QFile::remove(scratch);
        return bytes;
    }
    QString reasonFor(Found found) const {
        const QString file = "The database file " + QDir::toNativeSeparators(gDbPath);
        switch (found) {
        case Found::EmptyFile:
            return file + " is empty: it holds none of V*O*R*N*A's tables.";
        case Found::CutShort:
            return file + " is cut short: it ends before its last page.";
        case Found::ForeignDatabase:
            return file + " holds none of V*O*R*N*A's tables: it is another program's file.";
        case Found::ExportFile:
            break;
        }
        return file + " is not a whole V*O*R*N*A database: it lacks the table COMMAND.";
    }
    // The database file holds `bytes`, the backup `backup`, and no other file was made.
    void expectNothingWritten(const QByteArray& bytes, const QByteArray& backup) {
        EXPECT_EQ(FileBytes(gDbPath), bytes);
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), backup);
        for (const char* name : {"VORNABAK.OLD", "VORNABAK.MDB.new", "tmp0y1zx.mdb", "vornadb.mdb-journal"})
            EXPECT_FALSE(QFile::exists(folder->file(name))) << name;
    }

    QStringList shown;
};

class NoWholeDatabase : public LastGoodCopy, public ::testing::WithParamInterface<Found> {};

std::string FoundName(const ::testing::TestParamInfo<Found>& info) {
    static const char* const names[] = {"EmptyFile", "CutShort", "ForeignDatabase", "ExportFile"};
    return names[int(info.param)];
}

} // namespace

TEST_P(NoWholeDatabase, IsRefusedBeforeAnythingIsCopiedAtStartUpAndFromTheMenu) {
    const QString refusal = this->refusal("Repair Failed", "repaired", GetParam());
    User::menu("File/Exit");
    // The database and its last good copy.
    const QByteArray good = FileBytes(gDbPath);
    WriteBytes(folder->file("VORNABAK.MDB"), good);
    const QByteArray found = bytesOf(GetParam(), good);

    // At start-up: the log-in finds the file no database of the program, and the repair refuses it.
    WriteBytes(gDbPath, found);
    ASSERT_TRUE(Main(folder->path()));
    noteMessage();
    signOn();
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(shown, QStringList{refusal});
    EXPECT_FALSE(frmMDIMain::instance() && frmMDIMain::instance()->isVisible());
    expectNothingWritten(found, good);

    // From the menu, with the file put in the database's place while the program runs.
    WriteBytes(gDbPath, good);
    ASSERT_TRUE(Main(folder->path()));
    signOn();
    ASSERT_TRUE(QTest::qWaitFor([] { return frmMDIMain::instance() && frmMDIMain::instance()->isVisible(); }, 10000));
    replaceDatabase(found);
    shown.clear();
    noteMessage();
    User::menu("Tools/Repair Database");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(shown, QStringList{refusal});
    expectNothingWritten(found, good);

    // Compact from the menu leaves every file of the folder as it was.
    WriteBytes(gDbPath, good);
    ASSERT_TRUE(Main(folder->path()));
    signOn();
    ASSERT_TRUE(QTest::qWaitFor([] { return frmMDIMain::instance() && frmMDIMain::instance()->isVisible(); }, 10000));
    replaceDatabase(found);
    const QMap<QString, QByteArray> before = folderBytes();
    shown.clear();
    noteMessage();
    User::menu("Tools/Compact Database");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(shown, QStringList{this->refusal("Compact Failed", "compacted", GetParam())});
    EXPECT_EQ(folderBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, NoWholeDatabase,
                         ::testing::Values(Found::EmptyFile, Found::CutShort, Found::ForeignDatabase,
                                           Found::ExportFile),
                         FoundName);

TEST_F(LastGoodCopy, ARepairKeepsTheEarlierBackupAndSaysWhereEachCopyIs) {
    restart([&] { WriteBytes(folder->file("VORNABAK.MDB"), "the earlier backup"); });
    ASSERT_TRUE(QTest::qWaitFor([] { return frmMDIMain::instance() && frmMDIMain::instance()->isVisible(); }, 10000));
    const QByteArray before = FileBytes(gDbPath);
    noteMessage();
    User::menu("Tools/Repair Database");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(shown, QStringList{"Repairing VORNA database: VORNADB.MDB has been copied to " +
                                 QDir::toNativeSeparators(folder->file("VORNABAK.MDB")) +
                                 ".  \r\nThe earlier copy is kept in " +
                                 QDir::toNativeSeparators(folder->file("VORNABAK.OLD")) +
                                 ".  \r\nPress OK to start."});
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), "the earlier backup");
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), before);
    EXPECT_EQ(QueryFile(folder->file("VORNABAK.MDB"), "PRAGMA quick_check").rows, QStringList{"ok"});
    EXPECT_EQ(QueryFile(gDbPath, "PRAGMA quick_check").rows, QStringList{"ok"});
}

TEST_F(LastGoodCopy, TheUpgradeRefusesAFileThatIsNoDatabaseOfTheProgramWritingNothing) {
    User::menu("File/Exit");
    WriteBytes(folder->file("VORNABAK.MDB"), FileBytes(gDbPath));
    const QByteArray backup = FileBytes(folder->file("VORNABAK.MDB"));
    // The version file missing, or one of an earlier edition: the start brings the database to the
    // definition, unless it is none of the program's.
    const struct {
        Found found;
        QStringList versionFile;
    } cases[] = {{Found::ForeignDatabase, {}}, {Found::ExportFile, {"2.18"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.found));
        const QByteArray found = bytesOf(c.found, backup);
        WriteBytes(gDbPath, found);
        QFile::remove(folder->file("version.mem"));
        if (!c.versionFile.isEmpty())
            WriteBytes(folder->file("version.mem"), c.versionFile.join("\r\n").toUtf8());
        shown.clear();
        noteMessage();
        EXPECT_FALSE(Main(folder->path()));
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown, QStringList{refusal("Upgrade Failed", "upgraded", c.found)});
        EXPECT_EQ(FileBytes(gDbPath), found);
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), backup);
        EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.OLD")));
    }
}

namespace {

constexpr int kEntries = 3000;

// A communications log of many entries, with its last good copy in VORNABAK.MDB.
class DamagedLog : public LastGoodCopy {
protected:
    void beforeStart() override {
        store("WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) "
              "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) SELECT '2024-01-30', printf('entry %0200d', x) FROM i",
              {kEntries});
    }
    // The database's bytes with `count` pages of the log's rows in the middle written over.
    QByteArray damagedLog(int count) const {
        const QStringList pages = QueryFile(gDbPath, "SELECT pageno, pgsize FROM dbstat WHERE name = 'COMMLOG' AND "
                                                     "pagetype = 'leaf' ORDER BY pageno")
                                      .rows;
        QByteArray bytes = FileBytes(gDbPath);
        for (int i = 0; i < count; ++i) {
            const QStringList page = pages.value(pages.size() / 2 + 3 * i).split('|');
            const int size = page.value(1).toInt();
            bytes.replace((page.value(0).toLongLong() - 1) * size, size, QByteArray(size, '\xff'));
        }
        return bytes;
    }
    QString path(const char* name) const { return QDir::toNativeSeparators(folder->file(name)); }
    // The start-up repair's notice when it copied a damaged file and the last good copy is kept.
    QString repairNotice() const {
        return "Repairing V*O*R*N*A Database: Your V*O*R*N*A database is corrupt and will need to be repaired.\r\n"
               "VORNADB.MDB has been copied to " +
               path("VORNABAK.MDB") + ".  \r\nThat copy is damaged; the last good copy is kept in " +
               path("VORNABAK.OLD") + ".  \r\nPress OK to start.";
    }
    // The message that the repair is done, naming the log's entries it could not recover and the
    // last good copy.
    QString repairComplete() const {
        const int lost = kEntries - QueryFile(gDbPath, "SELECT count(*) FROM COMMLOG").rows.value(0).toInt();
        return "Repair Complete: Rows that could not be recovered:\r\nCOMMLOG: " + QString::number(lost) + " of " +
               QString::number(kEntries) + " rows\r\nThe copy made before the repair, " + path("VORNABAK.MDB") +
               ", is damaged; the last good copy is in " + path("VORNABAK.OLD") + ".\r\nPlease restart V*O*R*N*A now.";
    }
    // Starts the program on the damaged database: the log-in repairs it.
    void startAndRepair() {
        shown.clear();
        ASSERT_TRUE(Main(folder->path()));
        noteMessage();
        noteMessage();
        signOn();
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(QueryFile(gDbPath, "PRAGMA quick_check").rows, QStringList{"ok"});
        EXPECT_FALSE(QFile::exists(folder->file("tmp0y1zx.mdb")));
    }
};

QString StatusLine() {
    auto* panel = frmMDIMain::instance()->findChild<QLabel*>("panMsg");
    return panel ? panel->text() : "<no message line>";
}

} // namespace

TEST_F(DamagedLog, AFailedCompactThenAStartKeepTheLastGoodCopy) {
    User::menu("File/Exit");
    const QByteArray good = FileBytes(gDbPath);
    WriteBytes(folder->file("VORNABAK.MDB"), good);
    const QByteArray damaged = damagedLog(1);
    ASSERT_TRUE(Main(folder->path()));
    signOn();
    ASSERT_TRUE(QTest::qWaitFor([] { return frmMDIMain::instance() && frmMDIMain::instance()->isVisible(); }, 10000));

    // The database is damaged while the program runs: Compact copies it, and fails.
    replaceDatabase(damaged);
    noteMessage();
    noteMessage();
    User::menu("Tools/Compact Database");
    ASSERT_TRUE(User::dialogsDone());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "Compacting VORNA database: VORNADB.MDB has been copied to " + path("VORNABAK.MDB") +
                            ".  \r\nThat copy is damaged; the last good copy is kept in " + path("VORNABAK.OLD") +
                            ".  \r\nPress OK to start.");
    EXPECT_TRUE(shown[1].contains("database disk image is malformed")) << shown[1].toStdString();
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), good);
    for (const char* name : {"tmp0y1zx.mdb", "tmp0y1zx.mdb-journal", "VORNABAK.MDB.new"})
        EXPECT_FALSE(QFile::exists(folder->file(name))) << name;
    ASSERT_TRUE(frmMDIMain::instance() && frmMDIMain::instance()->isVisible());
    EXPECT_EQ(StatusLine(), "");
    User::menu("File/Exit");

    // The next start repairs it: the copy it makes is damaged too, and the last good copy stays.
    startAndRepair();
    EXPECT_EQ(shown, (QStringList{repairNotice(), repairComplete()}));
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), good);
}

TEST_F(DamagedLog, ARepairKilledHalfWayThenAStartKeepTheLastGoodCopyAndNameTheRowsLost) {
    User::menu("File/Exit");
    const QByteArray good = FileBytes(gDbPath);
    const QByteArray damaged = damagedLog(5);
    // What a repair killed half-way leaves: the damaged database, its copy as the backup, the last
    // good copy as the earlier backup, and a part of the new file.
    WriteBytes(gDbPath, damaged);
    WriteBytes(folder->file("VORNABAK.MDB"), damaged);
    WriteBytes(folder->file("VORNABAK.OLD"), good);
    WriteBytes(folder->file("tmp0y1zx.mdb"), good.left(8192));

    startAndRepair();
    EXPECT_EQ(shown, (QStringList{repairNotice(), repairComplete()}));
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), good);
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), damaged);
}

TEST_F(LastGoodCopy, AReadOnlyDatabaseIsRefusedByCompactAndRepairAndNamedAtSignOn) {
    // A file that its owner alone may read and write keeps those rights through Compact and Repair.
    ASSERT_TRUE(QFile::setPermissions(gDbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QFileDevice::Permissions ownerOnly = QFile::permissions(gDbPath);
    for (const char* command : {"Tools/Compact Database", "Tools/Repair Database"}) {
        SCOPED_TRACE(command);
        noteMessage();
        User::menu(command);
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(QFile::permissions(gDbPath), ownerOnly);
    }
    QFile::remove(folder->file("VORNABAK.MDB"));
    QFile::remove(folder->file("VORNABAK.OLD"));

    const QString readOnly = "The database file " + QDir::toNativeSeparators(gDbPath) +
                             " is read-only: V*O*R*N*A cannot write to it.";
    ASSERT_TRUE(QFile::setPermissions(gDbPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QFileDevice::Permissions mode = QFile::permissions(gDbPath);
    const QByteArray bytes = FileBytes(gDbPath);
    for (const char* command : {"Tools/Compact Database", "Tools/Repair Database"}) {
        SCOPED_TRACE(command);
        shown.clear();
        noteMessage();
        User::menu(command);
        ASSERT_TRUE(User::dialogsDone());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(readOnly)) << shown[0].toStdString();
        EXPECT_EQ(QFile::permissions(gDbPath), mode);
        EXPECT_EQ(FileBytes(gDbPath), bytes);
        EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.MDB")));
    }

    User::menu("File/Exit");
    shown.clear();
    ASSERT_TRUE(Main(folder->path()));
    noteMessage();
    signOn();
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(shown, QStringList{"File Error: " + readOnly +
                                 "\r\nPlease ask your program administrator for the right to change it.  "
                                 "V*O*R*N*A will now end."});
    EXPECT_FALSE(frmMDIMain::instance() && frmMDIMain::instance()->isVisible());
    EXPECT_EQ(QFile::permissions(gDbPath), mode);
}

namespace {

class FullDisk : public DamagedLog, public ::testing::WithParamInterface<qint64> {};

} // namespace

// The room left: less than a page, or some pages but less than the database.
INSTANTIATE_TEST_SUITE_P(Room, FullDisk, ::testing::Values(2000, 64 * 1024));

TEST_P(FullDisk, CompactAndTheStartUpRepairSayTheDiskIsFull) {
    const QString full = "Disk full: there is no room left on the disk to write " + path("VORNABAK.MDB");
    {
        const FileSizeLimit limit(GetParam());
        noteMessage();
        User::menu("Tools/Compact Database");
        ASSERT_TRUE(User::dialogsDone());
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(full)) << shown[0].toStdString();
    EXPECT_EQ(StatusLine(), "");
    for (const char* name : {"VORNABAK.MDB", "VORNABAK.MDB.new", "tmp0y1zx.mdb"})
        EXPECT_FALSE(QFile::exists(folder->file(name))) << name;

    // A repair that fails is never called complete.
    User::menu("File/Exit");
    const QByteArray damaged = damagedLog(1);
    WriteBytes(gDbPath, damaged);
    shown.clear();
    ASSERT_TRUE(Main(folder->path()));
    noteMessage();
    {
        const FileSizeLimit limit(GetParam());
        signOn();
        ASSERT_TRUE(User::dialogsDone());
    }
    EXPECT_EQ(shown, QStringList{"Repair Failed: Your V*O*R*N*A database could not be repaired:\r\n" + full +
                                 "\r\nVORNADB.MDB is left as it was.\r\n"
                                 "Please call your program administrator.  V*O*R*N*A will now end."});
    EXPECT_EQ(FileBytes(gDbPath), damaged);
    EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.MDB")));
}

TEST_F(DamagedLog, ABackupThatIsNoWholeDatabaseNeverTakesThePlaceOfTheLastGoodCopy) {
    User::menu("File/Exit");
    const QByteArray good = FileBytes(gDbPath);
    const QByteArray damaged = damagedLog(5);
    for (const Found found : {Found::EmptyFile, Found::ForeignDatabase, Found::ExportFile}) {
        SCOPED_TRACE(int(found));
        const QByteArray backup = bytesOf(found, good);

        // The start-up repair of a damaged database.
        WriteBytes(gDbPath, damaged);
        WriteBytes(folder->file("VORNABAK.MDB"), backup);
        WriteBytes(folder->file("VORNABAK.OLD"), good);
        startAndRepair();
        EXPECT_EQ(shown, (QStringList{repairNotice(), repairComplete()}));
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), good);

        // Repair Database from the menu, the database damaged while the program runs.
        WriteBytes(folder->file("VORNABAK.MDB"), backup);
        ASSERT_TRUE(Main(folder->path()));
        signOn();
        ASSERT_TRUE(
            QTest::qWaitFor([] { return frmMDIMain::instance() && frmMDIMain::instance()->isVisible(); }, 10000));
        replaceDatabase(damaged);
        shown.clear();
        noteMessage();
        noteMessage();
        User::menu("Tools/Repair Database");
        ASSERT_TRUE(User::dialogsDone());
        const int lost = kEntries - QueryFile(gDbPath, "SELECT count(*) FROM COMMLOG").rows.value(0).toInt();
        EXPECT_EQ(shown,
                  (QStringList{"Repairing VORNA database: VORNADB.MDB has been copied to " + path("VORNABAK.MDB") +
                                   ".  \r\nThat copy is damaged; the last good copy is "
                                   "kept in " +
                                   path("VORNABAK.OLD") + ".  \r\nPress OK to start.",
                               "Repairing VORNA database: Rows that could not be recovered:\r\nCOMMLOG: " +
                                   QString::number(lost) + " of " + QString::number(kEntries) +
                                   " rows\r\nThe copy made before the repair, " + path("VORNABAK.MDB") +
                                   ", is damaged; the last good copy is in " + path("VORNABAK.OLD") + "."}));
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), good);

        // Compact of a whole database keeps the last good copy too.
        WriteBytes(folder->file("VORNABAK.MDB"), backup);
        const QByteArray database = FileBytes(gDbPath);
        shown.clear();
        noteMessage();
        User::menu("Tools/Compact Database");
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown, QStringList{"Compacting VORNA database: VORNADB.MDB has been copied to " +
                                     path("VORNABAK.MDB") + ".  \r\nThe earlier copy is kept in " +
                                     path("VORNABAK.OLD") + ".  \r\nPress OK to start."});
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), good);
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), database);
        User::menu("File/Exit");
    }
}

TEST_F(DamagedLog, AStartAfterAStopBetweenTheRepairAndItsMessageNamesTheRowsLost) {
    User::menu("File/Exit");
    const QByteArray good = FileBytes(gDbPath);
    WriteBytes(gDbPath, damagedLog(5));
    WriteBytes(folder->file("VORNABAK.MDB"), good);
    // The program is stopped while the message that the repair is complete is up: the folder is
    // left as it is at that moment.
    QMap<QString, QByteArray> stopped;
    ASSERT_TRUE(Main(folder->path()));
    noteMessage();
    User::nextDialog([&](QWidget* d) {
        stopped = folderBytes();
        shown << d->windowTitle() + ": " + User::text(d, "lblmsg");
        User::press(d, "cmdOK");
    });
    signOn();
    ASSERT_TRUE(User::dialogsDone());
    ASSERT_EQ(shown.size(), 2);
    const QString complete = shown[1];
    for (const QFileInfo& file : QDir(folder->path()).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::remove(file.filePath());
    for (auto file = stopped.cbegin(); file != stopped.cend(); ++file)
        WriteBytes(folder->file(file.key()), file.value());

    // The next start says what the repair lost, once, and signs on.
    shown.clear();
    noteMessage();
    ASSERT_TRUE(Main(folder->path()));
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(shown, QStringList{complete.chopped(QString("\r\nPlease restart V*O*R*N*A now.").size())});
    signOn();
    ASSERT_TRUE(mainWindowUp());
    shown.clear();
    ASSERT_TRUE(signOnAgain("admin", ""));
    EXPECT_EQ(shown, QStringList{});
}

namespace {

// The journal that a program killed in the middle of writing desk-journal entries into the
// database file `path` leaves beside it; the file keeps its name and the journal "-journal".
QByteArray HotJournalOf(const QString& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK)
            sqlite3_exec(db,
                         "PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                         "FROM i WHERE x < 2000) INSERT INTO JOURNAL (JRN_DATE, ENTRY, INCIDENT) "
                         "SELECT '2024-02-01', 'A', printf('%0400d', x) FROM i",
                         nullptr, nullptr, nullptr);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return FileBytes(path + "-journal");
}

} // namespace

TEST_F(DamagedLog, AJournalOfAnotherDatabaseBesideAGoodOneDestroysNothing) {
    User::menu("File/Exit");
    // A copy of the database as it was some time ago, and the template.
    const QString earlier = folder->file("earlier.mdb");
    ASSERT_TRUE(QFile::copy(gDbPath, earlier));
    QueryFile(gDbPath, "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < 2000) "
                       "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) SELECT '2024-02-10', printf('later %0200d', x) FROM i");
    const QByteArray good = FileBytes(gDbPath);
    const QString held = QString::number(kEntries + 2000);
    for (const QString& other : {earlier, folder->file("stru2000.mdb")}) {
        SCOPED_TRACE(other.toStdString());
        // The journal of the other file, killed while it was written, is left where an
        // administrator puts the good database back.
        const QString copy = folder->file("other.mdb");
        ASSERT_TRUE(QFile::copy(other, copy));
        const QByteArray journal = HotJournalOf(copy);
        ASSERT_GT(journal.size(), 4096);
        QFile::remove(copy);
        QFile::remove(copy + "-journal");
        WriteBytes(gDbPath, good);
        WriteBytes(gDbPath + "-journal", journal);
        for (const char* name : {"VORNABAK.MDB", "VORNABAK.OLD", "VORNABAK.JNL"})
            QFile::remove(folder->file(name));

        shown.clear();
        ASSERT_TRUE(Main(folder->path()));
        noteMessage();
        if (other == earlier)
            noteMessage();
        signOn();
        ASSERT_TRUE(User::dialogsDone()) << shown.join("\n").toStdString();
        // The file as it was before the journal was played back is kept, with the journal.
        EXPECT_EQ(FileBytes(folder->file("VORNABAK.JNL")), journal);
        EXPECT_FALSE(frmMDIMain::instance() && frmMDIMain::instance()->isVisible());
        if (other == earlier) {
            // The journal damaged the rows: the repair counts what it lost against that file.
            EXPECT_EQ(FileBytes(folder->file("VORNABAK.OLD")), good);
            ASSERT_EQ(shown.size(), 2);
            EXPECT_EQ(shown[0], repairNotice());
            const int kept = QueryFile(gDbPath, "SELECT count(*) FROM COMMLOG").rows.value(0).toInt();
            EXPECT_TRUE(shown[1].contains("COMMLOG: " + QString::number(held.toInt() - kept) + " of " + held + " rows"))
                << shown[1].toStdString();
            EXPECT_TRUE(shown[1].endsWith("the last good copy is in " + path("VORNABAK.OLD") +
                                          ".\r\nPlease restart V*O*R*N*A now."))
                << shown[1].toStdString();
        } else {
            // The journal damaged the list of tables: the repair refuses the file and names the copy.
            EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), good);
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains("The database file as it was before the journal beside it was played back "
                                          "is kept in " +
                                          path("VORNABAK.MDB") +
                                          " and passes the integrity check; the journal is kept "
                                          "in " +
                                          path("VORNABAK.JNL") + "."))
                << shown[0].toStdString();
        }
    }
}

TEST_F(DamagedLog, AfterAnUncleanEndTheSignOnRunsTheFullCheckAndOffersTheRepair) {
    User::menu("File/Exit");
    // A database whose index lacks a row of its table, as the file is when it was copied without
    // its journal: only the full integrity check finds it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(gDbPath).constData(), &db), SQLITE_OK);
    const int done = sqlite3_exec(db,
                                  "DROP INDEX ix_COMMLOG_time; CREATE INDEX ix_COMMLOG_time ON COMMLOG (LOG_TIME, "
                                  "LOG_DATE) WHERE vorna_rowid <> 2; PRAGMA writable_schema = ON; UPDATE sqlite_master "
                                  "SET sql = 'CREATE INDEX \"ix_COMMLOG_time\" ON \"COMMLOG\" (LOG_TIME, LOG_DATE)' "
                                  "WHERE name = 'ix_COMMLOG_time'",
                                  nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(done, SQLITE_OK);
    ASSERT_EQ(QueryFile(gDbPath, "PRAGMA quick_check").rows, QStringList{"ok"});
    const QByteArray damaged = FileBytes(gDbPath);
    // What a run that did not end leaves: its line in the signed-on users file, the work file of a
    // repair or a Compact, the work file of a backup copy.
    const struct {
        const char* file;
        QByteArray bytes;
    } left[] = {{"qmxusers.txt", "admin\r\n"}, {"tmp0y1zx.mdb", damaged.left(8192)}, {"VORNABAK.MDB.new", "part"}};
    for (const auto& c : left) {
        SCOPED_TRACE(c.file);
        WriteBytes(gDbPath, damaged);
        WriteBytes(folder->file(c.file), c.bytes);
        startAndRepair();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].startsWith("Repairing V*O*R*N*A Database: Your V*O*R*N*A database is corrupt"))
            << shown[0].toStdString();
        EXPECT_EQ(QueryFile(gDbPath, "PRAGMA integrity_check").rows, QStringList{"ok"});
        EXPECT_EQ(QueryFile(gDbPath, "SELECT count(*) FROM COMMLOG").rows, QStringList{QString::number(kEntries)});
        EXPECT_FALSE(frmMDIMain::instance() && frmMDIMain::instance()->isVisible());
    }
}

TEST_F(LastGoodCopy, CompactAndRepairKeepTheDatabaseFilesGroup) {
    constexpr gid_t kGroup = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(gDbPath).constData(), uid_t(-1), kGroup), 0);
    for (const char* command : {"Tools/Compact Database", "Tools/Repair Database"}) {
        SCOPED_TRACE(command);
        noteMessage();
        User::menu(command);
        ASSERT_TRUE(User::dialogsDone());
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(gDbPath).constData(), &info), 0);
        EXPECT_EQ(info.st_gid, kGroup);
    }
}

TEST_F(DamagedLog, ADamagedDatabaseWithoutItsVersionFileIsRepairedAndThenUpgraded) {
    User::menu("File/Exit");
    WriteBytes(gDbPath, damagedLog(5));
    QFile::remove(folder->file("version.mem"));
    noteMessage();
    noteMessage();
    EXPECT_FALSE(Main(folder->path()));
    ASSERT_TRUE(User::dialogsDone());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("Repairing V*O*R*N*A Database: Your V*O*R*N*A database is corrupt"))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith("Repair Complete: Rows that could not be recovered:\r\nCOMMLOG: "))
        << shown[1].toStdString();
    EXPECT_EQ(QueryFile(gDbPath, "PRAGMA integrity_check").rows, QStringList{"ok"});

    // The next start upgrades the repaired database, and the one after signs on.
    shown.clear();
    noteMessage();
    EXPECT_FALSE(Main(folder->path()));
    ASSERT_TRUE(User::dialogsDone());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].contains("UNSUCCESSFUL")) << shown[0].toStdString();
    ASSERT_TRUE(Main(folder->path()));
    signOn();
    EXPECT_TRUE(mainWindowUp());
}
