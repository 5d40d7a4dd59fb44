/*
 * Rewrites the copied personnel, vehicle, weapon, traffic and interview rows with values computed
 * from their DOS data. ProcessData takes the tables in the order given, finds each one's entry in
 * kConversions by name, and runs that entry's function on the values kept in memory; nothing is
 * read back from the database. The function returns pairs of column and new value, which Update
 * binds into a single statement for the row's key. Columns that are not in the pairs keep what the
 * copy wrote.
 */
#include "exchange/PersonnelConversion.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/tablesql.h"
#include "core/ui/windowroutines.h"
#include "exchange/dosrules.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

using Assignments = QList<QPair<QString, QVariant>>;

struct PersonnelCode {
    const char* dos;
    int code;
};

// The DOS text in capitals, not trimmed, looked up; `other` for any other text.
int Lookup(const QVariant& value, std::initializer_list<PersonnelCode> codes, int other) {
    // Null becomes empty text and ends at `other`, since no list here has an empty code; so does a
    // code with a blank around it.
    const QString text = NullToEmpty(value).toUpper();
    for (const PersonnelCode& c : codes) {
        if (text == QLatin1String(c.dos))
            return c.code;
    }
    return other;
}

constexpr int kBranchOther = 6;

QVariant PersonnelTextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A remark without its soft line breaks; the copied text when that leaves nothing.
QVariant Remarks(const QVariant& copied) {
    const QString clean = ImportClean(NullToEmpty(copied));
    return clean.isEmpty() ? copied : QVariant(clean);
}

Assignments Person(const QVariantMap& v) {
    const QString branch = NullToEmpty(v.value("BRANCH")).toUpper();
    // An unknown branch such as XYZ gets code 6 with its text, in capitals, in BranchOther; an
    // empty one gets code 6 and Null. For a known branch BranchOther is Null.
    const int branchCode = Lookup(branch,
                                  {{"USA", 1},
                                   {"ARMY", 1},
                                   {"USN", 2},
                                   {"NAVY", 2},
                                   {"USAF", 3},
                                   {"AF", 3},
                                   {"USMC", 4},
                                   {"MARINE", 4},
                                   {"MC", 4},
                                   {"USCG", 5},
                                   {"CG", 5}},
                                  kBranchOther);
    // Any text not listed, empty text included, becomes status 1.
    const int status = Lookup(v.value("DUTYTYPE"),
                              {{"RES", 2}, {"RET", 3}, {"NG", 4}, {"FAM", 5}, {"DEP", 5}, {"EMP", 6}, {"CIV", 7}}, 1);

    struct Race {
        const char* dos;
        const char* race;
        const char* ethnicity;
    };
    // Each DOS letter gives a race and an ethnicity: H becomes W with ethnicity H, while W and C
    // both become W with N. A letter not in the table leaves both at U.
    static const Race races[] = {{"H", "W", "H"}, {"W", "W", "N"}, {"C", "W", "N"}, {"B", "B", "N"}, {"N", "B", "N"},
                                 {"I", "I", "N"}, {"R", "I", "N"}, {"A", "A", "N"}, {"O", "A", "N"}};
    const QString dosRace = NullToEmpty(v.value("RACE")).toUpper();
    QString race = "U", ethnicity = "U";
    for (const Race& r : races) {
        if (dosRace == QLatin1String(r.dos)) {
            race = r.race;
            ethnicity = r.ethnicity;
            break;
        }
    }

    // Number 12 and street Main St give the address 12 Main St. When one part is missing the
    // joining blank stands at an edge, for the outer trim to remove; with both missing the address
    // is Null.
    const QString number = TrimBlanks(NullToEmpty(v.value("STNUMBER")));
    const QString street = TrimBlanks(NullToEmpty(v.value("STREET")));

    return {{"BRANCH", branchCode},
            {"BranchOther", branchCode == kBranchOther ? PersonnelTextOrNull(branch) : QVariant()},
            {"Status", status},
            {"DOB", DosDate(v.value("DOB"), FormatDateDOB)},
            {"RACE", race},
            {"Ethnicity", ethnicity},
            {"Exp_Date", DosDate(v.value("EXP"))},
            {"ARR_DATE", DosDate(v.value("ARR_DATE"))},
            {"DEP_DATE", DosDate(v.value("DEP_DATE"))},
            {"ANN_DATE", DosDate(v.value("ANN_DATE"))},
            {"Address", PersonnelTextOrNull(TrimBlanks(number + ' ' + street))}};
}

