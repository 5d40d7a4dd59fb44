#include "exchange/exchangewindows.h"
#include "core/app/childwindows.h"
#include "exchange/DateRangeDelete.h"
#include "exchange/DateRangeExport.h"

void RegisterExchangeWindows() {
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
}
