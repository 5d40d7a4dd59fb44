#include "icr/print/icrprintreport.h"
#include "icr/print/ICRPrint.h"
#include "print/pagedispatch.h"

ICRPrint& ProgramIcrPrint() {
    static ICRPrint print;
    return print;
}

// The print registers itself when it is made; registering it again puts it back after another
// page method of report 20 took its place.
void RegisterIcrReport() {
    ICRPrint& print = ProgramIcrPrint();
    RegisterPagePrintMethod(ICRPrint::kReportNo, [&print](int nPage1, int nPage2) { print.PrintICR(nPage1, nPage2); });
}
