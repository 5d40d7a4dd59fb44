/*
 * Drives the drawing of each page of an incident report. The constructor fills a table from page
 * kind to drawing routines and registers the page method; PreviewICR sets the shared print state
 * and opens the preview. A page request then runs through PrintICR to DrawPage, which sets the
 * page measures, builds the page plan if there is none yet, finds the kind of the page, settles
 * the paper orientation and calls the frame routine before the record routine. The plan must exist
 * before a page's entry is looked up.
 */
#include "icr/print/ICRPrint.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "icr/print/icrform.h"
#include "print/PrintTarget.h"
#include "print/PrinterTarget.h"
#include "print/frmPrintPreview.h"
#include "print/pagedispatch.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/reportpreview.h"

namespace {

constexpr int kFixedPages = 4;

// The paper of a page: landscape for the property sheet, portrait for every other page drawn;
// 0 for an entry that draws nothing.
int OrientationOf(QChar routineKind) {
    if (routineKind == u'P')
        return 2;
    // A new kind of page must be added to this text as well as to the routines: DrawPage leaves
    // early on 0 and would not call them. The null character of an empty plan entry is not in it
    // and gives 0.
    static const QString drawn = QStringLiteral("1234NFOAVCWS");
    return drawn.contains(routineKind) ? 1 : 0;
}

} // namespace

ICRPrint::ICRPrint() {
    SetColors();
    // The part is one less than the entry's number: a sheet numbered 2 prints part 1, the one that
    // follows part 0 on page 4.
    SetPageRoutines('N', {[this](int nPage) { PrintFramePageN(nPage); },
                          [this](Recordset& rs, const PlanEntry& entry) { PrintNarrative(rs, entry.number() - 1); }});
    RegisterSheetRoutines();
    RegisterPagePrintMethod(kReportNo, [this](int nPage1, int nPage2) { PrintICR(nPage1, nPage2); }, this);
}

ICRPrint::~ICRPrint() {
    UnregisterPagePrintMethod(kReportNo, this);
}

// DrawPage calls this for every page, so a colour changed while one page is drawn does not carry
// over to the next.
void ICRPrint::SetColors() {
    lHeadColor = kHeadColor;
    lTitleColor = kTitleColor;
}

void ICRPrint::RegisterSheetRoutines() {
    SetPageRoutines('1', {[this](int nPage) { PrintFramePage1(nPage); },
                          [this](Recordset& rs, const PlanEntry&) { PrintRecord1(rs); }});
    SetPageRoutines('2', {[this](int nPage) { PrintFramePage2(nPage); },
                          [this](Recordset& rs, const PlanEntry&) { PrintRecord2(rs); }});
    SetPageRoutines('4', {[this](int nPage) { PrintFramePage4(nPage); },
                          [this](Recordset& rs, const PlanEntry&) { PrintRecord4(rs); }});
    SetPageRoutines('3', {[this](int nPage) { PrintFramePage3(nPage); },
                          [this](Recordset& rs, const PlanEntry&) { PrintRecord3(rs); }});
    for (QChar kind : {u'C', u'W', u'S'})
        SetPageRoutines(kind, {[this](int nPage) { PrintFramePageW(nPage); },
                               [this](Recordset& rs, const PlanEntry& entry) { PrintRecordC(rs, entry); }});
    SetPageRoutines('V', {[this](int nPage) { PrintFramePageV(nPage); },
                          [this](Recordset& rs, const PlanEntry& entry) { PrintRecordV(rs, entry); }});
    for (QChar kind : {u'A', u'O'})
        SetPageRoutines(kind, {[this](int nPage) { PrintFramePageS(nPage); },
                               [this](Recordset& rs, const PlanEntry& entry) { PrintRecordS(rs, entry); }});
    SetPageRoutines('F', {[this](int nPage) { PrintFramePageO(nPage); },
                          [this](Recordset& rs, const PlanEntry& entry) { PrintRecordO(rs, entry); }});
    SetPageRoutines('P', {[this](int nPage) { PrintFramePageP(nPage); },
                          [this](Recordset& rs, const PlanEntry& entry) { PrintRecordP(rs, entry); }});
}

