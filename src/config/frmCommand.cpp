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
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddCommand>(owner); };
    d.print = [] { PreviewReport("Select * from COMMAND order by UIC;", 8, 7160); };
    return d;
}

} // namespace

frmCommand::frmCommand(QWidget* parent) : ListWindow(Design(), parent) {}
