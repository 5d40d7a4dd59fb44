/*
 * Runs the program's start against real database files and checks how the schema is created,
 * upgraded or left alone. A test prepares a folder, arranges the answer to the one dialog
 * expected, calls Main or SyncSchema, and then reads the files back through a connection of its
 * own. The dialog's name or title tells which way the run ended, and version.mem tells what the
 * next start will do. Preparing connections are closed before the program runs, so that it finds
 * the files free and complete.
 */
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/modal.h"
#include "support/otherworkstation.h"
#include "support/programfolder.h"

#include "core/app/startup.h"
#include "core/app/syncschema.h"
#include "core/data/maintenance.h"
#include "core/data/schema.h"
#include "core/data/state.h"
#include "core/data/tablesql.h"
#include "core/data/textfile.h"
#include "core/data/textindex.h"
#include "core/data/versionfile.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

struct SyncShown {
    QString name;
    QString title;
    QStringList labels;
};

// Answers the next modal dialog with OK and notes what it was.
void AnswerNext(SyncShown& shown) {
    // The handler runs later, inside Main or SyncSchema, and writes through the reference, so the
    // caller's SyncShown must outlive that call. The details are taken before the click, which may
    // close the dialog.
    Modal::next([&shown](QWidget* d) {
        shown = {d->objectName(), d->windowTitle(), Modal::labels(d)};
        Modal::click(d, "cmdOK");
    });
}

