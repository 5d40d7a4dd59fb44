/*
 * Checks how report text is split into lines: at the breaks it contains, at a width in characters,
 * and at the limits of a page. The first tests call the functions that find breaks, count lines
 * and return them; the WrapTest ones print into a RecordingTarget and read back text, position and
 * underline. Counting and printing have to agree, since TestListReport moves down by
 * GetStringLines after PrintMultiString has printed.
 */
#include "support/printfixture.h"

#include "core/data/state.h"
#include "print/printprimitives.h"
#include "print/textwrap.h"

namespace {

const QString kSoft = gSoftLineBreak;

TEST(LineBreaks, TheEarlierOfTheTwoBreaksCounts) {
    // Positions count from 1, so a break after two characters is at 3 and 0 is free to mean none.
    EXPECT_EQ(GetReturnPosition("ab" + kSoft + "cd\r\nef"), 3);
    EXPECT_EQ(GetReturnPosition("ab\r\ncd" + kSoft), 3);
    EXPECT_EQ(GetReturnPosition("abcdef"), 0);
    EXPECT_EQ(GetReturnPosition(QString(QChar(236)) + "x\n"), 0); // character 236 alone is no break
}

struct LinesCase {
    QString text;
    int nChars;
    int lines;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of LinesCase; the
// escapes keep a failing case readable on one line.
void PrintTo(const LinesCase& c, std::ostream* os) {
    QString text = c.text;
    text.replace("\r", "\\r").replace("\n", "\\n").replace(QChar(236), "\\xEC");
    *os << '"' << text.toStdString() << "\" in " << c.nChars;
}

class StringLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(StringLines, CountsEveryParagraphAndCut) {
    EXPECT_EQ(GetStringLines(GetParam().text, GetParam().nChars), GetParam().lines) << GetParam().text.toStdString();
}

// An empty text takes one line, and a break at the end opens another. The six words at width 10
// become "one two ", "three ", "four five ", "six": "three four" would fit, but with text left
// over the cut goes after the last blank within the width.
INSTANTIATE_TEST_SUITE_P(Cases, StringLines,
                         ::testing::Values(LinesCase{"", 10, 1}, LinesCase{"abc\r\n", 10, 2},
                                           LinesCase{"abcdefghij", 10, 1}, LinesCase{"abcdefghijk", 10, 2},
                                           LinesCase{"abcd,efghijklmn", 10, 2},
                                           LinesCase{"one two three four five six", 10, 4},
                                           LinesCase{"abc" + gSoftLineBreak + "def\r\nghi", 10, 3},
                                           LinesCase{QString(25, 'x'), 10, 3}, LinesCase{"a\r\n\r\nb", 10, 3},
                                           LinesCase{"a\nb\rc", 10, 3}, LinesCase{"a" + kSoft + "b\n", 10, 3}));

TEST(LineBreaks, ALineFeedOrACarriageReturnAloneEndsALineAsCrLfDoes) {
    EXPECT_EQ(PrintedLineBreaks("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    // Three breaks: the line feed, the first carriage return, and the second one paired with the
    // line feed after it.
    EXPECT_EQ(PrintedLineBreaks("\n\r\r\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(PrintedLineBreaks("a" + kSoft + "b"), "a" + kSoft + "b");
    EXPECT_EQ(WrappedLines("officer\nLine 002", 20), (QStringList{"officer", "Line 002"}));
}

TEST(LongStringLine, CountsTheCutsOfOneParagraph) {
    // Cuts are counted here, not lines, so a text that just fits gives 0 and 31 characters at
    // width 10 give 3.
    EXPECT_EQ(GetLongStringLine("abcdefghij", 10), 0);
    EXPECT_EQ(GetLongStringLine("abcd,efghijklmn", 10), 1);
    EXPECT_EQ(GetLongStringLine(QString(31, 'x'), 10), 3);
}

TEST(WrappedLines, CutAsPrintMultiStringCutsThem) {
    const QString text = "abcd,efghijklmn\r\nsecond" + gSoftLineBreak + "third";
    EXPECT_EQ(WrappedLines(text, 10), (QStringList{"abcd,", "efghijklmn", "second", "third"}));
    EXPECT_EQ(WrappedLines("last paragraph is long", 10), (QStringList{"last ", "paragraph ", "is long"}));
}

class WrapTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        gPrintTarget = &target;
        gScaleX = gScaleY = 1;
        gLineHeight = 5;
        gFrameHeight = 50;
    }
    RecordingTarget target;
};

TEST_F(WrapTest, PrintMultiStringCutsAtCommasButPrintMulStringOnlyAtBlanks) {
    float y = 0;
    PrintMultiString("abcd,efghijklmn", 0, y, 10);
    EXPECT_EQ(target.printed(), QStringList({"abcd,", "efghijklmn"}));
    target.texts.clear();
    gLinesPerPage = 10;
    // The print functions take y by reference and move it, so it is set back before the next text.
    y = 0;
    PrintMulString("abcd,efghijklmn", 0, y, 10, 1);
    EXPECT_EQ(target.printed(), QStringList({"abcd,efghi", "jklmn"}));
    EXPECT_EQ(target.texts[1].y, 6); // the pitch of a text report is gLineHeight + 1
}

TEST_F(WrapTest, PrintMultiStringStopsAboveTheFrameBottom) {
    // Bottom limit: gFrameHeight - gLineHeight = 45; lines at 30, 35, 40 print, 45 does not.
    float y = 30;
    PrintMultiString("one\r\ntwo\r\nthree\r\nfour\r\nfive", 2, y, 10);
    EXPECT_EQ(target.printed(), QStringList({"one", "two", "three"}));
    EXPECT_EQ(y, 45);
    ASSERT_EQ(target.texts.size(), 3u);
    EXPECT_EQ(target.texts[2].x, 2);
    EXPECT_EQ(target.texts[2].y, 40);
}

TEST_F(WrapTest, PrintMultiStringKeepsTheUnderlineOnTheFirstLineOnly) {
    target.FontUnderline = true;
    float y = 0;
    PrintMultiString("first\r\nsecond", 0, y, 10);
    ASSERT_EQ(target.texts.size(), 2u);
    EXPECT_TRUE(target.texts[0].underline);
    EXPECT_FALSE(target.texts[1].underline);
    // y moves only when another line follows; in the test above it reached 45 because "four" was
    // still to come.
    EXPECT_EQ(y, 5); // not advanced after the last line

    // Set again so that the check does not depend on what the two-line text left behind.
    target.FontUnderline = true;
    y = 0;
    PrintMultiString("one line", 0, y, 10);
    EXPECT_TRUE(target.FontUnderline);
}

TEST_F(WrapTest, PrintMulStringPrintsOnlyThePageLines) {
    gLinesPerPage = 55;
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines.append(QString("line %1").arg(i));
    float y = 20;
    PrintMulString(lines.join(gCrLf), 0, y, 78, 2);
    EXPECT_EQ(target.printed(), lines.mid(55, 55));
    EXPECT_EQ(target.texts.front().y, 20);
    EXPECT_FLOAT_EQ(target.texts.back().y, 20 + 54 * 6);

    target.texts.clear();
    y = 20;
    PrintMulString("short text\r\nlast", 0, y, 78, 2);
    EXPECT_TRUE(target.texts.empty());
}

} // namespace
