/*
 * Gives a query's result a current record that callers move through, read and edit. Open chooses
 * between keyed rows, which can be sorted and written back to their table, and held rows for other
 * queries. Position lives in m_at, m_row and m_currentDeleted and is set through stand; the first
 * row is read only when something asks for it. setField collects changes in m_edits, on the
 * current row or after AddNew, and Update or a move to another row writes them. An update succeeds
 * only if the row still holds the values that were read, so another user's change is reported
 * instead of overwritten, unless UpdateOverwrite is used.
 */
#include "core/data/recordset.h"
#include "core/data/textindex.h"

#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/heldrows.h"
#include "core/data/keyedrows.h"
#include "core/data/tablerights.h"
#include "core/data/tablesql.h"

#include <QSqlError>

namespace {
// A column of this name stays out of the visible fields, so callers can neither read nor set it by
// name.
const QString kHiddenKey = QStringLiteral("vorna_rowid");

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
} // namespace

Recordset::Recordset(const QSqlDatabase& db) : m_db(db) {}

Recordset::Recordset(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) : m_db(db) {
    Open(sql, binds);
}

// ---- opening ----------------------------------------------------------------------------------

void Recordset::Open(const QString& sql, const QVariantList& binds) {
    // Closing first discards pending edits without writing them, and leaves the recordset closed
    // if anything below throws.
    Close();
    m_sql = StripSemicolon(sql);
    m_binds = binds;
    if (std::optional<KeyedSelect> keyed = KeyedSelect::Parse(m_db, m_sql, m_binds)) {
        auto rows = std::make_unique<KeyedRows>(m_db, std::move(*keyed));
        // m_keyed is a second, non-owning view of the object m_rows owns, so the two must be set
        // and cleared together. It stays null for held rows.
        m_keyed = rows.get();
        m_rows = std::move(rows);
    } else {
        m_rows = std::make_unique<HeldRows>(m_db, m_sql, m_binds);
    }
    takeColumns();
    m_open = true;
    m_at = At::First;
}

void Recordset::takeColumns() {
    // The empty entry at index 0 makes column numbers start at 1. The same number indexes a row's
    // values, while columnOrigins starts at 0, hence the "column - 1" in origin.
    m_allColumns = QStringList{QString()} + m_rows->columnNames();
    m_visible.clear();
    m_fields.clear();
    for (int c = 1; c < m_allColumns.size(); ++c) {
        if (!m_allColumns[c].isEmpty() && m_allColumns[c].compare(kHiddenKey, Qt::CaseInsensitive) != 0) {
            m_visible << c;
            m_fields << m_allColumns[c];
        }
    }
}

void Recordset::Close() {
    m_open = false;
    m_rows.reset();
    m_keyed = nullptr;
    m_allColumns.clear();
    m_visible.clear();
    m_fields.clear();
    stand(std::nullopt, At::AfterLast);
    CancelUpdate();
}

void Recordset::Requery() {
    CancelUpdate();
    if (IsReadOnly()) {
        // Open takes references and assigns to these same members, so it is given copies.
        const QString sql = m_sql;
        const QVariantList binds = m_binds;
        Open(sql, binds);
        return;
    }
    m_keyed->requery();
    stand(std::nullopt, At::First);
}

void Recordset::SetSort(const QString& orderBy) {
    if (IsReadOnly())
        throw AppError(kErrDatabase, QStringLiteral("This recordset cannot be sorted."));
    // Edits are keyed by column number, so they are dropped before takeColumns builds the columns
    // anew.
    CancelUpdate();
    m_keyed->setOrder(orderBy);
    takeColumns();
    stand(std::nullopt, At::First);
}

QString Recordset::Table() const {
    return m_keyed ? m_keyed->select().table() : QString();
}

// ---- position -----------------------------------------------------------------------------------