// Comparing hashes keeps a failure message short where whole databases would be printed. A file
// that can't be opened fails the test.
QByteArray FileHash(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The declarations of a table of the definition, with some columns declared otherwise.
QStringList Declarations(const QString& table, const QHash<QString, QString>& changed) {
    const TableDefinition& def = gTableDefs[TableIndex(table)];
    QStringList declarations;
    for (int c = 0; c < def.columnCount(); ++c) {
        const ColumnDefinition& col = def.Columns[c];
        // A changed declaration wins even over an automatic key. Its text must carry the column
        // name itself, since it replaces the whole declaration.
        if (changed.contains(col.Name))
            declarations.append(changed.value(col.Name));
        else if (IsAutoKey(def.Name.toLower(), col.Name.toLower()))
            declarations.append(AutoKeyDeclaration(col.Name));
        else
            declarations.append(ColumnDeclaration(col.Name, col.Type, col.Size, col.Type != adBoolean));
    }
    // A table without an automatic key gets a surrogate key as its last column, which is why the
    // tests allow for one stored column more than defined.
    if (!HasAutoKey(def))
        declarations.append(SurrogateKeyDeclaration());
    return declarations;
}

// The table's rows go with the drop, so records must be inserted after this call.
void ReplaceTable(const QSqlDatabase& db, const QString& table, const QHash<QString, QString>& changed) {
    ExecSql(db, "DROP TABLE " + QuoteName(table));
    ExecSql(db, CreateTableSql(table, Declarations(table, changed)));
}

// Decodes the stored declarations into type, size and nullability, so they can be compared with
// the definition. The surrogate key is included.
QList<StoredColumn> Columns(const QSqlDatabase& db, const QString& table) {
    QList<StoredColumn> columns;
    for (const ColumnInfo& c : StoredColumns(db, "main", table))
        columns.append(DecodeColumn(c));
    return columns;
}

QStringList TableSql(const QSqlDatabase& db) {
    QStringList sql;
    QSqlQuery q(db);
    // Takes in tables, indexes and triggers alike. Sorting by name makes two snapshots comparable
    // whatever order the objects were created in.
    q.exec("SELECT sql FROM sqlite_master ORDER BY name");
    while (q.next())
        sql.append(q.value(0).toString());
    return sql;
}

class SchemaSync : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ReadStructureData();
    }

    QString dbFile() const { return folder->file("vornadb.mdb"); }
    QStringList versionLines() const { return ReadTextLines(folder->file("version.mem")); }

    // Makes vornadb.mdb a database of an earlier definition holding records, and version.mem 2.18.
    // With a failing table, WEAPONS holds a description longer than the definition allows.
    void MakeOlderDatabase(bool failingTable) {
        // Starts from the current template and then makes it older step by step. The connection
        // closes when the method returns, so the file is complete before a test hashes it or calls
        // Main.
        ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), dbFile()));
        WriteTextLines(folder->file("version.mem"), {"2.18"});
        MaintenanceConnection connection(dbFile(), "older");
        const QSqlDatabase db = connection.db();
        // A missing column, which must come back as NULL in both existing records.
        ExecSql(db, "ALTER TABLE tblICR DROP COLUMN ReferredTo");
        ExecSql(db, "INSERT INTO tblICR (IncidID, Author, IncidNo) VALUES (5, 'AB', '260001200001'), "
                    "(9, 'AB', '260001200002')");
        // Puts the key counter above the highest key in use, 9. The next record must get 13; it
        // would get 10 if the upgrade lost the counter.
        ExecSql(db, "UPDATE sqlite_sequence SET seq = 12 WHERE name = 'tblICR'");
        // A narrower column than defined. The 27 characters inserted below fit in 30, and the
        // upgrade test later stores 50.
        ReplaceTable(db, "COMMAND", {{"DUTYSTN", ColumnDeclaration("DUTYSTN", adVarWChar, 30, true)}});
        ExecSql(db, "INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('NAVAL STATION SECURITY DEPT', '00012')");
        // A column the definition doesn't have. It must be gone after an upgrade, while the backup
        // still holds 'JD'.
        ExecSql(db, "ALTER TABLE tblPeople ADD COLUMN Nickname TEXT");
        ExecSql(db, "INSERT INTO tblPeople (IncidID, PersonID, LastName, Nickname) VALUES (5, 3, 'Doe', 'JD')");
        // Lookup rows belong to the program, not the user: the added code and the altered
        // description are there to be put right from the template.
        ExecSql(db, "INSERT INTO tblTypeVictim (Code, Description, ExportCode) VALUES ('Z', 'Zombie', 'Z')");
        ExecSql(db, "UPDATE tblTypeVictim SET Description = 'Person' WHERE Code = 'I'");
        // BCN is made mandatory here, where the definition lets it be null.
        ReplaceTable(db, "JOURNAL", {{"BCN", ColumnDeclaration("BCN", adVarWChar, 8, false)}});
        ExecSql(db, "INSERT INTO JOURNAL (JRN_DATE, BCN, INCIDENT) VALUES ('2026-01-02', 'B1', 'Gate alarm')");
        // A column of another type is the one difference an upgrade leaves in place, with its
        // value 1234.
        ReplaceTable(db, "LEAVE", {{"SSN", ColumnDeclaration("SSN", adInteger, 0, true)}});
        ExecSql(db, "INSERT INTO LEAVE (SSN, LNAME) VALUES (1234, 'Roe')");
        // Differs from the definition in letter case alone, so the value 'Smith' is lost if
        // columns are matched by exact name.
        ExecSql(db, "ALTER TABLE OFFICER RENAME COLUMN LNAME TO lname");
        // A missing boolean can't come back as NULL, so the existing record must read 0.
        ExecSql(db, "ALTER TABLE OFFICER DROP COLUMN SUPER");
        ExecSql(db, "INSERT INTO OFFICER (lname, FNAME) VALUES ('Smith', 'Ann')");
        // A whole table missing, to be created empty, and below it a DEFAULTS table without its
        // row, to be filled again.
        ExecSql(db, "DROP TABLE tblReview");
        ExecSql(db, "DELETE FROM DEFAULTS");
        ExecSql(db, "INSERT INTO QUICKTXT (CODE, TEXT, TYPE) VALUES ('HELLO', 'Hello there', 1)");
        if (failingTable) {
            // The 30 characters fit this column of 40 but not the defined one, so copying the
            // record fails at WEAPONS after other tables may have been worked on.
            ReplaceTable(db, "WEAPONS", {{"DESCRIP", ColumnDeclaration("DESCRIP", adVarWChar, 40, true)}});
            ExecSql(db, "INSERT INTO WEAPONS (PID, DESCRIP) VALUES (1, ?)", {QString(30, 'r')});
        }
    }
};

