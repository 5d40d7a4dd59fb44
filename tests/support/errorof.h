#pragma once
#include "core/data/apperror.h"

// The number of the AppError that `statement` throws, 0 when it throws none.
template <class F> int ErrorOf(F&& statement) {
    try {
        statement();
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}
