#pragma once
#include "print/RosterListLayout.h"
#include "roster/registerprint.h"
#include "roster/rosterprint.h"

// The list reports of the roster windows, each reading its window's kept filters for its criteria
// line: the personnel roster (14), the housing directory (15) and the list of a register (the
// weapon list 16, the vehicle list 17, the citation log 18, the field interview log 19).
RosterListDesign PersonnelRosterReport(const PersonnelListFilters& kept);
RosterListDesign HousingDirectoryReport(const HousingListFilters& kept);
RosterListDesign RegisterListReport(Register which, const RegisterListFilters& kept);
