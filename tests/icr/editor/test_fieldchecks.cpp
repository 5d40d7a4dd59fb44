/*
 * Drives the editor's text boxes as a user would and checks what they show, which messages appear
 * and what reaches tblICR. Answers to message boxes are queued before the action that raises them,
 * and the texts gather in a shared list that the tests clear before each editor session. The first
 * test covers capitals, times and date order one box at a time under a fixed clock; the second
 * follows one report's incident number through OK, Esc, Cancel and the supplemental question.
 */
#include "editorfixture.h"
#include "storedcolumn.h"

#include "core/data/clock.h"
#include "core/data/general.h"
#include "core/data/state.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

QLineEdit* Box(QWidget* w, const QString& name) {
    return w->findChild<QLineEdit*>(name);
}

// Types into a box from empty and leaves it with Tab, which runs its check.
void TypeAndLeave(QWidget* w, const QString& name, const QString& text) {
    // Focus changes take effect only in the active window, and it is the loss of focus that runs
    // the check.
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit* box = Box(w, name);
    box->setFocus();
    QTest::qWait(0);
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::qWait(0);
}

// A stored date as the date box shows it, and as its digits are typed.
QString Shown(const QString& iso) {
    return FormatNew(iso, gDateFormat);
}
QString Digits(const QString& iso) {
    // The separators go, since only digits are typed: a date shown as 03/11/2024 gives 03112024.
    // Going through Shown keeps the order of day, month and year that gDateFormat sets.
    return Shown(iso).remove(QRegularExpression("[^0-9]"));
}

class FieldCheckTest : public EditorTest {
protected:
    void TearDown() override {
        Clock::reset();
        EditorTest::TearDown();
    }
    // Notes the next message box and answers it with the button.
    void answer(const QString& button = "cmdOK") {
        // The button is captured by value because the handler runs after this call has returned.
        // Two calls in a row answer two boxes in that order.
        Modal::next([this, button](QWidget* d) {
            shown << d->windowTitle() + ": " + Modal::text(d, "lblmsg");
            Modal::click(d, button);
        });
    }
    QStringList shown;
};

