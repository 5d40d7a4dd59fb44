#include "config/frmStatus.h"
#include "config/frmAddStatus.h"
#include "config/referencelist.h"
#include "print/reportpreview.h"

namespace {

ListWindowDesign Design() {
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
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddStatus>(owner); };
    d.print = [] { PreviewReport("Select * from STATUS order by CODE;", 7, 7140); };
    return d;
}

} // namespace

frmStatus::frmStatus(QWidget* parent) : ListWindow(Design(), parent) {}
