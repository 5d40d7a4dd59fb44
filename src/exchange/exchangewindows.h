#pragma once

// Registers the dialogs of the log utilities (export and deletion by date range).
void RegisterExchangeWindows();