TEST_F(FieldCheckTest, BoxesTakeTheirValuesOrRefuseThemWithTheirMessages) {
    struct Case {
        const char* name;
        QString box, typed, shown, message;
        QString from = {};
    };
    // Makes 2024-03-11 tomorrow, while the order cases use 1 and 5 March, both past, so the future
    // check cannot answer for them.
    Clock::setNow(QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    // With start 2300 and end 0000 the pair passes when the start is typed and is refused when the
    // end is: in these cases the time order is checked on the end box.
    const Case cases[] = {
        {"ORI in capitals without signs", "txtICR_0", "ab-/c", "ABC", ""},
        {"an hour", "txtICR1_1", "7", "0700", ""},
        {"three digits", "txtICR1_1", "930", "0930", ""},
        {"an impossible time", "txtICR1_1", "2460", "", "Time Error: Invalid time or format.  Please input as hhmm."},
        {"a start date tomorrow", "txtICR1_2", Digits("2024-03-11"), gDateEmpty,
         "Date Error: Start date must not be a future date."},
        {"an end date tomorrow", "txtICR1_3", Digits("2024-03-11"), Shown("2024-03-11"), ""},
        {"a start after the end", "txtICR1_2", Digits("2024-03-05"), gDateEmpty,
         "Data Error: Start date must be smaller than or equal to End date.", "txtICR1_3=" + Shown("2024-03-01")},
        {"an end before the start", "txtICR1_3", Digits("2024-03-01"), gDateEmpty,
         "Date Error: End date must be greater than or equal to Start date.", "txtICR1_2=" + Shown("2024-03-05")},
        {"a start time late in the day", "txtICR1_4", "2300", "2300", "", "txtICR1_5=0000"},
        {"an end time at midnight", "txtICR1_5", "0000", "____",
         "Time Error: End time must be greater than or equal to Start time.", "txtICR1_4=2300"},
    };
    const qint64 id = seedReport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        edit(id, "ANN", [&](frmICRAdd* w) {
            if (!c.from.isEmpty()) {
                const QStringList other = c.from.split('=');
                Box(w, other[0])->setText(other[1]);
            }
            if (!c.message.isEmpty())
                answer();
            TypeAndLeave(w, c.box, c.typed);
            if (!c.shown.isEmpty()) {
                EXPECT_EQ(Box(w, c.box)->displayText(), c.shown);
            }
            if (!c.message.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return w->focusWidget() == Box(w, c.box); }));
                Box(w, c.box)->clear(); // as the user mends it before leaving by Cancel
            }
        });
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(FieldCheckTest, AnInitialReportKeepsItsIncidentNumberToItself) {
    // The first two are Initial reports under the same ORI, so their numbers can clash; the third
    // has type 2, so sharing its number is no conflict.
    const qint64 id = seed("tblICR", {{"IncidNo", "240001200001"}, {"ORI", "N1"}, {"ReportType", 1}});
    seed("tblICR", {{"IncidNo", "240001200002"}, {"ORI", "N1"}, {"ReportType", 1}});
    seed("tblICR", {{"IncidNo", "2400'1200003"}, {"ORI", "N1"}, {"ReportType", 2}});

    // An 11-digit number is refused on OK; Esc leaves without the check. Cancel leaves after the
    // refusal, without saving the report row.
    shown.clear();
    edit(id, "ANN", [&](frmICRAdd* w) {
        // Set without leaving the box, so the short number is first refused on OK.
        Box(w, "txtICR_1")->setText("24000120000");
        answer();
        Modal::click(w, "cmdOK");
        EXPECT_TRUE(w->isVisible());
        answer("cmdOK");
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(shown, QStringList({"Data Error: Incident # must be 12 digits.", "Warning: Discard the change?"}));
    shown.clear();
    edit(id, "ANN", [&](frmICRAdd* w) {
        Box(w, "txtICR_1")->setText("24000120000");
        // Cancel raises two boxes in turn, the refusal and then the notice, so both answers must
        // be waiting.
        answer();
        answer();
        Modal::click(w, "cmdCancel");
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(shown, QStringList({"Data Error: Incident # must be 12 digits.",
                                  "Data Alert: This report is closed without saving its changes."}));
    EXPECT_EQ(Stored(id, "IncidNo"), "240001200001");

    // Its own number is no conflict; another Initial report's is, unless this one is supplemental.
    shown.clear();
    edit(id, "ANN", [&](frmICRAdd* w) {
        TypeAndLeave(w, "txtICR_1", "240001200001");
        EXPECT_TRUE(shown.isEmpty());
        // Cancel says the report is not supplemental, which brings the in-use message and returns
        // focus to the number. OK then asks again, and this time cmdOK turns the report into type
        // 2, so the taken number can be saved.
        answer("cmdCancel");
        answer();
        TypeAndLeave(w, "txtICR_1", "240001200002");
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->focusWidget() == Box(w, "txtICR_1"); }));
        answer("cmdOK");
        Modal::click(w, "cmdOK");
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(shown, QStringList({"Data Alert: Is this a supplemental report?",
                                  "Data Alert: [240001200002] is already in use.\r\nThis ICR must be supplemental",
                                  "Data Alert: Is this a supplemental report?"}));
    EXPECT_EQ(Stored(id, "ReportType"), "2");
    EXPECT_EQ(Stored(id, "IncidNo"), "240001200002");

    // A number holding a quote is looked up as it stands.
    ExecuteSQL("UPDATE tblICR SET ReportType = 1 WHERE IncidID = ?", {id});
    // The report is Initial again, so its number is checked once more; the quote counts towards
    // the 12 characters, and the report already holding this number is type 2, so no message
    // comes.
    shown.clear();
    edit(id, "ANN", [&](frmICRAdd* w) {
        TypeAndLeave(w, "txtICR_1", "2400'1200003");
        Modal::click(w, "cmdOK");
    });
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(errors(), QStringList());
    EXPECT_EQ(Stored(id, "IncidNo"), "2400'1200003");
}

} // namespace
