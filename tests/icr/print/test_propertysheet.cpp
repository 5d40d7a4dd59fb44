#include "icrfixture.h"

#include "core/data/database.h"
#include "icr/print/icrform.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

class PropertySheetTest : public ICRPrintTest {
protected:
    void SetUp() override {
        ICRPrintTest::SetUp();
        drawSheets();
    }
};

// Items ranked by value, highest first, then by code: each named by its rank.
TEST_F(PropertySheetTest, ItemsFromTheFourthFillTheLandscapeSheetsInTheirCells) {
    const qint64 id = addReport();
    addOffenses(id, {1, 2});
    QSqlQuery q = Query("SELECT OffenseID FROM tblOffense ORDER BY OffenseNo");
    QList<qint64> offenses;
    while (q.next())
        offenses.append(q.value(0).toLongLong());
    struct Item {
        const char* name;
        const char* code;
        double value;
    };
    const Item items[] = {
        {"Rank12", "13", 100},  {"Rank04", "01", 900}, {"Rank01", "01", 1200}, {"Rank06", "02", 700},
        {"Rank05", "01", 700},  {"Rank11", "13", 200}, {"Rank02", "01", 1100}, {"Rank08", "01", 500},
        {"Rank03", "01", 1000}, {"Rank07", "01", 600}, {"Rank10", "01", 300},  {"Rank09", "01", 400},
    };
    for (size_t i = 0; i < std::size(items); ++i)
        ExecuteSQL("INSERT INTO tblProperty (OffenseID, PropertyCode, Qty, PropertyDescription, Value) "
                   "VALUES (?, ?, 1, ?, ?)",
                   {offenses[i % 2], items[i].code, items[i].name, items[i].value});
    // The drug entry of the first offense that has one; no value, so the last item.
    ExecuteSQL("INSERT INTO tblProperty (OffenseID, PropertyCode, PropertyDescription, Drug1, DrugQty1, DrugUnits1) "
               "VALUES (?, '10', 'Rank13', 'E', 2.5, 'GM')",
               {offenses[1]});
    printToPdf(id, 2);

    const QList<QSizeF> sizes = PdfPageSizes(pdfPath());
    ASSERT_EQ(sizes.size(), 12);
    EXPECT_GT(sizes[4].width(), sizes[4].height());
    EXPECT_GT(sizes[5].width(), sizes[5].height());
    EXPECT_LT(sizes[6].width(), sizes[6].height());

    const QList<PdfWord> words = PdfWords(pdfPath());
    const auto on = [&](int page, const QString& text) -> const PdfWord* {
        const auto it = std::find_if(words.begin(), words.end(),
                                     [&](const PdfWord& w) { return w.page == page && w.text == text; });
        return it == words.end() ? nullptr : &*it;
    };
    // The sheet's grid from its INITIAL caption, whose top left corner is at (384.75, 17.59375).
    const PdfWord* initial = on(5, "INITIAL");
    ASSERT_TRUE(initial);
    const auto gridX = [&](double mm) { return 384.75 + (mm - initial->xMin) / kICRRatio; };
    const auto gridY = [&](double mm) { return 17.59375 + (mm - initial->yMin) / kICRRatio; };

    // The initial report's cross inside its box.
    const auto cross = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
        return w.page == 5 && w.text == "x" && gridX(w.xMin) > 360;
    });
    ASSERT_NE(cross, words.end());
    EXPECT_GE(gridX(cross->xMin), 375);
    EXPECT_LE(gridX(cross->xMax), 381.5);
    EXPECT_GE(gridY(cross->yMin), 17.59);
    EXPECT_LE(gridY(cross->yMax), 24.22);

    // Seven items in rank order a sheet, each in its row.
    for (int rank = 4; rank <= 13; ++rank) {
        const int page = rank <= 10 ? 5 : 6;
        const int row = (rank - 4) % 7;
        const PdfWord* item = on(page, QString("Rank%1").arg(rank, 2, 10, QChar('0')));
        ASSERT_TRUE(item) << rank;
        EXPECT_GE(gridY(item->yMin), 106.36 + 10.765625 * row) << rank;
        EXPECT_LE(gridY(item->yMax), 117.13 + 10.765625 * row) << rank;
    }
    EXPECT_FALSE(on(5, "Rank03"));
    EXPECT_TRUE(on(5, "2.5"));

    // The second copy's first page has its frame top at 8 again.
    const PdfWord* firstTitle = on(1, "INCIDENT");
    const PdfWord* againTitle = on(7, "INCIDENT");
    ASSERT_TRUE(firstTitle && againTitle);
    EXPECT_NEAR(againTitle->yMin, firstTitle->yMin, 0.05);
}

} // namespace
