#pragma once

// Registers the ICR report windows of the Reports menu.
void RegisterReportsWindows();
