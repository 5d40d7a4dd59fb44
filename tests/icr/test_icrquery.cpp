/*
 * Seeds four reports, each with a trap for one kind of wrong SQL, and compares the identifiers
 * that a filled filter structure finds with the report numbers each case names. The filters are
 * plain values, so no window takes part. A second group of tests needs no database: it works on
 * vectors of bools indexed by record identifier and checks how a found set is written, how it is
 * combined with earlier marks and which choices are offered for it.
 */
#include "icrfixture.h"

#include "core/data/database.h"
#include "icr/list/icrquery.h"

#include <QSqlQuery>

namespace {

// Four reports:
// 1: received 2024-01-10 at A12; one offense (13A, UCMJ, alcohol) with property of 600 and 400;
//    a female victim of 45.
// 2: received 2024-01-31 (with a time) at BA1; an offense under federal law with alcohol and a
//    UCMJ offense without; a male victim of 5 and a female witness.
// 3: received 2024-02-15 at C%_; two UCMJ offenses with alcohol (720), one with a hate bias; a
//    suspect aged "NB" of the UIC O'B, army, family member.
// 4: received 2024-03-01 at CCC; an offense (220) with property of 600 and 300 and one with 500;
//    a person of unknown age "00".
class IcrQuery : public IcrListTest {
protected:
    // The base class opens the database before the sign-on and the seeding use it. The identifiers
    // are kept in r1 to r4 because offenses, persons and the expected results refer to them.
    void SetUp() override {
        IcrListTest::SetUp();
        signOnAs("admin");
        crime(1, "13A", "Assault", "A", "Person");
        crime(2, "720", "Animal cruelty", "A", "Society, Person");
        crime(3, "220", "Burglary", "B", "Property");
        r1 = report(1, "2024-01-10", "A12");
        const qint64 o1 = offense(r1, "13A", "U", {{"Alcohol", 1}});
        property(o1, 600);
        property(o1, 400);
        person(r1, {{"Type", "V"}, {"Sex", "F"}, {"Age1", "45"}});

        // The received time tests the end of a date range. Alcohol and UCMJ lie on different
        // offenses, and victim and female on different persons, so a query that tests each filter
        // against the whole report would wrongly find this one.
        r2 = report(2, "2024-01-31 09:30:00", "BA1");
        offense(r2, "13A", "F", {{"Alcohol", 1}});
        offense(r2, "13A", "U", {});
        person(r2, {{"Type", "V"}, {"Sex", "M"}, {"Age1", "5"}});
        person(r2, {{"Type", "W"}, {"Sex", "F"}, {"Age1", "30"}});

        // The location holds both LIKE wildcards. Taken as a pattern, C%_ would also match the CCC
        // of report 4.
        r3 = report(3, "2024-02-15", "C%_");
        offense(r3, "720", "U", {{"Alcohol", 1}});
        offense(r3, "720", "U", {{"Alcohol", 1}, {"Bias", 12}});
        person(r3, {{"Type", "O"}, {"Age1", "NB"}, {"UIC", "O'B"}, {"Branch", 1}, {"Status", 5}});

        // The first offense totals 900 and the second 500. Added up across the report they would
        // give 1400 and wrongly pass a limit of 901.
        r4 = report(4, "2024-03-01", "CCC");
        const qint64 o4 = offense(r4, "220", "S", {});
        property(o4, 600);
        property(o4, 300);
        property(offense(r4, "220", "S", {}), 500);
        person(r4, {{"Type", "C"}, {"Age1", "00"}, {"UIC", "OXB"}});
    }

    // The column name Group is quoted because it is an SQL keyword.
    void crime(int order, const QString& code, const QString& category, const QString& group, const QString& against) {
        ExecuteSQL("INSERT INTO tblTypeCrime (SortOrder, Code, CrimeCategory, \"Group\", CrimeAgainst) "
                   "VALUES (?, ?, ?, ?, ?)",
                   {order, code, category, group, against});
    }
    // n has to be a single digit to keep the number's length: 1 gives 240001200001.
    qint64 report(int n, const QString& received, const QString& location) {
        return seed(
            "tblICR",
            {{"IncidNo", QString("24000120000%1").arg(n)}, {"ReceivedDate", received}, {"ICRlocation", location}});
    }
    // The map is taken by value, so the keys added here stay out of the caller's map. The
    // identifier returned is what property() needs to attach items.
    qint64 offense(qint64 incidId, const QString& code, const QString& basis, QVariantMap more) {
        more["IncidID"] = incidId;
        more["OffenseCode"] = code;
        more["Basis"] = basis;
        return seed("tblOffense", more);
    }
    // The column holds the amount times 10000, so 600 is stored as 6000000, while the filter's
    // amount is given in whole dollars.
    void property(qint64 offenseId, qint64 dollars) {
        seed("tblProperty", {{"OffenseID", offenseId}, {"Value", dollars * 10000}});
    }
    void person(qint64 incidId, QVariantMap values) {
        values["IncidID"] = incidId;
        seed("tblPeople", values);
    }

