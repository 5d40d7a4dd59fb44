#pragma once
#include <QString>
#include <QVariantList>

// The record sources of a list window: the SELECT that fills its grid and the values bound to its
// ? markers. A typed value reaches the SQL only as a bound value.
struct RecordSource {
    QString sql;
    QVariantList binds;
    bool operator==(const RecordSource&) const = default;
};

// How a Find compares the window's key column with the typed value.
enum class FindKind {
    Equal,    // the same text, without regard to case
    Date,     // the same date; the value is typed in the program date pattern
    Contains, // the text anywhere in the column, without regard to case
    Pattern,  // as Contains, the typed % and _ acting as wildcards
};

// Every row of the table in the order given: "select * from <table> order by <orderBy>;". A
// window that lists only some rows of its table gives their fixed condition ("TYPE = 1").
RecordSource SortedSource(const QString& table, const QString& orderBy, const QString& condition = {});

// The rows of the table (and of the fixed condition) whose column, or the second column when one is
// given, matches the typed value, in the order given. A Pattern search of one column with a text
// index reads only the rows that the index finds for it (on the shared connection).
RecordSource FindSource(const QString& table, const QString& column, FindKind kind, const QString& typed,
                        const QString& orderBy, const QString& condition = {}, const QString& orColumn = {});

// The lowest key of the rows of the table whose column equals the typed text: a SELECT of one value,
// Null when no row does.
RecordSource FirstKeySource(const QString& table, const QString& column, const QString& key, const QString& typed);
// The row of the table with that key (none for Null), in the order given.
RecordSource KeySource(const QString& table, const QString& key, const QVariant& value, const QString& orderBy);

// The text as a LIKE pattern of itself: "\", "%" and "_" escaped with "\".
QString LikeEscaped(const QString& text);
