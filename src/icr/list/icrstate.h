#pragma once
#include "core/data/recordset.h"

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