    // Filled by SetUp in report order. Tests compare against these instead of assuming that
    // identifiers equal report numbers.
    qint64 r1 = 0, r2 = 0, r3 = 0, r4 = 0;
};

// One row of the filter table: set changes a fresh filter structure, and found lists the report
// numbers in the order the query must return them.
struct FilterCase {
    const char* name;
    std::function<void(IcrQueryFilters&)> set;
    std::vector<int> found; // report numbers of the fixture
};

// The vectors are compared whole, so a report found through two offenses must appear once and the
// order must be that of the seeding. The name "no filter" also serves as data: it marks the one
// case for which HasAnyFilter must be false.
TEST_F(IcrQuery, FiltersFindTheReportsWhoseOneOffenseAndOnePersonMeetThem) {
    const std::vector<FilterCase> cases = {
        {"no filter", [](IcrQueryFilters&) {}, {1, 2, 3, 4}},
        {"victim and female on one person",
         [](IcrQueryFilters& f) {
             f.involvement = "V";
             f.sex = "F";
         },
         {1}},
        {"alcohol and UCMJ on one offense",
         [](IcrQueryFilters& f) {
             // Reports 1 and 3 have an offense with both. Report 2 has alcohol on its federal
             // offense and UCMJ on the other, so it must stay out.
             f.alcohol = true;
             f.basis = "U";
         },
         {1, 3}},
        {"two matching offenses counted once", [](IcrQueryFilters& f) { f.basis = "U"; }, {1, 2, 3}},
        {"location of one character is contained", [](IcrQueryFilters& f) { f.location = "A"; }, {1, 2}},
        {"location of three characters is equal", [](IcrQueryFilters& f) { f.location = "a12"; }, {1}},
        {"amount adds up the items of an offense", [](IcrQueryFilters& f) { f.amount = 1000; }, {1}},
        {"offense totals are not added across offenses", [](IcrQueryFilters& f) { f.amount = 901; }, {1}},
        {"amount with a person filter",
         [](IcrQueryFilters& f) {
             // By amount alone reports 1 and 4 qualify, by sex alone reports 1 and 2; only report
             // 1 meets both.
             f.amount = 500;
             f.sex = "F";
         },
         {1}},
        {"crimes against contained anywhere", [](IcrQueryFilters& f) { f.crimesAgainst = "Person"; }, {1, 2, 3}},
        {"reporting group and category",
         [](IcrQueryFilters& f) {
             // The category is typed in lower case and stored as "Animal cruelty", so the
             // comparison must ignore case.
             f.group = "A";
             f.category = "animal cruelty";
         },
         {3}},
        {"hate crimes", [](IcrQueryFilters& f) { f.hate = true; }, {3}},
        {"received on the end date",
         [](IcrQueryFilters& f) {
             // Report 2 is stored as "2024-01-31 09:30:00". Compared as text with "2024-01-31" it
             // would fall after the end date, so the whole end day has to count.
             f.from = QDate(2024, 1, 31);
             f.to = QDate(2024, 1, 31);
         },
         {2}},
        {"received from a start date", [](IcrQueryFilters& f) { f.from = QDate(2024, 2, 15); }, {3, 4}},
        {"ages 40 to 50 as numbers",
         [](IcrQueryFilters& f) {
             // Ages are stored as text. Compared as text, the "5" of report 2 would lie between
             // "40" and "50"; as a number it does not.
             f.ageFrom = 40;
             f.ageTo = 50;
         },
         {1}},
        {"under one year within 0 to 1",
         [](IcrQueryFilters& f) {
             // "NB" counts as an age within 0 to 1, while the unknown age "00" of report 4 must
             // not be read as zero.
             f.ageFrom = 0;
             f.ageTo = 1;
         },
         {3}},
        {"unknown age in no range", [](IcrQueryFilters& f) { f.ageTo = 99; }, {1, 2, 3}},
        {"branch and status codes",
         [](IcrQueryFilters& f) {
             f.branch = 1;
             f.status = 5;
         },
         {3}},
        {"offense and person filters together",
         [](IcrQueryFilters& f) {
             // Alcohol alone finds reports 1, 2 and 3; the witness narrows them to report 2.
             f.alcohol = true;
             f.involvement = "W";
         },
         {2}},
    };
    // The 0 in front lets a report number serve directly as the index.
    const std::vector<qint64> ids = {0, r1, r2, r3, r4};
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        IcrQueryFilters filters;
        c.set(filters);
        std::vector<qint64> expected;
        for (const int n : c.found)
            expected.push_back(ids[size_t(n)]);
        EXPECT_EQ(FindIcrReports(filters), expected);
        EXPECT_EQ(HasAnyFilter(filters), std::string(c.name) != "no filter");
    }
}

