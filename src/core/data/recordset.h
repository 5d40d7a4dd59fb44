#pragma once
#include "core/data/database.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

// Rows of one table selected by a SELECT, browsed and edited one row at a time as the windows
// expect of a recordset: a current row, moves, a bookmark, Find, Requery, AddNew/Update/Delete.
// The operations that mirror the recordset of the old platform keep its names.
//
// Rows are addressed by the table's INTEGER PRIMARY KEY column (the table's own key, or the
// hidden surrogate `vorna_rowid` of a table without one, which is never shown as a field). Open
// reads only the keys; row values are read in blocks when a row is visited or shown.
//
// Writes are optimistic: Update writes only when the row still holds every value that was read
// (kErrChanged otherwise, kErrDeleted when it is gone); a database busy past the busy timeout is
// kErrLocked; a text longer than its column is kErrTextTooLong. A SELECT that is not over one
// keyed table (a join, GROUP BY, DISTINCT, a compound) gives a read-only recordset that holds its
// rows. The SQL may carry positional ? markers only in its WHERE, ORDER BY and LIMIT parts, and
// its ORDER BY names table columns (not result aliases or column numbers).
class Recordset {
public:
    using Key = qint64;
    enum class FindOp { Equal, Like };

    explicit Recordset(const QSqlDatabase& db = Db());
    Recordset(const QString& sql, const QVariantList& binds = {}, const QSqlDatabase& db = Db());
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Runs the SELECT after the read-rights check and stands on the first row.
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
    int AbsolutePosition() const { return m_pos; }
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

    QString Table() const { return m_table; }
    bool IsReadOnly() const { return m_keyColumn.isEmpty(); }

private:
    struct Row {
        QVariantList values; // every result column; in a keyed recordset the key comes first
        bool gone = false;   // the row was no longer in the table when it was read
    };
    bool parseKeyed(const QString& sql);
    void openSnapshot();
    void readKeys();
    int size() const;
    bool hasCurrent() const;
    void setPosition(int position);
    void finishPendingEdit();
    void fetchBlock(int position) const;
    const Row& rowAt(int position) const;
    const Row& currentRow() const;
    int columnIndex(const QString& name) const;
    Key insertRow();
    int writeRow(bool checkValues);
    void raiseDeletedOrChanged(Key key);
    void checkWrite(TableOp op) const;

    QSqlDatabase m_db;
    bool m_open = false;
    QString m_sql;
    QVariantList m_binds;

    // A SELECT over one keyed table in parts: SELECT <columns> FROM <table> [<alias>] <where>
    // [ORDER BY <orderBy>] <tail>; the table, the alias and the where part as written.
    QString m_table, m_tableText, m_alias, m_columns, m_where, m_orderBy, m_tail;
    QString m_keyColumn;
    QStringList m_tableColumns; // the table's own columns, which alone are written

    QStringList m_allColumns; // result columns, hidden ones included
    QList<int> m_visible;     // index into m_allColumns of each visible field
    QStringList m_fields;

    std::vector<Key> m_keys;
    std::vector<Key> m_added; // rows added here since the open, in order
    mutable QHash<Key, Row> m_cache;
    mutable QSqlQuery m_blockQuery;
    std::vector<QVariantList> m_snapshot; // rows of a read-only recordset

    int m_pos = -1;
    bool m_currentDeleted = false;
    // The current row's values as read: what an update expects the row to hold still.
    mutable std::optional<Row> m_current;
    bool m_adding = false;
    QHash<int, QVariant> m_edits; // index into m_allColumns -> new value
};
