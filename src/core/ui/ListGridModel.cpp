#include "core/ui/ListGridModel.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"

#include <QTableView>

ListGridModel::ListGridModel(Recordset* recordset, QObject* parent)
    : RecordsetModel(recordset, parent), m_rs(recordset) {}

void ListGridModel::setHeading(const QString& field, const QString& heading) {
    m_headings.insert(field.toUpper(), heading);
}

void ListGridModel::setDisplayFormat(int column, const QString& pattern) {
    m_formats.insert(column, pattern);
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

int ListGridModel::fieldType(int column) const {
    const int table = TableIndex(m_rs->Table());
    const QString field = m_rs->FieldNames().value(column);
    if (table < 0 || field.isEmpty())
        return 0;
    for (const ColumnDefinition& def : gTableDefs[table].Columns) {
        if (def.Name.compare(field, Qt::CaseInsensitive) == 0)
            return def.Type;
    }
    return 0;
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
    const QVariant value = RecordsetModel::data(index, role);
    if (role != Qt::DisplayRole || value.isNull() || !m_formats.contains(index.column()))
        return value;
    return FormatNew(value.toString(), m_formats.value(index.column()));
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const QVariant header = RecordsetModel::headerData(section, orientation, role);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return header;
    return m_headings.value(header.toString().toUpper(), header.toString());
}

void PrintCommlog(QTableView* grid) {
    Guarded("GerFun - PrintCommlog", [grid] {
        auto* model = qobject_cast<ListGridModel*>(grid->model());
        if (!model)
            return;
        bool first = true;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->fieldType(c) != adDate)
                continue;
            model->setDisplayFormat(c, first ? gDateFormat : QStringLiteral("hhmmss"));
            first = false;
        }
    });
}
