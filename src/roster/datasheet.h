#pragma once
#include "roster/personnelpageplan.h"

class Recordset;

// The personnel data sheet (report 30): the person block of gPrintRS's row on page 1, then the
// person's rows of gPrintRSVehicle, gPrintRSWeapon, gPrintRSTraffic and gPrintRSInterview in that
// order, one boxed row each under its section's title, at absolute millimetres from the top left
// corner of the printable area, portrait, without the frame offsets. The recordsets are only moved
// and read. Errors are reported under "PrintVWTI - " and the routine's name; a routine stops at its
// error and the page goes on with the next.

// The plan of the sheet in the preview, made on the page call that finds gTotalPages 0 and used by
// every later call, printing included.
inline PersonnelPagePlan gPersonnelPages;

// The page method: plans the sheet first when gTotalPages is 0 (and enables the next-page button
// for more than one page), then draws page nPage1 of the plan from y 14: the person block, and each
// register row at the running height, a section's first row with its gap above it (except at the
// top of a page) and its title 4 mm above it. A page outside the plan draws nothing.
void PrintCard_Personnel(int nPage1, int nPage2);
// Plans gPersonnelPages afresh from the four register recordsets (a missing one has no rows); the
// number of pages, 0 after an error.
int GetPersonnelPage();

// The person block: its frame (sets gCardWidth 163, gCardHeight 89) and the values of rs's current
// row (nothing when rs has no rows).
void PrintCardFrame_Personnel(int nPage1, int nPage2);
void PrintCardRecord_Personnel(const Recordset& rs);
// A section's title in Arial 10 bold at (30, y); sets gCardWidth 150 and gCardHeight its row's height.
void PrintCardFrame_PersonnelVTitle(int nPage1, int nPage2, float y);
void PrintCardFrame_PersonnelWTitle(int nPage1, int nPage2, float y);
void PrintCardFrame_PersonnelTTitle(int nPage1, int nPage2, float y);
void PrintCardFrame_PersonnelITitle(int nPage1, int nPage2, float y);
// The empty boxed row with its top edge at y; sets gCardWidth 150 and gCardHeight the row's height.
void PrintCardFrame_PersonnelV(int nPage1, int nPage2, float y);
void PrintCardFrame_PersonnelW(int nPage1, int nPage2, float y);
void PrintCardFrame_PersonnelT(int nPage1, int nPage2, float y);
void PrintCardFrame_PersonnelI(int nPage1, int nPage2, float y);
// The values of rs's current row, read again from the database, in the row whose top edge is y
// (nothing when rs has no rows; a row deleted meanwhile is reported). The citation row leaves
// gFrameHeight 258 and gLineHeight 3 in force for its remarks.
void PrintCardRecord_PersonnelV(Recordset& rs, float y);
void PrintCardRecord_PersonnelW(Recordset& rs, float y);
void PrintCardRecord_PersonnelT(Recordset& rs, float y);
void PrintCardRecord_PersonnelI(Recordset& rs, float y);

// Registers the page method under report number 30 for the program's run.
void RegisterDataSheetReport();
