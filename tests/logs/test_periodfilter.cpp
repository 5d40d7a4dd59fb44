/*
 * Runs the period and unit conditions as real queries on a copied database and compares the
 * messages they select. Each case of the table becomes one test: the fixture opens the database,
 * the test seeds eight entries r1 to r8, builds the condition from the case and reads the matching
 * rows back in message order. The expected lists therefore have to be written in ascending order.
 */
#include "logfixture.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "logs/logcolumns.h"

#include <QFile>

namespace {

struct FilterCase {
    const char* name;
    Period period;
    // Parts of a unit name, matched anywhere in it and in either case: "mp" finds MP1, MP2 and
    // XMP. An underscore stands for any one character, so "M_1" finds MP1.
    QString unitTo, unitFrom;
    QStringList selected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows selected by each form: the twelve cross-day cases by the parts given (start date,
// start time, end date, end time), the same-day form and the unit conditions.
const FilterCase kCases[] = {
    {"xxxx", {"2024/04/30", "10:00:00", "2024/05/02", "08:00:00"}, "", "", {"r3", "r4", "r5", "r6"}},
    {"xxx_", {"2024/04/30", "10:00:00", "2024/05/02", ""}, "", "", {"r3", "r4", "r5", "r6", "r7"}},
    {"xx_x", {"2024/04/30", "10:00:00", "", "08:00:00"}, "", "", {"r4", "r6"}},
    {"xx__", {"2024/04/30", "10:00:00", "", ""}, "", "", {"r3"}},
    {"x_xx", {"2024/04/30", "", "2024/05/02", "08:00:00"}, "", "", {"r2", "r3", "r4", "r5", "r6"}},
    {"x_x_", {"2024/04/30", "", "2024/05/02", ""}, "", "", {"r2", "r3", "r4", "r5", "r6", "r7"}},
    {"x__x", {"2024/04/30", "", "", "08:00"}, "", "", {"r2", "r4", "r6"}},
    {"x___", {"2024/04/30", "", "", ""}, "", "", {"r2", "r3", "r4", "r5", "r6", "r7", "r8"}},
    {"_xxx", {"", "10:00:00", "2024/05/02", "08:00:00"}, "", "", {"r1", "r3", "r5"}},
    {"_xx_", {"", "10:00", "2024/05/02", ""}, "", "", {"r1", "r3", "r5", "r7"}},
    {"__xx", {"", "", "2024/05/02", "08:00:00"}, "", "", {"r1", "r2", "r3", "r4", "r5", "r6"}},
    {"__x_", {"", "", "2024/05/02", ""}, "", "", {"r1", "r2", "r3", "r4", "r5", "r6", "r7"}},
    {"EndBeforeStart", {"2024/05/02", "10:00:00", "2024/04/30", "08:00:00"}, "", "", {"r2", "r7"}},
    {"SameDay", {"2024/05/01", "10:00:00", "2024/05/01", "23:59:59"}, "", "", {"r5"}},
    {"SameDayDateAlone", {"2024/05/01", "", "2024/05/01", ""}, "", "", {"r4", "r5"}},
    {"Everything", {"", "", "", ""}, "", "", {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}},
    {"ToAlone", {"", "", "", ""}, "mp", "", {"r4", "r5", "r6"}},
    {"SameDayFromUnit", {"2024/05/01", "", "2024/05/01", ""}, "", "BAS", {"r4"}},
    {"CrossDayBothUnits", {"2024/04/30", "10:00:00", "2024/05/02", "08:00:00"}, "MP", "BASE", {"r4", "r6"}},
    {"UnitWildcard", {"", "", "", ""}, "M_1", "", {"r4"}},
    {"UnitApostrophe", {"", "", "", ""}, "", "O'N", {"r8"}},
};

// The program's database open, without a sign-on.
class PeriodFilterRows : public ProgramTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The file has to be at gDbPath before the connection opens; the ASSERT ends SetUp if the
        // copy fails.
        ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), gDbPath));
        OpenSharedConnection(gDbPath);
    }
    void TearDown() override {
        // Closed before the base fixture is torn down, the reverse of the order in SetUp.
        CloseSharedConnection();
        ProgramTest::TearDown();
    }
};

TEST_P(PeriodFilterRows, SelectsTheEntriesOfThePeriod) {
    // The times lie on both sides of the 08:00 and 10:00 limits. In "xx_x", from 2024/04/30 10:00
    // with an end time of 08:00 but no end date, r4 and r6 qualify at 06:00 on later days, while
    // r5, r7 and r8 are too late in the day.
    SeedEntries({{"2024-04-29", "23:00:00", "", "", "r1"},
                 {"2024-04-30", "07:00:00", "", "", "r2"},
                 {"2024-04-30", "12:00:00", "", "", "r3"},
                 {"2024-05-01", "06:00:00", "MP1", "BASE", "r4"},
                 {"2024-05-01", "12:00:00", "MP2", "GATE", "r5"},
                 {"2024-05-02", "06:00:00", "XMP", "BASE2", "r6"},
                 {"2024-05-02", "18:00:00", "", "", "r7"},
                 {"2024-05-03", "09:00:00", "", "O'NEIL", "r8"}});
    const FilterCase& c = GetParam();
    const SqlCondition where = PeriodFilter(kCommLogColumns, c.period, UnitCondition(c.unitTo, c.unitFrom));
    // Typed text belongs in the binds. An empty text is exempt because every string contains it.
    for (const QString& typed : {c.unitTo, c.unitFrom})
        EXPECT_TRUE(typed.isEmpty() || !where.sql.contains(typed)) << where.sql.toStdString();
    // Without a condition WHERE is left out as well, since the bare word would be a syntax error.
    QSqlQuery q = Query("SELECT MESSAGE FROM COMMLOG" + (where.sql.isEmpty() ? QString() : " WHERE " + where.sql) +
                            " ORDER BY MESSAGE",
                        where.binds);
    QStringList selected;
    while (q.next())
        selected << q.value(0).toString();
    EXPECT_EQ(selected, c.selected) << where.sql.toStdString();
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, PeriodFilterRows, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
