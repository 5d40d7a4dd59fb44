/*
 * Reads the offenses of an incident and prints them in three blocks: attempted or completed
 * status, the table of offense rows, and the grid of location boxes. Each block has one function
 * for the empty form and one for the data, and both take their positions from the same constants,
 * so crosses and values land in the printed boxes. The offense number decides the place: number
 * minus first gives the group or row. The list passed in should therefore hold only numbers the
 * form has room for, which is what OffensesNumbered selects.
 */
#include "icr/print/icroffenseblocks.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "icr/print/icrform.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"

#include <algorithm>
#include <QSqlQuery>
#include <QStringList>
#include <set>

namespace {

constexpr float kGroupPitch = 41.40625f;
constexpr float kStatusBoxX = 28.15625f;
constexpr float kStatusBoxWidth = 3.3125f, kStatusBoxHeight = 3.25f;
constexpr float kAttemptedY = 13, kCompletedY = 17.875f;
constexpr float kRowHeight = 13;

// The table's columns that the data fill.
constexpr float kBasisX = 11.59375f, kDescriptionX = 41.40625f, kAddressX = 165.625f, kOnBoardX = 284.875f,
                kTableRight = 318;

struct LocationColumn {
    float x1, x2;
    int rows;
    float labelX;
};

// Columns of boxes from left to right, each with its left and right side, its number of rows and
// the x of its labels. The rows add up to 8 + 8 + 8 + 7 = 31, which has to stay equal to
// kLocationCodes and the number of labels.
constexpr LocationColumn kLocationColumns[] = {{0, 9, 8, 11}, {81, 90, 8, 92}, {157, 167, 8, 169}, {253, 263, 7, 265}};
constexpr float kLocationTop = 7, kLocationPitch = 7;
constexpr int kLocationCodes = 31;

const char* const kLocationLabels[kLocationCodes] = {
    "Exchange/Dept/Discount Store",
    "School (Elem,High)/College",
    "NCO Club/Officer Club/Bar",
    "Government/Public Building",
    "BOQ/CBQ/Lodge/Hotel",
    "Package/Liquor Store",
    "Shoppette/Convenience Store",
    "Corrections Facility/Jail/Prison",
    "Air/Bus/Train Terminal",
    "Training/Service School",
    "Training Area/Field/Woods",
    "Highway/Road/Alley/Sidewalk",
    "Commissary/Grocery Store",
    "Chapel/Church/Synagogue",
    "Commercial/Office Building",
    "Recreation Area/Park",
    "Rental/Storage Facility",
    "Lake/Waterway/Ocean",
    "Contruction Site",
    "Hospital/Clinic",
    "Child Care Facility",
    "Specialty Store/Concessionaire",
    "Quarters/Barracks/Residence Berthing",
    "Motor Pool/Parking Lot/Garage",
    "Dining Facility/Restaurant",
    "Bank/Credit Union",
    "Service/Gas Station",
    "On Board Ship",
    "On Board Aircraft",
    "Other (Specify) __________",
    "Unknown",
};

// The box of a location code (1 to 31): its column and row.
struct LocationBox {
    const LocationColumn* column;
    int row;
};

// Codes run down each column before going on to the next. For code 20, k starts at 19 and drops to
// 11 and then 3, which is the fourth row of the third column. Callers must pass 1 to 31: the
// column is null above that, and nothing here checks the lower end.
LocationBox BoxOf(int code) {
    int k = code - 1;
    for (const LocationColumn& c : kLocationColumns) {
        if (k < c.rows)
            return {&c, k};
        k -= c.rows;
    }
    return {nullptr, 0};
}

void PrintInColumn(const QString& text, float x, float right, float top) {
    const QStringList lines = FitLines(text, right - x - 1, 2);
    for (qsizetype i = 0; i < lines.size(); ++i)
        PrintString(lines[i], x, top + 1.5f + 5 * i, 88, false);
}

} // namespace

QList<OffenseLine> OffensePlaces(qint64 incidID) {
    QSqlQuery q = Query("SELECT OffenseNo, AC, Basis, OffenseCode, OffenseDescription, Location, Address, OnBoard "
                        "FROM tblOffense WHERE IncidID = ? AND OffenseNo >= 1 ORDER BY OffenseNo, OffenseID",
                        {incidID});
    QList<OffenseLine> offenses;
    while (q.next()) {
        OffenseLine o;
        // Numbers are made strictly increasing so that no two offenses share a place on the form.
        // Stored numbers 1, 1, 2 become 1, 2, 3, while a gap is kept: 1, 3, 3 become 1, 3, 4.
        // OffenseID in the sort order settles which duplicate comes first.
        o.number = std::max(q.value(0).toInt(), offenses.isEmpty() ? 1 : offenses.last().number + 1);
        o.status = NullToEmpty(q.value(1)).toUpper();
        o.basis = NullToEmpty(q.value(2));
        o.code = NullToEmpty(q.value(3));
        o.description = NullToEmpty(q.value(4));
        // A Null location becomes 0, which is no code and is passed over when the boxes are
        // filled.
        o.location = q.value(5).toInt();
        o.address = NullToEmpty(q.value(6));
        o.onBoard = q.value(7).toBool();
        offenses.append(o);
    }
    return offenses;
}

// The choice is made on the final numbers, after duplicates have been moved up, and so all
// offenses are read and not just a range of stored numbers. With first 4 and count 3 it returns
// numbers 4 to 6.
QList<OffenseLine> OffensesNumbered(qint64 incidID, int first, int count) {
    QList<OffenseLine> offenses;
    for (const OffenseLine& o : OffensePlaces(incidID))
        if (o.number >= first && o.number < first + count)
            offenses.append(o);
    return offenses;
}

