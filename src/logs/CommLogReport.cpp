/*
 * Lays out and draws the communications log page by page. The first page drawn while gTotalPages
 * is 0 walks gPrintRS once and fills the page tables with each page's first row, row count and
 * carried lines; drawing then relies on those tables and can take the pages in any order. Layout
 * and drawing share gCharsPerLine1 and gLineHeight, so the message must be trimmed and wrapped
 * alike in both, or the carried line counts no longer fit the text.
 */
#include "logs/CommLogReport.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/inputroutines.h"
#include "print/PrinterTarget.h"
#include "print/framedrawing.h"
#include "print/frmPrintPreview.h"
#include "print/pagetables.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "print/vbround.h"

#include <QTime>

namespace {

constexpr float kFrameWidth = 200;
constexpr float kFrameHeight = 258;
constexpr int kBodyHeight = 225;
constexpr int kMessageWidth = 128; // 200 less the time, unit and margin columns
constexpr float kLinePitch = 4.2f;
constexpr float kFirstLine = 33;
constexpr float kMessageLeft = 67;

// A period time ("hh:mm:ss" or "hh:mm") as hhmm; "" for none.
QString Hours(const QString& time) {
    // An empty or malformed time gives an invalid QTime, whose text is empty; "08:30:00" gives
    // "0830".
    return QTime::fromString(time, time.size() > 5 ? "HH:mm:ss" : "HH:mm").toString("HHmm");
}

// The layout trims its column in the same way; a difference would make a split message resume at
// the wrong line.
QString Message(const Recordset& rs) {
    return TrimHardReturn(NullToEmpty(rs.field("MESSAGE")));
}

} // namespace

void CommLogReport::PrintCommlog(int nPage1, int) {
    Guarded("Communication - PrintCommlog", [&] {
        gFrameHeight = kFrameHeight;
        gFrameWidth = kFrameWidth;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetPrinterCharWidth("Courier New", 11, true);
        gLineHeight = kLinePitch;
        // A layout that breaks off leaves 0 here, so the next page drawn tries it again.
        if (gTotalPages == 0)
            gTotalPages = GetTotalPagesCommlog(kBodyHeight, kMessageWidth, "MESSAGE");
        PrintFrame();
        // PrintFrame ends in a plain Arial font; the rows need the fixed-width font they were
        // wrapped for.
        SetFont("Courier New", 11, true);
        PrintContents(nPage1);
    });
}

void CommLogReport::PrintFrame() {
    Guarded("Communication - PrintFrame", [this] {
        // The heavy lines twice, the second 0.1 mm inside the border or beside the rule.
        FrameBox(0, 0, 200, 258);
        FrameBox(0.1f, 0.1f, 199.9f, 257.9f);
        for (const float y : {12.0f, 24.0f}) {
            FrameLine(0, y, 200, y);
            FrameLine(0, y + 0.1f, 200, y + 0.1f);
        }
        const struct { float x, bottom; } dividers[] = {{100, 12}, {153, 24}, {173, 12}};
        for (const auto& d : dividers) {
            FrameLine(d.x, 0, d.x, d.bottom);
            FrameLine(d.x + 0.1f, 0, d.x + 0.1f, d.bottom);
        }
        gPrintTarget->DrawWidth = 1;
        for (const float x : {21.0f, 43.0f, 65.0f})
            FrameLine(x, 24, x, 258);
        FrameLine(0, 32, 200, 32);

        SetFont("Arial", 10, true);
        gPrintTarget->FontItalic = true;
        FrameText((gService + " " + gCLHead1).toUpper(), 0, 1, 100);
        gPrintTarget->FontItalic = false;
        SetFont("Arial", 18, true);
        FrameText(gCLHead2.toUpper(), 0, 4, 100);
        SetFont("Arial", 8, true);
        FrameText("1. DATE (From " + Hours(mStartTime) + " to " + Hours(mEndTime) + " Hours)", 101, 1);
        FrameText("2. PAGE NO.", 154, 1);
        FrameText("3. NO. OF PAGES", 174, 1);
        FrameText("4. SHIP OR STATION", 1, 13);
        FrameText("5. CALL SIGN", 154, 13);
        const struct {
            const char *caption, *letter;
            float x;
            int width;
        } columns[] = {{"TIME", "(a)", 0, 21},
                       {"UNIT TO", "(b)", 21, 22},
                       {"UNIT FROM", "(c)", 43, 22},
                       {"MESSAGE", "(d)", 65, 135}};
        for (const auto& c : columns) {
            FrameText(c.caption, c.x, 25, c.width);
            FrameText(c.letter, c.x, 28, c.width);
        }
        gPrintTarget->FontBold = false;
        FrameText("OPNAV 5527/25 (2-83)", 1, 258.5f);
        FrameText("For Official Use Only", 170, 258.5f);
    });
}

