/*
 * Translates codes to captions and captions back to codes through the same call, the direction
 * following from which of the two the value matches. Four of the functions share Map, which is
 * exact about case and answers an unknown value with an empty text. GetSex has its own loop with
 * looser rules.
 */
#include "core/codemappers.h"

#include <initializer_list>

namespace {

struct CodeCaption {
    const char* code;
    const char* caption;
};

using CodeTable = std::initializer_list<CodeCaption>;

// A CodeTable only refers to its array, which lasts for the whole run because the tables are
// declared at this level.
const CodeTable kSex = {{"M", "Male"}, {"F", "Female"}, {"U", "Unknown"}};
const CodeTable kRace = {{"W", "White"},
                         {"B", "Black"},
                         {"I", "American Indian/Alaskan Native"},
                         {"A", "Asian/Pacific Islander"},
                         {"U", "Unknown"}};
const CodeTable kEthnicity = {{"H", "Hispanic"}, {"N", "Non-Hispanic"}, {"U", "Unknown"}};
const CodeTable kResidency = {{"R", "Resident"}, {"N", "Nonresident"}, {"U", "Unknown"}};
const CodeTable kOtherType = {{"P", "Principal"}, {"C", "Conspirator"}, {"A", "Accessory"}, {"S", "Solicitor"}};

// Codes are tried before captions, each in table order.
QString Map(CodeTable table, const QString& value) {
    // With kRace, "W" gives "White" and "White" gives "W", but "w" gives an empty text.
    for (const CodeCaption& pair : table) {
        if (value == QLatin1String(pair.code))
            return QString::fromLatin1(pair.caption);
    }
    for (const CodeCaption& pair : table) {
        if (value == QLatin1String(pair.caption))
            return QString::fromLatin1(pair.code);
    }
    return {};
}

} // namespace

QString GetRace(const QString& value) {
    return Map(kRace, value);
}
QString GetEthnicity(const QString& value) {
    return Map(kEthnicity, value);
}
QString GetResidency(const QString& value) {
    return Map(kResidency, value);
}
// This table has no entry for unknown, so "U" gives an empty text here.
QString GetOtherType(const QString& value) {
    return Map(kOtherType, value);
}

// Ignores case: "m" gives "Male" and "female" gives "F". Empty or unknown input gives the code
// "U".
QString GetSex(const QString& value) {
    const QString upper = value.toUpper();
    for (const CodeCaption& pair : kSex) {
        if (upper == QLatin1String(pair.code))
            return QString::fromLatin1(pair.caption);
        if (upper == QString::fromLatin1(pair.caption).toUpper())
            return QString::fromLatin1(pair.code);
    }
    return QStringLiteral("U");
}
