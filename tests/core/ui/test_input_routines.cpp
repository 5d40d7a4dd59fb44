/*
 * Tests the routines behind the input boxes: checking and completing dates and times, input masks,
 * trimming, key filtering and limits on ticked boxes. Answering() runs a call with an OK queued
 * and returns the message box it showed, so a test can tell silent acceptance from a refusal with
 * a message. Tables of cases feed the date and time checks, and the mask tests then run the same
 * kind of input through real line edits. The date pattern is program-wide and decides both the
 * separator and the wording of the date message.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/app/startup.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

struct InputRoutinesShown {
    QString title, text;
};

// Runs f, answering with OK the one message box it may show; which box it showed, if any.
template <class F> std::optional<InputRoutinesShown> Answering(F&& f) {
    std::optional<InputRoutinesShown> shown;
    // The action captures locals by reference, which holds because f runs and the queue is emptied
    // before this function returns.
    Modal::next([&](QWidget* d) {
        shown = InputRoutinesShown{d->windowTitle(), Modal::text(d, "lblmsg")};
        Modal::click(d, "cmdOK");
    });
    f();
    // Without this an unused OK would stay queued and answer the next window instead.
    Modal::reset();
    return shown;
}

const QString kDateMessage = "Incorrect date or format.  Please input as yyyy/mm/dd";

struct DateCase {
    QString text;
    bool valid;
    QString written; // the date in the program pattern, for valid dates
};

// Lets GoogleTest name a failing case by its text.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << '"' << c.text.toStdString() << '"';
}

class DateInput : public ProgramTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateInput, ChecksAndWritesInTheProgramPattern) {
    const DateCase c = GetParam();
    bool valid = false;
    const auto shown = Answering([&] { valid = ICR_DateCheckLong(c.text); });
    EXPECT_EQ(valid, c.valid);
    if (c.valid) {
        EXPECT_FALSE(shown);
        // An empty date is valid but is not passed to FormatNew, as there is nothing to rewrite.
        EXPECT_EQ(c.text.isEmpty() ? QString() : FormatNew(c.text, gDateFormat), c.written);
    } else {
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title, "Date Error");
        EXPECT_EQ(shown->text, kDateMessage);
    }
}

// The year decides on 29 February: "00" is 2000, a leap year, while "30" is 1930, which is not.
// Short years come with the month first, four-digit ones with the year first, and "0005" is still
// read as 2005. A date without its day is refused.
INSTANTIATE_TEST_SUITE_P(Cases, DateInput,
                         ::testing::Values(DateCase{"", true, ""}, DateCase{"2005/01/05", true, "2005/01/05"},
                                           DateCase{"2005/1/5", true, "2005/01/05"}, DateCase{"2005/02/30", false, ""},
                                           DateCase{"2005/13/01", false, ""}, DateCase{"2005/01/", false, ""},
                                           DateCase{"abc", false, ""},
                                           // Two-digit years: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999.
                                           DateCase{"01/01/29", true, "2029/01/01"},
                                           DateCase{"01/01/30", true, "1930/01/01"},
                                           DateCase{"02/29/00", true, "2000/02/29"}, DateCase{"02/29/30", false, ""},
                                           DateCase{"0005/01/05", true, "2005/01/05"}));

class InputRoutines : public ProgramTest {};

TEST_F(InputRoutines, DatesFollowTheWorkstationSeparator) {
    // Only the separator follows the sample; the year still comes first in masks, input and the
    // message.
    SetDatePattern("12.17.2026");
    EXPECT_EQ(ICR_Trim("____.__.__"), "");
    EXPECT_EQ(ICR_Trim("2005.01.05"), "2005.01.05");
    EXPECT_TRUE(ICR_DateCheckLong("2005.01.05"));
    const auto shown = Answering([] { ICR_DateCheckLong("2005.02.30"); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Incorrect date or format.  Please input as yyyy.mm.dd");

    QLineEdit box;
    SetDateMask(&box);
    EXPECT_EQ(MaskedText(&box), "____.__.__");
    // The mask supplies the dots, so only the digits are set.
    box.setText("20050105");
    EXPECT_EQ(MaskedText(&box), "2005.01.05");
}

struct TimeCase {
    QString text;
    QString result; // "9999" after the message
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << '"' << c.text.toStdString() << '"';
}

class TimeInput : public ProgramTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeInput, CompletesOrRefuses) {
    const TimeCase c = GetParam();
    QString result;
    const auto shown = Answering([&] { result = ICR_IsTime(c.text); });
    EXPECT_EQ(result, c.result);
    // "9999" is no valid time, so it can stand for a refusal, and a refusal must come with the
    // message.
    if (c.result == "9999") {
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title, "Time Error");
        EXPECT_EQ(shown->text, "Invalid time or format.  Please input as hhmm.");
    } else {
        EXPECT_FALSE(shown);
    }
}

// One or two digits are hours, so "5" gives 0500 and "23" gives 2300; three are one hour digit and
// the minutes, so "930" gives 0930. Hour 24, minute 60 and a fifth digit are refused, and an empty
// text gives the blank mask.
INSTANTIATE_TEST_SUITE_P(Cases, TimeInput,
                         ::testing::Values(TimeCase{"", "____"}, TimeCase{"5", "0500"}, TimeCase{"23", "2300"},
                                           TimeCase{"930", "0930"}, TimeCase{"2359", "2359"}, TimeCase{"0000", "0000"},
                                           TimeCase{"2400", "9999"}, TimeCase{"1260", "9999"}, TimeCase{"2460", "9999"},
                                           TimeCase{"12345", "9999"}));

TEST_F(InputRoutines, MaskedBoxesAreCheckedAndRewritten) {
    QLineEdit date;
    SetDateMask(&date);
    EXPECT_EQ(MaskedText(&date), gDateEmpty);
    // An empty box passes and keeps its blanks, so a date may be left out.
    EXPECT_TRUE(CheckDateBox(&date));
    EXPECT_EQ(MaskedText(&date), gDateEmpty);
    date.setText("20050105");
    EXPECT_TRUE(CheckDateBox(&date));
    EXPECT_EQ(MaskedText(&date), "2005/01/05");
    date.setText("20050230");
    // The outer expectation is that a message appeared, the inner one that the check failed. The
    // refused date stays in the box.
    EXPECT_TRUE(Answering([&] { EXPECT_FALSE(CheckDateBox(&date)); }));
    EXPECT_EQ(MaskedText(&date), "2005/02/30");

    QLineEdit time;
    SetTimeMask(&time);
    EXPECT_EQ(MaskedText(&time), "____");
    time.setText("2460");
    EXPECT_TRUE(Answering([&] { EXPECT_FALSE(CheckTimeBox(&time)); }));
    // The rewriting shows here: the mask holds "830_" until the check turns it into "0830".
    time.setText("830");
    EXPECT_TRUE(CheckTimeBox(&time));
    EXPECT_EQ(MaskedText(&time), "0830");
    time.clear();
    EXPECT_TRUE(CheckTimeBox(&time));
    EXPECT_EQ(MaskedText(&time), "____");
}

// Blanks at the end go too, but blanks at the start go only when a line break follows them: "
// Text  " keeps its indent, "  \r\nText" does not. A soft line break at the end is kept.
TEST(InputTexts, TrimHardReturnRemovesOnlyOuterLineBreaks) {
    EXPECT_EQ(TrimHardReturn("\r\n\r\nA line\r\n  "), "A line");
    EXPECT_EQ(TrimHardReturn("First\r\nSecond\r\n"), "First\r\nSecond");
    EXPECT_EQ(TrimHardReturn("  \r\nText"), "Text");
    EXPECT_EQ(TrimHardReturn("  Text  "), "  Text");
    EXPECT_EQ(TrimHardReturn("\r\n"), "");
    EXPECT_EQ(TrimHardReturn("Soft" + gSoftLineBreak), "Soft" + gSoftLineBreak);
}

TEST(InputTexts, TrimOfMaskedBoxesAndListLookup) {
    EXPECT_EQ(ICR_Trim("____/__/__"), "");
    EXPECT_EQ(ICR_Trim("  :  "), "");
    // Only the unfilled places at the end are cut, so the separator before them remains; a mask
    // with nothing filled in becomes empty.
    EXPECT_EQ(ICR_Trim("2005/01/__"), "2005/01/");
    EXPECT_EQ(ICR_Trim("2005/01/05"), "2005/01/05");
    // The list is searched without regard to case, and true means that the text is absent.
    EXPECT_FALSE(NotExist({"Jones", "Smith"}, "SMITH"));
    EXPECT_TRUE(NotExist({"Jones", "Smith"}, "SMYTHE"));
    EXPECT_TRUE(NotExist({}, "SMITH"));
}

TEST(InputKeys, CheckGrdFiltersByLengthAndDigits) {
    struct Case {
        int length, max;
        char key;
        bool digits;
        const char* allowed;
        bool passes;
    };
    // A text at or over its maximum takes no key at all, not even a digit. Below it, the digits
    // flag lets through digits and the characters in allowed; without the flag, allowed does not
    // matter and a letter passes.
    const Case cases[] = {
        {5, 5, '7', true, "", false}, {5, 5, 'a', false, "", false}, {6, 5, 'a', false, "", false},
        {0, 5, '7', true, ".", true}, {0, 5, '.', true, ".", true},  {0, 5, 'a', true, ".", false},
        {0, 5, '.', true, "", false}, {4, 5, 'a', false, "", true},  {0, 5, 'a', false, ".", true},
    };
    for (const Case& c : cases) {
        // The result is the key itself when it passes and 0 when it is swallowed.
        const int result = ICR_CheckGrd(c.length, c.max, c.key, c.digits, c.allowed);
        EXPECT_EQ(result, c.passes ? c.key : 0) << c.length << "/" << c.max << " key " << c.key;
    }
}

TEST(InputKeys, MultiChoiceGroupsKeepTheirMaximum) {
    QList<QCheckBox*> boxes;
    // This vector owns the boxes, while the list above holds plain pointers to them for OnlyThree.
    std::vector<std::unique_ptr<QCheckBox>> owned;
    for (int i = 0; i < 5; ++i) {
        owned.push_back(std::make_unique<QCheckBox>());
        boxes.append(owned.back().get());
        // The arguments are the group, the box just changed, the last index and the maximum.
        // Unticking a box inside the call fires toggled again, which is harmless because the count
        // is then back within the maximum.
        QObject::connect(owned.back().get(), &QCheckBox::toggled, [&boxes, i] { OnlyThree(boxes, i, 4, 3); });
    }
    boxes[0]->setChecked(true);
    boxes[1]->setChecked(true);
    boxes[2]->setChecked(true);
    EXPECT_TRUE(boxes[2]->isChecked());
    boxes[3]->setChecked(true);
    EXPECT_FALSE(boxes[3]->isChecked());
    // Freeing one place lets the box that was just refused be ticked.
    boxes[0]->setChecked(false);
    boxes[3]->setChecked(true);
    EXPECT_TRUE(boxes[3]->isChecked());

    // A group with a missing member and a maximum of two.
    QCheckBox a, b, c;
    // A null entry is skipped, so the group may keep its indexes when a member is missing.
    const QList<QCheckBox*> group = {nullptr, &a, &b, &c};
    a.setChecked(true);
    b.setChecked(true);
    // These boxes are not connected, so the routine is called by hand after each tick that
    // matters. Two ticks reach the maximum and stay; the third, at index 3, is taken back.
    OnlyThree(group, 2, 3, 2);
    EXPECT_TRUE(b.isChecked());
    c.setChecked(true);
    OnlyThree(group, 3, 3, 2);
    EXPECT_FALSE(c.isChecked());
}

} // namespace
