/*
 * Draws a page of a listing from the rows of gPrintRS. PrintPage sets the page measures and the
 * font, has the pages counted while gTotalPages is 0, and then draws the frame and the contents.
 * PrintContents depends on the page tables: gPageBookmark gives the row a page starts at,
 * gPageRecords how many rows it holds and gPageCarry1 how many lines it takes over from the page
 * before.
 */
#include "print/ListReport.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "print/PrinterTarget.h"
#include "print/frmPrintPreview.h"
#include "print/listpagination.h"
#include "print/pagedispatch.h"
#include "print/pagetables.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "print/vbround.h"

namespace {

const QString kFont = QStringLiteral("Courier New");
constexpr float kFontSize = 11;
constexpr float kFrameHeight = 245;
constexpr float kLine = 5;
constexpr float kHeadingY = 20;
constexpr float kFirstRowY = 26;

// How many last lines of the row at that position the page after nPage begins with.
int CarriedOn(int nPage, int position) {
    // The last page, and a page whose successor starts at another row, carry nothing on. If the
    // next page starts with the last 2 lines of a 6-line row, this page draws the first 4.
    if (nPage >= gTotalPages || gPageBookmark[nPage + 1] != position)
        return 0;
    return gPageCarry1[nPage + 1];
}

} // namespace

ListReport::ListReport(ListReportDesign design) : m_design(std::move(design)) {
    RegisterPagePrintMethod(m_design.reportNo, [this](int nPage1, int nPage2) { PrintPage(nPage1, nPage2); }, this);
}

ListReport::~ListReport() {
    // The registered function holds this, so it must be removed before the object is gone.
    UnregisterPagePrintMethod(m_design.reportNo, this);
}

void ListReport::PrintPage(int nPage1, int nPage2) {
    const bool ready = Guarded(tag(m_design.pageMethod), [&] {
        gFrameHeight = kFrameHeight;
        gFrameWidth = m_design.frameWidth;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetPrinterCharWidth(kFont, kFontSize, true);
        gLineHeight = kLine;
        if (gTotalPages == 0)
            gTotalPages = GetTotalPages(m_design.contentsHeight, m_design.paginatedWidth, 0, m_design.paginated,
                                        QString(), m_design.prepare);
        SetFont(kFont, kFontSize, true);
    });
    // After a failed set-up nothing is drawn, as the measures or the page count may not be set.
    if (!ready)
        return;
    PrintFrame(nPage1, nPage2);
    PrintContents(nPage1, m_design.contentsHeight);
}

void ListReport::PrintFrame(int, int) {
    Guarded(tag("PrintFrame"), [&] {
        const int nW = VbRound(gFrameWidth);
        const float x = gOffsetX, y = gOffsetY;
        PrintString(gSiteName, x, y, nW, true);
        PrintString(gService, x, y + kLine, nW, true);
        PrintString(m_design.title, x, y + 2 * kLine, nW, true);
        PrintString(FormatNew(Clock::today().toString(Qt::ISODate), gDateFormat), x, y, nW, false);
        for (const ListHeading& heading : std::as_const(m_design.headings))
            PrintString(heading.text, x + heading.x, y + kHeadingY, heading.centredIn, heading.centredIn > 0);
        PrintLine(x, y + m_design.ruleY, x + nW, y + m_design.ruleY, Qt::black, QString());
    });
}

void ListReport::PrintContents(int nPage, int) {
    Guarded(tag("PrintContents"), [&] {
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        PrintString("Page " + QString::number(nPage), gOffsetX + m_design.pageNumberX, gOffsetY, 0, false);
        float y = kFirstRowY;
        // Without rows the page keeps just its frame and number.
        if (!gPrintRS || gPrintRS->RecordCount() < 1)
            return;
        CheckTablePage(nPage);
        Recordset& rs = *gPrintRS;
        rs.Move(gPageBookmark[nPage]);
        int done = 0;
        if (const int carry = gPageCarry1[nPage]; carry >= 1) {
            const QStringList lines = Lines(rs.field(m_design.paginated));
            const int first = int(lines.size()) - carry;
            const int last = int(lines.size()) - CarriedOn(nPage, rs.AbsolutePosition());
            float line = y;
            PrintLines(lines, first, last, gOffsetX + m_design.carriedX, line);
            // PrintLines leaves line on the last line drawn; y moves by the number of lines
            // instead, to the first free line below them.
            y += float(last - first) * kLine;
            rs.MoveNext();
            // The carried row is one of the page's gPageRecords, so the loop below draws one row
            // fewer.
            done = 1;
        }
        while (done < gPageRecords[nPage] && !rs.IsEOF()) {
            PrintRecord(rs, gOffsetX, y, CarriedOn(nPage, rs.AbsolutePosition()));
            rs.MoveNext();
            // PrintRecord has left y on the row's last line, so one step reaches the next row
            // however many lines the row took.
            y += kLine;
            ++done;
        }
    });
}

void ListReport::PrintRecord(Recordset& rs, float x1, float& Y, int carriedOn) {
    Guarded(tag("PrintRecord"), [&] {
        for (const ListField& column : std::as_const(m_design.row)) {
            if (column.wrapped) {
                const QStringList lines = Lines(rs.field(column.field));
                // Only the paginated column is cut at the page break; another wrapped column is
                // drawn whole.
                const bool paginated = column.field.compare(m_design.paginated, Qt::CaseInsensitive) == 0;
                PrintLines(lines, 0, int(lines.size()) - (paginated ? carriedOn : 0), x1 + column.x, Y);
            } else {
                QString text = NullToEmpty(rs.field(column.field));
                if (!column.starredBy.isEmpty() && rs.field(column.starredBy).toBool())
                    text += '*';
                PrintString(text, x1 + column.x, gOffsetY + Y, column.centredIn, column.centredIn > 0);
            }
        }
    });
}

QStringList ListReport::Lines(const QVariant& value) const {
    // GetTotalPages is given the same preparation. Another preparation or width here would make
    // the line numbers disagree with the counted carries.
    return WrappedLines(m_design.prepare(NullToEmpty(value)), gCharsPerLine1);
}

void ListReport::PrintLines(const QStringList& lines, int first, int last, float x, float& Y) {
    for (int i = first; i < last; ++i) {
        // The step comes before each line but the first, so Y ends on the last one; an empty range
        // leaves Y as it was.
        if (i > first)
            Y += kLine;
        PrintString(lines.at(i), x, gOffsetY + Y, 0, false);
    }
}
