/*
 * Turns one imported value into the form its column stores, choosing a converter by the column's
 * type. Empty values are settled at the entrance, so the converters only meet a value with
 * content. The import kind travels along because a currency amount arrives as a scaled whole
 * number that looks like any other integer. Text that reads as no number, or a whole number
 * outside its column's range, ends in an AppError.
 */
#include "exchange/version1values.h"
#include "core/data/apperror.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/money.h"
#include "core/data/programdefaults.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void Version1ConversionError() {
    throw AppError(3421, "Data type conversion error.");
}

[[noreturn]] void Overflow() {
    throw AppError(6, "Overflow");
}

bool IsWhole(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong ||
           type == QMetaType::UInt;
}

// The value as a number: True is -1, an amount its dollars.
double Number(const QVariant& value, ImportKind kind) {
    // Tested before the type, since a scaled amount would otherwise pass for a plain integer:
    // 125000 ten-thousandths is 12.5.
    if (kind == ImportKind::Currency)
        return double(value.toLongLong()) / double(Money::kPerDollar);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    if (IsWhole(value) || value.typeId() == QMetaType::Double)
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        Version1ConversionError();
    return number;
}

QVariant Whole(const QVariant& value, ImportKind kind, qlonglong lowest, qlonglong highest) {
    // Integers are compared as integers, because a double cannot hold every 64-bit value exactly.
    if (IsWhole(value) && kind != ImportKind::Currency) {
        const qlonglong whole = value.toLongLong();
        if (whole < lowest || whole > highest)
            Overflow();
        return whole;
    }
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding, so 32767.4 still fits a small integer while 32767.5 becomes 32768 and overflows.
    const double number = std::nearbyint(Number(value, kind));
    if (number < double(lowest) || number > double(highest))
        Overflow();
    return qlonglong(number);
}

QVariant Amount(const QVariant& value, ImportKind kind) {
    if (kind == ImportKind::Currency)
        return value.toLongLong();
    if (value.typeId() == QMetaType::Bool)
        return qlonglong(value.toBool() ? -Money::kPerDollar : 0);
    if (IsWhole(value)) {
        const qlonglong whole = value.toLongLong();
        // The limit is tested by division before the multiplication, as a signed overflow would
        // already be undefined behaviour.
        if (std::llabs(whole) > std::numeric_limits<qint64>::max() / Money::kPerDollar)
            Overflow();
        return whole * Money::kPerDollar;
    }
    // Fixed notation keeps an exponent such as "1e-05" out of the text that ImportCurrency has to
    // read.
    if (value.typeId() == QMetaType::Double)
        return ImportCurrency(QString::number(value.toDouble(), 'f', 6));
    return ImportCurrency(value.toString());
}

QVariant YesNo(const QVariant& value, ImportKind kind) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    const QString text = value.toString().trimmed();
    for (const char* yes : {"true", "yes", "on"}) {
        if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return 1;
    }
    for (const char* no : {"false", "no", "off"}) {
        if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return 0;
    }
    // Anything but the six words must be a number: -1 and 2 both give 1, and other text raises the
    // conversion error.
    return Number(value, kind) != 0 ? 1 : 0;
}

QVariant DateValue(const QVariant& value) {
    QDateTime when;
    if (value.typeId() == QMetaType::QDateTime)
        when = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate)
        when = QDateTime(value.toDate(), QTime(0, 0));
    else
        when = StoredToDateTime(value.toString().trimmed());
    if (!when.isValid())
        return QVariant();
    // This day stands for a bare time of day. It is tested before midnight, so 00:00 on it is
    // stored as a time and not as the date 1899-12-30.
    if (when.date() == QDate(1899, 12, 30))
        return TimeToStored(when.time());
    if (when.time() == QTime(0, 0))
        return DateToStored(when.date());
    return DateTimeToStored(when);
}

QString Text(const QVariant& value, ImportKind kind) {
    if (kind == ImportKind::Currency)
        return Money::FromStored(value.toLongLong()).DecimalText();
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return DateValue(value).toString();
    return NullToEmpty(value);
}

} // namespace

QVariant Version1Value(const QVariant& value, ImportKind kind, const ColumnDefinition& column) {
    // Only text of length zero counts as empty here; blanks go on, and in a number column they
    // raise the conversion error.
    if (value.isNull() || NullToEmpty(value).isEmpty())
        return column.Type == adBoolean ? QVariant(0) : QVariant();
    switch (column.Type) {
    case adSmallInt:
        return Whole(value, kind, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case adInteger:
        return Whole(value, kind, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case adDouble:
        return Number(value, kind);
    case adCurrency:
        return Amount(value, kind);
    case adBoolean:
        return YesNo(value, kind);
    case adDate:
        return DateValue(value);
    default:
        return Text(value, kind);
    }
}
