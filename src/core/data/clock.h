#pragma once
#include <QDateTime>

// The one clock of the program for today's date and the time of day; tests set it.
namespace Clock {
QDateTime now();
QDate today();
void setNow(const QDateTime& fixed);
void reset();
} // namespace Clock
