#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

// The log settings of the program defaults row of DEFAULTS, loaded after log-in and after every
// save of the System Defaults window; the communications log and the desk journal read them here.
inline QString gCLHead1;  // first heading line of the printed communications log
inline QString gCLHead2;  // its second heading line, the log's title
inline QString gCallSign; // call sign printed on the communications log
inline bool gSeconds = false;
inline bool gDowOnDJ = false;
inline bool gULDJ = false;
inline bool gDJCode = false;
inline bool gUseBCN = false;
// The lock moment: log entries dated before it cannot be changed; 01/01/1901 locks nothing.
inline QDate gLockDate(1901, 1, 1);
inline QTime gLockTime(0, 0);
inline bool gLockAll = false;

// Loads the first row of DEFAULTS into the settings above; with no row they keep their values.
void GET_PRGDEFS1();

// A time of day as a date/time column holds it: on the day zero of the date type, 1899-12-30.
QVariant TimeToStored(const QTime& time);
QTime StoredToTime(const QVariant& stored);
