/*
 * Writes small dBASE files into a DOS folder, runs the program's import on one of them and answers
 * the dialogs from a queued list of button names. For table files the first answer settles whether
 * the whole folder or just the picked table is imported; later ones meet the overwrite question,
 * the notice about an absent file and the error dialog, in the order they come up. The outcome is
 * then read back from the recorded messages and errors, the painted status texts and the database.
 */
#include "dosimportfixture.h"
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/otherworkstation.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/ProgramDialog.h"
#include "exchange/DosCopy.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

const QList<DbfField> kCommLogFields = {
    {"LOG_DATE", 'D', 8}, {"LOG_TIME", 'C', 6}, {"UNIT_TO", 'C', 8}, {"UNIT_FR", 'C', 8}, {"MESSAGE", 'C', 250}};
const QList<DbfField> kLeaveFields = {{"DATE", 'D', 8},   {"TIME", 'C', 6},   {"SSN", 'C', 4},       {"RANK", 'C', 8},
                                      {"LNAME", 'C', 15}, {"FNAME", 'C', 15}, {"IO", 'C', 1},        {"DAYS", 'N', 5},
                                      {"TYPE", 'C', 4},   {"SN", 'C', 1},     {"LEAVECTRL", 'C', 11}};
const QList<DbfField> kDefaultsFields = {
    {"SENT_FROM", 'C', 35}, {"VIA", 'C', 40},     {"SENT_TO", 'C', 35}, {"DIST_TO2", 'C', 35},
    {"DIST_TO3", 'C', 35},  {"CLHEAD1", 'C', 18}, {"CLHEAD2", 'C', 40}, {"CALLSIGN", 'C', 20},
    {"SECONDS", 'C', 1},    {"DOWONDJ", 'C', 1},  {"ULDJ", 'C', 1},     {"DJCODE", 'C', 3},
    {"USEBCN", 'C', 1},     {"LOCKDATE", 'D', 8}, {"LOCKTIME", 'C', 6}, {"LOCKALL", 'C', 1}};

