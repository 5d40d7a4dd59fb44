/*
 * Connects form names with the code that opens the Configure windows and dialogs. Child windows
 * are registered as factories, so none is built until its factory is called. Dialogs are
 * registered as commands that check who is signed on and then run modally.
 */
#include "config/configwindows.h"
#include "config/frmCommand.h"
#include "config/frmDictionary.h"
#include "config/frmLeave.h"
#include "config/frmLocation.h"
#include "config/frmNCIS.h"
#include "config/frmOfficer.h"
#include "config/frmSGroup.h"
#include "config/frmSPassword.h"
#include "config/frmSPermission.h"
#include "config/frmSPrint.h"
#include "config/frmSUser.h"
#include "config/frmStatus.h"
#include "core/app/childwindows.h"
#include "core/security/workgroup.h"

namespace {

// The security dialogs open only for the built-in administrator account.
template <class Dialog> void RegisterSecurityDialog(const QString& formName) {
    // The account is tested each time the command runs, not at registration, so a change of user
    // counts at once. Without a catalog, or for another account, the command does nothing and
    // shows no message.
    RegisterCommand(formName, [] {
        if (!gCatalog || !gCatalog->SignedOnAsAdmin())
            return;
        // Built anew for each opening and destroyed when exec returns, so its fields start afresh.
        Dialog dialog;
        dialog.exec();
    });
}

} // namespace

void RegisterConfigWindows() {
    RegisterChildWindow("frmNCIS", [] { return new frmNCIS; });
    RegisterChildWindow("frmLocation", [] { return new frmLocation; });
    RegisterChildWindow("frmStatus", [] { return new frmStatus; });
    RegisterChildWindow("frmCommand", [] { return new frmCommand; });
    RegisterChildWindow("frmDictionary", [] { return new frmDictionary; });
    RegisterChildWindow("frmOfficer", [] { return new frmOfficer; });
    RegisterChildWindow("frmLeave", [] { return new frmLeave; });
    // The compiler does not compare the dialog type with the name in quotes; keep the two in step.
    RegisterSecurityDialog<frmSUser>("frmSUser");
    RegisterSecurityDialog<frmSGroup>("frmSGroup");
    RegisterSecurityDialog<frmSPermission>("frmSPermission");
    RegisterSecurityDialog<frmSPrint>("frmSPrint");
    // Every signed-on user changes his own password.
    RegisterCommand("frmSPassword", [] {
        // Any non-empty user name is enough here, unlike the administrator test above.
        if (!gCatalog || gCatalog->signedOn().isEmpty())
            return;
        frmSPassword dialog;
        dialog.exec();
    });
}
