/*
 * Makes the small functions that turn a column of the current row into printable text. The
 * factories only store the column name and caption function, by value, so a reader may outlive the
 * strings it was made from. The column is read when the reader is called, so one reader serves
 * every row.
 */
#include "roster/cardreaders.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "print/vbround.h"

#include <climits>
#include <cmath>

namespace cardread {

QString CardText(const Recordset& rs, const QString& field) {
    return NullToEmpty(rs.field(field));
}

int CardNumber(const Recordset& rs, const QString& field) {
    bool ok = false;
    // The range test comes before rounding because a double beyond int has no defined conversion;
    // "nan" and "inf" fail it as well and give 0.
    const double number = CardText(rs, field).trimmed().toDouble(&ok);
    return ok && std::fabs(number) < INT_MAX ? VbRound(number) : 0;
}

CardReader Text(const QString& field) {
    return [field](const Recordset& rs) { return CardText(rs, field); };
}

CardReader Date(const QString& field) {
    return [field](const Recordset& rs) { return FormatNew(CardText(rs, field), gDateFormat); };
}

CardReader Time(const QString& field) {
    return [field](const Recordset& rs) { return FormatNew(CardText(rs, field), "hhnn"); };
}

CardReader ShortDate(const QString& field) {
    return [field](const Recordset& rs) {
        const QDate date = StoredToDate(rs.field(field));
        return date.isValid() ? NullToEmpty(date) : CardText(rs, field);
    };
}

CardReader Code(const QString& field, QString (*caption)(int), int other, const QString& otherField) {
    return [=](const Recordset& rs) {
        const int code = CardNumber(rs, field);
        // With other left at 0 the substitute text is never used, so an empty code, read as 0,
        // still goes to caption.
        return other != 0 && code == other ? CardText(rs, otherField) : caption(code);
    };
}

CardReader TextCode(const QString& field, QString (*caption)(const QString&)) {
    return [=](const Recordset& rs) { return caption(CardText(rs, field)); };
}

} // namespace cardread
