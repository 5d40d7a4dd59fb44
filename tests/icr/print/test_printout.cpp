/*
 * Prints whole reports and compares the narrative, footers, fonts and paper sizes with the form.
 * The narrative starts with 19 lines on page 4 and runs on over sheets of 48 lines; NarrativeLines
 * rebuilds those lines from word positions in the PDF, using the millimetre constants below. Two
 * narrative tests skip the PDF and draw on a RecordingTarget, which also shows underlining and the
 * state left in globals. There the report has to be opened and its data loaded or planned before
 * PrintNarrative is called.
 */
#include "icrfixture.h"

#include "core/data/state.h"
#include "print/PrintTarget.h"
#include "print/printstate.h"

#include <QMap>
#include <QRegularExpression>
#include <cmath>

namespace {

// Millimetres on the US Letter sheet of the printed PDF.
constexpr double kOriginX = (215.9 - 203.2002) / 2;
// The printed area is centred on the sheet, so half of the spare height lies above it: 7.955 mm,
// and by the same rule 6.35 mm at the left.
constexpr double kPrintoutOriginY = (279.4 - 263.49) / 2;
// One grid unit in millimetres, about 0.604. Grid coordinates are multiplied by it and then moved
// by the origin, so column 19 lies at 11.47 + 6.35 = 17.82 mm.
constexpr double kUnit = 192.0 / 318;
constexpr double kPitch = 8 * kUnit;            // 4.83 mm between narrative lines
constexpr double kCourierWidth = 6 * 25.4 / 72; // one character of Courier New 10
constexpr double kNarrativeX = 19 * kUnit + kOriginX;
// Top of the first of the 19 narrative lines on page 4, about 82.2 mm; on a sheet the first line
// starts at about 31.0 mm.
constexpr double kPage4Top = (8 + 115) * kUnit + kPrintoutOriginY;
constexpr double kSheetTop = (8 + 30.125) * kUnit + kPrintoutOriginY;

QString Run(int count, char c) {
    return QString(count, QChar(c));
}

// The narrative lines of one page, rebuilt from the words' places: the line from its y, each word's
// column from its x. Empty lines between are empty texts.
QStringList NarrativeLines(const QList<PdfWord>& words, int page, double top, int lines) {
    QMap<int, QString> byLine;
    for (const PdfWord& w : words) {
        // Keeps the words inside the narrative block. A full line of 84 characters ends at 17.82 +
        // 84 * 2.117 = 195.6 mm, so 205 keeps all of it and drops what stands in the right margin.
        if (w.page != page || w.xMin < kNarrativeX - 0.5 || w.xMax > 205 || w.yMin < top - 0.5 ||
            w.yMin > top + (lines - 0.5) * kPitch)
            continue;
        const int line = int(std::lround((w.yMin - top) / kPitch));
        const int column = int(std::lround((w.xMin - kNarrativeX) / kCourierWidth));
        // Rounding alone would hide a drift of up to half a line or half a character, so the word
        // must also lie within 0.2 mm of the place it was rounded to.
        EXPECT_NEAR(w.yMin, top + line * kPitch, 0.2) << w.text.toStdString();
        EXPECT_NEAR(w.xMin, kNarrativeX + column * kCourierWidth, 0.2) << w.text.toStdString();
        QString& text = byLine[line];
        // Padding to the word's column restores the blanks in between: "next" at column 0 and
        // "words" at column 5 give "next words". This relies on the words of a line arriving from
        // left to right.
        text = text.leftJustified(column, ' ') + w.text;
    }
    QStringList out;
    // lastKey must not be called on an empty map, hence the test before it. A line without words
    // has no entry, and value(i) then gives the empty text; blank lines after the last word are
    // lost, and the caller pads for them.
    for (int i = 0; !byLine.isEmpty() && i <= byLine.lastKey(); ++i)
        out.append(byLine.value(i));
    return out;
}

struct NarrativeCase {
    const char* name;
    QString narrative;
    int officers;   // police officers of the report, two of them on page 4
    int enclosures; // enclosures, three of them on page 4
    QStringList lines;
};

void PrintTo(const NarrativeCase& c, std::ostream* os) {
    *os << c.name;
}

class NarrativePrintout : public ICRPrintTest, public ::testing::WithParamInterface<NarrativeCase> {};

TEST_P(NarrativePrintout, ShowsEveryWrappedLineOnceInOrder) {
    const NarrativeCase& c = GetParam();
    const qint64 id = addReport(c.narrative);
    for (int n = 1; n <= c.officers; ++n)
        addOfficer(id, "PO" + QString::number(n), "Pat", "", "Officer" + QString::number(n));
    for (int n = 1; n <= c.enclosures; ++n)
        addEnclosure(id, n, "Photo " + QString::number(n));
    printToPdf(id);

    const QList<PdfWord> words = PdfWords(pdfPath());
    // Lines beyond the 19 of page 4, divided by 48 and rounded up: 67 lines give (48 + 47) / 48 =
    // 1 sheet, 80 lines give (61 + 47) / 48 = 2.
    const int sheets = int(c.lines.size() > 19 ? (c.lines.size() - 19 + 47) / 48 : 0);
    ASSERT_EQ(PdfPageSizes(pdfPath()).size(), 4 + sheets);
    QStringList printed = NarrativeLines(words, 4, kPage4Top, 19);
    // Restores the blank lines at the end of the page, so that the next sheet's lines join at the
    // right index. The same is done below for each sheet but the last.
    printed += QStringList(19 - printed.size(), QString());
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const QStringList onSheet = NarrativeLines(words, 4 + sheet, kSheetTop, 48);
        EXPECT_FALSE(onSheet.isEmpty()) << "sheet " << sheet;
        printed += onSheet;
        if (sheet < sheets)
            printed += QStringList(48 - onSheet.size(), QString());
    }
    QStringList expected;
    // PDF words carry no blanks, so blanks at the end of a line cannot be read back and are taken
    // off the expected lines too.
    for (const QString& line : c.lines)
        expected.append(line.trimmed().isEmpty() ? QString() : QString(line).remove(QRegularExpression(" +$")));
    // Removes only the surplus left by the padding. Empty lines that are expected at the end stay,
    // and a missing line still fails.
    while (printed.size() > expected.size() && printed.last().isEmpty())
        printed.removeLast();
    EXPECT_EQ(printed, expected);
}

