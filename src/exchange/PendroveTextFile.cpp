/*
 * Turns the log entries of a date range into lines of text and writes them to one file.
 * WritePendroveFile selects the date, the time and the fields of the kind in a fixed order, has
 * PendroveLine build each line, and opens the file only when the query has been read to its end.
 * DateField and TimeField cut stored ISO text apart by position and parse only what does not
 * match.
 */
#include "exchange/PendroveTextFile.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/tablesql.h"
#include "core/data/textfile.h"
#include "core/security/userfile.h"
#include "core/ui/windowroutines.h"
#include "exchange/daterange.h"
#include "exchange/logutilities.h"

#include <QIODevice>
#include <QSqlQuery>

namespace {

// A stored date as month, day and year with the date separator; "" for Null. Stored ISO text is
// cut apart rather than parsed, which keeps a long export fast.
QString DateField(const QVariant& stored) {
    const QString text = stored.toString();
    // Stored 2024-03-09 becomes 03/09/2024 when the separator is a slash.
    if (text.size() >= 10 && text[4] == '-' && text[7] == '-')
        return text.mid(5, 2) + gDateSep + text.mid(8, 2) + gDateSep + text.left(4);
    const QDate day = StoredToDate(stored);
    return day.isValid() ? day.toString("MM" + gDateSep + "dd" + gDateSep + "yyyy") : QString();
}

// A stored time of day as hh:mm:ss; "" for Null.
QString TimeField(const QVariant& stored) {
    const QString text = stored.toString();
    // Nineteen characters are a full date and time such as 1899-12-30 14:05:00, whose last eight
    // are the time.
    if (text.size() == 19 && text[13] == ':' && text[16] == ':')
        return text.right(8);
    const QDateTime moment = StoredToDateTime(stored);
    return moment.isValid() ? moment.time().toString("HH:mm:ss") : QString();
}

} // namespace

QString PendroveLine(const QVariant& date, const QVariant& time, const QList<QVariant>& fields,
                     const QList<bool>& marked) {
    // With both values Null the line still begins with the blank and its "~", so the later fields
    // keep their places.
    QString line = DateField(date) + " " + TimeField(time) + "~";
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QString text = NullToEmpty(fields[i]);
        // value(i) gives false past the end of a shorter list, so such fields stay unchanged.
        if (marked.value(i))
            text.replace(gCrLf, "\\n\\r");
        line += text + "~";
    }
    return line;
}

int WritePendroveFile(const QString& path, const LogKind& kind, const QDate& from, const QDate& to) {
    const DateCondition range = DateRangeCondition(kind.dateColumn, from, to);
    QStringList columns{QuoteName(kind.dateColumn), QuoteName(kind.timeColumn)};
    QList<bool> marked;
    for (const QString& field : kind.textFields) {
        columns << QuoteName(field);
        marked << kind.markedFields.contains(field);
    }
    QSqlQuery rows =
        Query("SELECT " + columns.join(", ") + " FROM " + QuoteName(kind.table) + " WHERE " + range.sql, range.binds);
    QStringList lines;
    while (rows.next()) {
        QList<QVariant> fields;
        // Columns 0 and 1 are the date and time, so the text fields begin at 2.
        for (qsizetype i = 0; i < kind.textFields.size(); ++i)
            fields << rows.value(int(i) + 2);
        lines << PendroveLine(rows.value(0), rows.value(1), fields, marked);
    }
    rows.finish();
    if (lines.isEmpty()) {
        ShowStatus("0 records exported.");
        return 0;
    }
    UserFile file(path);
    file.device().write(TextFileBytes(lines));
    file.commit();
    ShowStatus(" " + QString::number(lines.size()) + " records exported.");
    return int(lines.size());
}
