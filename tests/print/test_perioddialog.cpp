/*
 * Drives the print and spell check period dialog as a user would and checks what it proposes and
 * what it returns. Display blocks while the dialog is open, so each test first queues a handler
 * with Modal::next; the handler reads the boxes, types, and presses a button or closes the window.
 * Once Display has returned, the results are read from the frmPrint object. The clock is fixed in
 * SetUp because the proposed dates are counted from today. The parameter table covers the modes
 * and ways of closing, and a separate fixture covers rejected input.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/data/clock.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "print/frmPrint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Today is Tuesday 10 March 2026 in every case.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0));

QLineEdit* Box(QWidget* d, const QString& name) {
    return d->findChild<QLineEdit*>(name);
}

// Types into a box from empty, then leaves it with Tab (which runs its check).
void TypeAndLeave(QWidget* d, const QString& name, const QString& text) {
    // Focus moves count only in the active window (a closed message box may leave none active).
    d->activateWindow();
    // Without an active window the focus change below would not be delivered, and the check on
    // leaving the box would not run.
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    QLineEdit* box = Box(d, name);
    box->setFocus();
    // Lets the pending focus events run before typing; the same wait after Tab gives the check of
    // the box its turn.
    QTest::qWait(0);
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::qWait(0);
}

struct PeriodCase {
    const char* name;
    // Modes 0 to 2 print and modes 3 and 4 check spelling; the mode decides the default period,
    // the visible frame and which result flag OK sets.
    int mode;
    // Empty texts ask for the default period of the mode. Mode 2 replaces even filled ones with
    // the range from seven days before today to seven days after.
    QStringList proposals; // start date, start time, end date, end time
    bool djCode;
    std::function<void(QWidget*)> act; // before the button is pressed
    const char* button;                // "" for the close box
    QStringList boxes;                 // the mode's four boxes as the dialog opened
    const char* caption;
    // Kept in twips and converted with Twips() before it is compared with the pixel width.
    int widthTwips;
    // On OK, dates have slashes and times have colons, unlike the bare digits shown in the time
    // boxes. On cancel, the first four are the texts passed to Display, unformatted.
    QStringList results; // StartDate, StartTime, EndDate, EndTime, CLTo, CLFrom, DJCode
    bool print, spell;
};

void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.name;
}

// The lists below follow the order of the boxes: start date, start time, end date, end time.
const QStringList kEmpty = {"", "", "", ""};
const QStringList kToday = {"2026/03/10", "000000", "2026/03/10", "235959"};
const QStringList kYesterday = {"2026/03/09", "000000", "2026/03/09", "235959"};

class PeriodDialog : public ProgramTest, public ::testing::WithParamInterface<PeriodCase> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Clock::setNow(kNow);
    }
    // The status code switch and the wait cursor are global to the program. Pressing OK leaves the
    // cursor on, so both are reset here or they would reach the next test.
    void TearDown() override {
        gDJCode = false;
        HourglassOff();
        ProgramTest::TearDown();
    }
};

TEST_P(PeriodDialog, ProposesThePeriodAndReturnsItInFixedFormats) {
    const PeriodCase& c = GetParam();
    // Must be set before Display, since it decides whether the status code box is shown.
    gDJCode = c.djCode;
    // Both spell check modes share frame 3.
    const int frame = c.mode <= 2 ? c.mode : 3;
    QStringList boxes;
    QString caption;
    int width = 0;
    bool otherFramesHidden = true;
    Modal::next([&](QWidget* d) {
        // The boxes are numbered through all frames, four to each: frame 0 has txtAdd1_0 to
        // txtAdd1_3, frame 3 has txtAdd1_12 to txtAdd1_15. They are read before act can change
        // them.
        for (int i = 0; i < 4; ++i)
            boxes << Box(d, QString("txtAdd1_%1").arg(4 * frame + i))->displayText();
        caption = d->windowTitle();
        width = d->width();
        // Exactly one frame may be showing: each one's hidden flag must equal "is not the frame of
        // this mode", and a single mismatch makes the result false for good.
        for (int f = 0; f < 4; ++f)
            otherFramesHidden &= d->findChild<QWidget*>(QString("picadd_%1").arg(f))->isHidden() == (f != frame);
        if (c.act)
            c.act(d);
        // An empty name stands for closing the window; the Esc case uses it too, having sent its
        // key in act.
        if (QString(c.button).isEmpty())
            d->close();
        else
            Modal::click(d, QString(c.button));
    });
    frmPrint dialog;
    dialog.Display(4160, c.mode, c.proposals[0], c.proposals[1], c.proposals[2], c.proposals[3]);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(width, Twips(c.widthTwips));
    EXPECT_TRUE(otherFramesHidden);
    EXPECT_EQ((QStringList{dialog.StartDate(), dialog.StartTime(), dialog.EndDate(), dialog.EndTime(), dialog.CLTo(),
                           dialog.CLFrom(), dialog.DJCode()}),
              c.results);
    EXPECT_EQ(dialog.ResultPrint(), c.print);
    EXPECT_EQ(dialog.ResultSpell(), c.spell);
    EXPECT_EQ(QApplication::overrideCursor() != nullptr, c.print || c.spell) << "the hourglass stays on after OK";
}

// An empty function converts to false, so the handler skips the call for cases without an action.
const auto kNothing = std::function<void(QWidget*)>();

// clang-format off

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodDialog,
    ::testing::Values(
        PeriodCase{"CommLogPrintProposesToday", 0, kEmpty, false, kNothing, "cmdOK_0", kToday, "Print", 4600,
                   {"2026/03/10", "00:00:00", "2026/03/10", "23:59:59", "", "", ""}, true, false},
        PeriodCase{"DeskJournalPrintHidesTheStatusCodesWhenTheyAreOff", 1, kEmpty, false,
                   [](QWidget* d) {
                       EXPECT_TRUE(Box(d, "txtPrint_2")->isHidden());
                       EXPECT_TRUE(d->findChild<QLabel*>("lblPrint_15")->isHidden());
                   },
                   "cmdOK_1", kYesterday, "Print", 4600,
                   {"2026/03/09", "00:00:00", "2026/03/09", "23:59:59", "", "", ""}, true, false},
        PeriodCase{"DeskJournalPrintReturnsTheStatusCodesAsTyped", 1, kEmpty, true,
                   [](QWidget* d) {
                       EXPECT_FALSE(Box(d, "txtPrint_2")->isHidden());
                       // The blank after the comma and the one at the end must both come back in
                       // DJCode, which is returned untrimmed.
                       Modal::setText(d, "txtPrint_2", "A, B ");
                   },
                   "cmdOK_1", kYesterday, "Print", 4600,
                   {"2026/03/09", "00:00:00", "2026/03/09", "23:59:59", "", "", "A, B "}, true, false},
        PeriodCase{"LeavePrintAlwaysProposesTheFortnightAroundToday", 2,
                   {"2020/01/01", "120000", "2020/01/02", "130000"}, false, kNothing, "cmdOK_2",
                   {"2026/03/03", "000000", "2026/03/17", "235959"}, "Print", 3695,
                   {"2026/03/03", "00:00:00", "2026/03/17", "23:59:59", "", "", ""}, true, false},
        PeriodCase{"CommLogSpellCheckProposesToday", 3, kEmpty, false, kNothing, "cmdOK_3", kToday, "Spell Check",
                   3695, {"2026/03/10", "00:00:00", "2026/03/10", "23:59:59", "", "", ""}, false, true},
        PeriodCase{"DeskJournalSpellCheckProposesYesterday", 4, kEmpty, false, kNothing, "cmdOK_3", kYesterday,
                   "Spell Check", 3695, {"2026/03/09", "00:00:00", "2026/03/09", "23:59:59", "", "", ""}, false,
                   true},
        PeriodCase{"ProposalsAreFormatted", 0, {"2026-02-01", "08:15", "02/02/2026", "17:30:45"}, false, kNothing,
                   "cmdOK_0", {"2026/02/01", "081500", "2026/02/02", "173045"}, "Print", 4600,
                   {"2026/02/01", "08:15:00", "2026/02/02", "17:30:45", "", "", ""}, true, false},
        PeriodCase{"AShortTimeIsCompletedAndUnitFiltersKeepTheirBlanks", 0, kEmpty, false,
                   [](QWidget* d) {
                       // Three digits are read as hour and minutes: 930 gains a leading zero and
                       // two zeros for the seconds.
                       TypeAndLeave(d, "txtAdd1_1", "930");
                       EXPECT_EQ(Box(d, "txtAdd1_1")->displayText(), "093000");
                       Modal::setText(d, "txtPrint_0", "  A1 ");
                       Modal::setText(d, "txtPrint_1", "B2");
                   },
                   "cmdOK_0", kToday, "Print", 4600,
                   {"2026/03/10", "09:30:00", "2026/03/10", "23:59:59", "  A1 ", "B2", ""}, true, false},
        PeriodCase{"AnEmptiedBoxGivesAnEmptyResult", 3, kEmpty, false,
                   [](QWidget* d) {
                       // Box 12 is the start date and box 15 the end time of frame 3. Emptying
                       // them is allowed and gives empty results, while the two boxes between keep
                       // their proposals.
                       TypeAndLeave(d, "txtAdd1_12", "");
                       TypeAndLeave(d, "txtAdd1_15", "");
                       // An empty date box still displays the blanks and slashes of its input
                       // mask, so the display text is not empty although the result is.
                       EXPECT_EQ(Box(d, "txtAdd1_12")->displayText(), "____/__/__");
                   },
                   "cmdOK_3", kToday, "Spell Check", 3695, {"", "00:00:00", "2026/03/10", "", "", "", ""}, false,
                   true},
        PeriodCase{"CancelKeepsTheTextsPassed", 0, {"2026/01/05", "08:00", "", ""}, false,
                   [](QWidget* d) { TypeAndLeave(d, "txtAdd1_0", "20260202"); }, "cmdCancel_0",
                   {"2026/01/05", "080000", "2026/03/10", "235959"}, "Print", 4600,
                   {"2026/01/05", "08:00", "", "", "", "", ""}, false, false},
        PeriodCase{"EscCancels", 4, kEmpty, false, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, "",
                   kYesterday, "Spell Check", 3695, {"", "", "", "", "", "", ""}, false, false},
        PeriodCase{"TheCloseBoxCancels", 2, kEmpty, false, kNothing, "",
                   {"2026/03/03", "000000", "2026/03/17", "235959"}, "Print", 3695, {"", "", "", "", "", "", ""},
                   false, false}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });
// clang-format on

class PeriodChecks : public ProgramTest {
protected:
    // Repeats the fixed clock and the cursor reset of PeriodDialog for tests that take no
    // parameter.
    void SetUp() override {
        ProgramTest::SetUp();
        Clock::setNow(kNow);
    }
    void TearDown() override {
        HourglassOff();
        ProgramTest::TearDown();
    }
};

// Two bad entries are made in one dialog. Each must raise one message and bring the focus back to
// its own box rather than let it move on.
TEST_F(PeriodChecks, AnInvalidTimeOrDateIsToldAndKeepsTheFocus) {
    QStringList told;
    QWidget* focusAfterTime = nullptr;
    QWidget* focusAfterDate = nullptr;
    const auto note = [&](QWidget* m) {
        told << m->windowTitle() + ": " + Modal::text(m, "lblmsg");
        Modal::click(m, "cmdOK");
    };
    Modal::next([&](QWidget* d) {
        // Queued before the typing, because leaving the box opens the message at once or soon
        // after, and something must be there to answer it.
        Modal::next(note);
        // Neither the hour 25 nor the minute 61 exists.
        TypeAndLeave(d, "txtAdd1_1", "2561");
        EXPECT_TRUE(QTest::qWaitFor([&] { return told.size() == 1; }));
        // The focus returns only after the message has closed, so pending events get a moment
        // before it is read.
        QTest::qWait(20);
        focusAfterTime = d->focusWidget();
        // The bad time has to go first: moving on to the date box leaves this one again, and its
        // check would raise a second time message. An empty box passes.
        Box(d, "txtAdd1_1")->clear();
        Modal::next(note);
        // Eight digits in the right form, but February has no day 30.
        TypeAndLeave(d, "txtAdd1_2", "20260230");
        EXPECT_TRUE(QTest::qWaitFor([&] { return told.size() == 2; }));
        QTest::qWait(20);
        focusAfterDate = d->focusWidget();
        Modal::click(d, "cmdCancel_0");
    });
    frmPrint dialog;
    dialog.Display(4160, CommLogPrint, "", "", "", "");
    EXPECT_EQ(told, (QStringList{"Time Error: Invalid time or format.  Please input as hhmmss.",
                                 "Date Error: Incorrect date or format.  Please input as yyyy/mm/dd"}));
    EXPECT_EQ(focusAfterTime ? focusAfterTime->objectName() : "", "txtAdd1_1");
    EXPECT_EQ(focusAfterDate ? focusAfterDate->objectName() : "", "txtAdd1_2");
    EXPECT_FALSE(dialog.ResultPrint());
}

} // namespace