// The DOS edition's data of every table that the import copies itself.
void WriteDosFolder(const QString& folder) {
    // Fields left out of a record come back as Null. Month 13 in 19931340 and hour 25 in 2500 also
    // become Null without costing the row its other values, while 2400 becomes 23:59:59. Byte 8D
    // with a line feed is a soft line break and turns into one blank.
    WriteDbf(folder, "COMMLOG.dbf", kCommLogFields,
             {{{"19930415", "2400", "DESK", "PATROL1", "Call\x8D\nback  "}},
              {{{}, "0930", " LEAD"}},
              {{"19931340", "093015", "DESK"}},
              {{"19930416", "2500", "DESK"}}});
    // JRN_DATE is text here: 15APR93 becomes 1993-04-15 and XX becomes Null. SQN and NIS are
    // joined, N1234-93-0001 and 7 giving N1234-93-0001-7; the second record's SQN is one character
    // short and leaves the column Null. An ACTION of blanks is stored as Null too.
    WriteDbf(folder, "Journal.dbf",
             {{"JRN_DATE", 'C', 8},
              {"JRN_TIME", 'C', 6},
              {"ENTRY", 'C', 3},
              {"BCN", 'C', 8},
              {"SQN", 'C', 13},
              {"NIS", 'C', 3},
              {"INCIDENT", 'M', 10},
              {"ACTION", 'M', 10}},
             {{{"15APR93", "2400", " 7", "B1", "N1234-93-0001", "7", "Line one\x8D\nLine two", "   "}},
              {{"XX", "ab12", "12", {}, "N1234-93-001", "7", "Caf\x82"}}});
    // The true after the second record marks it as deleted, so X does not reach the table. Leading
    // blanks stay, as B2 shows, and byte 82 comes back as é.
    WriteDbf(folder, "LOCATION.DBF", {{"CODE", 'C', 3}, {"PLACE", 'C', 30}},
             {{{"A1", "Caf\x82 corner"}}, {{"X", "Gone"}, true}, {{"B2", "  Gate"}}});
    WriteDbf(folder, "STATUS.dbf", {{"CODE", 'C', 1}, {"TEXT", 'C', 50}}, {{{"A", "Available"}}});
    WriteDbf(folder, "COMMAND.dbf", {{"DUTYSTN", 'C', 50}, {"UIC", 'C', 5}}, {{{"NAS North", "N0001"}}});
    WriteDbf(folder, "QTCL.dbf", {{"CODE", 'C', 10}, {"TEXT", 'C', 250}}, {{{"QT1", "Quick\x8D\n text"}}});
    WriteDbf(folder, "QUICKTXT.dbf", {{"CODE", 'C', 10}, {"TEXT", 'C', 250}}, {{{"Q", "never"}}});
    // RANK lands in the column RATE, and SUPER is stored as 1 for y and 0 for N. BadgeNo and MI
    // have no field in the file and stay Null.
    WriteDbf(folder, "OFFICER.dbf",
             {{"LNAME", 'C', 15},
              {"FNAME", 'C', 15},
              {"USERID", 'C', 7},
              {"RANK", 'C', 8},
              {"BRANCH", 'C', 5},
              {"SSN", 'C', 11},
              {"DUTYSTN", 'C', 30},
              {"UIC", 'C', 5},
              {"POSITION", 'C', 30},
              {"SUPER", 'C', 1}},
             {{{"Smith", "Jo", "JSMITH", "SGT", "USN", "123-45-6789", "NAS", "N0001", "Desk", "y"}},
              {{"Brown", "Al", "ABROWN", "PO2", "USN", {}, {}, {}, {}, "N"}}});
    WriteDbf(folder, "leave.dbf", kLeaveFields,
             {{{"19930501", "0930", "6789", "SGT", "Smith", "Jo", "o", "14", "SIQ", "S", "LC-1"}},
              {{{}, {}, {}, {}, "Brown", {}, "I", {}, "tad", {}, {}}},
              {{{}, {}, {}, {}, "Green", {}, "x", {}, "SICK", "N", {}}}});
    // SENT_FROM loses the blanks at both ends, and VIA is cut from 40 to 35 characters, just after
    // the word forty. A lone y or Y in a flag is stored as 1; N, nothing and the longer YES in
    // DJCODE give 0.
    WriteDbf(folder, "DEFAULTS.dbf", kDefaultsFields,
             {{{"  From here  ",
                "Via a routing line of exactly forty char",
                "To",
                {},
                {},
                "HEAD",
                "Title",
                "CALL",
                "y",
                "N",
                {},
                "YES",
                "Y",
                "19930101",
                "083000",
                {}}}});
}

