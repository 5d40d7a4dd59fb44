#include "exchange/PendroveTextFile.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/tablesql.h"
#include "core/data/textfile.h"
#include "core/ui/windowroutines.h"
#include "exchange/daterange.h"
#include "exchange/logutilities.h"

#include <QSqlQuery>

QString PendroveLine(const QVariant& date, const QVariant& time, const QList<QVariant>& fields,
                     const QList<bool>& marked) {
    const QDate day = StoredToDate(date);
    const QDateTime moment = StoredToDateTime(time);
    QString line = (day.isValid() ? day.toString("MM" + gDateSep + "dd" + gDateSep + "yyyy") : QString()) + " " +
                   (moment.isValid() ? moment.time().toString("HH:mm:ss") : QString()) + "~";
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QString text = NullToEmpty(fields[i]);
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
        for (qsizetype i = 0; i < kind.textFields.size(); ++i)
            fields << rows.value(int(i) + 2);
        lines << PendroveLine(rows.value(0), rows.value(1), fields, marked);
    }
    rows.finish();
    if (lines.isEmpty()) {
        ShowStatus("0 records exported.");
        return 0;
    }
    WriteTextLines(path, lines);
    ShowStatus(" " + QString::number(lines.size()) + " records exported.");
    return int(lines.size());
}
