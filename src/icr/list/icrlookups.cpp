/*
 * Fills and empties the global recordsets that the ICR list and the editor share. Opening runs
 * through one helper, which leaves a lookup's pointer empty when the account lacks read
 * permission, so readers must test the pointer before using it. Another error leaves the lookups
 * before it open, and closing is still fine then because resetting an empty pointer does nothing.
 */
#include "icr/list/icrlookups.h"
#include "core/data/dberror.h"
#include "core/data/storedcodes.h"
#include "icr/list/icrstate.h"

namespace {

// Rate, first name, the middle initial and a blank when there is one, last name, ", " and position.
const QString kOfficialName =
    QStringLiteral("SELECT ifnull(RATE, '') || ' ' || ifnull(FNAME, '') || ' ' || "
                   "CASE WHEN MI IS NULL THEN '' ELSE MI || ' ' END || ifnull(LNAME, '') || ', ' || "
                   "ifnull(POSITION, '') AS Des FROM OFFICER");

// A look-up that the account may not read (the roster, for the officers) stays empty.
void Open(std::unique_ptr<Recordset>& lookup, const QString& sql) {
    try {
        lookup = std::make_unique<Recordset>(sql);
    } catch (const AppError& e) {
        if (e.number() != kErrNoReadPermission)
            throw;
        // The constructor threw before the assignment, so the pointer still holds what it held
        // before; the reset keeps an old recordset from passing for a fresh one.
        lookup.reset();
    }
}

} // namespace

void OpenIcrLookups() {
    Open(gRsLocation, "SELECT CODE, PLACE FROM LOCATION ORDER BY CODE");
    Open(gRsOfficer, "SELECT LNAME, FNAME, MI, RATE, DUTYSTN, BadgeNo FROM OFFICER ORDER BY LNAME");
    Open(gRsStatus, "SELECT CODE, TEXT FROM STATUS ORDER BY CODE");
    Open(gRsICRQuickText,
         QString("SELECT CODE, TEXT FROM QUICKTXT WHERE TYPE = %1 ORDER BY CODE").arg(kQuickTextNarrative));
    Open(gRsReportingOfficial, kOfficialName + " ORDER BY LNAME");
    // A Null SUPER fails this test as well as 0, so such officers are left out.
    Open(gRsApprovingOfficial, kOfficialName + " WHERE SUPER <> 0 ORDER BY LNAME");
    Open(gRsCrimeType, "SELECT Code, CrimeCategory, Offense FROM tblTypeCrime ORDER BY SortOrder");
    Open(gRsCommand, "SELECT DUTYSTN, UIC FROM COMMAND ORDER BY DUTYSTN");
    Open(gRsPeople, "SELECT * FROM tblPeople ORDER BY PersonID DESC");
    Open(gRsPersonnel, "SELECT * FROM tblPERSONNEL ORDER BY PID DESC");
}

void CloseIcrLookups() {
    for (std::unique_ptr<Recordset>* lookup :
         {&gRsLocation, &gRsOfficer, &gRsCrimeType, &gRsStatus, &gRsICRQuickText, &gRsReportingOfficial,
          &gRsApprovingOfficial, &gRsCommand, &gRsPeople, &gRsPersonnel})
        lookup->reset();
}
