/*
 * Wraps an export's write callback so that the hourglass goes off on the normal and the throwing
 * way out alike.
 */
#include "exchange/exportstatus.h"
#include "core/ui/windowroutines.h"

void RunExport(const QString& path, const std::function<void()>& write) {
    ShowStatus("Exporting data to " + path + ", please wait.....");
    HourglassOn();
    try {
        write();
    } catch (...) {
        HourglassOff();
        ShowStatus(QString());
        throw;
    }
    HourglassOff();
    ShowStatus("Export complete.");
}
