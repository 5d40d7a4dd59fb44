/*
 * Prints the desk journal in two text columns, incident and action, that wrap on their own and are
 * paged together. When gTotalPages is 0, PrintDesk lets the layout fill the page tables and then
 * numbers the rows; each page is afterwards drawn with the help of those tables and mEntryNumbers.
 * The carry tables hold for a page the lines left of the taller column (1), of the incident (2)
 * and of the action (3). Layout and drawing take their text from the same helpers, since a carry
 * is only valid for identical text and the same characters per line.
 */
#include "logs/DeskJournalReport.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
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

#include <QLocale>
#include <algorithm>

namespace {

constexpr float kJournalFrameWidth = 200;
constexpr float kJournalFrameHeight = 258;
constexpr float kJournalLinePitch = 4.2f;
constexpr float kFirstRow = 30;
constexpr float kIncidentLeft = 40;
constexpr float kActionLeft = 153;
constexpr float kPrinterShift = 0.3f;
constexpr int kDateBoxChars = 29;
constexpr int kEntryDigits = 3;

// The incident text of a row: the incident, then "Incident # " and the incident number on a line
// of their own (the number alone without an incident), ending with a line break.
QString IncidentText(const Recordset& rs) {
    QString text = TrimHardReturn(NullToEmpty(rs.field("INCIDENT")));
    const QString sqn = NullToEmpty(rs.field("SQN"));
    if (!sqn.isEmpty())
        text = text.isEmpty() ? sqn : text + gCrLf + "Incident # " + sqn;
    // The closing line break adds the empty line that keeps rows apart; an empty text gets none
    // and stays at one line.
    return text.isEmpty() ? text : text + gCrLf;
}

// The text of a printed column: the incident text, or the column's text ending with a line break.
QString ColumnText(const Recordset& rs, const QString& field) {
    // INCIDENT is more than its field, as it includes the incident number, so line counts and
    // drawing alike have to go through IncidentText.
    if (field.compare("INCIDENT", Qt::CaseInsensitive) == 0)
        return IncidentText(rs);
    const QString text = TrimHardReturn(NullToEmpty(rs.field(field)));
    return text.isEmpty() ? text : text + gCrLf;
}

// The date of a row as the date box lists it.
QString DateText(const Recordset& rs) {
    const QString stored = NullToEmpty(rs.field("JRN_DATE"));
    QString text = FormatNew(stored, gDateFormat);
    if (gDowOnDJ)
        text +=
            ' ' + QLocale(QLocale::English).dayName(StoredToDate(stored).dayOfWeek(), QLocale::ShortFormat).toUpper();
    return text;
}

// The lines of a split column still to print on the next page: its overflow in lines, rounded.
int Carry(double bottom, double height, double lh) {
    // With 228 mm and a pitch of 4.2 mm, 60 lines from the top end at 253, which gives 25 / 4.2 +
    // 0.5 = 6.45 and so 6 lines; the other 54 fill the page. A column that ends well above the
    // foot comes out negative and is held at 0.
    return std::max(0, VbRound((bottom - height) / lh + 0.5));
}

} // namespace

void DeskJournalReport::PrintDesk(int nPage1, int) {
    Guarded("Desk - PrintDesk", [&] {
        gFrameHeight = kJournalFrameHeight;
        gFrameWidth = kJournalFrameWidth;
        if (gPrintTarget && gPrintTarget->IsPrinter())
            gPrintTarget->SetBkMode(PrintTarget::TransparentText);
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        // The shift is relative and made for every printed page, so it relies on SetPrintGlobal
        // having set gOffsetX just before.
        if (gPrinting)
            gOffsetX -= kPrinterShift;
        SetPrinterCharWidth("Courier New", 11, true);
        gLineHeight = kJournalLinePitch;
        if (gTotalPages == 0) {
            gTotalPages = GetTotalPagesJournal(228, 104, 43, "INCIDENT", "ACTION");
            ReplaceEntryNew();
        }
        PrintFrame();
        // PrintFrame leaves an Arial font behind, while the rows were wrapped by the width of this
        // one.
        SetFont("Courier New", 11, true);
        PrintContents(nPage1, 228);
    });
}

void DeskJournalReport::ReplaceEntryNew() {
    Guarded("Desk - ReplaceEntryNew", [this] {
        mEntryNumbers.clear();
        if (!gPrintRS || gPrintRS->RecordCount() == 0)
            return;
        Recordset& rs = *gPrintRS;
        QString day;
        int count = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const QString date = NullToEmpty(rs.field("JRN_DATE"));
            // Rows dated A, A, B get 1, 2, 1. Only the row before is compared, so the rows of a
            // day must stand together.
            count = mEntryNumbers.isEmpty() || date != day ? 1 : count + 1;
            day = date;
            mEntryNumbers.append(count);
        }
    });
}

QString DeskJournalReport::FormatEntry(int entry, int n) {
    // 7 with n = 3 gives 007; a longer number such as 1234 is not cut.
    return QString::number(entry).rightJustified(n, '0');
}