void CommLogReport::PrintContents(int nPage) {
    Guarded("Communication - PrintContents", [&] {
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        const float lh = gLineHeight;
        FrameText(QString::number(nPage), 153, lh + 1, 20);
        FrameText(QString::number(gTotalPages), 173, lh + 1, 27);
        FrameText(gSiteName, 0, 12 + lh + 1, 153);
        FrameText(gCallSign, 154, 12 + lh + 1, 47);
        if (!gPrintRS || gPrintRS->RecordCount() == 0)
            return;
        CheckTablePage(nPage);
        Recordset& rs = *gPrintRS;
        float y = gOffsetY + kFirstLine;
        rs.Move(gPageBookmark[nPage]);
        int count = 0;
        // The split row is already counted in gPageRecords for this page, so drawing its rest sets
        // count to 1.
        if (gPageCarry1[nPage] >= 1) {
            const QString& text = mContinued.Get(rs.AbsolutePosition(), [&] { return Message(rs); });
            if (!text.isEmpty()) {
                const int chars = gCharsPerLine1;
                const int lines = GetStringLines(text, chars);
                // The carry counts from the end of the message: of 60 lines begun on an empty page
                // 53 fit, 7 are carried, and printing resumes at index 53.
                const int first = std::max(0, lines - gPageCarry1[nPage]);
                float top = y;
                PrintMultiStringFrom(text, first, gOffsetX + kMessageLeft, top, chars);
                y += float(lines - first) * lh;
            }
            rs.MoveNext();
            count = 1;
        }
        QString first, last;
        while (count < gPageRecords[nPage] && !rs.IsEOF()) {
            const QString date = FormatNew(NullToEmpty(rs.field("LOG_DATE")), gDateFormat).toUpper();
            // The first date and the last differing one make the range for box 1; rows dated A, A,
            // B, C give A-C. A row continued from the page before adds no date.
            if (first.isEmpty())
                first = date;
            else if (!first.contains(date))
                last = date;
            if (y < gFrameHeight - lh)
                PrintRecord(rs, y);
            rs.MoveNext();
            y += lh;
            ++count;
        }
        FrameText(last.isEmpty() ? first : first + "-" + last, 100, lh + 1, 53);
    });
}

void CommLogReport::PrintRecord(Recordset& rs, float& y) {
    Guarded("Communication - PrintRecord", [&] {
        const QString time = FormatNew(NullToEmpty(rs.field("LOG_TIME")), gSeconds ? "hhnnss" : "hhnn");
        PrintString(time, gOffsetX, y, 21, true);
        PrintString(NullToEmpty(rs.field("UNIT_TO")), gOffsetX + 21, y, 22, true);
        PrintString(NullToEmpty(rs.field("UNIT_FR")), gOffsetX + 43, y, 22, true);
        // The message is printed last because it moves y; time and units belong on its first line.
        PrintMultiString(Message(rs), gOffsetX + kMessageLeft, y, gCharsPerLine1);
    });
}

// Adds up row heights in mm from y = 1 and closes a page once y comes within one pitch of nHeight.
// With 225 mm and a pitch of 4.2 mm, 52 lines reach 219.4 and leave room, while 53 lines reach
// 223.6 and fill the page.
int CommLogReport::GetTotalPagesCommlog(int nHeight, int nWidth1, const QString& sField1) {
    int pages = 0;
    Guarded("Commlog - GetTotalPagesCommlog", [&] {
        if (!gPrintRS || gPrintRS->RecordCount() == 0) {
            pages = 1;
            return;
        }
        Recordset& rs = *gPrintRS;
        const int rows = rs.RecordCount();
        gCharsPerLine1 = VbRound(nWidth1 / gCharWidth + 1);
        const double lh = gLineHeight, H = nHeight;
        int page = 1, count = 0;
        gPageBookmark[1] = 0;
        gPageCarry1[1] = 0;
        mContinued.Clear();
        double y = 1;
        rs.MoveFirst();
        for (int r = 0; r < rows; ++r) {
            const QString text = TrimHardReturn(NullToEmpty(rs.field(sField1)));
            y += GetStringLines(text, gCharsPerLine1) * lh;
            bool counted = false; // the row already counts on the page being laid out
            while (y >= H - lh) {
                if (!counted)
                    ++count;
                gPageRecords[page] = count;
                // An overshoot under half a pitch counts as a full page: 53 lines end 1.4 mm short
                // of 225, while 54 end 2.8 mm beyond it and split the row.
                if (y - H < lh / 2) {
                    // The row ends on the full page; the next row begins a page.
                    if (r + 1 < rows) {
                        page = NextTablePage(page);
                        gPageBookmark[page] = r + 1;
                        gPageCarry1[page] = 0;
                    }
                    y = 1;
                    count = 0;
                    // Keeps the row, counted on the page just closed, from being counted again on
                    // the next.
                    counted = true;
                    break;
                }
                // The row is split: its further lines begin the next page.
                const int carry = VbRound((y - H) / lh + 0.5);
                page = NextTablePage(page);
                gPageBookmark[page] = r;
                gPageCarry1[page] = carry;
                // The carried lines open the new page and the loop tests them again, so a message
                // of 120 lines carries 67, then 14.
                y = carry * lh + 1;
                count = 1;
                counted = true;
            }
            if (!counted)
                ++count;
            rs.MoveNext();
        }
        // The last page takes whatever rows remain, replacing a count noted when its last row
        // filled it exactly.
        gPageRecords[page] = kAllRemainingRecords;
        rs.MoveFirst();
        if (page > 1)
            frmPrintPreview::EnableNextPage();
        pages = page;
    });
    return pages;
}
