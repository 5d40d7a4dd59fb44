/*
 * Checks what pages 1, 2 and 4 of the printed report show, and how page count and footers come out
 * for a large one. A test stores its rows with SQL through the fixture's helpers, then either
 * prints the report to PDF and reads the words back with their positions, or draws one page on a
 * recording target and looks only at the texts. Positions are written in the form's grid units,
 * and SheetX and SheetY turn them into the millimetres of the PDF words. Rows must be stored
 * before the print or the recording, which take the database as it then stands. The tests at the
 * end call text functions directly, without a report.
 */
#include "icrfixture.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/print/icrfields.h"
#include "icr/print/icrform.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace {

// A report and the means to print it and search its pages. The searches work on the words of the
// last print, so they find nothing before one.
class FixedPageTest : public ICRPrintTest {
protected:
    // Leaves each test with one report; setReport, offense, record and print work on its id, so a
    // test that adds a second report has to pass that id itself.
    void SetUp() override {
        ICRPrintTest::SetUp();
        drawEveryPage();
        id = addReport();
    }
    // Runs one UPDATE for each entry, in the map's key order. The value is bound, but the key is
    // pasted into the SQL as a quoted name and so must be a column of tblICR.
    void setReport(const QVariantMap& values) {
        for (auto it = values.begin(); it != values.end(); ++it)
            ExecuteSQL("UPDATE tblICR SET \"" + it.key() + "\" = ? WHERE IncidID = ?", {it.value(), id});
    }
    // Returns the key of the new offense, which property rows need because they hang on an offense
    // and not on the report.
    qint64 offense(int number, const QString& status, int location, const QString& address) {
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode, AC, Location, Address) "
                   "VALUES (?, ?, '13A', ?, ?, ?)",
                   {id, number, status, location, address});
        // The new row is taken to have the largest key, which holds as long as keys grow with each
        // insert.
        QSqlQuery q = Query("SELECT max(OffenseID) FROM tblOffense");
        // A QSqlQuery stands before its first row until next() is called.
        q.next();
        return q.value(0).toLongLong();
    }
    // Draws on a recording target in place of the printer and hands that target to the caller.
    // gPrintTarget is global and only borrows the pointer, so it is cleared before the caller, who
    // may destroy the target, gets it.
    std::unique_ptr<RecordingTarget> record(const std::function<void()>& draw) {
        openReport(id);
        auto printer = std::make_unique<RecordingTarget>();
        gPrintTarget = printer.get();
        SetPrintGlobal(200, 258);
        draw();
        gPrintTarget = nullptr;
        return printer;
    }
    // Replaces the list of words, which makes pointers returned earlier by on() invalid.
    void print() {
        printToPdf(id);
        words = PdfWords(pdfPath());
    }
    // Finds the first word on the page that equals the text, case included, or returns null. The
    // pointer leads into words. A text with a blank is spread over several words and can't be
    // found this way, so the data below use names such as Placeone.
    const PdfWord* on(int page, const QString& text) const {
        const auto it = std::find_if(words.begin(), words.end(),
                                     [&](const PdfWord& w) { return w.page == page && w.text == text; });
        return it == words.end() ? nullptr : &*it;
    }
    // The words of a page whose tops lie between the grid rows y1 and y2.
    QList<PdfWord> between(int page, double y1, double y2, const QString& text = {}) const {
        QList<PdfWord> found;
        for (const PdfWord& w : words) {
            // The upper row belongs to the range and the lower one doesn't, so a word on the grid
            // line between two adjoining rows is counted once. An empty text takes each word of
            // the range.
            if (w.page == page && w.yMin >= SheetY(y1) && w.yMin < SheetY(y2) && (text.isEmpty() || w.text == text))
                found.append(w);
        }
        return found;
    }
    // The label that a box's cross stands just before, on the same line.
    QString labelAfter(const PdfWord& cross) const {
        const PdfWord* next = nullptr;
        // Takes the nearest word to the right whose middle lies within 1.2 mm of the cross's
        // middle. Other crosses are passed over, or the cross of a neighbouring box could be taken
        // for the label.
        for (const PdfWord& w : words) {
            if (w.page == cross.page && std::abs(MidY(w) - MidY(cross)) < 1.2 && w.xMin > cross.xMax && w.text != "x" &&
                (!next || w.xMin < next->xMin))
                next = &w;
        }
        // A word 3 mm or more away is not taken for the box's label; the result is then empty, as
        // it is when no word follows.
        return next && next->xMin - cross.xMax < 3 ? next->text : QString();
    }
    // The labels of the crossed boxes between two grid rows, line by line from the left.
    QStringList crossedLabels(int page, double y1, double y2) const {
        QList<PdfWord> crosses = between(page, y1, y2, "x");
        // Tops that differ by 1 mm or less count as one line, which is then read from the left.
        std::sort(crosses.begin(), crosses.end(), [](const PdfWord& a, const PdfWord& b) {
            return std::abs(a.yMin - b.yMin) > 1 ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
        QStringList labels;
        // A cross without a label adds an empty string, so it still shows up when the list is
        // compared with the expected one.
        for (const PdfWord& w : crosses)
            labels.append(labelAfter(w));
        return labels;
    }
    qint64 id = 0;
    // The words of all pages of the last print().
    QList<PdfWord> words;
};

TEST_F(FixedPageTest, PageOneHoldsTheAdministrationTheFirstComplainantOffensesOneToThreeAndTheWeather) {
    ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES ('A01', 'Mainbase')");
    // Weather holds two codes of two digits run together, so 0301 gives two crosses, CLEAR and
    // RAIN. WeatherOther is filled without a cross on its box, and Hail has to stay off the page;
    // Walkin goes with the crossed OTHER: box and is printed.
    setReport({{"ORI", "N12345678"},
               {"ReceivedHow", 6},
               {"ReceivedOther", "Walkin"},
               {"Weather", "0301"},
               {"WeatherOther", "Hail"},
               {"Lighting", 3},
               {"ICRlocation", "A01"},
               {"ReceivedTime", "1899-12-30 09:30:00"}});
    // Stored in reverse, so that page 1 has to choose by sequence number and not by the order of
    // the rows.
    addPerson(id, "C", "2", "Compltwo");
    addPerson(id, "C", "1", "Complone");
    offense(1, "A", 5, "Placeone");
    offense(2, "C", 5, "Placetwo");
    offense(3, "A", 5, "Placethree");
    // Offense 4 lies at another location. If page 1 counted it, the location boxes would show
    // numbers and not the single cross.
    offense(4, "C", 9, "Placefour");
    print();

    const PdfWord* ori = on(1, "N12345678");
    ASSERT_TRUE(ori);
    // The value is centred in the cell from 11 to 81, so its middle is grid column 46.
    EXPECT_NEAR(MidX(*ori), SheetX((11 + 81) / 2.0), 0.2);
    EXPECT_NEAR(ori->yMin, SheetY(8 + 70), 0.2);
    EXPECT_TRUE(on(1, "0930"));
    const PdfWord* complainant = on(1, "Complone");
    ASSERT_TRUE(complainant);
    EXPECT_NEAR(complainant->yMin, SheetY(8 + 98 + 7), 0.2);
    EXPECT_FALSE(on(1, "Compltwo"));
    for (const char* address : {"Placeone", "Placetwo", "Placethree"})
        EXPECT_TRUE(on(1, address)) << address;
    EXPECT_FALSE(on(1, "Placefour"));
    EXPECT_TRUE(on(1, "Mainbase"));

    // Attempted, completed, attempted: a cross in each offense's box of its status (the small cross
    // rises above its box by a third of its height).
    const double status = 8 + 166;
    // Offenses 1 and 3 have status A and give the two crosses of the upper band; offense 2 has
    // status C and gives the one in the lower band.
    EXPECT_EQ(between(1, status + 10, status + 15, "x").size(), 2u);
    EXPECT_EQ(between(1, status + 15, status + 20, "x").size(), 1u);
    // One location for all three: a cross, no numbers.
    EXPECT_EQ(between(1, 8 + 266.75 + 7, 8 + 329.75, "X").size(), 1u);

    // The whole list is compared, so a second cross in these rows fails the test as well.
    EXPECT_EQ(crossedLabels(1, 8 + 77, 8 + 90), QStringList{"OTHER:"});
    EXPECT_TRUE(on(1, "Walkin"));
    EXPECT_EQ(crossedLabels(1, 8 + 343.75, 8 + 357.75), QStringList({"CLEAR", "RAIN"}));
    EXPECT_FALSE(on(1, "Hail"));
    EXPECT_EQ(crossedLabels(1, 8 + 357.75, 8 + 371.75), QStringList{"DUSK"});
}

// Two locations among the first three offenses turn the cross into offense numbers: 1 and 3 share
// location 5, which gives 1,3, and location 9 gives 2. Offense 4 is at location 9 too, and a text
// 2,4 would show that it was counted on page 1.
TEST_F(FixedPageTest, OffensesOfPageOneAtTwoLocationsShowTheirNumbersInTheBoxes) {
    offense(1, "A", 5, "Placeone");
    offense(2, "C", 9, "Placetwo");
    offense(3, "A", 5, "Placethree");
    offense(4, "A", 9, "Placefour");
    const auto printer = record([&] { icr->PrintRecord1(*gPrintRS); });
    const QStringList printed = printer->printed();
    EXPECT_TRUE(printed.contains("1,3"));
    EXPECT_TRUE(printed.contains("2"));
    EXPECT_FALSE(printed.contains("X"));
}

TEST_F(FixedPageTest, PageTwoHoldsTheVehicleTheDearestThreeItemsAndTheFirstVictim) {
    setReport({{"VehYear", "1999"},
               {"VehMake", "Toyota"},
               {"VehModel", "Corolla"},
               {"VehColor", "BLU"},
               {"VehPlate", "ABC123"},
               {"VehState", "VA"},
               {"VehVIN", "VIN0001"},
               {"VehOwner", "Ownername"},
               {"VehMarks", "Dent"},
               {"VehStatus", 3},
               {"VehStyle", 9},
               {"VehStyleOther", "Hovercraft"}});
    // The property rows below need an offense to hang on.
    const qint64 offenseID = offense(1, "C", 5, "Street");
    struct Item {
        const char* name;
        qint64 stored; // ten-thousandths of a dollar
    };
    // Stored in the order 45.50, 100.00, 0.01 and 2.00, so the three dearest can't come out right
    // by order of storage. The cheapest has to move to the property sheet.
    for (const Item& item :
         {Item{"Itemfortyfive", 455000}, Item{"Itemhundred", 1000000}, Item{"Itemsmall", 100}, Item{"Itemtwo", 20000}})
        ExecuteSQL("INSERT INTO tblProperty (OffenseID, PropertyCode, Qty, PropertyDescription, Value) "
                   "VALUES (?, '01', 1, ?, ?)",
                   {offenseID, item.name, item.stored});
    addPerson(id, "V", "7", "Victseven", {{"DD2701", 1}});
    print();

    // A text centred between the grid columns x1 and x2, 7 units below top.
    struct Cell {
        const char* text;
        double x1, x2, top;
    };
    // The loop looks 7 units below each top, so 322 - 7 in the last entry places the victim's
    // number at 322 itself.
    const Cell cells[] = {{"1999", 11, 41, 27},       {"Toyota", 41, 111, 27},     {"Corolla", 111, 181, 27},
                          {"BLU", 181, 221, 27},      {"ABC123", 221, 291, 27},    {"VA", 291, 329, 27},
                          {"VIN0001", 11, 111, 41},   {"Ownername", 111, 221, 41}, {"Dent", 221, 329, 41},
                          {"Victseven", 11, 99, 329}, {"7", 177.5, 198.5, 322 - 7}};
    for (const Cell& c : cells) {
        // A band of four units around the expected height, then the cell's columns, leave only
        // words in the cell; a lone 7 elsewhere on the page doesn't count.
        QList<PdfWord> found = between(2, 8 + c.top + 5, 8 + c.top + 9, c.text);
        found.removeIf([&](const PdfWord& w) { return w.xMin < SheetX(c.x1) || w.xMax > SheetX(c.x2); });
        // Stops the test here on any other count, since found[0] is read next.
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_NEAR(MidX(found[0]), SheetX((c.x1 + c.x2) / 2), 0.3) << c.text;
        EXPECT_NEAR(found[0].yMin, SheetY(8 + c.top + 7), 0.2) << c.text;
    }
    EXPECT_EQ(crossedLabels(2, 8 + 8, 8 + 27), QStringList({"STOLEN", "OTHER:"}));
    EXPECT_TRUE(on(2, "Hovercraft"));

    const char* const byValue[] = {"Itemhundred", "Itemfortyfive", "Itemtwo"};
    const char* const values[] = {"100.00", "45.50", "2.00"};
    for (int row = 0; row < 3; ++row) {
        // The item rows are 14 units high and begin at 75, so the third begins at 8 + 75 + 28.
        const double top = 8 + 75 + 14 * row;
        EXPECT_EQ(between(2, top, top + 14, byValue[row]).size(), 1u) << byValue[row];
        EXPECT_EQ(between(2, top, top + 14, values[row]).size(), 1u) << values[row];
    }
    EXPECT_FALSE(on(2, "Itemsmall"));
    // Nothing else in this report needs a further sheet, so the property sheet is page 5.
    EXPECT_TRUE(on(5, "Itemsmall"));
}

// One set of persons for the arrest block of page 4. The function adds them to the test it is
// given and calls arrested with the key of whoever gets an arrest row; printed tells whether the
// arrest date must then show.
struct ArrestCase {
    const char* name;
    std::function<void(FixedPageTest&, const std::function<void(qint64)>& arrested)> persons;
    bool printed;
};

// GoogleTest finds this by the type's namespace and names the case in its messages; without it the
// bytes of the struct would be printed.
void PrintTo(const ArrestCase& c, std::ostream* os) {
    *os << c.name;
}

// The case functions are lambdas outside the class and can't reach protected members, so the two
// names they need are made public here.
class PageFourArrest : public FixedPageTest, public ::testing::WithParamInterface<ArrestCase> {
public:
    using FixedPageTest::addPerson;
    using FixedPageTest::id;
};

TEST_P(PageFourArrest, FillsTheBlockOnlyForAFirstArresteeWithAnArrestRow) {
    const auto arrested = [](qint64 personID) {
        ExecuteSQL("INSERT INTO tblPeopleArrest (PersonID, ArrestDate) VALUES (?, '2026-03-04')", {personID});
    };
    GetParam().persons(*this, arrested);
    Recordset arrest("SELECT ArrestDate FROM tblPeopleArrest");
    // The expected text is made from the stored date with gDateFormat, so the test holds whatever
    // date format is set.
    const QString date = arrest.IsEOF() ? QString() : FormatNew(NullToEmpty(arrest.field("ArrestDate")), gDateFormat);
    // Each case must have stored an arrest row. Without one, the cases that expect no date would
    // pass and prove nothing.
    ASSERT_FALSE(date.isEmpty());
    const auto printer = record([&] { icr->PrintRecord4(*gPrintRS); });
    EXPECT_EQ(printer->printed().contains(date), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Persons, PageFourArrest,
                         ::testing::Values(ArrestCase{"FirstArresteeWithARow",
                                                      [](FixedPageTest& t, const auto& arrested) {
                                                          // The cast holds because the only caller is the test
                                                          // body, which passes itself and is derived from
                                                          // PageFourArrest.
                                                          auto& p = static_cast<PageFourArrest&>(t);
                                                          // A suspect with the same number stands before the
                                                          // arrestee, so the block has to choose by type.
                                                          p.addPerson(p.id, "O", "1", "Suspone");
                                                          arrested(p.addPerson(p.id, "A", "1", "Arrone"));
                                                      },
                                                      true},
                                           ArrestCase{"OnlyALaterArresteeHasARow",
                                                      [](FixedPageTest& t, const auto& arrested) {
                                                          auto& p = static_cast<PageFourArrest&>(t);
                                                          // The first arrestee has no arrest row, and the row
                                                          // of the second must not fill the block in his
                                                          // place.
                                                          p.addPerson(p.id, "A", "1", "Arrone");
                                                          arrested(p.addPerson(p.id, "A", "2", "Arrtwo"));
                                                      },
                                                      false},
                                           ArrestCase{"ASuspectWithARow",
                                                      [](FixedPageTest& t, const auto& arrested) {
                                                          auto& p = static_cast<PageFourArrest&>(t);
                                                          arrested(p.addPerson(p.id, "O", "1", "Suspone"));
                                                      },
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixedPageTest, PageFourHoldsTwoOfficersThreeEnclosuresTheDispositionAndTheNotificationCounts) {
    addOfficer(id, "SGT", "Ann", "", "Offone");
    addOfficer(id, "CPL", "Bob", "", "Offtwo");
    addOfficer(id, "PVT", "Cal", "", "Offthree");
    // 255 characters of words that the row's three lines of 116 hold whole.
    QString description;
    // Each word with its blank takes 8 characters, so the loop ends after 32 words with 256
    // characters.
    for (int n = 1; description.size() < 255; ++n)
        description += QString("word%1 ").arg(n, 3, 10, QChar('0'));
    // Of the 256 characters only the final blank is cut, so the text ends with a whole word032.
    description = description.left(255).trimmed();
    ASSERT_GE(description.size(), 250);
    addEnclosure(id, 1, description);
    addEnclosure(id, 2, "Photographs");
    addEnclosure(id, 3, "Statement");
    addEnclosure(id, 4, "Diagram");
    // Othagency and Chaplain go with the two OTHER: boxes crossed below and are printed. Case is
    // filled as well, but with these codes its text must stay off the page.
    setReport({{"IncidentStatus", 4},
               {"Cleared", 2},
               {"ReferredTo", 4},
               {"RefSpecify", "Othagency"},
               {"Case", "Casetwelve"},
               {"DisCO", 1},
               {"DisOther", 1},
               {"DisSpecify", "Chaplain"}});
    // Two of the three victims and the one witness have had the notice, so the counts are 2 and 1.
    // The sponsor has had it too and must not raise either count.
    addPerson(id, "V", "1", "Victone", {{"DD2701", 1}});
    addPerson(id, "V", "2", "Victtwo", {{"DD2701", 1}});
    addPerson(id, "V", "3", "Victthree", {{"DD2701", 0}});
    addPerson(id, "W", "1", "Witnone", {{"DD2701", 1}});
    addPerson(id, "S", "1", "Sponone", {{"DD2701", 1}});
    print();

    EXPECT_EQ(between(4, 8 + 67, 8 + 86, "Offone").size(), 1u);
    EXPECT_EQ(between(4, 8 + 86, 8 + 105, "Offtwo").size(), 1u);
    // Page 4 has rows for two officers and three enclosures; the third officer and the fourth
    // enclosure must turn up in the area from 113 to 267.
    EXPECT_EQ(between(4, 8 + 113, 8 + 267, "Offthree").size(), 1u);

    // The long description in the first enclosure row, every word once, in order.
    QList<PdfWord> row = between(4, 8 + 275, 8 + 289);
    // Drops the other words of the row, such as its number or label, and keeps the description.
    row.erase(std::remove_if(row.begin(), row.end(), [](const PdfWord& w) { return !w.text.startsWith("word"); }),
              row.end());
    std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.yMin - b.yMin) > 1 ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QStringList printed;
    for (const PdfWord& w : row)
        printed.append(w.text);
    EXPECT_EQ(printed.join(' '), description);
    EXPECT_EQ(between(4, 8 + 289, 8 + 303, "Photographs").size(), 1u);
    EXPECT_EQ(between(4, 8 + 303, 8 + 317, "Statement").size(), 1u);
    EXPECT_EQ(between(4, 8 + 113, 8 + 267, "Diagram").size(), 1u);

    EXPECT_EQ(crossedLabels(4, 8 + 357, 8 + 378), QStringList({"CLEARED", "PROSECUTION"}));
    EXPECT_EQ(crossedLabels(4, 8 + 378, 8 + 397), QStringList{"OTHER:"});
    EXPECT_TRUE(on(4, "Othagency"));
    EXPECT_FALSE(on(4, "Casetwelve"));
    EXPECT_EQ(crossedLabels(4, 8 + 397, 8 + 416), QStringList({"COMMANDING", "OTHER:"}));
    EXPECT_TRUE(on(4, "Chaplain"));

    // A bare digit can stand elsewhere in these rows, so the count must lie on the label's line
    // and begin within 10 mm of its end.
    for (const auto& [label, count] : {std::pair{"VICTIMS:", "2"}, std::pair{"WITNESSES:", "1"}}) {
        const PdfWord* l = on(4, label);
        ASSERT_TRUE(l) << label;
        const QList<PdfWord> same = between(4, 8 + 378, 8 + 397, count);
        EXPECT_TRUE(std::any_of(same.begin(), same.end(), [&](const PdfWord& w) {
            return std::abs(w.yMin - l->yMin) < 1.5 && w.xMin > l->xMax && w.xMin < l->xMax + 10;
        })) << label;
    }
}

TEST_F(FixedPageTest, ALargeReportPrintsEveryPageWithItsFooter) {
    // Sixty persons, of whom complainant 1 and witness 1 stand on fixed pages. The other 58 go
    // four to a sheet, which takes 15 sheets.
    for (int n = 1; n <= 20; ++n) {
        for (const char* type : {"C", "W", "S"})
            addPerson(id, type, QString::number(n), QString("%1%2").arg(type).arg(n));
    }
    for (int n = 1; n <= 30; ++n)
        addPerson(id, "V", QString::number(n), QString("V%1").arg(n));
    // Arrestee 1 stands on a fixed page; the other 14 and the 15 suspects get a sheet each, 29 in
    // all.
    for (int n = 1; n <= 15; ++n) {
        addPerson(id, "A", QString::number(n), QString("A%1").arg(n));
        addPerson(id, "O", QString::number(n), QString("O%1").arg(n));
    }
    QList<int> numbers;
    for (int n = 1; n <= 10; ++n)
        numbers.append(n);
    // Offenses 4 to 10 share one sheet. Offense 1 gets twelve property rows: three stand on page 2
    // and the other nine need two sheets.
    addOffenses(id, numbers, {12});
    // Page 4 takes 19 of the 2000 lines; the other 1981, at 48 to a sheet, need 42 sheets.
    ExecuteSQL("UPDATE tblICR SET Narrative = ? WHERE IncidID = ?", {Paragraphs(2000).join(gCrLf), id});
    printToPdf(id);

    // Four fixed pages, 42 narrative sheets, 15 of complainants, witnesses and sponsors, 29 victim
    // and 29 suspect/arrestee sheets, the offense sheet and two property sheets.
    constexpr int kTotal = 4 + 42 + 15 + 29 + 29 + 1 + 2;
    EXPECT_EQ(PdfPageSizes(pdfPath()).size(), kTotal);
    // A form feed after the last page would leave an empty part at the end, which is skipped to
    // keep the count right.
    const QStringList pages = PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts);
    // Guards the index into pages below.
    ASSERT_EQ(pages.size(), kTotal);
    for (int n = 1; n <= kTotal; ++n)
        EXPECT_TRUE(pages[n - 1].contains(QString("PAGE %1 OF %2 PAGES").arg(n).arg(kTotal))) << n;
}

TEST(FixedPageFields, ValuesPrintWithTwoDecimalsHalfACentToEven) {
    // Values are stored in ten-thousandths: 150 is 0.0150 and 250 is 0.0250, both halfway between
    // two cents, and both go to the even 0.02. Null prints as nothing, whereas zero prints as
    // 0.00.
    const std::pair<QVariant, const char*> cases[] = {
        {QVariant(), ""}, {455000, "45.50"}, {12345, "1.23"},     {150, "0.02"},
        {250, "0.02"},    {0, "0.00"},       {-455000, "-45.50"}, {12345678901LL, "1234567.89"},
    };
    for (const auto& [stored, text] : cases)
        EXPECT_EQ(MoneyText(stored), text) << stored.toString().toStdString();
}

TEST(FixedPageFields, EnclosureLinesBreakAtBlanksUnlessAFourthLineWouldBeNeeded) {
    const QString words = QString("abcd ").repeated(60).trimmed(); // 299 characters
    const QStringList atBlanks = CutLines(words, 116, 3);
    ASSERT_EQ(atBlanks.size(), 3);
    // A line holds at most 23 of these words, 114 characters; a 24th would make 119. Sixty words
    // therefore fit in three lines. The blank at a break is dropped, so joining with blanks
    // restores the text.
    EXPECT_EQ(atBlanks.join(' '), words);
    for (const QString& line : atBlanks)
        EXPECT_LE(line.size(), 116);

    // Words of 60 characters take a line each: five lines at blanks, so hard cuts instead.
    QStringList sixties;
    for (char c : {'a', 'b', 'c', 'd', 'e'})
        sixties.append(QString(60, QChar(c)));
    const QString longWords = sixties.join(' ');
    const QStringList hard = CutLines(longWords, 116, 3);
    ASSERT_EQ(hard.size(), 3);
    // Hard cuts keep the blanks, so the pieces join without one. The 304 characters fit in the 348
    // that three lines hold.
    EXPECT_EQ(hard.join(QString()), longWords);

    EXPECT_EQ(CutLines(QString(300, 'z'), 116, 3).join(QString()), QString(300, 'z'));
    // An empty text gives no line at all, not one empty line.
    EXPECT_TRUE(CutLines(QString(), 116, 3).isEmpty());
}

} // namespace
