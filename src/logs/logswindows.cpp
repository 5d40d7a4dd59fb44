#include "logs/logswindows.h"
#include "core/app/childwindows.h"
#include "logs/frmCommunication.h"

void RegisterLogsWindows() {
    RegisterChildWindow("frmCommunication", [] { return new frmCommunication; });
}
