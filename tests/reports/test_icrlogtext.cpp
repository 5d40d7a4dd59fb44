/*
 * Checks the text functions behind the ICR log without a window or rows in a database: header,
 * closing line, person texts, entries, the line breaking of offenses, addresses and narratives,
 * and the cut into pages. The widths hang together: a line has 77 columns, an entry's first 14 go
 * to the report number and two blanks, and 63 remain for its items. Item texts are broken to that
 * width first, and the page cut later counts lines as the print wraps them.
 */
#include "core/data/apperror.h"
#include "core/data/state.h"
#include "print/TextReport.h"
#include "print/textwrap.h"
#include "reports/icrlog.h"

#include <gtest/gtest.h>

namespace {

const QDate kToday(2024, 3, 5);

// The order is From, Via, To, two copy lines, title and prepared-by; the routing texts stay empty
// here.
LogHeadings Headings(const QString& title = "ICR LOG", const QString& preparedBy = "SMITH") {
    return {"", "", "", "", "", title, preparedBy};
}

// A text that ends in a line break gives one more, empty, string at the end, which the expected
// lists include.
QStringList IcrLogLines(const QString& text) {
    return text.split(gCrLf);
}

TEST(IcrLogText, TheHeaderCentresTheTitleRoundingHalvesToEven) {
    struct Case {
        int titleLength, blanks;
    };
    // The blanks are (77 - length) / 2: 8 letters give 34.5 and 10 give 33.5, both rounded to 34.
    // From 77 letters on nothing is left, and one blank still stands.
    for (const Case& c : {Case{7, 35}, Case{8, 34}, Case{10, 34}, Case{77, 1}, Case{90, 1}}) {
        SCOPED_TRACE(c.titleLength);
        const QString title(c.titleLength, u'T');
        EXPECT_EQ(IcrLogLines(LogHeader(Headings(title), kToday)).at(2), QString(c.blanks, u' ') + title);
    }
    // All routing boxes blank: the From line is the date alone, then an empty line, title and rule.
    EXPECT_EQ(IcrLogLines(LogHeader(Headings(), kToday)),
              (QStringList{QString(67, u' ') + "2024/03/05", "", QString(35, u' ') + "ICR LOG", QString(77, u'-')}));
}

TEST(IcrLogText, RoutingLinesLineUpAndTheFromLineEndsWithTheDate) {
    const LogHeadings headings{"NAS KEY WEST", "", "COMNAVREG", "FILE", "", "ICR LOG", "SMITH"};
    const QStringList lines = IcrLogLines(LogHeader(headings, kToday));
    EXPECT_EQ(lines.at(0), "From:   NAS KEY WEST" + QString(47, u' ') + "2024/03/05");
    EXPECT_EQ(lines.at(0).size(), 77);
    // Empty Via and second copy texts take no line, so To follows From directly.
    EXPECT_EQ(lines.mid(1, 3), (QStringList{"To:     COMNAVREG", "Copy 1: FILE", ""}));
    // A From text that leaves no room for the date ends the log with an error.
    EXPECT_NO_THROW(LogHeader({QString(59, u'F'), "", "", "", "", "T", ""}, kToday));
    // 8 + 60 + 10 columns make 78, one more than the line has.
    EXPECT_THROW(LogHeader({QString(60, u'F'), "", "", "", "", "T", ""}, kToday), AppError);
}

TEST(IcrLogText, TheCountLineEndsInColumn77) {
    // 27 columns of count, 32 blanks and 18 of prepared-by text make 77. It is the third line,
    // after an empty one and the rule.
    const QString three = IcrLogLines(LogClosing(3, "SMITH")).at(2);
    EXPECT_EQ(three, "Number of reports listed: 3" + QString(32, u' ') + "Prepared by: SMITH");
    EXPECT_EQ(three.size(), 77);
    EXPECT_EQ(
        IcrLogLines(LogClosing(0, "")),
        (QStringList{"", QString(77, u'-'), "Number of reports listed: 0" + QString(37, u' ') + "Prepared by: ", ""}));
    // A prepared-by text too long for the line follows two blanks.
    EXPECT_EQ(IcrLogLines(LogClosing(12, QString(40, u'P'))).at(2),
              "Number of reports listed: 12  Prepared by: " + QString(40, u'P'));
}

// The slash stands even without grade or branch, and a missing last name leaves the comma in
// front. Branches 1 to 5 print as names, 6 prints the other text, and an unlisted number such as 0
// prints as it is.
TEST(IcrLogText, PersonTexts) {
    struct Case {
        QString last, first, grade, branch, other, text;
    };
    for (const Case& c :
         {Case{"DOE", "JOHN", "E4", "2", "", "DOE, JOHN/E4 USN"}, Case{"DOE", "", "", "", "", "DOE/"},
          Case{"", "JANE", "O3", "1", "", ", JANE/O3 USA"}, Case{"ROE", "", "", "6", "NOAA", "ROE/ NOAA"},
          Case{"ROE", "", "", "0", "", "ROE/ 0"}, Case{"ROE", "", "GS9", "3", "", "ROE/GS9 USAF"},
          Case{"ROE", "", "", "4", "", "ROE/ USMC"}, Case{"ROE", "", "", "5", "", "ROE/ USCG"}}) {
        EXPECT_EQ(PersonText(c.last, c.first, c.grade, c.branch, c.other), c.text);
    }
}

TEST(IcrLogText, EntriesIndentTheirFurtherLinesUnderTheFirstItem) {
    LogEntry alone("240001200001");
    EXPECT_EQ(alone.Text(), "240001200001");
    LogEntry entry("240001200001");
    // 77 less the 12 digits of the number and two blanks.
    EXPECT_EQ(entry.Width(), 63);
    entry.AddLine("Victim:    DOE, JOHN/E4 USN");
    // Each added line ends in a line break, whereas the entry without lines above is the bare
    // number.
    entry.AddLine("Officer:   SGT ROCK");
    EXPECT_EQ(entry.Text(),
              "240001200001  Victim:    DOE, JOHN/E4 USN\r\n" + QString(14, u' ') + "Officer:   SGT ROCK\r\n");
}

TEST(IcrLogText, OffenseTextsTakeAtMostThreeLines) {
    // With no break within the width the first two lines stay empty, and the third takes the whole
    // rest, however long.
    const QString unbroken(140, u'x');
    EXPECT_EQ(OffenseLines(unbroken, 63), (QStringList{"", "", unbroken}));
    EXPECT_EQ(OffenseLines("13A - Aggravated Assault", 63), QStringList{"13A - Aggravated Assault"});
    // The first line ends after the comma at 57 characters, since the next part would bring it to
    // 78. The second ends after the colon, and the third keeps its 72 characters although the
    // width is 63.
    const QString words = "13A - " + QString(50, u'a') + "," + QString(20, u'b') + ":" + QString(70, u'c') + " d";
    EXPECT_EQ(OffenseLines(words, 63),
              (QStringList{"13A - " + QString(50, u'a') + ",", QString(20, u'b') + ":", QString(70, u'c') + " d"}));
    // An address longer than the width keeps what ends at its last break; the rest is not printed.
    EXPECT_EQ(AddressLines("  Main Gate\r\n", 63), QStringList{"Main Gate"});
    EXPECT_EQ(AddressLines(QString(60, u'a') + ", " + QString(10, u'b'), 63), QStringList{QString(60, u'a') + ", "});
    // Without a break nothing can be kept, but one empty line remains; an address of blanks and
    // line breaks only gives no line.
    EXPECT_EQ(AddressLines(QString(70, u'a'), 63), QStringList{""});
    EXPECT_EQ(AddressLines(" \r\n ", 63), QStringList{});
}

TEST(IcrLogText, TheNarrativeGivesItsFirstParagraphOnly) {
    EXPECT_EQ(FirstParagraphLines("\r\n\r\n", 63), QStringList{});
    EXPECT_EQ(FirstParagraphLines("", 63), QStringList{});
    EXPECT_EQ(FirstParagraphLines("\r\n  Subject fled.  \r\nSecond paragraph.", 63), QStringList{"Subject fled."});
    // A word longer than the width is cut at the width; lines lose their leading blanks.
    const QString word(70, u'w');
    EXPECT_EQ(FirstParagraphLines(word + "  end", 63), (QStringList{word.left(63), QString(7, u'w') + "  end"}));
    // The first line takes 62 letters and one of the three blanks to fill 63. The other two would
    // lead the next line and are dropped.
    EXPECT_EQ(FirstParagraphLines(QString(62, u'a') + "   b", 63), (QStringList{QString(62, u'a') + " ", "b"}));
}

// Pages of the log are cut where the printing wraps (at blanks only), 55 printed lines a page.
TEST(IcrLogPages, EveryPagePrintsAtMost55Lines) {
    struct Case {
        const char* name;
        QString longLine;
        QString page1Last, page2First;
    };
    // 60 letters, a blank and 39 letters: the cut comes after the blank, at 61, as the 39 no
    // longer fit within 77.
    const QString hundred = QString(60, u'a') + " " + QString(39, u'b');
    // Commas are no break for the print, unlike in offense texts, so these 100 characters are cut
    // at 77 and leave 23.
    const QString commas = QStringList(50, "x,").join("");
    for (const Case& c : {Case{"a 100-character line at the 55th", hundred, QString(60, u'a') + " ", QString(39, u'b')},
                          Case{"commas cut as the printing cuts", commas, commas.left(77), commas.mid(77)}}) {
        SCOPED_TRACE(c.name);
        // After 54 short lines only the first piece of the long one fits on page 1; its rest must
        // open page 2, ahead of "next".
        const QString text = QStringList(54, "line").join(gCrLf) + gCrLf + c.longLine + gCrLf + "next" + gCrLf;
        const QStringList pages = SplitToPage(text, kLogWidth, kLogLinesPerPage, true);
        ASSERT_EQ(pages.size(), 2);
        QStringList first = pages[0].split(gCrLf);
        // Drops the empty text after the page's last line break, which would count as a 56th line.
        first.removeAll("");
        EXPECT_EQ(first.size(), 55);
        EXPECT_EQ(first.last(), c.page1Last);
        EXPECT_TRUE(pages[1].startsWith(c.page2First + gCrLf + "next"));
        for (const QString& page : pages) {
            int printed = 0;
            for (const QString& line : page.split(gCrLf))
                printed += int(CutAtBlanks(line, kLogWidth).size());
            EXPECT_LE(printed - 1, 55); // the empty text after the page's last line break prints nothing
        }
    }
}

} // namespace
