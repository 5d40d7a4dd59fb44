/*
 * Prints the four register cards from seeded rows and checks the place and form of their values on
 * the page. Each card test stores a person and a register row, prints through printCard and
 * measures the words it gets back. The expected positions depend on the length of the values,
 * since long names, makes and remarks take more lines than short ones. The splitting rule itself
 * is tested first, without any printing.
 */
#include "cardfixture.h"

#include "core/data/database.h"
#include "print/printstate.h"
#include "roster/registercards.h"

#include <QDate>
#include <QLocale>

namespace {

// A text of up to the limit stays whole, as the one of 23 characters does. The one of 24 is cut
// behind its last break within the limit, which leaves 22 characters on the first line. The second
// line is not cut again: with a limit of 5, "AB " is followed by all 24 remaining letters.
TEST(CardLineSplit, CutsAfterTheLastBreakWithinTheLimitAndKeepsTheRestWhole) {
    const struct {
        const char* name;
        QString value;
        int limit;
        // Decides what happens when there is no break within the limit: true fills the first line
        // up to the limit, false leaves it empty and moves the whole text to the second.
        bool cutAtLimit;
        // The break character stays at the end of the first line. A blank that comes after the
        // limit opens the second line, as in " JK".
        QStringList lines;
    } cases[] = {
        {"at the limit", "ABCDEFGHIJ ABCDEFGHIJ X", 23, false, {"ABCDEFGHIJ ABCDEFGHIJ X"}},
        {"one past", "ABCDEFGHIJ ABCDEFGHIJ XY", 23, false, {"ABCDEFGHIJ ABCDEFGHIJ ", "XY"}},
        {"no break", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 23, false, {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}},
        {"no break, cut", "MERCEDESBENZ", 10, true, {"MERCEDESBE", "NZ"}},
        {"blank after comma", "ABCDEFGHI, JK", 10, false, {"ABCDEFGHI,", " JK"}},
        {"long rest", "AB CDEFGHIJKLMNOPQRSTUVWXYZ", 5, false, {"AB ", "CDEFGHIJKLMNOPQRSTUVWXYZ"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardLineSplit(c.value, c.limit, ". ,", c.cutAtLimit), c.lines) << c.name;
}

TEST_F(CardTest, TheVehicleCardPutsEachValueInItsBox) {
    // The codes are picked for their special cases: branch 6 is printed as the text in
    // BranchOther, and the sex and race codes are ones the card does not print as they stand.
    const qint64 pid = seed("tblPERSONNEL", {{"Grade", "CDR"},
                                             {"FirstName", "ALEXANDER"},
                                             {"LastName", "WORTHINGTON"},
                                             {"BRANCH", 6},
                                             {"BranchOther", "NOAA"},
                                             {"Status", 2.5},
                                             {"WorkPhone", "555-123-4567"},
                                             {"SEX", "x"},
                                             {"RACE", "Q"},
                                             {"HEIGHT", "510"},
                                             {"WEIGHT", "180"},
                                             {"HAIR", "BRN"},
                                             {"EYE", "BLU"},
                                             {"POB", "BOSTON"},
                                             {"Exp_Date", "2025-06-30"}});
    // The make has 12 characters without a break and style 9 takes its text from VehStyleOther.
    const qint64 vid = seed("tblVEHICLE", {{"PID", pid},
                                           {"VehMake", "MERCEDESBENZ"},
                                           {"VehStyle", 9},
                                           {"VehStyleOther", "LIMO"},
                                           {"VehPlate", "ABC123"},
                                           {"VehState", "VA"},
                                           {"EXPIRE", "2506"}});
    const QList<PdfWord> words = printCard(Register::Vehicle, pid, vid);

    ExpectAt(words, "TESTVILLE", 30, 32, 150);
    ExpectAt(words, "VEHICLE REGISTRATION", 30, 36, 150);
    ExpectAt(words, "1. NAME", 31.5, 43);
    ExpectAt(words, "EXPIRATION", 108, 63, 25);
    // The long name takes two lines, at 45 and 48. A short one stands on a single line at 46, as
    // the next test shows.
    ExpectAt(words, "CDR ALEXANDER", 31.5, 45);
    ExpectAt(words, "WORTHINGTON", 31.5, 48);
    // Cut after ten characters, since the make has no break. The two halves stand 1 mm above and
    // 1.5 mm below the line at 87 that a short make uses.
    ExpectAt(words, "MERCEDESBE", 63.5, 86);
    ExpectAt(words, "NZ", 63.5, 88.5);
    ExpectAt(words, "555-123-4567", 154.5, 75);
    ExpectAt(words, "NOAA", 31.5, 66);
    ExpectAt(words, "Res", 60, 66, 20); // 2.5 rounds to the even 2
    ExpectAt(words, "LIMO", 106.5, 87);
    // The sex code "x" becomes U, and the race code "Q" leaves its place empty between the two
    // slashes.
    ExpectAt(words, "U//510/180/BRN/BLU", 106.5, 56);
    ExpectAt(words, "2025/06/30", 108, 66, 25);
    ExpectAt(words, "BOSTON", 134.5, 48);
    // The birthplace belongs on the lower line of its box, so nothing may begin at the height
    // where the long name starts.
    ExpectNothingAt(words, 134.5, 45);
    ExpectAt(words, "VA", 52, 87, 10);
    ExpectAt(words, "2506", 163, 96, 18);
}

TEST_F(CardTest, TheVehicleCardPrintsAShortNameOnOneLineAndNothingForAnEmptyCode) {
    const qint64 pid = seed("tblPERSONNEL", {{"Grade", "LT"}, {"FirstName", "JOHN"}, {"LastName", "SMITH"}});
    const qint64 vid = seed("tblVEHICLE", {{"PID", pid}, {"VehMake", "FORD"}});
    const QList<PdfWord> words = printCard(Register::Vehicle, pid, vid);

    ExpectAt(words, "LT JOHN SMITH", 31.5, 46);
    ExpectAt(words, "FORD", 63.5, 87);
    // The whole width of the line is compared, so this covers the expiration date's box at 108 as
    // well.
    EXPECT_EQ(LineAt(words, 66), "") << "no branch, status or badge";
}

TEST_F(CardTest, TheCitationCardRunsItsRemarksOnAndPrintsTheTimeAsFourDigits) {
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}, {"DLICENSE", "D1234567"}, {"DLICENSEST", "VA"}});
    // Seven times 20 characters and ten more make 150, enough for three printed lines.
    const QString remarks = QString("parked on the grass ").repeated(7) + "near gates";
    ASSERT_EQ(remarks.size(), 150);
    // The time is stored with a day in front of it. Only the hour and minute are printed, without
    // a colon.
    const qint64 tid = seed("TRAFFIC", {{"PID", pid},
                                        {"DATE", "2024-03-05"},
                                        {"TIME", "1899-12-30 14:15:00"},
                                        {"REMARKS", remarks},
                                        {"OFFICER", "MA1 BOND"}});
    QList<PdfWord> words = printCard(Register::Traffic, pid, tid);

