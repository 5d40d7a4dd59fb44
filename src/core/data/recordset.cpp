#include "core/data/recordset.h"

#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/sqlscan.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>

namespace {
const QString kHiddenKey = QStringLiteral("vorna_rowid");
constexpr int kBlockSize = 64;    // rows read together when one of them is needed
constexpr int kCacheLimit = 4096; // rows kept for display before the cache starts again

QString Quoted(const QString& name) {
    return '"' + QString(name).replace('"', QStringLiteral("\"\"")) + '"';
}

AppError NoCurrentRecord() {
    return AppError(kErrNoCurrentRecord,
                    QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}
AppError DeletedError() {
    return AppError(kErrDeleted, QStringLiteral("Record is deleted."));
}
AppError ChangedError() {
    return AppError(kErrChanged, QStringLiteral("The record was changed by another user since it was read."));
}

QString StripSemicolon(QString sql) {
    sql = sql.trimmed();
    while (sql.endsWith(';'))
        sql = sql.chopped(1).trimmed();
    return sql;
}

bool Matches(const QVariant& value, Recordset::FindOp op, const QVariant& wanted) {
    if (value.isNull() || wanted.isNull())
        return false;
    if (op == Recordset::FindOp::Like) {
        QString pattern;
        for (const QChar c : wanted.toString())
            pattern += c == '%' ? QStringLiteral(".*") : c == '_' ? QStringLiteral(".") : QRegularExpression::escape(c);
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern),
                                    QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption);
        return re.match(value.toString()).hasMatch();
    }
    if (value.typeId() == QMetaType::QString || wanted.typeId() == QMetaType::QString)
        return value.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
    return QVariant::compare(value, wanted) == QPartialOrdering::Equivalent;
}
} // namespace

Recordset::Recordset(const QSqlDatabase& db) : m_db(db) {}

Recordset::Recordset(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) : m_db(db) {
    Open(sql, binds);
}

// ---- opening ----------------------------------------------------------------------------------

void Recordset::Open(const QString& sql, const QVariantList& binds) {
    Close();
    m_sql = StripSemicolon(sql);
    m_binds = binds;
    if (parseKeyed(m_sql))
        readKeys();
    else
        openSnapshot();
    m_open = true;
    setPosition(0);
}

void Recordset::Close() {
    m_open = false;
    m_table.clear();
    m_keyColumn.clear();
    m_tableColumns.clear();
    m_allColumns.clear();
    m_visible.clear();
    m_fields.clear();
    m_keys.clear();
    m_added.clear();
    m_cache.clear();
    m_blockQuery = QSqlQuery();
    m_snapshot.clear();
    m_pos = -1;
    m_currentDeleted = false;
    m_current.reset();
    CancelUpdate();
}

