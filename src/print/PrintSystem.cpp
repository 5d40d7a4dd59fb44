/*
 * Keeps one process-wide print system: the one set by UsePrintSystem, or else a shared
 * CupsPrintSystem.
 */
#include "print/PrintSystem.h"
#include "print/CupsPrintSystem.h"

namespace {

PrintSystem* gStandIn = nullptr;

} // namespace

PrintSystem& CurrentPrintSystem() {
    static CupsPrintSystem cups;
    return gStandIn ? *gStandIn : cups;
}

void UsePrintSystem(PrintSystem* system) {
    gStandIn = system;
}
