/*
 * Converts dates between Qt values and the ISO text of the database, where an invalid date and a
 * null stand for each other. ToStored is the way in for bound values; StoredToDate and
 * StoredToDateTime are the way back.
 */
#include "core/data/dbdates.h"

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

QString DateToStored(const QDate& date) {
    return date.isValid() ? date.toString(kDateFormat) : QString();
}

QString DateTimeToStored(const QDateTime& dateTime) {
    return dateTime.isValid() ? dateTime.toString(kDateTimeFormat) : QString();
}

QDate StoredToDate(const QVariant& stored) {
    if (stored.isNull())
        return {};
    // The cut drops a time: "2024-03-05 14:30:00" is read as "2024-03-05".
    return QDate::fromString(stored.toString().left(10), kDateFormat);
}

QDateTime StoredToDateTime(const QVariant& stored) {
    if (stored.isNull())
        return {};
    const QString text = stored.toString();
    if (text.size() == 10)
        return QDateTime(QDate::fromString(text, kDateFormat), QTime(0, 0));
    return QDateTime::fromString(text, kDateTimeFormat);
}

QVariant ToStored(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        // An invalid date becomes a null variant, bound as NULL and not as empty text.
        return value.toDate().isValid() ? QVariant(DateToStored(value.toDate())) : QVariant();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? QVariant(DateTimeToStored(value.toDateTime())) : QVariant();
    default:
        return value;
    }
}
