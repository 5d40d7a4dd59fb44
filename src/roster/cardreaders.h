#pragma once
#include <QString>
#include <functional>

class Recordset;

// How the cards and the personnel data sheet read a value from the current row of a recordset.
using CardReader = std::function<QString(const Recordset&)>;

namespace cardread {

// The field's text; Null reads as the empty text.
QString CardText(const Recordset& rs, const QString& field);
// A code field read as a number, halves rounded to even; empty or not a number reads as 0.
int CardNumber(const Recordset& rs, const QString& field);

CardReader Text(const QString& field);
// A date in the program's pattern; an empty date gives nothing.
CardReader Date(const QString& field);
// A stored time as four digits, hours and minutes; an empty time gives nothing.
CardReader Time(const QString& field);
// A date in the workstation's short date form; a text that is no date as it stands.
CardReader ShortDate(const QString& field);
// The caption of a numeric code field; the code `other` prints the text of the field `otherField`.
CardReader Code(const QString& field, QString (*caption)(int), int other = 0, const QString& otherField = {});
// The caption of a code field kept as text.
CardReader TextCode(const QString& field, QString (*caption)(const QString&));

} // namespace cardread
