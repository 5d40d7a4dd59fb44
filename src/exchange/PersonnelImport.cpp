/*
 * Replaces the contents of the five Pass & ID tables with the rows of a folder of DOS tables.
 * CopyPHVWTINew deletes the old rows, copies the persons under new keys, and uses the map from DOS
 * person numbers to those keys to attach the vehicles, weapons, citations and interviews. The
 * descriptions in Persons, Housing and Registers drive the copying, so a plain column needs only
 * an entry there. Values that need conversion travel in memory beside the rows and go to
 * ProcessData. One transaction spans everything from the deletion to the cleaning.
 */
#include "exchange/PersonnelImport.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/tablesql.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/DbfFolderSource.h"
#include "exchange/PersonnelConversion.h"
#include "exchange/dosrules.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kHelpPersonnelImport = 7110;
const QString kCopyTag = QStringLiteral("MDIMain - CopyPHVWTINew");
// The family's tables in the order they are asked about and emptied.
const QStringList kFamilyTables = {"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"};

// A database column filled from a DOS column as its value stands.
struct Copied {
    QString column;
    QString dos;
};

// What one DOS table gives its database table: copied columns, fixed values, and the DOS values
// that the conversion reads.
struct FamilyTable {
    QString dos;
    QString target;
    QString key;
    QList<Copied> copied;
    QList<QPair<QString, QVariant>> fixed;
    QStringList kept;
    int read;     // the percentage once the DOS table is read
    int relinked; // the percentage once its rows stand on their owners' keys
};

// RACE is copied as it stands and later overwritten by the conversion, which reads it under its
// column name. The copied column names and the kept DOS names become keys of a map that is
// case-sensitive, so a changed spelling here needs the same change in the conversion.
const FamilyTable& Persons() {
    static const FamilyTable persons{"PERSNNL",
                                     "tblPERSONNEL",
                                     "PID",
                                     {{"LastName", "LName"},
                                      {"FirstName", "FNAME"},
                                      {"SSN", "SSN"},
                                      {"Grade", "Rank"},
                                      {"Rate", "Rate"},
                                      {"DutyStation", "DUTYSTN"},
                                      {"UIC", "UIC"},
                                      {"BadgeNo", "BADGE"},
                                      {"WorkPhone", "WPHONE"},
                                      {"NO_DEP", "NO_DEP"},
                                      {"POB", "POB"},
                                      {"RACE", "RACE"},
                                      {"SEX", "Sex"},
                                      {"HAIR", "Hair"},
                                      {"EYE", "EYES"},
                                      {"HEIGHT", "Height"},
                                      {"WEIGHT", "Weight"},
                                      {"DLICENSE", "DLicense"},
                                      {"DLICENSEST", "DLicenseSt"},
                                      {"MARKS", "Marks"},
                                      {"OTHERINFO", "OtherInfo"}},
                                     {{"Residency", "R"}},
                                     {"BRANCH", "DUTYTYPE", "DOB", "EXP", "ARR_DATE", "DEP_DATE", "ANN_DATE"},
                                     5,
                                     0};
    return persons;
}

// The housing row of a person, by its hid.
const FamilyTable& Housing() {
    // Target and key are those of the person, because these columns are merged into the person's
    // INSERT; no separate row is written.
    static const FamilyTable housing{
        "HOUSING", "tblPERSONNEL",
        "PID",     {{"City", "City"}, {"State", "State"}, {"Zip", "ZIP"}, {"HomePhone", "HPHONE"}},
        {},        {"STNUMBER", "STREET"},
        0,         0};
    return housing;
}

const QList<FamilyTable>& Registers() {
    // This order sets that of the conversion too, and the percentages ending each entry rise with
    // it: reading goes 7, 9, 11, 13 and relinking 15, 16, 17, 18. DATE, TIME and TRANSFER are not
    // among the copied columns and get their values only in the conversion.
    static const QList<FamilyTable> registers{
        {"VEHICLE",
         "tblVEHICLE",
         "VID",
         {{"DECAL", "DECAL"},
          {"EXPIRE", "EXPIRE"},
          {"VehYear", "AUTOYEAR"},
          {"VehMake", "MAKE"},
          {"VehModel", "MODEL"},
          {"VehStyleOther", "BODY"},
          {"VehColor", "COLOR"},
          {"VehPlate", "TAG"},
          {"VehState", "TAGST"},
          {"VehVIN", "VIN"}},
         {{"VehStyle", 9}}, // Other, its text from the DOS body
         {"TRANSFER"},
         7,
         15},
        {"WEAPONS", "WEAPONS", "WID", {{"REG_NO", "REG_NO"}, {"DESCRIP", "DESCRIP"}}, {}, {"DATE"}, 9, 16},
        {"TRAFFIC",
         "TRAFFIC",
         "TID",
         {{"CIT_NO", "CIT_NO"},
          {"OFFENSE", "OFFENSE"},
          {"LOCATION", "LOCATION"},
          {"REMARKS", "REMARKS"},
          {"OFFICER", "OFFICER"},
          {"POINTS", "POINTS"}},
         {},
         {"DATE", "TIME"},
         11,
         17},
        {"INTERVW",
         "INTERVW",
         "IID",
         {{"SITUATION", "SITUATION"},
          {"REASON", "REASON"},
          {"OFFICER", "OFFICER"},
          {"REMARKS", "REMARKS"},
          {"INTERVWAT", "INTERVWAT"}},
         {},
         {"DATE", "TIME"},
         13,
         18},
    };
    return registers;
}