void OffenseStatusFrame(float X, float Y, int first, int count) {
    // The frame is drawn for all count groups, whether or not there is an offense for each. The
    // second group's boxes start at 28.15625 + 41.40625 = 69.5625.
    for (int i = 0; i < count; ++i) {
        const float x = X + kStatusBoxX + kGroupPitch * i;
        OutlinedBox(x, Y + kAttemptedY, x + kStatusBoxWidth, Y + kAttemptedY + kStatusBoxHeight);
        OutlinedBox(x, Y + kCompletedY, x + kStatusBoxWidth, Y + kCompletedY + kStatusBoxHeight);
    }
    SetFont("Arial", 8, false);
    for (int i = 0; i < count; ++i)
        PrintString(QString::number(first + i) + ".", X + 23.1875f + kGroupPitch * i, Y + 7.3125f, 88, false);
    SetFont("Arial", 7, false);
    for (int i = 0; i < count; ++i) {
        PrintString("ATTEMPTED", X + 34.78125f + kGroupPitch * i, Y + kAttemptedY, 88, false);
        PrintString("COMPLETED", X + 34.78125f + kGroupPitch * i, Y + kCompletedY, 88, false);
    }
}

void OffenseRowNumbers(float X, float top, int first, int count) {
    SetFont("Arial", 7, false);
    for (int k = 0; k < count; ++k)
        PrintString(QString::number(first + k) + ".", X, top + 5 + kRowHeight * k, 12, true);
}

void OffenseLocationFrame(float X, float Y) {
    for (const LocationColumn& c : kLocationColumns) {
        for (int r = 0; r < c.rows; ++r)
            OutlinedBox(X + c.x1, Y + kLocationTop + kLocationPitch * r, X + c.x2,
                        Y + kLocationTop + kLocationPitch * (r + 1));
    }
    SetFont("Arial", 7, true);
    PrintString("LOCATION OF OFFENSE", X + 2, Y + 2, 88, false);
    SetItalic(true);
    SetFont("Arial", 6, false);
    PrintString("(Enter 1,2,or 3 if multiple incidents occurred at different locations)", X + 51, Y + 2, 88, false);
    SetItalic(false);
    SetFont("Arial", 7, false);
    for (int code = 1; code <= kLocationCodes; ++code) {
        const LocationBox box = BoxOf(code);
        // Labels sit 2 units below the top of their box, as the boxes start at 7 and the labels at
        // 9 with the same pitch.
        PrintString(kLocationLabels[code - 1], X + box.column->labelX, Y + 9 + kLocationPitch * box.row, 88, false);
    }
}

void PrintOffenseStatus(const QList<OffenseLine>& offenses, float X, float Y, int first) {
    for (const OffenseLine& o : offenses) {
        // The letters compare as capitals because OffensePlaces converts them. Any other status
        // gives -1 and leaves both boxes empty.
        const float dy = o.status == "A" ? kAttemptedY : o.status == "C" ? kCompletedY : -1;
        if (dy >= 0)
            PrintCross(X + kStatusBoxX + kGroupPitch * (o.number - first), Y + dy, kStatusBoxWidth, kStatusBoxHeight,
                       Qt::black, 7, false);
    }
}

void PrintOffenseRows(const QList<OffenseLine>& offenses, float X, float top, int first) {
    for (const OffenseLine& o : offenses) {
        const float rowTop = top + kRowHeight * (o.number - first);
        // The font is set again for each offense, because the description and address below switch
        // to the smaller one.
        SetFont("Courier New", 10, false);
        PrintString(o.basis, X + kBasisX, rowTop + 3, int(kDescriptionX - kBasisX), true);
        PrintString(o.onBoard ? "YES" : "NO", X + kOnBoardX, rowTop + 3, int(kTableRight - kOnBoardX), true);
        SetFont("Courier New", 7, false);
        const QString described = o.description.isEmpty() ? o.code : o.code + " " + o.description;
        PrintInColumn(described, X + 43, X + kAddressX, rowTop);
        PrintInColumn(o.address, X + 168, X + kOnBoardX, rowTop);
    }
}

void PrintOffenseLocations(const QList<OffenseLine>& offenses, float X, float Y) {
    // The set holds each location once, so its size tells whether the offenses took place at one
    // location or several. Offenses without a valid code do not count towards that.
    std::set<int> codes;
    for (const OffenseLine& o : offenses) {
        if (o.location >= 1 && o.location <= kLocationCodes)
            codes.insert(o.location);
    }
    for (int code : codes) {
        const LocationBox box = BoxOf(code);
        const float x = X + box.column->x1, y = Y + kLocationTop + kLocationPitch * box.row;
        const int width = int(box.column->x2 - box.column->x1);
        // A single location gets a cross. With several, each box lists its offense numbers, as the
        // caption on the form asks: offenses 1 and 3 at code 15 and offense 2 at code 22 print
        // "1,3" and "2".
        if (codes.size() == 1) {
            PrintCross(x, y, width, kLocationPitch, Qt::black, 10, true);
            continue;
        }
        QStringList numbers;
        for (const OffenseLine& o : offenses) {
            if (o.location == code)
                numbers.append(QString::number(o.number));
        }
        SetFont("Courier New", 7, false);
        PrintString(numbers.join(','), x, y + 1.5f, width, true);
    }
}
