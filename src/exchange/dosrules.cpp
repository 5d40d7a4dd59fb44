/*
 * Converts values of the DOS files into what the database columns store, and finds the tables and
 * columns they go to. ColumnValue is the general way in: it chooses by column type and passes
 * whole numbers to WholeNumber and dates to DosDate. The functions keep no state; a value that
 * cannot be a number raises an AppError, while an unreadable date or time becomes Null.
 */
#include "exchange/dosrules.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"

#include <QTime>
#include <cmath>
#include <limits>

namespace {

constexpr QChar kSoftBreak(236);

bool IsEmpty(const QVariant& value) {
    return value.isNull() || NullToEmpty(value).isEmpty();
}

// Two digits as a number; -1 when they are not two digits.
int TwoDigits(const QString& text, int from) {
    if (text.size() < from + 2 || !text[from].isDigit() || !text[from + 1].isDigit())
        return -1;
    return text.mid(from, 2).toInt();
}

[[noreturn]] void DosRulesConversionError() {
    throw AppError(3421, "Data type conversion error.");
}

QVariant WholeNumber(const QVariant& value, qlonglong lowest, qlonglong highest) {
    bool ok = false;
    double number = 0;
    // Logicals are taken first because their text, "true" or "false", would fail the conversion to
    // a number; true counts as -1.
    if (value.typeId() == QMetaType::Bool)
        number = value.toBool() ? -1 : 0;
    else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        number = double(value.toLongLong());
    else if (number = value.toString().trimmed().toDouble(&ok); !ok)
        DosRulesConversionError();
    number = std::nearbyint(number);
    if (number < double(lowest) || number > double(highest))
        throw AppError(6, "Overflow");
    return qlonglong(number);
}

} // namespace

QString ImportClean(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != kSoftBreak) {
            out += text[i];
            continue;
        }
        out += QLatin1Char(' ');
        ++i; // the line feed of the break
        // With AB, break, line feed, blank, CD, i now stands on the line feed at 3 and moves to
        // the blank at 4; the loop goes on with C, giving "AB CD". A break at the very end just
        // ends the loop.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char(' '))
            ++i;
    }
    return TrimBlanks(out);
}

QVariant DosDate(const QVariant& value, QDate (*read)(const QString&)) {
    if (IsEmpty(value))
        return QVariant();
    const QDate date = value.typeId() == QMetaType::QDate ? value.toDate() : read(value.toString());
    if (!date.isValid() || date == kEmptyDate)
        return QVariant();
    return DateToStored(date);
}

QVariant DosTime(const QVariant& value) {
    if (IsEmpty(value))
        return QVariant();
    const QString text = NullToEmpty(value);
    const int hours = TwoDigits(text, 0);
    const int minutes = TwoDigits(text, 2);
    // "0730" gives 7, 30 and 0 seconds; "073015" gives 15 seconds.
    const int seconds = text.size() == 6 ? TwoDigits(text, 4) : 0;
    // Must come before the range check, which would turn hour 24 into Null.
    if (hours == 24 && minutes == 0 && seconds == 0)
        return TimeToStored(QTime(23, 59, 59));
    // The tests below zero catch the -1 that TwoDigits returns for missing or non-digit
    // characters.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return QVariant();
    return TimeToStored(QTime(hours, minutes, seconds));
}

QVariant ColumnValue(const QVariant& value, const ColumnDefinition& column) {
    if (IsEmpty(value))
        return QVariant();
    switch (column.Type) {
    case adSmallInt:
        return WholeNumber(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case adInteger:
        return WholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case adBoolean:
        // Rounding comes first, so 0.4 is stored as 0, while -1 and a logical true are stored as
        // 1.
        return WholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
                           .toLongLong() != 0
                   ? 1
                   : 0;
    case adDouble: {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            DosRulesConversionError();
        return number;
    }
    case adDate:
        return DosDate(value);
    default:
        return NullToEmpty(value);
    }
}

bool YFlag(const QVariant& value) {
    return NullToEmpty(value).toUpper() == QLatin1String("Y");
}

// 250 rows give 2.5 and so 2; 40 rows give 0.4, rounded to 0 and raised to 1.
int ProgressStep(int rows) {
    const int step = int(std::nearbyint(rows / 100.0));
    return step == 0 ? 1 : step;
}

const TableDefinition& DefinedTable(const QString& table) {
    const int index = TableIndex(table);
    // Tested while still signed, since the cast to size_t would turn a negative index into a huge
    // one.
    if (index < 0)
        throw AppError(3078, "Could not find the table '" + table + "'.");
    return gTableDefs[size_t(index)];
}

const ColumnDefinition& DefinedColumn(const TableDefinition& table, const QString& name) {
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.Columns[size_t(c)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return table.Columns[size_t(c)];
    }
    throw AppError(3265, "Item " + name + " cannot be found in the collection corresponding to the requested name.");
}

// "vehicle.dat" gives VEHICLE; a name without a dot is taken whole.
QString MakeTableName(const QString& fileName) {
    return fileName.section(QLatin1Char('.'), 0, 0).toUpper();
}

// The comparison is exact, so the name must be in capitals, as MakeTableName returns it. PERSNNL
// and HOUSING share one table; a name not listed is its own target.
QString GetToTableName(const QString& dosTable) {
    if (dosTable == QLatin1String("PERSNNL") || dosTable == QLatin1String("HOUSING"))
        return "tblPersonnel";
    if (dosTable == QLatin1String("VEHICLE"))
        return "tblVEHICLE";
    return dosTable;
}
