/*
 * Turns the query filters into one SELECT with bound values and combines the reports it finds with
 * the existing marks. Conditions are built from the inside out: crime-code conditions go into the
 * offense selection, offense and person conditions into the report's, and an empty level adds
 * nothing. SQL text and bound values grow side by side and must keep the same order. The found and
 * marked sets are bool vectors indexed by IncidID: SetFoundMarks fills the one, CombineMarks
 * applies it to the other.
 */
#include "icr/list/icrquery.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

// Currency is stored in whole ten-thousandths.
constexpr qint64 kCurrencyUnits = 10000;
// Spare room above the highest identifier when the found set has to grow.
constexpr qint64 kBoundMargin = 1000;

// The age code of a person as years, Null for "00" and for whatever is no age. Age1 compares
// without regard to case.
const QString kAgeYears = QStringLiteral("(CASE WHEN p.Age1 GLOB '[0-9]' OR p.Age1 GLOB '[0-9][0-9]' "
                                         "THEN CASE WHEN p.Age1 = '00' THEN NULL ELSE CAST(p.Age1 AS INTEGER) END "
                                         "WHEN p.Age1 IN ('NN', 'NB', 'BB') THEN 0 END)");

// Conditions joined by AND, each a fixed fragment with its bound values.
struct Conditions {
    QStringList sql;
    QVariantList binds;

    // Takes one value, so a fragment with a second placeholder needs its other value appended to
    // binds straight afterwards, before another condition is added.
    void add(const QString& fragment, const QVariant& value) {
        sql << fragment;
        binds << value;
    }
    void addText(const QString& fragment, const QString& text) {
        if (!text.isEmpty())
            add(fragment, text);
    }
    void addFlag(const QString& fragment, bool on) {
        if (on)
            sql << fragment;
    }
    // Wraps the inner conditions in a subquery, or adds nothing when there are none; an empty
    // inner WHERE would not be valid SQL.
    void addSelection(const QString& fragment, const Conditions& inner) {
        if (inner.sql.isEmpty())
            return;
        sql << fragment.arg(inner.sql.join(" AND "));
        // The inner placeholders now stand at the end of the SQL so far, so their values go to the
        // end of the list too.
        binds << inner.binds;
    }
    bool empty() const { return sql.isEmpty(); }
};

// The escaping works only together with the ESCAPE '\' clause that the LIKE fragments here carry.
QString Contained(const QString& text) {
    return "%" + LikeEscaped(text) + "%";
}

Conditions CrimeTypeConditions(const IcrQueryFilters& f) {
    Conditions c;
    c.addText("t.\"Group\" = ?", f.group);
    c.addText("t.CrimeCategory = ?", f.category);
    if (!f.crimesAgainst.isEmpty())
        c.add("t.CrimeAgainst LIKE ? ESCAPE '\\'", Contained(f.crimesAgainst));
    return c;
}

Conditions OffenseConditions(const IcrQueryFilters& f) {
    Conditions c;
    c.addText("o.Basis = ?", f.basis);
    c.addFlag("o.Bias > 0", f.hate);
    c.addFlag("o.Alcohol <> 0", f.alcohol);
    c.addFlag("o.Drugs <> 0", f.drugs);
    c.addFlag("o.Computers <> 0", f.computers);
    // Dollars are scaled to the stored unit, so 500 is compared as 5000000. An offense without
    // property rows is not in the subquery and so never meets an amount.
    if (f.amount > 0)
        c.add("o.OffenseID IN (SELECT OffenseID FROM tblProperty GROUP BY OffenseID HAVING SUM(Value) >= ?)",
              f.amount * kCurrencyUnits);
    // Nested here rather than in the report conditions, so that the crime code and the other
    // offense filters must hold for the same offense row.
    c.addSelection("o.OffenseCode IN (SELECT t.Code FROM tblTypeCrime t WHERE %1)", CrimeTypeConditions(f));
    return c;
}

Conditions PersonConditions(const IcrQueryFilters& f) {
    Conditions c;
    c.addText("p.Type = ?", f.involvement);
    if (f.branch != 0)
        c.add("p.Branch = ?", f.branch);
    if (f.status != 0)
        c.add("p.Status = ?", f.status);
    c.addText("p.UIC = ?", f.uic);
    c.addText("p.Sex = ?", f.sex);
    c.addText("p.Race = ?", f.race);
    c.addText("p.Ethnicity = ?", f.ethnicity);
    // BETWEEN works the age out once.
    if (f.ageFrom || f.ageTo) {
        // This fragment has two placeholders: the lower bound goes in here and the upper one on
        // the next line. The open side becomes the int limit, so an ageFrom of 18 alone gives
        // BETWEEN 18 AND 2147483647. A Null age makes the test Null and drops the person even
        // then. The bounds are tested for presence, not for zero, so an ageTo of 0 is a real
        // limit.
        c.add(kAgeYears + " BETWEEN ? AND ?", f.ageFrom.value_or(std::numeric_limits<int>::min()));
        c.binds << f.ageTo.value_or(std::numeric_limits<int>::max());
    }
    return c;
}

