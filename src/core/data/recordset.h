#pragma once
#include "core/data/database.h"
#include "core/data/rowsource.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

class KeyedRows;

// Rows of one table selected by a SELECT, browsed and edited one row at a time as the windows
// expect of a recordset: a current row, moves, a bookmark, Find, Requery, AddNew/Update/Delete.
// The operations that mirror the recordset of the old platform keep its names.
//
// Rows are addressed by the table's INTEGER PRIMARY KEY column (the table's own key, or the
// hidden surrogate `vorna_rowid` of a table without one, which is never shown as a field). Open
// reads no row: rows are read a block at a time around the rows asked for, and the number of rows
// by a count query when it is first needed, so that a recordset over a million rows opens, moves
// to its last row or to a bookmark, sorts and finds about as fast as over a thousand (KeyedRows).
// Rows that tie in the order follow their keys (backwards when every term of the order descends).
//
// Writes are optimistic: Update writes only when the row still holds every value that was read
// (kErrChanged otherwise, kErrDeleted when it is gone); a database busy past the busy timeout is
// kErrLocked; a text longer than its column is kErrTextTooLong. Only a field that shows a column
// of the table unchanged is written and compared; a computed field is read-only, whatever its
// name. A SELECT that is not over one keyed table (a join, GROUP BY, DISTINCT, a compound) gives a
// read-only recordset that holds its rows. The SQL may carry positional ? markers only in its
// WHERE, ORDER BY and LIMIT parts, and its ORDER BY names table columns (not result aliases or
// column numbers).
class Recordset {
public:
    using Key = qint64;
    using FindOp = ::FindOp;

    explicit Recordset(const QSqlDatabase& db = Db());
    Recordset(const QString& sql, const QVariantList& binds = {}, const QSqlDatabase& db = Db());
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Prepares the SELECT after the read-rights check and stands on the first row.
    void Open(const QString& sql, const QVariantList& binds = {});
    void Close();
    bool IsOpen() const { return m_open; }
    // Runs the SELECT again; rows added here since the open stay at the end, in the order they
    // were added. The first row becomes current. Open, Requery and SetSort drop pending edits.
    void Requery();
    // Orders the rows by `orderBy` (for example "CODE ASC") in place of the SELECT's own ORDER
    // BY, keeping its conditions, and stands on the first row.
    void SetSort(const QString& orderBy);

    // Moves (and Find, SetBookmark, AddNew) write a pending edit first, as Update does. A move
    // from before the first or after the last row onwards raises kErrNoCurrentRecord.
    int RecordCount() const;
    bool IsBOF() const;
    bool IsEOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // The current row's position from 0; -1 before the first row, RecordCount() after the last.
    int AbsolutePosition() const;
    void Move(int position);

    // The current row's key; moving to a bookmark makes its row current (false when it is not here).
    Key Bookmark() const;
    bool SetBookmark(Key key);

    // From the current row forward, the first row whose column equals the value or matches it
    // with LIKE (% and _), text without regard to case. Found: that row is current, true.
    // Not found: the recordset stands after the last row, false.
    bool Find(const QString& column, FindOp op, const QVariant& value);

    // The visible fields in SELECT order and the current row's values (edited values while an
    // edit is pending). Reading a row that another user deleted meanwhile raises kErrDeleted.
    QStringList FieldNames() const { return m_fields; }
    QVariant field(const QString& name) const;
    // Sets a field of the current row (or of the row being added); QDate and QDateTime values
    // are stored as their text. Written by Update.
    void setField(const QString& name, const QVariant& value);
    // A value of any row for display, without moving the current row.
    QVariant ValueAt(int position, int column) const;

    // Starts a new row; Update inserts it at the end of the recordset and makes it current.
    void AddNew();
    bool EditMode() const { return m_adding || !m_edits.isEmpty(); }
    // Writes the pending edits of the current row or the new row; nothing when none is pending.
    void Update();
    // After kErrChanged: reads the row again and writes the pending edits over the other user's
    // values, by key only.
    void UpdateOverwrite();
    void CancelUpdate();
    // Deletes the current row. It stays current, with no values, until the next move; MoveNext
    // then goes to the row that followed it.
    void Delete();
    // Reads the current row again from the database (kErrDeleted when it is gone).
    void Resync();

    QString Table() const;
    bool IsReadOnly() const { return !m_keyed; }

private:
    // Where the recordset stands: on its first row before that row was read, before the first
    // row, on a row (after a Delete: on the row that followed the deleted one), after the last.
    enum class At { First, BeforeFirst, Row, AfterLast };

    void takeColumns();
    void settle() const;
    void stand(std::optional<RowRef> row, At otherwise) const;
    bool isEmpty() const;
    bool hasCurrent() const;
    void finishPendingEdit();
    const RowRef& currentRow() const;
    int columnIndex(const QString& name) const;
    QString origin(int column) const;
    Key insertRow();
    int writeRow(bool checkValues);
    void raiseDeletedOrChanged();
    void checkWrite(TableOp op) const;

    QSqlDatabase m_db;
    bool m_open = false;
    QString m_sql;
    QVariantList m_binds;

    std::unique_ptr<RowSource> m_rows;
    KeyedRows* m_keyed = nullptr; // m_rows, when the SELECT is over one keyed table

    QStringList m_allColumns; // by index into a row's values: the SELECT's columns' names, "" for others
    QList<int> m_visible;     // index into m_allColumns of each visible field
    QStringList m_fields;

    mutable At m_at = At::AfterLast;
    // The current row's values as read: what an update expects the row to hold still.
    mutable RowRef m_row;
    mutable bool m_currentDeleted = false;
    bool m_adding = false;
    QHash<int, QVariant> m_edits; // index into m_allColumns -> new value
};
