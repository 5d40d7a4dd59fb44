/*
 * Turns decimal text into a currency value, parsing the amount without its minus sign and negating
 * the result afterwards.
 */
#include "exchange/ImportSource.h"
#include "core/data/apperror.h"
#include "core/data/money.h"

QVariant ImportCurrency(const QString& decimalText) {
    QString text = decimalText.trimmed();
    if (text.isEmpty())
        return QVariant();
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    // A leading dollar sign or a comma counts as no amount, so "1,000" ends in the conversion
    // error.
    const std::optional<Money> amount =
        text.startsWith(QLatin1Char('$')) || text.contains(QLatin1Char(',')) ? std::nullopt : Money::Parse(text);
    if (!amount)
        throw AppError(3421, "Data type conversion error.");
    return qlonglong(negative ? -amount->Stored() : amount->Stored());
}
