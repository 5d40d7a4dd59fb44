/*
 * Counts the reports of a chosen period and prints the figures as one long text. BuildReport takes
 * the rows from the base window's selection, has them counted, and turns headings and counts into
 * mReportText. PrintPage works on that stored text, finds the page total on the first call and
 * leaves the page itself to PrintMonthContents, so BuildReport has to come first.
 */
#include "reports/frmMonthICR.h"
#include "core/data/blanks.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "print/frmPrintPreview.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "print/vbround.h"
#include "reports/icrlog.h"
#include "reports/monthlystats.h"

#include <QLineEdit>

namespace {

const ICRReportDesign kMonthICRDesign{"frmMonthICR", "Monthly Crime Statistics Report", "MonthICR", 5500, 25, 5500,
                              {6960, 5280}};

// The previous calendar month: its first and last day.
std::pair<QDate, QDate> PreviousMonth(const QDate& today) {
    // Both ends are reckoned from the first of this month, which settles month lengths and year
    // ends: 15 March 2024 gives 1 to 29 February, and 10 January 2025 gives 1 to 31 December 2024.
    const QDate first(today.year(), today.month(), 1);
    return {first.addMonths(-1), first.addDays(-1)};
}

} // namespace

frmMonthICR::frmMonthICR(QWidget* parent)
    : ICRSummaryWindow(kMonthICRDesign,
                       "To print the Crime Statistics Report, you can enter any pair of starting and ending dates "
                       "you wish.  Generally, these dates are the first and last days of the previous month.",
                       "00000", parent) {
    m_routing->boxes[RoutingBlock::PreparedBy]->setMaxLength(40);
    m_routing->boxes[RoutingBlock::SentFrom]->setMaxLength(SentFromRoom(kMonthWidth));
    Load(kButtonTop);
}

void frmMonthICR::ReadDefault() {
    Guarded(tag("ReadDefault"), [this] {
        const auto [first, last] = PreviousMonth(Clock::today());
        FillDefaults("Monthly Crime Statistics Report", first, last);
    });
}

bool frmMonthICR::BuildReport() {
    MonthlyReport report;
    report.headings = Headings();
    report.start = DateText(0);
    report.end = DateText(1);
    report.today = Clock::today();
    report.icrCount = Selection().rows.size();
    report.firstSerial = Selection().firstSerial;
    report.lastSerial = Selection().lastSerial;
    report.selected = !Selection().rows.isEmpty();
    // With no rows the counting is skipped and the text is still made, with selected false; only a
    // failed count stops the report.
    if (report.selected) {
        const bool counted =
            Guarded(tag("Setoffense"), [&] { report.counts = CountMonth(Selection(), StartDate(), EndDate()); });
        if (!counted)
            return false;
    }
    mReportText = MonthlyText(report);
    return !TrimBlanks(mReportText).isEmpty();
}

void frmMonthICR::PrintPage(int nPage1, int) {
    Guarded(tag("PrintMonth"), [&] {
        gFrameHeight = 245;
        gFrameWidth = 190;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetFont("Courier New", 7, true);
        gCharWidth = 1;
        gLineHeight = 1.3f;
        // The count and the printing share this trimmed text, so blanks at its ends cannot make
        // them disagree about the pages.
        const QString text = TrimBlanks(mReportText);
        // The added half takes a part page up to a whole one: 100 lines at 75 a page give 1.33 +
        // 0.5 = 1.83, which rounds to 2.
        if (gTotalPages == 0) {
            // Lines are counted as the page prints them, cut at blanks only.
            gTotalPages = VbRound(PrintedLineCount(text, kMonthWidth) / double(kMonthLinesPerPage) + 0.5);
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        SetFont("Courier New", 7, true);
        PrintMonthContents(text, nPage1);
    });
}

void frmMonthICR::PrintMonthContents(const QString& text, int nPage) {
    Guarded(tag("PrintMonthContents"), [&] {
        gLinesPerPage = kMonthLinesPerPage;
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        float y = 12;
        // The text is not cut into pages beforehand, so the page wanted is passed along, with
        // gLinesPerPage set above.
        PrintMulString(text, 8, y, kMonthWidth, nPage);
    });
}
