/*
 * Sets up the officer list and its printed listing from two designs. The window design also takes
 * the window itself, because the Supervisor column is worked out from the window's current
 * records. The print callback runs its own query, whose NAME alias the listing design relies on,
 * under report number 5, which both designs must share.
 */
#include "config/frmOfficer.h"
#include "config/frmAddOfficer.h"
#include "config/referencelist.h"
#include "print/reportpreview.h"

namespace {

constexpr int kOfficerHelpId = 7150;

ListWindowDesign Design(frmOfficer* window) {
    ListWindowDesign d;
    d.formName = "frmOfficer";
    d.caption = "Patrolman / Officer Information";
    d.helpId = kOfficerHelpId;
    d.buttons = kReferenceListButtons;
    d.rights = RightsArea::Command;
    d.table = "OFFICER";
    // The names joined: an officer lacking either name comes first.
    d.recordSource = "select * from OFFICER order by (LNAME || FNAME) COLLATE NOCASE;";
    // Window is only captured here, since the base is not yet constructed when Design runs. A null
    // SUPER converts to false and shows "No".
    const auto supervisor = [window](int row) {
        const Recordset& rs = window->Data1();
        return rs.ValueAt(row, int(rs.FieldNames().indexOf("SUPER"))).toBool() ? QStringLiteral("Yes")
                                                                               : QStringLiteral("No");
    };
    d.columns = {{"LNAME", "Last name", 2963},   {"FNAME", "First name", 2514},
                 {"RATE", "Rate", 1879},         {"UIC", "UIC", 2037},
                 {"POSITION", "Position", 2540}, {"SUPER", "Supervisor", 1561, supervisor}};
    // Supervisors first: true is stored as 1.
    d.sortMap = {"LNAME, FNAME",      "FNAME, LNAME",           "RATE, LNAME, FNAME",
                 "UIC, LNAME, FNAME", "POSITION, LNAME, FNAME", "SUPER DESC, LNAME, FNAME"};
    d.deleteHelpId = kOfficerHelpId;
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddOfficer>(owner); };
    // In SQLite a null operand makes the whole concatenation null, so ifnull keeps a name of which
    // a part is lacking. The separators stay: "Smith" without first name or initial becomes
    // "Smith,  ".
    d.print = [] {
        PreviewReport("SELECT ifnull(LNAME, '') || ', ' || ifnull(FNAME, '') || ' ' || ifnull(MI, '') AS NAME, "
                      "USERID, RATE, DUTYSTN, UIC, POSITION, SUPER, BadgeNo FROM OFFICER ORDER BY LNAME, FNAME;",
                      5, kOfficerHelpId);
    };
    return d;
}

ListReportDesign OfficerListing() {
    ListReportDesign r;
    r.object = "Officer";
    r.pageMethod = "PrintOfficer";
    r.reportNo = 5;
    r.frameWidth = 200;
    r.title = "LISTING OF OFFICERS AND SUPERVISORS(*)";
    r.headings = {{"NAME", 0}, {"USER ID", 62}, {"RATE", 87}, {"BADGE #", 107}, {"POSITION", 147}};
    r.row = {
        {"USERID", 62, false, 0, "SUPER"}, {"RATE", 87}, {"BadgeNo", 107, true}, {"POSITION", 147}, {"NAME", 0, true}};
    r.paginated = "NAME";
    // The name starts at 0 and is 62 wide, so it ends where the USER ID column begins.
    r.paginatedWidth = 62;
    r.carriedX = 0;
    r.pageNumberX = 180;
    return r;
}

} // namespace

frmOfficer::frmOfficer(QWidget* parent) : ListWindow(Design(this), parent), m_listing(OfficerListing()) {}
