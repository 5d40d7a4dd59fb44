#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

struct LogKind;

// The text file of a log export read by the web-based pendrove product: one line per entry, each
// field followed by "~", CR LF line ends, 8-bit Latin-1 text (a character it cannot hold is
// written as "?"). The first field is the date as month, day and year with the date separator, a
// blank and the time as hh:mm:ss; the kind's fields follow as stored, with every CR LF of the
// marked fields written as the four characters \n\r. Nothing else is escaped: the pendrove product
// reads "~" and backslashes inside a field as they are.
//
// Writes the entries of the date range (read on the shared connection) to path and shows the count
// on the message line (" 3 records exported."); the number of entries written. Without entries no
// file is written and the message is "0 records exported.". The lines are written beside path and
// take its place when all are written, so that a failure leaves no part of a file and an earlier
// file whole. One of the program's own files is refused (userfile.h).
int WritePendroveFile(const QString& path, const LogKind& kind, const QDate& from, const QDate& to);

// The line of one entry, without its line end: the stored date and time values, then the values
// of the kind's fields in order with `marked` telling which have their line breaks rewritten.
QString PendroveLine(const QVariant& date, const QVariant& time, const QList<QVariant>& fields,
                     const QList<bool>& marked);
