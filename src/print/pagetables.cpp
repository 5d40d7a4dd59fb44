/*
 * Keeps page numbers within the list page tables by throwing an AppError before an outside number
 * is handed back or accepted.
 */
#include "print/pagetables.h"
#include "core/data/apperror.h"
#include "print/printstate.h"

namespace {

[[noreturn]] void TooManyPages() {
    throw AppError(9, QString("The printout needs more than %1 pages, more than one printout can hold. "
                              "Print a shorter period or fewer records.")
                          .arg(kMaxListPages));
}

} // namespace

int NextTablePage(int page) {
    // The last table page can still be reached from the one before it; only a step beyond
    // kMaxListPages throws.
    if (page + 1 > kMaxListPages)
        TooManyPages();
    return page + 1;
}

void CheckTablePage(int page) {
    if (page < 1)
        throw AppError(9, "Subscript out of range");
    if (page > kMaxListPages)
        TooManyPages();
}
