/*
 * Maps the field picked in a search dialog to a SELECT with the typed text as bound value; an
 * unknown field gives no source. The people, property and enclosure statements name their columns
 * as searchrows.cpp reads them. Values from other tables come through LookUp, which tests the
 * account's read right while the statement is being built, so a refused table costs a cell and not
 * the search. The main table of a search is not tested this way, except tblPeople in the marks
 * search.
 */
#include "icr/list/searchsources.h"
#include "core/data/database.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Nothing is escaped here, so % and _ in the text act as wildcards.
QString SourceContained(const QString& text) {
    return "%" + text + "%";
}

// One refused table is enough for false, because a look-up over several tables needs them
// together.
bool Readable(const QStringList& tables) {
    try {
        for (const QString& table : tables)
            CheckTableRight(Db(), table, TableOp::Select);
    } catch (const AppError&) {
        return false;
    }
    return true;
}

// A look-up in other tables for each row found, or Null when the account may not read one of
// them: a look-up that cannot be read leaves its value empty and the rows still come.
QString LookUp(const QStringList& tables, const QString& select) {
    // The literal null keeps the column in place, so the alias that follows still names something.
    return Readable(tables) ? "(" + select + ")" : "null";
}

// Refers to the outer row as p, so it fits only into statements that give tblPeople that alias.
const QString kReportOfPerson = "select IncidNo from tblICR i where i.IncidID = p.IncidID";

} // namespace

// A date or location search brings its own order; the other two use the caller's sort key.
std::optional<RecordSource> IcrSearchSource(const QString& field, const QString& text, const QString& sortKey) {
    if (field == "Incident #")
        return FindSource("tblICR", "IncidNo", FindKind::Equal, text, sortKey);
    if (field == "Date of incident")
        return FindSource("tblICR", "StartDate", FindKind::Date, text, "StartDate desc, StartTime desc");
    if (field == "General location code")
        return FindSource("tblICR", "ICRlocation", FindKind::Equal, text, "ICRlocation");
    if (field == "Narrative")
        return FindSource("tblICR", "Narrative", FindKind::Pattern, text, sortKey);
    return std::nullopt;
}

bool IsDescriptionSearch(const QString& field) {
    return field == "Tatoos/Identifying marks";
}

std::optional<RecordSource> PeopleSearchSource(const QString& field, const QString& text) {
    // The condition is fixed text with exactly one placeholder; what the user typed goes only into
    // the bound value.
    const auto where = [](const QString& condition, const QVariant& value) {
        // A person's marks are those of the first description row that names the person.
        return RecordSource{
            "select p.IncidID, p.Type, p.SSN, p.Grade, p.FirstName, p.LastName, p.Alias, " +
                LookUp({"tblICR"}, kReportOfPerson) + " as IncidNo, " +
                LookUp({"tblPeopleDescription"},
                       "select MarksDescription from tblPeopleDescription d where d.PersonID = p.PersonID") +
                " as Marks from tblPeople p where " + condition + " order by p.IncidID, p.Type, p.PersonID;",
            {value}};
    };
    if (field == "Social security #")
        return where("p.SSN = ?", text);
    // The parts are joined by blanks so that a typed first and last name can match across two
    // columns. ifnull is needed because one Null part would make the whole joined text Null.
    if (field == "Name (alias)")
        return where("ifnull(p.FirstName, '') || ' ' || ifnull(p.LastName, '') || ' ' || ifnull(p.Alias, '') like ?",
                     SourceContained(text.trimmed()));
    if (IsDescriptionSearch(field)) {
        const bool people = Readable({"tblPeople"});
        // Without the right to read tblPeople, eight nulls stand in for seven person columns and
        // the incident number look-up, the last taking the name IncidNo. A column added to one
        // branch must be added to the other.
        const QString person = people ? "p.IncidID, p.Type, p.SSN, p.Grade, p.FirstName, p.LastName, p.Alias, " +
                                            LookUp({"tblICR"}, kReportOfPerson)
                                      : "null, null, null, null, null, null, null, null";
        // The left join keeps descriptions whose person is gone; Known is then 0, as it is when
        // tblPeople is unreadable, and PeopleRows leaves role and name empty.
        return RecordSource{"select d.MarksDescription as Marks, " + QString(people ? "p.PersonID is not null" : "0") +
                                " as Known, " + person + " as IncidNo from tblPeopleDescription d " +
                                (people ? "left join tblPeople p on p.PersonID = d.PersonID " : "") +
                                "where ifnull(d.MarksDescription, '') like ? order by d.rowid;",
                            {SourceContained(text.trimmed())}};
    }
    return std::nullopt;
}

