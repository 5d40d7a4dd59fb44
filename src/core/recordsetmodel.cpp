/*
 * Presents a table without rows or columns to a view; the recordset passed in is stored, but the
 * methods here do not read it, so sorting and refreshing change nothing.
 */
#include "core/recordsetmodel.h"

#include "core/recordset.h"

RecordsetModel::RecordsetModel(Recordset* recordset, QObject* parent) : QAbstractTableModel(parent), m_rs(recordset) {}

int RecordsetModel::rowCount(const QModelIndex&) const { return 0; }
int RecordsetModel::columnCount(const QModelIndex&) const { return 0; }
QVariant RecordsetModel::data(const QModelIndex&, int) const { return {}; }
QVariant RecordsetModel::headerData(int, Qt::Orientation, int) const { return {}; }
void RecordsetModel::sort(int, Qt::SortOrder) {}
void RecordsetModel::refresh() {}
void RecordsetModel::followCurrentRow(QItemSelectionModel*) {}
