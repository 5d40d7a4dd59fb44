#include "icr/list/icrwindows.h"
#include "core/app/childwindows.h"
#include "icr/list/frmICR.h"
#include "icr/list/frmICRQuery.h"
#include "icr/list/frmICRSearch.h"
#include "icr/list/icrentries.h"
#include "icr/print/ICRPrint.h"

void RegisterIcrWindows() {
    RegisterChildWindow("frmICR", [] { return new frmICR; });
    RegisterIcrSearch(OpenIcrQuery);
    RegisterIcrFind(IcrFind);
    RegisterIcrReport(); // what the list's and the search results' Print show
}