std::optional<RecordSource> PropertySearchSource(const QString& field, const QString& text) {
    // The statement puts "pr." directly before the condition, so a condition has to begin with a
    // column name of tblProperty.
    const auto where = [&](const QString& condition, const QVariant& value) {
        // A property item knows only its offense, so this subquery finds the report. It serves as
        // IncidID and again inside the IncidNo look-up, which therefore needs both tables
        // readable.
        const QString offense = "select IncidID from tblOffense o where o.OffenseID = pr.OffenseID";
        return RecordSource{
            "select pr.Serial, pr.PropertyDescription, pr.MakeModel, pr.Color, pr.Value, pr.Disposition, " +
                LookUp({"tblOffense"}, offense) + " as IncidID, " +
                LookUp({"tblOffense", "tblICR"}, "select IncidNo from tblICR i where i.IncidID = (" + offense + ")") +
                " as IncidNo from tblProperty pr where pr." + condition +
                " order by pr.OffenseID, pr.Value desc, pr.rowid;",
            {value}};
    };
    if (field == "Serial #")
        return where("Serial like ?", SourceContained(text));
    if (field == "Description")
        return where("PropertyDescription like ?", SourceContained(text));
    if (field == "Make/model")
        return where("MakeModel like ?", SourceContained(text));
    if (field == "$ value > than") {
        const std::optional<qint64> amount = TypedAmount(text);
        // Text that is no amount gives the same empty result as an unknown field.
        if (!amount)
            return std::nullopt;
        // Strictly greater: an item worth exactly the typed amount is not found.
        return where("Value > ?", *amount);
    }
    if (field == "Disposition Evidence")
        return where("Disposition = ?", "E");
    if (field == "Disposition Safekeeping")
        return where("Disposition = ?", "S");
    return std::nullopt;
}

RecordSource EnclosureSearchSource(const QString& text) {
    return {"select e.Description, e.IncidID, " +
                LookUp({"tblICR"}, "select IncidNo from tblICR i where i.IncidID = e.IncidID") +
                " as IncidNo from tblEnclosure e where e.Description like ? order by e.IncidID, e.EnclNo, e.rowid;",
            {SourceContained(text)}};
}

// Reads a typed amount into ten-thousandths, rounding down: "12.5" gives 125000 and ".5" gives
// 5000.
std::optional<qint64> TypedAmount(const QString& text) {
    static const QRegularExpression amount(R"(^\s*([+-]?)(\d*)(?:\.(\d*))?\s*$)");
    const QRegularExpressionMatch m = amount.match(text);
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    // The pattern's parts are optional, so blank text, a lone sign or a lone point also match;
    // they are refused here for having no digit.
    if (!m.hasMatch() || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // Beyond the largest currency every value is below the amount, or above it when negative.
    const QString digits = QString(whole).remove(QRegularExpression("^0+"));
    // Fourteen digits times 10000 stay below 10^18 and fit in a qint64; fifteen might not. Leading
    // zeros are removed first so that they do not count.
    if (digits.size() > 14)
        return m.captured(1) == "-" ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    qint64 units = digits.toLongLong() * 10000 + fraction.left(4).leftJustified(4, '0').toLongLong();
    // Tells whether a nonzero digit follows the fourth decimal, which the line above has cut off.
    const bool beyond = fraction.size() > 4 && fraction.mid(4).contains(QRegularExpression("[1-9]"));
    // Cutting already rounds a positive amount down, but a negative one needs one unit more:
    // "1.23456" gives 12345, "-1.23456" gives -12346. Since stored values are whole units,
    // "greater than" still picks exactly the right rows.
    if (m.captured(1) == "-")
        units = -units - (beyond ? 1 : 0);
    return units;
}
