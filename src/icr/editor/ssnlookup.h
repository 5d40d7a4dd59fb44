#pragma once
#include <QString>
#include <QVariantMap>

class DataGrid;

// The person look-up by SSN of the editor's person grids: a typed SSN fills the row from the
// person stored last with it in any report, else from the roster record added last with it.

// Where CheckSSN found the SSN.
enum SsnFound { kSsnNowhere = 0, kSsnPeople = 1, kSsnRoster = 2 };

// What a person grid copies: 0 complainant and witness/sponsor, 1 victim, 2 suspect/arrestee.
enum CopyKind { kCopyCommon = 0, kCopyVictim = 1, kCopySuspect = 2 };

struct SsnMatch {
    SsnFound found = kSsnNowhere;
    // The row found, by column name in lower case.
    QVariantMap row;
};

// One indexed query on the people of all reports, then one on the roster.
SsnMatch CheckSSN(const QString& ssn);

// Fill the grid's current row from a tblPeople row (CopyPeopleNew) or a roster row
// (CopyPersonNew). An empty source value never clears a cell.
void CopyPeopleNew(DataGrid* db, const QVariantMap& row, CopyKind flag);
void CopyPersonNew(DataGrid* db, const QVariantMap& row, CopyKind flag);

// The look-up of a person grid after its SSN cell was committed: nothing for an empty SSN or
// one known nowhere.
void LookUpSSN(DataGrid* db, const QString& ssn, CopyKind flag);
