/*
 * Sets up the crime code list and its printed listing from two designs, passed to the ListWindow
 * base and the ListReport member. The print callback and the listing share report number 6, which
 * must stay equal in both.
 */
#include "config/frmNCIS.h"
#include "config/frmAddNCIS.h"
#include "config/referencelist.h"
#include "print/reportpreview.h"

namespace {

ListWindowDesign NCISDesign() {
    ListWindowDesign d;
    d.formName = "frmNCIS";
    d.caption = "Crime Codes / Descriptions";
    d.helpId = 7120;
    d.buttons = kReferenceListButtons;
    d.rights = RightsArea::Command;
    d.table = "tblTypeCrime";
    d.recordSource = "Select * from tblTypeCrime order by SortOrder asc;";
    d.columns = {{"Code", "Code", 1588},
                 {"CrimeCategory", "Crime Category", 5741},
                 {"Offense", "Offense", 5821},
                 {"Group", "Group", 1429}};
    // Matched to the columns by position; the fourth entry makes the Group column sort by
    // SortOrder, not by the group text.
    d.sortMap = {"Code", "CrimeCategory, Code", "Offense", "SortOrder"};
    d.deleteHelpId = 7120;
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddNCIS>(owner); };
    d.print = [] { PreviewReport("Select * from tblTypeCrime order by Sortorder;", 6, 7120); };
    return d;
}

ListReportDesign NCISListing() {
    ListReportDesign r;
    r.object = "NCIS";
    r.pageMethod = "PrintNCIS";
    r.reportNo = 6;
    r.frameWidth = 180;
    r.title = "LISTING OF OFFENSE CLASSIFICATIONS";
    r.headings = {{"CODE", 0}, {"OFFENSE DESCRIPTIONS", 15}, {"GROUP", 165, 15}};
    r.row = {{"Code", 0}, {"Group", 165, false, 15}, {"Offense", 15, true}};
    r.paginated = "Offense";
    // The offense text starts at 15 and may run 150 wide, up to 165, where the Group column
    // begins.
    r.paginatedWidth = 150;
    r.carriedX = 15;
    r.pageNumberX = 165;
    return r;
}

} // namespace

frmNCIS::frmNCIS(QWidget* parent) : ListWindow(NCISDesign(), parent), m_listing(NCISListing()) {}
