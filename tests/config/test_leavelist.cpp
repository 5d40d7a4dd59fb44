/*
 * Runs the leave list through its window and entry dialog and checks the grid, the messages and
 * the rows in LEAVE. Rows are seeded by SQL before the window opens, buttons are clicked as a user
 * would, and stored() reads the table back as text. Dialogs and message boxes run inside the click
 * that raises them, so their answers are registered first; `shown` collects the messages in order
 * of appearance.
 */
#include "listfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The grid's columns by the table's columns.
constexpr int kDate = 0, kTime = 1, kLastName = 4, kDays = 7;

// The leave list through the menu: the window, its entry dialog and their answers.
class LeaveList : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        SetBusyTimeout(200);
        // The entry dialog proposes date and time from this clock. It stores 09:30:41 as 09:30:00,
        // so the seconds here show that they are dropped.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 41)));
        logIn("admin", "");
        gUIC = "N1234";
    }
    void TearDown() override {
        // The clock and the busy timeout outlive the fixture object, so without this the next test
        // in the process would inherit the fixed time and the short wait.
        Clock::reset();
        SetBusyTimeout(kBusyTimeoutMs);
        ListWindowTest::TearDown();
    }
    ListWindow* openLeave() { return open("mnuSetupLeave", "frmLeave"); }
    // Rows of LEAVE: date, time of day, last name, days (each "" for Null).
    static void seed(const QList<QStringList>& rows) {
        // nullif turns "" into Null. A time is put on the day 1899-12-30, so "14:30:00" becomes
        // "1899-12-30 14:30:00"; an empty one must not get the prefix, or it would be stored as a
        // date without a time instead of Null.
        for (const QStringList& r : rows)
            ExecuteSQL("INSERT INTO LEAVE (DATE, TIME, LNAME, DAYS) VALUES (nullif(?, ''), nullif(?, ''), "
                       "nullif(?, ''), nullif(?, ''))",
                       {r[0], r[1].isEmpty() ? QString() : "1899-12-30 " + r[1], r[2], r[3]});
    }
    // The stored rows in the table's order: every column, Null as "<null>".
    static QStringList stored(const QString& where = "1") {
        QSqlQuery q = Query("SELECT ifnull(DATE, '<null>'), ifnull(TIME, '<null>'), ifnull(SSN, '<null>'), "
                            "ifnull(RANK, '<null>'), ifnull(LNAME, '<null>'), ifnull(FNAME, '<null>'), "
                            "ifnull(IO, '<null>'), ifnull(DAYS, '<null>'), ifnull(TYPE, '<null>'), "
                            "ifnull(SN, '<null>'), ifnull(LEAVECTRL, '<null>') FROM LEAVE WHERE " +
                            where + " ORDER BY rowid");
        QStringList rows;
        while (q.next()) {
            QStringList values;
            // The limit is the number of columns in the SELECT above and has to change with it.
            for (int i = 0; i < 11; ++i)
                values << q.value(i).toString();
            rows << values.join('|');
        }
        return rows;
    }
    void dialog(ListWindow* w, const char* button, std::function<void(QWidget*)> act) {
        // The click does not return until the dialog is closed, so `act` has to be in place
        // beforehand.
        expectDialog(std::move(act));
        w->findChild<QPushButton*>(button)->click();
    }
    static void type(QWidget* d, const QString& name, const QString& keys) {
        auto* box = d->findChild<QLineEdit*>(name);
        d->activateWindow(); // as after a message box: focus moves count only in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        box->setFocus();
        // With the old text selected, the first key replaces it. The ASSERT above leaves just this
        // helper on failure, not the calling test.
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    static void tick(QWidget* d, const QString& name) { d->findChild<QCheckBox*>(name)->click(); }
    // Answers the prompt of Find or Search with the text in its box (txtInput1 for a date).
    void prompt(const QString& text, const QString& box = "txtInput") {
        // The lambda runs after prompt() has returned, so it captures both strings by value.
        expectDialog([text, box](QWidget* d) {
            Modal::setText(d, box, text);
            Modal::click(d, "cmdOK");
        });
    }
};

