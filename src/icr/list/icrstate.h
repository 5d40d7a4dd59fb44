#pragma once
#include "core/data/recordset.h"

#include <QColor>
#include <QString>
#include <memory>

// Module state of the ICR list and the ICR editor.

// True while the report that the list opens in the editor may be changed.
inline bool gICREditable = false;
// Set by the editor: a value that the list shows has changed; the report's offenses have changed.
inline bool gICRListChanged = false;
inline bool gOffensesChanged = false;
// The PersonID of the person row whose detail dialog is open.
inline qint64 gPersonID = 0;
// The text typed into the report password prompt, until it has been compared.
inline QString gICRPassInput;

// The lookups that the ICR list opens while it is loaded and the editor reads.
inline std::unique_ptr<Recordset> gRsLocation;
inline std::unique_ptr<Recordset> gRsOfficer;
inline std::unique_ptr<Recordset> gRsStatus;
inline std::unique_ptr<Recordset> gRsICRQuickText;
inline std::unique_ptr<Recordset> gRsReportingOfficial;
inline std::unique_ptr<Recordset> gRsApprovingOfficial;
inline std::unique_ptr<Recordset> gRsCrimeType;
inline std::unique_ptr<Recordset> gRsCommand;
inline std::unique_ptr<Recordset> gRsPeople;
inline std::unique_ptr<Recordset> gRsPersonnel;

// What the page method of the incident report (report 20) reads, set before every print of it:
// the report being printed, the top offset of the page frame in millimetres and the light and
// dark fill colours.
struct IcrPrintValues {
    qint64 incidId = 0;
    float topOffset = 8;
    QColor light{246, 246, 246};
    QColor dark{192, 192, 192};
};
inline IcrPrintValues gICRPrint;

// The ratio of the incident report form's grid units to page millimetres while the list is loaded.
inline constexpr float kICRRatio = 192.0f / 318;
