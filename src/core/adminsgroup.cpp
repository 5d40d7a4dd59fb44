#include "core/adminsgroup.h"

__attribute__((weak)) void AssignAdminsGroup1(Workgroup&) {}
