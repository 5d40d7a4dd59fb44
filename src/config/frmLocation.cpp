/*
 * Supplies two designs for the location codes, one for the list window and one for its printed
 * listing, and builds the ListWindow base and the ListReport member from them. The window's print
 * callback previews report 4, and the listing carries the same number, so the two must be changed
 * together.
 */
#include "config/frmLocation.h"
#include "config/frmAddLocation.h"
#include "config/referencelist.h"
#include "print/reportpreview.h"

namespace {

ListWindowDesign LocationDesign() {
    ListWindowDesign d;
    d.formName = "frmLocation";
    d.caption = "Location Codes";
    d.helpId = 7130;
    d.buttons = kReferenceListButtons;
    d.rights = RightsArea::Command;
    d.table = "LOCATION";
    d.recordSource = "select * from LOCATION order by CODE asc;";
    d.columns = {{"CODE", "Code", 1296}, {"PLACE", "Location name", 8281}};
    d.sortMap = {"CODE", "PLACE"};
    d.deleteHelpId = 7130;
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddLocation>(owner); };
    d.print = [] { PreviewReport("Select * from LOCATION order by CODE;", 4, 7130); };
    return d;
}

ListReportDesign LocationListing() {
    ListReportDesign r;
    r.object = "Location";
    r.pageMethod = "PrintLocation";
    r.reportNo = 4;
    r.frameWidth = 160;
    r.title = "LISTING OF LOCATION CODES AND NAMES";
    r.headings = {{"CODE", 0}, {"LOCATION", 25}};
    r.row = {{"CODE", 0}, {"PLACE", 25, true}};
    r.paginated = "PLACE";
    // The place name starts at 25, so it ends at 155, inside the frame width of 160.
    r.paginatedWidth = 130;
    r.carriedX = 26;
    r.pageNumberX = 140;
    return r;
}

} // namespace

frmLocation::frmLocation(QWidget* parent) : ListWindow(LocationDesign(), parent), m_listing(LocationListing()) {}
