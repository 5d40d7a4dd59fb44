#include "config/frmLocation.h"
#include "config/frmAddLocation.h"
#include "config/referencelist.h"
#include "print/reportpreview.h"

namespace {

ListWindowDesign Design() {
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

} // namespace

frmLocation::frmLocation(QWidget* parent) : ListWindow(Design(), parent) {}