// Reads the first row when the recordset stands on it unread.
void Recordset::settle() const {
    // At::First means "on the first row, not read yet". A result without rows turns it into
    // At::AfterLast.
    if (m_open && m_at == At::First)
        stand(m_rows->first(), At::AfterLast);
}

void Recordset::stand(std::optional<RowRef> row, At otherwise) const {
    // With no row, the position becomes the one given in `otherwise`. The deleted flag is cleared
    // on every call, so Delete has to set it afterwards.
    m_at = row ? At::Row : otherwise;
    m_row = row ? std::move(*row) : RowRef{};
    m_currentDeleted = false;
}

int Recordset::RecordCount() const {
    return m_open ? m_rows->count() : 0;
}

bool Recordset::isEmpty() const {
    settle();
    // Rows are counted only when no row is current, which spares the count in the usual case.
    return m_at != At::Row && RecordCount() == 0;
}

bool Recordset::IsBOF() const {
    return isEmpty() || m_at == At::BeforeFirst;
}

bool Recordset::IsEOF() const {
    // After the last of several rows is deleted, m_at is already AfterLast, but EOF stays false
    // until MoveNext clears the flag. A loop that deletes and then calls MoveNext therefore ends
    // normally instead of throwing.
    return isEmpty() || (m_at == At::AfterLast && !m_currentDeleted);
}

bool Recordset::hasCurrent() const {
    settle();
    // After a delete, m_row already holds the following row, which does not count as current until
    // the caller moves.
    return m_at == At::Row && !m_currentDeleted;
}

int Recordset::AbsolutePosition() const {
    settle();
    switch (m_at) {
    case At::Row:
        return m_rows->position(m_row);
    case At::AfterLast:
        // One past the last position that Move accepts: 5 for five rows, whose positions run from
        // 0 to 4.
        return RecordCount();
    default:
        return -1;
    }
}

// Moving away from a row with pending edits writes them first.
void Recordset::finishPendingEdit() {
    // If the write throws, the move does not happen and the edits stay pending.
    if (EditMode())
        Update();
}

void Recordset::MoveFirst() {
    finishPendingEdit();
    if (m_open)
        stand(m_rows->first(), At::AfterLast);
}

void Recordset::MoveLast() {
    finishPendingEdit();
    if (m_open)
        stand(m_rows->last(), At::AfterLast);
}

void Recordset::MoveNext() {
    finishPendingEdit();
    // IsEOF also settles an unread first row and is true for a closed recordset, so m_rows can be
    // used below.
    if (IsEOF())
        throw NoCurrentRecord();
    if (m_at == At::BeforeFirst)
        stand(m_rows->first(), At::AfterLast);
    else if (m_currentDeleted)
        m_currentDeleted = false; // the row that followed the deleted one already stands in its place
    else
        stand(m_rows->next(m_row), At::AfterLast);
}

void Recordset::MovePrevious() {
    finishPendingEdit();
    if (IsBOF())
        throw NoCurrentRecord();
    // This also works after a delete: m_row is then the row after the deleted one, so its
    // predecessor is the row before it.
    stand(m_at == At::AfterLast ? m_rows->last() : m_rows->previous(m_row), At::BeforeFirst);
}

void Recordset::Move(int position) {
    finishPendingEdit();
    if (position < 0 || position >= RecordCount())
        throw NoCurrentRecord();
    stand(m_rows->at(position), At::AfterLast);
}

Recordset::Key Recordset::Bookmark() const {
    if (!hasCurrent())
        throw NoCurrentRecord();
    return m_row.key();
}

bool Recordset::SetBookmark(Key key) {
    finishPendingEdit();
    if (!m_open)
        return false;
    std::optional<RowRef> row = m_rows->locate(key);
    // An unknown key leaves the position as it was, though pending edits have been written by
    // then.
    if (!row)
        return false;
    stand(std::move(row), At::AfterLast);
    return true;
}