TEST_F(SchemaSync, FirstStartCreatesTheDatabaseThenTheNextStartReadsTheMarker) {
    // The backup of the database that was lost is all there is left of it: it stays.
    WriteBytes(folder->file("VORNABAK.MDB"), "the last good copy");
    SyncShown shown;
    AnswerNext(shown);
    // Creating the database ends this start with false. The second call to Main below finds the
    // version file and goes on.
    EXPECT_FALSE(Main(folder->path()));
    EXPECT_EQ(shown.name, "frmUpgradeA");
    EXPECT_EQ(versionLines(), (QStringList{"2.19", "TRUE"}));
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), "the last good copy");
    EXPECT_TRUE(QFile::exists(folder->file("TRELKAN1.MDW")));
    {
        MaintenanceConnection connection(dbFile(), "check");
        const QSqlDatabase db = connection.db();
        AttachDatabase(db, folder->file("stru2000.mdb"), "template");
        int columns = 0;
        for (int t = 0; t < kTableCount; ++t) {
            const TableDefinition& def = gTableDefs[t];
            // Counts the defined columns and leaves out the surrogate keys, which the definition
            // doesn't list.
            for (const StoredColumn& c : Columns(db, def.Name))
                columns += c.name == kSurrogateKey ? 0 : 1;
            if (ClassifyTable(def.Name) == TableClass::LookupTable) {
                QStringList names;
                for (int c = 0; c < def.columnCount(); ++c)
                    names.append(QuoteName(def.Columns[c].Name));
                // Columns are named one by one so that surrogate keys stay out of the comparison.
                // EXCEPT then returns rows of the new database that the template doesn't have, and
                // none may be left.
                const QString rows = "SELECT " + names.join(", ") + " FROM %1." + QuoteName(def.Name);
                EXPECT_EQ(QueryValue(db, "SELECT count(*) FROM (" + rows.arg("main") + " EXCEPT " +
                                             rows.arg("template") + ")")
                              .toInt(),
                          0);
            }
        }
        EXPECT_EQ(columns, 418);
        // SQLite's own tables and those of the message index are left out, so the count covers the
        // defined tables.
        EXPECT_EQ(QueryValue(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                 "'sqlite%' AND name NOT LIKE 'COMMLOG_text%'")
                      .toInt(),
                  40);
        // The message index with the four tables it is kept in and its three triggers.
        EXPECT_EQ(QueryValue(db, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'COMMLOG_text%'").toInt(), 8);
        EXPECT_EQ(QueryValue(db, "SELECT count(*) FROM tblTypeCrime").toInt(), 62);
    }

    EXPECT_TRUE(Main(folder->path()));
    EXPECT_TRUE(gNewDatabase);
    EXPECT_EQ(versionLines(), (QStringList{"2.19", "TRUE"}));
}

TEST_F(SchemaSync, UpgradeBringsAnOlderDatabaseToTheDefinitionAndKeepsItsRecords) {
    MakeOlderDatabase(false);
    // With no version file CheckVer asks for a rebuild. As the database exists, the run must end
    // as an upgrade and mark the file USERS, not TRUE.
    QFile::remove(folder->file("version.mem"));
    SyncShown shown;
    AnswerNext(shown);
    EXPECT_FALSE(Main(folder->path()));
    EXPECT_EQ(shown.name, "frmUpgradeB");
    EXPECT_EQ(versionLines(), (QStringList{"2.19", "USERS"}));

    MaintenanceConnection connection(dbFile(), "check");
    const QSqlDatabase db = connection.db();
    // Every column is as defined, except one of another type, which is left as it was.
    for (int t = 0; t < kTableCount; ++t) {
        const TableDefinition& def = gTableDefs[t];
        const QList<StoredColumn> stored = Columns(db, def.Name);
        // An ASSERT, because the loop below indexes the stored columns by their place in the
        // definition.
        ASSERT_EQ(stored.size(), def.columnCount() + (HasAutoKey(def) ? 0 : 1)) << def.Name.toStdString();
        for (int c = 0; c < def.columnCount(); ++c) {
            // Compared in upper case because OFFICER's lname may keep its spelling.
            EXPECT_EQ(stored[c].name.toUpper(), def.Columns[c].Name.toUpper());
            const bool leftAlone = def.Name == "LEAVE" && def.Columns[c].Name == "SSN";
            EXPECT_EQ(stored[c].type, leftAlone ? int16_t(adInteger) : def.Columns[c].Type)
                << def.Columns[c].Name.toStdString();
            EXPECT_EQ(stored[c].size, leftAlone ? 0 : def.Columns[c].Size) << def.Columns[c].Name.toStdString();
            if (!stored[c].primaryKey) {
                EXPECT_EQ(stored[c].nullable, def.Columns[c].Type != adBoolean);
            }
        }
    }
    // Joining with || gives NULL when either side is NULL, so one comparison shows the loss of any
    // of the joined values. Expected values are compared as text, so 2 and "2" are equal.
    const std::pair<const char*, QVariant> facts[] = {
        {"SELECT group_concat(IncidID, ',') FROM tblICR", "5,9"},
        {"SELECT count(*) FROM tblICR WHERE ReferredTo IS NULL", 2},
        {"SELECT DUTYSTN || UIC FROM COMMAND", "NAVAL STATION SECURITY DEPT00012"},
        {"SELECT PersonID || LastName FROM tblPeople", "3Doe"},
        {"SELECT count(*) FROM tblTypeVictim", 9},
        {"SELECT Description FROM tblTypeVictim WHERE Code = 'I'", "Individual"},
        {"SELECT BCN || INCIDENT FROM JOURNAL", "B1Gate alarm"},
        {"SELECT SSN || LNAME FROM LEAVE", "1234Roe"},
        {"SELECT LNAME || FNAME || SUPER FROM OFFICER", "SmithAnn0"},
        {"SELECT count(*) FROM tblReview", 0},
        {"SELECT CLHEAD1 FROM DEFAULTS", "LAW ENFORCEMENT"},
        {"SELECT count(*) FROM QUICKTXT", 1},
    };
    for (const auto& [sql, expected] : facts)
        EXPECT_EQ(QueryValue(db, sql).toString(), expected.toString()) << sql;
    // Fits only if DUTYSTN was widened from the 30 characters it had.
    ExecSql(db, "INSERT INTO COMMAND (DUTYSTN) VALUES (?)", {QString(50, 'd')});
    ExecSql(db, "INSERT INTO tblICR (Author) VALUES ('CD')");
    // The counter stood at 12 before the upgrade, so the new record gets 13.
    EXPECT_EQ(QueryValue(db, "SELECT max(IncidID) FROM tblICR").toInt(), 13);

    // The backup holds the database as it was before the upgrade.
    MaintenanceConnection backup(folder->file("VORNABAK.MDB"), "backup");
    EXPECT_EQ(QueryValue(backup.db(), "SELECT Nickname FROM tblPeople").toString(), "JD");
}

TEST_F(SchemaSync, SyncOfAnUpToDateDatabaseChangesNoTable) {
    ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), dbFile()));
    QStringList before;
    {
        MaintenanceConnection connection(dbFile(), "before");
        // The index comes before the record, so that its triggers enter the message, and before
        // the snapshot, so that both are part of the state that must not change.
        CreateTextIndexes(connection.db());
        ExecSql(connection.db(), "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES ('2026-01-02', 'Radio check')");
        before = TableSql(connection.db());
    }
    // SyncSchema is called without Main here, so the test itself says that a database was there.
    gDbExisted = true;
    SyncShown shown;
    AnswerNext(shown);
    SyncSchema();
    EXPECT_EQ(shown.name, "frmUpgradeB");
    MaintenanceConnection connection(dbFile(), "after");
    EXPECT_EQ(TableSql(connection.db()), before);
    // The index finds a message by its row number, so the record must keep number 1 and the search
    // must still lead to it.
    EXPECT_EQ(QueryValue(connection.db(), "SELECT vorna_rowid || MESSAGE FROM COMMLOG").toString(), "1Radio check");
    EXPECT_EQ(QueryValue(connection.db(), "SELECT rowid FROM COMMLOG_text WHERE COMMLOG_text MATCH 'radio'").toInt(),
              1);
}

