/*
 * Fills in the date range dialogs of the export, with the answers to the file, overwrite and error
 * dialogs queued beforehand, and then opens the written file with SQL to compare its table and
 * rows. The fixture records the questions asked and the file names proposed, and the folder is
 * searched for work files that an export left behind.
 */
#include "exchangefixture.h"
#include "support/filebytes.h"
#include "support/modal.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

const QStringList kCommLogColumns = {"LOG_DATE", "LOG_TIME", "UNIT_TO", "UNIT_FR", "MESSAGE"};

// One entry on each side of 10 to 25 January and three inside, the last at 23:59 of the To day.
const QList<QVariantList> kExportEntries = {
    {"2024-01-09", "1899-12-30 23:59:59", "A", "B", "before"},
    {"2024-01-10", "1899-12-30 00:00:00", "U1", QVariant(), "first"},
    {"2024-01-20", "1899-12-30 12:00:00", "U2", "U3", "it's in\r\nthe middle"},
    {"2024-01-25", "1899-12-30 23:59:00", "U4", "U5", "last"},
    {"2024-01-26", "1899-12-30 00:00:00", "C", "D", "after"},
};
const QStringList kInRange = {
    "2024-01-10|1899-12-30 00:00:00|U1|<null>|first",
    "2024-01-20|1899-12-30 12:00:00|U2|U3|it's in\r\nthe middle",
    "2024-01-25|1899-12-30 23:59:00|U4|U5|last",
};

class ExportDatabase : public ExchangeTest {
protected:
    // Exports the range from frmUtExCL. With `fromLast` the To box is set first and OK is clicked
    // while the From box still has the focus, so that only the From box's rules run.
    void exportRange(const QString& from, const QString& to, const std::function<void()>& answers,
                     bool fromLast = false) {
        open(
            "frmUtExCL",
            [&](QWidget* d) {
                // For a reversed range both boxes first get the To date, which is a valid pair.
                // The From box is then retyped and never left before OK, so the later date in it
                // stands.
                typeAndLeave(d, "txtAdd1_0", fromLast ? to : from);
                typeAndLeave(d, "txtAdd1_1", to);
                if (fromLast) {
                    auto* box = d->findChild<QLineEdit*>("txtAdd1_0");
                    box->setFocus();
                    box->clear();
                    QTest::keyClicks(box, from);
                }
                Modal::click(d, "cmdOK");
            },
            answers);
    }
    // The files that the writer left beside its targets.
    QStringList workFiles() const { return QDir(folder->path()).entryList({"*.part*"}, QDir::Files | QDir::Hidden); }
};

TEST_F(ExportDatabase, CopiesTheRangeIntoAFileWithTheDefinitionsColumns) {
    signOnAdmin();
    seed("COMMLOG", kCommLogColumns, kExportEntries);
    // The apostrophe and the blank in the name show that the path is quoted correctly wherever it
    // enters an SQL statement.
    const QString path = folder->file("O'Brien exports.mdb");
    WriteBytes(path, "old");
    exportRange("20240110", "20240125", [&] {
        answerFile(path);
        answerMessage(false); // the file dialog again
        answerFile(path);
        answerMessage(true);
    });
    const QString question = "CommLog Export: " + path + " already exists.  Overwrite it? (2110)";
    EXPECT_EQ(messages, QStringList({question, question}));
    EXPECT_EQ(proposals, QStringList({"CL240131.mdb", "CL240131.mdb"}));
    EXPECT_EQ(status(), "Export complete.");
    // The file holds one table and nothing else, so no index or second table of the live database
    // comes along.
    EXPECT_EQ(rows(path, "SELECT type, name FROM sqlite_master"), QStringList{"table|Commlog"});
    EXPECT_EQ(rows(path, "SELECT name, pk FROM pragma_table_info('Commlog')"),
              QStringList({"LOG_DATE|0", "LOG_TIME|0", "UNIT_TO|0", "UNIT_FR|0", "MESSAGE|0"}));
    EXPECT_EQ(rows(path, "SELECT * FROM Commlog ORDER BY LOG_DATE"), kInRange);
    EXPECT_EQ(workFiles(), QStringList());
}

// A reversed range is no error: the export still writes the file, with its table but without rows.
// The file is new, so no overwrite question comes either.
TEST_F(ExportDatabase, AFromDateAfterTheToDateGivesAnEmptyTable) {
    signOnAdmin();
    seed("COMMLOG", kCommLogColumns, kExportEntries);
    const QString path = folder->file("empty.mdb");
    exportRange(
        "20240125", "20240110", [&] { answerFile(path); }, true);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(rows(path, "SELECT count(*) FROM Commlog"), QStringList{"0"});
}

TEST_F(ExportDatabase, CancellingTheFileDialogKeepsTheDialogOpenWithoutMessage) {
    signOnAdmin();
    bool stillOpen = false;
    open(
        "frmUtExDJ",
        [&](QWidget* d) {
            Modal::click(d, "cmdOK");
            // The state is read here, before cmdCancel closes the dialog for good.
            stillOpen = d->isVisible();
            Modal::click(d, "cmdCancel");
        },
        [&] {
            answerFile("");
            answerMessage(); // none expected
        });
    // Drops the message answer that was queued but not used, so that it cannot answer a dialog of
    // a later test.
    Modal::reset();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(proposals, QStringList{"DJ240131.mdb"});
    EXPECT_EQ(messages, QStringList());
}

// Overwriting is confirmed, yet the old content must survive, so the target may be replaced only
// once the new file is complete. The failed attempt must remove its work file too.
TEST_F(ExportDatabase, WithoutTheReadRightNothingIsWrittenAndTheOldFileStays) {
    signOnWith("COMMLOG", Rights::Insert | Rights::Update | Rights::Delete);
    seed("COMMLOG", kCommLogColumns, kExportEntries);
    const QString path = folder->file("CL240131.mdb");
    WriteBytes(path, "old");
    exportRange("20240110", "20240125", [&] {
        answerFile(path);
        answerMessage(true);
        answerError();
    });
    EXPECT_EQ(errors, QStringList{"UtExCL - cmdOk_Click"});
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(workFiles(), QStringList());
}

} // namespace
