/*
 * Describes the command list and its printed listing as data, which the constructor hands to the
 * ListWindow base and to m_listing.
 */
#include "config/frmCommand.h"
#include "config/frmAddCommand.h"
#include "config/referencelist.h"
#include "print/reportpreview.h"

namespace {

ListWindowDesign Design() {
    ListWindowDesign d;
    d.formName = "frmCommand";
    d.caption = "Commands / UICs";
    d.helpId = 7160;
    d.buttons = kReferenceListButtons;
    d.rights = RightsArea::Command;
    d.table = "Command";
    d.recordSource = "Select * from Command order by dutystn";
    d.columns = {{"DUTYSTN", "Duty Station", 8361}, {"UIC", "UIC", 1958}};
    d.sortMap = {"DUTYSTN", "UIC"};
    d.deleteHelpId = 7160;
    // Makes a new dialog at each call; the unique_ptr passes its ownership to the caller.
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddCommand>(owner); };
    d.print = [] { PreviewReport("Select * from COMMAND order by UIC;", 8, 7160); };
    return d;
}

ListReportDesign Listing() {
    ListReportDesign r;
    r.object = "Command";
    r.pageMethod = "PrintCOMMAND";
    r.reportNo = 8;
    r.frameWidth = 155;
    r.title = "LISTING OF COMMANDS AND UICS";
    r.headings = {{"DUTY STATION", 0}, {"UIC", 130}};
    // The positions 0 and 130 repeat those of the headings, so both lists must change together to
    // keep the columns aligned.
    r.row = {{"DUTYSTN", 0, true}, {"UIC", 130}};
    r.paginated = "DUTYSTN";
    r.paginatedWidth = 130;
    r.carriedX = 0;
    r.pageNumberX = 140;
    return r;
}

} // namespace

frmCommand::frmCommand(QWidget* parent) : ListWindow(Design(), parent), m_listing(Listing()) {}