Conditions ReportConditions(const IcrQueryFilters& f) {
    Conditions c;
    // Only the first ten characters are compared, so whatever follows the date in the column
    // cannot push a report of the last day out of range.
    if (f.from.isValid())
        c.add("substr(i.ReceivedDate, 1, 10) >= ?", DateToStored(f.from));
    if (f.to.isValid())
        c.add("substr(i.ReceivedDate, 1, 10) <= ?", DateToStored(f.to));
    if (f.location.size() >= 3)
        c.add("i.ICRlocation = ?", f.location);
    else if (!f.location.isEmpty())
        c.add("i.ICRlocation LIKE ? ESCAPE '\\'", Contained(f.location));
    c.addSelection("i.IncidID IN (SELECT o.IncidID FROM tblOffense o WHERE %1)", OffenseConditions(f));
    c.addSelection("i.IncidID IN (SELECT p.IncidID FROM tblPeople p WHERE %1)", PersonConditions(f));
    return c;
}

} // namespace

// Builds the real conditions and throws them away, so the answer cannot differ from what
// IcrQuerySource does with the same filters.
bool HasAnyFilter(const IcrQueryFilters& filters) {
    return !ReportConditions(filters).empty();
}

RecordSource IcrQuerySource(const IcrQueryFilters& filters) {
    const Conditions c = ReportConditions(filters);
    if (c.empty())
        return {"SELECT IncidID FROM tblICR ORDER BY IncidID", {}};
    return {"SELECT i.IncidID FROM tblICR i WHERE " + c.sql.join(" AND ") + " ORDER BY i.IncidID", c.binds};
}

std::vector<qint64> FindIcrReports(const IcrQueryFilters& filters) {
    const RecordSource source = IcrQuerySource(filters);
    QSqlQuery q = Query(source.sql, source.binds);
    std::vector<qint64> ids;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    return ids;
}

void SetFoundMarks(std::vector<bool>& found, const std::vector<qint64>& ids) {
    size_t size = found.size();
    if (!ids.empty()) {
        // Needs the check for an empty list above, since max_element would then return the end
        // iterator, which must not be read.
        const qint64 highest = *std::max_element(ids.begin(), ids.end());
        // With 101 elements the last index is 100: a highest identifier of 100 keeps the size, 101
        // makes it 101 + 1000 + 1 = 1102.
        if (highest >= qint64(size))
            size = size_t(highest + kBoundMargin) + 1;
    }
    found.assign(size, false);
    for (const qint64 id : ids) {
        // A negative identifier would turn into a huge index, so it is skipped.
        if (id >= 0)
            found[size_t(id)] = true;
    }
}

// The place in the array is the button's place in the dialog, so NO CHANGE stays third whether or
// not the second button shows. NONE is offered only when there are marks to remove. A filtered
// query over existing marks uses its four places for the set operations and has no NO CHANGE.
std::array<std::optional<CombinationButton>, 4> CombinationButtons(bool allReports, qint64 markedBefore) {
    const CombinationButton noChange{"NO CHANGE -- Take no action.  Leave existing marks unchanged",
                                     MarkCommand::NoChange};
    if (allReports && markedBefore > 0)
        return {CombinationButton{"ALL -- Mark all ICR records", MarkCommand::Replace},
                CombinationButton{"NONE -- Unmark all ICR records", MarkCommand::None}, noChange, std::nullopt};
    if (allReports)
        return {CombinationButton{"ALL -- Mark all ICR records", MarkCommand::Replace}, std::nullopt, noChange,
                std::nullopt};
    if (markedBefore == 0)
        return {CombinationButton{"ALL -- Mark the selected ICR records", MarkCommand::Replace}, std::nullopt, noChange,
                std::nullopt};
    return {CombinationButton{"REPLACE -- Replace the previous marks with these new marks", MarkCommand::Replace},
            CombinationButton{"UNION -- Add these new marks to the previously marked records", MarkCommand::Union},
            CombinationButton{"INTERSECT -- Reduce previous marks by matching them against new marks",
                              MarkCommand::Intersect},
            CombinationButton{"EXCLUDE -- Exclude these marks from currently marked records", MarkCommand::Exclude}};
}

// With marks 110 and found 011, Replace gives 011, Union 111, Intersect 010 and Exclude 100.
void CombineMarks(std::vector<bool>& marks, const std::vector<bool>& found, MarkCommand command) {
    if (found.size() > marks.size())
        marks.resize(found.size(), false);
    // Comes after the resize, so even without a change the marks can be indexed up to the found
    // set's bound.
    if (command == MarkCommand::NoChange)
        return;
    for (size_t i = 0; i < marks.size(); ++i) {
        // Marks beyond the end of the found set count as not found: Replace and Intersect clear
        // them, Union and Exclude keep them.
        const bool hit = i < found.size() && found[i];
        switch (command) {
        case MarkCommand::Replace:
            marks[i] = hit;
            break;
        case MarkCommand::None:
            marks[i] = false;
            break;
        case MarkCommand::Union:
            marks[i] = marks[i] || hit;
            break;
        case MarkCommand::Intersect:
            marks[i] = marks[i] && hit;
            break;
        case MarkCommand::Exclude:
            marks[i] = marks[i] && !hit;
            break;
        case MarkCommand::NoChange:
            break;
        }
    }
}

qint64 CountMarks(const std::vector<bool>& marks) {
    return std::count(marks.begin(), marks.end(), true);
}
