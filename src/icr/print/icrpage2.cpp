/*
 * Prints page 2 of the incident report: the vehicle, the first property items, the suspected drugs
 * and the start of the victim section. PrintFramePage2 draws the form and PrintRecord2 the data,
 * and they meet through shared row tops, cell edges and the small functions that return box
 * positions. The record pass takes vehicle data from the incident's own record, items and drugs
 * from separate queries, and the victim from a last lookup that ends the pass when it finds
 * nobody.
 */
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrfields.h"
#include "icr/print/icrform.h"
#include "icr/print/icrpersonrow.h"
#include "icr/print/icrpropertyrows.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"

#include <QSqlQuery>

namespace {

// Tops of the page's rows below the frame top.
constexpr float kVehicle = 8, kVehicleRow1 = 27, kVehicleRow2 = 41, kProperty = 55, kItems = 75, kDrugs = 117,
                kDrugRows = 133, kPage2Blank = 169, kVictim = 305, kVictimIdentity = 329;
// Row heights that fill their sections exactly: three items from kItems end at 75 + 3 * 14 = 117,
// which is kDrugs, and three drug lines from kDrugRows end at 133 + 3 * 12 = 169, which is
// kPage2Blank.
constexpr float kItemRow = 14, kDrugRow = 12;
constexpr int kItemsOnPage = 3, kDrugLines = 3;

// Edges, so one more than the captions; RowValues gets the values in caption order.
const QList<float> kVehicleCells1 = {11, 41, 111, 181, 221, 291, 329};
const QStringList kVehicleCaptions1 = {"YEAR", "MAKE", "MODEL", "COLOR", "LICENSE PLATE #", "STATE"};
const QList<float> kVehicleCells2 = {11, 111, 221, 329};
const QStringList kVehicleCaptions2 = {"VIN", "OWNER NAME", "OTHER IDENTIFYING MARKS"};
// The place in the list, counted from 1, is the stored code, here and in kVehicleStyles, so the
// order must not change and kStyleOther must stay the place of OTHER:.
const QStringList kVehicleStatus = {"SUSPECT", "RECOVERED", "STOLEN", "TARGET"};
const QStringList kVehicleStyles = {"SEDAN (2DR)",     "SEDAN (4DR)", "PICKUP", "MOTORCYCLE", "RV / CAMPER",
                                    "TRACTOR TRAILER", "VAN",         "BOAT",   "OTHER:"};
constexpr int kStyleOther = 9;
constexpr float kStatusRight = 91;

// The property table's columns in the property sheet's order, with the item's column each shows.
const QList<float> kItemCells = {11, 23, 33, 47, 117, 163, 183, 219, 239, 267, 275, 284, 293, 305, 329};
// Captions, kItemColumns and kItemCells go together by index: 14 captions, 14 columns and 15
// edges. PrintRecord2 takes its loop from the number of edges, so an edge added without a column
// would read past the end of kItemColumns.
const QStringList kItemCaptions = {"CODE",  "TYPE",  "QTY", "DESCRIPTION", "MAKE/MODEL", "SIZE",   "SERIAL #",
                                   "COLOR", "VALUE", "S/U", "OWNER",       "DISP",       "# REC.", "DATE REC."};
const char* const kItemColumns[] = {
    "PropertyCode", "LossType", "Qty",   "PropertyDescription", "MakeModel",    "Size",     "Serial", "Color",
    "Value",        "SU",       "Owner", "Disposition",         "QtyRecovered", "Recovered"};

const QList<float> kDrugCells = {11, 131, 211, 329};
const QStringList kDrugCaptions = {"DRUG TYPE", "EST. QUANTITY", "MEASUREMENT"};

// The victim number block: its cells and the bubbles of the offenses and suspects.
constexpr float kSeqLeft = 177.5f, kDD2701Left = 198.5f, kBubblesLeft = 230.75f;
// The tops here and of the bubbles on the next line count from the frame top, not from the victim
// section: 320 is 15 below kVictim.
constexpr float kYesBox = 198.5f, kNoBox = 215.75f, kIssuedTop = 320, kIssuedBottom = 327;
// Ten bubbles, 9 apart, run from 235.25 to 235.25 + 9 * 9 = 316.25, which leaves them inside the
// right edge at 329.
constexpr float kFirstBubble = 235.25f, kBubblePitch = 9, kOffenseBubbles = 314, kSuspectBubbles = 326;

// The frame draws its boxes at these positions and the record pass crosses them there, so both
// must pass the same top. StyleBoxes and UsBox serve the same way.
QList<BoxSpot> StatusBoxes(float top) {
    return ColumnBoxes(kVehicleStatus, kFrameLeft + 2, top + 7.5f, 2, 5.5f);
}

QList<BoxSpot> StyleBoxes(float top) {
    // Room for the 15 characters of the Other text in Courier New 8 after the last label.
    return FlowBoxes(kVehicleStyles, kStatusRight + 2, top + 7.5f, kFrameRight, 5.5f, 44);
}

// A list of one, so that DrawBoxes and CrossBox can take it like the longer rows; its box has the
// number 1.
QList<BoxSpot> UsBox(float top) {
    return {{kFrameLeft + 2, top + 17}};
}

// Captions in Arial 6 centred in their cells, in the largest size down to 4 that fits the cell.
void FittedCaptions(float top, const QList<float>& cells, const QStringList& captions) {
    for (qsizetype i = 0; i < captions.size(); ++i) {
        // Leaves one unit spare, so that a caption does not touch the cell's rules: the 9-unit
        // cell from 275 to 284 allows 8.
        const float width = cells[i + 1] - cells[i] - 1;
        float size = 6;
        SetFont("Arial", size, false);
        // Tries 6, 5.5, 5, 4.5 and 4, setting the font again before the next measurement because
        // the width is that of the current font. At 4 it stops, and a caption that is still too
        // wide is printed at that size.
        while (size > 4 && PrinterTextWidth(captions[i]) > width) {
            size -= 0.5f;
            SetFont("Arial", size, false);
        }
        PrintString(captions[i], cells[i], top, int(cells[i + 1] - cells[i] + 0.5f), true);
    }
}

// A table's cells: a rule under each row and between the cells.
void TableRows(float top, int rows, float height, const QList<float>& cells) {
    // Draws neither the top rule nor the outer sides; those come from the heading above and the
    // sheet's frame. Called with one row, it also makes the header rows, as with 75 - 55 - 8 = 12
    // units for the property captions.
    for (int r = 1; r <= rows; ++r)
        Rule(kFrameLeft, top + height * r, kFrameRight, top + height * r);
    for (qsizetype i = 1; i + 1 < cells.size(); ++i)
        Rule(cells[i], top, cells[i], top + height * rows);
}

// A code with the description of its lookup row, "code - description"; the code alone when the
// lookup does not hold it.
QString Described(const QString& table, const QString& code) {
    // An empty code returns before the query, so an unused drug line stays blank.
    if (code.isEmpty())
        return {};
    // The table's name becomes part of the SQL text, as a placeholder can stand only for a value,
    // so callers must pass a fixed name; the code itself is bound.
    QSqlQuery q = Query("SELECT Description FROM " + table + " WHERE Code = ?", {code});
    const QString description = q.next() ? NullToEmpty(q.value(0)) : QString();
    // A missing row and an empty description end alike, with the bare code. A code 07 described as
    // Gram would print as "07 - Gram".
    return description.isEmpty() ? code : code + " - " + description;
}

} // namespace

