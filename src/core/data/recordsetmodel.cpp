#include "core/data/recordsetmodel.h"

#include "core/data/apperror.h"
#include "core/data/recordset.h"

#include <QItemSelectionModel>

RecordsetModel::RecordsetModel(Recordset* recordset, QObject* parent) : QAbstractTableModel(parent), m_rs(recordset) {}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_rs->IsOpen() ? 0 : m_rs->RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rs->FieldNames().size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // A row that cannot be read now (locked, gone) shows empty; the error surfaces when the row
    // is used.
    try {
        return m_rs->ValueAt(index.row(), index.column());
    } catch (const AppError&) {
        return {};
    }
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_rs->FieldNames().value(section);
}

void RecordsetModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount() || m_rs->IsReadOnly())
        return;
    const QString field = '"' + m_rs->FieldNames().at(column) + '"';
    beginResetModel();
    try {
        m_rs->SetSort(field + (order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
    } catch (const AppError&) {
        // The rows stay in their previous order.
    }
    endResetModel();
}

void RecordsetModel::refresh() {
    beginResetModel();
    endResetModel();
}

void RecordsetModel::followCurrentRow(QItemSelectionModel* selection) {
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // A pending edit is written by its dialog, never by a move of the view.
        if (current.isValid() && current.row() != m_rs->AbsolutePosition() && !m_rs->EditMode())
            m_rs->Move(current.row());
    });
}
