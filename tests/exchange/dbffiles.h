#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// DOS data files for the import tests: dBASE III tables written with shapelib, their memos in a
// .dbt file written here.

struct DbfField {
    const char* name;
    char type; // C, N, D, L or M
    int width;
};

// One row: the raw bytes of each field (code page 437), padded by the writer (numbers and memo
// block numbers to the right); a null QByteArray leaves the field blank. The text of a memo field
// goes into the .dbt file. `deleted` marks the row deleted.
struct DbfRow {
    QList<QByteArray> values;
    bool deleted = false;
};

// Writes `folder`/`fileName` (and the .dbt beside it when a field is a memo).
void WriteDbf(const QString& folder, const QString& fileName, const QList<DbfField>& fields, const QList<DbfRow>& rows);
