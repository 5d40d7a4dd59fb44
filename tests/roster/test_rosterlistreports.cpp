/*
 * Prints the roster's lists and logs through their own dialogs into PDF files and checks where the
 * words land on the paper. printList queues the answers to the dialogs, clicks the list's print
 * button and hands back the PDF's words with page and position. expectAt and onPage look for text
 * among those words, while rules renders the PDF last printed to find its ruled lines, so it needs
 * a printList call before it. The last test also reads the SQL built from the filters.
 */
#include "rosterfixture.h"
#include "support/modal.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include "core/data/clock.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "print/PrinterTarget.h"
#include "roster/registerprint.h"
#include "roster/rosterprint.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

#include <random>

namespace {

// The printable area's top left corner on the US Letter sheet, in millimetres.
constexpr double kSheetX = (215.9 - 203.2002) / 2;
// A word's place in the PDF counts from the sheet's edge, so these margins, 6.35 mm and 7.955 mm,
// are subtracted before it is compared.
constexpr double kSheetY = (279.4 - 263.49) / 2;
constexpr double kTolerance = 0.5;

// Filling the dialog's boxes for the list.
using Fill = std::function<void(QWidget* dialog)>;

// Looks for a combo box first and falls back on a line edit, so the name has to belong to one of
// the two.
void SetBox(QWidget* d, const QString& name, const QString& text) {
    if (auto* combo = d->findChild<QComboBox*>(name))
        combo->setEditText(text);
    else
        d->findChild<QLineEdit*>(name)->setText(text);
}

Fill Boxes(const QMap<QString, QString>& texts) {
    return [texts](QWidget* d) {
        for (auto it = texts.begin(); it != texts.end(); ++it)
            SetBox(d, it.key(), it.value());
    };
}

class RosterReports : public RosterTest {
protected:
    void SetUp() override {
        RosterTest::SetUp();
        logIn("admin", "");
        // The headings print the site name and the day, so both are fixed here and can be expected
        // word for word.
        gSiteName = "TESTVILLE";
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        Printer().SetOrientation(1);
    }
    void TearDown() override {
        Printer().EndDoc();
        Clock::reset();
        RosterTest::TearDown();
    }

