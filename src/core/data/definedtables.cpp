/*
 * Collects the table names from gTableDefs in order, passing over entries without a name.
 */
#include "core/data/definedtables.h"
#include "core/data/tabledefs.h"

QStringList DefinedTables() {
    QStringList tables;
    for (int t = 0; t < kTableCount; ++t) {
        if (!gTableDefs[t].Name.isEmpty())
            tables.append(gTableDefs[t].Name);
    }
    return tables;
}
