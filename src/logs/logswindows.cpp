/*
 * Registers a factory under each window's name; every call of a factory makes a new window.
 */
#include "logs/logswindows.h"
#include "core/app/childwindows.h"
#include "logs/frmCommunication.h"
#include "logs/frmDesk.h"

void RegisterLogsWindows() {
    RegisterChildWindow("frmCommunication", [] { return new frmCommunication; });
    RegisterChildWindow("frmDesk", [] { return new frmDesk; });
}
