/*
 * Finds the heading a value falls under with one linear search, FirstMatch, which gets a different
 * test for each kind. Race goes by a fixed order instead. Dates change the caller's value before
 * the search. An error on the way, such as an unreadable date, ends in the catch of ArrayScan,
 * which reports it and returns the same -1 as no match.
 */
#include "core/data/arrayscan.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"

#include <QDate>

namespace {

bool IsEmptyValue(const QVariant& value) {
    return value.isNull() || value.toString().isEmpty();
}

QDate ToDate(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // FormatDate answers unreadable text with kEmptyDate, not with an invalid date, so that value
    // is the sign of failure.
    const QDate date = FormatDate(value.toString());
    if (date == kEmptyDate)
        throw AppError(13, "Type mismatch");
    return date;
}

// A heading date "mm/dd/yy"; its century is the one that puts it nearest the value's date, which
// gives back the date the heading was written from.
QDate HeadingDate(const QString& text, const QDate& near) {
    const QStringList parts = text.trimmed().split('/');
    if (parts.size() != 3)
        throw AppError(13, "Type mismatch");
    const int month = parts[0].toInt(), day = parts[1].toInt(), yy = parts[2].toInt();
    // Starts in the century of near and moves by one when that is more than 50 years off: with
    // near in 2001, yy 99 gives 2099, then 1999.
    int year = near.year() - near.year() % 100 + yy;
    if (year - near.year() > 50)
        year -= 100;
    else if (near.year() - year > 50)
        year += 100;
    const QDate date(year, month, day);
    if (!date.isValid())
        throw AppError(13, "Type mismatch");
    return date;
}

// count must not exceed the list's size, which ArrayScan checks beforehand. Where ranges overlap,
// the first one wins.
template <class Match> int FirstMatch(const QStringList& list, int count, Match match) {
    for (int i = 0; i < count; ++i) {
        if (match(list.at(i)))
            return i;
    }
    return -1;
}

int ScanDates(const QStringList& list, QVariant& value, int count) {
    if (IsEmptyValue(value))
        return -1;
    // The first heading decides for the whole list; value(0) gives empty text when the list is
    // empty.
    const bool ranges = list.value(0).contains('-');
    const QDate date = ToDate(value);
    value = date;
    return FirstMatch(list, count, [&](const QString& heading) {
        // Both ends belong to the range, and each finds its own century: for 2000-01-02,
        // "12/25/99-01/05/00" runs from 1999 to 2000 and matches.
        if (ranges)
            return HeadingDate(heading.left(8), date) <= date && HeadingDate(heading.right(8), date) >= date;
        return HeadingDate(heading, date) == date;
    });
}

int ScanRace(const QVariant& value, int count) {
    if (count == 0)
        return -1;
    static const QStringList kOrder = {"W", "B", "I", "A", "U"};
    return int(kOrder.indexOf(value.toString()));
}

// The number at the start of a text, blanks skipped, up to the first character that cannot continue
// it; 0 when there is none.
double Val(const QString& text) {
    // Blanks are skipped between digits too, so "1 2" reads as 12. A lone sign or point fails the
    // conversion and gives 0.
    QString digits;
    bool point = false;
    for (const QChar ch : text) {
        if (ch == ' ' || ch == '\t')
            continue;
        if (ch.isDigit() && ch.unicode() < 128)
            digits += ch;
        else if ((ch == '-' || ch == '+') && digits.isEmpty())
            digits += ch;
        else if (ch == '.' && !point)
            point = true, digits += ch;
        else
            break;
    }
    bool ok = false;
    const double number = digits.toDouble(&ok);
    return ok ? number : 0.0;
}

double NumberOf(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : Val(value.toString());
}

} // namespace

int ArrayScan(const QStringList& list, QVariant& value, int count, int kind) {
    try {
        if (kind == 6)
            return ScanRace(value, count);
        if (count > list.size())
            throw AppError(9, "Subscript out of range");
        // Without this a null age would read as 0 and fall under a range such as " 0-13".
        if (value.isNull())
            return -1;
        switch (kind) {
        case 0:
        case 1:
        case 4:
        case 8:
        case 9: {
            const QString text = value.toString();
            return FirstMatch(list, count, [&](const QString& heading) { return heading == text; });
        }
        case 2:
            return ScanDates(list, value, count);
        case 3: {
            const QString time = value.toString();
            return FirstMatch(list, count, [&](const QString& heading) {
                // Text order equals time order because the times have four digits with leading
                // zeros: "0930" lies in "0800-1159".
                return heading.left(4) <= time && heading.right(4) >= time;
            });
        }
        case 5: {
            const double age = NumberOf(value);
            return FirstMatch(list, count, [&](const QString& heading) {
                return Val(heading.left(2)) <= age && Val(heading.right(2)) >= age;
            });
        }
        default:
            return -1;
        }
    } catch (...) {
        ReportError("DBU - ArrayScan");
        return -1;
    }
}
