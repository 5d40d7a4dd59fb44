/*
 * Prints a list report page by page from a RosterListDesign and the shared recordset gPrintRS.
 * PrintPage, registered under the report number, sets the frame and font globals, has the list
 * paged when gTotalPages is 0, then draws the frame and the page's records. The page tables tell
 * PrintContents where a page starts, how many records it takes and how many wrapped lines it
 * inherits, so paging and printing must wrap text alike. With wholeRecords a record that does not
 * fit moves to the next page; otherwise its wrapped columns may be split between pages.
 */
#include "print/RosterListLayout.h"
#include "core/data/apperror.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "print/frmPrintPreview.h"
#include "print/listpagination.h"
#include "print/pagedispatch.h"
#include "print/pagetables.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "print/vbround.h"

#include <algorithm>
#include <vector>

namespace {

const QString kMeasureFont = QStringLiteral("Courier New");
const QString kRosterFont = QStringLiteral("Arial");
constexpr float kRosterFrameWidth = 190;
constexpr float kRosterFrameHeight = 253;
constexpr float kRosterLine = 4;
// Wrapped lines print only above this y: the body ends with the last line that fits above it.
constexpr float kBottom = kRosterFrameHeight - kRosterLine;
constexpr int kFooterWidth = 100;
constexpr float kEmptyFooterY = 10 * kRosterLine;
const QString kCriteriaLead = QStringLiteral("Report criteria: ");

// The first part of a criteria text too long for one line: up to the last ".", " ", "=", "/" or ","
// at or before position limit, that character included (the first limit characters when none is).
qsizetype CriteriaCut(const QString& text, int limit) {
    // Searches backwards from the last character that fits. With limit 10, "Name=Smith, J" has its
    // "=" at index 4, so the result is 5 and the first part is "Name=".
    for (qsizetype i = std::min<qsizetype>(limit, text.size()) - 1; i >= 0; --i) {
        if (QStringLiteral(". =/,").contains(text.at(i)))
            return i + 1;
    }
    return limit;
}

} // namespace

RosterListLayout::RosterListLayout(RosterListDesign design) : m_design(std::move(design)) {
    // The registered function captures this, so the object must stay at its address until the
    // destructor unregisters it. The number is read from m_design because design has been moved
    // from.
    RegisterPagePrintMethod(m_design.reportNo, [this](int nPage1, int nPage2) { PrintPage(nPage1, nPage2); }, this);
}

RosterListLayout::~RosterListLayout() {
    UnregisterPagePrintMethod(m_design.reportNo, this);
}

void RosterListLayout::PrintPage(int nPage1, int nPage2) {
    const bool ready = Guarded(tag(m_design.pageMethod), [&] {
        gFrameHeight = kRosterFrameHeight;
        gFrameWidth = kRosterFrameWidth;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetPrinterCharWidth(kMeasureFont, 11, true);
        // Set before the paging below, since GetTotalPagesTraffic reads gLineHeight.
        gLineHeight = kRosterLine;
        // Paging walks the whole recordset, so it is done only while the total is unknown; later
        // pages reuse the tables. They go stale if the records change and gTotalPages is not set
        // back to 0.
        if (gTotalPages == 0) {
            // The height from the first row to the bottom limit: a firstRowY of 40 gives 249 - 40
            // = 209.
            const int body = int(kBottom - m_design.firstRowY);
            gTotalPages = m_design.wholeRecords ? GetTotalPagesTraffic(body) : GetTotalPages(body);
        }
        SetFont(kMeasureFont, 11, true);
    });
    if (!ready)
        return;
    PrintFrame(nPage1, nPage2);
    PrintContents(nPage1, int(kBottom - m_design.firstRowY));
}

int RosterListLayout::charsPerLine(const RosterCell& cell) const {
    if (gCharWidth <= 0)
        throw AppError(11, "Division by zero");
    // One character more than the width holds: a wrapWidth of 50 at a gCharWidth of 2.5 gives 20 +
    // 1 = 21.
    return VbRound(float(cell.wrapWidth / gCharWidth + 1));
}

