#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

// One term of an ORDER BY list: the expression as written (with any COLLATE), its direction and
// where its Nulls sort, and the values of the ? markers in it.
struct OrderTerm {
    QString expr;
    bool desc = false;
    bool nullsFirst = true;
    QVariantList binds;
};

// The terms of an ORDER BY list (the text after ORDER BY); `binds` are the values of its ? markers.
std::vector<OrderTerm> ParseOrderBy(const QString& orderBy, const QVariantList& binds = {});

// A statement with the values of its ? markers, in their order.
struct Statement {
    QString sql;
    QVariantList binds;
};

// A SELECT over one table with an INTEGER PRIMARY KEY (the table's own key or the hidden
// vorna_rowid), split into its parts, and the statements that read its rows a block at a time.
//
// Its rows are read as [key, the value of each ORDER BY term..., the SELECT's columns...], in the
// SELECT's order followed by the key, which makes the order total. From any row read so, the rows
// after it (or before it) are a run of parts, each a plain condition on the terms that an index
// over the order serves: the rows whose terms equal the row's up to one term and follow it in that
// term. Read one part after the other, they give the rows in order without counting from the first.
class KeyedSelect {
public:
    // The parts of `sql` and its table's key; nullopt for any other statement (a join, GROUP BY,
    // DISTINCT, a compound, a table without an INTEGER PRIMARY KEY, a ? marker among the columns)
    // and for one that does not prepare, whose error comes when it is run.
    static std::optional<KeyedSelect> Parse(const QSqlDatabase& db, const QString& sql, const QVariantList& binds);

    // Orders the rows by `orderBy` in place of the SELECT's own ORDER BY; throws, and keeps the
    // previous order, when the statements no longer prepare.
    void setOrder(const QSqlDatabase& db, const QString& orderBy);

    const QString& table() const { return m_table; }         // as written, without "main."
    const QString& tableText() const { return m_tableText; } // as written
    const QString& keyColumn() const { return m_keyColumn; }
    // The values of a row after its key: the order terms' (unnamed), then the SELECT's columns; and
    // for each the column of the table it shows unchanged, or "" for an expression.
    const QStringList& columnNames() const { return m_names; }
    const QStringList& columnOrigins() const { return m_origins; }
    int orderTerms() const { return int(m_order.size()) - 1; }
    // The prepared statement of the first rows, when it was not yet taken.
    QSqlQuery takePrepared();

    // A condition of a WHERE clause with its values.
    struct Condition {
        QString sql;
        QVariantList binds;
    };
    // One part of the rows after a row: its conditions, and how many leading order terms they fix.
    struct Part {
        std::vector<Condition> conditions;
        int fixed = 0;
    };

    // The parts of the rows after `row` (forward) or before it (backward), in the order they follow
    // one another; `inclusive` counts the row itself among them.
    std::vector<Part> seek(const QVariantList& row, bool forward, bool inclusive) const;

    // The rows of the selection that meet the conditions, forward or backward in the order, the
    // first `fixed` order terms left out of the ORDER BY (the conditions hold them equal).
    Statement rows(const std::vector<Condition>& conditions, int fixed, bool forward, int limit, int offset = 0) const;
    Statement count(const std::vector<Condition>& conditions) const;
    // The rows of the table that meet the conditions, in no order; only those of the selection
    // when `inSelection`.
    Statement matching(const std::vector<Condition>& conditions, bool inSelection) const;
    // The condition that a row is (or is not) one of the keys.
    Condition keyIn(const std::vector<qint64>& keys, bool in) const;
    // The condition that a row belongs to one of the parts.
    static Condition AnyOf(const std::vector<Part>& parts);

private:
    Statement select(bool count, const std::vector<Condition>& conditions, bool inSelection) const;
    void orderBy(const QString& text, const QVariantList& binds);
    QString describe(const QSqlDatabase& db);
    QString orderNumber(int term) const;

    QString m_table, m_tableText, m_from, m_key, m_keyColumn, m_columns;
    QString m_where; // the SELECT's condition, without WHERE
    QVariantList m_whereBinds;
    QString m_orderText; // the ORDER BY list as written
    QVariantList m_orderBinds;
    QString m_tail; // a LIMIT clause as written
    QVariantList m_tailBinds;
    std::vector<OrderTerm> m_order; // the ORDER BY terms and last the key
    QStringList m_names, m_origins;
    std::shared_ptr<QSqlQuery> m_prepared;
};
