/*
 * Runs the import through the real File menu action and checks what becomes of the live database,
 * its backup, the message line and the boxes shown. The fixture swaps the import's reader for one
 * that reads SQLite, so a test can write its source file with plain SQL; two tests put the default
 * reader back and hand it Jet files. SetUp gives the live database rows of its own, so a completed
 * import shows as those rows being replaced and a refused or failed one as those rows staying.
 * Answers to dialogs are queued before the action is triggered, because the dialogs run inside
 * that call.
 */
#include "buildpaths.h"
#include "exchangefixture.h"
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/otherworkstation.h"
#include "support/sqlitesource.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/ui/ProgramDialog.h"
#include "exchange/WindowsImport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// The success test compares these with the last three painted texts, so wording and order both
// count.
const QStringList kEndLines = {"Import was successful.", "Compacting database, please wait ...",
                               "Import and compact database successful."};

// What the earlier edition's file holds in every test: rows in the first and in a later table, so
// that a failure shows whether the tables before it were left as they were.
const QStringList kSourceRows = {
    "INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, MESSAGE) VALUES "
    "('1993-04-15 00:00:00', '1899-12-30 09:30:00', '', 'imported')",
    "INSERT INTO tblICR (IncidID, IncidNo, Author) VALUES (7, 'N1', 'JSMITH')",
    "INSERT INTO tblOffense (OffenseID, IncidID) VALUES (3, 7)",
    "INSERT INTO tblProperty (OffenseID, Value) VALUES (3, '3.5')",
    "INSERT INTO OFFICER (LNAME, SUPER) VALUES ('Smith', 0)",
    "INSERT INTO tblTypeCrime (Code, Offense) VALUES ('99', 'from the old file')",
};

// Joins a live database holding known old rows, a second folder for source files, and a record of
// the texts painted on the message line. That record is needed because progress texts have been
// overwritten by the time the import returns.
class WindowsFileImport : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        ASSERT_TRUE(elsewhere.isValid());
        signOnAdmin();
        // Qt drops an event filter by itself when the filter object is destroyed, so TearDown has
        // nothing to remove from the label.
        frmMDIMain::instance()->findChild<QLabel*>("panMsg")->installEventFilter(&painted);
        // The factory is static state that outlasts a test, which is why TearDown resets it.
        WindowsImport::SetSourceFactory([](const QString& path) { return std::make_unique<SqliteSource>(path); });
        // IncidID 1 and 'OLD' differ from the source's 7 and 'N1', so a replaced table cannot be
        // mistaken for an untouched one.
        onDatabase({"INSERT INTO COMMLOG (MESSAGE) VALUES ('old entry')",
                    "INSERT INTO tblICR (IncidID, IncidNo) VALUES (1, 'OLD')"});
    }
    void TearDown() override {
        // An empty factory brings back the import's default reader; the Jet tests make the same
        // call at their start.
        WindowsImport::SetSourceFactory({});
        ExchangeTest::TearDown();
    }

    static void onDatabase(const QStringList& statements) { onFile(gDbPath, statements); }
    // Runs the statements in order on a separate connection named "setup", leaving the program's
    // shared connection out of it. The name is free again at the end, so calls can follow one
    // another.
    static void onFile(const QString& path, const QStringList& statements) {
        {
            // The inner block ends this handle's life before CloseConnection: Qt counts a
            // connection as in use while a QSqlDatabase copy of it exists.
            const QSqlDatabase db = OpenConnection("setup", path);
            for (const QString& sql : statements)
                ExecuteSQL(sql, {}, db);
        }
        CloseConnection("setup");
    }
    static QStringList live(const QString& sql) { return rows(gDbPath, sql); }

    // The earlier edition's file: every table of the definition, the usual rows, then `changes`.
    QString writeSource(const QStringList& changes = {}, const QString& name = "VORNADB.MDB") {
        const QString path = elsewhere.filePath(name);
        QStringList statements;
        for (int t = 0; t < kTableCount; ++t)
            statements << CreateTableSql(gTableDefs[size_t(t)]);
        // The changes run last, so they may drop, rebuild or alter tables that have already been
        // created and filled.
        onFile(path, statements + kSourceRows + changes);
        return path;
    }

    // Chooses the file through File > Import > Import from VORNA for Windows 1.xx ("" cancels the
    // file dialog); "error" answers an error box, any other answer a message box with OK.
    void importFile(const QString& path, const QStringList& answers = {}) {
        // The file dialog's answer is queued first and the boxes' answers after it, in the order
        // in which they will appear.
        answerFile(path);
        for (const QString& answer : answers) {
            if (answer == "error")
                answerError();
            else
                answerMessage();
        }
        // No menu is really opened, so the signal is sent by hand; whatever the program does when
        // the File menu drops down has then run before the enabled state is checked.
        emit frmMDIMain::instance()->findChild<QMenu*>("mnuFile")->aboutToShow();
        ASSERT_TRUE(frmMDIMain::instance()->findChild<QAction*>("mnuFileImportMenu")->isEnabled());
        frmMDIMain::instance()->findChild<QAction*>("mnuFileImportFor1xx")->trigger();
        // An answer left over means that an expected box never appeared, so this also proves that
        // each queued box was shown.
        EXPECT_TRUE(Modal::allDone());
    }

    QTemporaryDir elsewhere;
    PaintedTexts painted;
};

