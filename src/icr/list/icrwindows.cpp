#include "icr/list/icrwindows.h"
#include "core/app/childwindows.h"
#include "icr/list/frmICR.h"

void RegisterIcrWindows() {
    RegisterChildWindow("frmICR", [] { return new frmICR; });
}
