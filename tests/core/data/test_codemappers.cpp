/*
 * Checks the conversions between stored codes and their wording, the check boxes that act as an
 * option group, and the search for the heading under which a value belongs. The mapper and heading
 * tests are tables of cases run through one body each, so a new rule needs only a new row. The
 * check-box tests use real widgets in a window, because the rule of one ticked box is applied in
 * response to clicks.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/data/arrayscan.h"
#include "core/data/codemappers.h"
#include "core/ui/checkboxgroup.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QTest>

namespace {

// The function pointer lets one test body serve every mapper; the name is there for the printed
// case, since a pointer would print as an address.
struct MapperCase {
    QString (*mapper)(const QString&);
    const char* name;
    QString in, out;
};

void PrintTo(const MapperCase& c, std::ostream* os) {
    *os << c.name << "(\"" << c.in.toStdString() << "\")";
}

class CodeMappers : public ::testing::TestWithParam<MapperCase> {};

TEST_P(CodeMappers, MapBothWays) {
    const MapperCase& c = GetParam();
    EXPECT_EQ(c.mapper(c.in), c.out);
}

// One function maps in both directions, code to wording and wording to code. GetRace matches case
// exactly, so "w" and "white" give an empty string, while GetSex ignores case and answers "U" for
// what it does not know, the empty string included.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeMappers,
    ::testing::Values(MapperCase{GetRace, "GetRace", "I", "American Indian/Alaskan Native"},
                      MapperCase{GetRace, "GetRace", "American Indian/Alaskan Native", "I"},
                      MapperCase{GetRace, "GetRace", "Asian/Pacific Islander", "A"},
                      MapperCase{GetRace, "GetRace", "w", ""}, MapperCase{GetRace, "GetRace", "white", ""},
                      MapperCase{GetEthnicity, "GetEthnicity", "N", "Non-Hispanic"},
                      MapperCase{GetEthnicity, "GetEthnicity", "Hispanic", "H"},
                      MapperCase{GetResidency, "GetResidency", "N", "Nonresident"},
                      MapperCase{GetResidency, "GetResidency", "Unknown", "U"},
                      MapperCase{GetOtherType, "GetOtherType", "S", "Solicitor"},
                      MapperCase{GetOtherType, "GetOtherType", "Accessory", "A"},
                      MapperCase{GetOtherType, "GetOtherType", "", ""},
                      MapperCase{GetOtherType, "GetOtherType", "U", ""}, MapperCase{GetSex, "GetSex", "M", "Male"},
                      MapperCase{GetSex, "GetSex", "f", "Female"}, MapperCase{GetSex, "GetSex", "female", "F"},
                      MapperCase{GetSex, "GetSex", "UNKNOWN", "U"}, MapperCase{GetSex, "GetSex", "w", "U"},
                      MapperCase{GetSex, "GetSex", "", "U"}));

// A second set on the same fixture needs a prefix of its own, or the names of the cases would
// clash. Here too a difference in case alone, as in "on-view arrest" or "m", finds nothing.
INSTANTIATE_TEST_SUITE_P(
    ArrestCodes, CodeMappers,
    ::testing::Values(MapperCase{GetArrestType, "GetArrestType", "T", "Taken Into Custody"},
                      MapperCase{GetArrestType, "GetArrestType", "Summoned/Cited", "S"},
                      MapperCase{GetArrestType, "GetArrestType", "on-view arrest", ""},
                      MapperCase{GetMultiple, "GetMultiple", "N", "Not Applicable"},
                      MapperCase{GetMultiple, "GetMultiple", "Count Arrestee", "C"},
                      MapperCase{GetMultiple, "GetMultiple", "m", ""},
                      MapperCase{GetDisposition, "GetDisposition", "R", "Referred to Other Authorities"},
                      MapperCase{GetDisposition, "GetDisposition", "Handled Within Department", "H"},
                      MapperCase{GetDisposition, "GetDisposition", "", ""}));

class CheckBoxGroupTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            auto* box = new QCheckBox(QString("Box %1").arg(i), &window);
            // The boxes are set 30 pixels apart so that they do not lie on top of each other.
            box->move(0, i * 30);
            group.append(box);
        }
        window.show();
    }
    // Lists every box that is fully ticked, so a second ticked box shows up in the result;
    // GetChkSelect gives one index and would hide it. A greyed box does not count.
    QList<int> ticked() const {
        QList<int> out;
        for (int i = 0; i < group.size(); ++i) {
            if (group[i]->checkState() == Qt::Checked)
                out.append(i);
        }
        return out;
    }
    // The window is the parent of the boxes and deletes them. The group is declared after it and
    // so is destroyed first, before the boxes it refers to are gone.
    QWidget window;
    CheckBoxGroup group;
};

TEST_F(CheckBoxGroupTest, ClickingKeepsExactlyOneTicked) {
    // Until this call the boxes are independent of each other, and a click would not clear the box
    // ticked before.
    MakeOptionGroup(group);
    QTest::mouseClick(group[0], Qt::LeftButton);
    EXPECT_EQ(ticked(), QList<int>{0});
    QTest::mouseClick(group[2], Qt::LeftButton);
    EXPECT_EQ(ticked(), QList<int>{2});
    QTest::mouseClick(group[2], Qt::LeftButton); // the last ticked box stays ticked
    EXPECT_EQ(ticked(), QList<int>{2});
    // The second argument is the highest index, not the number of boxes: 3 for four boxes.
    EXPECT_EQ(GetChkSelect(group, 3), 2);
}

TEST_F(CheckBoxGroupTest, GetChkSelectTakesTheHighestTickedAndIgnoresGreyed) {
    EXPECT_EQ(GetChkSelect(group, 3), -1);
    // No option group is made in this test, so two boxes can be ticked at once. Of 1 and 3 the
    // higher wins; once 3 is greyed the answer falls back to 1.
    group[1]->setCheckState(Qt::Checked);
    group[3]->setCheckState(Qt::Checked);
    EXPECT_EQ(GetChkSelect(group, 3), 3);
    group[3]->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(GetChkSelect(group, 3), 1);
}

TEST_F(CheckBoxGroupTest, AGroupShorterThanItsHighestIndexIsReported) {
    QString report;
    Modal::next([&](QWidget* d) {
        report = static_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    // The group ends at index 3, so 5 reaches past it. The error is shown in a message box and the
    // result is 0, not the -1 of a group with nothing ticked.
    EXPECT_EQ(GetChkSelect(group, 5), 0);
    EXPECT_TRUE(report.contains("DBU - GetChkSelect"));
}

struct ScanCase {
    const char* what;
    QStringList headings;
    QVariant value;
    // Selects the rule of comparison: 2 looks for a date, 3 for a time, 5 for an age and 6 for a
    // race letter. 0, 1, 4 and 9 compare plain text in these cases, and 7 and 12 find nothing.
    int kind;
    int expected;
};

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

class ArrayScanCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ArrayScanCases, FindsTheFirstMatchingHeading) {
    const ScanCase& c = GetParam();
    // A copy, because ArrayScan takes the value by reference and may convert it, while the
    // parameter of the case is constant.
    QVariant value = c.value;
    EXPECT_EQ(ArrayScan(c.headings, value, int(c.headings.size()), c.kind), c.expected);
}

const QStringList kWeeks = {"09/02/01-09/08/01", "09/09/01-09/15/01", "09/16/01-09/22/01"};
// The first week starts in 99 and ends in 00, so two-digit years compared as plain numbers would
// put its end before its start.
const QStringList kCenturyWeeks = {"12/26/99-01/01/00", "01/02/00-01/08/00"};
const QStringList kTimes = {"0000-0059", "0100-0159", "2300-2400"};
const QStringList kAges = {" 0-13", "14-17", "18-21", "Unk"};

// Both ends of a range belong to it: 17 falls in "14-17", and 2001-09-22 in the week that ends on
// that day. A time of day does not push a date out of its last day. Race letters have fixed
// places, A at 3 and U at 4, even with a single heading, but an empty list still gives -1. The
// year 25 is read as 1925 when the value is a date of 1925.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrayScanCases,
    ::testing::Values(
        ScanCase{"plain text equal", {"A1", "B2", "C3"}, "B2", 0, 1},
        ScanCase{"plain text, case counts", {"A1", "B2"}, "b2", 1, -1},
        ScanCase{"plain text, first of equals", {"X", "X"}, "X", 9, 0},
        ScanCase{"plain text, null", {"", "X"}, QVariant(), 4, -1},
        ScanCase{"time inside a range", kTimes, "0130", 3, 1},
        ScanCase{"time at the end of the day", kTimes, "2359", 3, 2},
        ScanCase{"time at a range's start", kTimes, "0100", 3, 1}, ScanCase{"age at a range's end", kAges, 17, 5, 1},
        ScanCase{"age at the first range's end", kAges, 13, 5, 0}, ScanCase{"age as text", kAges, "19", 5, 2},
        ScanCase{"age beyond every range", kAges, 40, 5, -1}, ScanCase{"race A", {"x"}, "A", 6, 3},
        ScanCase{"race U", {"x"}, "U", 6, 4}, ScanCase{"race unknown letter", {"x"}, "Q", 6, -1},
        ScanCase{"race with no headings", {}, "W", 6, -1},
        ScanCase{"sex is never placed here", {"Male"}, "Male", 7, -1}, ScanCase{"unknown kind", {"x"}, "x", 12, -1},
        ScanCase{"date in a weekly range", kWeeks, QDate(2001, 9, 12), 2, 1},
        ScanCase{"date at a range's end", kWeeks, QDate(2001, 9, 22), 2, 2},
        ScanCase{"date with a time", kWeeks, QDateTime(QDate(2001, 9, 8), QTime(23, 59)), 2, 0},
        ScanCase{"date as stored text", kWeeks, "2001-09-16", 2, 2},
        ScanCase{"date outside every range", kWeeks, QDate(2001, 9, 23), 2, -1},
        ScanCase{"date in a range across a century", kCenturyWeeks, QDate(2000, 1, 1), 2, 0},
        ScanCase{"date of an earlier century", {"05/01/25-05/07/25"}, QDate(1925, 5, 3), 2, 0},
        ScanCase{"single dates", {"09/11/01", "09/12/01"}, QDate(2001, 9, 12), 2, 1},
        ScanCase{"empty date", kWeeks, "", 2, -1}));

// The caller's variable changes too: the stored text with its time becomes a plain date, which the
// caller can go on using.
TEST(ArrayScan, ConvertsTheDateInPlace) {
    QVariant value = "2001-09-12 14:05:00";
    EXPECT_EQ(ArrayScan(kWeeks, value, 3, 2), 1);
    EXPECT_EQ(value, QVariant(QDate(2001, 9, 12)));
}

} // namespace