// Splits a SELECT over one table into its parts and finds the table's key; false for any other
// statement, which is then read whole.
bool Recordset::parseKeyed(const QString& sql) {
    const std::vector<SqlToken> t = ScanSql(sql);
    if (t.size() < 4 || !t[0].is("SELECT") || t[1].is("DISTINCT"))
        return false;
    size_t from = 1;
    while (from < t.size() && !(t[from].depth == 0 && t[from].is("FROM"))) {
        if (t[from].text == QLatin1String("?"))
            return false;
        ++from;
    }
    if (from + 1 >= t.size() || !t[from + 1].word || IsClauseKeyword(t[from + 1]))
        return false;
    const SqlToken& table = t[from + 1];
    size_t i = from + 2;
    int restStart = table.end;
    QString alias;
    if (i + 1 < t.size() && t[i].is("AS")) {
        alias = t[i + 1].text;
        restStart = t[i + 1].end;
        i += 2;
    } else if (i < t.size() && t[i].word && !IsClauseKeyword(t[i])) {
        alias = t[i].text;
        restStart = t[i].end;
        ++i;
    }
    // One table: what follows it starts a clause (not a comma or a join).
    if (i < t.size() && !(t[i].is("WHERE") || t[i].is("ORDER") || t[i].is("LIMIT")))
        return false;
    int orderStart = -1, orderExpr = -1, limitStart = -1;
    for (; i < t.size(); ++i) {
        const SqlToken& k = t[i];
        if (k.depth > 0)
            continue;
        if (k.is("GROUP") || k.is("HAVING") || k.is("UNION") || k.is("EXCEPT") || k.is("INTERSECT") || k.is("WINDOW"))
            return false;
        if (k.is("ORDER") && i + 1 < t.size() && t[i + 1].is("BY") && orderStart < 0) {
            orderStart = k.start;
            orderExpr = t[i + 1].end;
        } else if (k.is("LIMIT") && limitStart < 0) {
            limitStart = k.start;
        }
    }
    const int end = sql.size();
    const int afterOrder = limitStart >= 0 ? limitStart : end;

    QString name = table.text;
    if (name.startsWith(QStringLiteral("main."), Qt::CaseInsensitive))
        name = name.mid(5);
    const int dot = name.indexOf('.');
    QSqlQuery info =
        PrepareBound(m_db, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?)"),
                     {dot < 0 ? name : name.mid(dot + 1), dot < 0 ? QStringLiteral("main") : name.left(dot)});
    if (!info.exec())
        throw DbErrorFrom(info.lastError(), name);
    QStringList columns, keys;
    while (info.next()) {
        columns << info.value(0).toString();
        if (info.value(2).toInt() > 0)
            keys << (info.value(1).toString().compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0
                         ? info.value(0).toString()
                         : QString());
    }
    if (keys.size() != 1 || keys[0].isEmpty())
        return false;

    m_table = name;
    m_tableText = sql.mid(table.start, table.end - table.start);
    m_alias = alias.isEmpty() ? QString() : Quoted(alias);
    m_columns = sql.mid(t[0].end, t[from].start - t[0].end).trimmed();
    m_where = sql.mid(restStart, (orderStart >= 0 ? orderStart : afterOrder) - restStart).trimmed();
    m_orderBy = orderExpr >= 0 ? sql.mid(orderExpr, afterOrder - orderExpr).trimmed() : QString();
    m_tail = limitStart >= 0 ? sql.mid(limitStart).trimmed() : QString();
    m_keyColumn = keys[0];
    m_tableColumns = columns;

    // The block query reads rows by key: the key first, then the SELECT's own columns.
    const QString qualifiedKey = (m_alias.isEmpty() ? m_tableText : m_alias) + '.' + Quoted(m_keyColumn);
    QStringList marks;
    for (int n = 0; n < kBlockSize; ++n)
        marks << QStringLiteral("?");
    m_blockQuery = PrepareBound(m_db,
                                QStringLiteral("SELECT %1, %2 FROM %3 %4 WHERE %1 IN (%5)")
                                    .arg(qualifiedKey, m_columns, m_tableText, m_alias, marks.join(',')),
                                {});
    for (int n = 0; n < kBlockSize; ++n)
        m_blockQuery.addBindValue(QVariant());
    if (!m_blockQuery.exec())
        throw DbErrorFrom(m_blockQuery.lastError(), m_table);
    const QSqlRecord record = m_blockQuery.record();
    m_blockQuery.finish();
    for (int c = 0; c < record.count(); ++c) {
        m_allColumns << record.fieldName(c);
        if (c > 0 && record.fieldName(c).compare(kHiddenKey, Qt::CaseInsensitive) != 0) {
            m_visible << c;
            m_fields << record.fieldName(c);
        }
    }
    return true;
}

