// The leave control report (report 13): the print block of frmLeave.
#include "config/frmLeave.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "print/PrinterTarget.h"
#include "print/frmPrintPreview.h"
#include "print/listpagination.h"
#include "print/pagetables.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <QTime>

namespace {

constexpr float kFrameWidth = 200;
constexpr float kFrameHeight = 245;
// At 5 a line this holds 41 whole lines. The last would start at 22 + 40 * 5 = 222, which leaves
// room below it for the closing rule and the two legend lines.
constexpr int kContents = 207; // the height of a page's rows
constexpr float kLine = 5;
// Just below the heading rule, which PrintFrame draws at 4 * 5 + 1 = 21.
constexpr float kFirstRowY = 22;
const QString kFont = QStringLiteral("Courier New");
constexpr float kFontSize = 11;

// A column of the report: its heading and the x and width that heading and values share.
struct LeaveColumn {
    const char* heading;
    float x;
    int width;
    bool centred;
};
// The order must match the values array in PrintRecord, which is paired with this table by index.
// Each x is the previous x plus its width, and the last column ends at 166 + 33 = 199, inside the
// frame width of 200.
constexpr LeaveColumn kColumns[] = {
    {"DATE", 0, 25, false},  {"TIME", 25, 15, true},    {"SSN", 40, 15, true},
    {"NAME", 55, 55, false}, {"In/Out", 110, 13, true}, {"DAYS", 123, 13, true},
    {"TYPE", 136, 15, true}, {"Staff", 151, 15, true},  {"LEAVE CONTROL", 166, 33, false},
};

// Takes frame coordinates and adds the page offset itself, so callers must not add it.
void Text(const QString& text, float x, float y, int width, bool centred = false) {
    PrintString(text, gOffsetX + x, gOffsetY + y, width, centred);
}

// A value in its column, cut where the column ends.
void Value(const QString& text, const LeaveColumn& column, float y) {
    PrintStringIn(text, gOffsetX + column.x, gOffsetY + y, float(column.width), column.centred);
}

void Rule(float y) {
    PrintLine(gOffsetX, gOffsetY + y, gOffsetX + kFrameWidth, gOffsetY + y, Qt::black, QString());
}

// A period time ("hh:mm:ss" or "hh:mm") as hhmm; "" for none.
QString Hours(const QString& time) {
    // "14:30:00" has eight characters and "14:30" five, hence the test on 5. An empty text gives
    // an invalid QTime, which formats as an empty string.
    return QTime::fromString(time, time.size() > 5 ? "HH:mm:ss" : "HH:mm").toString("HHmm");
}

// A stored code as the report prints it: the text of its number in the list, else as stored.
QString Code(const QVariant& value, const QStringList& texts) {
    const QString stored = NullToEmpty(value);
    bool number = false;
    const int code = stored.toInt(&number);
    // Codes count from 1: with {"IN", "OUT"}, "2" gives "OUT", while "0", "3" or a text that is no
    // number comes back as stored.
    return number && code >= 1 && code <= texts.size() ? texts.at(code - 1) : stored;
}

} // namespace

void frmLeave::PrintLeave(int nPage1, int nPage2) {
    // The print settings are globals, so they are set again for each page; if this step fails,
    // nothing is drawn.
    const bool ready = Guarded("Leave - PrintLeave", [&] {
        gFrameHeight = kFrameHeight;
        gFrameWidth = kFrameWidth;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetPrinterCharWidth(kFont, kFontSize, true);
        gLineHeight = kLine;
        // Counted only while the total is 0, so later pages reuse the count. The 33 repeats the
        // width of the LEAVE CONTROL column in kColumns.
        if (gTotalPages == 0)
            gTotalPages = GetTotalPages(kContents, 33, 0, "LEAVECTRL", QString());
        SetFont(kFont, kFontSize, true);
    });
    if (!ready)
        return;
    PrintFrame(nPage1, nPage2);
    PrintContents(nPage1, kContents);
}

void frmLeave::PrintFrame(int, int) {
    Guarded("Leave - PrintFrame", [] {
        Text(gSiteName, 0, 0, 102);
        Text(FormatNew(DateToStored(Clock::today()), gDateFormat), 172, 0, 17);
        for (const LeaveColumn& column : kColumns)
            Text(column.heading, column.x, 3 * kLine, column.width, column.centred);
        Rule(4 * kLine + 1);
    });
}

void frmLeave::PrintContents(int nPage, int) {
    Guarded("Leave - PrintContents", [&] {
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        Text("Page " + QString::number(nPage), 132, 0, 15);
        Text("FROM " + FormatNew(mFromDate, gDateFormat) + " " + Hours(mFromTime) + " " + "TO " +
                 FormatNew(mToDate, gDateFormat) + " " + Hours(mToTime),
             0, kLine, 90);
        // The closing rule lies under the page's last row: its frame height plus the frame's offset
        // on the page once more.
        float rule = 25;
        // Without rows the rule stays at 25, so the legend follows directly under the headings.
        if (gPrintRS && gPrintRS->RecordCount() > 0) {
            // Must come before gPageBookmark and gPageRecords are indexed with nPage.
            CheckTablePage(nPage);
            Recordset& rs = *gPrintRS;
            rs.Move(gPageBookmark[nPage]);
            float y = kFirstRowY;
            // Stops at the page's record count or at the end of the recordset, whichever comes
            // first.
            for (int done = 0; done < gPageRecords[nPage] && !rs.IsEOF(); ++done) {
                PrintRecord(rs, gOffsetX, y);
                // Taken before y advances: three rows lie at 22, 27 and 32, and the rule is based
                // on 32, not on 37.
                rule = y + gOffsetY;
                rs.MoveNext();
                y += kLine;
            }
        }
        Rule(rule);
        Text("TYPE: ", 0, rule + 2, 20);
        Text("Reg ..... Regular Leave   Emg ........ Emergency   PCS......... PCS", 20, rule + 2, 110);
        Text("Sick ....... Sick Leave   CON ..... Convalescent   TAD ........ TAD", 20, rule + 2 + kLine, 110);
    });
}

// The x argument is ignored; Value places each text by its column's own x.
void frmLeave::PrintRecord(Recordset& rs, float, float y) {
    Guarded("Leave - PrintRecord", [&] {
        const QString date = NullToEmpty(rs.field("DATE"));
        const QString time = NullToEmpty(rs.field("TIME"));
        // In the order of kColumns. Empty dates and times skip FormatNew and stay blank; an SN of
        // 1 prints "x" and 2 prints nothing.
        const QString values[] = {
            date.isEmpty() ? QString() : FormatNew(date, gDateFormat),
            time.isEmpty() ? QString() : FormatNew(time, "hhnn").toUpper(),
            NullToEmpty(rs.field("SSN")),
            NullToEmpty(rs.field("NAME")),
            Code(rs.field("IO"), {"IN", "OUT"}),
            NullToEmpty(rs.field("DAYS")),
            Code(rs.field("TYPE"), {"Reg", "Emg", "PCS", "Sick", "Con", "TAD"}),
            Code(rs.field("SN"), {"x", ""}),
            NullToEmpty(rs.field("LEAVECTRL")),
        };
        // The 9 is the length of both values and kColumns; a new column means changing all three.
        for (int i = 0; i < 9; ++i)
            Value(values[i], kColumns[i], y);
    });
}
