/*
 * Keeps a list of page methods for each report number and runs the newest one to draw a page on
 * the current target. Registering appends to the list and unregistering erases by owner, so an
 * earlier method takes over again by becoming the last entry.
 */
#include "print/pagedispatch.h"
#include "core/data/errorreport.h"
#include "print/PictureTarget.h"
#include "print/printstate.h"

#include <map>
#include <vector>

namespace {

struct Registration {
    const void* owner;
    PagePrintMethod method;
};

// The registrations of each report number, the newest last.
std::map<int, std::vector<Registration>>& Methods() {
    // Being local to the function, the map is created on first use, so registrations made during
    // static initialization also find it ready.
    static std::map<int, std::vector<Registration>> methods;
    return methods;
}

bool IsReportNumber(int reportNo) {
    return reportNo >= 1 && reportNo <= 35 && reportNo != 3;
}

} // namespace

void RegisterPagePrintMethod(int reportNo, PagePrintMethod method, const void* owner) {
    // An owner thus holds one entry per number at most, and registering again moves it to the end.
    UnregisterPagePrintMethod(reportNo, owner);
    Methods()[reportNo].push_back({owner, std::move(method)});
}

void UnregisterPagePrintMethod(int reportNo, const void* owner) {
    std::erase_if(Methods()[reportNo], [owner](const Registration& r) { return r.owner == owner; });
}

// The test for an empty list is needed because unregistering leaves, or even creates, an entry
// without methods.
bool HasPagePrintMethod(int reportNo) {
    const auto it = Methods().find(reportNo);
    return IsReportNumber(reportNo) && it != Methods().end() && !it->second.empty();
}

void PrintVornForm(int nForm, int nPageNo) {
    Guarded("PrintPreview - PrintVornForm", [&] {
        if (!gPrintTarget)
            return;
        if (auto* picture = dynamic_cast<PictureTarget*>(gPrintTarget))
            picture->Cls();
        gPrintTarget->FontBold = true;
        gPrintTarget->DrawWidth = 2;
        if (HasPagePrintMethod(nForm)) {
            // A copy: the method may re-enter through RotateOrig.
            const PagePrintMethod method = Methods().find(nForm)->second.back().method;
            method(nPageNo, nPageNo);
        }
    });
}
