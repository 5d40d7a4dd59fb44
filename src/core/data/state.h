#pragma once
#include <QString>
#include <vector>

// Module state of the application core, set at start-up and log-in and read everywhere.

inline const QString kVersion = QStringLiteral("2.19");
inline const QString kProgramTitle = QStringLiteral("V*O*R*N*A");

// Paths and line breaks (start-up).
inline QString gAppPath;    // the program folder, ending in a slash
inline QString gDbPath;     // gAppPath + "vornadb.mdb"
inline QString gHeaderFile; // gAppPath + "headers.txt"
inline QString gHelpFile;   // gAppPath + "trelkano.hlp"
inline QString gCrLf = QStringLiteral("\r\n");
inline QString gSoftLineBreak = QString(QChar(236)) + QChar(10);

// Date pattern and masks from the locale's date separator; dates are always written year first.
inline QString gDateSep = QStringLiteral("/");
inline QString gDateFormat = QStringLiteral("yyyy/mm/dd");
inline QString gDateEmpty = QStringLiteral("____/__/__");
inline QString gDateMask = QStringLiteral("####/##/##");

// Start-up and rebuild state.
inline bool gLargeFont = false;
inline bool gNewDatabase = false;
inline bool gNewUsers = false;
inline QString gVersionMarker;
inline bool gRepairing = false;
inline bool gDbExisted = true;
inline QString gErrorTable;
// The last run did not end cleanly (a journal, a signed-on line or a work file was left): the next
// sign-on runs the full integrity check of the database in place of the quick one.
inline bool gUncleanEnd = false;

// Log-in state.
inline QString gLoginName;
inline QString gUserName;
inline bool gIsAdmin = false;
inline bool gIsAdminAccount = false;

// True while the shared message box is loaded.
inline bool gMsgBoxShown = false;

// Marked ICRs: element n is the ICR whose IncidID is n.
inline std::vector<bool> gICRMarks;
inline std::vector<bool> gICRQueryMarks;
// The number of marked ICRs, counted by the ICR utility commands for their dialogs.
inline int gTotalMarked = 0;

// The mode of the System Defaults window: -1 site data, 0 log defaults.
inline int gSystemMode = -1;
