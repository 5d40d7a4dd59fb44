#pragma once
#include <QString>

// The start-up of the program. Main returns true when the log-in window is shown and the program
// goes on in the event loop, false when the start ended (second copy, missing piece, rebuild).
bool Main(const QString& programFolder);

void SetProgramPaths(const QString& programFolder);
// Sets gDateSep, gDateFormat, gDateEmpty and gDateMask from the locale's short date format; the
// short date text of today may be given (for the locale-independent tests).
void GetDateSeperator();
void SetDatePattern(const QString& shortDateText);
void GetFontSetting();
// Checks the required files of the program folder and makes the two template copies; false after
// the "File Error" message.
bool CheckFiles();