void ICRPrint::SetPageRoutines(QChar kind, PageRoutines routines) {
    m_routines[kind] = std::move(routines);
}

void ICRPrint::PreviewICR(qint64 incidID) {
    nFrameTop = 8;
    SetColors();
    nPrintIncidID = incidID;
    gICRScaleMode = true;
    gICRRatio = kICRRatio;
    // Zero makes DrawPage build a new plan at the first page, in place of the one left by an
    // earlier report.
    gTotalPages = 0;
    // The destructor also runs when PreviewReport throws, so the scaling cannot stay on for other
    // reports.
    struct ScaleOff {
        ~ScaleOff() { gICRScaleMode = false; }
    } scaleOff;
    PreviewReport("SELECT * FROM tblICR WHERE IncidID = ?", kReportNo, kHelpID, {incidID});
}

// The plan is indexed by page number, so page 5 reads sPagePlan[5]. The result refers into the
// plan and must not be kept across a rebuild; a fixed page or one past the end gets the static
// empty entry.
const PlanEntry& ICRPrint::EntryOf(int nPage) const {
    static const PlanEntry none;
    return nPage > kFixedPages && nPage < sPagePlan.size() ? sPagePlan[nPage] : none;
}

void ICRPrint::PrintICR(int nPage1, int) {
    Guarded("ICR - PrintICR", [&] { DrawPage(nPage1); });
}

void ICRPrint::DrawPage(int nPage) {
    const int begun = ++m_pagesBegun;
    if (!gPrintTarget)
        return;
    if (!gPrintRS)
        throw AppError(91, "Object variable or With block variable not set");
    PrintTarget& target = *gPrintTarget;
    if (gPrinting)
        gBkModeResult = target.SetBkMode(PrintTarget::TransparentText);
    SetColors();

    gFrameHeight = 258;
    gFrameWidth = 200;
    SetPrintGlobal(gFrameWidth, gFrameHeight);
    gCharWidth = float(Printer().TextWidth("W"));
    gLineHeight = 5;
    // Runs once per report, unless the plan failed and left the total at 0; then the next page
    // tries again.
    if (gTotalPages == 0) {
        gTotalPages = GetICRPage(*gPrintRS);
        if (gTotalPages > 1)
            frmPrintPreview::EnableNextPage();
    }
    frmPrintPreview::SetLblNumber(nPage, gTotalPages);
    nCurPage = nPage;

    const PlanEntry& entry = EntryOf(nPage);
    sPageKind = entry.kind().isNull() ? QString() : QString(entry.kind());
    const QChar kind = nPage >= 1 && nPage <= kFixedPages ? QChar(u'0' + nPage) : entry.kind();
    const int orientation = OrientationOf(kind);
    if (gPrinting) {
        PrinterTarget& printer = Printer();
        // A portrait page touches the printer only when the page before left it in landscape; a
        // landscape page sets it each time.
        if (orientation == 2 || printer.Orientation() == 2) {
            printer.SetOrientation(orientation == 2 ? 2 : 1);
            gBkModeResult = target.SetBkMode(PrintTarget::TransparentText);
        }
        if (orientation == 2)
            gOrientation = 2;
    } else if (orientation != 0) {
        // Turning the paper lays the preview out again, which draws this page anew.
        frmPrintPreview::RotateOrig(orientation);
        // A nested DrawPage has raised the counter: begun at 7, it now stands at 8, and going on
        // would draw the page twice.
        if (m_pagesBegun != begun)
            return;
    }
    if (orientation == 0)
        return;

    // The frame goes first because its filled boxes would cover the data. Each routine is tested
    // on its own, as calling an empty std::function throws.
    const auto routines = m_routines.find(kind);
    if (routines != m_routines.end()) {
        if (routines->second.frame)
            routines->second.frame(nPage);
        if (routines->second.record)
            routines->second.record(*gPrintRS, entry);
    }
    // Part 0 is not among the routines of kind '4', so it still prints when SetPageRoutines
    // replaces them.
    if (nPage == kFixedPages)
        PrintNarrative(*gPrintRS, 0);
}
