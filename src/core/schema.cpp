/*
 * Both routines have empty bodies: calling them loads nothing and leaves the database alone.
 */
#include "core/schema.h"

void ReadStructureData() {}
void SyncSchema() {}
