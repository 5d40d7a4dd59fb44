/*
 * Writes export files from seeded tables, runs the program's import menu items on them and
 * compares the live database before and after. Log entries are simply added, so a second import
 * doubles them. Incident reports are matched with the live ones, replaced under new keys, and
 * their child rows follow to those keys. Files that are damaged or hold unfit values are refused
 * whole with a numbered error. The import helper queues the file name first and the later answers
 * after it, in the order in which the dialogs appear.
 */
#include "exchangefixture.h"
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/otherworkstation.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/idset.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textindex.h"
#include "exchange/ExportDatabase.h"
#include "exchange/markedicrs.h"

#include <QAction>
#include <QFile>

namespace {

class ExportImport : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        signOnAdmin();
    }
    // Runs Tools > ... > Import... with the file dialog answered by `path`; `answers` queues what
    // the dialogs after it get.
    void import(const QString& item, const QString& path, const std::function<void()>& answers = {}) {
        // A null path means that no file dialog is expected and queues nothing; an empty but
        // non-null one would still queue an answer.
        if (!path.isNull())
            answerFile(path);
        if (answers)
            answers();
        QAction* action = frmMDIMain::instance()->findChild<QAction*>(item);
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        action->trigger();
        EXPECT_TRUE(Modal::allDone());
        Modal::reset();
    }
    static QStringList live(const QString& sql) { return rows(gDbPath, sql); }
    QString exportLog(const QString& table, const QString& name) {
        const QString path = folder->file(name);
        // Writes the table under its own name and without going through the date range dialog.
        WriteExportDatabase(path, {{table, table, {}, {}, {}}});
        return path;
    }
    QString exportIcrs(const QList<qint64>& ids, const QString& name = "IR240131.mdb") {
        const QString path = folder->file(name);
        WriteExportDatabase(path, ICRExportTables(BoundIdSet(ids)));
        return path;
    }
    // Changes the file with a plain connection of its own.
    static void alter(const QString& path, const QStringList& statements) {
        for (const QString& sql : statements)
            rows(path, sql);
    }
};

// Log entries have no identity to match on, so the second import of the two rows gives four. The
// delete before the first one makes sure that what is found afterwards came from the file.
TEST_F(ExportImport, LogEntriesComeBackAsTheyWereAndASecondImportAddsThemAgain) {
    {
        // The block ends the maintenance connection once the text indexes exist and before rows
        // are written, so the later writes have to keep the indexes up to date.
        MaintenanceConnection maintenance(gDbPath, "text_index");
        CreateTextIndexes(maintenance.db());
    }
    seed("COMMLOG", {"LOG_DATE", "LOG_TIME", "MESSAGE"},
         {{"2024-01-30", "1899-12-30 09:30:00", "first\r\nline"}, {"2024-01-31", QVariant(), "no time"}});
    const QStringList before = live("SELECT LOG_DATE, LOG_TIME, UNIT_TO, MESSAGE FROM COMMLOG ORDER BY rowid");
    const QString path = exportLog("COMMLOG", "CL240131.mdb");
    // The text indexes just created on the live table must not appear in the file.
    EXPECT_EQ(rows(path, "SELECT name FROM sqlite_master"), QStringList{"COMMLOG"});
    ExecuteSQL("DELETE FROM COMMLOG");

    import("mnuToolsCLImport", path);
    EXPECT_EQ(proposals, QStringList{"CL*.mdb"});
    EXPECT_EQ(live("SELECT LOG_DATE, LOG_TIME, UNIT_TO, MESSAGE FROM COMMLOG ORDER BY rowid"), before);
    EXPECT_EQ(status(), "Import data successful.");
    import("mnuToolsCLImport", path);
    EXPECT_EQ(live("SELECT count(*) FROM COMMLOG"), QStringList{"4"});
    EXPECT_TRUE(errors.isEmpty() && messages.isEmpty());
    // The imported entries were indexed as they were written.
    EXPECT_EQ(live("SELECT count(*) FROM COMMLOG_text WHERE COMMLOG_text MATCH 'time'"), QStringList{"2"});

    // This goes over the program's own connection, which has to be usable again once the import is
    // done.
    ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('the shared connection works')");
    EXPECT_EQ(live("SELECT count(*) FROM COMMLOG"), QStringList{"5"});
}

