/*
 * Splits the text of a one-table SELECT into its clauses and puts them together again as
 * statements that read, count or match its rows from any place in the order. Parse cuts the text
 * by token offsets, orderBy turns the ORDER BY into terms with the key last, and describe then
 * prepares the first statement to check it and name its columns. The statements are built in
 * select, to which rows adds order and limit, while seek supplies the conditions that start a
 * block at a given row. Values travel beside the text they belong to and are appended in the order
 * of the markers, which are bound by position.
 */
#include "core/data/keyedselect.h"

#include "core/data/apperror.h"
#include "core/data/columnorigin.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/sqlscan.h"
#include "core/data/tablesql.h"

#include <QSqlError>
#include <algorithm>

namespace {

// A keyword as written, not a quoted name that reads like one.
bool IsKeyword(const QString& sql, const SqlToken& token, const char* keyword) {
    return token.is(keyword) && sql[token.start].isLetter();
}

// The bounds are offsets into the SQL text, not token indexes: a marker at `from` counts, one at
// `to` does not.
int MarkersIn(const std::vector<SqlToken>& tokens, int from, int to) {
    int n = 0;
    for (const SqlToken& t : tokens)
        n += t.start >= from && t.start < to && t.text == QLatin1String("?");
    return n;
}

// Bound the way a value is bound: a null QVariant or a null string is SQL's Null.
bool IsNull(const QVariant& value) {
    // In Qt 6 a QVariant that holds a null QString is not null itself, so the string is asked too.
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull());
}

} // namespace

// Cuts the list at its outermost commas; a comma inside parentheses, as in substr(a, 1, 4), stays
// in its term. Each term is then trimmed from its right end. "a DESC, b" gives a, descending with
// Nulls last, and b, ascending with Nulls first.
std::vector<OrderTerm> ParseOrderBy(const QString& orderBy, const QVariantList& binds) {
    std::vector<OrderTerm> terms;
    const std::vector<SqlToken> t = ScanSql(orderBy);
    size_t first = 0;
    int start = 0;
    int bind = 0;
    // The one pass beyond the last token closes the last term, which no comma ends.
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && !(t[i].depth == 0 && t[i].text == QLatin1String(",")))
            continue;
        size_t last = i;
        int exprEnd = i < t.size() ? t[i].start : int(orderBy.size());
        OrderTerm term;
        std::optional<bool> nullsFirst;
        // NULLS FIRST or LAST stands after the direction, so it is taken off first; only then is
        // ASC or DESC the term's last token.
        if (last >= first + 2 && IsKeyword(orderBy, t[last - 2], "NULLS") &&
            (IsKeyword(orderBy, t[last - 1], "FIRST") || IsKeyword(orderBy, t[last - 1], "LAST"))) {
            nullsFirst = t[last - 1].is("FIRST");
            exprEnd = t[last - 2].start;
            last -= 2;
        }
        if (last > first && (IsKeyword(orderBy, t[last - 1], "ASC") || IsKeyword(orderBy, t[last - 1], "DESC"))) {
            term.desc = t[last - 1].is("DESC");
            exprEnd = t[last - 1].start;
        }
        // SQLite holds Null smaller than any value: without a NULLS clause Nulls come first
        // ascending and last descending.
        term.nullsFirst = nullsFirst.value_or(!term.desc);
        term.expr = orderBy.mid(start, exprEnd - start).trimmed();
        const int marks = MarkersIn(t, start, exprEnd);
        // Each term takes as many values as it has markers, and `bind` moves on to the next term's
        // first value.
        term.binds = binds.mid(bind, marks);
        bind += marks;
        // Empty text, or nothing between two commas, gives no term.
        if (!term.expr.isEmpty())
            terms.push_back(term);
        first = i + 1;
        start = i < t.size() ? t[i].end : int(orderBy.size());
    }
    return terms;
}