void Recordset::readKeys() {
    const QString qualifiedKey = (m_alias.isEmpty() ? m_tableText : m_alias) + '.' + Quoted(m_keyColumn);
    QString sql = QStringLiteral("SELECT %1 FROM %2 %3 %4").arg(qualifiedKey, m_tableText, m_alias, m_where);
    if (!m_orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_orderBy;
    sql += ' ' + m_tail;
    QSqlQuery q = PrepareBound(m_db, sql, m_binds);
    if (!q.exec())
        throw DbErrorFrom(q.lastError(), m_table);
    std::vector<Key> keys;
    while (q.next())
        keys.push_back(q.value(0).toLongLong());
    if (q.lastError().isValid())
        throw DbErrorFrom(q.lastError(), m_table);
    q.finish();
    m_keys = std::move(keys);
    m_cache.clear();

    // Rows added here since the open keep their place at the end.
    std::vector<Key> added;
    for (Key key : m_added) {
        const auto it = std::find(m_keys.begin(), m_keys.end(), key);
        if (it != m_keys.end()) {
            m_keys.erase(it);
            added.push_back(key);
        }
    }
    m_keys.insert(m_keys.end(), added.begin(), added.end());
    m_added = added;
}

void Recordset::openSnapshot() {
    QSqlQuery q = PrepareBound(m_db, m_sql, m_binds);
    if (!q.exec())
        throw DbErrorFrom(q.lastError());
    const QSqlRecord record = q.record();
    for (int c = 0; c < record.count(); ++c) {
        m_allColumns << record.fieldName(c);
        if (record.fieldName(c).compare(kHiddenKey, Qt::CaseInsensitive) != 0) {
            m_visible << c;
            m_fields << record.fieldName(c);
        }
    }
    while (q.next()) {
        QVariantList values;
        for (int c = 0; c < record.count(); ++c)
            values << q.value(c);
        m_snapshot.push_back(values);
    }
    if (q.lastError().isValid())
        throw DbErrorFrom(q.lastError());
}

void Recordset::Requery() {
    CancelUpdate();
    if (IsReadOnly()) {
        const QString sql = m_sql;
        const QVariantList binds = m_binds;
        Open(sql, binds);
        return;
    }
    readKeys();
    setPosition(0);
}

void Recordset::SetSort(const QString& orderBy) {
    if (IsReadOnly())
        throw AppError(kErrDatabase, QStringLiteral("This recordset cannot be sorted."));
    const QString previous = m_orderBy;
    m_orderBy = orderBy;
    try {
        Requery();
    } catch (const AppError&) {
        m_orderBy = previous;
        throw;
    }
}

// ---- position -----------------------------------------------------------------------------------

int Recordset::size() const {
    return IsReadOnly() ? int(m_snapshot.size()) : int(m_keys.size());
}

int Recordset::RecordCount() const {
    return size();
}

bool Recordset::IsBOF() const {
    return size() == 0 || m_pos < 0;
}

bool Recordset::IsEOF() const {
    return size() == 0 || (m_pos >= size() && !m_currentDeleted);
}

bool Recordset::hasCurrent() const {
    return m_open && m_pos >= 0 && m_pos < size() && !m_currentDeleted;
}

void Recordset::setPosition(int position) {
    m_pos = std::clamp(position, -1, size());
    m_currentDeleted = false;
    m_current.reset();
}

// Moving away from a row with pending edits writes them first.
void Recordset::finishPendingEdit() {
    if (EditMode())
        Update();
}

void Recordset::MoveFirst() {
    finishPendingEdit();
    setPosition(0);
}

void Recordset::MoveLast() {
    finishPendingEdit();
    setPosition(size() - 1);
}

void Recordset::MoveNext() {
    finishPendingEdit();
    if (IsEOF())
        throw NoCurrentRecord();
    // After a Delete the row that followed the deleted one already stands at its position.
    setPosition(m_currentDeleted ? m_pos : m_pos + 1);
}

void Recordset::MovePrevious() {
    finishPendingEdit();
    if (IsBOF())
        throw NoCurrentRecord();
    setPosition(m_pos - 1);
}

void Recordset::Move(int position) {
    finishPendingEdit();
    if (position < 0 || position >= size())
        throw NoCurrentRecord();
    setPosition(position);
}

Recordset::Key Recordset::Bookmark() const {
    if (!hasCurrent())
        throw NoCurrentRecord();
    return IsReadOnly() ? m_pos : m_keys[m_pos];
}

bool Recordset::SetBookmark(Key key) {
    finishPendingEdit();
    if (IsReadOnly()) {
        if (key < 0 || key >= size())
            return false;
        setPosition(int(key));
        return true;
    }
    const auto it = std::find(m_keys.begin(), m_keys.end(), key);
    if (it == m_keys.end())
        return false;
    setPosition(int(it - m_keys.begin()));
    return true;
}

bool Recordset::Find(const QString& column, FindOp op, const QVariant& value) {
    finishPendingEdit();
    const int start = std::max(m_pos, 0);
    const QVariant wanted = ToStored(value);
    if (IsReadOnly()) {
        const int c = columnIndex(column);
        for (int p = start; p < size(); ++p)
            if (Matches(m_snapshot[p][c], op, wanted)) {
                setPosition(p);
                return true;
            }
    } else {
        const int c = columnIndex(column);
        if (!m_tableColumns.contains(m_allColumns[c], Qt::CaseInsensitive))
            throw AppError(kErrDatabase, QStringLiteral("The field %1 cannot be searched.").arg(column));
        const QString condition = op == FindOp::Like ? QStringLiteral("LIKE ?") : QStringLiteral("= ? COLLATE NOCASE");
        QSqlQuery q = PrepareBound(m_db,
                                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 %4")
                                       .arg(Quoted(m_keyColumn), m_tableText, Quoted(m_allColumns[c]), condition),
                                   {wanted});
        if (!q.exec())
            throw DbErrorFrom(q.lastError(), m_table);
        QSet<Key> found;
        while (q.next())
            found.insert(q.value(0).toLongLong());
        q.finish();
        for (int p = start; p < size(); ++p)
            if (found.contains(m_keys[p])) {
                setPosition(p);
                return true;
            }
    }
    setPosition(size());
    return false;
}

// ---- values -------------------------------------------------------------------------------------

void Recordset::fetchBlock(int position) const {
    if (m_cache.size() > kCacheLimit)
        m_cache.clear();
    const int first = position - position % kBlockSize;
    const int last = std::min(first + kBlockSize, size());
    QVariantList keys;
    for (int p = first; p < last; ++p)
        if (!m_cache.contains(m_keys[p]))
            keys << m_keys[p];
    if (keys.isEmpty())
        return;
    for (int n = 0; n < kBlockSize; ++n)
        m_blockQuery.bindValue(n, keys[std::min<int>(n, keys.size() - 1)]);
    if (!m_blockQuery.exec())
        throw DbErrorFrom(m_blockQuery.lastError(), m_table);
    while (m_blockQuery.next()) {
        Row row;
        for (int c = 0; c < m_allColumns.size(); ++c)
            row.values << m_blockQuery.value(c);
        m_cache.insert(row.values[0].toLongLong(), row);
    }
    const QSqlError error = m_blockQuery.lastError();
    m_blockQuery.finish();
    if (error.isValid())
        throw DbErrorFrom(error, m_table);
    for (const QVariant& key : keys)
        if (!m_cache.contains(key.toLongLong()))
            m_cache.insert(key.toLongLong(), Row{{}, true});
}

const Recordset::Row& Recordset::rowAt(int position) const {
    const Key key = m_keys[position];
    if (!m_cache.contains(key))
        fetchBlock(position);
    return m_cache.find(key).value();
}

const Recordset::Row& Recordset::currentRow() const {
    if (!hasCurrent())
        throw NoCurrentRecord();
    if (!m_current)
        m_current = IsReadOnly() ? Row{m_snapshot[m_pos], false} : rowAt(m_pos);
    if (m_current->gone)
        throw DeletedError();
    return *m_current;
}

int Recordset::columnIndex(const QString& name) const {
    for (int c : m_visible)
        if (m_allColumns[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    throw AppError(kErrDatabase, QStringLiteral("Item cannot be found in the collection: %1.").arg(name));
}

QVariant Recordset::field(const QString& name) const {
    const int c = columnIndex(name);
    if (m_edits.contains(c))
        return m_edits.value(c);
    if (m_adding)
        return QVariant();
    return currentRow().values[c];
}

void Recordset::setField(const QString& name, const QVariant& value) {
    if (IsReadOnly())
        throw AppError(kErrDatabase, QStringLiteral("This recordset cannot be updated."));
    const int c = columnIndex(name);
    if (!m_tableColumns.contains(m_allColumns[c], Qt::CaseInsensitive))
        throw AppError(kErrDatabase, QStringLiteral("The field %1 cannot be updated.").arg(name));
    if (!m_adding)
        currentRow();
    m_edits.insert(c, ToStored(value));
}

QVariant Recordset::ValueAt(int position, int column) const {
    if (position < 0 || position >= size() || column < 0 || column >= m_visible.size())
        return {};
    if (IsReadOnly())
        return m_snapshot[position][m_visible[column]];
    const Row& row = rowAt(position);
    return row.gone ? QVariant() : row.values[m_visible[column]];
}

// ---- writing ------------------------------------------------------------------------------------

void Recordset::checkWrite(TableOp op) const {
    if (IsReadOnly())
        throw AppError(kErrDatabase, QStringLiteral("This recordset cannot be updated."));
    CheckTableRight(m_db, m_table, op);
}

void Recordset::AddNew() {
    finishPendingEdit();
    checkWrite(TableOp::Insert);
    m_adding = true;
}

void Recordset::CancelUpdate() {
    m_adding = false;
    m_edits.clear();
}

void Recordset::Update() {
    if (!EditMode())
        return;
    if (m_adding) {
        const Key key = insertRow();
        m_keys.push_back(key);
        m_added.push_back(key);
        CancelUpdate();
        setPosition(size() - 1);
        return;
    }
    if (writeRow(true) == 0)
        raiseDeletedOrChanged(m_keys[m_pos]);
    CancelUpdate();
}

void Recordset::UpdateOverwrite() {
    if (!EditMode())
        return;
    if (m_adding)
        return Update();
    Resync();
    if (writeRow(false) == 0)
        raiseDeletedOrChanged(m_keys[m_pos]);
    CancelUpdate();
}

Recordset::Key Recordset::insertRow() {
    checkWrite(TableOp::Insert);
    QStringList names, marks;
    QVariantList values;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        names << Quoted(m_allColumns[it.key()]);
        marks << QStringLiteral("?");
        values << it.value();
    }
    const QString sql =
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_tableText)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_tableText, names.join(','), marks.join(','));
    QSqlQuery q = PrepareBound(m_db, sql, values);
    if (!q.exec())
        throw DbErrorFrom(q.lastError(), m_table);
    return q.lastInsertId().toLongLong();
}

