/*
 * Fills in the two designs that make up the status code window: the list with its columns, query
 * and editor, and the printed listing. The constructor hands the first to the ListWindow base
 * class and keeps the second in m_listing, so the behaviour comes from those shared types and only
 * the values stand here.
 */
#include "config/frmStatus.h"
#include "config/frmAddStatus.h"
#include "config/referencelist.h"
#include "print/reportpreview.h"

namespace {

ListWindowDesign StatusDesign() {
    ListWindowDesign d;
    d.formName = "frmStatus";
    d.caption = "Status Codes / Descriptions";
    d.helpId = 7140;
    d.buttons = kReferenceListButtons;
    d.rights = RightsArea::Command;
    d.table = "STATUS";
    d.recordSource = "select * from STATUS order by CODE asc;";
    d.columns = {{"CODE", "Code", 1561}, {"TEXT", "Status description", 8811}};
    d.sortMap = {"CODE", "TEXT"};
    d.deleteHelpId = 7140;
    // Each call makes a new editor, which belongs to the caller through the unique_ptr.
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddStatus>(owner); };
    // 7 is also the reportNo in StatusListing, and 7140 the help id above; keep them equal.
    d.print = [] { PreviewReport("Select * from STATUS order by CODE;", 7, 7140); };
    return d;
}

ListReportDesign StatusListing() {
    ListReportDesign r;
    r.object = "Status";
    r.pageMethod = "PrintSTATUS";
    r.reportNo = 7;
    r.frameWidth = 160;
    r.title = "LISTING OF ICR STATUS CODES AND NAMES";
    r.headings = {{"CODE", 0}, {"TEXT", 25}};
    r.row = {{"CODE", 0}, {"TEXT", 25, true}};
    r.paginated = "TEXT";
    r.paginatedWidth = 130;
    r.carriedX = 26;
    r.pageNumberX = 140;
    return r;
}

} // namespace

frmStatus::frmStatus(QWidget* parent) : ListWindow(StatusDesign(), parent), m_listing(StatusListing()) {}
