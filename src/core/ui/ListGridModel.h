#pragma once
#include "core/data/recordsetmodel.h"

#include <QHash>

class QTableView;

// The rows of a list window's recordset for its grid: the columns headed as the window names them
// and shown in their display formats (a date or number pattern as FormatNew reads it).
class ListGridModel : public RecordsetModel {
    Q_OBJECT
public:
    explicit ListGridModel(Recordset* recordset, QObject* parent = nullptr);

    void setHeading(const QString& field, const QString& heading);
    void setDisplayFormat(int column, const QString& pattern);
    // The type of the column in the table definition (an AdoType value), 0 when it has none.
    int fieldType(int column) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Recordset* m_rs;
    QHash<QString, QString> m_headings; // field in upper case -> heading
    QHash<int, QString> m_formats;
};

// Gives the grid's first date column the display format gDateFormat and every later date column
// "hhmmss" (the log windows show an entry's date and its time so). A grid without date columns
// stays as it is.
void PrintCommlog(QTableView* grid);