void Progress(int percentage) {
    ShowStatus(kFamilyProgress + QString::number(percentage) + "%");
}

// A DOS table read by column names, which it must have.
class DosRows {
public:
    DosRows(const ImportSource& source, const QString& table) : m_table(table), m_rows(source.rows(table)) {}
    bool next() { return m_rows->next(); }
    QVariant value(const QString& column) {
        // A column's position is looked up once and then kept, since value() is called for the
        // same columns in row after row.
        auto found = m_positions.constFind(column);
        if (found == m_positions.cend()) {
            const int position = m_rows->indexOf(column);
            // A missing column ends the import rather than leaving the database column empty.
            if (position < 0)
                throw AppError(3265, "The DOS table " + m_table + " has no column " + column + ".");
            found = m_positions.insert(column, position);
        }
        return m_rows->value(*found);
    }

private:
    QString m_table;
    std::unique_ptr<ImportRows> m_rows;
    QHash<QString, int> m_positions;
};

// A row of a DOS table ready to be written: the columns and values of the copy, and what the
// conversion reads.
struct CopiedRow {
    QStringList columns;
    QVariantList values;
    QVariantMap kept;
};

void Copy(const FamilyTable& table, DosRows& rows, CopiedRow& row) {
    // The values are appended to what the row already holds, so callers pass a fresh one.
    const TableDefinition& target = DefinedTable(table.target);
    for (const Copied& c : table.copied) {
        const QVariant value = ColumnValue(rows.value(c.dos), DefinedColumn(target, c.column));
        row.columns << c.column;
        row.values << value;
        // The conversion later sees the value as it was written, not the raw DOS value.
        row.kept.insert(c.column, value);
    }
    for (const auto& [column, value] : table.fixed) {
        row.columns << column;
        row.values << value;
    }
    for (const QString& dos : table.kept)
        row.kept.insert(dos, rows.value(dos));
}

// A DOS person number or housing number as the key column takes it; Null when it has none.
QVariant Number(const QVariant& value) {
    // Persons and registers both pass their numbers through here, so that the two sides match as
    // the same kind of value.
    return ColumnValue(value, DefinedColumn(DefinedTable("tblPERSONNEL"), "PID"));
}

qlonglong Insert(const QString& table, const CopiedRow& row) {
    QStringList columns;
    for (const QString& column : row.columns)
        columns << QuoteName(column);
    // There is one "?" for each column, so columns and values must agree in length and order.
    QSqlQuery insert = PrepareBound(Db(),
                                    "INSERT INTO " + QuoteName(table) + " (" + columns.join(", ") + ") VALUES (" +
                                        QStringList(columns.size(), "?").join(", ") + ")",
                                    row.values);
    if (!insert.exec())
        throw DbErrorFrom(insert.lastError(), table);
    return insert.lastInsertId().toLongLong();
}

// The first housing row of each hid, compared as text without regard to case.
QHash<QString, CopiedRow> ReadHousing(const ImportSource& source) {
    QHash<QString, CopiedRow> housing;
    DosRows rows(source, Housing().dos);
    while (rows.next()) {
        const QVariant hid = rows.value("hid");
        CopiedRow row;
        Copy(Housing(), rows, row);
        // QHash::insert would replace an earlier entry, so the test keeps the first row. A row
        // without a hid can belong to no person and is passed over.
        if (!hid.isNull() && !housing.contains(NullToEmpty(hid).toUpper()))
            housing.insert(NullToEmpty(hid).toUpper(), row);
    }
    return housing;
}

