#include "core/data/clock.h"

namespace {
QDateTime fixedNow;
qint64 fixedAtMs = 0;
} // namespace

namespace Clock {

QDateTime now() {
    if (!fixedNow.isValid())
        return QDateTime::currentDateTime();
    // A set clock runs on from the time it was set, so that timers still see it move.
    return fixedNow.addMSecs(QDateTime::currentMSecsSinceEpoch() - fixedAtMs);
}

QDate today() {
    return now().date();
}

void setNow(const QDateTime& fixed) {
    fixedNow = fixed;
    fixedAtMs = QDateTime::currentMSecsSinceEpoch();
}

void reset() {
    fixedNow = QDateTime();
}

} // namespace Clock
