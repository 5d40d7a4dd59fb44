#pragma once
#include "core/security/rights.h"

#include <QtGlobal>

// The reading of the rights strings at sign-on, from the rights that the account holds itself in
// the workgroup (gCatalog); rights of its groups count only once they are copied into the account.

// The rights string of a rights value: "t" or "f" for insert, delete, update and read, in that order.
QString PermissionString(quint32 rights);

// The table whose rights stand for the area.
QString AreaTable(RightsArea area);

// Stores in gPermResult the rights string of the account's own rights on the table (table names
// without regard to case); "" for an account that the workgroup does not know. Any other error is
// reported and gives false, gPermResult keeping its value.
bool CheckPermission(const QString& sName, const QString& sTable);

// Reads the nine rights strings of the signed-on account (gLoginName), area by area in sign-on
// order. A failed read ends the pass: that string and the ones after it stay empty, closing nothing.
void ReadRightsStrings();
