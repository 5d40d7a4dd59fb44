/*
 * Drives the person and housing lists by their buttons and keys and checks which buttons work,
 * what the grid shows, what is stored and which messages appear. The fixture's shared records
 * carry the evidence: openings tells how an editor was opened and which locks stood then, shown
 * holds the messages, and inEditor lets a test act while the editor is open. Answers to dialogs
 * are queued before the click that raises them.
 */
#include "rosterfixture.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/rights.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class RosterLists : public RosterTest {};

// The buttons that need a row to act on. cmdAdd is not among them, since it works on an empty
// list.
const char* const kRowButtons[] = {"cmdDelete", "cmdEdit", "cmdPrint", "cmdFind", "cmdSearch"};

TEST_F(RosterLists, AnEmptyRosterDisablesTheRowButtonsAndNoDeleteRightHoldsThroughRefreshAndAdd) {
    logIn("admin", "");
    // With these rights Delete has to stay off even when there is a row. An empty list disables it
    // anyway, so the proof comes after the Add and after the refresh.
    gPermIntervw = "tftt";
    ListWindow* w = open("frmPerson");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "PERSONNEL / HOUSING / VEHICLES / WEAPONS / CITATIONS / INTERVIEWS");
    for (const char* b : kRowButtons) {
        EXPECT_FALSE(enabled(w, b)) << b;
        EXPECT_TRUE(w->findChild<QPushButton*>(b)->isFlat()) << b;
    }
    EXPECT_TRUE(enabled(w, "cmdAdd"));

    click(w, "cmdAdd");
    EXPECT_EQ(column(w).size(), 1);
    EXPECT_TRUE(enabled(w, "cmdEdit"));
    EXPECT_FALSE(enabled(w, "cmdDelete")) << "after an Add";

    // The editor's request: the rows are read at the next activation, and the rights hold again.
    seedPerson({{"LastName", "jones"}});
    ListWindow* housing = open("frmHousing");
    ASSERT_NE(housing, nullptr);
    // The name is matched without regard to case and marks that window alone. Opening it again
    // returns the same window, reads the rows and clears the mark; the added row and jones make 2.
    RequestListRefresh("FRMPERSON");
    EXPECT_TRUE(w->m_bRefresh);
    EXPECT_FALSE(housing->m_bRefresh);
    EXPECT_EQ(open("frmPerson"), w);
    EXPECT_FALSE(w->m_bRefresh);
    EXPECT_EQ(column(w).size(), 2);
    EXPECT_TRUE(enabled(w, "cmdEdit"));
    EXPECT_FALSE(enabled(w, "cmdDelete")) << "after an activation refresh";
}

