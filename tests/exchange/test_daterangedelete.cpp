/*
 * Deletes desk journal entries by date range through the form and checks which remain after a
 * cancelled question, a confirmed one and a missing delete right. The export form runs through the
 * same helper, so one test can compare what was exported with what was deleted.
 */
#include "exchangefixture.h"
#include "support/modal.h"

#include "core/data/programdefaults.h"
#include "core/data/state.h"

namespace {

const QStringList kColumns = {"JRN_DATE", "JRN_TIME", "ENTRY", "BCN", "SQN", "INCIDENT", "ACTION"};
// Two entries lie just inside the range of 10 to 25 January and two just outside it, so an end
// that is off by a day, or a last day cut at midnight, changes the result. INCIDENT says where
// each one lies.
const QList<QVariantList> kDeleteEntries = {
    {"2024-01-09", "1899-12-30 23:59:59", "A", "", "", "before", ""},
    {"2024-01-10", "1899-12-30 00:00:00", "B", "", "", "first", ""},
    {"2024-01-25", "1899-12-30 23:59:00", "C", "", "", "last", ""},
    {"2024-01-26", "1899-12-30 00:00:00", "D", "", "", "after", ""},
};

class DateRangeDeletion : public ExchangeTest {
protected:
    void run(const QString& form, const std::function<void()>& answers) {
        open(
            form,
            [&](QWidget* d) {
                typeAndLeave(d, "txtAdd1_0", "20240110");
                typeAndLeave(d, "txtAdd1_1", "20240125");
                Modal::click(d, "cmdOK");
            },
            answers);
    }
    QStringList incidents() { return rows(gDbPath, "SELECT INCIDENT FROM JOURNAL ORDER BY JRN_DATE"); }
};

TEST_F(DateRangeDeletion, CancelInTheQuestionDeletesNothing) {
    signOnAdmin();
    seed("JOURNAL", kColumns, kDeleteEntries);
    run("frmUtDeDJ", [&] { answerMessage(false); });
    EXPECT_EQ(messages, QStringList{"Desk Journal Delete: Are you sure? (2160)"});
    EXPECT_EQ(incidents(), QStringList({"before", "first", "last", "after"}));
    EXPECT_NE(status(), "Delete complete.");
}

TEST_F(DateRangeDeletion, DeletesExactlyWhatTheExportOfTheRangeTookWhateverTheLockDate) {
    signOnAdmin();
    // The lock date is later than every entry, yet the deletion must still go through.
    gLockDate = QDate(2024, 1, 31);
    seed("JOURNAL", kColumns, kDeleteEntries);
    const QString path = folder->file("DJ.mdb");
    // The export has to come first, while the entries are still there.
    run("frmUtExDJ", [&] { answerFile(path); });
    run("frmUtDeDJ", [&] { answerMessage(true); });
    EXPECT_EQ(rows(path, "SELECT INCIDENT FROM Journal ORDER BY JRN_DATE"), QStringList({"first", "last"}));
    EXPECT_EQ(incidents(), QStringList({"before", "after"}));
    EXPECT_EQ(status(), "Delete complete.");
}

TEST_F(DateRangeDeletion, WithoutTheDeleteRightNothingIsDeleted) {
    signOnWith("JOURNAL", Rights::Read | Rights::Insert | Rights::Update);
    seed("JOURNAL", kColumns, kDeleteEntries);
    // The question is still asked; the missing right shows only as an error after OK.
    run("frmUtDeDJ", [&] {
        answerMessage(true);
        answerError();
    });
    EXPECT_EQ(errors, QStringList{"UtDeDJ - cmdOk_Click"});
    EXPECT_EQ(incidents(), QStringList({"before", "first", "last", "after"}));
    EXPECT_EQ(status(), "");
}

} // namespace
