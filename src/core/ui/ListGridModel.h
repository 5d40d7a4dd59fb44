#pragma once
#include "core/data/recordsetmodel.h"

#include <QHash>
#include <QList>
#include <functional>

class QTableView;

// The rows of a list window's recordset for its grid: the columns headed as the window names them
// and shown in their display formats (a date or number pattern as FormatNew reads it). Columns
// that the window fills itself row by row follow the recordset's fields; a text or a check state
// that cannot be worked out for a row shows empty.
class ListGridModel : public RecordsetModel {
    Q_OBJECT
public:
    using RowText = std::function<QString(int row)>;
    using RowCheck = std::function<bool(int row)>;

    explicit ListGridModel(Recordset* recordset, QObject* parent = nullptr);

    void setHeading(const QString& field, const QString& heading);
    void setDisplayFormat(int column, const QString& pattern);
    // The type of the column in the table definition (an AdoType value), 0 when it has none.
    int fieldType(int column) const;
    // A column after the fields, with its text or its check box (either may be empty).
    void addOwnColumn(const QString& heading, RowText text, RowCheck checked);
    // The text of a field's column in place of the field's value.
    void setFieldText(const QString& field, RowText text);
    // Every field's text shown in upper case (the stored values keep theirs).
    void setUpperCase(bool upper) { m_upper = upper; }
    // Each date column's text as its time of day "hhmm" when it holds a ":", else as its date in
    // gDateFormat.
    void setDateCells(bool dates) { m_dates = dates; }
    // The recordset's fields: the window's own columns follow them.
    int fieldCount() const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct OwnColumn {
        QString heading;
        RowText text;
        RowCheck checked;
    };

    Recordset* m_rs;
    QHash<QString, QString> m_headings; // field in upper case -> heading
    QHash<int, QString> m_formats;
    QList<OwnColumn> m_own;
    QHash<QString, RowText> m_fieldTexts; // field in upper case -> its text
    bool m_upper = false;
    bool m_dates = false;
};

// Gives the grid's first date column the display format gDateFormat and every later date column
// "hhmmss" (the log windows show an entry's date and its time so). A grid without date columns
// stays as it is.
void PrintCommlog(QTableView* grid);