    // Prints the window's list through its print-choice dialog, filled by `fill`, into a PDF of its
    // own; the PDF's words.
    QList<PdfWord> printList(const QString& formName, const Fill& fill = {}) {
        ListWindow* w = open(formName);
        const QString pdf = folder->file(formName + QString::number(++m_prints) + ".pdf");
        Printer().PrintToFile(pdf);
        // The answers are queued before the click on the list's button, since the dialogs run
        // inside that click. The first answers the print choice, the second the preview.
        Modal::next([fill](QWidget* d) {
            d->findChild<QRadioButton*>("optList_1")->click();
            if (fill)
                fill(d);
            Modal::click(d, "cmdPrint");
        });
        // The preview's print button asks for the range and then for the file, so both answers are
        // made ready before it is pressed.
        Modal::next([pdf](QWidget* preview) {
            Modal::press("cmdOK"); // the print range: all pages, one copy
            AnswerPdfFile(pdf);
            Modal::click(preview, "cmdPrint");
            Modal::click(preview, "cmdClose");
        });
        click(w, "cmdPrint");
        EXPECT_TRUE(Modal::allDone());
        m_lastPdf = pdf;
        return PdfWords(pdf);
    }

public:
    // Expects the text's words in a row at y, starting at x or centred in centredIn from x
    // (millimetres from the printable corner).
    static void expectAt(const QList<PdfWord>& words, int page, const QString& text, double x, double y,
                         int centredIn = 0) {
        QList<PdfWord> line;
        for (const PdfWord& w : words) {
            if (w.page == page && std::abs(w.yMin - kSheetY - y) < kTolerance)
                line.append(w);
        }
        std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
        // Tries each word of the row as the start of the text. A text that stands twice is told
        // apart by its place: the housing row holds "0" in two columns, and the search for the
        // second passes over the first.
        for (qsizetype first = 0; first + parts.size() <= line.size(); ++first) {
            bool match = true;
            for (qsizetype i = 0; i < parts.size() && match; ++i)
                match = line[first + i].text == parts[i];
            if (!match)
                continue;
            // The text spans from its first word's left edge to its last word's right edge.
            // Centred, its middle has to meet the middle of the field: x = 181 and a width of 11
            // give 186.5. The 2.0 keeps the half, which whole-number division would lose.
            const double left = line[first].xMin - kSheetX, right = line[first + parts.size() - 1].xMax - kSheetX;
            if (centredIn > 0 ? std::abs((left + right) / 2 - (x + centredIn / 2.0)) < kTolerance
                              : std::abs(left - x) < kTolerance)
                return;
        }
        QStringList found;
        for (const PdfWord& w : line)
            found << QString("%1@%2").arg(w.text).arg(w.xMin - kSheetX, 0, 'f', 1);
        ADD_FAILURE() << "page " << page << ": no \"" << text.toStdString() << "\" at (" << x << ", " << y
                      << "); the line holds " << found.join(' ').toStdString();
    }
    // Compares whole words, so the text must be a single one without blanks.
    static bool onPage(const QList<PdfWord>& words, int page, const QString& text) {
        return std::any_of(words.begin(), words.end(),
                           [&](const PdfWord& w) { return w.page == page && w.text == text; });
    }

protected:
    // The y of the rules across page 1 (dark lines longer than 150 mm), from the printable corner.
    QList<double> rules() {
        const QString base = folder->file("page");
        // Draws page 1 alone at 150 dots an inch. -gray gives one byte a pixel, which the loop
        // below reads directly, and -singlefile keeps a page number out of the file's name.
        QProcess::execute("pdftoppm", {"-r", "150", "-gray", "-f", "1", "-l", "1", "-singlefile", m_lastPdf, base});
        const QImage image(base + ".pgm");
        // Pixels in a millimetre, about 5.9: a dark run has to pass some 886 pixels unbroken to
        // count as a rule, so the separate letters of a text line do not add up to one.
        const double mm = 150 / 25.4;
        QList<double> ys;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            int longest = 0;
            for (int x = 0, run = 0; x < image.width(); ++x) {
                run = row[x] < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            // A rule can be several pixel rows thick. A row within 1 mm of the last one noted
            // belongs to the same rule, so the result holds each rule's upper edge.
            if (longest > 150 * mm && (ys.isEmpty() || y / mm - kSheetY - ys.last() > 1))
                ys << y / mm - kSheetY;
        }
        return ys;
    }

