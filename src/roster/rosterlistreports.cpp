/*
 * Describes the printed layout of the six roster lists as RosterListDesign values: titles, rules,
 * headings, cells and a criteria line. Each cell holds a function that takes the current Recordset
 * row and returns the text to print, mostly built by the small helpers at the top. The field names
 * must match the columns and aliases that the list queries select. The criteria functions refer to
 * the window's kept filters instead of copying them, so those filters must outlive the design.
 */
#include "roster/rosterlistreports.h"
#include "core/data/blanks.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "print/codecaptions.h"
#include "print/listpagination.h"

#include <QTime>

namespace {

// Must stay equal to kRosterOtherBranch in rosterprint.cpp, or the criteria line would describe
// another filter than the query applied.
const QString kOtherBranch = QStringLiteral("6");

QString Text(const Recordset& rs, const QString& field) {
    return NullToEmpty(rs.field(field));
}

// A cell's field in capitals.
std::function<QString(const Recordset&)> Upper(const QString& field) {
    return [field](const Recordset& rs) { return Text(rs, field).toUpper(); };
}

// A wrapped cell's field in capitals, without its trailing line breaks; `trim`: without the blanks
// at its ends (those of a missing rate before a name).
std::function<QString(const Recordset&)> Wrapped(const QString& field, bool trim = false) {
    // The closure copies the field name and the flag, because it runs long after this function has
    // returned. Line breaks go first and blanks second.
    return [field, trim](const Recordset& rs) {
        const QString text = WrappedText(Text(rs, field).toUpper());
        return trim ? TrimBlanks(text) : text;
    };
}

std::function<QString(const Recordset&)> DateOf(const QString& field) {
    return [field](const Recordset& rs) {
        // An empty date stays an empty cell and never reaches FormatNew.
        const QString date = Text(rs, field);
        return date.isEmpty() ? QString() : FormatNew(date, gDateFormat);
    };
}

std::function<QString(const Recordset&)> TimeOf(const QString& field) {
    return [field](const Recordset& rs) {
        // A time of day is stored as hh:mm:ss, alone or after a date.
        const QString time = Text(rs, field);
        // The last eight characters are the time in both stored forms: "2001-05-09 14:30:00" gives
        // "14:30:00" and prints as "1430". The same call serves a bare "14:30:00".
        const QTime stored = QTime::fromString(time.right(8), "HH:mm:ss");
        if (stored.isValid())
            return stored.toString("HHmm");
        // Text in another form is left to FormatNew; an empty one prints nothing.
        return time.isEmpty() ? QString() : FormatNew(time, "hhnn");
    };
}

// The person's rows of a register, counted by the row's PID.
std::function<QString(const Recordset&)> CountOf(const QString& table) {
    // Runs one query for each printed row and each such column. The list's own query must
    // therefore select PID.
    return [table](const Recordset& rs) {
        Recordset count("SELECT count(*) AS n FROM " + table + " WHERE PID = ?", {rs.field("PID")});
        return QString::number(count.field("n").toInt());
    };
}

// A masked date box left blank holds gDateEmpty and not an empty text, so both count as not given.
bool DateGiven(const QString& date) {
    return !date.isEmpty() && date != gDateEmpty;
}

// The criteria of the citation and interview logs: the period and the officer.
QString PeriodAndOfficer(const RegisterListFilters& f) {
    // Each part ends in a blank to part it from the next. Dates A and B with officer SMITH give "A
    // to B Officer=SMITH "; with no start date the line begins at "B ", and with no filter it is
    // empty.
    QString items;
    if (DateGiven(f.m_sStartDate))
        items += f.m_sStartDate + " to ";
    if (DateGiven(f.m_sEndDate))
        items += f.m_sEndDate + " ";
    if (!f.m_sOfficer.isEmpty())
        items += "Officer=" + f.m_sOfficer + " ";
    return items;
}

// The parameters that the register lists share.
RosterListDesign RegisterLayout(const QString& object, const QString& pageMethod, int reportNo, const QString& title) {
    // Callers change single values afterwards where their list differs.
    RosterListDesign d;
    d.object = object;
    d.pageMethod = pageMethod;
    d.reportNo = reportNo;
    d.title = title;
    d.criteriaAt = {13, 26};
    // The headings stand between the two rules, one unit below the upper one, and the first row
    // one unit below the lower one: 31, 32, 37, 38. The other designs keep the same steps, so
    // these four values move together.
    d.ruleTop = 31;
    d.ruleBottom = 37;
    d.headingsY = 32;
    d.firstRowY = 38;
    return d;
}

RosterListDesign VehicleList(const RegisterListFilters& kept) {
    RosterListDesign d = RegisterLayout("Vechicle", "Printvehicle1", 17, "VEHICLE LISTING");
    // Reads the filters when the line is printed and not when the design is made, since `kept` is
    // held by reference.
    d.criteria = [&kept] {
        QString items;
        if (!kept.m_sExp.isEmpty())
            items += "Expiration=" + kept.m_sExp + " ";
        if (!kept.m_sMake.isEmpty())
            items += "Make=" + kept.m_sMake + " ";
        if (!kept.m_sState.isEmpty())
            items += "State=" + kept.m_sState + " ";
        return items;
    };
    d.headings = {{"Decal", 13},     {"Expiration", 30, 18},        {"Plate", 48, 21},
                  {"State", 69, 10}, {"Make/model/year/color", 79}, {"Owner", 142}};
    // For expiration, plate and state the last number reaches to the next column: 30 + 18 = 48, 48
    // + 21 = 69, 69 + 10 = 79. Wrapped cells carry a number of their own instead, which must
    // differ from that of the other wrapped cells in the list.
    d.cells = {{13, Upper("DECAL")},
               {30, Upper("EXPIRE"), 0, 0, 18},
               {48, Upper("VehPlate"), 0, 0, 21},
               {69, Upper("VehState"), 0, 0, 10},
               {79, Wrapped("make"), 1, 70},
               {142, Wrapped("owner", true), 2, 61}};
    d.footer = "Number of vehicles in this report: ";
    return d;
}

RosterListDesign WeaponList() {
    RosterListDesign d = RegisterLayout("Weapon", "Printweapon1", 16, "WEAPONS LISTING");
    // This list has no criteria line, so its rules, headings and first row all move up by 5 into
    // that space.
    d.ruleTop = 26;
    d.ruleBottom = 32;
    d.headingsY = 27;
    d.firstRowY = 33;
    d.headings = {{"Reg. #", 13},      {"Reg.Date", 33}, {"Serial #", 53},
                  {"Description", 71}, {"Owner", 103},   {"Address", 153}};
    // The two wrapped columns meet without a gap, 103 + 50 = 153, so a wider owner would run into
    // the address.
    d.cells = {{13, Upper("REG_NO")},
               {33, DateOf("DATE")},
               {53, Upper("SERIAL_NO")},
               {71, Upper("DESCRIP")},
               {103, Wrapped("owner", true), 1, 50},
               {153, Wrapped("address"), 2, 50}};
    d.footer = "Number of weapons in this report: ";
    return d;
}

RosterListDesign CitationLog(const RegisterListFilters& kept) {
    RosterListDesign d = RegisterLayout("Traffic", "Printtraffic1", 18, "TRAFFIC CITATIONS");
    // Eight columns need more room, so this list begins at 10, where the other lists begin at 13.
    d.x0 = 10;
    d.dateCharWidth = 1.7f;
    d.criteriaAt = {11, 26};
    d.criteria = [&kept] { return PeriodAndOfficer(kept); };
    d.headings = {{"Date", 10},    {"Time", 28}, {"Citation", 37}, {" Pts", 56},
                  {"Offense", 63}, {"Name", 98}, {"Officer", 132}, {"Location", 166}};
    // The wrapped widths fill the space up to the next heading: 37 + 19 = 56, 63 + 35 = 98, 98 +
    // 34 = 132, 132 + 34 = 166. Moving one column means changing the width before it.
    d.cells = {{10, DateOf("DATE")},
               {28, TimeOf("TIME")},
               {57, [](const Recordset& rs) { return Text(rs, "POINTS"); }},
               {37, Wrapped("CIT_NO"), 5, 19},
               {63, Wrapped("OFFENSE"), 1, 35},
               {98, Wrapped("name", true), 3, 34},
               {132, Wrapped("OFFICER"), 4, 34},
               {166, Wrapped("LOCATION"), 2, 34}};
    d.footer = "Number of citations in this report: ";
    d.wholeRecords = true;
    return d;
}

RosterListDesign InterviewLog(const RegisterListFilters& kept) {
    RosterListDesign d = RegisterLayout("Interview", "Printfieldinterview1", 19, "FIELD INTERVIEWS");
    d.criteria = [&kept] { return PeriodAndOfficer(kept); };
    d.headings = {{"Date", 13}, {"Time", 34}, {"Name/Situation/Remarks", 45}, {"Officer", 137}, {"Location", 172}};
    // Name, situation and remarks each begin a line of their own, empty ones too.
    const auto nameSituationRemarks = [](const Recordset& rs) {
        // Each part loses its own trailing line breaks before the join, so a break stored at the
        // end of the name adds no extra line. With an empty situation the remarks still stand on
        // the third line.
        QStringList parts;
        for (const char* field : {"NAME", "SITUATION", "REMARKS"})
            parts << WrappedText(Text(rs, field).toUpper());
        return parts.join(gCrLf);
    };
    // The joined text fills 45 to 137, a width of 92, and ends where the officer begins.
    d.cells = {{13, DateOf("DATE")},
               {34, TimeOf("TIME")},
               {45, nameSituationRemarks, 1, 92},
               {137, Upper("OFFICER")},
               {172, Wrapped("INTERVWAT"), 2, 31}};
    d.footer = "Number of interviews in this report: ";
    return d;
}

} // namespace

