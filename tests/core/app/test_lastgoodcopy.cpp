// The repair, at start-up and from the Tools menu, never copies a file over the backup that is no
// whole database of the program, and a repair that copies keeps the earlier backup.
#include "support/filebytes.h"
#include "support/filequery.h"
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"
#include "core/app/startup.h"
#include "core/data/state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <filesystem>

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
    void signOn() {
        QWidget* login = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "frmPass" && w->isVisible())
                login = w;
        }
        ASSERT_NE(login, nullptr);
        User::type(User::find(login, "txtName"), "admin");
        User::key(login, Qt::Key_Return);
        User::key(login, Qt::Key_Return);
    }
    // Notes the next message box and closes it with OK.
    void noteMessage() {
        User::nextDialog([this](QWidget* d) {
            shown << d->windowTitle() + ": " + User::text(d, "lblmsg");
            User::press(d, "cmdOK");
        });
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
    const QString refusal = "Repair Failed: Your V*O*R*N*A database could not be repaired:\r\n" +
                            reasonFor(GetParam()) +
                            "\r\nVORNADB.MDB is left as it was.\r\n"
                            "Please call your program administrator.  V*O*R*N*A will now end.";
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