    int m_prints = 0;
    QString m_lastPdf;
};

TEST_F(RosterReports, TheRosterFrameSplitsALongCriteriaLineAndAnEmptyListHasOnlyItsCount) {
    // The criteria are expected to break at the blank before TAILWORDS: the tail stands on a
    // second line at y 29, while the first stays at 25.
    const QString street = QString(34, 'A') + " TAILWORDS"; // "Report criteria: " ... 111 characters
    seedPerson({{"LastName", "Elsewhere"}});                // the window prints only with a row
    // Nobody has this grade, rate or street, so the window's one row is filtered out and the count
    // reads 0.
    const auto words = printList(
        "frmPerson", Boxes({{"txtList_0", "ABCDEFGHIJKLMNO"}, {"txtList_1", "ABCDEFGH"}, {"txtList_3", street}}));
    expectAt(words, 1, "TESTVILLE", 12, 14, 190);
    // Ten characters of 2 mm end at 202, so the date starts at 182.
    expectAt(words, 1, "2024/03/05", 202 - 2 * 10, 14);
    expectAt(words, 1, "PERSONNEL ROSTER", 12, 20, 190);
    expectAt(words, 1, "Report criteria: Grade/rank=ABCDEFGHIJKLMNO Rate=ABCDEFGH", 13, 25);
    expectAt(words, 1, "TAILWORDS", 39, 29);
    expectAt(words, 1, "Name", 13, 35);
    expectAt(words, 1, "Address", 147, 35);
    expectAt(words, 1, "Number of people in this report: 0", 12, 40);
    const QList<double> ys = rules();
    ASSERT_EQ(ys.size(), 2) << "the frame's two rules, no footer rule";
    EXPECT_NEAR(ys[0], 34, kTolerance);
    EXPECT_NEAR(ys[1], 40, kTolerance);
}

TEST_F(RosterReports, HousingVehicleAndWeaponListsPlaceTheirCells) {
    // Able has no vehicle or weapon and Baker has one of each, which sets a row of zeros beside a
    // filled one.
    seedPerson({{"LastName", "Able"}, {"Address", "1 Elm"}, {"City", "Town"}});
    const qint64 baker =
        seedPerson({{"LastName", "Baker"}, {"FirstName", "John"}, {"Rate", "MA2"}, {"Address", "2 Oak"}});
    seed("tblVEHICLE", {{"PID", baker}, {"DECAL", "D1"}, {"EXPIRE", "2412"}, {"VehMake", "Ford"}, {"VehPlate", "P1"}});
    seed("WEAPONS", {{"PID", baker}, {"REG_NO", "W7"}, {"DATE", "2024-02-03"}});

    auto housing = printList("frmHousing");
    expectAt(housing, 1, "HOUSING DIRECTORY", 12, 18, 190);
    // The date's characters are wider than the 1.5 mm the list reckons: it ends with the rules.
    const auto date =
        std::find_if(housing.begin(), housing.end(), [](const PdfWord& w) { return w.text == "2024/03/05"; });
    ASSERT_NE(date, housing.end());
    EXPECT_NEAR(date->xMax - kSheetX, 202, kTolerance);
    expectAt(housing, 1, "1 ELM TOWN", 13, 39);
    expectAt(housing, 1, "0", 181, 39, 11);
    expectAt(housing, 1, "0", 191, 39, 11);
    expectAt(housing, 1, "1", 181, 43, 11);
    expectAt(housing, 1, "MA2 JOHN BAKER", 83, 43);

    auto vehicles = printList("frmVehicle", Boxes({{"cmbPerAdd_0", "Ford"}}));
    expectAt(vehicles, 1, "Expiration", 30, 32, 18);
    expectAt(vehicles, 1, "Report criteria: Make=Ford", 13, 26);
    expectAt(vehicles, 1, "2412", 30, 38, 18);
    // Empty vehicle fields still leave their slashes, which become words of their own at the
    // blanks.
    expectAt(vehicles, 1, "FORD / / /", 79, 38);
    expectAt(vehicles, 1, "MA2 JOHN BAKER", 142, 38);

    auto weapons = printList("frmWeapon");
    expectAt(weapons, 1, "Reg. #", 13, 27);
    expectAt(weapons, 1, "2024/02/03", 33, 33);
    expectAt(weapons, 1, "MA2 JOHN BAKER", 103, 33);
    expectAt(weapons, 1, "2 OAK", 153, 33);
    // The count stands two lines below the last row: 33 + 8 = 41.
    expectAt(weapons, 1, "Number of weapons in this report: 1", 12, 41);
}

TEST_F(RosterReports, TheLogsFilterByDatesAndOfficerAndTallCellsSetTheRowHeight) {
    const qint64 pid = seedPerson({{"LastName", "Cole"}, {"Rate", "MA2"}});
    const auto citation = [&](const char* date, const char* officer, const char* offense) {
        seed("TRAFFIC", {{"PID", pid},
                         {"DATE", date},
                         {"TIME", "10:30:00"},
                         {"OFFICER", officer},
                         {"OFFENSE", offense},
                         {"CIT_NO", QString("C") + date[9]}});
    };
    // Only the first two pass both filters. The second shows that the officer is matched without
    // regard to case; the third fails on the date alone and the fourth on the officer alone.
    citation("2024-02-01", "MA2 Smith", "SPEED\r\nLIGHT\r\nNO BELT");
    citation("2024-01-20", "ma2 smith", "PARKING");
    citation("2023-12-01", "MA2 Smith", "EARLIER");
    citation("2024-02-02", "MA1 Other", "OTHER OFFICER");
    const auto log = printList("frmTraffic", Boxes({{"txtICR1_0", "2024/01/15"}, {"cmbPerAdd_0", "MA2 Smith"}}));
    expectAt(log, 1, "Date", 10, 32);
    expectAt(log, 1, "Report criteria: 2024/01/15 to Officer=MA2 Smith", 11, 26);
    expectAt(log, 1, "2024/02/01 1030", 10, 38);
    // Three offense lines take 38, 42 and 46, which pushes the older citation down to 50.
    expectAt(log, 1, "NO BELT", 63, 46);
    expectAt(log, 1, "2024/01/20", 10, 50);
    expectAt(log, 1, "Number of citations in this report: 2", 10, 58);
    EXPECT_FALSE(onPage(log, 1, "EARLIER"));
    EXPECT_FALSE(onPage(log, 1, "OTHER"));

    seed("INTERVW", {{"PID", pid}, {"DATE", "2024-02-01"}, {"TIME", "08:00:00"}});
    seed("INTERVW", {{"PID", pid}, {"DATE", "2024-01-01"}, {"SITUATION", "Loitering"}});
    const auto interviews = printList("frmInterview");
    expectAt(interviews, 1, "Name/Situation/Remarks", 45, 32);
    expectAt(interviews, 1, "MA2 COLE", 45, 38);
    // The interview above has no situation, yet its row still takes three lines: 38 + 12 = 50.
    expectAt(interviews, 1, "2024/01/01", 13, 50);
    expectAt(interviews, 1, "LOITERING", 45, 54);
}

// Pages of 100 persons P001 to P100 with one line each but where the case gives more.
struct PageCase {
    const char* name;
    int person;      // the person with a longer address, 0 for none
    QString address; // its address
    // Called with the words of the printed list. The cases stand outside the fixture, which is why
    // expectAt and onPage are public there.
    std::function<void(const QList<PdfWord>&)> expect;
};

// Google Test finds this overload by the argument's type and shows the case's name with a failure
// instead of the struct's raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class RosterPages : public RosterReports, public ::testing::WithParamInterface<PageCase> {};

TEST_P(RosterPages, EveryRowPrintsWholeAboveTheBottomLine) {
    const PageCase& c = GetParam();
    for (int i = 1; i <= 100; ++i) {
        // Zero padding makes the order by last name the same as the order of the numbers. While
        // rows have one line, person n on page 1 therefore starts at 41 + 4 * (n - 1).
        const QString number = QString("%1").arg(i, 3, 10, QChar('0'));
        seedPerson({{"LastName", "P" + number},
                    {"WorkPhone", "555-0" + number},
                    {"Address", i == c.person ? c.address : "S" + number}});
    }
    c.expect(printList("frmPerson"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RosterPages,
                         ::testing::Values(PageCase{"OneLineRows", 0, "",
                                                    [](const QList<PdfWord>& words) {
                                                        // Page 1 holds 52 rows, the last at 41 + 4 * 51 =
                                                        // 245. The other 48 begin at 41 again and end at 41
                                                        // + 4 * 47 = 229, and the count follows 8 mm lower.
                                                        RosterReports::expectAt(words, 1, "P052", 13, 245);
                                                        EXPECT_FALSE(RosterReports::onPage(words, 1, "P053"));
                                                        RosterReports::expectAt(words, 2, "P053", 13, 41);
                                                        RosterReports::expectAt(words, 2, "P100", 13, 229);
                                                        RosterReports::expectAt(
                                                            words, 2, "Number of people in this report: 100", 12, 237);
                                                    }},
                                           PageCase{"AnAddressCutAtTheBottom", 51, "L1\r\nL2\r\nL3",
                                                    [](const QList<PdfWord>& words) {
                                                        // Person 51 starts at 241 with two line places left.
                                                        // The roster splits the address here: its third line
                                                        // goes on at the top of page 2 and the next person
                                                        // follows at 45.
                                                        RosterReports::expectAt(words, 1, "L1", 147, 241);
                                                        RosterReports::expectAt(words, 1, "L2", 147, 245);
                                                        EXPECT_FALSE(RosterReports::onPage(words, 1, "L3"));
                                                        RosterReports::expectAt(words, 2, "L3", 147, 41);
                                                        RosterReports::expectAt(words, 2, "P052", 13, 45);
                                                    }},
                                           PageCase{"ARowWithNoRoomLeftMovesWhole", 53, "A1\r\nA2",
                                                    [](const QList<PdfWord>& words) {
                                                        // Person 53 comes when page 1 is full, so no part of
                                                        // the row may stay behind. Name, telephone and both
                                                        // address lines move to page 2, and person 54 starts
                                                        // at 49.
                                                        EXPECT_FALSE(RosterReports::onPage(words, 1, "A1"));
                                                        EXPECT_FALSE(RosterReports::onPage(words, 1, "555-0053"));
                                                        RosterReports::expectAt(words, 2, "P053 555-0053", 13, 41);
                                                        RosterReports::expectAt(words, 2, "A1", 147, 41);
                                                        RosterReports::expectAt(words, 2, "A2", 147, 45);
                                                        RosterReports::expectAt(words, 2, "P054", 13, 49);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Citation logs of random row heights: every citation prints once, its five wrapped columns whole
// on one page above the bottom line, no two rows overlap, and a page ends only where the next
// citation no longer fits.
class CitationPages : public RosterReports, public ::testing::WithParamInterface<unsigned> {};

TEST_P(CitationPages, EveryCitationPrintsWholeOnThePageThePlanGivesIt) {
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> kind(0, 5), few(1, 3), many(4, 9);
    // About one column in six gets 4 to 9 lines and the others 1 to 3, which mixes tall rows among
    // low ones.
    auto lineCount = [&] { return kind(random) == 0 ? many(random) : few(random); };
    const qint64 pid = seedPerson({{"LastName", "Cole"}});
    constexpr int kCitations = 90;
    struct Citation {
        int words = 0, lines = 0; // as seeded: the offense and location lines, the taller column
        int page = 0;             // as printed: page, y of the first and last line, lines counted
        double top = 0, bottom = 0;
        int printed = 0;
    };
    std::vector<Citation> citations(kCitations);
    for (int i = 0; i < kCitations; ++i) {
        // One letter a line keeps a column of nine lines within its field.
        const QStringList offense(lineCount(), "F"), location(lineCount(), "L");
        citations[size_t(i)].words = int(offense.size() + location.size());
        citations[size_t(i)].lines = int(std::max(offense.size(), location.size()));
        seed("TRAFFIC", {{"PID", pid},
                         {"DATE", QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate)},
                         {"CIT_NO", QString("C%1").arg(i)},
                         {"OFFENSE", offense.join("\r\n")},
                         {"LOCATION", location.join("\r\n")}});
    }
    const auto words = printList("frmTraffic");
    // A citation's row begins at its number; a line of its columns belongs to the row above it.
    static const QRegularExpression number("^C(\\d+)$");
    // This pass places the citations before any column line is handed out, as the words need not
    // come in reading order. The number indexes the vector directly, since CIT_NO was seeded as C0
    // to C89.
    for (const PdfWord& w : words) {
        if (const auto match = number.match(w.text); match.hasMatch()) {
            Citation& c = citations[size_t(match.captured(1).toInt())];
            c.page = w.page;
            c.top = c.bottom = w.yMin - kSheetY;
        }
    }
    for (const PdfWord& w : words) {
        if (w.text != "F" && w.text != "L")
            continue;
        const double y = w.yMin - kSheetY;
        // Lines start at 38 and go down by 4, so 249 lies between the last place, 246, and the
        // next, 250.
        EXPECT_LT(y, 249) << "page " << w.page;
        Citation* row = nullptr;
        for (Citation& c : citations) {
            // Of the rows that start at or above this line, the lowest owns it. The tolerance lets
            // in letters on the row's own first line, whose top may differ a little from the
            // number's.
            if (c.page == w.page && c.top <= y + kTolerance && (!row || c.top > row->top))
                row = &c;
        }
        if (!row) {
            ADD_FAILURE() << "a line above the first row of page " << w.page;
            continue;
        }
        ++row->printed;
        row->bottom = std::max(row->bottom, y);
    }
    QMap<int, QList<Citation>> pages;
    for (int i = 0; i < kCitations; ++i) {
        const Citation& c = citations[size_t(i)];
        // Page 0 means that the number was not found in the PDF.
        EXPECT_GT(c.page, 0) << "citation " << i;
        EXPECT_EQ(c.printed, c.words) << "citation " << i;
        EXPECT_NEAR(c.bottom - c.top, 4 * (c.lines - 1), kTolerance) << "citation " << i;
        // Copied only after the counting is done. The map keeps the pages in order, which the look
        // at the next page below relies on.
        pages[c.page] << c;
    }
    // Three pages give at least two page ends to judge below; the last page has no next one and is
    // exempt.
    ASSERT_GE(pages.size(), 3);
    for (QList<Citation>& list : pages)
        std::sort(list.begin(), list.end(), [](const Citation& a, const Citation& b) { return a.top < b.top; });
    for (auto page = pages.begin(); page != pages.end(); ++page) {
        const QList<Citation>& list = *page;
        EXPECT_NEAR(list.first().top, 38, kTolerance) << "page " << page.key();
        for (qsizetype i = 1; i < list.size(); ++i)
            EXPECT_NEAR(list[i].top, list[i - 1].bottom + 4, kTolerance) << "page " << page.key();
        // The last line's place is 246: the next page's first citation would have gone below it.
        const auto next = std::next(page);
        // If a page ended at 234 and the next citation had 3 lines, it would have reached 246 and
        // fitted, so the check fails. With 4 lines it would have reached 250, and the page end is
        // right.
        if (next != pages.end()) {
            EXPECT_GT(list.last().bottom + 4 * next->first().lines, 246 + kTolerance)
                << "page " << page.key() << " ends early";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CitationPages, ::testing::Values(7u, 11u, 2024u));

TEST_F(RosterReports, TypedFiltersReachTheQueriesOnlyAsBoundValues) {
    // Only the first address holds the typed text as it stands. Were % and _ taken as wildcards,
    // "O'Hara 105 St" would match too, and the quote would end a string pasted into the SQL.
    seedPerson({{"LastName", "Match"}, {"Address", "12 o'hara 10%_ Rd"}, {"ARR_DATE", "2024-01-14"}});
    seedPerson({{"LastName", "Wild"}, {"Address", "O'Hara 105 St"}, {"ARR_DATE", "2024-01-15"}});
    const auto street = printList("frmPerson", Boxes({{"txtList_3", "O'Hara 10%_"}}));
    EXPECT_TRUE(onPage(street, 1, "MATCH"));
    EXPECT_FALSE(onPage(street, 1, "WILD"));
    // The start day itself counts: 2024-01-15 stays in and the day before falls out.
    const auto arrival = printList("frmPerson", Boxes({{"txtICR1_0", "2024/01/15"}}));
    EXPECT_TRUE(onPage(arrival, 1, "WILD"));
    EXPECT_FALSE(onPage(arrival, 1, "MATCH"));
    expectAt(arrival, 1, "Report criteria:", 13, 29);
    expectAt(arrival, 1, "2024/01/15", 55.4, 29);

    PersonnelListFilters person;
    person.m_sStreet = "O'Hara 10%_";
    person.m_sArrive = "2024/01/15";
    person.m_sDYSN = "x'y";
    RegisterListFilters log;
    log.m_sOfficer = "MA2 O'Neil";
    log.m_sStartDate = "2024/01/15";
    log.m_sMake = "Fo'rd";
    for (const QString& sql :
         {PersonnelListSource(person, "LastName").sql, RegisterListSource(Register::Traffic, log, "DATE").sql,
          RegisterListSource(Register::Vehicle, log, "VehPlate").sql}) {
        // Short pieces also catch a value rewritten on its way: a date turned to dashes would
        // still hold 2024.
        for (const char* typed : {"O'Hara", "2024", "x'y", "O'Neil", "Fo'rd"})
            EXPECT_FALSE(sql.contains(typed)) << sql.toStdString();
    }
}

} // namespace
