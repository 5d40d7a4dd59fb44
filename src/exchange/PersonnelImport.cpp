#include "exchange/PersonnelImport.h"

bool CopyPHVWTINew(const QString&) {
    return false;
}
