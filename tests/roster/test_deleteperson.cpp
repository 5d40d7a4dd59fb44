/*
 * Deletes a person through a roster window's Delete button and checks that the person's row and
 * the register rows go together or not at all. The tests store rows first, open the windows, queue
 * the dialogs' answers in the order the dialogs will appear, and then click. Counts are read over
 * a separate connection, while the grids show whether the windows kept up.
 */
#include "rosterfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/security/workgroup.h"
#include "core/ui/ListWindow.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

class DeletePersonTest : public RosterTest {
protected:
    // The rows of the four registers and the persons, by PID.
    QString rowsOf(qint64 pid) {
        QStringList counts;
        // The person's own row is counted first: after seedRegisters the text is "1 2 2 2 2",
        // after a delete "0 0 0 0 0".
        for (const char* table : {"tblPERSONNEL", "tblVEHICLE", "TRAFFIC", "WEAPONS", "INTERVW"})
            counts << QString::number(count(QString("SELECT count(*) FROM %1 WHERE PID = ?").arg(table), {pid}));
        return counts.join(' ');
    }
    void confirmDelete(ListWindow* w) {
        Modal::next([](QWidget* d) {
            EXPECT_EQ(d->objectName(), "frmDele");
            Modal::click(d, "cmdOK");
        });
        click(w, "cmdDelete");
    }
};

TEST_F(DeletePersonTest, RemovesThePersonWithEveryRegisterRowAndBothListsFollow) {
    const qint64 adams = seedPerson({{"LastName", "adams"}});
    const qint64 baker = seedPerson({{"LastName", "baker"}});
    seedRegisters(adams);
    seedRegisters(baker);
    ListWindow* person = open("frmPerson");
    ListWindow* housing = open("frmHousing");
    // The current row is adams. Deleting it in one window while the other stays open shows that
    // both reload.
    confirmDelete(housing);
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(rowsOf(adams), "0 0 0 0 0");
    EXPECT_EQ(rowsOf(baker), "1 2 2 2 2") << "another person stays whole";
    EXPECT_EQ(column(person), QStringList{"BAKER"});
    EXPECT_EQ(column(housing), QStringList{"BAKER"});

    // The last person gone: both windows disable the buttons that need a row.
    confirmDelete(person);
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(rowsOf(baker), "0 0 0 0 0");
    for (ListWindow* w : {person, housing}) {
        EXPECT_TRUE(column(w).isEmpty());
        for (const char* b : {"cmdDelete", "cmdEdit", "cmdPrint", "cmdFind", "cmdSearch"})
            EXPECT_FALSE(enabled(w, b)) << w->objectName().toStdString() << b;
    }
}

TEST_F(DeletePersonTest, AFailureAtAnyTableRemovesNothing) {
    addUser("pat");
    constexpr quint32 all = Rights::Read | Rights::Insert | Rights::Update | Rights::Delete;
    // Delete is held back on TRAFFIC alone, for pat and for the Users group. The other tables
    // could lose rows, so a delete that kept partial work would lower their counts.
    for (const char* account : {"pat", "Users"}) {
        administrator().SetPermissions(account, QStringList{"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "INTERVW"}, all);
        administrator().SetPermissions(account, "TRAFFIC", Rights::Read | Rights::Insert | Rights::Update);
        administrator().SetPermissions(account, "DEFAULTS", Rights::Read);
    }
    const qint64 pid = seedPerson({{"LastName", "adams"}});
    seedRegisters(pid);
    // The blocked write further down gives up after 50 ms; TearDown restores the usual wait.
    SetBusyTimeout(50);
    logIn("pat");
    ListWindow* w = open("frmPerson");
    QString report;
    Modal::next([&](QWidget* d) { Modal::click(d, "cmdOK"); });
    // The first answer confirms the delete; this second one reads the error box before closing it.
    Modal::next([&](QWidget* d) {
        report = qobject_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    click(w, "cmdDelete");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_TRUE(report.contains("PrintVWTI - DeletePerson")) << report.toStdString();
    EXPECT_EQ(rowsOf(pid), "1 2 2 2 2") << "no delete right on TRAFFIC";
    EXPECT_EQ(column(w), QStringList{"ADAMS"});

    // Another workstation's write lock: the locked message, and every row stays.
    {
        const QSqlDatabase other = OpenConnection("other", gDbPath);
        // BEGIN IMMEDIATE takes SQLite's write lock at once and changes no row, so the program's
        // delete stays blocked until the ROLLBACK.
        ExecuteSQL("BEGIN IMMEDIATE", {}, other);
        Modal::next([&](QWidget* d) { Modal::click(d, "cmdOK"); });
        answer();
        click(w, "cmdDelete");
        ASSERT_TRUE(Modal::allDone());
        ExecuteSQL("ROLLBACK", {}, other);
    }
    CloseConnection("other");
    // The confirmations went through Modal::next, which notes nothing, so the locked message is
    // the single entry.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.startsWith("This record is currently open for use by ")) << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].title, "Data Alert");
    EXPECT_EQ(shown[0].helpId, 4410);
    EXPECT_EQ(rowsOf(pid), "1 2 2 2 2");
}

} // namespace
