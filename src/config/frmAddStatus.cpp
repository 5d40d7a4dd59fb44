/*
 * Passes the caption, help id and the two field descriptions to ReferenceEditor.
 */
#include "config/frmAddStatus.h"

frmAddStatus::frmAddStatus(QWidget* parent)
    : ReferenceEditor("AddStatus", "Status Code / Description", 7140, {"Code:", 1, "CODE", true},
                      {"Status:", 50, "TEXT", false}, parent) {}
