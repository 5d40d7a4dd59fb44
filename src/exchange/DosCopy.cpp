/*
 * Replaces the rows of one database table with those of one DOS table, as a DosCopy describes it.
 * RunDosCopy settles the overwrite question and calls Fill, which has Bind tie each target column
 * to a position in the DOS row, then empties the table and inserts row by row, passing each value
 * through Apply. The fixed column lists come from LeaveCopy, DefaultsCopy, OfficerCopy and
 * JournalCopy; a copy without rules is matched by position. Fill throws when a step fails, and
 * RunDosCopy turns that into a reported Failed outcome.
 */
#include "exchange/DosCopy.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/ImportSource.h"
#include "exchange/dosrules.h"
#include "exchange/importprogress.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kHelpImport = 7110;

// A rule with its columns found.
struct BoundRule {
    ColumnDefinition column;
    // Positions in the DOS row, looked up once for the table so that the row loop needs no search
    // by name. dos2 stays -1 for a rule that reads one column.
    int dos = -1;
    int dos2 = -1;
    DosRule rule = DosRule::Copied;
};

// The database type is looked at before the DOS name. A text column of size 60 is copied and one
// of 61 is cleaned. Among date columns, LOCKDATE contains DATE and gets the Date rule, while
// JRN_TIME contains none of the three words and gets Time.
DosRule RuleByPosition(const ColumnDefinition& target, const QString& dosName) {
    if ((target.Type == adVarWChar && target.Size > 60) || target.Type == adLongVarWChar)
        return DosRule::CleanMemo;
    if (target.Type == adDate) {
        const QString name = dosName.toUpper();
        return name.contains("DOB") || name.contains("DATE") || name.contains("TRANSFER") ? DosRule::Date
                                                                                          : DosRule::Time;
    }
    return DosRule::Copied;
}

// The order of the returned list is the order of the names and placeholders in Fill's INSERT, so
// the two must not be sorted or filtered apart.
QList<BoundRule> Bind(const DosCopy& copy, const ImportRows& rows) {
    const TableDefinition& table = DefinedTable(copy.target);
    QList<BoundRule> bound;
    if (copy.rules.isEmpty()) {
        const QList<ImportColumn>& columns = rows.columns();
        // Fewer DOS columns than database columns are accepted: the rest are not named in the
        // INSERT and take their defaults. More would index past the end of table.Columns, so they
        // are refused here, before Fill deletes anything.
        if (columns.size() > table.columnCount())
            throw AppError(3265, "The DOS table " + copy.dosTable + " has " + QString::number(columns.size()) +
                                     " columns; the table " + table.Name + " has " +
                                     QString::number(table.columnCount()) + ".");
        for (int p = 0; p < columns.size(); ++p) {
            const ColumnDefinition& column = table.Columns[size_t(p)];
            bound << BoundRule{column, p, -1, RuleByPosition(column, columns[p].name)};
        }
        return bound;
    }
    for (const DosColumnRule& rule : copy.rules) {
        // Found by name, so the order of the columns in the DOS file does not matter for a copy
        // with rules.
        bound << BoundRule{DefinedColumn(table, rule.target), rows.indexOf(rule.dos),
                           rule.dos2.isEmpty() ? -1 : rows.indexOf(rule.dos2), rule.rule};
    }
    return bound;
}

// An empty text is stored as Null, which is what the IS NULL tests in CleanNullRecords look for.
QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The number stored is the place of the text in the list, counted from 1: with S and N, "n" gives
// 2 and a blank gives 0. The whole text must match, so the order of a list is part of the data and
// a new code belongs at its end.
int Code(const QVariant& value, std::initializer_list<const char*> codes) {
    const QString text = NullToEmpty(value).toUpper();
    int number = 1;
    for (const char* code : codes) {
        if (text == QLatin1String(code))
            return number;
        ++number;
    }
    return 0;
}