bool Recordset::Find(const QString& column, FindOp op, const QVariant& value) {
    finishPendingEdit();
    if (!m_open)
        return false;
    settle();
    const int c = columnIndex(column);
    std::optional<RowRef> found;
    // From AfterLast nothing is searched; from BeforeFirst the null pointer stands for having no
    // starting row. A failed search ends at AfterLast, so a caller that wants its old place back
    // must keep a Bookmark.
    if (m_at != At::AfterLast)
        found = m_rows->find(m_at == At::Row ? &m_row : nullptr, c, op, ToStored(value));
    const bool success = found.has_value();
    stand(std::move(found), At::AfterLast);
    return success;
}

// ---- values -------------------------------------------------------------------------------------

const RowRef& Recordset::currentRow() const {
    if (!hasCurrent())
        throw NoCurrentRecord();
    // The row is still the current one but was found deleted from the table, which is reported
    // differently from having no record.
    if (m_row.gone)
        throw DeletedError();
    return m_row;
}

int Recordset::columnIndex(const QString& name) const {
    for (int c : m_visible)
        if (m_allColumns[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    throw AppError(kErrDatabase, QStringLiteral("Item cannot be found in the collection: %1.").arg(name));
}

// The column of the table that a field shows unchanged, "" for a computed field.
QString Recordset::origin(int column) const {
    return m_keyed ? m_keyed->select().columnOrigins().value(column - 1) : QString();
}

QVariant Recordset::field(const QString& name) const {
    const int c = columnIndex(name);
    // Pending edits come first, so a caller reads back what it has just set. A field not yet set
    // on a new record is empty, whatever default the table may give it.
    if (m_edits.contains(c))
        return m_edits.value(c);
    if (m_adding)
        return QVariant();
    return currentRow().values.value(c);
}

void Recordset::setField(const QString& name, const QVariant& value) {
    if (IsReadOnly())
        throw AppError(kErrDatabase, QStringLiteral("This recordset cannot be updated."));
    const int c = columnIndex(name);
    if (origin(c).isEmpty())
        throw AppError(kErrDatabase, QStringLiteral("The field %1 cannot be updated.").arg(name));
    // Called only for its exceptions: an edit needs a current row that still exists, a new record
    // does not.
    if (!m_adding)
        currentRow();
    m_edits.insert(c, ToStored(value));
}

QVariant Recordset::ValueAt(int position, int column) const {
    if (column < 0 || column >= m_visible.size() || position < 0 || position >= RecordCount())
        return {};
    // Reads a row by position without moving the current record; `column` counts the visible
    // fields from 0.
    const std::optional<RowRef> row = m_rows->at(position);
    return !row || row->gone ? QVariant() : row->values.value(m_visible[column]);
}

// ---- writing ------------------------------------------------------------------------------------

void Recordset::checkWrite(TableOp op) const {
    if (IsReadOnly())
        throw AppError(kErrDatabase, QStringLiteral("This recordset cannot be updated."));
    CheckTableRight(m_db, m_keyed->select().table(), op);
}

void Recordset::AddNew() {
    finishPendingEdit();
    // The right is checked here so that a refusal comes before the user types anything; no row is
    // inserted until Update.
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
        // Edits are cleared as soon as the row is in the table, so a failure in the next step
        // cannot make a later move insert it again.
        CancelUpdate();
        stand(m_keyed->added(key), At::AfterLast);
        return;
    }
    // Edits are cleared only after success. When no row was written, raiseDeletedOrChanged throws
    // and they remain for UpdateOverwrite or CancelUpdate.
    if (writeRow(true) == 0)
        raiseDeletedOrChanged();
    CancelUpdate();
}

void Recordset::UpdateOverwrite() {
    if (!EditMode())
        return;
    if (m_adding)
        return Update();
    // Resync refreshes the row but keeps m_edits, and throws if the row is gone. Only edited
    // columns are then set, so another user's changes to other columns survive.
    Resync();
    if (writeRow(false) == 0)
        raiseDeletedOrChanged();
    CancelUpdate();
}

Recordset::Key Recordset::insertRow() {
    checkWrite(TableOp::Insert);
    QStringList names, marks;
    QVariantList values;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        names << QuoteName(origin(it.key()));
        marks << QStringLiteral("?");
        values << it.value();
    }
    const QString table = m_keyed->select().tableText();
    // SQL allows no empty column list, so a record without any set field needs the DEFAULT VALUES
    // form.
    const QString sql =
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(','));
    return ExecWrite(m_db, sql, values, m_keyed->select().table()).lastInsertId().toLongLong();
}

