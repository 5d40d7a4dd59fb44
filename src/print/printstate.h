#pragma once
#include "core/data/recordset.h"

#include <array>
#include <memory>

class PrintTarget;

// Module state of printing, shared by the print framework and every report's page method. All of it
// is read and written on the user-interface thread only.

// The printable part of a US Letter sheet, in millimetres, and the sheet the preview shows.
inline constexpr float kPrintableWidth = 203.2002f;
inline constexpr float kPrintableHeight = 263.49f;
inline constexpr float kSheetWidth = 215.46f;
inline constexpr float kSheetHeight = 279.4f;

// The surface that every primitive draws on: the preview's page picture, the printer, or nothing.
inline PrintTarget* gPrintTarget = nullptr;
// True while pages go to the printer.
inline bool gPrinting = false;

// Printable page and paper proportions (set again whenever the preview loads).
inline float gPageWidth = kPrintableWidth;
inline float gPageHeight = kPrintableHeight;
inline float gPaperRatioX = kPrintableWidth / kSheetWidth;
inline float gPaperRatioY = kPrintableHeight / kSheetHeight;
inline float gPageAspect = kPrintableWidth / kPrintableHeight;
// 1 portrait, 2 landscape.
inline int gOrientation = 1;

// The frame of the report being drawn, the margins that centre it, and the scales of the surface.
inline float gFrameWidth = 0;
inline float gFrameHeight = 0;
inline float gOffsetX = 0;
inline float gOffsetY = 0;
inline float gScaleX = 1;
inline float gScaleY = 1;
inline float gPixelsPerMm = 0;

// Grid-unit scaling of the incident report form: millimetres per grid unit (192/318), 0 when off.
inline bool gICRScaleMode = false;
inline float gICRRatio = 0;
// Underlines the headings of additional officers and enclosures in the narrative.
inline bool gUnderlineAdditional = false;
// The background mode that the page's text replaced when the page set its own.
inline int gBkModeResult = 0;

// Measures of the current report's body text, in millimetres.
inline float gCharWidth = 0;
inline float gLineHeight = 0;
// Lines of one page of a text report.
inline int gLinesPerPage = 0;
// Characters per line of the wrapped columns of a list report.
inline int gCharsPerLine1 = 0;
inline int gCharsPerLine2 = 0;

// Page tables of a list report, indexed by page number (1 to kMaxListPages): the position of the
// record the page starts with, how many records it shows, and the carried lines of a record cut
// by the page break (see the paginator).
inline constexpr int kMaxListPages = 3000;
inline std::array<int, kMaxListPages + 1> gPageBookmark{};
inline std::array<int, kMaxListPages + 1> gPageRecords{};
inline std::array<int, kMaxListPages + 1> gPageCarry1{};
inline std::array<int, kMaxListPages + 1> gPageCarry2{};
inline std::array<int, kMaxListPages + 1> gPageCarry3{};
// gPageRecords of a report's last page: all records up to the end.
inline constexpr int kAllRemainingRecords = 1000;

// The report's records, opened by the report's caller before it shows the preview and released
// after.
inline std::unique_ptr<Recordset> gPrintRS;
// The registers of the person in the personnel data sheet, beside the person's row in gPrintRS.
inline std::unique_ptr<Recordset> gPrintRSVehicle;
inline std::unique_ptr<Recordset> gPrintRSTraffic;
inline std::unique_ptr<Recordset> gPrintRSWeapon;
inline std::unique_ptr<Recordset> gPrintRSInterview;
// The report in the preview: its number, its pages (0 = not counted yet) and its help context.
inline int gReportNo = 0;
inline int gTotalPages = 0;
inline int gPrintHelpID = 0;

// Page range and copies chosen for printing; 0 copies means cancelled.
inline int gPrintFrom = 0;
inline int gPrintTo = 0;
inline int gPrintCopies = 0;

// Direct printing of text reports: line pitch and left edge of the body, in whole millimetres.
inline int gDirectLineHeight = 0;
inline int gDirectLeft = 0;
