#pragma once
#include <QStringList>
#include <QVariant>

// The crosstab's lookup of the heading that a record's value falls under: the index of the first of
// count headings that matches, -1 when none does. kind is the crosstab category:
//   0, 1, 4, 8, 9  value equal to the heading text
//   2              received date: headings "mm/dd/yy" or ranges "mm/dd/yy-mm/dd/yy"; the value is
//                  converted to a date in place; an empty value matches nothing
//   3              received time "hhmm": ranges "hhmm-hhmm" compared as text
//   5              age in years: ranges such as " 0-13" read as numbers from their first and last two characters
//   6              race: "W" 0, "B" 1, "I" 2, "A" 3, "U" 4 (headings not read)
//   7 and others   always -1
int ArrayScan(const QStringList& list, QVariant& value, int count, int kind);
