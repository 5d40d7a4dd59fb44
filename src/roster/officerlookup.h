#pragma once

// The officers offered by the citation and interview dialogs: rate, a blank and last name of each
// row of OFFICER (rows equal in every column once), by last name; a missing rate or name counts as
// the empty text.
inline constexpr const char* kOfficerLookup =
    "SELECT ifnull(RATE, '') || ' ' || ifnull(LNAME, '') AS OFFICER FROM (SELECT DISTINCT LNAME, FNAME, USERID, "
    "RATE, BRANCH, SSN, DUTYSTN, UIC, POSITION, SUPER, BadgeNo, MI FROM OFFICER) ORDER BY LNAME";
