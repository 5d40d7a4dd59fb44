/*
 * Turns one QuickTextDesign into the two designs the general classes take: a ListWindowDesign for
 * the base window and a ListReportDesign for m_listing. The two meet at the report number: the
 * Print button previews the design's query under reportNo, and the listing is built with that same
 * number.
 */
#include "quicktext/QuickTextWindow.h"
#include "core/ui/quicktextlibrary.h"
#include "print/reportpreview.h"
#include "quicktext/QuickTextEditor.h"

namespace {

ListWindowDesign Design(const QuickTextDesign& q) {
    const QuickTextLibrary rows = QuickTextLibraryOf(q.library);
    ListWindowDesign d;
    d.formName = q.formName;
    d.errorObject = q.reportObject;
    d.caption = q.caption;
    d.helpId = q.helpId;
    d.buttons = {ListButton::Add,   ListButton::Delete, ListButton::Edit, ListButton::Find,
                 ListButton::Print, ListButton::Help,   ListButton::Exit};
    d.rights = RightsArea::QTCL;
    d.table = rows.table;
    d.condition = rows.condition;
    // The library's condition goes into the first record source as well as into d.condition, so
    // the rows are already limited to the library when the window first fills.
    d.recordSource = SortedSource(rows.table, "CODE", rows.condition).sql;
    d.columns = {{"CODE", "Code", q.codeWidth}, {"TEXT", "Text", q.textWidth}};
    d.sortMap = {"CODE", q.textSort};
    d.initialSort = "CODE";
    d.deleteHelpId = q.helpId;
    d.find = ListPrompt{"Code:", q.helpId, "CODE", FindKind::Equal, "", 0};
    // Both callbacks hold their own copy of the design, because they run long after this function
    // has returned.
    d.editor = [q](QWidget* owner) { return std::make_unique<QuickTextEditor>(q, owner); };
    d.print = [q] { PreviewReport(q.printQuery, q.reportNo, q.helpId); };
    return d;
}

ListReportDesign Listing(const QuickTextDesign& q) {
    ListReportDesign r;
    r.object = q.reportObject;
    r.pageMethod = q.pageMethod;
    r.reportNo = q.reportNo;
    r.frameWidth = 180;
    r.title = q.title;
    r.headings = {{"CODE", 0}, {"TEXT", 28}};
    r.row = {{"CODE", 0}, {q.textColumn, 28, true}};
    r.paginated = q.textColumn;
    // The text column starts at 28 in a frame 180 wide, which leaves 180 - 28 = 152.
    r.paginatedWidth = 152;
    r.carriedX = 29;
    r.pageNumberX = 164;
    r.contentsHeight = q.contentsHeight;
    r.ruleY = q.ruleY;
    r.prepare = q.prepare;
    return r;
}

} // namespace

QuickTextWindow::QuickTextWindow(const QuickTextDesign& design, QWidget* parent)
    : ListWindow(Design(design), parent), m_listing(Listing(design)) {}