QStringList Lines(std::initializer_list<QStringList> parts) {
    QStringList all;
    for (const QStringList& part : parts)
        all += part;
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Narratives, NarrativePrintout,
    ::testing::Values(
        NarrativeCase{"LinesOf84And85Characters",
                      Run(84, 'a') + "\r\n" + Run(84, 'b') + "c",
                      0,
                      0,
                      {Run(84, 'a'), Run(84, 'b'), "c"}},
        NarrativeCase{"BlankCommaOrColonNearTheEnd",
                      Run(84, 'd') + "   next words\r\n" + Run(83, 'e') + ",fffff\r\n" + Run(80, 'g') +
                          " hhh,iiii\r\n" + Run(40, 'j') + ":" + Run(50, 'k'),
                      0,
                      0,
                      {Run(84, 'd'), "next words", Run(83, 'e') + ",", "fffff", Run(80, 'g'), "hhh,iiii",
                       Run(40, 'j') + ":", Run(50, 'k')}},
        NarrativeCase{"EmptyParagraphsAndSoftLineBreaks",
                      "First\r\n\r\nThird" + gSoftLineBreak + "Fourth\r\n\r\n\r\nSeventh",
                      0,
                      0,
                      {"First", "", "Third", "Fourth", "", "", "Seventh"}},
        NarrativeCase{"OfficersAndEnclosuresAfterTheText",
                      "Report text.",
                      3,
                      4,
                      {"Report text.", "", "Additional Police Officers:", "PO3 Pat Officer3", "",
                       "Additional Enclosures:", "4 Photo 4"}},
        NarrativeCase{
            "AParagraphAcrossPageFourAndTwoSheets",
            Lines({Paragraphs(17), {Run(84, 'x') + " " + Run(84, 'y') + " " + Run(84, 'z')}, Paragraphs(60, 18)})
                .join(gCrLf),
            0, 0, Lines({Paragraphs(17), {Run(84, 'x'), Run(84, 'y'), Run(84, 'z')}, Paragraphs(60, 18)})},
        NarrativeCase{"SixtySevenLinesFillOneSheet", Paragraphs(67).join(gCrLf), 0, 0, Paragraphs(67)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ICRPrintTest, OnlyTheHeadingsAreUnderlined) {
    const qint64 id = addReport("Additional Enclosures: typed by the officer\r\nAdditional text");
    addOfficer(id, "", "A", "", "One");
    addOfficer(id, "", "B", "", "Two");
    addOfficer(id, "", "C", "", "Three");
    openReport(id);
    // Called before PrintNarrative because the officers that do not fit on page 4 are part of the
    // narrative here: the third one is expected below.
    icr->GetRestData();
    RecordingTarget printer;
    gPrintTarget = &printer;
    gLineHeight = 5;
    icr->PrintNarrative(*gPrintRS, 0);
    QStringList underlined, plain;
    for (const RecordingTarget::Text& t : printer.texts)
        (t.underline ? underlined : plain).append(t.text);
    // The start of a line decides: typed text that begins like a heading is underlined as well,
    // while "Additional text" is not.
    EXPECT_EQ(underlined, QStringList({"Additional Enclosures: typed by the officer", "Additional Police Officers:"}));
    EXPECT_EQ(plain, QStringList({"Additional text", "C Three"}));
    // The flag is global, so it has to be off again once the narrative is drawn.
    EXPECT_FALSE(gUnderlineAdditional);
}

// One print object plans and prints one report after another: each sheet shows its own report's
// lines, also when the texts are alike in length and the wrap width changes.
TEST_F(ICRPrintTest, EachReportPrintsItsOwnNarrativeLines) {
    const qint64 first = addReport(Paragraphs(30).join(gCrLf), 1, "260004700001");
    const qint64 second = addReport(Paragraphs(30, 101).join(gCrLf), 1, "260004700002");
    RecordingTarget printer;
    const auto sheetLines = [&](qint64 id) {
        openReport(id);
        icr->GetICRPage(*gPrintRS);
        gPrintTarget = &printer;
        gLineHeight = 5;
        printer.texts.clear();
        icr->PrintNarrative(*gPrintRS, 1);
        return printer.printed().filter("Paragraph");
    };
    // Page 4 takes paragraphs 1 to 19 of 30, which leaves the 11 from number 20 on for the first
    // sheet; in the second report those are 120 to 130.
    EXPECT_EQ(sheetLines(first), Paragraphs(11, 20));
    EXPECT_EQ(sheetLines(second), Paragraphs(11, 120));

    printer.texts.clear();
    float y = 0;
    // The second report is still open and was just wrapped for the sheet. At a width of 9
    // "Paragraph" fills a line by itself and its number moves to the next, which proves that the
    // text is wrapped anew.
    icr->PrintNaString(icr->PrintedNarrative(*gPrintRS), 19, y, 9, 0);
    EXPECT_EQ(printer.printed().mid(0, 3), QStringList({"Paragraph", "101", "Paragraph"}));
}

TEST_F(ICRPrintTest, FirstNarrativeSheetOfSevenPagesCarriesItsFooter) {
    // Twenty lines are one more than page 4 holds, which makes page 5 a narrative sheet. The
    // second victim and the second arrestee then add pages 6 and 7.
    const qint64 id = addReport(Paragraphs(20).join(gCrLf));
    addPersons(id, "VVAA");
    printToPdf(id);

    const QStringList pages = PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 7);
    EXPECT_TRUE(pages[4].contains("PAGE 5 OF 7 PAGES"));
    EXPECT_TRUE(pages[4].contains("OPNAV 5580/1B JUN98"));
    EXPECT_TRUE(pages[4].contains("NARRATIVE SECTION"));
    EXPECT_TRUE(pages[5].contains("OPNAV 5580/1D JUN98"));
    EXPECT_TRUE(pages[6].contains("OPNAV 5580/1E JUN98"));

    const QList<PdfWord> words = PdfWords(pdfPath());
    // Shows that the word was met at all; without it the position checks in the loop could be
    // skipped unnoticed.
    bool page = false;
    QString stock;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& w = words[i];
        if (w.page != 5)
            continue;
        if (w.text == "PAGE") {
            page = true;
            EXPECT_NEAR(w.xMin, 174.80, 0.2);
            EXPECT_NEAR(w.yMin, 264.20, 0.2);
        }
        if (w.text == "S/N:")
            stock = words[i + 1].text;
    }
    EXPECT_TRUE(page);
    EXPECT_EQ(stock, "0107-LF-114-9700");
    EXPECT_TRUE(pages[4].contains(QRegularExpression("S/N: +0107-LF-114-9700")));

    // Duplicates and order depend on how the PDF stores its fonts, so both are removed before
    // comparing. The Liberation fonts have the character widths of Courier New and Arial, on which
    // the line breaks rest.
    QStringList fonts = PdfFonts(pdfPath());
    fonts.removeDuplicates();
    fonts.sort();
    EXPECT_EQ(fonts, QStringList({"LiberationMono", "LiberationSans", "LiberationSans-Bold",
                                  "LiberationSans-BoldItalic", "LiberationSans-Italic"}));
}