// Writes the pending edits of the current row; with checkValues only while the row still holds
// every table column's value as read. The number of rows written, 0 or 1.
int Recordset::writeRow(bool checkValues) {
    checkWrite(TableOp::Update);
    const Row& read = currentRow();
    const Key key = m_keys[m_pos];
    QStringList sets, conditions{Quoted(m_keyColumn) + QStringLiteral(" = ?")};
    QVariantList values, conditionValues{key};
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        sets << Quoted(m_allColumns[it.key()]) + QStringLiteral(" = ?");
        values << it.value();
    }
    if (checkValues)
        for (int c = 1; c < m_allColumns.size(); ++c)
            if (m_tableColumns.contains(m_allColumns[c], Qt::CaseInsensitive) &&
                m_allColumns[c].compare(m_keyColumn, Qt::CaseInsensitive) != 0) {
                conditions << Quoted(m_allColumns[c]) + QStringLiteral(" IS ? COLLATE BINARY");
                conditionValues << read.values[c];
            }
    QSqlQuery q = PrepareBound(m_db,
                               QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                   .arg(m_tableText, sets.join(','), conditions.join(QStringLiteral(" AND "))),
                               values + conditionValues);
    if (!q.exec())
        throw DbErrorFrom(q.lastError(), m_table);
    const int written = q.numRowsAffected();
    if (written > 0) {
        m_cache.remove(key);
        m_current.reset();
    }
    return written;
}

