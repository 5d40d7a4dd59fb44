#include "print/pagedispatch.h"
#include "core/data/errorreport.h"
#include "print/PictureTarget.h"
#include "print/printstate.h"

#include <map>

namespace {

std::map<int, PagePrintMethod>& Methods() {
    static std::map<int, PagePrintMethod> methods;
    return methods;
}

bool IsReportNumber(int reportNo) {
    return reportNo >= 1 && reportNo <= 35 && reportNo != 3;
}

} // namespace

void RegisterPagePrintMethod(int reportNo, PagePrintMethod method) {
    Methods()[reportNo] = std::move(method);
}

void UnregisterPagePrintMethod(int reportNo) {
    Methods().erase(reportNo);
}

void PrintVornForm(int nForm, int nPageNo) {
    Guarded("PrintPreview - PrintVornForm", [&] {
        if (!gPrintTarget)
            return;
        if (auto* picture = dynamic_cast<PictureTarget*>(gPrintTarget))
            picture->Cls();
        gPrintTarget->FontBold = true;
        gPrintTarget->DrawWidth = 2;
        const auto it = Methods().find(nForm);
        if (IsReportNumber(nForm) && it != Methods().end()) {
            const PagePrintMethod method = it->second; // the method may re-enter through RotateOrig
            method(nPageNo, nPageNo);
        }
    });
}
