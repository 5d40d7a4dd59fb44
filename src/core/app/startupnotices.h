#pragma once
#include <QString>

// The notices of the start-up: a second copy (frmWarning7) and the outcome of a rebuild
// (frmUpgradeA: new database, B: upgrade, C: creation failed, D: upgrade failed). Each is modal and
// closed by OK or Esc.
void ShowWarning7();
// The notice of a refused log-in (frmWarning6).
void ShowWarning6();
void ShowUpgradeA();
void ShowUpgradeB();
void ShowUpgradeC();
void ShowUpgradeD();
