#pragma once
#include <QString>
#include <functional>

// An export's message line: "Exporting data to <path>, please wait....." with the hourglass while
// `write` runs, then "Export complete."; a write that fails clears the line and the hourglass and
// passes its error on.
void RunExport(const QString& path, const std::function<void()>& write);