// The criteria follow the filters of PersonnelListSource; a filter added there needs its text here
// too, or the printed list would not tell how it was narrowed.
RosterListDesign PersonnelRosterReport(const PersonnelListFilters& kept) {
    RosterListDesign d;
    d.object = "Person";
    d.pageMethod = "PrintPerson1";
    d.reportNo = 14;
    d.dateCharWidth = 2;
    d.title = "PERSONNEL ROSTER";
    d.criteria = [&kept] {
        QString items;
        // The closing blank parts the items, as in "Rate=YN2 Address=ELM ".
        const auto add = [&items](const QString& label, const QString& value) { items += label + value + " "; };
        if (!kept.m_sRank.isEmpty())
            add("Grade/rank=", kept.m_sRank);
        if (!kept.m_sRate.isEmpty())
            add("Rate=", kept.m_sRate);
        // For the other branch its free text is printed, even when empty; otherwise the stored
        // number is turned into its caption.
        if (kept.m_sBranch == kOtherBranch)
            add("Branch Other=", kept.m_sBranchOther);
        else if (!kept.m_sBranch.isEmpty())
            add("Branch=", GetBranch(kept.m_sBranch.toInt()));
        if (!kept.m_sPERUIC.isEmpty())
            add("UIC=", kept.m_sPERUIC);
        if (!kept.m_sDYSN.isEmpty())
            add("Duty station=", kept.m_sDYSN);
        if (!kept.m_sStreet.isEmpty())
            add("Address=", kept.m_sStreet);
        // The labels carry the comparison because the dates are lower limits, not exact matches.
        if (DateGiven(kept.m_sArrive))
            add("Arrival>= ", kept.m_sArrive);
        if (DateGiven(kept.m_sDepart))
            add("Departure>=", kept.m_sDepart);
        return items;
    };
    d.criteriaAt = {13, 29};
    d.criteriaOneLine = 110;
    d.criteriaFirst = {13, 25};
    d.criteriaRest = {39, 29};
    d.ruleTop = 34;
    d.ruleBottom = 40;
    d.headingsY = 35;
    d.firstRowY = 41;
    d.headings = {{"Name", 13}, {"Work", 83}, {"Home", 115}, {"Address", 147}};
    // A missing rate leaves a blank before the first name, so the left end is trimmed to keep the
    // names aligned.
    d.cells = {{13, [](const Recordset& rs) { return TrimBlanksLeft(WrappedText(Text(rs, "name").toUpper())); }, 1, 70},
               {83, Upper("WorkPhone")},
               {115, Upper("HomePhone")},
               {147, Wrapped("Address"), 2, 56}};
    d.footer = "Number of people in this report: ";
    return d;
}