void Recordset::raiseDeletedOrChanged(Key key) {
    QSqlQuery q = PrepareBound(
        m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(m_tableText, Quoted(m_keyColumn)), {key});
    if (!q.exec())
        throw DbErrorFrom(q.lastError(), m_table);
    const bool exists = q.next();
    q.finish();
    if (exists)
        throw ChangedError();
    m_cache.insert(key, Row{{}, true});
    m_current = Row{{}, true};
    throw DeletedError();
}

void Recordset::Delete() {
    checkWrite(TableOp::Delete);
    if (!hasCurrent())
        throw NoCurrentRecord();
    CancelUpdate();
    const Key key = m_keys[m_pos];
    QSqlQuery q =
        PrepareBound(m_db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tableText, Quoted(m_keyColumn)), {key});
    if (!q.exec())
        throw DbErrorFrom(q.lastError(), m_table);
    if (q.numRowsAffected() == 0) {
        m_cache.insert(key, Row{{}, true});
        m_current = Row{{}, true};
        throw DeletedError();
    }
    m_keys.erase(m_keys.begin() + m_pos);
    std::erase(m_added, key);
    m_cache.remove(key);
    m_current.reset();
    m_currentDeleted = true;
}

void Recordset::Resync() {
    if (!hasCurrent())
        throw NoCurrentRecord();
    if (IsReadOnly())
        return;
    m_cache.remove(m_keys[m_pos]);
    m_current.reset();
    currentRow();
}