TEST_F(SchemaSync, AFailureInTheMiddleLeavesTheDatabaseAsItWas) {
    MakeOlderDatabase(true);
    // Taken after the older database is closed, so it covers everything written to it.
    const QByteArray before = FileHash(dbFile());
    SyncShown shown;
    AnswerNext(shown);
    EXPECT_FALSE(Main(folder->path()));
    EXPECT_EQ(shown.name, "frmUpgradeD");
    EXPECT_TRUE(shown.labels.contains("Error table: WEAPONS"));
    EXPECT_EQ(FileHash(dbFile()), before);
    // The old version stays in the file, so the next start asks for the rebuild again.
    EXPECT_EQ(versionLines(), QStringList{"2.18"});
    EXPECT_TRUE(QFile::exists(folder->file("VORNABAK.MDB")));

    MaintenanceConnection connection(dbFile(), "check");
    EXPECT_EQ(QueryValue(connection.db(), "SELECT Nickname FROM tblPeople").toString(), "JD");
}

TEST_F(SchemaSync, AFailedCreationNamesTheTableAndWritesNoVersionFile) {
    {
        MaintenanceConnection connection(folder->file("stru2000.mdb"), "broken template");
        // Breaks the template instead of the database: with a lookup table missing, creation stops
        // at that table.
        ExecSql(connection.db(), "DROP TABLE tblTypeActivity");
    }
    SyncShown shown;
    AnswerNext(shown);
    EXPECT_FALSE(Main(folder->path()));
    EXPECT_EQ(shown.name, "frmUpgradeC");
    EXPECT_TRUE(shown.labels.contains("configuration files.  Error table: TBLTYPEACTIVITY"));
    // Without the file, the next start doesn't take the half-made database for a current one.
    EXPECT_FALSE(QFile::exists(folder->file("version.mem")));
}