TEST_F(ICRPrintTest, TheIncidentNumberReadsDownTheMargin) {
    const qint64 id = addReport({}, 1, "260004712345");
    printToPdf(id);
    bool found = false;
    for (const PdfWord& w : PdfWords(pdfPath())) {
        if (w.page == 2 && w.text == "260004712345") {
            found = true;
            EXPECT_NEAR(w.xMax, 209.82, 0.2);
            EXPECT_NEAR(w.yMin, 47.80, 0.2);
            // A word that is more than five times as high as it is wide is turned by a quarter.
            EXPECT_GT(w.yMax - w.yMin, 5 * (w.xMax - w.xMin));
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ICRPrintTest, ThePropertySheetPrintsLandscapeBetweenPortraitPages) {
    const qint64 id = addReport();
    addOffenses(id, {1, 2}, {2, 2});
    printToPdf(id, 2);
    EXPECT_EQ(gBkModeResult, PrintTarget::TransparentText);
    const QSizeF portrait(612, 792), landscape(792, 612);
    // Sizes are in points, 612 by 792 being US Letter. Two copies of five pages are printed, and
    // page 6 being portrait shows that the paper is turned back before the second copy.
    EXPECT_EQ(PdfPageSizes(pdfPath()), QList<QSizeF>({portrait, portrait, portrait, portrait, landscape, portrait,
                                                      portrait, portrait, portrait, landscape}));
    const QStringList pages = PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 5);
    EXPECT_TRUE(pages[4].contains("OPNAV 5580/1G JUN98"));
    EXPECT_TRUE(pages[4].contains("PAGE 5 OF 5 PAGES"));
    EXPECT_TRUE(pages[4].contains(QRegularExpression("S/N: +0107-LF-115-0200")));
}

} // namespace
