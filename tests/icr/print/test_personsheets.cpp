/*
 * Checks where the people of a report are printed and what their blocks contain. The fixture
 * stores one report per test; a test adds people to it and then takes one of two routes.
 * printToPdf prints the whole report, and the words are read back from the PDF with page and
 * position. record draws a single page or sheet on a RecordingTarget, whose texts are then
 * converted to grid units. People have to be stored before either route runs, because the output
 * shows what the report holds at that moment.
 */
#include "icrfixture.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/print/icrform.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace {

class PersonSheetTest : public ICRPrintTest {
protected:
    void SetUp() override {
        ICRPrintTest::SetUp();
        drawSheets();
        id = addReport();
    }
    // Draws page 3 or a sheet of the plan on a recording stand-in for the printer.
    std::unique_ptr<RecordingTarget> record(const std::function<void()>& draw) {
        // Opening comes first because the callbacks dereference gPrintRS, which they do only once
        // draw() runs.
        openReport(id);
        auto printer = std::make_unique<RecordingTarget>();
        gPrintTarget = printer.get();
        SetPrintGlobal(200, 258);
        gLineHeight = 5;
        draw();
        // gPrintTarget does not own the target. It is cleared here so that it cannot dangle when
        // the caller drops the returned pointer.
        gPrintTarget = nullptr;
        return printer;
    }
    qint64 id = 0;
};

// A recorded text's grid position on a portrait sheet.
double GridX(const RecordingTarget::Text& t) {
    return t.x / kICRRatio;
}
double GridY(const RecordingTarget::Text& t) {
    return t.y / kICRRatio;
}

TEST_F(PersonSheetTest, EveryPersonPrintsOnceOnThePageAndInTheSlotOfThePlan) {
    // Each kind is stored with its highest number first, so the expected places come out only if
    // printing sorts by the person's number instead of the order of entry.
    for (int n = 6; n >= 1; --n)
        addPerson(id, "C", QString::number(n), QString("Compl%1").arg(n));
    for (int n = 4; n >= 1; --n)
        addPerson(id, "W", QString::number(n), QString("Witn%1").arg(n));
    for (int n = 3; n >= 1; --n)
        addPerson(id, "S", QString::number(n), QString("Spon%1").arg(n));
    for (int n = 3; n >= 1; --n)
        addPerson(id, "V", QString::number(n), QString("Vict%1").arg(n));
    addPerson(id, "A", "2", "Arre2");
    addPerson(id, "A", "1", "Arre1");
    addPerson(id, "O", "2", "Susp2");
    // Two suspects share number 2. The expected pages 12 and 13 show that such a tie keeps the
    // order of entry.
    addPerson(id, "O", "2", "Susp3");
    addPerson(id, "O", "1", "Susp1");
    printToPdf(id);

    // Page and top of the last name in grid units; the persons of pages 1 and 2 are left to them.
    struct Placed {
        const char* name;
        int page;
        double y;
    };
    // Top of a name in one of the four slots of a shared sheet, 86 units apart: slot(1) is 96,
    // slot(2) 182, slot(3) 268 and slot(4) 354.
    const auto slot = [](int s) { return 96.0 + 86 * (s - 1); };
    // Page 3 takes the first witness and the first arrestee, which leaves all sponsors and
    // suspects to the sheets. Complainants, witnesses and sponsors share sheets of four slots:
    // complainants 2 to 5 fill page 5, number 6 opens page 6 and witnesses 2 to 4 complete it.
    // Victims, arrestees and suspects get a sheet each, so the plan ends at page 13.
    const Placed expected[] = {
        {"Witn1", 3, 135},      {"Arre1", 3, 215.7},    {"Compl2", 5, slot(1)}, {"Compl3", 5, slot(2)},
        {"Compl4", 5, slot(3)}, {"Compl5", 5, slot(4)}, {"Compl6", 6, slot(1)}, {"Witn2", 6, slot(2)},
        {"Witn3", 6, slot(3)},  {"Witn4", 6, slot(4)},  {"Spon1", 7, slot(1)},  {"Spon2", 7, slot(2)},
        {"Spon3", 7, slot(3)},  {"Vict2", 8, 106},      {"Vict3", 9, 106},      {"Arre2", 10, 90.7},
        {"Susp1", 11, 90.7},    {"Susp2", 12, 90.7},    {"Susp3", 13, 90.7},
    };
    const QList<PdfWord> words = PdfWords(pdfPath());
    for (const Placed& p : expected) {
        QList<PdfWord> found;
        std::copy_if(words.begin(), words.end(), std::back_inserter(found),
                     [&](const PdfWord& w) { return w.text == p.name; });
        // Counts over the whole document, so a person printed both on a fixed page and on a sheet
        // fails here. It also guards the found[0] below.
        ASSERT_EQ(found.size(), 1) << p.name;
        EXPECT_EQ(found[0].page, p.page) << p.name;
        EXPECT_NEAR(found[0].yMin, SheetY(p.y), 0.3) << p.name;
    }

    // The sentence heads slot 1 of each complainant, witness and sponsor sheet only.
    QList<PdfWord> sentences;
    std::copy_if(words.begin(), words.end(), std::back_inserter(sentences),
                 [](const PdfWord& w) { return w.text == "Sponsors."; });
    // One sentence for each of pages 5, 6 and 7. Page 6 mixes a complainant with witnesses and
    // still has just one, because it belongs to slot 1 and not to a kind.
    ASSERT_EQ(sentences.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sentences[i].page, 5 + i);
        EXPECT_NEAR(sentences[i].yMin, SheetY(8 + 55 + 3), 0.3);
    }

    // The text puts a form feed after a page; skipping empty parts drops the piece behind the last
    // one. Page n is therefore pages[n - 1].
    const QStringList pages = PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 13);
    for (int n = 3; n <= 13; ++n)
        EXPECT_TRUE(pages[n - 1].contains(QString("PAGE %1 OF 13 PAGES").arg(n))) << n;
}