// CityAdd, name and PID come from HousingDirectorySource; PID is not printed but feeds the two
// counts.
RosterListDesign HousingDirectoryReport(const HousingListFilters& kept) {
    RosterListDesign d;
    d.object = "Housing";
    d.pageMethod = "Printhousing1";
    d.reportNo = 15;
    d.siteY = 12;
    d.titleY = 18;
    d.title = "HOUSING DIRECTORY";
    d.criteria = [&kept] {
        QString items;
        if (!kept.m_sStreet.isEmpty())
            items += "Address=" + kept.m_sStreet + " ";
        if (!kept.m_sCity.isEmpty())
            items += "City=" + kept.m_sCity + " ";
        return items;
    };
    d.criteriaAt = {13, 27};
    d.criteriaOneLine = 100;
    d.criteriaFirst = {13, 23};
    d.criteriaRest = {39, 27};
    d.ruleTop = 32;
    d.ruleBottom = 38;
    d.headingsY = 33;
    d.firstRowY = 39;
    d.headings = {{"Address", 13}, {"Occupant", 83}, {"Home", 153}, {"Vehs", 181}, {"Weaps", 191}};
    d.cells = {{13, Wrapped("CityAdd"), 1, 70},
               {153, Upper("HomePhone")},
               {181, CountOf("tblVEHICLE"), 0, 0, 11},
               {191, CountOf("WEAPONS"), 0, 0, 11},
               {83, Wrapped("name"), 2, 70}};
    d.footer = "Number of people in this report: ";
    return d;
}

RosterListDesign RegisterListReport(Register which, const RegisterListFilters& kept) {
    switch (which) {
    case Register::Vehicle:
        return VehicleList(kept);
    case Register::Traffic:
        return CitationLog(kept);
    case Register::Weapon:
        return WeaponList();
    case Register::Interview:
        return InterviewLog(kept);
    }
    // Reached only by a value outside the four registers; it gives a default design.
    return {};
}
