/*
 * Builds the SQL and bound values for the cards and lists of the four registers, then hands them
 * to the report preview. A fixed table gives the table name, key column and report numbers of each
 * register, and the column and join helpers turn these into a SELECT over the register and
 * tblPERSONNEL under the alias P. The source functions only compose text and binds; the two
 * preview functions call them first and then open the report through PreviewReport. Filter values
 * travel as binds beside the SQL, in the order of their question marks.
 */
#include "roster/registerprint.h"
#include "print/printchoice.h"
#include "print/printstate.h"
#include "print/reportpreview.h"
#include "roster/listfilter.h"

#include <QScopeGuard>

namespace {

// One register's fixed facts: its table, its key column and the numbers of its card and list
// reports.
struct TableOfRegister {
    const char* table;
    const char* key;
    int cardReport;
    int listReport;
};

const TableOfRegister& Of(Register which) {
    // The rows must stay in the order of the Register enumerators, since the enum value is the
    // index. Register::Weapon is 2 and so finds WEAPONS, WID, card 29 and list 16; the report
    // numbers do not follow that order.
    static const TableOfRegister tables[] = {{"tblVEHICLE", "VID", 26, 17},
                                             {"TRAFFIC", "TID", 27, 18},
                                             {"WEAPONS", "WID", 29, 16},
                                             {"INTERVW", "IID", 28, 19}};
    return tables[int(which)];
}

// The owner's columns, each trimmed, a missing one as the empty text, joined by `glue`.
QString Joined(const QStringList& columns, const QString& glue = " ") {
    // The ifnull matters because || with a NULL operand gives NULL, so one missing part would
    // blank the whole text. Rate and LastName become ifnull(trim(P.Rate), '') || ' ' ||
    // ifnull(trim(P.LastName), ''); a missing rate leaves a blank before the name.
    QStringList parts;
    for (const QString& c : columns)
        parts << "ifnull(trim(P." + c + "), '')";
    return parts.join(" || '" + glue + "' || ");
}

// The aliases are the names by which the cards find their values, so renaming one here needs the
// same change in the card.
QString OwnerColumns(Register which) {
    QStringList c{Joined({"Grade", "FirstName", "LastName"}) + " AS \"1\"",
                  "P.SSN AS \"2\"",
                  "P.HomePhone AS \"3\"",
                  "P.DOB AS \"4\"",
                  "P.POB AS \"4a\"",
                  Joined({"Address", "City", "State", "Zip"}) + " AS \"5\"",
                  "P.SEX AS sex",
                  "P.RACE AS race",
                  "P.HEIGHT AS height",
                  "P.WEIGHT AS weight",
                  "P.HAIR AS hair",
                  "P.EYE AS eye"};
    // The alias "7" depends on the register: the branch for vehicles and weapons, the marks for
    // interviews.
    switch (which) {
    case Register::Vehicle:
    case Register::Weapon:
        c << "P.BRANCH AS \"7\""
          << "P.BranchOther AS BranchOther"
          << "P.Status AS \"7a\""
          << "P.BadgeNo AS \"8\""
          << "P.Exp_Date AS \"8a\""
          << "P.DLICENSE AS \"9\""
          << "P.DLICENSEST AS \"9a\""
          << "P.DutyStation AS \"10\""
          << "P.WorkPhone AS \"10a\"";
        if (which == Register::Vehicle)
            c << "P.AutoInsurance AS \"18\"";
        break;
    case Register::Traffic:
        c << "P.DLICENSE AS DLicense"
          << "P.DLICENSEST AS DLicenseSt";
        break;
    case Register::Interview:
        c << "P.MARKS AS \"7\"";
        break;
    }
    return c.join(", ");
}

// The alias P must match the prefix that Joined writes. The inner join drops a register row whose
// PID has no person.
QString ListOwner(const QString& table) {
    return table + " INNER JOIN tblPERSONNEL P ON P.PID = " + table + ".PID";
}

} // namespace

QString RegisterTable(Register which) {
    return Of(which).table;
}

QString RegisterKey(Register which) {
    return Of(which).key;
}

// Filled by position, so the order here must follow the order in which the struct declares its
// members.
RegisterListFilters RegisterListFilters::From(const PrintChoice& c) {
    return {c.filter("Exp"),       c.filter("Make"),    c.filter("State"),
            c.filter("StartDate"), c.filter("EndDate"), c.filter("Officer")};
}

