#pragma once

class Workgroup;

// Gives the group Admins and the account admin the administrators' rights on every table of the
// database definition. The default permissions' module defines it; until it is linked in, a
// default that does nothing stands in its place.
void AssignAdminsGroup1(Workgroup& catalog);