TEST_F(LeaveList, AnEmptyListHasOnlyAddUntilARowIsStored) {
    ListWindow* w = openLeave();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Leave List");
    const char* rowButtons[] = {"cmdDelete", "cmdEdit", "cmdPrint", "cmdFind", "cmdSearch"};
    for (const char* button : rowButtons)
        EXPECT_FALSE(enabled(w, button)) << button;

    dialog(w, "cmdAdd", [](QWidget* d) { Modal::click(d, "cmdOK"); }); // no change: nothing stored
    dialog(w, "cmdAdd", [](QWidget* d) {
        tick(d, "chkLeave_1");
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    EXPECT_TRUE(stored().isEmpty());
    for (const char* button : rowButtons)
        EXPECT_FALSE(enabled(w, button)) << button;

    // Only Out and Regular Leave ticked: the proposals are stored.
    dialog(w, "cmdAdd", [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "LEAVE LIST");
        tick(d, "chkLeave_1");
        tick(d, "chkType_0");
        Modal::click(d, "cmdOK");
    });
    // The codes are the box's index plus one: chkLeave_1 gives IO 2 and chkType_0 gives TYPE 1.
    // DAYS becomes 0, the staff group without a tick stays Null, and the leave control starts from
    // gUIC.
    EXPECT_EQ(stored(), QStringList{"2024-03-05|1899-12-30 09:30:00|<null>|<null>|<null>|<null>|2|0|1|<null>|N1234-"});
    for (const char* button : rowButtons)
        EXPECT_TRUE(enabled(w, button)) << button;
    EXPECT_EQ(column(w, kDate), QStringList{"2024/03/05"});
    EXPECT_EQ(column(w, kTime), QStringList{"0930"});
}

TEST_F(LeaveList, FindsByDateSearchesByNameAndSortsByDays) {
    seed({{"2005-03-14", "14:30:00", "JOHNSON", "10"},
          {"2005-03-14", "08:00:00", "SONNER", "30"},
          {"2005-03-15", "", "O'NEIL", "5"},
          {"2005-03-16", "", "BAKER", ""}});
    ListWindow* w = openLeave();
    EXPECT_EQ(column(w, kLastName), (QStringList{"BAKER", "JOHNSON", "O'NEIL", "SONNER"}));
    EXPECT_EQ(column(w, kDate), (QStringList{"2005/03/16", "2005/03/14", "2005/03/15", "2005/03/14"}));
    EXPECT_EQ(column(w, kTime), (QStringList{"", "1430", "", "0800"}));

    prompt("2005/03/14", "txtInput1");
    answer();
    w->findChild<QPushButton*>("cmdFind")->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Find Alart");
    EXPECT_EQ(shown[0].text, "2 records have been found.");
    EXPECT_EQ(column(w, kLastName), (QStringList{"JOHNSON", "SONNER"}));

    // The search ignores case and matches inside a name: "son" finds JOHNSON and SONNER.
    prompt("son");
    answer();
    w->findChild<QPushButton*>("cmdSearch")->click();
    EXPECT_EQ(shown[1].title, "Search Alart");
    EXPECT_EQ(column(w, kLastName), (QStringList{"JOHNSON", "SONNER"}));
    // O'NEIL is not among the rows on show, so a search must go over the whole table again. The
    // apostrophe must reach the query as plain text.
    prompt("o'n");
    answer();
    w->findChild<QPushButton*>("cmdSearch")->click();
    EXPECT_EQ(column(w, kLastName), QStringList{"O'NEIL"});

    // Emits the header's signal directly, without a mouse position. The sort brings back the full
    // list, with the days descending as numbers: 30, 10, 5, then Null. As text, 5 would come
    // first.
    w->grid()->horizontalHeader()->sectionClicked(kDays);
    EXPECT_EQ(column(w, kLastName), (QStringList{"SONNER", "JOHNSON", "O'NEIL", "BAKER"}));
}

TEST_F(LeaveList, OfTwoIdenticalRowsEditAndDeleteTouchOnlyTheCurrentOne) {
    seed({{"2005-03-14", "14:30:00", "TWIN", "3"}, {"2005-03-14", "14:30:00", "TWIN", "3"}});
    ListWindow* w = openLeave();
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
    dialog(w, "cmdEdit", [](QWidget* d) {
        type(d, "txtAdd_4", "7");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(column(w, kDays), (QStringList{"7", "3"}));
    EXPECT_EQ(stored("DAYS = 7").size(), 1);
    // Row 1 is the twin that still has 3 days. If the delete matched by the original values or
    // took the wrong row, the row with 7 would not be the one left.
    w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
    dialog(w, "cmdDelete", [](QWidget* d) { Modal::click(d, "cmdOK"); });
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(stored("DAYS = 7").size(), 1);
}

TEST_F(LeaveList, ARowChangedOnAnotherConnectionBringsTheOverwriteQuestion) {
    seed({{"2005-03-14", "14:30:00", "JOHNSON", "10"}});
    ListWindow* w = openLeave();
    dialog(w, "cmdEdit", [&](QWidget* d) {
        {
            // The change falls between loading the row and pressing OK. The inner block ends the
            // life of `other` before CloseConnection, as Qt wants no QSqlDatabase copy in use when
            // a connection is removed.
            const QSqlDatabase other = OpenConnection("other", gDbPath);
            ExecuteSQL("UPDATE LEAVE SET DAYS = 11", {}, other);
        }
        CloseConnection("other");
        type(d, "txtAdd_4", "12");
        // Accepts the overwrite, so the 12 typed here wins over the 11 stored meanwhile.
        answer("cmdOK");
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Update Warning");
    EXPECT_EQ(shown[0].helpId, 7200);
    EXPECT_EQ(column(w, kDays), QStringList{"12"});
}

TEST_F(LeaveList, TheEntryDialogChecksTimesAndDays) {
    ListWindow* w = openLeave();
    const auto text = [](QWidget* d, const char* name) { return d->findChild<QLineEdit*>(name)->text(); };
    // Tab makes the box lose the focus, which starts the time check; the zero wait lets events
    // posted by it run.
    const auto leave = [](QWidget* d, const char* name) {
        QTest::keyClick(d->findChild<QLineEdit*>(name), Qt::Key_Tab);
        QTest::qWait(0);
    };
    dialog(w, "cmdAdd", [&](QWidget* d) {
        // One bad hour and one bad minute: 24 is past 23, and 60 is past 59. The focus may return
        // a little later than the message closes, hence the wait below.
        for (const char* refused : {"2400", "1260"}) {
            answer();
            type(d, "txtAdd1_1", refused);
            leave(d, "txtAdd1_1");
            EXPECT_TRUE(QTest::qWaitFor([&] { return d->focusWidget() == d->findChild<QWidget*>("txtAdd1_1"); }))
                << refused;
        }
        type(d, "txtAdd1_1", "930");
        leave(d, "txtAdd1_1");
        EXPECT_EQ(text(d, "txtAdd1_1"), "0930");
        type(d, "txtAdd_0", "DOE");
        type(d, "txtAdd_4", "40000");
        answer();
        Modal::click(d, "cmdOK");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(text(d, "txtAdd_0"), "DOE");
        EXPECT_EQ(text(d, "txtAdd_4"), "40000");
        d->findChild<QLineEdit*>("txtAdd_4")->clear(); // a full box takes no key, selected or not
        type(d, "txtAdd_4", "00012");
        Modal::click(d, "cmdOK");
    });
    // Two refused times and one refused number of days. The valid "930" raises no message and is
    // padded to "0930".
    ASSERT_EQ(shown.size(), 3);
    for (int i : {0, 1})
        EXPECT_EQ(shown[i].text, "Invalid time or format.  Please input as hhmm.");
    EXPECT_EQ(shown[2].title, "Data Error");
    EXPECT_EQ(shown[2].text, "# of days must be a number from 0 to 32767.");
    EXPECT_EQ(stored().join('\n').toStdString(),
              "2024-03-05|1899-12-30 09:30:00|<null>|<null>|DOE|<null>|<null>|12|<null>|<null>|N1234-");
}

TEST_F(LeaveList, AStoredTypeOutsideItsGroupTicksNoTypeAndTheOtherGroupsStillLoad) {
    seed({{"2005-03-14", "14:30:00", "JOHNSON", "10"}});
    ExecuteSQL("UPDATE LEAVE SET TYPE = 7, SN = 1");
    ListWindow* w = openLeave();
    // This message is a QMessageBox raised while the row is loaded, so its handler is registered
    // before the edit dialog opens.
    Modal::next([this](QWidget* box) {
        shown.append({box->windowTitle(), qobject_cast<QMessageBox*>(box)->text(), 0});
        Modal::click(box, "OK");
    });
    dialog(w, "cmdEdit", [](QWidget* d) {
        // SN = 1 ticks chkStaff_0 even though TYPE = 7 matches no box. IO is Null in the seeded
        // row, so its group stays clear too.
        for (QCheckBox* box : d->findChildren<QCheckBox*>())
            EXPECT_EQ(box->isChecked(), box->objectName() == "chkStaff_0") << box->objectName().toStdString();
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains("AddLeave - ReadDataToControls")) << shown[0].text.toStdString();
}

} // namespace
