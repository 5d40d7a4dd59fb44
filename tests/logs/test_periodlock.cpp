/*
 * Checks which entries the period lock covers, and the message that names the lock moment.
 */
#include "logfixture.h"

#include "core/data/programdefaults.h"
#include "logs/PeriodLock.h"

namespace {

TEST(PeriodLockTest, LocksEntriesBeforeTheLockMomentOnly) {
    SetLock("2024-05-01", "08:00");
    // The lock moment itself is still open: 07:59:59 is locked, 08:00:00 is not. An entry without
    // a time is locked on an earlier day but not on the lock day, and one without a date is not
    // locked.
    const QList<std::tuple<QVariant, QVariant, bool>> cases = {
        {"2024-04-30", "1899-12-30 23:59:59", true}, {"2024-04-30", QVariant(), true},
        {"2024-05-01", "1899-12-30 07:59:59", true}, {"2024-05-01", "1899-12-30 08:00:00", false},
        {"2024-05-01", QVariant(), false},           {"2024-05-02", "1899-12-30 00:00:00", false},
        {QVariant(), "1899-12-30 01:00:00", false},
    };
    for (const auto& [date, time, locked] : cases)
        EXPECT_EQ(PeriodLock::Locks(date, time), locked)
            << date.toString().toStdString() << " " << time.toString().toStdString();
    EXPECT_EQ(PeriodLock::Message(), "Changes not permitted prior to 2024/05/01 08:00.");

    SetLock("", "");
    EXPECT_FALSE(PeriodLock::Locks("1900-01-01", "1899-12-30 00:00:00"));
}

} // namespace
