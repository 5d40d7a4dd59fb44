#pragma once
#include <QDate>
#include <QList>
#include <QString>

// The ICRs received in a period of whole days, initial and supplemental reports alike, in the
// order of receipt: the selection that the weekly and monthly summaries count and print.

struct SelectedICR {
    qint64 id = 0;
    QString incidNo;
    QDate received;
    QString narrative;
    QString location;
};

struct ICRSelection {
    QList<SelectedICR> rows;
    // The serial part (last five characters) of the first and the last incident number.
    QString firstSerial = "00000";
    QString lastSerial = "00000";

    QList<qint64> Ids() const;
    // "first - last", or "00000 - 00000" when either is empty.
    QString Serials() const;
};

// The SQL condition of the period on tblICR: the date part of ReceivedDate (which may carry a
// time) from start to end, both days included, the dates bound as values.
QString PeriodCondition();
QVariantList PeriodBinds(const QDate& start, const QDate& end);

ICRSelection SelectPeriod(const QDate& start, const QDate& end);