    ExpectAt(words, "1415", 105, 66, 25);
    ExpectAt(words, "2024/03/05", 80, 66, 25);
    ExpectAt(words, "D1234567", 131.5, 66);
    ExpectAt(words, "VA", 168, 66, 12);
    QStringList lines;
    // Where the lines break depends on the width of the letters, so no break is fixed here. Each
    // line has to start at the box's left edge, and together they have to give the remarks back.
    // The blank line at 92 shows that there are no more than three.
    for (double y : {83, 86, 89}) {
        lines << LineAt(words, y);
        ExpectAt(words, lines.last().section(' ', 0, 0), 31.5, y);
    }
    EXPECT_EQ(lines.join(' '), remarks.simplified());
    EXPECT_EQ(LineAt(words, 92), "");
    ExpectAt(words, "MA1 BOND", 31.5, 104);

    ExecuteSQL("UPDATE TRAFFIC SET REMARKS = NULL, TIME = NULL WHERE TID = ?", {tid});
    // Set to zero so that the values checked below can only come from this print. They have to be
    // set even when there are no remarks to lay out.
    gFrameHeight = gLineHeight = 0;
    words = printCard(Register::Traffic, pid, tid);
    EXPECT_EQ(LineAt(words, 83), "");
    ExpectNothingAt(words, 105, 66);
    EXPECT_EQ(gFrameHeight, 258);
    EXPECT_EQ(gLineHeight, 3);
}

