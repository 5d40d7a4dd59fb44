/*
 * Checks that giving a journal entry an incident number also adds a stub row to tblICR, and what
 * happens when that number is taken or the stub is refused. Two dialogs are nested: the lambda for
 * the entry dialog queues another for the number dialog, then clicks Assign. addEntry() keeps what
 * it sees on the way in proposed, focused and shownNumber before the caller's lambda closes the
 * entry. The tables are compared after Display has returned, and a second connection plays the
 * other desk.
 */
#include "deskfixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "icr/list/icrwindows.h"
#include "logs/frmAddDesk.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Two digits of the year, the five of gUIC and a running number of five: 24, 12345, 00001.
const QString kProposal = "241234500001";
// The columns of a stub report after its number.
const QString kStub = "|1|N12345|2024-05-01|1899-12-30 09:15:30|2024-05-01";

class DeskIncident : public DeskJournalTest {
protected:
    // gUIC becomes the middle of each proposed number, and gORI the third column of a stub.
    void SetUp() override {
        DeskJournalTest::SetUp();
        gUIC = "12345";
        gORI = "N12345";
    }
    // A new entry whose Assign is answered in the number dialog: with OK on the number typed (the
    // proposal when empty), or with Cancel; close then ends the entry dialog.
    void addEntry(const QString& typed, bool confirm, std::function<void(QWidget*)> close) {
        Recordset rs("select * from JOURNAL");
        expectDialog([&](QWidget* d) {
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            // Queued before the click on Assign, since that click does not return until the number
            // dialog is closed.
            expectDialog([&](QWidget* number) {
                // Read first, because typing a number overwrites the proposal.
                proposed = Modal::text(number, "txtIncidNo");
                if (!typed.isEmpty())
                    Modal::setText(number, "txtIncidNo", typed);
                Modal::click(number, confirm ? "cmdOK" : "cmdCancel");
            });
            Modal::click(d, "cmdAssign");
            // Lets the focus settle after the number dialog has gone; the next line reads it.
            QTest::qWait(0);
            focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            // A hidden label counts as an empty string, so a cancelled number compares equal to
            // "".
            shownNumber = d->findChild<QLabel*>("lblIncidNo")->isVisible() ? Modal::text(d, "lblIncidNo") : "";
            close(d);
        });
        frmAddDesk dialog("");
        setClock();
        dialog.Display(&rs, 1);
        ASSERT_TRUE(Modal::allDone());
    }
    static void ok(QWidget* d) { Modal::click(d, "cmdOK"); }

    QString proposed, focused, shownNumber;
};

TEST_F(DeskIncident, ANewNumberAddsOneStubReportAndAnExistingOneNone) {
    const QString existing = "230000100007"; // of another year and site
    const QList<std::tuple<QString, QString, bool, bool, QString, QStringList>> cases = {
        // case, number typed, OK in the number dialog, OK in the entry, focus after, reports after
        {"proposal taken", "", true, true, "txtAdd1_1", {kProposal + kStub}},
        {"new number typed", "241234500099", true, true, "txtAdd1_0", {"241234500099" + kStub}},
        {"existing number typed", existing, true, true, "txtAdd1_0", {}},
        {"number cancelled", "", false, true, "txtAdd1_0", {}},
        {"entry cancelled", "", true, false, "txtAdd1_1", {}},
    };
    // Taking the proposal moves the focus to txtAdd1_1, while a typed or cancelled number leaves
    // it on txtAdd1_0. The last case shows that the stub is written with the entry and not by
    // Assign: cancelling the entry leaves no report.
    for (const auto& [name, typed, confirm, store, focus, added] : cases) {
        SCOPED_TRACE(name.toStdString());
        ExecuteSQL("DELETE FROM JOURNAL");
        // Without this the stub of the first case would still hold 241234500001, and later cases
        // would not be offered it again.
        ExecuteSQL("DELETE FROM tblICR");
        ExecuteSQL("INSERT INTO tblICR (IncidNo, ReportType) VALUES (?, 2)", {existing});
        addEntry(typed, confirm, [&](QWidget* d) { Modal::click(d, store ? "cmdOK" : "cmdCancel"); });
        EXPECT_EQ(proposed, kProposal);
        EXPECT_EQ(focused, focus);
        // The number expected on the label and in the row: none after Cancel, otherwise the typed
        // one, or the proposal when nothing was typed.
        const QString number = confirm ? (typed.isEmpty() ? kProposal : typed) : QString();
        EXPECT_EQ(shownNumber, number);
        EXPECT_EQ(reports(), QStringList{existing + "|2|<null>|<null>|<null>|<null>"} + added);
        EXPECT_EQ(journal(), store ? QStringList{"2024-05-01|1899-12-30 09:15:30|<null>|" +
                                                 (number.isEmpty() ? "<null>" : number) + "|<null>|<null>"}
                                   : QStringList{});
    }
}

