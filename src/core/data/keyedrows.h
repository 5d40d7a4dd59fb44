#pragma once
#include "core/data/keyedselect.h"
#include "core/data/rowsource.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <deque>
#include <vector>

// The rows of a SELECT over one keyed table, read a block at a time around the rows asked for and
// never all at once: the first and the last rows, a row and its neighbours, a row by its key or by
// a Find are each a query or a few, whatever the number of rows. One window of rows in a row is
// held (at most about twenty screens); a row far from it is read by counting from the nearer end.
// The number of rows is one count query, run when it is first needed; the position of a row
// reached by its key or a Find is counted when it is first asked.
//
// Rows added by the recordset stay at the end, after the SELECT's rows, until a new open; a
// requery keeps those that still belong to the selection. A row is shown where it was read until
// a requery, also when an edit here changes its order.
class KeyedRows : public RowSource {
public:
    KeyedRows(const QSqlDatabase& db, KeyedSelect select);

    const KeyedSelect& select() const { return m_select; }
    // Orders the rows anew (see KeyedSelect::setOrder) and forgets the rows read.
    void setOrder(const QString& orderBy);
    // Forgets the rows read and the count; the added rows that left the selection go.
    void requery();

    QStringList columnNames() const override { return m_select.columnNames(); }
    int count() override;
    std::optional<RowRef> first() override;
    std::optional<RowRef> last() override;
    std::optional<RowRef> next(const RowRef& row) override;
    std::optional<RowRef> previous(const RowRef& row) override;
    std::optional<RowRef> at(int position) override;
    int position(RowRef& row) override;
    std::optional<RowRef> locate(qint64 key) override;
    // Only a column that shows a column of the table unchanged can be searched.
    std::optional<RowRef> find(const RowRef* from, int column, FindOp op, const QVariant& value) override;

    // The row inserted with that key joins the end.
    RowRef added(qint64 key);
    // The row was deleted here; the row that followed it, now in its place.
    std::optional<RowRef> removed(const RowRef& row);
    // The row's values read again by its key; gone when it is no longer in the table.
    void reread(RowRef& row);
    void markGone(RowRef& row);

private:
    struct Held {
        QVariantList values;
        bool gone = false;
    };
    using Condition = KeyedSelect::Condition;

    void adoptPrepared();
    QSqlQuery& run(const Statement& statement);
    std::vector<Held> read(const Statement& statement);
    int queryCount();
    std::vector<Condition> notAdded() const;
    std::vector<Held> readBlock(const std::vector<Condition>& conditions, int fixed, bool forward, int offset = 0);
    std::vector<Held> readFrom(const QVariantList& row, bool forward);
    int countBefore(const QVariantList& row);

    int indexOf(qint64 key) const;
    RowRef ref(int index) const;
    RowRef addedRef(int index);
    std::optional<RowRef> firstAdded();
    std::optional<RowRef> lastOfSelect();
    std::optional<RowRef> held(std::vector<Held> rows, std::optional<int> before, std::optional<int> after);
    void hold(std::vector<Held> rows, std::optional<int> before, std::optional<int> after);
    bool extend(bool forward);
    int windowStart();
    void settleCount();

    QSqlDatabase m_db;
    KeyedSelect m_select;
    QHash<QString, QSqlQuery> m_statements;
    std::optional<int> m_selectCount; // rows of the SELECT, the added ones left out

    std::vector<qint64> m_added;
    QHash<qint64, Held> m_addedRows;

    std::deque<Held> m_window;
    QSet<qint64> m_windowKeys;
    std::optional<int> m_before, m_after; // rows of the SELECT before and after the window
    mutable int m_hint = 0;
};
