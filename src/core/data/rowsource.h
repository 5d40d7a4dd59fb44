#pragma once
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// How Find compares a column with the value sought: equal, or LIKE with % and _; text without
// regard to case.
enum class FindOp { Equal, Like };

// A row of a recordset as read, and what is known of its place among the rows.
struct RowRef {
    QVariantList values;              // the row's key (of a held row: its position) first, then the SELECT's columns
    bool gone = false;                // the row was no longer in the table when it was read again
    int added = -1;                   // its index among the rows added by the recordset, -1 for a row of the SELECT
    std::optional<int> before, after; // rows of the SELECT before and after it, when known

    qint64 key() const { return values.value(0).toLongLong(); }
};

// The rows of a recordset in their order, read when the recordset needs them: the rows of its
// SELECT followed by the rows it added. A row that the source gives keeps what is known of its
// place, so that a move from it reads no more than it must.
class RowSource {
public:
    virtual ~RowSource() = default;

    // The names of the values of a row from index 1 on: the SELECT's columns, "" for a value that
    // is none of them.
    virtual QStringList columnNames() const = 0;
    virtual int count() = 0;
    virtual std::optional<RowRef> first() = 0;
    virtual std::optional<RowRef> last() = 0;
    virtual std::optional<RowRef> next(const RowRef& row) = 0;
    virtual std::optional<RowRef> previous(const RowRef& row) = 0;
    virtual std::optional<RowRef> at(int position) = 0;
    // The row's position from 0, kept in the row once known.
    virtual int position(RowRef& row) = 0;
    // The row of that key (a held row: of that position).
    virtual std::optional<RowRef> locate(qint64 key) = 0;
    // From the row on (from the first row without one), the first row whose column (an index into
    // the values) matches.
    virtual std::optional<RowRef> find(const RowRef* from, int column, FindOp op, const QVariant& value) = 0;
};
