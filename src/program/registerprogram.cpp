/*
 * Assembles the program by having each module register its own windows, and registers the print
 * setup command itself.
 */
#include "program/registerprogram.h"

#include "config/configwindows.h"
#include "core/app/childwindows.h"
#include "core/app/corewindows.h"
#include "exchange/exchangewindows.h"
#include "icr/details/detailwindows.h"
#include "icr/editor/icreditor.h"
#include "icr/list/icrwindows.h"
#include "logs/logswindows.h"
#include "print/PrintSetupDialog.h"
#include "quicktext/quicktextwindows.h"
#include "reports/reportswindows.h"
#include "roster/editor/personneleditorwindow.h"
#include "roster/rosterwindows.h"

#include <QApplication>

void RegisterProgram() {
    RegisterCoreWindows();
    // The parent is looked up when the command runs, not at registration, so the dialog opens over
    // the window active at that moment, or without a parent when none is.
    RegisterCommand("mnuFilePrintSetup_Click", [] {
        PrintSetupDialog dialog(QApplication::activeWindow());
        dialog.exec();
    });
    RegisterConfigWindows();
    RegisterIcrWindows();
    RegisterIcrEditorWindow();
    RegisterIcrDetailWindows();
    RegisterLogsWindows();
    RegisterQuickTextWindows();
    RegisterReportsWindows();
    RegisterExchangeWindows();
    RegisterRosterWindows();
    RegisterPersonnelEditorWindow();
}
