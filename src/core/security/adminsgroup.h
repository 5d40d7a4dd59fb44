#pragma once
#include <QtGlobal>

class Workgroup;

// The administrators' rights on a table: read, update, insert, delete, create, read design, write
// design and write owner.
inline constexpr quint32 kAdministratorRights = 0xC009CC00;

// Gives the group Admins and the account admin the administrators' rights on every table of the
// database definition. An error is reported and ends the pass.
void AssignAdminsGroup1(Workgroup& catalog);
