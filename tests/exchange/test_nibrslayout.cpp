/*
 * Checks the fixed-width text that NibrsWriter exports for segments 1, 2 and 3, along with the
 * layout tables, value formatters and report classification behind it. Small helpers run one
 * export through Write, require an empty error list and hand back the lines, which tests compare
 * with literals cut at the field boundaries. Shared fixtures such as kReport, kHead and kLookups
 * supply the baseline, and With changes only the columns a case is about. Expected positions count
 * from 1 while QString::mid counts from 0, so mid(37, n) starts at position 38, just after the
 * common head. The error test calls Write directly because there a failure is the expected result.
 */
#include "nibrslines.h"

namespace {

// The default offense suits tests that look only at the report columns; its lower-case code has no
// effect on them.
QString Segment1(const NibrsRow& report, const QList<NibrsRow>& offenses = {Offense("1", "13a")}) {
    const Written w =
        Write([&](const NibrsWriter& writer, QByteArray& out) { writer.ExportSegment1(out, report, offenses); });
    // EXPECT rather than ASSERT lets the helper go on and return a value, so an export error shows
    // up both here and in the caller's comparison.
    EXPECT_EQ(w.errors, QStringList());
    // QList::value yields an empty string when no line was written, so a missing line fails the
    // comparison instead of indexing out of range.
    return w.lines.value(0);
}

// Exports one offense at a time, so the first line is the whole result.
QString Segment2(const NibrsRow& offense) {
    const Written w =
        Write([&](const NibrsWriter& writer, QByteArray& out) { writer.ExportSegment2(out, kReport, {offense}); });
    EXPECT_EQ(w.errors, QStringList());
    return w.lines.value(0);
}

// Returns the full list because property is grouped by loss type, one line for each. The default
// offense 13A matters: it is not a drug offense, which decides whether loss type 1 gets drug
// details.
QStringList Segment3(const QList<NibrsRow>& property, const QList<NibrsRow>& offenses = {Offense("1", "13A")}) {
    const Written w = Write(
        [&](const NibrsWriter& writer, QByteArray& out) { writer.ExportSegment3(out, kReport, offenses, property); });
    EXPECT_EQ(w.errors, QStringList());
    return w.lines;
}

// Builds a property row with the four columns the tests vary most; anything else, such as
// quantities, recovery dates or drugs, comes in through more.
NibrsRow LayoutItem(const QString& loss, const QString& code, const QString& value, const NibrsRow& more = {}) {
    return With({{"OffenseID", "901"}, {"LossType", loss}, {"PropertyCode", code}, {"Value", value}}, more);
}

} // namespace

TEST(NibrsLayout, EachSegmentTableIsContiguousAndSumsToItsLength) {
    for (int level = 1; level <= 7; ++level) {
        const NibrsSegment& segment = NibrsSegmentLayout(level);
        EXPECT_EQ(segment.level, level);
        // The running position starts at 1 and grows by field widths alone. A width of 4 followed
        // by 1 makes the next field start at 6, so a gap or an overlap shows up as a mismatch at
        // the field after it.
        int next = 1;
        for (const NibrsField& field : segment.fields) {
            EXPECT_EQ(field.position, next) << level << " " << field.source.toStdString();
            next += field.width;
        }
        // After the last field the counter stands one past the end, hence the subtraction.
        EXPECT_EQ(next - 1, segment.length) << level;
    }
    // The loop proves only that a table agrees with itself. These literals also catch a field
    // dropped or widened together with its segment length.
    EXPECT_EQ(NibrsSegmentLayout(1).length, 87);
    EXPECT_EQ(NibrsSegmentLayout(2).length, 63);
    EXPECT_EQ(NibrsSegmentLayout(3).length, 307);
    EXPECT_EQ(NibrsSegmentLayout(4).length, 129);
    EXPECT_EQ(NibrsSegmentLayout(5).length, 45);
    EXPECT_EQ(NibrsSegmentLayout(6).length, 110);
    EXPECT_EQ(NibrsSegmentLayout(7).length, 66);
}

