/*
 * Covers deleting a report together with its rows in the tables that hang on it. Each test builds
 * reports through one helper, counts their rows table by table, clicks Delete with the modal
 * answers queued beforehand, and counts again. The counts show that a delete takes the whole
 * report and nothing of its neighbour, and that a delete which fails, at a lock or partway for
 * lack of rights, leaves the counts as they were.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/list/frmICR.h"

#include <QTableView>

namespace {

// The ICR tables, each with what ties its rows to a report.
const QList<std::pair<QString, QString>> kReportRows = {
    {"tblICR", "IncidID = ?"},
    {"tblReview", "IncidID = ?"},
    {"tblEnclosure", "IncidID = ?"},
    {"tblOffense", "IncidID = ?"},
    {"tblProperty", "OffenseID IN (SELECT OffenseID FROM tblOffense WHERE IncidID = ?)"},
    {"tblPeople", "IncidID = ?"},
    {"tblPeopleArrest", "PersonID IN (SELECT PersonID FROM tblPeople WHERE IncidID = ?)"},
    {"tblPeopleDescription", "PersonID IN (SELECT PersonID FROM tblPeople WHERE IncidID = ?)"},
    {"tblPeopleOffense", "PersonID IN (SELECT PersonID FROM tblPeople WHERE IncidID = ?)"},
};

class IcrDelete : public IcrListTest {
protected:
    // A report with its offenses and their property, its people with their three detail rows, a
    // review comment and an enclosure.
    qint64 report(const QString& incidNo, int offenses, int people) {
        const qint64 id = seed("tblICR", {{"IncidNo", incidNo}});
        seed("tblReview", {{"IncidID", id}, {"Reviewer", "ANN"}});
        seed("tblEnclosure", {{"IncidID", id}, {"EnclNo", 1}});
        // Each offense brings two property rows, tied to it by OffenseID and not by the report's
        // id.
        for (int n = 0; n < offenses; ++n) {
            const qint64 offense = seed("tblOffense", {{"IncidID", id}, {"OffenseCode", "220"}});
            seed("tblProperty", {{"OffenseID", offense}, {"PropertyDescription", "Radio"}});
            seed("tblProperty", {{"OffenseID", offense}, {"PropertyDescription", "Bike"}});
        }
        // Each person brings one row in each of the three detail tables, tied by PersonID.
        for (int n = 0; n < people; ++n) {
            const qint64 person = seed("tblPeople", {{"IncidID", id}, {"Type", "V"}});
            for (const char* table : {"tblPeopleArrest", "tblPeopleDescription", "tblPeopleOffense"})
                seed(table, {{"PersonID", person}});
        }
        return id;
    }
    // The rows of each ICR table that belong to the report.
    QList<int> rowsOf(qint64 id) {
        // The counts come in the order of kReportRows, so two results can be compared position by
        // position.
        QList<int> rows;
        for (const auto& [table, tie] : kReportRows)
            rows << count("SELECT count(*) FROM " + table + " WHERE " + tie, {id});
        return rows;
    }
    // Must be called before the click on cmdDelete, which blocks while frmDele is open.
    void confirmDelete() {
        Modal::next([](QWidget* d) {
            EXPECT_EQ(d->objectName(), "frmDele");
            Modal::click(d, "cmdOK");
        });
    }
};

TEST_F(IcrDelete, RemovesTheReportWithAllItsRows) {
    signOnAs("admin");
    const qint64 other = report("240001200001", 1, 1);
    const qint64 doomed = report("240001200002", 2, 3);
    // Taken before the delete, to show afterwards that the neighbouring report kept its rows.
    const QList<int> otherRows = rowsOf(other);
    // In the order of kReportRows: one report, review and enclosure, 2 offenses with 2 × 2 = 4
    // properties, then 3 people with 3 rows in each detail table.
    ASSERT_EQ(rowsOf(doomed), (QList<int>{1, 1, 1, 2, 4, 3, 3, 3, 3}));
    frmICR* w = openList();
    ASSERT_EQ(shown(w, 1), (QStringList{"240001200002", "240001200001"}));

    confirmDelete();
    click(w, "cmdDelete");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(rowsOf(doomed), QList<int>(kReportRows.size(), 0));
    EXPECT_EQ(rowsOf(other), otherRows);
    EXPECT_EQ(shown(w, 1), QStringList{"240001200001"});
    // The remaining report becomes current, and the second delete below relies on that: it selects
    // no row itself.
    EXPECT_EQ(w->grid()->currentIndex().row(), 0);

    // The only report gone, the buttons that need a row are disabled.
    confirmDelete();
    click(w, "cmdDelete");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(rowsOf(other), QList<int>(kReportRows.size(), 0));
    EXPECT_FALSE(enabled(w, "cmdEdit"));
    EXPECT_FALSE(enabled(w, "cmdDelete"));
    EXPECT_TRUE(enabled(w, "cmdAdd"));
}

TEST_F(IcrDelete, FailureMidwayLeavesEveryRow) {
    SetBusyTimeout(50);
    addAccount("pat");
    // Everything but Delete on tblPeople, so the user can start deleting a report but cannot
    // finish.
    administrator().SetPermissions("pat", "tblPeople", Rights::Read | Rights::Insert | Rights::Update);
    signOnAs("pat");
    const qint64 id = report("240001200001", 2, 2);
    const QList<int> before = rowsOf(id);
    frmICR* w = openList();

    // Another workstation writes: the lock is told.
    {
        const QSqlDatabase other = OpenConnection("other", gDbPath);
        // Holds the write lock while the list can still read. The answers are queued in the order
        // the dialogs appear: first the confirmation, then the message.
        ExecuteSQL("BEGIN IMMEDIATE", {}, other);
        confirmDelete();
        answer();
        click(w, "cmdDelete");
        ASSERT_TRUE(Modal::allDone());
        ExecuteSQL("ROLLBACK", {}, other);
    }
    CloseConnection("other");
    // Restored before the first ASSERT on the messages, so that a failure there does not carry the
    // short timeout into later tests.
    SetBusyTimeout(kBusyTimeoutMs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "This record is currently open for use by another user.");
    EXPECT_EQ(messages[0].title, "Data Alert");
    EXPECT_EQ(rowsOf(id), before);
    EXPECT_EQ(shown(w, 1), QStringList{"240001200001"});

    // The user may not delete people: the last statements fail, nothing is deleted.
    confirmDelete();
    answerError();
    click(w, "cmdDelete");
    ASSERT_TRUE(Modal::allDone());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Error funtion: ModICR - DeleteAllSub")) << errors[0].toStdString();
    // Rows deleted before the failing statement must be back too, so the statements have to stand
    // or fall as one transaction.
    EXPECT_EQ(rowsOf(id), before);
    EXPECT_EQ(shown(w, 1), QStringList{"240001200001"});
    EXPECT_EQ(w->grid()->currentIndex().row(), 0);
    // The report is still listed and current, so the delete can be tried again.
    EXPECT_TRUE(enabled(w, "cmdDelete"));
}

} // namespace
