/*
 * Ties command names to the code that runs them. The utilities that come in lists are registered
 * in loops, the others one by one, and each command builds its dialog or import object only when
 * it is run, so no state passes from one run to the next.
 */
#include "exchange/exchangewindows.h"
#include "core/app/childwindows.h"
#include "exchange/CompactRepair.h"
#include "exchange/DateRangeDelete.h"
#include "exchange/DateRangeExport.h"
#include "exchange/DosImport.h"
#include "exchange/ExportImport.h"
#include "exchange/ICRUtilityDialog.h"
#include "exchange/MarkedICRDelete.h"
#include "exchange/MarkedICRExport.h"
#include "exchange/NibrsExport.h"
#include "exchange/WindowsImport.h"

void RegisterExchangeWindows() {
    // The command keeps a reference to the list element, not a copy, so the list must live as long
    // as the command can be run; the two loops below rely on the same.
    for (const LogUtility& utility : ExportUtilities())
        RegisterCommand(utility.formName, [&utility] {
            DateRangeExport dialog(utility);
            dialog.Display();
        });
    for (const LogUtility& utility : DeleteUtilities())
        RegisterCommand(utility.formName, [&utility] {
            DateRangeDelete dialog(utility);
            dialog.Display();
        });
    for (const UtilityDesign& notice : NothingMarkedNotices())
        RegisterCommand(notice.formName, [&notice] {
            NothingMarkedNotice dialog(notice);
            dialog.Display();
        });
    // The static Design gives the command name without building a dialog.
    RegisterCommand(MarkedICRExport::Design().formName, [] {
        MarkedICRExport dialog;
        dialog.Display();
    });
    RegisterCommand(MarkedICRDelete::Design().formName, [] {
        MarkedICRDelete dialog;
        dialog.Display();
    });
    RegisterCommand(NibrsExport::Design().formName, [] {
        NibrsExport dialog;
        dialog.Display();
    });
    RegisterCommand("mnuToolsCLImport_Click", [] { ImportExportDatabase(ExportImportKind::CommLog); });
    RegisterCommand("mnuToolsDJImport_Click", [] { ImportExportDatabase(ExportImportKind::Journal); });
    RegisterCommand("mnuToolsICRImport_Click", [] { ImportExportDatabase(ExportImportKind::ICR); });
    RegisterCommand("mnuToolsCompact_Click", [] { RebuildDatabase(RebuildKind::Compact); });
    RegisterCommand("mnuToolsRepair_Click", [] { RebuildDatabase(RebuildKind::Repair); });
    RegisterCommand("mnuFileImport_Click", [] {
        DosImport run;
        run.mnuFileImport_Click();
    });
    // The object lives for one command, so an exclusive use it still held would end with it.
    RegisterCommand("mnuFileImportFor1xx_Click", [] {
        WindowsImport run;
        run.mnuFileImportFor1xx_Click();
    });
}
