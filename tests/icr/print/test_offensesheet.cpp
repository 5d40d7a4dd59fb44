/*
 * Checks the sheet for the offenses that page 1 has no room for: where a row and the legend land,
 * and what the location boxes hold. The first test prints a whole report and measures the words of
 * the PDF; the second draws the location boxes alone on a recording target and compares the texts.
 * Both store their offenses beforehand under the report that SetUp adds.
 */
#include "icrfixture.h"

#include "core/data/database.h"
#include "icr/print/icrform.h"
#include "icr/print/icroffenseblocks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <algorithm>

namespace {

// Half of what the sheet of 279.4 mm has beyond the printable height. A grid height y thus lies
// kOriginY + y * kICRRatio millimetres down the page.
constexpr double kOriginY = (279.4 - kPrintableHeight) / 2;

class OffenseSheetTest : public ICRPrintTest {
protected:
    void SetUp() override {
        ICRPrintTest::SetUp();
        drawSheets();
        id = addReport();
    }
    // Location 0 is stored as Null and stands for an offense without a location.
    void offense(int number, const QString& address, int location = 0) {
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode, OffenseDescription, Basis, AC, "
                   "Location, Address, OnBoard) VALUES (?, ?, '13A', 'Aggravated Assault', 'U', 'C', ?, ?, 1)",
                   {id, number, location == 0 ? QVariant() : QVariant(location), address});
    }
    qint64 id = 0;
};

TEST_F(OffenseSheetTest, OffenseFourFillsRowFourOfTheSheetUnderTheLegend) {
    offense(1, "Placeone");
    offense(3, "Placethree");
    offense(4, "Placefour");
    printToPdf(id);
    // Offenses 1 and 3 fit on page 1, so number 4 alone calls for a fifth page.
    ASSERT_EQ(PdfPageSizes(pdfPath()).size(), 5);
    const QList<PdfWord> words = PdfWords(pdfPath());
    QList<PdfWord> sheet;
    std::copy_if(words.begin(), words.end(), std::back_inserter(sheet), [](const PdfWord& w) { return w.page == 5; });
    const auto find = [&](const QString& text) {
        return std::find_if(sheet.begin(), sheet.end(), [&](const PdfWord& w) { return w.text == text; });
    };
    ASSERT_NE(find("Placefour"), sheet.end());
    EXPECT_EQ(find("Placethree"), sheet.end());
    // Row "4." begins 53.625 units into the table block at 66; the address line 1.5 below.
    const double rowTop = kOriginY + (8 + 66 + 53.625) * kICRRatio;
    EXPECT_NEAR(find("Placefour")->yMin, rowTop + 1.5 * kICRRatio, 0.3);
    const auto rowNumber = std::find_if(sheet.begin(), sheet.end(), [&](const PdfWord& w) {
        // Only a number within the 13 units below the row's top counts.
        return w.text == "4." && w.yMin > rowTop && w.yMin < rowTop + 13 * kICRRatio;
    });
    EXPECT_NE(rowNumber, sheet.end());
    EXPECT_NE(find("Foregin"), sheet.end());

    // Each bold letter of the legend stands between the parentheses in front of its word.
    const double legendY = kOriginY + (8 + 66 + 146.625) * kICRRatio;
    QList<PdfWord> legend;
    // Takes the legend's line by its height, and leaves out what begins in the first 40 mm.
    std::copy_if(sheet.begin(), sheet.end(), std::back_inserter(legend),
                 [&](const PdfWord& w) { return std::abs(w.yMin - legendY) < 1 && w.xMin > 40; });
    std::sort(legend.begin(), legend.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    QStringList letters;
    for (qsizetype i = 0; i + 1 < legend.size(); ++i) {
        if (legend[i].text != "(")
            continue;
        qsizetype close = i + 1;
        while (close < legend.size() && legend[close].text != ")")
            ++close;
        // An opening parenthesis without its partner ends the test, as legend[close] is read
        // below.
        ASSERT_LT(close, legend.size());
        for (qsizetype j = i + 1; j < close; ++j) {
            // The middle of the letter is compared, so a wide bold letter may come close to a
            // parenthesis without failing.
            const double middle = (legend[j].xMin + legend[j].xMax) / 2;
            letters.append(legend[j].text);
            EXPECT_GT(middle, legend[i].xMax) << legend[j].text.toStdString();
            EXPECT_LT(middle, legend[close].xMin) << legend[j].text.toStdString();
        }
    }
    EXPECT_EQ(letters, QStringList({"U", "F", "S", "L", "X"}));
}

TEST_F(OffenseSheetTest, LocationBoxesShowACrossForOneLocationElseTheNumbers) {
    struct Case {
        const char* name;
        QList<std::pair<int, int>> offenses; // number, location
        QStringList marks;                   // in box order
    };
    // An offense without a location doesn't count as a second one, so the first case keeps its
    // cross. In the second, 4, 6 and 10 share location 5, and offense 5 is alone at 9. In the
    // third, offense 2 is outside the numbers 4 to 10 that are asked for.
    const Case cases[] = {
        {"OneLocation", {{4, 5}, {5, 5}, {6, 0}}, {"X"}},
        {"TwoLocations", {{4, 5}, {5, 9}, {6, 5}, {10, 5}}, {"4,6,10", "5"}},
        {"OffensesOfPageOneLeftOut", {{2, 9}, {4, 5}}, {"X"}},
    };
    for (const Case& c : cases) {
        ExecuteSQL("DELETE FROM tblOffense");
        for (const auto& [number, location] : c.offenses)
            offense(number, "Street", location);
        RecordingTarget printer;
        gPrintTarget = &printer;
        // The block is drawn without openReport, so target, scale and page area are set by hand
        // first.
        gICRScaleMode = true;
        gICRRatio = kICRRatio;
        SetPrintGlobal(200, 258);
        PrintOffenseLocations(OffensesNumbered(id, 4, 7), 11, 227);
        // The target ends with this round of the loop, so the global pointer must not keep it.
        gPrintTarget = nullptr;
        EXPECT_EQ(printer.printed(), c.marks) << c.name;
    }
}

} // namespace