QStringList RosterListLayout::lines(const RosterCell& cell, const Recordset& rs) const {
    // Carried lines are counted from the end of this list, so a change to the wrapping here must
    // be matched in the paging.
    return WrappedLines(cell.text(rs), charsPerLine(cell));
}

int RosterListLayout::GetTotalPages(int bodyHeight) {
    // An empty list still has one page, which holds the frame and the zero count.
    if (!gPrintRS || gPrintRS->RecordCount() == 0)
        return 1;
    Recordset& rs = *gPrintRS;
    // At most one cell serves each wrapped column; if several share a number, the last one is
    // used.
    const RosterCell* columns[2] = {};
    for (const RosterCell& cell : std::as_const(m_design.cells)) {
        if (cell.column == 1 || cell.column == 2)
            columns[cell.column - 1] = &cell;
    }
    // The texts as the rows print them.
    std::vector<QString> texts[2];
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        for (int c = 0; c < 2; ++c) {
            if (columns[c])
                texts[c].push_back(columns[c]->text(rs));
        }
    }
    // The walk left the cursor at the end; the recordset is shared, so it goes back to the first
    // record.
    rs.MoveFirst();
    auto column = [&texts](int c) -> std::function<QString(int)> {
        // A column that the design lacks is passed as an empty function, with a width of 0 below.
        if (texts[c].empty())
            return {};
        // Refers to the local texts, so the function must not be kept beyond the PaginateList
        // call.
        return [&texts, c](int record) { return texts[c][size_t(record)]; };
    };
    return PaginateList(bodyHeight, columns[0] ? columns[0]->wrapWidth : 0, columns[1] ? columns[1]->wrapWidth : 0,
                        {rs.RecordCount(), column(0), column(1)});
}

int RosterListLayout::GetTotalPagesTraffic(int nHeight) {
    // Stays 0 until the walk is complete, so a walk cut short leaves gTotalPages at 0 and the next
    // PrintPage pages again.
    int pages = 0;
    Guarded(tag("GetTotalPagesTraffic"), [&] {
        if (!gPrintRS || gPrintRS->RecordCount() == 0) {
            pages = 1;
            return;
        }
        Recordset& rs = *gPrintRS;
        const float L = gLineHeight;
        int page = 1, n = 0;
        // Starts one line above the body, so that after a record is added y is 1 below the top of
        // its last line. With L = 4, single-line records give 1, 5, 9 and so on; in a body of 209
        // the 53rd gives 209 and fits, and the 54th gives 213 and does not.
        float y = 1 - L;
        gPageBookmark[1] = 0;
        gPageCarry1[1] = gPageCarry2[1] = gPageCarry3[1] = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            // The record is as tall as its longest wrapped column, and at least one line.
            int t = 1;
            for (const RosterCell& cell : std::as_const(m_design.cells)) {
                if (cell.column > 0)
                    t = std::max(t, GetStringLines(cell.text(rs), charsPerLine(cell)));
            }
            y += t * L;
            // A record that does not fit starts the next page, which counts as every page does.
            if (y > nHeight && n > 0) {
                // Reached only when the page already holds a record, so one taller than the body
                // does not leave an empty page before it.
                const int next = NextTablePage(page);
                gPageRecords[page] = n;
                page = next;
                gPageCarry1[page] = gPageCarry2[page] = gPageCarry3[page] = 0;
                gPageBookmark[page] = rs.AbsolutePosition();
                // The record that did not fit is counted again as the first of the new page.
                y = 1 - L + t * L;
                n = 0;
            }
            ++n;
        }
        // The last page has no count of its own: PrintContents goes on until the records end.
        gPageRecords[page] = kAllRemainingRecords;
        rs.MoveFirst();
        if (page > 1)
            frmPrintPreview::EnableNextPage();
        pages = page;
    });
    return pages;
}

