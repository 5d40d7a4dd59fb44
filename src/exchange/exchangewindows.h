#pragma once

// Registers the dialogs of the log utilities (export and deletion by date range) and of the ICR
// utilities (export and deletion of the marked ICRs, and the notices shown while none is marked), and
// the imports of the DOS edition's files and of the earlier Windows edition's database.
void RegisterExchangeWindows();
