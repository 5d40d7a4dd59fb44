/*
 * Turns an SSN into filled cells of the current grid row. LookUpSSN asks CheckSSN, which tries
 * tblPeople and then tblPERSONNEL, and passes the row found to one of two copy routines. These
 * pick the columns for the kind of grid and leave the writing to Copy. A row travels as a map
 * keyed by lower-case column name, so the code that builds it and the code that reads it must keep
 * to that case.
 */
#include "icr/editor/ssnlookup.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The columns that each kind of copy includes, in the order in which the cells are set. The roster
// list below holds the same names but sets MiddleName before Branch.
const QStringList kCommonPeople{"LastName", "FirstName",  "Grade",     "DutyStation", "UIC",  "Branch", "BranchOther",
                                "Status",   "MiddleName", "WorkPhone", "Address",     "City", "State",  "Zip"};
const QStringList kCommonRoster{"LastName",    "FirstName", "Grade",     "DutyStation", "UIC",  "MiddleName", "Branch",
                                "BranchOther", "Status",    "WorkPhone", "Address",     "City", "State",      "Zip"};

// Gives the first row of the query as a map, empty when there is none. Which row comes first is
// decided by the order in the SQL passed in.
QVariantMap Newest(const QString& sql, const QString& ssn) {
    QSqlQuery q;
    try {
        q = Query(sql, {ssn});
    } catch (const AppError& e) {
        // A look-up that the account may not read finds nobody.
        if (e.number() == kErrNoReadPermission)
            return {};
        throw;
    }
    QVariantMap row;
    if (!q.next())
        return row;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i).toLower(), q.value(i));
    // Only one row is ever read, so the statement is released here rather than when the query
    // object goes.
    q.finish();
    return row;
}

// The number a text begins with; 0 when it begins with none.
int LeadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d+"));
    const QRegularExpressionMatch m = number.match(text);
    // "12 x" gives 12 and " -3" gives -3. Digits too large for an int give 0, as toInt does on
    // overflow.
    return m.hasMatch() ? m.captured().trimmed().toInt() : 0;
}

void Copy(DataGrid* db, const QVariantMap& row, const QStringList& columns) {
    const QStringList fields = db->recordset()->FieldNames();
    for (const QString& name : columns) {
        // The grid's column index is used in the recordset's field list below, so both must number
        // their columns alike. A column the grid does not have is skipped.
        const int c = db->column(name);
        if (c < 0)
            continue;
        const QString field = fields[c];
        // The count is written as one more than the source: "2" becomes 3, and an empty value
        // becomes 1. This must stay ahead of the test for empty text, which would skip the cell.
        if (name == "Incidents") {
            db->setValue(field, LeadingNumber(NullToEmpty(row.value("incidents"))) + 1);
            continue;
        }
        const QString text = NullToEmpty(row.value(name.toLower()));
        if (text.isEmpty())
            continue;
        // These two cells take a number, so only the digits at the start of the text are kept: "4
        // x" is written as 4, and a text without leading digits as 0.
        if (name == "Branch" || name == "Status")
            db->setValue(field, LeadingNumber(text));
        else
            db->setValue(field, text);
    }
}

} // namespace

// The roster is asked only when tblPeople has no row. The found mark is set only once a row is in
// hand.
SsnMatch CheckSSN(const QString& ssn) {
    SsnMatch match;
    Guarded("ModICR - CheckSSN", [&] {
        match.row = Newest("select * from tblPeople where SSN = ? order by PersonID desc limit 1", ssn);
        if (!match.row.isEmpty()) {
            match.found = kSsnPeople;
            return;
        }
        match.row = Newest("select * from tblPERSONNEL where SSN = ? order by PID desc limit 1", ssn);
        if (!match.row.isEmpty())
            match.found = kSsnRoster;
    });
    return match;
}

void CopyPeopleNew(DataGrid* db, const QVariantMap& row, CopyKind flag) {
    Guarded("ICRAdd - CopyPeopleNew", [&] {
        QStringList columns = kCommonPeople;
        if (flag == kCopyVictim)
            columns << QStringList{"Sex", "Race", "Ethnicity", "Residency", "DOB", "POB", "Age1", "Age2"};
        else if (flag == kCopySuspect)
            columns << QStringList{"Sex",     "Race", "Ethnicity", "Residency", "DOB",    "POB",   "Age1",     "Age2",
                                   "Remarks", "Hair", "Eye",       "Height",    "Weight", "Alias", "Incidents"};
        Copy(db, row, columns);
    });
}

void CopyPersonNew(DataGrid* db, const QVariantMap& row, CopyKind flag) {
    Guarded("ICRAdd - CopyPersonNew", [&] {
        QStringList columns = kCommonRoster;
        if (flag == kCopyVictim)
            columns << QStringList{"Sex", "Race", "Ethnicity", "Residency", "DOB", "POB"};
        else if (flag == kCopySuspect)
            columns << QStringList{"Hair", "Eye", "Height", "Weight", "Alias"};
        Copy(db, row, columns);
    });
}

void LookUpSSN(DataGrid* db, const QString& ssn, CopyKind flag) {
    if (ssn.isEmpty())
        return;
    const SsnMatch match = CheckSSN(ssn);
    // For the common kind a roster row also goes through CopyPeopleNew. Its common list has the
    // same names as the roster's, so the same cells are filled.
    if (match.found == kSsnPeople || (match.found == kSsnRoster && flag == kCopyCommon))
        CopyPeopleNew(db, match.row, flag);
    else if (match.found == kSsnRoster)
        CopyPersonNew(db, match.row, flag);
}