TEST(NibrsLayout, AdministrativeSegmentWritesEveryPosition) {
    // The offense number picks the slot, not the place in the list: 1, 2 and 4 fill their slots
    // and leave slot 3 blank. Number 11 lies beyond the ten slots and is left out, and the second
    // row numbered 2 does not displace 220.
    const QString line = Segment1(kReport, {Offense("1", "13a"), Offense("2", "220"), Offense("4", "35A"),
                                            Offense("11", "90Z"), Offense("2", "XXX")});
    // The line opens with its own length in four digits, then the segment level. The pieces add up
    // to 37 for the head, 20 for dates, hour and clearance, and 30 for ten offense codes of three
    // characters, giving 87. The final 18 blanks are slots 5 to 10.
    EXPECT_EQ(line, "0087"
                    "1"
                    "I" +
                        kHead +
                        "20310504"
                        " "
                        "23"
                        "C"
                        "20310520"
                        "13A"
                        "220"
                        "   "
                        "35A" +
                        QString(18, ' '));
}

TEST(NibrsLayout, AdministrativeSegmentDatesHourAndClearance) {
    struct Case {
        NibrsRow changes;
        // Eight characters of date, one for the report-date mark, two of hour, one of clearance
        // and eight of clearance date: 20 in all.
        QString positions38to57;
    };
    // Without a start date the received date takes its place and the mark becomes R; with neither,
    // the date is blank but R stays. The hour comes from the time part alone, so 1899-12-30
    // 07:05:00 gives 07. Cleared 1 and 5 map to A and E, 8 passes through unchanged, and 6 or
    // empty gives N, which also blanks the clearance date even when the report has one.
    const QList<Case> cases = {
        {{{"StartDate", ""}},
         "20310505"
         "R"
         "23"
         "C"
         "20310520"},
        {{{"StartDate", ""}, {"ReceivedDate", ""}, {"StartTime", ""}},
         "        "
         "R"
         "  "
         "C"
         "20310520"},
        {{{"StartTime", "1899-12-30 07:05:00"}, {"Cleared", "6"}},
         "20310504"
         " "
         "07"
         "N"
         "        "},
        {{{"Cleared", ""}, {"ClearedDate", ""}},
         "20310504"
         " "
         "23"
         "N"
         "        "},
        {{{"Cleared", "1"}},
         "20310504"
         " "
         "23"
         "A"
         "20310520"},
        {{{"Cleared", "5"}},
         "20310504"
         " "
         "23"
         "E"
         "20310520"},
        {{{"Cleared", "8"}},
         "20310504"
         " "
         "23"
         "8"
         "20310520"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Segment1(With(kReport, c.changes)).mid(37, 20), c.positions38to57) << c.positions38to57.toStdString();
}

TEST(NibrsLayout, HeadBlankFillsShortTextAndKeepsLongOnesWhole) {
    const QString line = Segment1(With(kReport, {{"ORI", "VA01234"}, {"IncidNo", "24-00011789"}}));
    EXPECT_EQ(line.size(), 87);
    // The identifier has 9 positions and the incident number 12, both left-aligned. Seven and
    // eleven characters therefore get two blanks and one blank.
    EXPECT_EQ(line.mid(16, 21), "VA01234  "
                                "24-00011789 ");
    // The start date still begins at position 38, which shows that padding kept the later fields
    // in place.
    EXPECT_EQ(line.mid(37, 8), "20310504");
}

TEST(NibrsLayout, OffenseSegmentWritesEveryPosition) {
    // Flags count as set for both 1 and -1, so Alcohol and Drugs are on while Computers at 0 is
    // off. Codes are given in lower case to show they are raised to upper case.
    const NibrsRow offense = Offense("1", "220",
                                     {{"AC", "c"},
                                      {"Alcohol", "1"},
                                      {"Computers", "0"},
                                      {"Drugs", "-1"},
                                      {"Location", "17"},
                                      {"Entered", "3"},
                                      {"Force", "1"},
                                      {"Activity1", "2"},
                                      {"Activity2", ""},
                                      {"Activity3", "7"},
                                      {"Weapon1", "11a"},
                                      {"Weapon2", "12"},
                                      {"Weapon3", ""},
                                      {"Bias", "5"}});
    // The three use flags are packed to the left, giving AD and a blank. Activities and weapons
    // instead keep their own slots, so the empty second activity leaves a blank between B and X.
    // Location 17 and activities 2 and 7 are replaced through lookups, while Entered and Bias are
    // padded with a zero to two digits.
    EXPECT_EQ(Segment2(offense), "0063"
                                 "2"
                                 "I" +
                                     kHead +
                                     "220"
                                     "C"
                                     "AD "
                                     "14"
                                     "03"
                                     "F"
                                     "B"
                                     " "
                                     "X"
                                     "11A"
                                     "12 "
                                     "   "
                                     "05");
}

TEST(NibrsLayout, OffenseSegmentBurglaryLookupsWeaponsAndBias) {
    struct Case {
        NibrsRow offense;
        QString positions38to63;
    };
    // Premises entered and force are written for 220 only: the 13a case supplies both and gets
    // blanks. Within 220, Entered 12 is kept with location code 14, but Entered 3 is dropped when
    // the location yields XY. Force is F when set and N when zero or absent. With no use flag the
    // field reads N and two blanks. A missing or zero bias becomes 88, while 42 is kept. In the
    // last case location 4 and activity 3 come out blank, yet weapons 1 and 3 stay in their slots.
    const QList<Case> cases = {
        {Offense("1", "220", {{"Location", "17"}, {"Entered", "12"}, {"Force", "0"}}), "220"
                                                                                       " "
                                                                                       "N  "
                                                                                       "14"
                                                                                       "12"
                                                                                       "N"
                                                                                       "   "
                                                                                       "   "
                                                                                       "   "
                                                                                       "   "
                                                                                       "88"},
        {Offense("1", "220", {{"Location", "5"}, {"Entered", ""}, {"Bias", "0"}}), "220"
                                                                                   " "
                                                                                   "N  "
                                                                                   "20"
                                                                                   "  "
                                                                                   "N"
                                                                                   "   "
                                                                                   "   "
                                                                                   "   "
                                                                                   "   "
                                                                                   "88"},
        {Offense("1", "220", {{"Location", "9"}, {"Entered", "3"}, {"Force", "1"}}), "220"
                                                                                     " "
                                                                                     "N  "
                                                                                     "XY"
                                                                                     "  "
                                                                                     "F"
                                                                                     "   "
                                                                                     "   "
                                                                                     "   "
                                                                                     "   "
                                                                                     "88"},
        {Offense("1", "13a", {{"Location", "5"}, {"Entered", "3"}, {"Force", "1"}, {"Bias", "42"}}), "13A"
                                                                                                     " "
                                                                                                     "N  "
                                                                                                     "20"
                                                                                                     "  "
                                                                                                     " "
                                                                                                     "   "
                                                                                                     "   "
                                                                                                     "   "
                                                                                                     "   "
                                                                                                     "42"},
        {Offense("1", "", {{"Location", "4"}, {"Activity1", "3"}, {"Weapon1", "99"}, {"Weapon3", "15A"}}), "   "
                                                                                                           " "
                                                                                                           "N  "
                                                                                                           "  "
                                                                                                           "  "
                                                                                                           " "
                                                                                                           "   "
                                                                                                           "99 "
                                                                                                           "   "
                                                                                                           "15A"
                                                                                                           "88"},
    };
    // The slice runs from position 38 to the end, so a line longer or shorter than 63 fails as
    // well.
    for (const Case& c : cases)
        EXPECT_EQ(Segment2(c.offense).mid(37), c.positions38to63) << c.positions38to63.toStdString();
}

TEST(NibrsLayout, PropertySegmentsWriteEveryPosition) {
    // The items are passed with loss type 6 before 5, while the lines are expected in ascending
    // order of loss type.
    const QStringList lines =
        Segment3({LayoutItem("6", "10", "100",
                       {{"Drug1", "A"},
                        {"DrugQty1", "2.5"},
                        {"DrugUnits1", "GM"},
                        {"Drug2", "E"},
                        {"DrugQty2", "1.001"},
                        {"DrugUnits2", "OZ"}}),
                  LayoutItem("5", "03", "12345.5", {{"Recovered", "2031-05-20"}, {"Qty", "4"}, {"QtyRecovered", "2"}})},
                 {Offense("1", "240")});
    // ASSERT is needed because the next checks index both lines; continuing with fewer would read
    // past the list.
    ASSERT_EQ(lines.size(), 2);
    // An entry is 19 wide: code 2, value 9 and recovery date 8. Ten fit on a line, so one used
    // entry leaves nine blank ones.
    const QString blankEntries = QString(19 * 9, ' ');
    // The value 12345.5 is rounded to whole units and zero-filled, giving 000012346. Loss type 5
    // writes the recovered vehicle count from QtyRecovered, here 02, and leaves the stolen count
    // blank although Qty is 4.
    EXPECT_EQ(lines[0], "0307"
                        "3"
                        "I" +
                            kHead +
                            "5"
                            "03"
                            "000012346"
                            "20310520" +
                            blankEntries +
                            "  "
                            "02" +
                            QString(45, ' ') + QString(30, ' '));
    // For loss type 6 with property code 10 the value stays blank even though the row says 100.
    // Each drug takes 15 positions: type 1, quantity 12 and unit 2. Quantities carry three implied
    // decimals, so 2.5 becomes 2500 and 1.001 becomes 1001 before zero filling.
    EXPECT_EQ(lines[1], "0307"
                        "3"
                        "I" +
                            kHead +
                            "6"
                            "10"
                            "         "
                            "        " +
                            blankEntries +
                            "  "
                            "  " +
                            "A"
                            "000000002500"
                            "GM"
                            "E"
                            "000000001001"
                            "OZ" +
                            QString(15, ' ') + QString(30, ' '));
}

TEST(NibrsLayout, PropertySegmentEntriesVehiclesAndDrugs) {
    QList<NibrsRow> twelve;
    // Twelve items of the same code, valued 120 down to 10, exceed the ten entries and show that
    // equal codes are not merged.
    for (int i = 12; i >= 1; --i)
        twelve << LayoutItem("7", "77", QString::number(i * 10));
    const QString ten = Segment3(twelve).value(0);
    EXPECT_EQ(ten.size(), 307);
    EXPECT_EQ(ten.mid(38, 19), "77"
                               "000000120"
                               "        ");
    // The tenth entry starts at offset 38 + 9 * 19 = 209 and holds 30, so the items worth 20 and
    // 10 are left out and no second line is needed for the overflow in this check.
    EXPECT_EQ(ten.mid(38 + 9 * 19, 19), "77"
                                        "000000030"
                                        "        ");

    // Three items of one loss type share a line. Their values cover the ordinary, zero and missing
    // cases, and their quantities exceed what a two-digit vehicle count can show.
    const QString stolen = Segment3({LayoutItem("7", "03", "450", {{"Qty", "100"}}), LayoutItem("7", "24", "0", {{"Qty", "20"}}),
                                     LayoutItem("7", "01", "", {{"Qty", "5"}})},
                                    {Offense("1", "240")})
                               .value(0);
    // A zero value on code 24 is written as 1, whereas a missing value stays blank, so the two
    // remain distinguishable in the output.
    EXPECT_EQ(stolen.mid(37, 58), "7"
                                  "03"
                                  "000000450"
                                  "        "
                                  "24"
                                  "000000001"
                                  "        "
                                  "01"
                                  "         "
                                  "        ");
    // Offset 228 follows the loss type and the ten entries. The stolen count is capped at 99,
    // since Qty 100 alone would need three digits; the recovered count beside it stays blank for
    // loss type 7.
    EXPECT_EQ(stolen.mid(228, 4), "99  ");

    const QString possession =
        Segment3({LayoutItem("1", "10", "", {{"Drug1", "H"}, {"DrugQty1", "3"}, {"DrugUnits1", "GM"}, {"Drug3", "M"}})},
                 {Offense("1", "35a")})
            .value(0);
    // Under loss type 1 only the drug types are written: the quantity 3 and unit GM of the first
    // drug are left out. The absent second drug keeps its 15 blanks, so M stays in the third slot.
    EXPECT_EQ(possession.mid(232, 45), "H" + QString(14, ' ') + QString(15, ' ') + "M" + QString(14, ' '));

    // The default offense 13A replaces 35a here, and loss type 1 then writes no drug details at
    // all. Loss type 6 differs: it gave drug details above with offense 240.
    const QString noDrugOffense = Segment3({LayoutItem("1", "10", "", {{"Drug1", "H"}})}).value(0);
    EXPECT_EQ(noDrugOffense.mid(232, 45), QString(45, ' '));

    EXPECT_EQ(Segment3({}), QStringList());
    // Loss types 0 and 9 produce no line, the same result as an empty property list.
    EXPECT_EQ(Segment3({LayoutItem("9", "77", "1"), LayoutItem("0", "77", "1")}), QStringList());
}

// An overlong value is reported rather than cut, because cutting would alter the data and widening
// would shift the later fields. Its own line is left out, and lines finished earlier in the same
// call remain.
TEST(NibrsLayout, ValuesLongerThanTheirFieldAreTheWritersErrorAndLeaveTheLineOut) {
    struct Case {
        const char* what;
        std::function<void(const NibrsWriter&, QByteArray&)> write;
        // Number of lines expected to survive, counting those completed before the failing one.
        int lines;
        const char* tag;
        const char* field;
    };
    const QList<Case> cases = {
        {"incident number of 13",
         [](const NibrsWriter& w, QByteArray& out) {
             // Thirteen characters do not fit the 12 positions of the incident number.
             w.ExportSegment1(out, With(kReport, {{"IncidNo", "24-0001178901"}}), {Offense("1", "13A")});
         },
         0, "UtExR4 - ExportSegment1", "IncidNo"},
        {"cleared 12",
         [](const NibrsWriter& w, QByteArray& out) {
             // An unmapped clearance value passes through as it is, so 12 reaches a field one
             // character wide.
             w.ExportSegment1(out, With(kReport, {{"Cleared", "12"}}), {Offense("1", "13A")});
         },
         0, "UtExR4 - ExportSegment1", "Cleared"},
        {"activity XY on the second offense",
         [](const NibrsWriter& w, QByteArray& out) {
             // Activity 8 looks up to XY, two characters for a one-character slot. The first
             // offense is already written and the third is not reached, which leaves one line.
             w.ExportSegment2(out, kReport,
                              {Offense("1", "13A"), Offense("2", "220", {{"Activity2", "8"}}), Offense("3", "13A")});
         },
         1, "UtExR4 - ExportSegment2", "Activity2"},
        {"value of ten digits",
         [](const NibrsWriter& w, QByteArray& out) {
             // Loss types are handled in ascending order: 5 is written, 7 fails on a ten-digit
             // value in nine positions, and 8 is not written. The number in the field name Value 1
             // is the entry on the line.
             w.ExportSegment3(out, kReport, {Offense("1", "13A")},
                              {LayoutItem("5", "01", "1"), LayoutItem("7", "01", "1234567890"), LayoutItem("8", "01", "1")});
         },
         1, "UtExR4 - ExportSegment3", "Value 1"},
        {"drug quantity of ten whole digits",
         [](const NibrsWriter& w, QByteArray& out) {
             // With three implied decimals 1234567890.5 becomes 1234567890500, thirteen digits for
             // twelve positions.
             w.ExportSegment3(out, kReport, {Offense("1", "13A")},
                              {LayoutItem("6", "10", "", {{"Drug1", "A"}, {"DrugQty1", "1234567890.5"}})});
         },
         0, "UtExR4 - ExportSegment3", "DrugQty 1"},
    };
    for (const Case& c : cases) {
        const Written w = Write(c.write);
        EXPECT_EQ(w.lines.size(), c.lines) << c.what;
        // Exactly one error is expected, and ASSERT guards the indexing of the first entry below.
        ASSERT_EQ(w.errors.size(), 1) << c.what;
        EXPECT_TRUE(w.errors[0].startsWith(QString(c.tag) + " 3163 ")) << w.errors[0].toStdString();
        // The blanks around the field name make the match exact, so Value 1 cannot be satisfied by
        // Value 10.
        EXPECT_TRUE(w.errors[0].contains(QString(" of ") + c.field + " ")) << w.errors[0].toStdString();
        EXPECT_TRUE(w.errors[0].contains("ICR 41")) << w.errors[0].toStdString();
    }
}

TEST(NibrsLayout, CurrencyDatesAndQuantitiesAsTheFileWritesThem) {
    // Currency arrives as a 64-bit integer in ten-thousandths: 123455000 / 10000 = 12345.5.
    // Trailing zeros are dropped, and a null variant gives empty text while a real zero gives 0.
    EXPECT_EQ(CurrencyDigits(QVariant()), "");
    EXPECT_EQ(CurrencyDigits(qint64(0)), "0");
    EXPECT_EQ(CurrencyDigits(qint64(4500000)), "450");
    EXPECT_EQ(CurrencyDigits(qint64(123455000)), "12345.5");
    EXPECT_EQ(CurrencyDigits(qint64(12345678900000)), "1234567890");
    EXPECT_EQ(CurrencyDigits(qint64(1)), "0.0001");
    EXPECT_EQ(NibrsDate("2031-06-15 00:00:00"), "20310615");
    EXPECT_EQ(NibrsDate(""), "");
    // The hour is cut, not rounded: 00:59 is still hour 00.
    EXPECT_EQ(NibrsHour("1899-12-30 00:59:00"), "00");
    EXPECT_EQ(NibrsHour(""), "");
    EXPECT_EQ(NibrsDrugQuantity("1.001"), "1001");
    // Half a thousandth comes out as zero, and the result still has four digits. In the next check
    // 2.9996 is 2999.6 thousandths and rounds up to 3000.
    EXPECT_EQ(NibrsDrugQuantity("0.0005"), "0000");
    EXPECT_EQ(NibrsDrugQuantity("2.9996"), "3000");
    EXPECT_EQ(NibrsDrugQuantity(""), "");
}

TEST(NibrsLayout, ReportsAreClassifiedByTheirOffensesAndArrests) {
    struct Case {
        const char* what;
        QList<NibrsRow> offenses;
        // Identifiers returned by the callback. In these cases 51 has a dated arrest, while 52 and
        // 53 do not.
        QStringList arrestees;
        NibrsGroup group;
    };
    // One group A offense decides the report, even when listed after a B offense and in lower
    // case. A report with only B offenses needs at least one dated arrest, at any place in the
    // list; otherwise it is None. Codes such as XXX, 999 or empty give None even with the dated
    // arrest 51.
    const QList<Case> cases = {
        {"A and B", {Offense("1", "90z"), Offense("2", "13a")}, {"51"}, NibrsGroup::A},
        {"B with a dated arrest", {Offense("1", "90Z")}, {"52", "51"}, NibrsGroup::B},
        {"B without a dated arrest", {Offense("1", "90Z")}, {"52", "53"}, NibrsGroup::None},
        {"B without arrestees", {Offense("1", "90Z")}, {}, NibrsGroup::None},
        {"C and missing codes", {Offense("1", "XXX"), Offense("2", "999"), Offense("3", "")}, {"51"}, NibrsGroup::None},
        {"no offenses", {}, {"51"}, NibrsGroup::None},
    };
    for (const Case& c : cases) {
        bool asked = false;
        // Arrestees are passed as a callback so the classifier can skip fetching them; the flag
        // records whether it asked.
        const auto arrestees = [&] {
            asked = true;
            return c.arrestees;
        };
        EXPECT_EQ(ClassifyReport(c.offenses, arrestees, kLookups), c.group) << c.what;
        // Group A is settled by the offenses alone, so the callback must not run. For the other
        // groups the test leaves open whether it was called.
        if (c.group == NibrsGroup::A) {
            EXPECT_FALSE(asked) << c.what;
        }
    }
}