TEST_F(WindowsFileImport, ReplacesTheTablesKeepsABackupAndCompacts) {
    const QString source = writeSource();
    // Planted so that the import meets a leftover under this name; the test later checks that it
    // is gone.
    WriteBytes(ProgramFile("tmp0y1zx.mdb"), "left by a failed run");
    // Read before the import, because the code tables are expected to come through it unchanged.
    const QStringList lookups = live("SELECT Code, Offense FROM tblTypeCrime ORDER BY vorna_rowid");

    importFile(source);

    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    // Several values change on the way in: an empty UNIT_TO arrives as null, the midnight part of
    // LOG_DATE is dropped, and Value '3.5' is stored as 35000, which is 3.5 times 10000. tblReview
    // has no source rows and must end up empty.
    const struct {
        const char* sql;
        QStringList rows;
    } cases[] = {
        {"SELECT LOG_DATE, LOG_TIME, UNIT_TO, MESSAGE FROM COMMLOG",
         {"1993-04-15|1899-12-30 09:30:00|<null>|imported"}},
        {"SELECT IncidID, IncidNo, Author FROM tblICR", {"7|N1|JSMITH"}},
        {"SELECT OffenseID, IncidID FROM tblOffense", {"3|7"}},
        {"SELECT OffenseID, Value FROM tblProperty", {"3|35000"}},
        {"SELECT LNAME, SUPER FROM OFFICER", {"Smith|0"}},
        {"SELECT count(*) FROM tblReview", {"0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(live(c.sql), c.rows) << c.sql;
    // The source's crime code '99' must not show up here: tables whose names start with "tblType"
    // are not imported.
    EXPECT_EQ(live("SELECT Code, Offense FROM tblTypeCrime ORDER BY vorna_rowid"), lookups);
    // The backup holds the state before the import, so the old entry is found there and not the
    // imported one.
    EXPECT_EQ(rows(ProgramFile("VORNABAK.MDB"), "SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
    EXPECT_FALSE(QFile::exists(ProgramFile("tmp0y1zx.mdb")));

    // The shared connection is open on the new file.
    ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('after')");
    // Read back by file path: had the shared connection stayed on the replaced file, 'after' would
    // be missing here.
    EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG ORDER BY vorna_rowid"), (QStringList{"imported", "after"}));

    // Builds the expected 0% texts, one for each table outside the "tblType" group, in the order
    // of the definitions.
    QStringList starts;
    for (int t = 0; t < kTableCount; ++t) {
        if (!gTableDefs[size_t(t)].Name.startsWith("tblType"))
            starts << "Importing " + gTableDefs[size_t(t)].Name + " data, please wait... 0%";
    }
    // Pins the number of imported tables, so that a change in the definitions or in the name test
    // cannot shrink the expectation unnoticed.
    EXPECT_EQ(starts.size(), 24);
    // Comparing whole lists catches a skipped table, a repeated one and a wrong order alike.
    EXPECT_EQ(painted.texts.filter(" data, please wait... 0%"), starts);
    EXPECT_EQ(painted.texts.mid(painted.texts.size() - 3), kEndLines);
}

TEST_F(WindowsFileImport, NoUsableChoiceLeavesTheDatabaseFileAlone) {
    const QString source = writeSource();
    // The content is as good as that of a proper source, so only the file name can be the reason
    // for the refusal.
    const QString oldFile = writeSource({}, "old.mdb");
    QTemporaryDir linked;
    // The link has an accepted name and a path unlike gDbPath, so the refusal has to come from
    // recognizing the same file behind it.
    const QString link = linked.filePath("vornadb.mdb");
    ASSERT_TRUE(QFile::link(gDbPath, link));
    const QString wrong = "Data Import: Wrong MDB, Please select VORNA 1.xx database. (7110)";
    // An empty message list means that the choice ends silently. That holds for cancelling and for
    // the .txt path, under which no file is written.
    const struct {
        const char* name;
        QString file;
        QStringList messages;
    } cases[] = {
        {"cancel", "", {}},
        {"another file name", oldFile, {wrong}},
        {"the current database", gDbPath, {wrong}},
        {"the current database through a link", link, {wrong}},
        {"not a database file", elsewhere.filePath("vornadb.txt"), {}},
    };
    // Taken once before the loop, so every case is measured against the untouched state and not
    // against what the previous case left.
    const QString before = status();
    const QByteArray bytes = FileBytes(gDbPath);
    const QByteArray backup = FileBytes(ProgramFile("VORNABAK.MDB"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // An answer is queued only where a box is expected; importFile then fails if that box does
        // not come.
        importFile(c.file, c.messages.isEmpty() ? QStringList{} : QStringList{"ok"});
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(FileBytes(gDbPath), bytes);
        EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
        EXPECT_EQ(status(), before);
        EXPECT_EQ(FileBytes(ProgramFile("VORNABAK.MDB")), backup);
    }
    // Checked once for all cases together: none of them got as far as a progress text.
    EXPECT_TRUE(painted.texts.filter("Import").isEmpty()) << painted.texts.join("\n").toStdString();
}

// The name becomes part of the test's name, so it may hold only letters and digits. The changes
// are applied on top of the usual source.
struct FailingSource {
    const char* name;
    QStringList changes;
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class WindowsImportFailure : public WindowsFileImport, public ::testing::WithParamInterface<FailingSource> {};

// The table that fails differs with the parameter, yet COMMLOG and tblICR must both show their old
// rows: the whole import is undone, not just the failing table.
TEST_P(WindowsImportFailure, ReportsOnceAndLeavesEveryTableAsItWas) {
    importFile(writeSource(GetParam().changes), {"error"});

    // A list of exactly one entry demands the report and rules out a second one.
    EXPECT_EQ(errors, QStringList{"MDIMain - ImportAccessDB"});
    EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
    EXPECT_EQ(live("SELECT IncidID, IncidNo FROM tblICR"), QStringList{"1|OLD"});
    EXPECT_TRUE(painted.texts.filter("successful").isEmpty()) << painted.texts.join("\n").toStdString();
    EXPECT_TRUE(painted.texts.filter("Compacting").isEmpty());
    EXPECT_EQ(status(), "");
}

// Each source breaks one expectation: a table is missing, TRAFFIC has a column unknown to the live
// table plus a row to copy, LOCATION is rebuilt without a length limit so that it can hold 'ABCD',
// or DAYS holds 40000, which the live column cannot take.
INSTANTIATE_TEST_SUITE_P(
    Sources, WindowsImportFailure,
    ::testing::Values(FailingSource{"WithoutTblReview", {"DROP TABLE tblReview"}},
                      FailingSource{
                          "ColumnTheTableLacks",
                          {"ALTER TABLE TRAFFIC ADD COLUMN EXTRA TEXT", "INSERT INTO TRAFFIC (TID) VALUES (1)"}},
                      FailingSource{"TextLongerThanItsColumn",
                                    {"DROP TABLE LOCATION", "CREATE TABLE LOCATION (CODE TEXT, PLACE TEXT)",
                                     "INSERT INTO LOCATION (CODE) VALUES ('ABCD')"}},
                      FailingSource{"NumberBeyondItsColumn", {"INSERT INTO LEAVE (DAYS) VALUES (40000)"}}),
    [](const ::testing::TestParamInfo<FailingSource>& info) { return std::string(info.param.name); });

TEST_F(WindowsFileImport, TheJetReaderOpensTheChosenFile) {
    WindowsImport::SetSourceFactory({});
    const QString sample = elsewhere.filePath("vornadb.mdb");
    // Copied under an accepted name, since another name is refused before the file is read. The
    // lower case also shows that the name check ignores case.
    ASSERT_TRUE(QFile::copy(QString(VORNA_SOURCE_DIR) + "/tests/exchange/data/jet/jet4-sample.mdb", sample));

    // It holds none of the program's tables.
    importFile(sample, {"error"});

    EXPECT_EQ(errors, QStringList{"MDIMain - ImportAccessDB"});
    EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
}

TEST_F(WindowsFileImport, AFileThatIsNoReadableJetFileIsNamedAndTheMessageLineCleared) {
    WindowsImport::SetSourceFactory({});
    const QByteArray jet3 = FileBytes(QString(VORNA_SOURCE_DIR) + "/tests/exchange/data/jet/jet3-sample.mdb");
    const QString path = elsewhere.filePath("VORNADB.MDB");
    const QString unrecognized = "Unrecognized database format '" + path + "'.";
    const QString damaged = "The file '" + path + "' is damaged or cut short.";
    // Files whose start is not recognized give 3343, while those that begin as Jet but end too
    // early give 3049. The SQLite case is its 15-character signature plus 4081 zero bytes, 4096 in
    // all; 1500 bytes are less than one 2048-byte Jet 3 page.
    const struct {
        const char* name;
        QByteArray bytes;
        int number;
        QString description;
    } cases[] = {
        {"an empty file", {}, 3343, unrecognized},
        {"random bytes", QByteArray(4096, '\x5a'), 3343, unrecognized},
        {"a database of another kind", "SQLite format 3" + QByteArray(4081, '\0'), 3343, unrecognized},
        {"a file cut short", jet3.left(jet3.size() - 1000), 3049, damaged},
        {"a file cut inside its first page", jet3.left(1500), 3049, damaged},
    };
    const QByteArray bytes = FileBytes(gDbPath);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is rewritten for each case, so the two descriptions that quote it can be
        // built once.
        WriteBytes(path, c.bytes);
        errorTexts.clear();
        importFile(path, {"error"});
        EXPECT_EQ(errorTexts, QStringList{ErrorReportText(c.description, c.number, "MDIMain - ImportAccessDB")});
        EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
        EXPECT_EQ(status(), "");
    }
    // No case reached a progress text, so an unreadable file is turned down before the first table
    // is started.
    EXPECT_EQ(painted.texts.filter("please wait...").size(), 0) << painted.texts.join("\n").toStdString();
}

TEST_F(WindowsFileImport, AnotherWorkstationPresentChangesNothing) {
    const QString source = writeSource();
    OtherWorkstation other(folder->path(), OtherWorkstation::Work::Idle);
    // Waiting for this line makes sure that the other workstation is present before the import
    // starts; without it the outcome would depend on timing.
    ASSERT_EQ(other.readLine(), "ready");
    const QByteArray backup = FileBytes(ProgramFile("VORNABAK.MDB"));

    importFile(source, {"ok"});

    EXPECT_EQ(messages, QStringList{"Data Alert: The database is in use by another user.  Please wait. (7110)"});
    EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
    EXPECT_EQ(FileBytes(ProgramFile("VORNABAK.MDB")), backup);
    // Ended only after the checks, so that the other workstation stays present during the whole
    // import.
    other.finish();
}

} // namespace