// Suspects 1 and 3 have the same relationship code and suspect 2 another, so the numbers that
// share the first code are joined to "1,3" and 2 stays out.
TEST_F(PersonSheetTest, TheBoxOfAVictimsSharedRelationshipShowsItsSuspects) {
    const qint64 victim = addPerson(id, "V", "1", "Vict1");
    const qint64 first = addPerson(id, "O", "1", "Susp1");
    const qint64 second = addPerson(id, "O", "2", "Susp2");
    const qint64 third = addPerson(id, "O", "3", "Susp3");
    ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Relationship01, Offender01, Relationship02, Offender02, "
               "Relationship03, Offender03) VALUES (?, 'AQ', ?, 'ST', ?, 'AQ', ?)",
               {victim, first, second, third});
    printToPdf(id);
    const QList<PdfWord> words = PdfWords(pdfPath());
    const auto shared = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "1,3"; });
    ASSERT_NE(shared, words.end());
    EXPECT_EQ(shared->page, 3);
    // The middle of the word is compared, not its left edge, because that holds for centred text
    // whatever its width.
    EXPECT_NEAR((shared->xMin + shared->xMax) / 2, 85.75, 0.2);
    EXPECT_NEAR(shared->yMin, 63.80, 0.2);
}

struct Page3Case {
    const char* name;
    // Takes the base fixture because Page3 needs this struct as its parameter type and is declared
    // after it. The callbacks cast the reference back to Page3.
    std::function<void(PersonSheetTest&)> persons;
    QString printed; // the witness or sponsor, and the suspect or arrestee
    double boxX;     // the witness box (191) or the sponsor box (241)
    double numberX;  // where its number is centred
    double dd2701X;  // the YES box (287) or the NO box (308)
};

// GoogleTest calls this to show the parameter in its messages; without it the struct would appear
// as raw bytes.
void PrintTo(const Page3Case& c, std::ostream* os) {
    *os << c.name;
}

class Page3 : public PersonSheetTest, public ::testing::WithParamInterface<Page3Case> {
public:
    // Public because the case callbacks call it from outside the class. The flag decides which
    // DD2701 box is marked: true gives YES at 287, false gives NO at 308.
    void add(const QString& type, const QString& number, const QString& name, bool dd2701 = false) {
        addPerson(id, type, number, name, {{"DD2701", dd2701}});
    }
};

TEST_P(Page3, PrintsTheFirstWitnessOrSponsorAndTheFirstArresteeOrSuspect) {
    const Page3Case& c = GetParam();
    c.persons(*this);
    const auto printer = record([&] { icr->PrintRecord3(*gPrintRS); });

    QStringList names;
    QList<QPair<QString, double>> row; // the marks and the number in the witness/sponsor row
    for (const RecordingTarget::Text& t : printer->texts) {
        if (t.text.startsWith("Name"))
            names.append(t.text);
        // This band holds just the three entries of the row, in drawing order: the mark of the
        // witness or sponsor box, the number and the DD2701 mark. Another text drawn inside it
        // would break the size check below.
        if (GridY(t) > 112 && GridY(t) < 130 && GridX(t) > 185)
            row.append({t.text, GridX(t)});
    }
    // The prefix is matched with case, and the test people alone carry it. The joined text proves
    // both who was picked and that nobody else was printed.
    EXPECT_EQ(names.join(' '), c.printed);
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0].first, "x");
    EXPECT_NEAR(row[0].second, c.boxX + 1, 1.5);
    // The first case has two witnesses and the second two sponsors, so "1" is the number of the
    // person picked and not a count of them.
    EXPECT_EQ(row[1].first, "1");
    EXPECT_NEAR(row[1].second, c.numberX, 2);
    EXPECT_EQ(row[2].first, "X");
    EXPECT_NEAR(row[2].second, c.dd2701X + 2, 2);
}

