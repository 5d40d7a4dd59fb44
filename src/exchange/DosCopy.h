#pragma once
#include <QList>
#include <QString>

class ImportSource;

// The copy of one DOS table into a database table: the overwrite question when the table holds
// rows (No keeps it), then emptying and filling it in one transaction, a row at a time through one
// prepared statement, with the progress percentages on the message line. An error rolls the table
// back to the rows it had and is reported under the copy's tag after that.

// What a database column takes from a DOS row.
enum class DosRule {
    Copied,      // the value itself, as the column's type takes it
    Date,        // a date (a text read as one); unreadable stays empty
    Time,        // a time of digits; unreadable stays empty
    CleanMemo,   // the text without soft line breaks, trimmed
    TrimmedCopy, // the text without blanks at either end
    First35,     // the first 35 characters
    YFlag,       // Yes for the letter Y, No for anything else
    InOut,       // I 1, O 2, else 0
    LeaveType,   // REG 1, EMG 2, PCS 3, SIQ 4, CON 5, TAD 6, else 0
    StaffCode,   // S 1, N 2, else 0
    SqnNis,      // a 13-character SQN, "-" and the NIS (the second DOS column) when there is one
};

struct DosColumnRule {
    QString target; // database column
    QString dos;    // DOS column, by name
    DosRule rule;
    QString dos2 = {};
};

struct DosCopy {
    QString dosTable;
    QString target;
    QString errorTag;
    // The columns by name, in the order they are set; none: every DOS column goes into the
    // database column at its position, taking a rule from that column (a long text is cleaned; a
    // date column is a date when the DOS name holds DOB, DATE or TRANSFER, else a time).
    QList<DosColumnRule> rules;
};

enum class CopyOutcome { Copied, Kept, Failed };
CopyOutcome RunDosCopy(const ImportSource& source, const DosCopy& copy);

// The copies with columns of their own: the leave list, the program defaults, the officers and
// the desk journal.
const DosCopy& LeaveCopy();
const DosCopy& DefaultsCopy();
const DosCopy& OfficerCopy();
const DosCopy& JournalCopy();

// True when the table holds at least one row.
bool HoldsRows(const QString& table);

// Deletes the rows of a table of the definition whose columns after the first two are all empty;
// AppError when the statement fails.
void CleanNullRecords(const QString& table);