// Both conditions must hold: a key that belongs to another person gives no row. The binds follow
// the question marks, pid first and key second.
RecordSource RegisterCardSource(Register which, qint64 pid, qint64 key) {
    const TableOfRegister& t = Of(which);
    const QString table = t.table;
    return {"SELECT " + OwnerColumns(which) + ", " + table + ".* FROM tblPERSONNEL P INNER JOIN " + table + " ON " +
                table + ".PID = P.PID WHERE P.PID = ? AND " + table + "." + t.key + " = ?",
            {pid, key}};
}

// Each register reads just its own filters; the weapon list adds no condition. The select is
// composed last, after the conditions are in the filter.
RecordSource RegisterListSource(Register which, const RegisterListFilters& f, const QString& orderBy) {
    const QString table = Of(which).table;
    const QString rateAndName = Joined({"Rate", "LastName"}) + " AS name";
    const QString owner = Joined({"Rate", "FirstName", "LastName"}) + " AS owner";
    ListFilter filter;
    switch (which) {
    case Register::Vehicle:
        if (!f.m_sExp.isEmpty())
            filter.contains(table + ".EXPIRE", f.m_sExp);
        if (!f.m_sMake.isEmpty())
            filter.contains(table + ".VehMake", f.m_sMake);
        if (!f.m_sState.isEmpty())
            filter.contains(table + ".VehState", f.m_sState);
        return filter.select(
            "tblVEHICLE.DECAL, tblVEHICLE.EXPIRE, tblVEHICLE.VehPlate, tblVEHICLE.VehState, "
            "ifnull(trim(tblVEHICLE.VehMake), '') || ' / ' || ifnull(trim(tblVEHICLE.VehModel), '') || ' / ' || "
            "ifnull(trim(tblVEHICLE.VehYear), '') || ' / ' || ifnull(trim(tblVEHICLE.VehColor), '') AS Make, " +
                owner,
            ListOwner(table), orderBy);
    case Register::Weapon:
        return filter.select("WEAPONS.REG_NO, WEAPONS.DATE, WEAPONS.SERIAL_NO, WEAPONS.DESCRIP, " + owner + ", " +
                                 Joined({"Address", "City"}) + " AS address",
                             ListOwner(table), orderBy);
    case Register::Traffic:
    case Register::Interview:
        if (!f.m_sOfficer.isEmpty())
            filter.add(table + ".OFFICER = ?", f.m_sOfficer);
        // Unlike the officer, the dates are passed on untested, also when empty or gDateEmpty, so
        // ListFilter settles what a missing date means.
        filter.onOrAfter(table + ".DATE", f.m_sStartDate);
        filter.onOrBefore(table + ".DATE", f.m_sEndDate);
        return filter.select(which == Register::Traffic
                                 ? "TRAFFIC.DATE, TRAFFIC.TIME, TRAFFIC.POINTS, TRAFFIC.CIT_NO, TRAFFIC.OFFENSE, "
                                   "TRAFFIC.OFFICER, TRAFFIC.LOCATION, " +
                                       rateAndName
                                 : "INTERVW.*, " + rateAndName,
                             ListOwner(table), orderBy);
    }
    return {};
}

void PreviewRegisterCard(Register which, const QString& pid, const QString& key) {
    if (pid.isEmpty() || key.isEmpty())
        return;
    // toLongLong gives 0 for a text that is not a whole number, so such a text looks for row 0.
    const RecordSource source = RegisterCardSource(which, pid.toLongLong(), key.toLongLong());
    // Set only as the preview opens, and 0 again after it, whatever happened: a count left behind
    // would cut the next report anywhere to one page.
    const auto reset = qScopeGuard([] { gTotalPages = 0; });
    gTotalPages = 1;
    PreviewReport(source.sql, Of(which).cardReport, gPrintHelpID, source.binds);
}

void PreviewRegisterList(Register which, const RegisterListFilters& filters, const QString& orderBy) {
    // Composed before the preview opens, so a date that cannot be read throws with nothing on
    // screen.
    const RecordSource source = RegisterListSource(which, filters, orderBy);
    PreviewReport(source.sql, Of(which).listReport, gPrintHelpID, source.binds);
}