void RosterListLayout::PrintFrame(int, int) {
    Guarded(tag("PrintFrame"), [&] {
        const float x0 = m_design.x0;
        const int width = VbRound(gFrameWidth);
        PrintLine(x0, m_design.ruleTop, x0 + kRosterFrameWidth, m_design.ruleTop, Qt::black, QString());
        PrintLine(x0, m_design.ruleBottom, x0 + kRosterFrameWidth, m_design.ruleBottom, Qt::black, QString());
        SetFont(kRosterFont, 10, true);
        PrintString(gSiteName, x0, m_design.siteY, width, true);
        SetFont(kRosterFont, 10, false);
        // The font is set before this because the date's real width is measured below. Ten
        // characters reckoned at 2 each would start 20 left of the rules' end; if the text
        // measures 23, it starts 23 left of it.
        const QString today = FormatNew(Clock::today().toString(Qt::ISODate), gDateFormat);
        // A date wider than its characters were reckoned moves left to end with the rules.
        const float dateX = std::min(x0 + kRosterFrameWidth - m_design.dateCharWidth * float(today.size()),
                                     x0 + kRosterFrameWidth - PrinterTextWidth(today));
        PrintString(today, dateX, m_design.siteY, width, false);
        SetFont(kRosterFont, 12, true);
        PrintString(m_design.title, x0, m_design.titleY, width, true);
        SetFont(kRosterFont, 10, true);
        const QString items = m_design.criteria ? m_design.criteria() : QString();
        if (!items.isEmpty()) {
            const QString text = kCriteriaLead + items;
            // A limit of 0 means that the text is not cut. The length compared includes the 17
            // characters of the lead.
            if (m_design.criteriaOneLine == 0 || text.size() <= m_design.criteriaOneLine) {
                PrintString(text, float(m_design.criteriaAt.x()), float(m_design.criteriaAt.y()), width, false);
            } else {
                // The text is cut only once: all that follows the cut goes into the second string,
                // whatever its length.
                const qsizetype cut = CriteriaCut(text, m_design.criteriaOneLine);
                PrintString(text.left(cut), float(m_design.criteriaFirst.x()), float(m_design.criteriaFirst.y()), width,
                            false);
                PrintString(text.mid(cut), float(m_design.criteriaRest.x()), float(m_design.criteriaRest.y()), width,
                            false);
            }
        }
        for (const ListHeading& heading : std::as_const(m_design.headings))
            PrintString(heading.text, heading.x, m_design.headingsY, heading.centredIn, heading.centredIn > 0);
    });
}

int RosterListLayout::carriedOn(int nPage, int position, int column) const {
    // Only the record that the next page starts with can have lines left over. The page test comes
    // before the table is read, so the last page does not look up an entry beyond it.
    if (m_design.wholeRecords || nPage >= gTotalPages || gPageBookmark[nPage + 1] != position)
        return 0;
    // The tables hold the number of lines left plus one: a carry of 4 means 3 lines, and both 0
    // and 1 mean none. Column 1 is kept in gPageCarry2 and column 2 in gPageCarry3.
    const int carry = column == 1 ? gPageCarry2[nPage + 1] : column == 2 ? gPageCarry3[nPage + 1] : 0;
    return std::max(carry - 1, 0);
}

float RosterListLayout::cellWidth(const RosterCell& cell) const {
    if (cell.centredIn > 0)
        return float(cell.centredIn);
    // The cell reaches to the nearest cell on its right, or to the end of the rules. A cell at 60
    // with others at 20, 100 and 150 is 40 wide.
    float right = m_design.x0 + kRosterFrameWidth;
    for (const RosterCell& other : m_design.cells)
        if (other.x > cell.x)
            right = std::min(right, other.x);
    return right - cell.x;
}