// Takes the whole folder: yes to all files, yes to overwriting COMMLOG, then the notice about
// PERSNNL.DBF, which WriteDosFolder does not create, and the error that follows from it.
TEST_F(DosFileImport, YesImportsEveryListedTableWithItsRulesAndKeepsABackup) {
    WriteDosFolder(dos.path());
    // This row brings up the overwrite question, and later shows that the backup was made before
    // the table was cleared.
    onDatabase({"INSERT INTO COMMLOG (MESSAGE) VALUES ('old entry')"});

    importFile(dosPath("commlog.dbf"), {"cmdOK", "cmdOK", "cmdOK", "error"});

    EXPECT_TRUE(messages.value(0).startsWith("Data Import: Do you want to import ALL necessary DBF files in \r\n" +
                                             dos.path().toUpper() + " to "))
        << messages.value(0).toStdString();
    EXPECT_EQ(messages.value(1),
              "Data Import: There is data in your COMMLOG table.  Do you want to overwrite it? (7110)");
    EXPECT_EQ(messages.value(2),
              "Data Import: " + dos.path().toLower() + "/PERSNNL.DBF must be exist for import. (7110)");
    EXPECT_EQ(errors, QStringList{"MDIMain - CopyPHVWTINew"});
    // The rows are compared in the text form that live() returns, with Null spelled out so that it
    // is told from an empty text. Times carry 1899-12-30, the day they are stored under. Sorting
    // by vorna_rowid checks the order of the records as well.
    const struct {
        const char* sql;
        QStringList rows;
    } cases[] = {
        {"SELECT LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE FROM COMMLOG ORDER BY vorna_rowid",
         {"1993-04-15|1899-12-30 23:59:59|DESK|PATROL1|Call back", "<null>|1899-12-30 09:30:00| LEAD|<null>|<null>",
          "<null>|1899-12-30 09:30:15|DESK|<null>|<null>", "1993-04-16|<null>|DESK|<null>|<null>"}},
        {"SELECT JRN_DATE, JRN_TIME, ENTRY, BCN, SQN, INCIDENT, ACTION FROM JOURNAL ORDER BY vorna_rowid",
         {"1993-04-15|1899-12-30 23:59:59| 7|B1|N1234-93-0001-7|Line one Line two|<null>",
          "<null>|<null>|12|<null>|<null>|Café|<null>"}},
        {"SELECT CODE, PLACE FROM LOCATION ORDER BY vorna_rowid", {"A1|Café corner", "B2|  Gate"}},
        {"SELECT CODE, TEXT FROM STATUS", {"A|Available"}},
        {"SELECT DUTYSTN, UIC FROM COMMAND", {"NAS North|N0001"}},
        {"SELECT CODE, TEXT FROM QTCL", {"QT1|Quick text"}},
        {"SELECT count(*) FROM QUICKTXT", {"0"}},
        {"SELECT LNAME, FNAME, USERID, RATE, BRANCH, SSN, DUTYSTN, UIC, POSITION, SUPER, BadgeNo, MI FROM OFFICER "
         "ORDER BY vorna_rowid",
         {"Smith|Jo|JSMITH|SGT|USN|123-45-6789|NAS|N0001|Desk|1|<null>|<null>",
          "Brown|Al|ABROWN|PO2|USN|<null>|<null>|<null>|<null>|0|<null>|<null>"}},
        {"SELECT DATE, TIME, SSN, RANK, LNAME, FNAME, IO, DAYS, TYPE, SN, LEAVECTRL FROM LEAVE ORDER BY vorna_rowid",
         {"1993-05-01|1899-12-30 09:30:00|6789|SGT|Smith|Jo|2|14|4|1|LC-1",
          "<null>|<null>|<null>|<null>|Brown|<null>|1|<null>|6|0|<null>",
          "<null>|<null>|<null>|<null>|Green|<null>|0|<null>|0|2|<null>"}},
        {"SELECT SENT_FROM, VIA, SENT_TO, DIST_TO2, CLHEAD1, CLHEAD2, CALLSIGN, SECONDS, DOWONDJ, ULDJ, DJCODE, "
         "USEBCN, LOCKDATE, LOCKTIME, LOCKALL FROM DEFAULTS",
         {"From here|Via a routing line of exactly forty|To|<null>|HEAD|Title|CALL|1|0|0|0|1|1993-01-01|1899-12-30 "
          "08:30:00|0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(live(c.sql), c.rows) << c.sql;

    EXPECT_EQ(rows(ProgramFile("VORNABAK.MDB"), "SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
    // Later lines have replaced these two by now, so they are looked up among the painted texts;
    // status() gives the last line.
    EXPECT_TRUE(painted.texts.contains("Import of LEAVE was successful."));
    EXPECT_TRUE(painted.texts.contains("Import of data to QUICKTXT was unsuccessful."));
    // The family failed once, with the error above, and its line stays the run's last.
    EXPECT_EQ(status(), kFamilyFailed);
}

// The first No limits the run to the picked table, the second refuses to overwrite it. A refused
// table is reported as unsuccessful, yet the run still ends with its success line.
TEST_F(DosFileImport, NoToTheOverwriteQuestionKeepsTheTable) {
    WriteDbf(dos.path(), "COMMLOG.dbf", kCommLogFields, {{{"19930415", "0930", "DESK"}}});
    onDatabase({"INSERT INTO COMMLOG (MESSAGE) VALUES ('old entry')"});

    importFile(dosPath("COMMLOG.dbf"), {"cmdNo", "cmdNo"});

    EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
    EXPECT_EQ(painted.texts.mid(painted.texts.size() - 2),
              (QStringList{"Import of data to COMMLOG was unsuccessful.", kImportSuccess}));
}

// HOUSING is imported together with a group of tables. No to the whole folder still starts that
// group, which stops at the absent PERSNNL.DBF and reports its error once.
TEST_F(DosFileImport, AFamilyTableImportsTheWholeFamilyOnce) {
    WriteDbf(dos.path(), "HOUSING.dbf", {{"SSN", 'C', 11}}, {{{"123"}}});

    importFile(dosPath("HOUSING.dbf"), {"cmdNo", "cmdOK", "error"});

    EXPECT_EQ(messages.value(1),
              "Data Import: " + dos.path().toLower() + "/PERSNNL.DBF must be exist for import. (7110)");
    EXPECT_EQ(errors, QStringList{"MDIMain - CopyPHVWTINew"});
    EXPECT_EQ(painted.texts.filter("Import of data to Personnel, Housing").size(), 1);
    EXPECT_EQ(status(), kFamilyFailed);
}

TEST_F(DosFileImport, NoUsableChoiceChangesNothing) {
    WriteDbf(dos.path(), "COMMLOG.dbf", kCommLogFields, {{{"19930415", "0930", "DESK"}}});
    WriteDbf(dos.path(), "OTHER.dbf", {{"CODE", 'C', 3}}, {{{"A"}}});
    onDatabase({"INSERT INTO COMMLOG (MESSAGE) VALUES ('old entry')"});
    const struct {
        const char* name;
        QString file;
        QStringList answers;
        QStringList messages;
    } cases[] = {
        {"cancel", "", {}, {}},
        {"a table outside the list",
         dosPath("OTHER.dbf"),
         {"cmdOK"},
         {"Data Import: This table is not necessary. (7110)"}},
        {"the question closed", dosPath("COMMLOG.dbf"), {"close"}, {}},
        {"not a dbf file", dosPath("notes.txt"), {}, {}},
    };
    const QString before = status();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        importFile(c.file, c.answers);
        // An empty list leaves the texts unchecked: the case that closes the question does bring
        // up a dialog.
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(messages, c.messages);
        }
        EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
        EXPECT_EQ(status(), before);
    }
}

// The words go to a text file, in lower case and one to a line. No question about the whole folder
// comes first, so the single answer is the one about overwriting: No keeps zebra, OK replaces the
// whole content.
TEST_F(DosFileImport, TheDictionaryReplacesCustomDicAfterTheQuestion) {
    WriteDbf(dos.path(), "DICTNRY.dbf", {{"WORD", 'C', 30}}, {{{"Apple"}}, {{"Bridge"}}});
    const QString dictionary = ProgramFile("custom.dic");
    WriteBytes(dictionary, "zebra\r\n");

    importFile(dosPath("dictnry.dbf"), {"cmdNo"});
    EXPECT_EQ(FileBytes(dictionary), "zebra\r\n");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("The dictionary CUSTOM.DIC already exists.")) << messages[0].toStdString();

    importFile(dosPath("dictnry.dbf"), {"cmdOK"});
    EXPECT_EQ(FileBytes(dictionary), "apple\r\nbridge\r\n");
    EXPECT_EQ(status(), "Import of DICTNRY was successful.");
}

struct FailingCopy {
    const char* name;
    QString file;
    QList<DbfField> fields;
    DbfRow row;
    const char* keptRow; // INSERT of the row the table keeps
    const char* check;   // what shows that row
    const char* tag;
};

class DosImportFailure : public DosFileImport, public ::testing::WithParamInterface<FailingCopy> {};

// With the overwrite confirmed the old row may go, and a failure after that must still leave it in
// place.
TEST_P(DosImportFailure, StopsWithItsErrorAndLeavesTheTableAsItWas) {
    const FailingCopy& c = GetParam();
    WriteDbf(dos.path(), c.file, c.fields, {c.row});
    // Without this row the table would be empty, the overwrite question would not come and the
    // queued answers would no longer match the dialogs.
    onDatabase({c.keptRow});
    const QStringList before = live(c.check);

    importFile(dosPath(c.file), {"cmdNo", "cmdOK", "error"});

    EXPECT_EQ(errors, QStringList{c.tag});
    EXPECT_EQ(live(c.check), before);
    EXPECT_EQ(status(), "Import of data to " + c.file.section('.', 0, 0) + " was unsuccessful.");
}

QList<DbfField> Without(QList<DbfField> fields, const char* name) {
    fields.removeIf([name](const DbfField& f) { return qstrcmp(f.name, name) == 0; });
    return fields;
}

DbfRow LeaveRow(const QByteArray& days) {
    return {{"19930501", "0930", "6789", "SGT", "Smith", "Jo", "O", days, "REG", "S", "LC-1"}};
}

// Four causes of failure: a needed field is absent, a number is above the 16-bit limit of 32767,
// the file has more fields than the copy accepts, and a text of 18 characters is too long for its
// column. The tags differ because LEAVE and DEFAULTS have copy procedures of their own, while
// LOCATION goes through CopyData.
INSTANTIATE_TEST_SUITE_P(
    Copies, DosImportFailure,
    ::testing::Values(FailingCopy{"LeaveWithoutLeaveCtrl", "LEAVE.dbf", Without(kLeaveFields, "LEAVECTRL"),
                                  LeaveRow("14"), "INSERT INTO LEAVE (LNAME) VALUES ('Kept')",
                                  "SELECT LNAME, DAYS FROM LEAVE", "MDIMain - CopyLeave"},
                      FailingCopy{"DaysBeyondSixteenBits", "LEAVE.dbf", kLeaveFields, LeaveRow("40000"),
                                  "INSERT INTO LEAVE (LNAME) VALUES ('Kept')", "SELECT LNAME, DAYS FROM LEAVE",
                                  "MDIMain - CopyLeave"},
                      FailingCopy{"LocationWithThreeColumns",
                                  "LOCATION.dbf",
                                  {{"CODE", 'C', 3}, {"PLACE", 'C', 30}, {"EXTRA", 'C', 5}},
                                  {{"A1", "Gate", "x"}},
                                  "INSERT INTO LOCATION (CODE, PLACE) VALUES ('K', 'Kept')",
                                  "SELECT CODE, PLACE FROM LOCATION",
                                  "MDIMain - CopyData"},
                      FailingCopy{"HeadingLongerThanItsColumn",
                                  "DEFAULTS.dbf",
                                  kDefaultsFields,
                                  {{"From", "Via", "To", {}, {}, "EIGHTEEN CHARACTER", "Title", "CALL"}},
                                  "INSERT INTO DEFAULTS (SENT_FROM) VALUES ('Kept')",
                                  "SELECT SENT_FROM, CLHEAD1 FROM DEFAULTS",
                                  "MDIMain - CopyDefaults"}),
    [](const ::testing::TestParamInfo<FailingCopy>& info) { return std::string(info.param.name); });

// Yes to the whole folder meets the in-use message in place of the import. That check has to come
// before the backup, or a refused import would already have replaced VORNABAK.MDB.
TEST_F(DosFileImport, AnotherWorkstationPresentChangesNothing) {
    WriteDbf(dos.path(), "COMMLOG.dbf", kCommLogFields, {{{"19930415", "0930", "DESK"}}});
    onDatabase({"INSERT INTO COMMLOG (MESSAGE) VALUES ('old entry')"});
    OtherWorkstation other(folder->path(), OtherWorkstation::Work::Idle);
    ASSERT_EQ(other.readLine(), "ready");
    const QByteArray backup = FileBytes(ProgramFile("VORNABAK.MDB"));

    importFile(dosPath("COMMLOG.dbf"), {"cmdOK", "cmdOK"});

    EXPECT_EQ(messages.value(1), "Data Alert: The database is in use by another user.  Please wait. (7110)");
    EXPECT_EQ(live("SELECT MESSAGE FROM COMMLOG"), QStringList{"old entry"});
    EXPECT_EQ(FileBytes(ProgramFile("VORNABAK.MDB")), backup);
    other.finish();
}

// The damaged files are made from one well-formed file of three records. Error 3274 stands for a
// file that is not recognised as dBASE, 3049 for one that is recognised but ends too early.
TEST_F(DosFileImport, AFileThatIsNoDbaseFileOrIsCutShortIsNamedAndChangesNothing) {
    WriteDbf(dos.path(), "COMMLOG.dbf", kCommLogFields,
             QList<DbfRow>(3, DbfRow{{"19930415", "0930", "DESK", "PATROL1", "message"}}));
    const QByteArray good = FileBytes(dosPath("COMMLOG.dbf"));
    QByteArray wrongHeader = good;
    wrongHeader[0] = 'A';
    QByteArray wrongRecordLength = good;
    // Bytes 10 and 11 of the header hold the record length, low byte first. The five widths and
    // the deletion mark make 281; raised to 282, the length no longer agrees with the fields.
    wrongRecordLength[10] = char(wrongRecordLength[10] + 1);
    const QString notDbase = "The file '" + dosPath("COMMLOG.dbf") + "' is not a dBASE III file.";
    // Taking 20 bytes off the end cuts into the last record, and 100 bytes end within the field
    // descriptions, since the header takes 193.
    const struct {
        const char* name;
        QByteArray bytes;
        int number;
        QString description;
    } cases[] = {
        {"a wrong header", wrongHeader, 3274, notDbase},
        {"fields that do not make up a record", wrongRecordLength, 3274, notDbase},
        {"an empty file", {}, 3274, notDbase},
        {"a text file", "LOG_DATE,MESSAGE\r\n19930415,Call back\r\n", 3274, notDbase},
        {"a file cut short", good.left(good.size() - 20), 3049,
         "The file '" + dosPath("COMMLOG.dbf") + "' is damaged or cut short."},
        {"a header cut short", good.left(100), 3049,
         "The file '" + dosPath("COMMLOG.dbf") + "' is damaged or cut short."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dosPath("COMMLOG.dbf"), c.bytes);
        errorTexts.clear();
        importFile(dosPath("COMMLOG.dbf"), {"cmdNo", "error"});
        EXPECT_EQ(errorTexts, QStringList{ErrorReportText(c.description, c.number, "MDIMain - CopyData")});
        EXPECT_EQ(live("SELECT count(*) FROM COMMLOG"), QStringList{"0"});
        EXPECT_EQ(status(), "Import of data to COMMLOG was unsuccessful.");
    }
}

struct ProgressCase {
    int rows;
    QList<int> shownAt; // the rows before which a percentage is shown
};

class DosImportProgress : public DosFileImport, public ::testing::WithParamInterface<ProgressCase> {};

// The step is the row count divided by 100, rounded up: 1 for 99 rows, 2 for 150 and 10 for 1000.
// That keeps the painting to about a hundred texts at these sizes.
TEST_P(DosImportProgress, PaintsAPercentageOncePerStep) {
    const ProgressCase& c = GetParam();
    WriteDbf(dos.path(), "COMMLOG.dbf", kCommLogFields, QList<DbfRow>(c.rows, DbfRow{{"19930415", "0930", "DESK"}}));

    importFile(dosPath("COMMLOG.dbf"), {"cmdNo"});

    QStringList expected = {"Importing COMMLOG data, please wait... 0%"};
    // Whole-number division rounds down: row 3 of 150 gives 2%, row 149 gives 99%. These texts
    // have two blanks before the number, the opening 0% has one.
    for (int row : c.shownAt)
        expected << QString("Importing COMMLOG data, please wait...  %1%").arg(row * 100 / c.rows);
    EXPECT_EQ(painted.texts.filter("Importing COMMLOG"), expected);
    EXPECT_EQ(live("SELECT count(*) FROM COMMLOG"), QStringList{QString::number(c.rows)});
    EXPECT_EQ(status(), kImportSuccess);
}

QList<int> Rows(int first, int last, int step) {
    QList<int> rows;
    for (int row = first; row <= last; row += step)
        rows << row;
    return rows;
}

// The first row shown is one past the step, so 2, 3 and 11, because the opening 0% covers the
// start. The last are 99, 149 and 991, so 100% appears just for the file of 99 rows.
INSTANTIATE_TEST_SUITE_P(Copies, DosImportProgress,
                         ::testing::Values(ProgressCase{99, Rows(2, 99, 1)}, ProgressCase{150, Rows(3, 149, 2)},
                                           ProgressCase{1000, Rows(11, 991, 10)}),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) {
                             return "Rows" + std::to_string(info.param.rows);
                         });

// WID and PID alone do not count as data: the first row has nothing else and goes, the second has
// a remark and stays.
TEST_F(DosFileImport, CleanNullRecordsRemovesRowsWithoutData) {
    onDatabase({"INSERT INTO WEAPONS (WID, PID) VALUES (1, 7)",
                "INSERT INTO WEAPONS (WID, PID, REMARKS) VALUES (2, 7, 'remark')"});
    CleanNullRecords("WEAPONS");
    EXPECT_EQ(live("SELECT WID FROM WEAPONS"), QStringList{"2"});
}

} // namespace