// Writes the persons; the new PID of each DOS person number (the first person of a number).
QHash<qlonglong, qlonglong> CopyPersons(const ImportSource& source, FamilyRows& copied) {
    const QHash<QString, CopiedRow> housing = ReadHousing(source);
    QHash<qlonglong, qlonglong> owners;
    DosRows rows(source, Persons().dos);
    while (rows.next()) {
        const QVariant dosPid = Number(rows.value("PID"));
        // Without a number no register row could name this person as its owner; such a person is
        // not imported at all.
        if (dosPid.isNull())
            continue;
        CopiedRow row;
        Copy(Persons(), rows, row);
        const QVariant hid = rows.value("hid");
        // A person without a hid, or with one that no housing row has, gets an empty CopiedRow:
        // the housing columns are left out of the INSERT and the address becomes Null in the
        // conversion.
        const CopiedRow home = hid.isNull() ? CopiedRow{} : housing.value(NullToEmpty(hid).toUpper());
        row.columns += home.columns;
        row.values += home.values;
        row.kept.insert(home.kept);
        const qlonglong pid = Insert(Persons().target, row);
        // Two persons with the DOS number 12 are both written, say under the new keys 1 and 2, and
        // the register rows of 12 go to key 1.
        if (!owners.contains(dosPid.toLongLong()))
            owners.insert(dosPid.toLongLong(), pid);
        copied.rows << FamilyRow{pid, row.kept};
    }
    return owners;
}

struct RegisterRow {
    qlonglong owner; // the DOS person number
    CopiedRow row;
};

QList<RegisterRow> ReadRegister(const ImportSource& source, const FamilyTable& table) {
    QList<RegisterRow> read;
    DosRows rows(source, table.dos);
    while (rows.next()) {
        const QVariant owner = Number(rows.value("PID"));
        // A row without a number is dropped here and does not reach the conversion's count, unlike
        // a row whose number matches no person.
        if (owner.isNull())
            continue;
        RegisterRow row{owner.toLongLong(), {}};
        Copy(table, rows, row.row);
        read << row;
    }
    return read;
}

// Writes the register rows under their owners' new PID; a row whose owner was not imported is
// kept for the conversion's count only.
FamilyRows Relink(const FamilyTable& table, const QList<RegisterRow>& read, const QHash<qlonglong, qlonglong>& owners) {
    FamilyRows copied{table.target, table.key, {}};
    for (RegisterRow row : read) {
        qlonglong key = 0;
        // value() gives 0 for an unknown number; the key then stays 0, which tells ProcessData to
        // count the row without updating it.
        if (const qlonglong pid = owners.value(row.owner); pid != 0) {
            row.row.columns.prepend("PID");
            row.row.values.prepend(pid);
            key = Insert(table.target, row.row);
        }
        copied.rows << FamilyRow{key, row.row.kept};
    }
    return copied;
}

bool Overwrite() {
    // Stops at the first table that holds rows, so the question comes at most once, and not at all
    // when the five tables are empty.
    for (const QString& table : kFamilyTables) {
        if (HoldsRows(table)) {
            frmMsgBox question;
            question.Display("There is data in your Pass & ID tables.  Do you want to overwrite it?", "Data Import",
                             kHelpPersonnelImport, false, true, true, true);
            return !question.ReturnNO();
        }
    }
    return true;
}

} // namespace

CopyOutcome CopyPHVWTINew(const QString& folder) {
    // Names the stage of the work for ReportError; it stands outside the try block so that the
    // handler can read it.
    QString tag = kCopyTag;
    try {
        if (!Overwrite())
            return CopyOutcome::Kept;
        HourglassOn();
        Progress(0);
        // Opened before the deletion, so that a failure here comes before any row is touched.
        const DbfFolderSource source(folder);
        // Lives inside the try block: on an exception it is destroyed before the handler's code
        // runs, without Commit having been reached.
        Transaction transaction;
        for (const QString& table : kFamilyTables)
            ExecuteSQL("DELETE FROM " + QuoteName(table));

        Progress(2);
        QList<FamilyRows> family{{Persons().target, Persons().key, {}}};
        // Fills the first entry of the family as it writes. The registers can be attached only
        // with the map returned here.
        const QHash<qlonglong, qlonglong> owners = CopyPersons(source, family[0]);
        Progress(Persons().read);
        QList<QList<RegisterRow>> registers;
        for (const FamilyTable& table : Registers()) {
            registers << ReadRegister(source, table);
            Progress(table.read);
        }
        // The rows in registers[i] were read by Registers()[i], so both lists share an index. The
        // last step shows 18, where ProcessData goes on.
        for (int i = 0; i < Registers().size(); ++i) {
            family << Relink(Registers()[i], registers[i], owners);
            Progress(Registers()[i].relinked);
        }

        tag = "MDIMain - ProcessData";
        ProcessData(family);
        Progress(95);
        Progress(97);
        Progress(98);
        tag = "MDIMain - CleanNullRecords";
        for (const char* table : {"WEAPONS", "tblVEHICLE", "INTERVW", "TRAFFIC"})
            CleanNullRecords(table);
        tag = kCopyTag;
        transaction.Commit();
    } catch (...) {
        HourglassOff();
        ReportError(tag);
        // The exception ends here; the caller learns of it only through this result.
        return CopyOutcome::Failed;
    }
    Progress(100);
    HourglassOff();
    return CopyOutcome::Copied;
}