TEST_F(RosterLists, CellsShowInCapitalsTheFirstRowStaysCurrentAndLettersActWithoutAlt) {
    seedPerson({{"LastName", "smith"}, {"FirstName", "ann"}});
    seedPerson({{"LastName", "adams"}, {"FirstName", "bo"}});
    ListWindow* w = open("frmPerson");
    EXPECT_EQ(column(w), (QStringList{"ADAMS", "SMITH"}));
    EXPECT_EQ(current(w), "ADAMS");
    // COLLATE BINARY compares with regard to case, so this shows that the capitals exist in the
    // grid only and the table keeps smith.
    EXPECT_EQ(count("SELECT count(*) FROM tblPERSONNEL WHERE LastName = 'smith' COLLATE BINARY"), 1);

    QStringList opened;
    const auto note = [&] {
        Modal::next([&](QWidget* d) {
            opened << d->objectName();
            Modal::click(d, "cmdCancel");
        });
    };
    note();
    QTest::keyClick(w->grid(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringList{"frmDele"});
    note();
    QTest::keyClick(w->grid(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(opened, QStringList{"frmDele"}) << "Alt+D does nothing";
    // The answer queued for Alt+D was not used and would otherwise wait for some later dialog.
    Modal::reset();
}

// Add stores the row with the site's defaults before the editor opens; the person's lock line
// stands exactly while the editor is open, and a cancelled editor leaves the row on the last line.
TEST_F(RosterLists, AddStoresTheDefaultsAndHoldsTheLockLineOnlyWhileTheEditorIsOpen) {
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    seedPerson({{"LastName", "zeta"}});
    struct Case {
        QString site, uic;
        QString station, storedUic;
    };
    const QString longSite = QString(100, 'S') + QString(20, 'T');
    // Without site settings the columns have to hold Null. The long name of 120 characters is cut
    // to 100, which leaves the S part alone.
    const Case cases[] = {{"", "", "<null>", "<null>"}, {longSite, "N1234", QString(100, 'S'), "N1234"}};
    ListWindow* w = open("frmPerson");
    for (const Case& c : cases) {
        gSiteName = c.site;
        gUIC = c.uic;
        openings.clear();
        click(w, "cmdAdd");
        ASSERT_EQ(openings.size(), 1);
        const QString pid = openings[0].pid;
        EXPECT_EQ(openings[0].addflag, 1);
        EXPECT_EQ(openings[0].nPersonnel, 0);
        // locks was noted as the editor opened, while personLocks reads the state after it closed.
        EXPECT_EQ(openings[0].locks, QStringList{pid + "  from " + gUserName});
        EXPECT_EQ(personLocks(), QStringList());
        // ifnull makes Null visible, as toString gives the same empty text for Null and for an
        // empty string.
        QSqlQuery q = Query(
            "SELECT ifnull(DutyStation, '<null>'), ifnull(UIC, '<null>'), ARR_DATE FROM tblPERSONNEL WHERE PID = ?",
            {pid.toLongLong()});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), c.station);
        EXPECT_EQ(q.value(1).toString(), c.storedUic);
        EXPECT_EQ(q.value(2).toString(), "2026-03-04");
        EXPECT_EQ(w->grid()->currentIndex().row(), column(w).size() - 1) << "the new row is last and current";
    }
    EXPECT_EQ(column(w).size(), 3);

    // An editor that fails gives up the line too.
    inEditor = [](Recordset&) { throw AppError(5, "Invalid procedure call"); };
    QString report;
    // The editor's error ends in a message box instead of leaving the click, so the lock can be
    // looked at afterwards.
    Modal::next([&](QWidget* d) {
        report = qobject_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    click(w, "cmdAdd");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_TRUE(report.contains("Person - cmdAdd_Click")) << report.toStdString();
    EXPECT_EQ(personLocks(), QStringList());
}

TEST_F(RosterLists, EditReadsTheRowAfreshUnderTheLockAndAnyHolderRefusesEditAndDelete) {
    const qint64 pid = seedPerson({{"LastName", "doe"}});
    ListWindow* w = open("frmHousing");
    // Changed behind the open window, whose grid was read before, so an editor that sees dow must
    // have read the row again.
    ExecuteSQL("UPDATE tblPERSONNEL SET LastName = 'dow' WHERE PID = ?", {pid});
    QString seen;
    inEditor = [&](Recordset& rs) { seen = rs.field("LastName").toString(); };
    click(w, "cmdEdit");
    ASSERT_EQ(openings.size(), 1);
    EXPECT_EQ(seen, "dow");
    EXPECT_EQ(openings[0].addflag, 2);
    // The housing list passes 1 here, where the person list passes 0.
    EXPECT_EQ(openings[0].nPersonnel, 1);
    EXPECT_EQ(openings[0].locks, QStringList{QString::number(pid) + "  from " + gUserName});
    EXPECT_EQ(personLocks(), QStringList());

    // The user's own name blocks as much as another's: the lock line alone decides.
    for (const QString& holder : {QString("JDOE"), gUserName}) {
        const QStringList held{QString::number(pid) + "  from " + holder};
        WriteTextLines(folder->file("perlock.txt"), held);
        for (const char* button : {"cmdEdit", "cmdDelete"}) {
            shown.clear();
            openings.clear();
            answer();
            click(w, button);
            ASSERT_TRUE(Modal::allDone());
            ASSERT_EQ(shown.size(), 1) << button;
            EXPECT_EQ(shown[0].text, "This record is currently open for use by " + holder + ".");
            EXPECT_EQ(shown[0].title, "Data Alert");
            EXPECT_EQ(shown[0].helpId, 4420);
            EXPECT_TRUE(openings.isEmpty());
            EXPECT_EQ(personLocks(), held) << "no second line";
        }
    }
    EXPECT_EQ(count("SELECT count(*) FROM tblPERSONNEL"), 1);
}

// Under another workstation's write lock Add tries six times, then tells so; the housing list's
// message lacks the two blanks of the person list's.
TEST_F(RosterLists, AddUnderAnotherWorkstationsWriteLockGivesUpAfterSixTries) {
    // The timeout is in milliseconds and can be spent on each try, so a small one keeps the six
    // tries short.
    SetBusyTimeout(50);
    const QString person = "Unable to add records at this time.  " + gCrLf + "Please see your system administrator.";
    const QString housing = "Unable to add records at this time." + gCrLf + "Please see your system administrator.";
    for (const auto& [form, message] : {std::pair{QString("frmPerson"), person}, {QString("frmHousing"), housing}}) {
        ListWindow* w = open(form);
        shown.clear();
        {
            // The inner block ends this handle before CloseConnection, because Qt wants no copy of
            // a connection left in use when it is removed.
            const QSqlDatabase other = OpenConnection("other", gDbPath);
            // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first
            // write, and Add would go through.
            ExecuteSQL("BEGIN IMMEDIATE", {}, other);
            answer();
            click(w, "cmdAdd");
            ASSERT_TRUE(Modal::allDone());
            ExecuteSQL("ROLLBACK", {}, other);
        }
        CloseConnection("other");
        ASSERT_EQ(shown.size(), 1) << form.toStdString();
        EXPECT_EQ(shown[0].text, message);
        EXPECT_EQ(shown[0].title, "Data Alert");
        EXPECT_TRUE(openings.isEmpty());
        EXPECT_EQ(count("SELECT count(*) FROM tblPERSONNEL"), 0);
    }
}

} // namespace
