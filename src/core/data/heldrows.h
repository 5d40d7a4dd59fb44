#pragma once
#include "core/data/rowsource.h"

#include <QSqlDatabase>
#include <vector>

// Every row of a SELECT, read at once and held: the rows of a statement over several tables, or
// of one that groups them, which no key addresses. A row's key is its position.
class HeldRows : public RowSource {
public:
    HeldRows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds);

    QStringList columnNames() const override { return m_names; }
    int count() override { return int(m_rows.size()); }
    std::optional<RowRef> first() override { return at(0); }
    std::optional<RowRef> last() override { return at(count() - 1); }
    std::optional<RowRef> next(const RowRef& row) override { return at(*row.before + 1); }
    std::optional<RowRef> previous(const RowRef& row) override { return at(*row.before - 1); }
    std::optional<RowRef> at(int position) override;
    int position(RowRef& row) override { return *row.before; }
    std::optional<RowRef> locate(qint64 key) override;
    std::optional<RowRef> find(const RowRef* from, int column, FindOp op, const QVariant& value) override;

private:
    QStringList m_names;
    std::vector<QVariantList> m_rows; // each its position, then its values
};