// Each row advances y by the taller of its two columns, and a row that passes the foot is carried
// over as often as needed. At 228 mm a page holds 54 lines: 53 end at 223.6, under the limit of
// 227, while 54 end at 227.8 and close the page.
int DeskJournalReport::GetTotalPagesJournal(int nHeight, int nWidth1, int nWidth2, const QString& sField1,
                                            const QString& sField2) {
    int pages = 0;
    Guarded("Desk - GetTotalPagesJournal", [&] {
        if (!gPrintRS || gPrintRS->RecordCount() == 0) {
            pages = 1;
            return;
        }
        Recordset& rs = *gPrintRS;
        const int rows = rs.RecordCount();
        gCharsPerLine1 = VbRound(nWidth1 / gCharWidth + 1);
        gCharsPerLine2 = VbRound(nWidth2 / gCharWidth + 1);
        const double lh = gLineHeight, H = nHeight;
        int page = 1, count = 0;
        gPageBookmark[1] = 0;
        gPageCarry1[1] = gPageCarry2[1] = gPageCarry3[1] = 0;
        for (ContinuedText& text : mContinued)
            text.Clear();
        double y = 1;
        rs.MoveFirst();
        for (int r = 0; r < rows; ++r, rs.MoveNext()) {
            const int L1 = GetStringLines(ColumnText(rs, sField1), gCharsPerLine1);
            const int L2 = GetStringLines(ColumnText(rs, sField2), gCharsPerLine2);
            const bool empty = L1 == 1 && L2 == 1;
            double y1 = y + L1 * lh, y2 = y + L2 * lh;
            double bottom = L1 > L2 ? y1 : y2;
            for (;;) {
                if (bottom < H - 1) {
                    y = bottom;
                    ++count;
                    break;
                }
                // A split row counts on this page and, when the loop comes round, again on the
                // next, because PrintContents counts its rest as a drawn row.
                ++count;
                gPageRecords[page] = count;
                // 54 lines end 0.2 mm short of 228 and stay whole; 55 end 4 mm beyond it, over
                // half a pitch, and are split.
                if (bottom - H < lh / 2 || empty) {
                    // The row stays whole on this page; the next row begins the next one.
                    if (r + 1 < rows) {
                        page = NextTablePage(page);
                        gPageBookmark[page] = r + 1;
                        gPageCarry1[page] = gPageCarry2[page] = gPageCarry3[page] = 0;
                    }
                    y = 1;
                    count = 0;
                    break;
                }
                // The row is split: its further lines begin the next page.
                const int carry2 = Carry(y1, H, lh), carry3 = Carry(y2, H, lh), carry1 = Carry(bottom, H, lh);
                page = NextTablePage(page);
                gPageBookmark[page] = r;
                gPageCarry1[page] = carry1;
                gPageCarry2[page] = carry2;
                gPageCarry3[page] = carry3;
                count = 0;
                // Both columns restart with only their carried lines. A row of 120 lines carries
                // 66, then 12, and then fits.
                y1 = 1 + carry2 * lh;
                y2 = 1 + carry3 * lh;
                bottom = 1 + carry1 * lh;
            }
        }
        // The last page draws until the rows run out, even if a count was stored when its last row
        // filled it.
        gPageRecords[page] = kAllRemainingRecords;
        rs.MoveFirst();
        if (page > 1)
            frmPrintPreview::EnableNextPage();
        pages = page;
    });
    return pages;
}

void DeskJournalReport::PrintFrame() {
    Guarded("Desk - PrintFrame", [] {
        FrameBox(0, 0, 200, 258);
        FrameBox(0.1f, 0.1f, 199.9f, 257.9f);
        FrameLine(130, 12.1f, 200, 12.1f);
        FrameLine(130, 12, 200, 12);
        FrameLine(0, 24, 200, 24);
        FrameLine(0, 24.1f, 200, 24.1f);
        FrameLine(130.1f, 0, 130, 24.1f);
        gPrintTarget->DrawWidth = 1;
        FrameLine(0, 29, 200, 29);
        for (const float x : {20.0f, 38.0f, 151.0f})
            FrameLine(x, 24, x, 258);
        gPrintTarget->DrawWidth = 2;

        SetFont("Arial", 10, true);
        gPrintTarget->FontItalic = true;
        FrameText(gService.toUpper(), 0, 3, 130);
        gPrintTarget->FontItalic = false;
        SetFont("Arial", 18, true);
        FrameText("DESK JOURNAL", 0, 9, 130);
        SetFont("Courier New", 11, true);
        FrameText(gSiteName.toUpper(), 0, 18, 130);
        SetFont("Arial", 8, true);
        FrameText("1.   PAGE NUMBER", 132, 1);
        FrameText("2.   DATE", 132, 13);
        // The caption follows the same switch as PrintRecord, which then prints the BCN field
        // instead of the day's number.
        FrameText(gUseBCN ? "3.   BCN" : "3.   ENTRY", 0, 25, 20);
        FrameText("4.   TIME", 20, 25, 18);
        FrameText("5.   INCIDENT (Who, what, when and where)", 38, 25, 113);
        FrameText("6.   ACTION TAKEN", 151, 25, 50);
        gPrintTarget->FontBold = false;
        FrameText("OPNAV 5527/19 (12-82)", 1, 258);
        FrameText("For Official Use Only", 169, 258);
        gPrintTarget->FontBold = true;
    });
}