TEST_F(SchemaSync, BesideAWorkstationSignedOnTheUpgradeAnswersInUseAndChangesNothing) {
    ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), dbFile()));
    ASSERT_TRUE(QFile::copy(folder->file("TRELKAN0.MDW"), folder->file("trelkano.mdw")));
    WriteTextLines(folder->file("version.mem"), {"2.18"});
    OtherWorkstation other(folder->path(), OtherWorkstation::Work::Idle);
    // Waits until the other workstation reports that it is ready. Going on earlier would race with
    // it, and the database might not yet be in use.
    ASSERT_EQ(other.readLine(), "ready");
    const QByteArray before = FileBytes(dbFile());
    SyncShown shown;
    AnswerNext(shown);
    EXPECT_FALSE(Main(folder->path()));
    EXPECT_EQ(shown.title, "Data Alert");
    EXPECT_TRUE(shown.labels.contains("The database is being used by another user.  Please wait."));
    EXPECT_EQ(FileBytes(dbFile()), before);
    // No backup exists either, so the refusal must come before the backup is written.
    EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.MDB")));
    EXPECT_EQ(versionLines(), QStringList{"2.18"});
    other.finish();
}

// The new backup is written beside the last one and replaces it only when complete.
TEST_F(SchemaSync, AnUpgradeThatCannotWriteItsBackupKeepsTheLastOne) {
    MakeOlderDatabase(false);
    WriteBytes(folder->file("VORNABAK.MDB"), "the last good copy");
    const QByteArray before = FileBytes(dbFile());
    SyncShown shown;
    AnswerNext(shown);
    {
        // The backup needs more than 8192 bytes, so writing it fails midway. The limit ends with
        // this block, before the files are read back.
        const FileSizeLimit full(8192);
        EXPECT_FALSE(Main(folder->path()));
    }
    EXPECT_EQ(FileBytes(folder->file("VORNABAK.MDB")), "the last good copy");
    // The partial copy must be cleared away and the last good one left untouched.
    EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.MDB.new")));
    EXPECT_EQ(FileBytes(dbFile()), before);
    EXPECT_EQ(versionLines(), QStringList{"2.18"});
}