// The first case stores the sponsor before the witnesses and witness 2 before witness 1, and
// expects witness 1. Its arrestee has number 2 and still wins over suspect 1, so kind counts
// before number. The second case leaves out witnesses and arrestees to reach the fallback.
INSTANTIATE_TEST_SUITE_P(Persons, Page3,
                         ::testing::Values(Page3Case{"WitnessBeforeSponsorArresteeBeforeSuspect",
                                                     [](PersonSheetTest& t) {
                                                         // The cast is valid because these callbacks run from
                                                         // the Page3 test alone, where the object is a Page3.
                                                         auto& p = static_cast<Page3&>(t);
                                                         p.add("S", "1", "NameSponsor1", true);
                                                         p.add("W", "2", "NameWitness2", true);
                                                         p.add("W", "1", "NameWitness1", true);
                                                         p.add("O", "1", "NameSuspect1");
                                                         p.add("A", "2", "NameArrestee2");
                                                     },
                                                     "NameWitness1 NameArrestee2", 191, 227, 287},
                                           Page3Case{"SponsorWithoutWitnessSuspectWithoutArrestee",
                                                     [](PersonSheetTest& t) {
                                                         auto& p = static_cast<Page3&>(t);
                                                         p.add("S", "2", "NameSponsor2");
                                                         p.add("S", "1", "NameSponsor1");
                                                         p.add("O", "2", "NameSuspect2");
                                                         p.add("O", "1", "NameSuspect1");
                                                     },
                                                     "NameSponsor1 NameSuspect1", 241, 277, 308}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonSheetTest, RemarksStopAboveTheFrameBottom) {
    QStringList lines;
    for (int n = 1; n <= 20; ++n)
        lines.append(QString("Remark%1").arg(n, 2, 10, QChar('0')));
    // Two empty lines lead and one trails, which is what tells the two kinds of sheet apart: the
    // arrestee's leading blanks use up room before Remark01.
    const QString remarks = "\r\n\r\n" + lines.join(gCrLf) + "\r\n";
    addPerson(id, "V", "1", "Vict1");
    addPerson(id, "V", "2", "Vict2", {{"Remarks", remarks}});
    addPerson(id, "A", "1", "Arre1");
    addPerson(id, "A", "2", "Arre2", {{"Remarks", remarks}});
    struct Case {
        QChar kind;
        int printedLines;
    };
    // The victim's remarks lose their empty lines at either end, the arrestee's keep them.
    for (const Case& c : {Case{'V', 11}, Case{'A', 4}}) {
        const auto printer = record([&] {
            // The entry names the second person of its kind, since the remarks belong to number 2.
            const PlanEntry entry{QString(c.kind) + "02", {{c.kind, 2}}};
            c.kind == 'V' ? icr->PrintRecordV(*gPrintRS, entry) : icr->PrintRecordS(*gPrintRS, entry);
        });
        QStringList printed;
        double lastTop = 0;
        for (const RecordingTarget::Text& t : printer->texts) {
            if (t.text.startsWith("Remark")) {
                printed.append(t.text);
                lastTop = GridY(t);
            }
        }
        // Comparing with the first lines of the list also proves that none is skipped, repeated or
        // out of order before the cut.
        EXPECT_EQ(printed, lines.mid(0, c.printedLines)) << c.kind.toLatin1();
        // A line of Courier New 10 is 11 units; the last one ends above the frame bottom.
        EXPECT_LE(lastTop + 11, 8 + kFrameHeight) << c.kind.toLatin1();
    }
}

TEST_F(PersonSheetTest, ASuspectWithAnArrestRowGetsTheArrestBlock) {
    const qint64 suspect = addPerson(id, "O", "1", "Susp1");
    addPerson(id, "O", "2", "Susp2");
    const qint64 arrested = addPerson(id, "O", "3", "Susp3");
    ExecuteSQL("INSERT INTO tblPeopleArrest (PersonID, ArrestDate) VALUES (?, '2026-03-04')", {arrested});
    // A row for another suspect with another date: the sheet of suspect 3 shows the right date
    // only if the row is found by person.
    ExecuteSQL("INSERT INTO tblPeopleArrest (PersonID, ArrestDate) VALUES (?, '2026-05-06')", {suspect});
    Recordset arrest("SELECT ArrestDate FROM tblPeopleArrest WHERE PersonID = ?", {arrested});
    const QString date = FormatNew(NullToEmpty(arrest.field("ArrestDate")), gDateFormat);
    // An empty date could match an empty recorded text and make the check below meaningless.
    ASSERT_FALSE(date.isEmpty());
    for (int ordinal : {2, 3}) {
        const auto printer = record([&] {
            icr->PrintRecordS(*gPrintRS, {QString("O0%1").arg(ordinal), {{'O', ordinal}}});
        });
        EXPECT_TRUE(printer->printed().contains(QString("Susp%1").arg(ordinal)));
        EXPECT_EQ(printer->printed().contains(date), ordinal == 3) << ordinal;
    }
}

} // namespace
