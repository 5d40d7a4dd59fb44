/*
 * Passes the caption, help id and the two field descriptions to ReferenceEditor.
 */
#include "config/frmAddLocation.h"

frmAddLocation::frmAddLocation(QWidget* parent)
    : ReferenceEditor("AddLocation", "Location Code / Description", 7130, {"Code:", 3, "CODE", true},
                      {"Name:", 30, "PLACE", false}, parent) {}