TEST_F(DeskIncident, TwoDesksSavingTheSameProposalEndWithTwoNumbers) {
    QStringList told;
    // Runs when the number is already assigned but not yet stored, which is the gap in which
    // another desk can take it.
    addEntry("", true, [&](QWidget* d) {
        // Another desk stores the same proposal with its entry first.
        {
            const QSqlDatabase other = OpenConnection("other", gDbPath);
            ExecuteSQL("INSERT INTO tblICR (IncidNo, ReportType) VALUES (?, 1)", {kProposal}, other);
            ExecuteSQL("INSERT INTO JOURNAL (SQN, INCIDENT) VALUES (?, 'OTHER DESK')", {kProposal}, other);
        }
        CloseConnection("other");
        // The answer has to be waiting before OK, as the notice comes up during that click.
        answer();
        Modal::click(d, "cmdOK");
    });
    // Fatal on purpose: the next lines index notices[0].
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].title, "Data Alert");
    EXPECT_TRUE(notices[0].text.contains("241234500002")) << notices[0].text.toStdString();
    // The other desk's report keeps type 1 and its nulls; this entry moves on to 00002 and adds
    // its own stub.
    EXPECT_EQ(reports(), (QStringList{kProposal + "|1|<null>|<null>|<null>|<null>", "241234500002" + kStub}));
    // Row id order is the order of insertion, so the other desk's row comes first.
    QSqlQuery q = Query("SELECT SQN FROM JOURNAL ORDER BY vorna_rowid");
    QStringList numbers;
    while (q.next())
        numbers << q.value(0).toString();
    EXPECT_EQ(numbers, (QStringList{kProposal, "241234500002"}));
}

TEST_F(DeskIncident, AStubThatCannotBeStoredLeavesTheEntryUnstored) {
    {
        const QSqlDatabase other = OpenConnection("other", gDbPath);
        // The trigger is part of the database file, so it also stops inserts made through the
        // dialog's own connection.
        ExecuteSQL("CREATE TRIGGER refuse_stub BEFORE INSERT ON tblICR BEGIN SELECT RAISE(ABORT, 'refused'); END", {},
                   other);
    }
    CloseConnection("other");
    QString reported;
    bool open = false;
    addEntry("", true, [&](QWidget* d) {
        // This failure arrives as a QMessageBox, so it is caught with Modal::next and its text
        // read directly.
        Modal::next([&](QWidget* box) {
            reported = qobject_cast<QMessageBox*>(box)->text();
            Modal::click(box, "OK");
        });
        Modal::click(d, "cmdOK");
        // Sampled between the failed OK and Cancel: the dialog must stay open after the failure,
        // and Cancel is then needed to let Display return.
        open = d->isVisible();
        Modal::click(d, "cmdCancel");
    });
    EXPECT_TRUE(reported.contains("AddDesk - WriteBackData")) << reported.toStdString();
    EXPECT_TRUE(open);
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(DeskIncident, LaterSavesFindTheDialogsOwnStubAndTheOpenIcrListShowsIt) {
    RegisterIcrWindows();
    frmMDIMain::instance()->findChild<QAction*>("mnuVornaICR")->trigger();
    auto* icrList = frmMDIMain::instance()->MDIClient()->findChild<ListWindow*>("frmICR");
    ASSERT_NE(icrList, nullptr);
    // Starting from zero makes the count of one at the end proof that the open list was refreshed.
    ASSERT_EQ(icrList->grid()->model()->rowCount(), 0);
    seedJournal({{"2024-05-01", "08:00:00", "", "", "FIRST", ""}, {"2024-05-01", "09:00:00", "", "", "SECOND", ""}});
    Recordset rs("select * from JOURNAL order by JRN_TIME");
    expectDialog([&](QWidget* d) {
        expectDialog([](QWidget* number) { Modal::click(number, "cmdOK"); });
        Modal::click(d, "cmdAssign");
        // Next saves the first row together with its stub. The later OK must recognise that stub
        // as its own instead of reporting the number as taken, hence no notices and a single
        // report.
        Modal::click(d, "cmdNext");
        Modal::click(d, "cmdOK");
    });
    frmAddDesk dialog("");
    setClock();
    dialog.Display(&rs, 2);
    ASSERT_TRUE(Modal::allDone());
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(reports(), QStringList{kProposal + kStub});
    EXPECT_EQ(journal().value(0).section('|', 3, 3), kProposal);
    // The number belongs to the row it was assigned on and does not carry over to the next.
    EXPECT_EQ(journal().value(1).section('|', 3, 3), "<null>");
    EXPECT_EQ(icrList->grid()->model()->rowCount(), 1);
}

} // namespace