// The 60 characters of the duty station are cut behind "PATROL ", that is after 51, and go on 4 mm
// lower. The remark of 50 characters stays on one line.
TEST_F(CardTest, TheWeaponCardSplitsTheDutyStationAndPrintsTheDateInTheShortDateForm) {
    const QString duty = "SECURITY DEPARTMENT, NAVAL STATION NORFOLK, PATROL DIVISIONS";
    ASSERT_EQ(duty.size(), 60);
    const QString remark = "RIFLE KEPT IN THE ARMORY LOCKER NUMBER 12 OF BAY 4";
    ASSERT_EQ(remark.size(), 50);
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}, {"DutyStation", duty}});
    const qint64 wid = seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R-77"}, {"DATE", "2024-03-05"}, {"REMARKS", remark}});
    const QList<PdfWord> words = printCard(Register::Weapon, pid, wid);

    ExpectAt(words, "WEAPON REGISTRATION", 30, 36, 150);
    ExpectAt(words, "SECURITY DEPARTMENT, NAVAL STATION NORFOLK, PATROL", 31.5, 75);
    ExpectAt(words, "DIVISIONS", 31.5, 79);
    // This card uses the system's short date form, unlike the citation and interview cards with
    // their fixed year/month/day, so the expected text has to come from the same locale.
    ExpectAt(words, QLocale::system().toString(QDate(2024, 3, 5), QLocale::ShortFormat), 56, 87, 24);
    ExpectAt(words, "R-77", 31.5, 87);
    ExpectAt(words, remark, 31.5, 96);
}

TEST_F(CardTest, TheInterviewCardLeavesAnEmptyTimeOutAndAMissingRowGivesTheFrameOnly) {
    const qint64 pid = seed("tblPERSONNEL", {{"FirstName", "ANN"}, {"LastName", "LEE"}, {"MARKS", "SCAR"}});
    const qint64 iid = seed("INTERVW", {{"PID", pid}, {"DATE", "2024-03-05"}, {"SITUATION", "LOITERING NEAR GATE"}});
    QList<PdfWord> words = printCard(Register::Interview, pid, iid);
    ExpectAt(words, "2024/03/05", 31.5, 75);
    // The row was stored without a time, and the box next to the date has to stay empty rather
    // than show midnight.
    ExpectNothingAt(words, 55, 75);
    ExpectAt(words, "LOITERING NEAR GATE", 31.5, 79);
    ExpectAt(words, "SCAR", 31.5, 66);
    ExpectAt(words, "OPNAV 5527/21", 31.5, 120);

    // The person stays in the table and only the interview goes. The card then has its title,
    // captions and form number, but none of the person's values either.
    ExecuteSQL("DELETE FROM INTERVW WHERE IID = ?", {iid});
    words = printCard(Register::Interview, pid, iid);
    ExpectAt(words, "FIELD INTERVIEW CARD", 30, 36, 150);
    ExpectAt(words, "1. NAME", 31.5, 43);
    ExpectAt(words, "13. LOCATION OF INTERVIEW", 106.5, 111);
    ExpectAt(words, "OPNAV 5527/21", 31.5, 120);
    // Goes through all the words of the PDF, because a value could also turn up outside its own
    // box.
    for (const PdfWord& w : words)
        EXPECT_TRUE(w.text != "LEE" && w.text != "SCAR" && w.text != "LOITERING") << w.text.toStdString();
}

} // namespace