TEST_F(SchemaSync, VersionFileDecidesTheRebuildAndItsMarkerStays) {
    struct Case {
        // No value means no version.mem. In the last field it means that CheckVer must not have
        // created one.
        std::optional<QStringList> file;
        bool rebuild;
        bool newDatabase;
        bool newUsers;
        std::optional<QStringList> after;
    };
    // Spaces around the version don't count, so " 2.19 " is current, but "2.1" is not accepted as
    // a beginning of 2.19. The marker must match in case: "users" sets no flag. The two lines are
    // judged apart, so "2.18" with USERS asks for a rebuild and still notes new users.
    const Case cases[] = {
        {std::nullopt, true, false, false, std::nullopt},
        {QStringList{"2.18"}, true, false, false, QStringList{"2.18"}},
        {QStringList{"2.19"}, false, false, false, QStringList{"2.19"}},
        {QStringList{"2.19", "TRUE"}, false, true, false, QStringList{"2.19", "TRUE"}},
        {QStringList{"2.19", "USERS"}, false, false, true, QStringList{"2.19", "USERS"}},
        {QStringList{"2.18", "USERS"}, true, false, true, QStringList{"2.18", "USERS"}},
        {QStringList{"2.19", "users"}, false, false, false, QStringList{"2.19", "users"}},
        {QStringList{" 2.19 "}, false, false, false, QStringList{" 2.19 "}},
        {QStringList{"2.1"}, true, false, false, QStringList{"2.1"}},
    };
    const QString path = folder->file("version.mem");
    for (const Case& c : cases) {
        QFile::remove(path);
        if (c.file)
            WriteTextLines(path, *c.file);
        // These globals outlast a call, so they are reset to keep one case's marker from showing
        // up in the next.
        gVersionMarker.clear();
        gNewDatabase = gNewUsers = false;
        const std::string label = c.file ? c.file->join('|').toStdString() : "missing";
        EXPECT_EQ(CheckVer(), c.rebuild) << label;
        EXPECT_EQ(gNewDatabase, c.newDatabase) << label;
        EXPECT_EQ(gNewUsers, c.newUsers) << label;
        EXPECT_EQ(QFile::exists(path), c.after.has_value()) << label;
        if (c.after) {
            EXPECT_EQ(ReadTextLines(path), *c.after) << label;
        }
    }

    // The marker becomes the second line of the file, and an empty one adds no line at all.
    gVersionMarker = "USERS";
    CreateVersionMem();
    EXPECT_EQ(ReadTextLines(path), (QStringList{"2.19", "USERS"}));
    gVersionMarker.clear();
    CreateVersionMem();
    EXPECT_EQ(ReadTextLines(path), QStringList{"2.19"});
}

} // namespace
