/*
 * Stores a database handle, a statement with its bound values and an open flag, and answers as an
 * empty result: the count is 0, IsBOF and IsEOF are both true, and the moves and edits change
 * nothing. A loop that runs until IsEOF therefore ends before its first row.
 */
#include "core/recordset.h"

#include "core/dberror.h"

Recordset::Recordset(const QSqlDatabase& db) : m_db(db) {}
Recordset::Recordset(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) : m_db(db) {
    Open(sql, binds);
}
// Stores the statement without running it, so an error in its text does not show here.
void Recordset::Open(const QString& sql, const QVariantList& binds) {
    m_sql = sql;
    m_binds = binds;
    m_open = true;
}
void Recordset::Close() { m_open = false; }
void Recordset::Requery() {}
void Recordset::SetSort(const QString&) {}
int Recordset::RecordCount() const { return 0; }
bool Recordset::IsBOF() const { return true; }
bool Recordset::IsEOF() const { return true; }
void Recordset::MoveFirst() {}
void Recordset::MoveLast() {}
void Recordset::MoveNext() {}
void Recordset::MovePrevious() {}
void Recordset::Move(int) {}
Recordset::Key Recordset::Bookmark() const { return 0; }
bool Recordset::SetBookmark(Key) { return false; }
bool Recordset::Find(const QString&, FindOp, const QVariant&) { return false; }
QVariant Recordset::field(const QString&) const { return {}; }
void Recordset::setField(const QString&, const QVariant&) {}
QVariant Recordset::ValueAt(int, int) const { return {}; }
void Recordset::AddNew() {}
void Recordset::Update() {}
void Recordset::UpdateOverwrite() {}
void Recordset::CancelUpdate() {}
void Recordset::Delete() {}
void Recordset::Resync() {}