// A file that is no export, is damaged, or holds a value of another shape than its column is
// refused whole, naming what is wrong.
TEST_F(ExportImport, FilesThatCannotBeImported) {
    seed("COMMLOG", {"LOG_DATE", "LOG_TIME", "UNIT_TO", "MESSAGE"}, {{"2024-01-30", "1899-12-30 09:30:00", "U1", "kept"}});
    seed("JOURNAL", {"JRN_DATE", "ENTRY"}, {{"2024-01-30", "A"}});
    seed("tblICR", {"IncidID", "ORI", "IncidNo", "ReportType", "ReceivedDate"},
         {{3, "N0001", "240000000003", 1, "2024-01-30"}});
    const QString commLog = exportLog("COMMLOG", "CL240131.mdb");
    const QString journal = exportLog("JOURNAL", "DJ240131.mdb");
    const QString icrs = exportIcrs({3});
    // A copy of an export with the statements run on it.
    const auto changed = [&](const QString& from, const QString& name, const QStringList& statements) {
        // Work is done on a copy so that the good export stays intact for the following cases.
        // QFile::copy does not overwrite, so the names have to differ from case to case.
        const QString path = folder->file(name);
        QFile::copy(from, path);
        alter(path, statements);
        return path;
    };
    const auto written = [&](const QString& name, const QByteArray& bytes) {
        const QString path = folder->file(name);
        WriteBytes(path, bytes);
        return path;
    };
    const QString fileCannot = "The file cannot be imported: in its table ";
    // Number 3274 stands for a file that is no export of the wanted kind, 3049 for a damaged one
    // and 3421 for a value that does not fit its column. Rows are counted from 1 and the first bad
    // one is named: in CLwords.mdb the leap day in row 1 passes, 30 February in row 2 is reported,
    // and row 3 is not mentioned.
    const struct {
        const char* item;
        QString path;
        int number;
        QString description; // "%1" stands for the file
    } cases[] = {
        {"mnuToolsCLImport", written("CLempty.mdb", {}), 3274, "The file %1 is not a CommLog export file."},
        {"mnuToolsCLImport", journal, 3274, "The file %1 is not a CommLog export file."},
        {"mnuToolsDJImport", written("DJtext.mdb", "not a database\r\n"), 3274,
         "The file %1 is not a Desk Journal export file."},
        {"mnuToolsICRImport", written("IRcut.mdb", FileBytes(icrs).left(FileBytes(icrs).size() / 2)), 3049,
         "The file %1 is damaged or cut short."},
        {"mnuToolsICRImport", written("IRempty.mdb", {}), 3274, "The file %1 is not an ICR export file."},
        {"mnuToolsCLImport", changed(commLog, "CLdigits.mdb", {"UPDATE COMMLOG SET LOG_DATE = '20261005'"}), 3421,
         fileCannot + "COMMLOG, row 1, the column LOG_DATE does not hold a date or time."},
        {"mnuToolsCLImport",
         changed(commLog, "CLwords.mdb",
                 {"DELETE FROM COMMLOG", "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES ('2024-02-29', 'leap day')",
                  "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES ('2024-02-30', 'no such day')",
                  "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES ('not a date', 'words')"}),
         3421, fileCannot + "COMMLOG, row 2, the column LOG_DATE does not hold a date or time."},
        {"mnuToolsCLImport", changed(commLog, "CLtime.mdb", {"UPDATE COMMLOG SET LOG_TIME = 'nope'"}), 3421,
         fileCannot + "COMMLOG, row 1, the column LOG_TIME does not hold a date or time."},
        {"mnuToolsCLImport", changed(commLog, "CLblob.mdb", {"UPDATE COMMLOG SET UNIT_TO = X'00FF'"}), 3421,
         fileCannot + "COMMLOG, row 1, the column UNIT_TO does not hold text of at most 8 characters."},
        {"mnuToolsICRImport", changed(icrs, "IRdate.mdb", {"UPDATE tblICR SET ReceivedDate = 12345"}), 3421,
         fileCannot + "tblICR, row 1, the column ReceivedDate does not hold a date or time."},
        {"mnuToolsICRImport", changed(icrs, "IRtype.mdb", {"UPDATE tblICR SET ReportType = 'one'"}), 3421,
         fileCannot + "tblICR, row 1, the column ReportType does not hold a whole number from -32768 to 32767."},
    };
    const QStringList before = live("SELECT * FROM COMMLOG") + live("SELECT * FROM JOURNAL") +
                               live("SELECT IncidID, IncidNo, ReportType, ReceivedDate FROM tblICR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        errorTexts.clear();
        import(c.item, c.path, [&] { answerError(); });
        // value(0) gives an empty text if no error came, so the comparison fails instead of the
        // test crashing. The marker is put in with replace, as the texts made from fileCannot have
        // none.
        EXPECT_EQ(errorTexts.value(0).toStdString(),
                  ErrorReportText(QString(c.description).replace("%1", c.path), c.number, "MDIMain - TableImport")
                      .toStdString());
        EXPECT_EQ(live("SELECT * FROM COMMLOG") + live("SELECT * FROM JOURNAL") +
                      live("SELECT IncidID, IncidNo, ReportType, ReceivedDate FROM tblICR"),
                  before);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();

    // A missing file: asked again; Cancel ends.
    import("mnuToolsDJImport", folder->file("DJmissing.mdb"), [&] { answerMessage(false); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Data Import: File ")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith("not found.  Please select again. (7110)"));

    // The file's own pattern ends at once.
    import("mnuToolsDJImport", "DJ*.mdb");
    // The pattern proposed by the dialog counts as no choice: no message is queued for it, and the
    // journal keeps its one row.
    EXPECT_EQ(live("SELECT count(*) FROM JOURNAL"), QStringList{"1"});
}

// The test for other users comes before the file dialog, which is why no answer for a file is
// queued and no proposal is recorded. The program must still be able to write afterwards.
TEST_F(ExportImport, AnotherWorkstationPresentGivesTheInUseMessageAndNoFileDialog) {
    OtherWorkstation other(folder->path(), OtherWorkstation::Work::Idle);
    ASSERT_EQ(other.readLine(), "ready");
    import("mnuToolsCLImport", QString(), [&] { answerMessage(); });
    EXPECT_TRUE(proposals.isEmpty());
    EXPECT_EQ(messages, QStringList{"Data Alert: The database is in use by another user.  Please wait. (2120)"});
    other.finish();
    ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('the shared connection works')");
}

class IcrImport : public ExportImport {
protected:
    // Report 3: two offenses with property; report 5: a suspect and a victim linked to him, with
    // arrest, description and offense rows; report 7: nothing else.
    void seedReports() {
        // Report 3 has a password text that must come back as stored, and report 7 has neither ORI
        // nor password, so Null has to survive the round trip as well.
        seed("tblICR", {"IncidID", "ORI", "IncidNo", "ReportType", "Password"},
             {{3, "N0001", "240000000003", 1, "$argon2id$v=19$hash"},
              {5, "N0001", "240000000005", 1, QVariant()},
              {7, QVariant(), "240000000007", 1, QVariant()}});
        seed("tblReview", {"IncidID", "Reviewer"}, {{3, "R3"}});
        seed("tblEnclosure", {"IncidID", "EnclNo"}, {{3, 1}});
        seed("tblOffense", {"IncidID", "OffenseID", "OffenseCode"}, {{3, 31, "13A"}, {3, 32, "220"}});
        seed("tblProperty", {"OffenseID", "PropertyCode"}, {{31, "01"}, {31, "02"}, {32, "03"}});
        seed("tblPeople", {"IncidID", "PersonID", "Type", "LastName"}, {{5, 51, "O", "DOE"}, {5, 52, "V", "ROE"}});
        seed("tblPeopleArrest", {"PersonID", "ArrestNo"}, {{51, "A51"}});
        seed("tblPeopleDescription", {"PersonID", "Hair"}, {{51, "BLK"}});
        // Offender01 points to person 51 of the same report and has to follow him to his new key.
        // No seeded person has the key 999, so Offender02 has nothing to follow.
        seed("tblPeopleOffense", {"PersonID", "Injury", "Offender01", "Offender02"}, {{52, "I52", 51, 999}});
    }
    // Every row of the ICR tables told by its content, the keys followed to their parents.
    static QStringList content() {
        // Keys are replaced by what they point to, such as an incident number or a last name, so
        // equal content under new keys gives equal lines. A child whose parent is gone drops out
        // of its inner join and shows as a difference. The offender is looked up with a left join,
        // so a link without one keeps its line and shows a dash.
        return live("SELECT 'icr', ifnull(ORI, '-'), IncidNo, ifnull(Password, '-') FROM tblICR") +
               live("SELECT 'review', i.IncidNo, Reviewer FROM tblReview r JOIN tblICR i USING (IncidID)") +
               live("SELECT 'encl', i.IncidNo, EnclNo FROM tblEnclosure e JOIN tblICR i USING (IncidID)") +
               live("SELECT 'offense', i.IncidNo, OffenseCode FROM tblOffense o JOIN tblICR i USING (IncidID)") +
               live("SELECT 'property', o.OffenseCode, PropertyCode FROM tblProperty p JOIN tblOffense o USING "
                    "(OffenseID)") +
               live("SELECT 'person', i.IncidNo, LastName FROM tblPeople p JOIN tblICR i USING (IncidID)") +
               live("SELECT 'arrest', p.LastName, ArrestNo FROM tblPeopleArrest a JOIN tblPeople p USING (PersonID)") +
               live("SELECT 'looks', p.LastName, d.Hair FROM tblPeopleDescription d JOIN tblPeople p USING "
                    "(PersonID)") +
               live("SELECT 'link', p.LastName, Injury, ifnull(s.LastName, '-'), ifnull(o.Offender02, '-') FROM "
                    "tblPeopleOffense o JOIN tblPeople p USING (PersonID) LEFT JOIN tblPeople s ON s.PersonID = "
                    "o.Offender01");
    }
    // New keys can change the order in which rows are read, so both sides are sorted before they
    // are compared.
    static QStringList sorted(QStringList rows) {
        rows.sort();
        return rows;
    }
};

TEST_F(IcrImport, ReportsComeBackOnceUnderNewKeysWithAllTheirRows) {
    seedReports();
    QStringList before = sorted(content());
    const QString path = exportIcrs({3, 5, 7});

    import("mnuToolsICRImport", path);
    EXPECT_EQ(proposals, QStringList{"IR*.mdb"});
    EXPECT_EQ(status(), "Import data successful.");
    EXPECT_TRUE(errors.isEmpty());
    QStringList after = sorted(content());
    // The victim's link to an offender of another report is dropped.
    EXPECT_EQ(after, sorted(before.replaceInStrings("link|ROE|I52|DOE|999", "link|ROE|I52|DOE|-")));
    EXPECT_EQ(live("SELECT count(*) FROM tblICR WHERE IncidID IN (3, 5, 7)"), QStringList{"0"}) << "new keys";
    EXPECT_EQ(live("SELECT count(*) FROM tblOffense WHERE OffenseID IN (31, 32)"), QStringList{"0"});

    import("mnuToolsICRImport", path);
    // The second import replaces the copies that the first one made, children included; a child
    // row left behind or added twice would show here.
    EXPECT_EQ(sorted(content()), after) << "each report once after a second import";
}

// A report is the same if ORI, number and type agree. The file's 240000000003 has ORI N0001 and
// type 1, so live report 3 with another ORI and live report 4 with type 2 both stay.
TEST_F(IcrImport, OtherReportsStayAndIdentitiesMatchAsStored) {
    seedReports();
    const QString path = exportIcrs({3, 5, 7});
    ExecuteSQL("DELETE FROM tblICR");
    ExecuteSQL("DELETE FROM tblOffense");
    ExecuteSQL("DELETE FROM tblProperty");
    ExecuteSQL("DELETE FROM tblPeople");
    // Ids 1 to 5 are other reports: the file's keys must not touch them. Report 7 of the file
    // (Null ORI) replaces the live one with an empty ORI.
    seed("tblICR", {"IncidID", "ORI", "IncidNo", "ReportType"},
         {{1, "N0001", "240000000001", 1},
          {2, "N0001", "240000000002", 1},
          {3, "N0002", "240000000003", 1},
          {4, "N0001", "240000000003", 2},
          {5, "N0001", "240000000004", 1},
          {6, "", "240000000007", 1}});
    import("mnuToolsICRImport", path);
    EXPECT_EQ(live("SELECT IncidID, ORI, IncidNo FROM tblICR WHERE IncidID <= 5 ORDER BY IncidID"),
              QStringList({"1|N0001|240000000001", "2|N0001|240000000002", "3|N0002|240000000003",
                           "4|N0001|240000000003", "5|N0001|240000000004"}));
    // Five other reports and three from the file make eight: live report 6 is replaced, because
    // its empty ORI and the Null in the file count as equal.
    EXPECT_EQ(live("SELECT count(*) FROM tblICR"), QStringList{"8"});
    EXPECT_EQ(live("SELECT count(*) FROM tblICR WHERE IncidNo = '240000000007'"), QStringList{"1"});

    // An apostrophe in the ORI matches itself.
    ExecuteSQL("UPDATE tblICR SET ORI = 'N0''01' WHERE IncidNo = '240000000005'");
    // The same ORI is set on both sides, so the report must be replaced. If the apostrophe broke
    // the match, there would be two.
    alter(path, {"UPDATE tblICR SET ORI = 'N0''01' WHERE IncidNo = '240000000005'"});
    import("mnuToolsICRImport", path);
    EXPECT_EQ(live("SELECT count(*) FROM tblICR WHERE IncidNo = '240000000005'"), QStringList{"1"});
}

// These reports of type 2 share ORI and number, and differ in author and received date. Matching
// on number and type alone would let ANN, BOB and CID replace one another; instead the file's two
// stay single after two imports and CID remains.
TEST_F(IcrImport, SupplementalsReplaceOnlyTheirOwnCopy) {
    seed("tblICR", {"IncidID", "ORI", "IncidNo", "ReportType", "Author", "ReceivedDate"},
         {{1, "N0001", "240000000001", 2, "ANN", "2024-01-02"},
          {2, "N0001", "240000000001", 2, "BOB", "2024-01-03"}});
    const QString path = exportIcrs({1, 2});
    ExecuteSQL("DELETE FROM tblICR");
    seed("tblICR", {"IncidID", "ORI", "IncidNo", "ReportType", "Author", "ReceivedDate"},
         {{9, "N0001", "240000000001", 2, "CID", "2024-01-04"}});
    import("mnuToolsICRImport", path);
    import("mnuToolsICRImport", path);
    EXPECT_EQ(live("SELECT Author FROM tblICR ORDER BY Author"), QStringList({"ANN", "BOB", "CID"}));
}

TEST_F(IcrImport, AFaultyFileChangesNothing) {
    struct Case {
        const char* name;
        QStringList statements;
    };
    // Both cases rebuild the table with CREATE TABLE AS, once to leave out columns and once
    // because the rebuilt table carries over no length check, so that it takes a text of 300
    // characters.
    const QList<Case> cases = {
        {"a live column missing",
         {"CREATE TABLE t AS SELECT PersonID, Injury FROM tblPeopleOffense", "DROP TABLE tblPeopleOffense",
          "ALTER TABLE t RENAME TO tblPeopleOffense"}},
        {"a text too long",
         {"CREATE TABLE t AS SELECT * FROM tblPeopleOffense", "DROP TABLE tblPeopleOffense",
          "ALTER TABLE t RENAME TO tblPeopleOffense",
          "UPDATE tblPeopleOffense SET Injury = '" + QString(300, 'x') + "'"}},
    };
    seedReports();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = exportIcrs({3, 5, 7}, QString("IR%1.mdb").arg(c.name).remove(' '));
        alter(path, c.statements);
        const QStringList before = live("SELECT IncidID, IncidNo FROM tblICR ORDER BY 1") + content();
        errors.clear();
        import("mnuToolsICRImport", path, [&] { answerError(); });
        EXPECT_EQ(errors, QStringList{"MDIMain - TableImport"});
        // The keys are compared along with the content, because content() hides them: a report
        // that was deleted and written again would look unchanged there but have a new IncidID.
        EXPECT_EQ(live("SELECT IncidID, IncidNo FROM tblICR ORDER BY 1") + content(), before);
        EXPECT_EQ(status(), "");
    }
}

} // namespace