std::optional<KeyedSelect> KeyedSelect::Parse(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    const std::vector<SqlToken> t = ScanSql(sql);
    // The shortest statement taken has four tokens: SELECT, a column, FROM and a table.
    if (t.size() < 4 || !t[0].is("SELECT") || t[1].is("DISTINCT"))
        return std::nullopt;
    size_t from = 1;
    // Only a FROM outside parentheses ends the columns; one in a subquery lies deeper. A marker
    // before it is refused because no values are kept for the columns.
    while (from < t.size() && !(t[from].depth == 0 && t[from].is("FROM"))) {
        if (t[from].text == QLatin1String("?"))
            return std::nullopt;
        ++from;
    }
    if (from + 1 >= t.size() || !t[from + 1].word || IsClauseKeyword(t[from + 1]))
        return std::nullopt;
    const SqlToken& table = t[from + 1];
    size_t i = from + 2;
    QString alias;
    if (i + 1 < t.size() && t[i].is("AS")) {
        alias = t[i + 1].text;
        i += 2;
    } else if (i < t.size() && t[i].word && !IsClauseKeyword(t[i])) {
        alias = t[i].text;
        ++i;
    }
    // One table: what follows it starts a clause (not a comma or a join).
    if (i < t.size() && !(t[i].is("WHERE") || t[i].is("ORDER") || t[i].is("LIMIT")))
        return std::nullopt;
    const int whereStart = i < t.size() && t[i].is("WHERE") ? t[i].end : -1;
    int orderStart = -1, orderExpr = -1, limitStart = -1;
    // Finds where the clauses begin, outside parentheses only, so that an ORDER BY or LIMIT within
    // a subquery of the WHERE is passed over.
    for (; i < t.size(); ++i) {
        const SqlToken& k = t[i];
        if (k.depth > 0)
            continue;
        if (k.is("GROUP") || k.is("HAVING") || k.is("UNION") || k.is("EXCEPT") || k.is("INTERSECT") || k.is("WINDOW"))
            return std::nullopt;
        if (k.is("ORDER") && i + 1 < t.size() && t[i + 1].is("BY") && orderStart < 0) {
            orderStart = k.start;
            orderExpr = t[i + 1].end;
        } else if (k.is("LIMIT") && limitStart < 0) {
            limitStart = k.start;
        }
    }
    const int end = int(sql.size());
    // Each clause runs to the start of the next one present, or to the end of the text: without an
    // ORDER BY the WHERE ends at the LIMIT.
    const int afterOrder = limitStart >= 0 ? limitStart : end;
    const int whereEnd = orderStart >= 0 ? orderStart : afterOrder;

    KeyedSelect s;
    s.m_tableText = sql.mid(table.start, table.end - table.start);
    s.m_table =
        s.m_tableText.startsWith(QStringLiteral("main."), Qt::CaseInsensitive) ? s.m_tableText.mid(5) : s.m_tableText;
    s.m_from = alias.isEmpty() ? s.m_tableText : s.m_tableText + ' ' + QuoteName(alias);
    // Once a table has an alias, SQL no longer knows it by its own name there, so the key must be
    // qualified by the alias.
    s.m_key = (alias.isEmpty() ? s.m_tableText : QuoteName(alias)) + QStringLiteral(".rowid");
    s.m_columns = sql.mid(t[0].end, t[from].start - t[0].end).trimmed();
    // The values come in the order of the text: first those of the WHERE, then those of the ORDER
    // BY, and the LIMIT takes the rest. With one marker in each, they get values 0, 1 and 2.
    int bind = 0;
    if (whereStart >= 0) {
        s.m_where = sql.mid(whereStart, whereEnd - whereStart).trimmed();
        const int marks = MarkersIn(t, whereStart, whereEnd);
        s.m_whereBinds = binds.mid(bind, marks);
        bind += marks;
    }
    if (orderExpr >= 0) {
        s.m_orderText = sql.mid(orderExpr, afterOrder - orderExpr).trimmed();
        const int marks = MarkersIn(t, orderExpr, afterOrder);
        s.m_orderBinds = binds.mid(bind, marks);
        bind += marks;
    }
    if (limitStart >= 0) {
        s.m_tail = sql.mid(limitStart).trimmed();
        s.m_tailBinds = binds.mid(bind);
    }
    // Must come before describe, which prepares a statement built from the terms.
    s.orderBy(s.m_orderText, s.m_orderBinds);
    // The rowid read first names the table's INTEGER PRIMARY KEY; a table without one (or a view)
    // has no key that lasts, and a statement that does not prepare is reported when it is run.
    QString key;
    try {
        key = s.describe(db);
    } catch (const AppError&) {
        return std::nullopt;
    }
    if (key.isEmpty() || key.compare(QStringLiteral("rowid"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    s.m_keyColumn = key;
    return s;
}

// The terms of the order, and last the key in the direction an index over the terms gives it:
// backwards when every term runs backwards.
void KeyedSelect::orderBy(const QString& text, const QVariantList& binds) {
    m_orderText = text;
    m_orderBinds = binds;
    m_order = ParseOrderBy(text, binds);
    // all_of is true of an empty list, so the first test keeps the key ascending when there are no
    // terms. "a DESC, b DESC" runs the key backwards, "a DESC, b" forwards.
    const bool allDesc =
        !m_order.empty() && std::all_of(m_order.begin(), m_order.end(), [](const OrderTerm& o) { return o.desc; });
    m_order.push_back({m_key, allDesc, !allDesc, {}});
}

// The new order comes without values, so its text may hold no ? marker. Where the SELECT has a
// LIMIT, the order also decides which rows it picks, so the selection itself can change.
void KeyedSelect::setOrder(const QSqlDatabase& db, const QString& orderBy) {
    // The whole object is copied because orderBy has replaced the text, the values and the terms
    // by the time describe can fail.
    const KeyedSelect previous = *this;
    this->orderBy(orderBy.trimmed(), {});
    try {
        describe(db);
    } catch (...) {
        *this = previous;
        throw;
    }
}

// Prepares the statement of the first rows, which checks it, and takes the names and origins of
// the columns; the order terms' values are unnamed. The origin of the key, the rowid read first.
QString KeyedSelect::describe(const QSqlDatabase& db) {
    auto q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(true);
    // The limit is a marker in the text, so this is the statement of a first block of any size;
    // the 0 given here is not bound.
    if (!q->prepare(rows({}, 0, true, 0).sql))
        throw DbErrorFrom(q->lastError(), m_table);
    const ResultColumns columns = ResultColumnsOf(*q, m_tableText);
    const int terms = int(m_order.size()) - 1;
    // Drops the key and the order terms from the result's columns and puts a blank for each term,
    // so that an index here is the row's index less one. With two terms, result column 3 is the
    // SELECT's first column and has index 2.
    m_names = QStringList(terms, QString()) + columns.names.mid(1 + terms);
    m_origins = QStringList(terms, QString()) + columns.origins.mid(1 + terms);
    m_prepared = q;
    return columns.origins.value(0);
}

// Hands the query over once; a later call gets an empty QSqlQuery until describe prepares another.
QSqlQuery KeyedSelect::takePrepared() {
    QSqlQuery prepared = m_prepared ? std::move(*m_prepared) : QSqlQuery();
    m_prepared.reset();
    return prepared;
}

// ORDER BY refers to a result column by its number, which repeats neither the expression nor its
// markers. The key is column 1 and the terms follow: with two terms, terms 0, 1 and 2 give 2, 3
// and 1.
QString KeyedSelect::orderNumber(int term) const {
    return QString::number(term + 1 == int(m_order.size()) ? 1 : 2 + term);
}

// The rows of the selection (or their count) that meet the conditions.
Statement KeyedSelect::select(bool count, const std::vector<Condition>& conditions, bool inSelection) const {
    // The values are appended in step with the text: those of the order terms, then the
    // selection's, then the conditions'. A change to the order of the text must move the values
    // with it. A count has no order terms and so none of their values.
    Statement s{QStringLiteral("SELECT count(*) FROM ") + m_from, {}};
    if (!count) {
        // The key, the order terms and the SELECT's columns.
        s.sql = QStringLiteral("SELECT ") + m_key;
        for (size_t i = 0; i + 1 < m_order.size(); ++i) {
            s.sql += QStringLiteral(", (") + m_order[i].expr + ')';
            s.binds += m_order[i].binds;
        }
        s.sql += QStringLiteral(", ") + m_columns + QStringLiteral(" FROM ") + m_from;
    }
    QStringList where;
    // The conditions stay outside the subquery: with LIMIT 10 they choose among those ten rows,
    // not ten rows among those that meet them.
    if (inSelection && !m_tail.isEmpty()) {
        // A LIMIT picks its rows in the order; the selection is those rows.
        QString rows = QStringLiteral("SELECT ") + m_key + QStringLiteral(" FROM ") + m_from;
        if (!m_where.isEmpty())
            rows += QStringLiteral(" WHERE ") + m_where;
        if (!m_orderText.isEmpty())
            rows += QStringLiteral(" ORDER BY ") + m_orderText;
        where << m_key + QStringLiteral(" IN (") + rows + ' ' + m_tail + ')';
        s.binds += m_whereBinds + m_orderBinds + m_tailBinds;
    } else if (inSelection && !m_where.isEmpty()) {
        where << '(' + m_where + ')';
        s.binds += m_whereBinds;
    }
    // The parentheses keep an OR within one condition from reaching across the AND that joins
    // them.
    for (const Condition& c : conditions) {
        where << '(' + c.sql + ')';
        s.binds += c.binds;
    }
    if (!where.isEmpty())
        s.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return s;
}

// `fixed` must be less than the number of terms with the key, so that the key at least is left to
// order by; the parts from seek keep to this.
Statement KeyedSelect::rows(const std::vector<Condition>& conditions, int fixed, bool forward, int limit,
                            int offset) const {
    Statement s = select(false, conditions, true);
    QStringList order;
    for (int i = fixed; i < int(m_order.size()); ++i) {
        // Backward turns both the direction and the place of the Nulls, which gives the exact
        // reverse of the forward order.
        const bool desc = forward ? m_order[i].desc : !m_order[i].desc;
        const bool nullsFirst = forward ? m_order[i].nullsFirst : !m_order[i].nullsFirst;
        QString term = orderNumber(i) + (desc ? QStringLiteral(" DESC") : QString());
        // The two are equal just when the Nulls do not lie where SQLite puts them by default;
        // otherwise the clause is left out. "a DESC" read backward is ascending with Nulls first,
        // a plain term.
        if (nullsFirst == desc)
            term += nullsFirst ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
        order << term;
    }
    s.sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ?");
    s.binds << limit;
    // Without an offset the text has no OFFSET, and so stays the one that describe prepared.
    if (offset > 0) {
        s.sql += QStringLiteral(" OFFSET ?");
        s.binds << offset;
    }
    return s;
}

Statement KeyedSelect::count(const std::vector<Condition>& conditions) const {
    return select(true, conditions, true);
}

Statement KeyedSelect::matching(const std::vector<Condition>& conditions, bool inSelection) const {
    return select(false, conditions, inSelection);
}

// Keys 3 and 8 give IN (?,?). SQLite also takes an empty list: IN () is true of no row and NOT IN
// () of every row.
KeyedSelect::Condition KeyedSelect::keyIn(const std::vector<qint64>& keys, bool in) const {
    Condition c{m_key + (in ? QStringLiteral(" IN (") : QStringLiteral(" NOT IN (")), {}};
    QStringList marks;
    for (qint64 key : keys) {
        marks << QStringLiteral("?");
        c.binds << key;
    }
    c.sql += marks.join(',') + ')';
    return c;
}

// The conditions of a part are joined by AND, the parts by OR. No parts give 0, which no row
// meets; each part must hold at least one condition.
KeyedSelect::Condition KeyedSelect::AnyOf(const std::vector<Part>& parts) {
    Condition any;
    QStringList alternatives;
    for (const Part& part : parts) {
        QStringList all;
        for (const Condition& c : part.conditions) {
            all << '(' + c.sql + ')';
            any.binds += c.binds;
        }
        alternatives << '(' + all.join(QStringLiteral(" AND ")) + ')';
    }
    any.sql = alternatives.isEmpty() ? QStringLiteral("0") : alternatives.join(QStringLiteral(" OR "));
    return any;
}

// Goes from the key back to the first term, so that the nearest rows come first. For the order a,
// b and a row with key 7, a 1 and b 2, forward: a IS 1, b IS 2 and key > 7; then a IS 1 and b > 2;
// then a > 1. They fix 2, 1 and 0 terms.
std::vector<KeyedSelect::Part> KeyedSelect::seek(const QVariantList& row, bool forward, bool inclusive) const {
    const int n = int(m_order.size());
    // A row holds its key at 0 and term i at 1 + i, while the key is the last of the terms.
    const auto value = [&](int term) { return row.value(term + 1 == n ? 0 : 1 + term); };
    const auto operand = [&](int term) { return term + 1 == n ? m_key : '(' + m_order[term].expr + ')'; };
    std::vector<Part> parts;
    for (int i = n - 1; i >= 0; --i) {
        std::vector<Condition> equal;
        // IS, unlike =, also holds between two Nulls, so rows that share a Null in an earlier term
        // are found.
        for (int j = 0; j < i; ++j)
            equal.push_back({operand(j) + QStringLiteral(" IS ?"), m_order[j].binds + QVariantList{value(j)}});
        const bool desc = forward ? m_order[i].desc : !m_order[i].desc;
        const bool nullsFirst = forward ? m_order[i].nullsFirst : !m_order[i].nullsFirst;
        const QVariant v = value(i);
        const auto part = [&](const QString& sql, const QVariantList& binds, int fixed) {
            Part p{equal, fixed};
            p.conditions.push_back({sql, binds});
            parts.push_back(p);
        };
        // Only the row itself equals the row in every term and the key, so `inclusive` matters in
        // this comparison alone.
        if (i + 1 == n) {
            const QString op = (desc ? QStringLiteral("<") : QStringLiteral(">")) + (inclusive ? "=" : "");
            part(operand(i) + ' ' + op + QStringLiteral(" ?"), {v}, i);
        } else if (IsNull(v)) {
            // After a Null come the rows with a value, if Nulls lead. If they come last, no row
            // follows in this term and there is no part.
            if (nullsFirst)
                part(operand(i) + QStringLiteral(" IS NOT NULL"), m_order[i].binds, i);
        } else {
            part(operand(i) + (desc ? QStringLiteral(" < ?") : QStringLiteral(" > ?")),
                 m_order[i].binds + QVariantList{v}, i);
            // A comparison with Null is not true, so the part above leaves the Nulls out and they
            // follow as their own part. All its rows are Null in this term, which therefore counts
            // as fixed too.
            if (!nullsFirst)
                part(operand(i) + QStringLiteral(" IS NULL"), m_order[i].binds, i + 1);
        }
    }
    return parts;
}