// Writes the pending edits of the current row; with checkValues only while the row still holds
// every value that was read of the table's columns. The number of rows written, 0 or 1.
int Recordset::writeRow(bool checkValues) {
    checkWrite(TableOp::Update);
    const KeyedSelect& select = m_keyed->select();
    const RowRef& read = currentRow();
    // The SET marks precede the WHERE marks in the statement, so the two value lists are kept
    // apart and joined in that order.
    QStringList sets, conditions{QuoteName(select.keyColumn()) + QStringLiteral(" = ?")};
    QVariantList values, conditionValues{read.key()};
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        sets << QuoteName(origin(it.key())) + QStringLiteral(" = ?");
        values << it.value();
    }
    if (checkValues) {
        for (int c = 1; c < m_allColumns.size(); ++c) {
            const QString column = origin(c);
            if (!column.isEmpty() && column.compare(select.keyColumn(), Qt::CaseInsensitive) != 0) {
                // IS also matches Null with Null, which "=" never does, and BINARY makes a change
                // of case count. If "Smith" was read and is now "SMITH", the update finds no row
                // and returns 0.
                conditions << QuoteName(column) + QStringLiteral(" IS ? COLLATE BINARY");
                conditionValues << read.values.value(c);
            }
        }
    }
    QSqlQuery q = ExecWrite(m_db,
                            QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(select.tableText(), sets.join(','), conditions.join(QStringLiteral(" AND "))),
                            values + conditionValues, select.table());
    const int written = q.numRowsAffected();
    q.finish();
    // Rereading makes the stored values the new basis, without which the next checked update would
    // fail on this one's own change.
    if (written > 0)
        m_keyed->reread(m_row);
    return written;
}

void Recordset::raiseDeletedOrChanged() {
    const KeyedSelect& select = m_keyed->select();
    // An update that wrote nothing does not tell why, so the key is looked up: a row still there
    // was changed, otherwise it was deleted.
    QSqlQuery q = PrepareBound(
        m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(select.tableText(), QuoteName(select.keyColumn())),
        {m_row.key()});
    if (!q.exec())
        throw DbErrorFrom(q.lastError(), select.table());
    const bool exists = q.next();
    q.finish();
    if (exists)
        throw ChangedError();
    m_keyed->markGone(m_row);
    throw DeletedError();
}

void Recordset::Delete() {
    checkWrite(TableOp::Delete);
    if (!hasCurrent())
        throw NoCurrentRecord();
    CancelUpdate();
    const KeyedSelect& select = m_keyed->select();
    // The key is the only condition, so a row that another user has changed since it was read is
    // deleted all the same.
    QSqlQuery q = ExecWrite(
        m_db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(select.tableText(), QuoteName(select.keyColumn())),
        {m_row.key()}, select.table());
    if (q.numRowsAffected() == 0) {
        m_keyed->markGone(m_row);
        throw DeletedError();
    }
    q.finish();
    stand(m_keyed->removed(m_row), At::AfterLast);
    // The following row, or AfterLast, is already in place; the flag makes the next MoveNext stop
    // there instead of skipping it.
    m_currentDeleted = true;
}

void Recordset::Resync() {
    if (!hasCurrent())
        throw NoCurrentRecord();
    if (IsReadOnly())
        return;
    m_keyed->reread(m_row);
    if (m_row.gone)
        throw DeletedError();
}
