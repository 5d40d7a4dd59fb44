/*
 * Builds the ICR log as a list of page texts and prints them one at a time. BuildReport joins the
 * routing boxes' values, the ids of the marked reports and the check box into one text and cuts it
 * into m_pages. PrintPage sets the frame, font and spacing, which reach the printing through
 * globals, and PrintLogContents puts out the page asked for. The pages have to be built before
 * they are printed, and AfterPreview drops them again.
 */
#include "reports/frmICRLog.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/ui/twips.h"
#include "print/TextReport.h"
#include "print/frmPrintPreview.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "reports/icrlog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const ICRReportDesign kDesign{"frmICRLog", "ICR Log", "ICRLog", 5200, 21, 0, {6960, 5520}};

// The page text starts this far from the printable area's left and top edges.
constexpr float kTextX = 15;
constexpr float kTextY = 15;

} // namespace

frmICRLog::frmICRLog(QWidget* parent) : ICRReportWindow(kDesign, parent) {
    auto* about = new QLabel("The ICR Log is a chronological listing of Incident Numbers, Summary Text, Suspects, "
                             "Victims and Reporting Officials for all the currently marked ICRs.",
                             picAdd);
    about->setObjectName("Label1");
    about->setWordWrap(true);
    about->setGeometry(Twips(240), Twips(60), Twips(6480), Twips(630)); // three lines each
    auto* headings = new QLabel("Enter report headings below.  To print extended incident descriptions, request "
                                "to include the first paragraph of the Narrative block (Section IX).",
                                picAdd);
    headings->setObjectName("Label2");
    headings->setWordWrap(true);
    headings->setGeometry(Twips(240), Twips(705), Twips(6480), Twips(630));
    // ReadDefault, BuildReport and Form_Unload all go through m_routing, so it has to exist before
    // any of them runs.
    m_routing = std::make_unique<RoutingBlock>(picAdd, "txtLog", "Prepared by:", 240, 1350);
    for (QLineEdit* box : m_routing->boxes)
        InputBox(box);
    // The limit is worked out from the log's line width, so it follows when kLogWidth changes.
    m_routing->boxes[RoutingBlock::SentFrom]->setMaxLength(SentFromRoom(kLogWidth));
    chkLog = new QCheckBox("Include first paragraph of Section IX?", picAdd);
    chkLog->setObjectName("chkLog");
    chkLog->setGeometry(Twips(1695), Twips(4020), Twips(4575), Twips(285));
    Load(4560);
}

void frmICRLog::ReadDefault() {
    m_routing->ReadDefault("ICR LOG");
}

void frmICRLog::Form_Unload() {
    m_routing->Close();
}

bool frmICRLog::BuildReport() {
    // Emptied first, so that a failure in either guarded step below leaves no pages of an earlier
    // run behind.
    m_pages.clear();
    LogHeadings headings;
    for (int i = 0; i < RoutingBlock::kBoxes; ++i)
        headings[i] = m_routing->Value(RoutingBlock::Box(i));
    QList<qint64> ids;
    if (!Guarded(tag("SortMarkArray"), [&] { ids = SortMarkArray(gICRMarks); }))
        return false;
    const IcrLogText log = BuildIcrLog(headings, ids, chkLog->isChecked(), Clock::today());
    // The pages are cut where the printing wraps, at blanks only, so that none holds more lines
    // than a page prints.
    return Guarded(tag("SplitToPage"), [&] { m_pages = SplitToPage(log.text, kLogWidth, kLogLinesPerPage, true); });
}

void frmICRLog::AfterPreview() {
    m_pages.clear();
}

void frmICRLog::PrintPage(int nPage1, int) {
    Guarded(tag("PrintLog"), [&] {
        gFrameWidth = 190;
        gFrameHeight = 245;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetFont("Courier New", 11, true);
        gCharWidth = 2.5f;
        gLineHeight = 3.5f;
        // A total of zero means the pages have not been counted yet. Later pages find the total
        // set and skip this step, so a new report needs the total back at zero first.
        if (gTotalPages == 0) {
            gTotalPages = int(m_pages.size());
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        PrintLogContents(nPage1);
    });
}

void frmICRLog::PrintLogContents(int nPage) {
    Guarded(tag("PrintLogContents"), [&] {
        gLinesPerPage = kLogLinesPerPage;
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        // Pages count from 1 and the list from 0: with three pages, page 3 is m_pages[2], while
        // pages 0 and 4 print nothing.
        if (nPage < 1 || nPage > m_pages.size())
            return;
        float y = kTextY;
        // Each entry is already a single page, so whatever nPage is, the text is printed as its
        // own page 1.
        PrintMulString(m_pages[nPage - 1], kTextX, y, kLogWidth, 1);
    });
}
