/*
 * Turns the values of a recordset into what a list window's grid shows. Columns are numbered with
 * the recordset's fields first and the window's own columns after them, and data and headerData
 * split at fieldCount. A cell's text comes from the window's function if there is one, else from
 * RecordsetModel, whose value then passes through a column format, the date rule or upper case.
 * PrintCommlog sets column formats on a grid that already has such a model.
 */
#include "core/ui/ListGridModel.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"

#include <QTableView>

ListGridModel::ListGridModel(Recordset* recordset, QObject* parent)
    : RecordsetModel(recordset, parent), m_rs(recordset) {}

// The key is put in upper case here and again in headerData, so the field's spelling may differ in
// case. No signal tells the grid, so headings belong before setModel.
void ListGridModel::setHeading(const QString& field, const QString& heading) {
    m_headings.insert(field.toUpper(), heading);
}

void ListGridModel::setDisplayFormat(int column, const QString& pattern) {
    m_formats.insert(column, pattern);
    // Without rows there is no last row to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

// Goes by the field's name, not its position, in the table's definition. An own column has no
// field name and so gives 0.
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

void ListGridModel::addOwnColumn(const QString& heading, RowText text, RowCheck checked) {
    // The number of columns changes, so attached views must read the model anew.
    beginResetModel();
    m_own.append({heading, std::move(text), std::move(checked)});
    endResetModel();
}

void ListGridModel::setFieldText(const QString& field, RowText text) {
    m_fieldTexts.insert(field.toUpper(), std::move(text));
}

int ListGridModel::fieldCount() const {
    // The base class is named on purpose: the overridden columnCount calls fieldCount, and a
    // virtual call here would never end.
    return RecordsetModel::columnCount();
}

int ListGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fieldCount() + int(m_own.size());
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
    const int fields = fieldCount();
    const RowText* text = nullptr;
    const RowCheck* checked = nullptr;
    if (index.column() >= fields) {
        // With 5 fields, grid column 6 is m_own[1].
        const OwnColumn& own = m_own.at(index.column() - fields);
        text = own.text ? &own.text : nullptr;
        checked = own.checked ? &own.checked : nullptr;
    } else if (!m_fieldTexts.isEmpty() && role == Qt::DisplayRole) {
        const auto it = m_fieldTexts.constFind(m_rs->FieldNames().value(index.column()).toUpper());
        text = it != m_fieldTexts.cend() ? &it.value() : nullptr;
    }
    if (index.column() >= fields || text) {
        // The grid asks for cells while it paints, so an exception from a window's function must
        // not leave this method. An own column ends here for each role, since RecordsetModel has
        // no such column.
        try {
            if (role == Qt::DisplayRole && text)
                return (*text)(index.row());
            if (role == Qt::CheckStateRole && checked)
                return (*checked)(index.row()) ? Qt::Checked : Qt::Unchecked;
        } catch (...) {
        }
        return {};
    }
    const QVariant value = RecordsetModel::data(index, role);
    if (role != Qt::DisplayRole || value.isNull())
        return value;
    // A column's own format wins: neither the date rule nor upper case is applied to its result.
    if (m_formats.contains(index.column()))
        return FormatNew(value.toString(), m_formats.value(index.column()));
    if (m_dates && fieldType(index.column()) == adDate) {
        const QString text = value.toString();
        const QString shown = FormatNew(text, text.contains(':') ? QStringLiteral("hhmm") : gDateFormat);
        return m_upper ? shown.toUpper() : shown;
    }
    return m_upper ? QVariant(value.toString().toUpper()) : value;
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The orientation is tested first, because a row number in the vertical header may well be
    // larger than fieldCount.
    if (orientation == Qt::Horizontal && section >= fieldCount())
        return role == Qt::DisplayRole ? QVariant(m_own.value(section - fieldCount()).heading) : QVariant();
    const QVariant header = RecordsetModel::headerData(section, orientation, role);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return header;
    // A field without a heading shows the name that RecordsetModel gives it.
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
            // With date columns 1, 2 and 5, column 1 gets gDateFormat, and 2 and 5 get "hhmmss".
            model->setDisplayFormat(c, first ? gDateFormat : QStringLiteral("hhmmss"));
            first = false;
        }
    });
}
