#pragma once
#include "core/ui/listquery.h"

#include <QString>

struct PrintChoice;

// The filters of the personnel roster list as the person list keeps them for the list's frame,
// copied from the print-choice dialog at every Print (empty unless the list was chosen).
struct PersonnelListFilters {
    QString m_sRank, m_sArrive, m_sDepart, m_sRate, m_sBranch, m_sBranchOther, m_sPERUIC, m_sDYSN, m_sStreet;

    static PersonnelListFilters From(const PrintChoice& choice);
};

// The housing directory's filters as the housing list keeps them.
struct HousingListFilters {
    QString m_sStreet, m_sCity;

    static HousingListFilters From(const PrintChoice& choice);
};

// The rows of the personnel roster list (report 14) in the window's order: name (rate, first and
// last name), WorkPhone, HomePhone and Address of the persons that every filter set holds for:
// Grade the rank, arrived and departed on or after the dates, Rate the rate, the branch (Other:
// BranchOther the other-branch text), UIC the UIC, DutyStation and Address containing theirs. A
// date that does not read as one throws.
RecordSource PersonnelListSource(const PersonnelListFilters& filters, const QString& orderBy);
// The rows of the housing directory (report 15): PID, CityAdd (address and city), name and
// HomePhone of the persons whose Address and City contain the filters' texts.
RecordSource HousingDirectorySource(const HousingListFilters& filters, const QString& orderBy);

// Show the two lists in the preview, modally, with gPrintRS open on their rows until it has closed.
void PreviewPersonnelList(const PersonnelListFilters& filters, const QString& orderBy);
void PreviewHousingDirectory(const HousingListFilters& filters, const QString& orderBy);

// Shows the personnel data sheet (report 30) of the person in the preview, modally: gPrintRS holds
// the person's row, gPrintRSVehicle, gPrintRSTraffic, gPrintRSWeapon and gPrintRSInterview the
// person's rows of the registers, all open until the preview has closed and released after it, also
// after an error. gTotalPages starts at 0; gPrintHelpID stays as the last report left it.
void PreviewPersonnelDataSheet(qint64 pid);