void ICRPrint::PrintFramePage2(int) {
    Guarded("ICR - PrintFramePage2", [&] {
        const float T = nFrameTop;
        HeadingBar(T, "SECTION III.  OFFENSE (Cont.): VEHICLE DESCRIPTION", lHeadColor);
        Rule(kFrameLeft, T + kVehicleRow1, kFrameRight, T + kVehicleRow1);
        Rule(kStatusRight, T + kVehicle, kStatusRight, T + kVehicleRow1);
        SetFont("Arial", 7, false);
        PrintString("VEHICLE STATUS:", kFrameLeft + 2, T + kVehicle + 2, 88, false);
        PrintString("STYLE:", kStatusRight + 2, T + kVehicle + 2, 88, false);
        DrawBoxes(kVehicleStatus, StatusBoxes(T + kVehicle));
        DrawBoxes(kVehicleStyles, StyleBoxes(T + kVehicle));
        CaptionRow(T + kVehicleRow1, T + kVehicleRow2, kVehicleCells1, kVehicleCaptions1);
        CaptionRow(T + kVehicleRow2, T + kProperty, kVehicleCells2, kVehicleCaptions2);

        HeadingBar(T + kProperty, "SECTION IV.  PROPERTY", lHeadColor);
        // Filled before the rules and captions of the header row, which have to lie on top of the
        // shading.
        ShadedBox(kFrameLeft, T + kProperty + 8, kFrameRight, T + kItems, lHeadColor);
        TableRows(T + kProperty + 8, 1, kItems - kProperty - 8, kItemCells);
        TableRows(T + kItems, kItemsOnPage, kItemRow, kItemCells);
        FittedCaptions(T + kProperty + 12, kItemCells, kItemCaptions);

        HeadingBar(T + kDrugs, "SUSPECTED DRUG INVOLVEMENT", lHeadColor);
        TableRows(T + kDrugs + 8, 1, kDrugRows - kDrugs - 8, kDrugCells);
        TableRows(T + kDrugRows, kDrugLines, kDrugRow, kDrugCells);
        FittedCaptions(T + kDrugs + 10, kDrugCells, kDrugCaptions);

        // Section V: the heading with its note and the US box, the victim's number, the DD2701
        // answer and the numbered circles of the offenses and suspects the victim is related to.
        const float V = T + kVictim;
        Rule(kFrameLeft, T + kPage2Blank, kFrameRight, T + kPage2Blank);
        Rule(kFrameLeft, V, kFrameRight, V);
        // The heading is 24 units high, so it ends at 305 + 24 = 329, where kVictimIdentity starts
        // the next block.
        ShadedBox(kFrameLeft, V, kSeqLeft, V + 24, lHeadColor);
        for (float x : {kDD2701Left, kBubblesLeft})
            Rule(x, V, x, V + 24);
        SetFont("Arial", 8, true);
        PrintString("SECTION V.  VICTIM", kFrameLeft + 2, V + 1.5f, 88, false);
        SetItalic(true);
        SetFont("Arial", 6, false);
        PrintString("(Use \"Victim\" Addendum sheet if more than one Victim)", kFrameLeft + 2, V + 9.5f, 88, false);
        SetItalic(false);
        DrawBoxes({"US & POSSESSIONS"}, UsBox(V));
        // The victim number's caption takes two lines to fit its narrow cell.
        SetFont("Arial", 7, false);
        PrintString("VICTIM", kSeqLeft, V + 2, int(kDD2701Left - kSeqLeft), true);
        PrintString("SEQ. #", kSeqLeft, V + 6, int(kDD2701Left - kSeqLeft), true);
        PrintString("DD2701 ISSUED", kDD2701Left, V + 7, int(kBubblesLeft - kDD2701Left + 0.5f), true);
        for (float x : {kYesBox, kNoBox})
            OutlinedBox(x, T + kIssuedTop, x + 6.75f, T + kIssuedBottom);
        SetFont("Arial", 6, false);
        PrintString("YES", kYesBox + 7.25f, T + kIssuedTop + 2, 88, false);
        PrintString("NO", kNoBox + 7.25f, T + kIssuedTop + 2, 88, false);
        SetFont("Arial", 6, false);
        PrintString("RELATED TO OFFENSE #", kBubblesLeft + 2, V + 0.5f, 88, false);
        PrintString("RELATED TO SUSPECT #", kBubblesLeft + 2, V + 12.5f, 88, false);
        for (int n = 1; n <= 10; ++n) {
            const float x = kFirstBubble + kBubblePitch * float(n - 1);
            PrintCircle(x, T + kOffenseBubbles, 1.5f, Qt::black, 1);
            PrintCircle(x, T + kSuspectBubbles, 1.5f, Qt::black, 1);
        }
        SetFont("Arial", 5, false);
        for (int n = 1; n <= 10; ++n) {
            // Starts 4 to the left of the bubble's x and centres in 8 units, which puts the number
            // right over its circle: for the first, 231.25 to 239.25 around 235.25.
            const float x = kFirstBubble + kBubblePitch * float(n - 1) - 4;
            PrintString(QString::number(n), x, T + kOffenseBubbles - 5, 8, true);
            PrintString(QString::number(n), x, T + kSuspectBubbles - 5, 8, true);
        }
        PrintFramePV_Section2(0, kVictimIdentity);
        PrintBottom("2", sPageKind);
        SheetFrame(kFrameLeft, T, kFrameRight, T + kFrameHeight);
    });
    // Repeated outside the guarded body, in case that ended while italic was on.
    SetItalic(false);
}