void DeskJournalReport::PrintContents(int nPage, int) {
    Guarded("Desk - PrintContents", [&] {
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        const float lh = gLineHeight;
        FrameText(QString::number(nPage) + " of " + QString::number(gTotalPages), 130, lh + 1, 70);
        QString dates;
        if (gPrintRS && gPrintRS->RecordCount() > 0) {
            CheckTablePage(nPage);
            Recordset& rs = *gPrintRS;
            float y = gOffsetY + kFirstRow;
            rs.Move(gPageBookmark[nPage]);
            int drawn = 0;
            // One column may be finished while the other still runs on, so either carry marks a
            // continued row.
            if (gPageCarry2[nPage] > 0 || gPageCarry3[nPage] > 0) {
                // The rest of a row begun on an earlier page: no number, no time, no underline.
                float end = y;
                const struct {
                    QString field;
                    float x;
                    int chars, carried;
                } columns[] = {{"INCIDENT", kIncidentLeft, gCharsPerLine1, gPageCarry2[nPage]},
                               {"ACTION", kActionLeft, gCharsPerLine2, gPageCarry3[nPage]}};
                for (int i = 0; i < 2; ++i) {
                    const auto& c = columns[i];
                    const QString& text =
                        mContinued[i].Get(rs.AbsolutePosition(), [&] { return ColumnText(rs, c.field); });
                    if (text.isEmpty())
                        continue;
                    const int lines = GetStringLines(text, c.chars);
                    const int first = std::max(0, lines - c.carried);
                    float top = y;
                    // top is a copy, because the call moves it and both columns must start at the
                    // same y.
                    PrintMultiStringFrom(text, first, gOffsetX + c.x, top, c.chars);
                    // A column with nothing left to show still takes its one empty line.
                    end = std::max(end, y + float(first < lines ? lines - first : 1) * lh);
                }
                // The continued row counts as drawn, in step with the layout, and its date is not
                // added to the date box.
                rs.MoveNext();
                y = end;
                drawn = 1;
            }
            while (drawn < gPageRecords[nPage] && !rs.IsEOF()) {
                const QString date = DateText(rs);
                if (dates.isEmpty())
                    dates = date;
                else if (!dates.contains(date))
                    dates += ", " + date;
                PrintRecord(rs, y);
                rs.MoveNext();
                y += lh;
                ++drawn;
            }
        }
        if (dates.size() <= kDateBoxChars) {
            FrameText(dates, 130, 12 + lh + 1, 70);
            return;
        }
        const QString head = dates.left(kDateBoxChars);
        // The cut goes behind the last comma, blank or slash among the first 29 characters, or at
        // 29 if there is none. The list 01/02/2024, 01/03/2024, 01/04/2024 is cut inside its third
        // date: the first line ends in 01/ and the second reads 04/2024.
        const qsizetype cut = std::max({head.lastIndexOf(','), head.lastIndexOf(' '), head.lastIndexOf('/')}) + 1;
        const qsizetype at = cut > 0 ? cut : kDateBoxChars;
        FrameText(dates.left(at), 130, 11 + lh, 70);
        FrameText(dates.mid(at), 130, 12 + lh + 3, 70);
    });
}

void DeskJournalReport::PrintRecord(Recordset& rs, float& y) {
    Guarded("Desk - PrintRecord", [&] {
        if (y > gFrameHeight)
            return;
        // mEntryNumbers is indexed by the row's position, the order in which ReplaceEntryNew
        // appended the numbers; a position outside it prints no number.
        const int position = rs.AbsolutePosition();
        const QString entry = gUseBCN ? NullToEmpty(rs.field("BCN"))
                              : position >= 0 && position < mEntryNumbers.size()
                                  ? FormatEntry(mEntryNumbers[position], kEntryDigits)
                                  : QString();
        PrintString(entry, gOffsetX, y, 20, true);
        PrintString(FormatNew(NullToEmpty(rs.field("JRN_TIME")), gSeconds ? "hhnnss" : "hhnn"), gOffsetX + 20, y, 18,
                    true);
        // Each column moves its own copy of y, so that both start on the same line and the longer
        // one decides where the next row begins.
        float incidentEnd = y, actionEnd = y;
        if (gULDJ)
            gPrintTarget->FontUnderline = true;
        PrintMultiString(IncidentText(rs), gOffsetX + kIncidentLeft, incidentEnd, gCharsPerLine1);
        // Only the incident is underlined, so this is reset before the action is printed.
        gPrintTarget->FontUnderline = false;
        PrintMultiString(ColumnText(rs, "ACTION"), gOffsetX + kActionLeft, actionEnd, gCharsPerLine2);
        y = std::max(incidentEnd, actionEnd);
    });
}
