/*
 * Prints summaries of the reports in a chosen period as one long text. BuildReport reads the base
 * window's selection into a report, adds headings, dates and site name, and stores the finished
 * text in mReportText. PrintPage takes its pages from that text, so it depends on an earlier
 * BuildReport, and it passes frame, font and spacing on through print globals.
 */
#include "reports/frmWeekICR.h"
#include "core/data/blanks.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/security/sitedata.h"
#include "print/frmPrintPreview.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "print/vbround.h"
#include "reports/icrlog.h"
#include "reports/weeklysummary.h"

namespace {

const ICRReportDesign kWeekICRDesign{"frmWeekICR", "Weekly ICR Summary", "WeekICR", 5400, 24, 5400, {6960, 5280}};

} // namespace

frmWeekICR::frmWeekICR(QWidget* parent)
    : ICRSummaryWindow(kWeekICRDesign,
                       "To print the weekly ICR summary, you can enter any pair of starting and ending dates you "
                       "wish.  By default, these dates are the past seven days.",
                       "00000 - 00000", parent) {
    m_routing->boxes[RoutingBlock::SentFrom]->setMaxLength(SentFromRoom(kWeekWidth));
    Load(kButtonTop);
}

void frmWeekICR::ReadDefault() {
    Guarded(tag("ReadDefault"), [this] {
        const QDate today = Clock::today();
        // Today itself is left out: on 15 June the period is 8 to 14 June, seven days with both
        // ends counted.
        FillDefaults("Weekly Incident/Complaint Report Summaries", today.addDays(-7), today.addDays(-1));
    });
}

void frmWeekICR::StartAccepted(const QDate& start) {
    // This replaces whatever the end box held, so an end date of the user's own has to be entered
    // after the start date.
    SetDate(1, start.addDays(7));
}

bool frmWeekICR::BuildReport() {
    // The reading yields a whole new report, so the other fields are filled in after it; set
    // earlier, they would be overwritten.
    WeeklyReport report = ReadWeeklyReport(Selection());
    report.headings = Headings();
    report.start = DateText(0);
    report.end = DateText(1);
    report.today = Clock::today();
    report.siteName = gSiteName;
    mReportText = WeeklyText(report);
    // A text of nothing but blanks counts as no report.
    return !TrimBlanks(mReportText).isEmpty();
}

void frmWeekICR::PrintPage(int nPage1, int) {
    Guarded(tag("PrintWeek"), [&] {
        gFrameHeight = 245;
        gFrameWidth = 190;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetFont("Courier New", 10, true);
        gCharWidth = 2.5f;
        gLineHeight = 3.5f;
        const QString text = TrimBlanks(mReportText);
        // The count is made once, while the total is zero. Adding a half brings a part page up to
        // a full one: 120 lines at 55 a page give 2.18 + 0.5 = 2.68, which rounds to 3.
        if (gTotalPages == 0) {
            // Lines are counted as the page prints them, cut at blanks only.
            gTotalPages = VbRound(PrintedLineCount(text, kWeekWidth) / double(kWeekLinesPerPage) + 0.5);
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        SetFont("Courier New", 11, true);
        PrintWeekContents(text, nPage1);
    });
}

void frmWeekICR::PrintWeekContents(const QString& text, int nPage) {
    Guarded(tag("PrintWeekContents"), [&] {
        gLinesPerPage = kWeekLinesPerPage;
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        float y = 12;
        // The whole text goes in with the page number, which selects the part to print.
        PrintMulString(text, 12, y, kWeekWidth, nPage);
    });
}
