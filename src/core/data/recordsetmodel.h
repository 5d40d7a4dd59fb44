#pragma once
#include <QAbstractTableModel>

class QItemSelectionModel;
class Recordset;

// The rows of a Recordset for a grid or a combo box: one column per visible field, headed by the
// field name, read-only. Sorting orders the recordset by the column's field (a sort that fails
// keeps the previous order; the model never throws into a view). The recordset
// belongs to the caller and outlives the model.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(Recordset* recordset, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Shows the recordset again after it was moved through, written, requeried or reopened.
    void refresh();
    // Makes the recordset's current row follow the current index of a view.
    void followCurrentRow(QItemSelectionModel* selection);

private:
    Recordset* m_rs;
};
