#pragma once
#include "core/ui/listquery.h"

#include <QStringList>

// The conditions of a roster or register list, joined with AND, each with its values.
struct ListFilter {
    QStringList conditions;
    QVariantList binds;

    void add(const QString& condition, const QVariant& value);
    // The column holds the text anywhere, as a literal text.
    void contains(const QString& column, const QString& text);
    // A date of a print-choice dialog's masked box on or after (or before) the column's date: none
    // when the box was left empty; a text that is no date throws.
    void onOrAfter(const QString& column, const QString& text);
    void onOrBefore(const QString& column, const QString& text);
    // SELECT columns FROM from [WHERE the conditions] ORDER BY orderBy.
    RecordSource select(const QString& columns, const QString& from, const QString& orderBy) const;
};
