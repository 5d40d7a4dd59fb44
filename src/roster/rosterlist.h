#pragma once
#include "core/ui/ListWindow.h"

// What the person list and the housing list share, both over tblPERSONNEL under the rights of the
// Pass & ID area: their buttons and keys, cells in upper case, the first row current at the first
// show; Add storing the new person's row first; Add and Edit opening the person editor as window
// nPersonnel under the person lock; Edit and Delete refusing a person open in an editor anywhere;
// Delete removing the person with the registers' rows and reading every roster window again.
ListWindowDesign RosterDesign(ListWindow* self, int nPersonnel, int helpId);

// The person's PID of the window's current row.
qint64 CurrentPid(ListWindow& window);