// Typed text is matched as plain text: quotes, wildcards and SQL find only the same text and change
// no table.
TEST_F(IcrQuery, TypedTextIsPlainText) {
    const auto byLocation = [](const QString& text) {
        IcrQueryFilters f;
        f.location = text;
        return FindIcrReports(f);
    };
    const auto byUic = [](const QString& text) {
        IcrQueryFilters f;
        f.uic = text;
        return FindIcrReports(f);
    };
    // Only one location contains a percent sign. As a wildcard it would find all four reports.
    EXPECT_EQ(byLocation("%"), std::vector<qint64>{r3});
    EXPECT_EQ(byLocation("_"), std::vector<qint64>{r3});
    // Three characters ask for an equal location, so this takes the other comparison than the
    // single characters above.
    EXPECT_EQ(byLocation("C%_"), std::vector<qint64>{r3});
    EXPECT_EQ(byLocation("'"), std::vector<qint64>{});
    EXPECT_EQ(byLocation("' OR 1=1 --"), std::vector<qint64>{});
    EXPECT_EQ(byUic("O'B"), std::vector<qint64>{r3});
    EXPECT_EQ(byUic("x'; DELETE FROM tblICR; --"), std::vector<qint64>{});
    IcrQueryFilters against;
    // This filter is matched anywhere in the stored text, so an unescaped percent sign would find
    // every report with a listed offense.
    against.crimesAgainst = "%";
    EXPECT_EQ(FindIcrReports(against), std::vector<qint64>{});
    // All four reports and five persons are still there, so the typed DELETE was not run.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblICR"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPeople"), 5);
}

TEST(IcrMarks, CombinationsTurnTheMarksIntoTheExpectedSet) {
    using Marks = std::vector<bool>;
    // Indexes 1 and 2 are marked before and 2, 3 and 6 are found. Index 2 is in both sets, 1 and 3
    // are each in one, and 0 is in neither, so every pairing occurs.
    const Marks marks = {false, true, true, false, false};
    const Marks found = {false, false, true, true, false, false, true}; // a larger bound: 6 lies beyond the marks
    const struct {
        const char* name;
        MarkCommand command;
        Marks expected;
    } cases[] = {
        {"replace", MarkCommand::Replace, {false, false, true, true, false, false, true}},
        {"none", MarkCommand::None, Marks(7, false)},
        {"union", MarkCommand::Union, {false, true, true, true, false, false, true}},
        {"no change", MarkCommand::NoChange, {false, true, true, false, false, false, false}},
        {"intersect", MarkCommand::Intersect, {false, false, true, false, false, false, false}},
        {"exclude", MarkCommand::Exclude, {false, true, false, false, false, false, false}},
    };
    // CombineMarks changes its first argument, so each case starts from a copy. The result takes
    // the larger bound of seven even when nothing changes, with the added places unmarked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marks combined = marks;
        CombineMarks(combined, found, c.command);
        EXPECT_EQ(combined, c.expected);
    }
}

TEST(IcrMarks, FoundSetKeepsItsBoundOrGrowsBeyondTheLargestId) {
    std::vector<bool> found = {true, false, true};
    // An empty result clears the earlier marks but keeps the size of three.
    SetFoundMarks(found, {});
    EXPECT_EQ(found, std::vector<bool>(3, false));
    SetFoundMarks(found, {1});
    EXPECT_EQ(found, (std::vector<bool>{false, true, false}));
    // 70000 lies beyond the bound, so the vector grows to 70000 + 1001 = 71001 places. The count
    // of 2 shows that the mark at 1 from the call before was cleared.
    SetFoundMarks(found, {2, 70000});
    EXPECT_EQ(found.size(), 71001u);
    EXPECT_EQ(CountMarks(found), 2);
    EXPECT_TRUE(found[70000]);
}

TEST(IcrMarks, ButtonsFitTheSituation) {
    // A choice that is not offered comes back empty and is written as "-", which keeps the
    // position of the others visible.
    const auto captions = [](bool all, qint64 marked) {
        QStringList texts;
        for (const auto& b : CombinationButtons(all, marked))
            texts << (b ? b->caption : "-");
        return texts;
    };
    const QString noChange = "NO CHANGE -- Take no action.  Leave existing marks unchanged";
    // When the query covers all records, combining sets has no use, so the choices shrink to all,
    // none and no change. With no earlier marks, as in the next check, "none" drops out too.
    EXPECT_EQ(captions(true, 3),
              (QStringList{"ALL -- Mark all ICR records", "NONE -- Unmark all ICR records", noChange, "-"}));
    EXPECT_EQ(captions(true, 0), (QStringList{"ALL -- Mark all ICR records", "-", noChange, "-"}));
    EXPECT_EQ(captions(false, 0), (QStringList{"ALL -- Mark the selected ICR records", "-", noChange, "-"}));
    // Only a partial result over existing marks offers all four combinations. The count of 40000
    // does not fit a signed 16-bit number.
    EXPECT_EQ(captions(false, 40000),
              (QStringList{"REPLACE -- Replace the previous marks with these new marks",
                           "UNION -- Add these new marks to the previously marked records",
                           "INTERSECT -- Reduce previous marks by matching them against new marks",
                           "EXCLUDE -- Exclude these marks from currently marked records"}));
}

} // namespace
