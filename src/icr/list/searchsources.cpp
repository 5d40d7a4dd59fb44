#include "icr/list/searchsources.h"

#include <QRegularExpression>
#include <cmath>

namespace {

QString SourceContained(const QString& text) {
    return "%" + text + "%";
}

QString Ordered(const QString& orderBy) {
    return orderBy.isEmpty() ? QString() : " order by " + orderBy;
}

} // namespace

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
    const QString order = Ordered("IncidID, Type");
    if (field == "Social security #")
        return RecordSource{"select * from tblPeople where SSN = ?" + order + ";", {text}};
    if (field == "Name (alias)")
        return RecordSource{"select * from tblPeople where ifnull(FirstName, '') || ' ' || ifnull(LastName, '') || "
                            "' ' || ifnull(Alias, '') like ?" +
                                order + ";",
                            {SourceContained(text.trimmed())}};
    if (IsDescriptionSearch(field))
        return RecordSource{"select * from tblPeopleDescription where ifnull(MarksDescription, '') like ?;",
                            {SourceContained(text.trimmed())}};
    return std::nullopt;
}

std::optional<RecordSource> PropertySearchSource(const QString& field, const QString& text) {
    const QString order = Ordered("OffenseID, Value desc");
    const auto where = [&](const QString& condition, const QVariant& value) {
        return RecordSource{"select * from tblProperty where " + condition + order + ";", {value}};
    };
    if (field == "Serial #")
        return where("Serial like ?", SourceContained(text));
    if (field == "Description")
        return where("PropertyDescription like ?", SourceContained(text));
    if (field == "Make/model")
        return where("MakeModel like ?", SourceContained(text));
    if (field == "$ value > than") {
        const std::optional<qint64> amount = TypedAmount(text);
        if (!amount)
            return std::nullopt;
        return where("Value > ?", *amount);
    }
    if (field == "Disposition Evidence")
        return where("Disposition = ?", "E");
    if (field == "Disposition Safekeeping")
        return where("Disposition = ?", "S");
    return std::nullopt;
}

RecordSource EnclosureSearchSource(const QString& text) {
    return {"select * from tblEnclosure where Description like ? order by IncidID, EnclNo;", {SourceContained(text)}};
}

std::optional<qint64> TypedAmount(const QString& text) {
    static const QRegularExpression amount(R"(^\s*([+-]?)(\d*)(?:\.(\d*))?\s*$)");
    const QRegularExpressionMatch m = amount.match(text);
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    if (!m.hasMatch() || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // Beyond the largest currency every value is below the amount, or above it when negative.
    const QString digits = QString(whole).remove(QRegularExpression("^0+"));
    if (digits.size() > 14)
        return m.captured(1) == "-" ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    qint64 units = digits.toLongLong() * 10000 + fraction.left(4).leftJustified(4, '0').toLongLong();
    const bool beyond = fraction.size() > 4 && fraction.mid(4).contains(QRegularExpression("[1-9]"));
    if (m.captured(1) == "-")
        units = -units - (beyond ? 1 : 0);
    return units;
}