void ICRPrint::PrintRecord2(Recordset& rs) {
    Guarded("ICR - PrintRecord2", [&] {
        const float T = nFrameTop;
        PrintHead(rs);
        const auto text = [&rs](const char* column) { return NullToEmpty(rs.field(column)); };
        CrossBox(StatusBoxes(T + kVehicle), CodeValue(rs.field("VehStatus")));
        const QList<BoxSpot> styles = StyleBoxes(T + kVehicle);
        const int style = CodeValue(rs.field("VehStyle"));
        CrossBox(styles, style);
        // The free text belongs to the OTHER: style alone and is not printed beside another one.
        if (style == kStyleOther)
            OtherText(text("VehStyleOther"), kVehicleStyles.last(), styles.last());
        RowValues(
            T + kVehicleRow1, kVehicleCells1,
            {text("VehYear"), text("VehMake"), text("VehModel"), text("VehColor"), text("VehPlate"), text("VehState")});
        RowValues(T + kVehicleRow2, kVehicleCells2, {text("VehVIN"), text("VehOwner"), text("VehMarks")});

        QSqlQuery items = PropertyItems(nPrintIncidID, kItemsOnPage, 0);
        // The loop sets no limit on rows, so it relies on the count passed to PropertyItems. A
        // fourth row would start at 117, on top of the drug heading.
        for (int row = 0; items.next(); ++row) {
            const float top = T + kItems + kItemRow * float(row);
            for (qsizetype c = 0; c + 1 < kItemCells.size(); ++c)
                PrintInCell(ItemText(items, kItemColumns[c]), kItemCells[c], kItemCells[c + 1], top, top + kItemRow, 7);
        }

        // A single row of this query holds the three drug lines side by side, as type, quantity
        // and unit: line n reads columns 3n to 3n + 2, so the third reads 6, 7 and 8. The order of
        // the query's columns must keep to this.
        QSqlQuery drugs = DrugEntry(nPrintIncidID);
        if (drugs.next()) {
            for (int n = 0; n < kDrugLines; ++n) {
                const float top = T + kDrugRows + kDrugRow * float(n);
                // Tested for null before it is converted, as a null would turn into 0 and print as
                // a quantity. A stored 2.50 prints as 2.5.
                const QVariant quantity = drugs.value(3 * n + 1);
                const QStringList values = {Described("tblTypeDrug", NullToEmpty(drugs.value(3 * n))),
                                            quantity.isNull() ? QString() : QString::number(quantity.toDouble()),
                                            Described("tblTypeUnit", NullToEmpty(drugs.value(3 * n + 2)))};
                for (qsizetype c = 0; c < values.size(); ++c)
                    PrintInCell(values[c], kDrugCells[c], kDrugCells[c + 1], top, top + kDrugRow, 10);
            }
        }

        // The answer comes from the incident and not from the victim, so it is printed before the
        // victim is looked up and appears even when there is none.
        if (rs.field("US").toBool())
            CrossBox(UsBox(T + kVictim), 1);
        const std::unique_ptr<Recordset> victim = RankedPerson(nPrintIncidID, "V", 1);
        // Leaves only the guarded body, and skips whatever follows in it. Data that does not
        // depend on a victim has to be printed above this line.
        if (victim->IsEOF())
            return;
        PrintPeople(*victim, kVictimIdentity);
        PrintPeople1(*victim, kVictimIdentity);
        PrintSex(*victim, 72, 395);
        PrintVitim(*victim, kVictim);
    });
}