// Works on the row that rows.next() last moved to. What it returns is bound as it is, so each rule
// must end in a value its column can hold or in Null.
QVariant Apply(const BoundRule& rule, const ImportRows& rows) {
    const QVariant value = rows.value(rule.dos);
    switch (rule.rule) {
    case DosRule::Copied:
        return ColumnValue(value, rule.column);
    case DosRule::Date:
        return DosDate(value);
    case DosRule::Time:
        return DosTime(value);
    case DosRule::CleanMemo:
        return TextOrNull(ImportClean(NullToEmpty(value)));
    case DosRule::TrimmedCopy:
        return TextOrNull(TrimBlanks(NullToEmpty(value)));
    case DosRule::First35:
        // Counted from the untrimmed text, so leading blanks use up part of the 35 characters; a
        // shorter text is taken whole.
        return TextOrNull(NullToEmpty(value).left(35));
    case DosRule::YFlag:
        return YFlag(value) ? 1 : 0;
    case DosRule::InOut:
        return Code(value, {"I", "O"});
    case DosRule::LeaveType:
        return Code(value, {"REG", "EMG", "PCS", "SIQ", "CON", "TAD"});
    case DosRule::StaffCode:
        return Code(value, {"S", "N"});
    // The length is tested on the SQN as read, while the NIS is trimmed first: 13 characters and a
    // NIS of " 4 " give the SQN followed by "-4". With a blank NIS or another length the column is
    // Null.
    case DosRule::SqnNis: {
        const QString sqn = NullToEmpty(value);
        const QString nis = TrimBlanks(NullToEmpty(rows.value(rule.dos2)));
        return !nis.isEmpty() && sqn.size() == 13 ? QVariant(sqn + "-" + nis) : QVariant();
    }
    }
    // Each rule returns inside the switch; this is reached only by a value outside the enum.
    return QVariant();
}

void Fill(const ImportSource& source, const DosCopy& copy) {
    // The DOS table is opened and its columns are bound before the transaction begins, so a
    // failure in either leaves the target untouched.
    const std::unique_ptr<ImportRows> rows = source.rows(copy.dosTable);
    const QList<BoundRule> rules = Bind(copy, *rows);

    QStringList names;
    for (const BoundRule& rule : rules)
        names << QuoteName(rule.column.Name);
    // Encloses the delete, the inserts and the work of RebuildTextIndexAfter. An exception from
    // any of them skips Commit, and the old rows stay.
    Transaction transaction;
    RebuildTextIndexAfter(Db(), copy.target, [&] {
        ExecuteSQL("DELETE FROM " + QuoteName(copy.target));
        // Prepared once with one question mark for each name, so three columns give (?, ?, ?); the
        // values are then bound by position.
        QSqlQuery insert(Db());
        if (!insert.prepare("INSERT INTO " + QuoteName(copy.target) + " (" + names.join(", ") + ") VALUES (" +
                            QStringList(names.size(), "?").join(", ") + ")"))
            throw DbErrorFrom(insert.lastError(), copy.target);

        ImportProgress progress(copy.dosTable, rows->count());
        while (rows->next()) {
            progress.Row();
            // Every placeholder is bound again for each row, with Null where a rule yields
            // nothing, so no value carries over from the row before.
            for (int i = 0; i < rules.size(); ++i)
                insert.bindValue(i, Apply(rules[i], *rows));
            if (!insert.exec())
                throw DbErrorFrom(insert.lastError(), copy.target);
        }
        insert.finish();
    });
    transaction.Commit();
}

} // namespace

bool HoldsRows(const QString& table) {
    // A count comes back as one row even for an empty table, so the number decides and not the
    // presence of a row.
    QSqlQuery query = Query("SELECT count(*) FROM " + QuoteName(table));
    return query.next() && query.value(0).toLongLong() > 0;
}

CopyOutcome RunDosCopy(const ImportSource& source, const DosCopy& copy) {
    try {
        if (HoldsRows(copy.target)) {
            frmMsgBox question;
            question.Display("There is data in your " + copy.target + " table.  Do you want to overwrite it?",
                             "Data Import", kHelpImport, false, true, true, true);
            if (question.ReturnNO())
                return CopyOutcome::Kept;
        }
        // Switched on only after the question, so the wait pointer does not cover the time the
        // user takes to answer.
        HourglassOn();
        ImportProgress::Start(copy.dosTable);
        Fill(source, copy);
        HourglassOff();
        return CopyOutcome::Copied;
    } catch (...) {
        // Fill has been unwound by now and its transaction with it, so the report does not hold
        // the table's changes open. The handler also covers errors raised by the count or the
        // question, before the hourglass was on.
        HourglassOff();
        ReportError(copy.errorTag);
        return CopyOutcome::Failed;
    }
}

