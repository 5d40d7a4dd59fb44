/*
 * Composes the queries of the personnel roster and housing directory and opens their previews, and
 * prepares the personnel data sheet with its extra recordsets. For the lists, the dialog's choices
 * become a filter struct, then a RecordSource, then a preview. The data sheet takes no filters: it
 * shares the register recordsets with the report through globals that must stay open while the
 * preview is up.
 */
#include "roster/rosterprint.h"
#include "print/printchoice.h"
#include "print/printstate.h"
#include "print/reportpreview.h"
#include "roster/listfilter.h"

#include <QScopeGuard>

namespace {

constexpr int kRosterList = 14;
constexpr int kHousingDirectory = 15;
constexpr int kRosterDataSheet = 30;
const QString kRosterOtherBranch = QStringLiteral("6");

// Rate, first and last name, each trimmed, a missing one as the empty text.
const QString kNameColumn = QStringLiteral(
    "ifnull(trim(Rate), '') || ' ' || ifnull(trim(FirstName), '') || ' ' || ifnull(trim(LastName), '') AS name");

} // namespace

PersonnelListFilters PersonnelListFilters::From(const PrintChoice& c) {
    // Filled by position: the dialog's StartDate becomes the arrival limit and EndDate the
    // departure limit, so they are not two ends of one period.
    return {c.filter("Rank"),        c.filter("StartDate"), c.filter("EndDate"), c.filter("Rate"),  c.filter("Branch"),
            c.filter("BranchOther"), c.filter("PERUIC"),    c.filter("DYSN"),    c.filter("Street")};
}

HousingListFilters HousingListFilters::From(const PrintChoice& c) {
    return {c.filter("Street"), c.filter("City")};
}

RecordSource PersonnelListSource(const PersonnelListFilters& f, const QString& orderBy) {
    ListFilter filter;
    if (!f.m_sRank.isEmpty())
        filter.add("Grade = ?", f.m_sRank);
    filter.onOrAfter("ARR_DATE", f.m_sArrive);
    filter.onOrAfter("DEP_DATE", f.m_sDepart);
    if (!f.m_sRate.isEmpty())
        filter.add("Rate = ?", f.m_sRate);
    // The other branch compares the typed text, even an empty one, and leaves BRANCH alone; the
    // rest compare BRANCH as a number.
    if (f.m_sBranch == kRosterOtherBranch)
        filter.add("BranchOther = ?", f.m_sBranchOther);
    else if (!f.m_sBranch.isEmpty())
        filter.add("BRANCH = ?", f.m_sBranch.toInt());
    if (!f.m_sPERUIC.isEmpty())
        filter.add("UIC = ?", f.m_sPERUIC);
    if (!f.m_sDYSN.isEmpty())
        filter.contains("DutyStation", f.m_sDYSN);
    if (!f.m_sStreet.isEmpty())
        filter.contains("Address", f.m_sStreet);
    return filter.select(kNameColumn + ", WorkPhone, HomePhone, Address", "tblPERSONNEL", orderBy);
}

RecordSource HousingDirectorySource(const HousingListFilters& f, const QString& orderBy) {
    ListFilter filter;
    if (!f.m_sStreet.isEmpty())
        filter.contains("Address", f.m_sStreet);
    if (!f.m_sCity.isEmpty())
        filter.contains("City", f.m_sCity);
    // PID is selected for the vehicle and weapon counts that the directory makes for each row.
    return filter.select("PID, ifnull(trim(Address), '') || ' ' || ifnull(trim(City), '') AS CityAdd, " + kNameColumn +
                             ", HomePhone",
                         "tblPERSONNEL", orderBy);
}

void PreviewPersonnelDataSheet(qint64 pid) {
    // Set up before the first recordset opens, so that if a later query throws, those already open
    // are still released.
    const auto release = qScopeGuard([] {
        gPrintRSVehicle.reset();
        gPrintRSTraffic.reset();
        gPrintRSWeapon.reset();
        gPrintRSInterview.reset();
    });
    // A count left from an earlier report must not carry over into this one.
    gTotalPages = 0;
    // The four register recordsets must be open before PreviewReport, which returns only after the
    // preview has closed.
    gPrintRSVehicle = std::make_unique<Recordset>("SELECT * FROM tblVEHICLE WHERE PID = ?", QVariantList{pid});
    gPrintRSTraffic = std::make_unique<Recordset>("SELECT * FROM TRAFFIC WHERE PID = ?", QVariantList{pid});
    gPrintRSWeapon = std::make_unique<Recordset>("SELECT * FROM WEAPONS WHERE PID = ?", QVariantList{pid});
    gPrintRSInterview = std::make_unique<Recordset>("SELECT * FROM INTERVW WHERE PID = ?", QVariantList{pid});
    PreviewReport("SELECT * FROM tblPERSONNEL WHERE PID = ?", kRosterDataSheet, gPrintHelpID, {pid});
}

void PreviewPersonnelList(const PersonnelListFilters& filters, const QString& orderBy) {
    const RecordSource source = PersonnelListSource(filters, orderBy);
    PreviewReport(source.sql, kRosterList, gPrintHelpID, source.binds);
}

void PreviewHousingDirectory(const HousingListFilters& filters, const QString& orderBy) {
    const RecordSource source = HousingDirectorySource(filters, orderBy);
    PreviewReport(source.sql, kHousingDirectory, gPrintHelpID, source.binds);
}
