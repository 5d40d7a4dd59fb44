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
// Reads the site file headers.txt, or writes a new one of the default site data when there is
// none. A damaged one is named, with the default site data in use until Site Data and Report
// Routing saves them anew.
void ReadSiteFile();
