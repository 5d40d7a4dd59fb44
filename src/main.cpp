#include "config/configwindows.h"
#include "core/app/corewindows.h"
#include "core/app/startup.h"
#include "core/security/session.h"
#include "exchange/exchangewindows.h"
#include "icr/details/detailwindows.h"
#include "icr/editor/icreditor.h"
#include "icr/list/icrwindows.h"
#include "logs/logswindows.h"
#include "quicktext/quicktextwindows.h"
#include "reports/reportswindows.h"
#include "roster/editor/personneleditorwindow.h"
#include "roster/rosterwindows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RegisterCoreWindows();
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
    if (!Main(QCoreApplication::applicationDirPath()))
        return 0;
    const int result = app.exec();
    CloseSession();
    return result;
}