void RosterListLayout::PrintLines(const QStringList& lines, int first, int last, const RosterCell& cell, float y) {
    for (int i = first; i < last; ++i, y += kRosterLine) {
        // Tested against the line's top: with a limit of 249, a line at 248 is printed and one at
        // 252 is not.
        if (y >= kBottom)
            return;
        PrintStringIn(lines.at(i), cell.x, y, cellWidth(cell), false);
    }
}

void RosterListLayout::PrintContents(int nPage, int) {
    Guarded(tag("PrintContents"), [&] {
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        float y = m_design.firstRowY;
        const int count = gPrintRS ? gPrintRS->RecordCount() : 0;
        if (count > 0) {
            if (nPage != 0)
                CheckTablePage(nPage);
            Recordset& rs = *gPrintRS;
            // Paging and earlier pages move the same cursor, so each page first goes to its own
            // starting record.
            rs.Move(gPageBookmark[nPage]);
            int done = 0;
            if (!m_design.wholeRecords && (gPageCarry2[nPage] > 0 || gPageCarry3[nPage] > 0)) {
                // The rests of the wrapped columns of the record cut at the bottom of the page before.
                SetFont(kRosterFont, 10, false);
                float end = m_design.firstRowY;
                for (const RosterCell& cell : std::as_const(m_design.cells)) {
                    const int carry = cell.column == 1 ? gPageCarry2[nPage] : cell.column == 2 ? gPageCarry3[nPage] : 0;
                    if (carry - 1 <= 0)
                        continue;
                    const QStringList all = lines(cell, rs);
                    const int first = std::max(int(all.size()) - (carry - 1), 0);
                    // A record long enough to run over this page too keeps back the lines meant
                    // for the next one.
                    const int last = int(all.size()) - carriedOn(nPage, rs.AbsolutePosition(), cell.column);
                    PrintLines(all, first, last, cell, m_design.firstRowY);
                    end = std::max(end, m_design.firstRowY + float(last - first) * kRosterLine);
                }
                // The next record starts below the longer of the two rests, and the continued
                // record counts as one of this page's records.
                y = end;
                rs.MoveNext();
                done = 1;
            }
            while (done < gPageRecords[nPage] && !rs.IsEOF()) {
                PrintRecord(rs, gOffsetX, y, nPage);
                rs.MoveNext();
                // PrintRecord leaves y at the top of the record's last line, so one more line
                // leads to the next row.
                y += kRosterLine;
                ++done;
            }
            // The closing rule and the total are left out while records remain after this page.
            if (!rs.IsEOF())
                return;
        }
        SetFont(kRosterFont, 10, true);
        const float x0 = m_design.x0;
        if (count > 0) {
            PrintLine(x0, y + 1, x0 + kRosterFrameWidth, y + 1, Qt::black, QString());
            PrintString(m_design.footer + QString::number(count), x0, y + kRosterLine, kFooterWidth, false);
        } else {
            PrintString(m_design.footer + "0", x0, kEmptyFooterY, kFooterWidth, false);
        }
    });
}

void RosterListLayout::PrintRecord(Recordset& rs, float, float& Y, int nPage) {
    Guarded(tag("PrintRecord"), [&] {
        SetFont(kRosterFont, 10, false);
        // Kept apart because Y moves within the loop, while all cells of the record start at the
        // same height.
        const float top = Y;
        for (const RosterCell& cell : std::as_const(m_design.cells)) {
            if (cell.column == 0) {
                PrintStringIn(cell.text(rs), cell.x, top, cellWidth(cell), cell.centredIn > 0);
                continue;
            }
            const QStringList all = lines(cell, rs);
            // Lines that the next page will print are left out here, so they do not appear twice.
            const int last = int(all.size()) - carriedOn(nPage, rs.AbsolutePosition(), cell.column);
            PrintLines(all, 0, last, cell, top);
            // Moves down to the last line of the tallest column: 3 lines from a top of 40 give 48.
            // An empty or wholly carried column leaves Y where it is.
            Y = std::max(Y, top + float(std::max(last - 1, 0)) * kRosterLine);
        }
    });
}