const DosCopy& LeaveCopy() {
    using R = DosRule;
    // Built on the first call and kept until the program ends, so the returned reference may be
    // held.
    static const DosCopy copy{"LEAVE",
                              "LEAVE",
                              "MDIMain - CopyLeave",
                              {{"DATE", "DATE", R::Date},
                               {"TIME", "TIME", R::Time},
                               {"SSN", "SSN", R::Copied},
                               {"RANK", "RANK", R::Copied},
                               {"LNAME", "LNAME", R::Copied},
                               {"FNAME", "FNAME", R::Copied},
                               {"IO", "IO", R::InOut},
                               {"DAYS", "DAYS", R::Copied},
                               {"TYPE", "TYPE", R::LeaveType},
                               {"SN", "SN", R::StaffCode},
                               {"LEAVECTRL", "LEAVECTRL", R::Copied}}};
    return copy;
}

const DosCopy& DefaultsCopy() {
    using R = DosRule;
    // VIA is cut without being trimmed, unlike the address columns around it. The YFlag columns
    // are stored as 1 or 0 and never as Null.
    static const DosCopy copy{"DEFAULTS",
                              "DEFAULTS",
                              "MDIMain - CopyDefaults",
                              {{"SENT_FROM", "SENT_FROM", R::TrimmedCopy},
                               {"VIA", "VIA", R::First35},
                               {"SENT_TO", "SENT_TO", R::TrimmedCopy},
                               {"DIST_TO2", "DIST_TO2", R::TrimmedCopy},
                               {"DIST_TO3", "DIST_TO3", R::TrimmedCopy},
                               {"CLHEAD1", "CLHEAD1", R::Copied},
                               {"CLHEAD2", "CLHEAD2", R::Copied},
                               {"CALLSIGN", "CALLSIGN", R::Copied},
                               {"SECONDS", "SECONDS", R::YFlag},
                               {"DOWONDJ", "DOWONDJ", R::YFlag},
                               {"ULDJ", "ULDJ", R::YFlag},
                               {"DJCODE", "DJCODE", R::YFlag},
                               {"USEBCN", "USEBCN", R::YFlag},
                               {"LOCKDATE", "LOCKDATE", R::Date},
                               // Six digits are hhmmss; other lengths are read as hh:mm, as every DOS time.
                               {"LOCKTIME", "LOCKTIME", R::Time},
                               {"LOCKALL", "LOCKALL", R::YFlag}}};
    return copy;
}

const DosCopy& OfficerCopy() {
    using R = DosRule;
    // RATE is filled from the DOS column RANK, the one pair here whose names differ.
    static const DosCopy copy{"OFFICER",
                              "OFFICER",
                              "MDIMain - CopyOfficer",
                              {{"LNAME", "LNAME", R::Copied},
                               {"FNAME", "FNAME", R::Copied},
                               {"USERID", "USERID", R::Copied},
                               {"RATE", "RANK", R::Copied},
                               {"BRANCH", "BRANCH", R::Copied},
                               {"SSN", "SSN", R::Copied},
                               {"DUTYSTN", "DUTYSTN", R::Copied},
                               {"UIC", "UIC", R::Copied},
                               {"POSITION", "POSITION", R::Copied},
                               {"SUPER", "SUPER", R::YFlag}}};
    return copy;
}

const DosCopy& JournalCopy() {
    using R = DosRule;
    // SQN is the one column built from two DOS columns; NIS is read for it and has no column of
    // its own in this list.
    static const DosCopy copy{"JOURNAL",
                              "JOURNAL",
                              "MDIMain - CopyJournal",
                              {{"JRN_DATE", "JRN_DATE", R::Date},
                               {"JRN_TIME", "JRN_TIME", R::Time},
                               {"ENTRY", "ENTRY", R::Copied},
                               {"BCN", "BCN", R::Copied},
                               {"SQN", "SQN", R::SqnNis, "NIS"},
                               {"INCIDENT", "INCIDENT", R::CleanMemo},
                               {"ACTION", "ACTION", R::CleanMemo}}};
    return copy;
}

void CleanNullRecords(const QString& table) {
    const TableDefinition& definition = DefinedTable(table);
    QStringList empty;
    // Starts at the third column: for columns A, B, C and D the condition is C IS NULL AND D IS
    // NULL, whatever A and B hold. A column with an empty text is not Null and keeps its row.
    for (int c = 2; c < definition.columnCount(); ++c)
        empty << QuoteName(definition.Columns[size_t(c)].Name) + " IS NULL";
    // With two columns or fewer there is nothing to test, and the statement would end in a bare
    // WHERE.
    if (empty.isEmpty())
        return;
    ExecuteSQL("DELETE FROM " + QuoteName(definition.Name) + " WHERE " + empty.join(" AND "));
}