Assignments Vehicle(const QVariantMap& v) {
    // Reads the copied value under its column name, not the DOS name: 87 becomes 1987, while 1987,
    // 7 or Null is passed on unchanged.
    const QString year = TrimBlanks(NullToEmpty(v.value("VehYear")));
    // A two-digit year is of the 1900s; any other stays as it was written.
    return {{"VehYear", year.size() == 2 ? QVariant("19" + year) : v.value("VehYear")},
            {"TRANSFER", DosDate(v.value("TRANSFER"))}};
}

Assignments Weapon(const QVariantMap& v) {
    return {{"DATE", DosDate(v.value("DATE"))}};
}

// Citations and interviews.
Assignments Dated(const QVariantMap& v) {
    return {{"DATE", DosDate(v.value("DATE"))},
            {"TIME", DosTime(TrimBlanks(NullToEmpty(v.value("TIME"))))},
            {"REMARKS", Remarks(v.value("REMARKS"))}};
}

struct Conversion {
    const char* table;
    int blocks; // the progress shows about this many steps of the table
    Assignments (*convert)(const QVariantMap&);
};

const Conversion kConversions[] = {
    {"tblPERSONNEL", 30, Person}, {"tblVEHICLE", 20, Vehicle}, {"WEAPONS", 10, Weapon},
    {"TRAFFIC", 10, Dated},       {"INTERVW", 5, Dated},
};

const Conversion& ConversionOf(const QString& table) {
    for (const Conversion& c : kConversions) {
        if (table.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0)
            return c;
    }
    throw AppError(3078, "Could not find the table '" + table + "'.");
}

void Update(const FamilyRows& table, const FamilyRow& row, const Assignments& set) {
    QStringList columns;
    QVariantList values;
    for (const auto& [column, value] : set) {
        columns << QuoteName(column) + " = ?";
        values << value;
    }
    // Bound last, to match the "?" of the WHERE clause, which follows those of the SET list.
    values << row.key;
    QSqlQuery update = PrepareBound(Db(),
                                    "UPDATE " + QuoteName(table.table) + " SET " + columns.join(", ") + " WHERE " +
                                        QuoteName(table.key) + " = ?",
                                    values);
    if (!update.exec())
        throw DbErrorFrom(update.lastError(), table.table);
}

} // namespace

void ProcessData(const QList<FamilyRows>& family) {
    // Runs on over all the tables, whereas counter and block begin anew for each; the import's own
    // progress has reached 18 by then.
    int percentage = 18;
    for (const FamilyRows& table : family) {
        const Conversion& conversion = ConversionOf(table.table);
        // For 300 persons and 30 blocks the step is 10: the message changes at row 11, then at row
        // 21, and so on. The lower bound of 1 is for small tables, where the quotient can round to
        // 0.
        const int step = std::max(1, int(std::nearbyint(double(table.rows.size()) / conversion.blocks)));
        int counter = 0;
        int block = 1;
        for (const FamilyRow& row : table.rows) {
            if (++counter > step * block) {
                ShowStatus(kFamilyProgress + " " + QString::number(percentage) + "%");
                ++percentage;
                ++block;
            }
            // Rows with key 0 have been counted above but have no database row to update.
            if (row.key != 0)
                Update(table, row, conversion.convert(row.values));
        }
    }
}
