#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of one table of the template database.
struct TemplateTable {
    QString table;
    QStringList columns;
    QList<QVariantList> rows;
};

// The rows that the template database holds: the code lists of the lookup tables, taken from the
// NIBRS code tables (CSV files) in codeFolder and from the program's own lists, and the starting
// row of DEFAULTS. Throws AppError when a code table is missing or a text does not fit its column.
QList<TemplateTable> TemplateRows(const QString& codeFolder);
