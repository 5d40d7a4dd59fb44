/*
 * Checks the lines of a NIBRS flat file against the export's edit rules and returns one message
 * for each breach found. Checker::file walks the lines in order and runs fields() on each line by
 * itself. It collects the segments of a Group A incident until the next level 1 line or the end,
 * then hands them to groupA() for the rules between segments, while level 7 lines go to groupB().
 * Line reads fields by 1-based column, and the table kCoded drives the plain code checks. Checking
 * goes on after a breach, so one wrong field can be reported under several rules.
 */
#include "nibrsedits.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <tuple>

namespace {

// The entries are patterns themselves, so "0[1-9]" may stand beside "20". The parentheses keep the
// alternatives together as one unit: {"20", "21"} becomes "(20|21)".
QString OneOf(const QStringList& codes) {
    return "(" + codes.join('|') + ")";
}
// The list has a name because the set is built from a pair of iterators, which must come from the
// same container.
QSet<QString> Codes(const QString& spaced) {
    const QStringList list = spaced.split(' ', Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

// The offenses by what they are against, and the Group B offenses.
const QSet<QString> kAgainstPersons = Codes("09A 09B 09C 100 11A 11B 11C 11D 13A 13B 13C 36A 36B 64A 64B");
// Rules 464, 465 and 467 read these three groups to decide which type of victim an offense may
// have, so moving a code to another group changes those rules as well as the list of valid codes.
const QSet<QString> kAgainstProperty =
    Codes("120 200 210 220 23A 23B 23C 23D 23E 23F 23G 23H 240 250 26A 26B 26C 26D 26E 26F 26G 270 280 290 510");
const QSet<QString> kAgainstSociety = Codes("35A 35B 370 39A 39B 39C 39D 40A 40B 40C 520 720");
const QSet<QString> kGroupB = Codes("90A 90B 90C 90D 90E 90F 90G 90H 90J 90Z");
// The offenses that take a property segment: kidnapping, property, drug and gambling offenses.
const QSet<QString> kWithProperty = kAgainstProperty + Codes("100 35A 35B 39A 39B 39C 39D");

// Built from the sets above, which must stay defined before it: namespace-scope constants of one
// source file are initialised in the order they are written. The sets have no fixed order, which
// does no harm because each value is matched as a whole.
const QString kOffenses =
    OneOf(QStringList(kAgainstPersons.begin(), kAgainstPersons.end()) +
          QStringList(kAgainstProperty.begin(), kAgainstProperty.end()) +
          QStringList(kAgainstSociety.begin(), kAgainstSociety.end()) + QStringList(kGroupB.begin(), kGroupB.end()));
// The gaps are deliberate parts of the pattern: 00, 26 to 36, 43 and anything above 58 are
// refused.
const QString kLocations = OneOf({"0[1-9]", "1[0-9]", "2[0-5]", "3[7-9]", "4[0-2]", "4[4-9]", "5[0-8]"});
// The optional A admits both "11" and "11A" for 11 to 15, while "20A" matches nothing here. Values
// are matched after trimming, so the blank third column of "11 " is no obstacle.
const QString kForces = OneOf(
    {"11A?", "12A?", "13A?", "14A?", "15A?", "20", "30", "35", "40", "50", "60", "65", "70", "85", "90", "95", "99"});
const QString kBiases =
    OneOf({"11", "12", "13", "14", "15", "16", "21", "22", "23", "24", "25", "26", "27", "28", "29", "31", "32", "33",
           "41", "42", "43", "44", "45", "51", "52", "61", "62", "71", "72", "81", "82", "83", "84", "85", "88", "99"});
// Accepts 01 to 39, 41 to 49, 59, 64 to 80 and 88, so 40, 50 to 58 and 60 to 63 are refused.
const QString kProperty = OneOf({"0[1-9]", "[1-3][0-9]", "4[1-9]", "59", "6[4-9]", "7[0-9]", "80", "88"});
const QString kRelationships = OneOf({"AQ", "BE", "BG", "CF", "CH", "CS", "EE", "ER", "FR", "GC", "GP", "IL", "NE",
                                      "OF", "OK", "PA", "RU", "SB", "SC", "SE", "SP", "SS", "ST", "VO", "XR", "XS"});
// Three bands, 01 to 10, 20 to 21 and 30 to 34. The victim rules tell them apart by comparing the
// two digits as text, so codes must keep their leading zero.
const QString kCircumstances = OneOf({"0[1-9]", "10", "20", "21", "3[0-4]"});
const QString kArmedWith = OneOf({"01", "11A?", "12A?", "13A?", "14A?", "15A?", "16", "17"});
const QString kAge = R"((\d\d|NN|NB|BB))";

// A coded field: `count` fields of `width` from `position`, `step` apart, each blank or one of
// `codes` (rules 104, 204, 304, 404, 504, 604 and 704).
struct Coded {
    // Positions count from 1, as in Line. With the defaults for count and step an entry describes
    // a single field.
    int level, position, width;
    QString codes;
    int count = 1, step = 0;
};
// Repeated groups are listed once per member with the step of the whole group. In level 3 a
// property item is code (2), value (9) and date (8), 19 columns from 39, so the second item's code
// is at 58 and its value at 60. The drug items take 1 + 12 + 2 = 15 columns from 233. In level 4
// the offender number and the relationship alternate in steps of 4 from 90 and 92.
const QList<Coded> kCoded = {
    {1, 7, 2, "(0[1-9]|1[0-2])"},
    {1, 38, 8, R"(\d{8})"},
    {1, 49, 1, "[ABCDEN]"},
    {1, 50, 8, R"(\d{8})"},
    {1, 58, 3, kOffenses, 10, 3},
    {2, 38, 3, kOffenses},
    {2, 41, 1, "[AC]"},
    {2, 42, 1, "[ACDN]", 3, 1},
    {2, 45, 2, kLocations},
    {2, 47, 2, "(0[1-9]|[1-9][0-9])"},
    {2, 49, 1, "[FN]"},
    {2, 50, 1, "[ABCDEFGIJNOPSTU]", 3, 1},
    {2, 53, 3, kForces, 3, 3},
    {2, 62, 2, kBiases},
    {3, 38, 1, "[1-8]"},
    {3, 39, 2, kProperty, 10, 19},
    {3, 41, 9, R"(\d{9})", 10, 19},
    {3, 50, 8, R"(\d{8})", 10, 19},
    {3, 229, 2, R"(\d\d)", 2, 2},
    {3, 233, 1, "[ABCDEFGHIJKLMNOPUX]", 3, 15},
    {3, 234, 12, R"(\d{12})", 3, 15},
    {3, 246, 2, OneOf({"DU", "FO", "GL", "GM", "KG", "LB", "LT", "ML", "NP", "OZ", "XX"}), 3, 15},
    {4, 38, 3, R"(\d\d[1-9]|\d[1-9]\d|[1-9]\d\d)"},
    {4, 41, 3, kOffenses, 10, 3},
    {4, 71, 1, "[BFGILORSU]"},
    {4, 72, 2, kAge},
    {4, 74, 2, R"(\d\d)"},
    {4, 76, 1, "[FMU]"},
    {4, 77, 1, "[ABIUWP]"},
    {4, 78, 1, "[HNU]"},
    {4, 79, 1, "[NRU]"},
    {4, 80, 2, kCircumstances, 2, 2},
    {4, 84, 1, "[ABCDEFG]"},
    {4, 85, 1, "[BILMNOTU]", 5, 1},
    {4, 90, 2, R"(\d\d)", 10, 4},
    {4, 92, 2, kRelationships, 10, 4},
    {5, 38, 2, R"(\d\d)"},
    {5, 40, 2, R"(\d\d)"},
    {5, 42, 2, R"(\d\d)"},
    {5, 44, 1, "[FMU]"},
    {5, 45, 1, "[ABIUWP]"},
    {6, 38, 2, R"(\d\d)"},
    {6, 52, 8, R"(\d{8})"},
    {6, 60, 1, "[OST]"},
    {6, 61, 1, "[CMN]"},
    {6, 62, 3, kOffenses},
    {6, 65, 3, kArmedWith, 2, 3},
    {6, 71, 2, R"(\d\d)"},
    {6, 73, 2, R"(\d\d)"},
    {6, 75, 1, "[FMU]"},
    {6, 76, 1, "[ABIUWP]"},
    {6, 77, 1, "[HNU]"},
    {6, 78, 1, "[NRU]"},
    {6, 79, 1, "[HR]"},
    {7, 38, 2, R"(\d\d)"},
    {7, 40, 8, R"(\d{8})"},
    {7, 48, 1, "[OST]"},
    {7, 49, 3, OneOf(QStringList(kGroupB.begin(), kGroupB.end()))},
    {7, 52, 3, kArmedWith, 2, 3},
    {7, 58, 2, R"(\d\d)"},
    {7, 60, 2, R"(\d\d)"},
    {7, 62, 1, "[FMU]"},
    {7, 63, 1, "[ABIUWP]"},
    {7, 64, 1, "[HNU]"},
    {7, 65, 1, "[NRU]"},
    {7, 66, 1, "[HR]"},
};

// One line's fields by position from 1.
struct Line {
    // The raw line with its blanks. Trimming it beforehand would shift every column.
    QString text;
    // Reading beyond the end of a short line gives an empty or shortened string instead of
    // failing, so missing columns count as blank.
    QString at(int position, int width) const { return text.mid(position - 1, width); }
    QString trimmed(int position, int width) const { return at(position, width).trimmed(); }
    bool blank(int position, int width) const { return trimmed(position, width).isEmpty(); }
    // The segment level is the digit in column 5. Anything that is no digit gives 0, which matches
    // no entry of kCoded and no case in fields(), but the line still joins the incident.
    int level() const { return at(5, 1).toInt(); }
    // The values of `count` fields of `width`, `step` apart, without the blank ones.
    QStringList values(int position, int width, int count, int step) const {
        // Blank fields are dropped and the rest keep their order, so three fields "A", " ", "N"
        // give a list of two. Rules about "N alone" rely on this by testing the size of the list.
        QStringList list;
        for (int k = 0; k < count; ++k)
            if (const QString v = trimmed(position + k * step, width); !v.isEmpty())
                list << v;
        return list;
    }
};

// Holds the state of one run: the submission month, the date of the incident being read, and the
// messages so far. Use a new one for each file.
class Checker {
public:
    // The last day is found by going to the first of the next month and one day back, which takes
    // care of month lengths and leap years: "06" and "2031" give 20310701, then "20310630". Dates
    // in this form sort as text in calendar order, so the rules compare them as strings. A month
    // that makes no date leaves the text empty, and dates then count as too late.
    Checker(const QString& month, const QString& year)
        : m_month(month), m_year(year),
          m_lastDay(QDate(year.toInt(), month.toInt(), 1).addMonths(1).addDays(-1).toString("yyyyMMdd")) {}

    // Takes the lines in file order. An incident has no end marker, so it is complete once the
    // next level 1 line appears or the lines run out.
    void file(const QStringList& lines) {
        QList<Line> incident;
        for (const QString& text : lines) {
            const Line line{text};
            // Must be set before fields() runs on the property lines that follow, since rule 305
            // compares their recovery dates with it.
            if (line.level() == 1)
                m_incidentDate = line.at(38, 8);
            fields(line);
            // An arrest line stands alone. It neither joins nor closes the incident being
            // collected.
            if (line.level() == 7) {
                groupB(line);
                continue;
            }
            // The empty test skips the very first level 1 line. Lines before any level 1 line are
            // collected too, and groupA() then reports rule 55.
            if (line.level() == 1 && !incident.isEmpty()) {
                groupA(incident);
                incident.clear();
            }
            incident << line;
        }
        // The last incident has no following level 1 line to trigger its check.
        if (!incident.isEmpty())
            groupA(incident);
    }

    QStringList errors;

private:
    // Columns 26 to 37 hold the incident number in levels 1 to 6 and the arrest number in level 7.
    // The rule is padded to three digits, so rule 55 reads "055: number: what". Number and text go
    // in with one call of arg, so a percent sign in the file's number is not taken for a
    // placeholder.
    void error(int rule, const Line& line, const QString& what) {
        const QString number = line.trimmed(26, 12);
        errors << QString("%1: %2: %3").arg(rule, 3, 10, QChar('0')).arg(number, what);
    }
    // The condition states what must be true, and most calls write "if a then b" as "!a || b". The
    // message is built even when the rule holds.
    void expect(bool holds, int rule, const Line& line, const QString& what) {
        if (!holds)
            error(rule, line, what);
    }

    // The parse refuses days that do not exist, so "20310231" fails although it is eight digits
    // and passes the pattern of the code table.
    static bool isDate(const QString& text) { return QDate::fromString(text, "yyyyMMdd").isValid(); }
    static bool isIdentifier(const QString& field) {
        // Blanks may only follow the text. "AB-12   " passes, while a leading blank, a blank in
        // the middle, a lower-case letter or a wholly blank field fails.
        static const QRegularExpression identifier("^[A-Z0-9-]+ *$");
        return identifier.match(field).hasMatch();
    }
    // A set keeps one of each value, so a smaller set means a repeat. An empty list passes.
    static bool noDuplicates(const QStringList& values) {
        return QSet<QString>(values.begin(), values.end()).size() == values.size();
    }
    // An age field of four: an exact age or code, or a range of two numbers, the first lower and
    // not 00 (rules x08 to x10 and x22).
    void age(const Line& line, int position, int base, bool codes) {
        // `base` is the level times 100, and `codes` tells whether NN, NB and BB are allowed,
        // which holds for victims but not for offenders and arrestees. With base 400, "2530"
        // passes, "3025" breaks 410 and "0010" breaks 422.
        const QString first = line.at(position, 2), second = line.at(position + 2, 2);
        static const QRegularExpression number(R"(^\d\d$)");
        const bool firstNumber = number.match(first).hasMatch();
        expect(firstNumber || (codes && (first == "NN" || first == "NB" || first == "BB")), base + 9, line,
               "age " + first);
        // A single age ends here. The range rules below would otherwise report the blank second
        // half.
        if (second.trimmed().isEmpty())
            return;
        // Both halves must be numbers, so a code followed by a number, such as "NB05", is refused
        // even where codes are allowed.
        expect(firstNumber && number.match(second).hasMatch(), base + 9, line, "age range " + first + second);
        expect(first < second, base + 10, line, "age range " + first + second);
        expect(first != "00", base + 22, line, "age range " + first + second);
    }

    // Each field by itself: codes, mandatory fields, formats and the rules within one segment.
    void fields(const Line& line) {
        // Applies to Group A and Group B lines alike. The table is run first, then the rules of
        // the line's own level.
        const int level = line.level();
        expect(line.at(7, 2) == m_month && line.at(9, 4) == m_year, 58, line, "month and year of submission");
        for (const Coded& field : kCoded) {
            if (field.level != level)
                continue;
            // Anchoring makes the pattern cover the whole value. Without it a longer text that
            // merely contains a valid code would match.
            const QRegularExpression codes(QRegularExpression::anchoredPattern(field.codes));
            for (int k = 0; k < field.count; ++k) {
                const int at = field.position + k * field.step;
                const QString value = line.at(at, field.width);
                // Three-column codes may be two characters and a blank, as "11 " is, so they are
                // trimmed. Narrower fields are matched as they stand, so "5 " is no two-digit
                // number.
                const QString code = field.width == 3 ? value.trimmed() : value;
                // A blank passes here, because whether a field is mandatory depends on the level
                // and on other fields and is decided below. The rule number follows the level: 304
                // for level 3, 704 for level 7.
                expect(value.trimmed().isEmpty() || codes.match(code).hasMatch(), level * 100 + 4, line,
                       QString("%1:%2 is no valid value").arg(at).arg(value));
            }
        }
        const int base = level * 100;
        static const QRegularExpression ori("^[A-Z0-9]{9}$");
        // The pattern needs nine characters, so a blank ORI breaks this rule in addition to the
        // one for a missing field.
        expect(ori.match(line.at(17, 9)).hasMatch(), 952, line, "ORI " + line.at(17, 9));
        // In level 7 these columns from 26 hold the arrest number, which the arrest case below
        // checks.
        if (level <= 6) {
            expect(!line.blank(17, 9), base + 1, line, "ORI");
            expect(!line.blank(26, 12), base + 1, line, "incident number");
            expect(isIdentifier(line.at(26, 12)), base + 17, line, "incident number characters");
        }
        switch (level) {
        case 1: {
            expect(!line.blank(38, 8), 101, line, "incident date missing");
            expect(line.blank(38, 8) || isDate(line.at(38, 8)), 105, line, "incident date");
            // Blanks sort before digits, so a blank date passes this comparison but fails the one
            // against 19910101, besides being reported as missing.
            expect(line.at(38, 8) <= m_lastDay, 170, line, "incident date after the month of submission");
            expect(line.at(38, 8) >= "19910101", 172, line, "incident date before 1991");
            expect(line.blank(46, 1) || line.at(46, 1) == "R", 151, line, "report date indicator");
            expect(line.blank(47, 2) || (line.at(47, 2) >= "00" && line.at(47, 2) <= "23"), 152, line, "hour");
            const QString cleared = line.at(49, 1);
            expect(!line.blank(49, 1), 101, line, "cleared exceptionally");
            // N means there is no clearance, so its date must be blank. Any other value needs a
            // real date that is not before the incident, though the same day is allowed, and not
            // after the month of submission.
            expect(cleared != "N" || line.blank(50, 8), 153, line, "clearance date without a clearance");
            expect(cleared == "N" || (!line.blank(50, 8) && isDate(line.at(50, 8))), 156, line, "clearance date");
            expect(cleared == "N" || line.at(50, 8) >= line.at(38, 8), 155, line, "clearance before the incident");
            expect(line.blank(50, 8) || line.at(50, 8) <= m_lastDay, 105, line, "clearance after the month");
            break;
        }
        case 2: {
            const QString code = line.trimmed(38, 3);
            const QString location = line.at(45, 2);
            expect(!kGroupB.contains(code), 264, line, "group B offense " + code);
            // The fields needed for every offense. The first entry fixes the tuple type and the
            // others convert to it. Fields that depend on the offense code are handled one by one
            // below.
            for (const auto& [position, width, what] : {std::tuple{38, 3, "offense code"},
                                                        {41, 1, "attempted/completed"},
                                                        {42, 1, "suspected of using"},
                                                        {45, 2, "location type"},
                                                        {62, 2, "bias motivation"}})
                expect(!line.blank(position, width), 201, line, what);
            const QStringList using_ = line.values(42, 1, 3, 1);
            expect(noDuplicates(using_), 206, line, "suspected of using");
            // N excludes the other values: "N" alone passes, "N" beside "A" does not.
            expect(!using_.contains("N") || using_.size() == 1, 207, line, "suspected of using N with others");
            // The premises count belongs to offense 220 at locations 14 and 19. The two checks
            // that follow work as a pair, one refusing the field elsewhere and the other requiring
            // it here.
            const bool premisesAsked = code == "220" && (location == "14" || location == "19");
            expect(line.blank(47, 2) || premisesAsked, 252, line, "premises entered");
            expect(!premisesAsked || !line.blank(47, 2), 257, line, "premises entered missing");
            // This and the next check together tie the method of entry to 220: required there,
            // refused for other offenses.
            expect(code != "220" || !line.blank(49, 1), 253, line, "method of entry missing");
            expect(code == "220" || line.blank(49, 1), 254, line, "method of entry");
            const QStringList activities = line.values(50, 1, 3, 1);
            expect(noDuplicates(activities), 206, line, "criminal activity");
            expect(!activities.contains("N") || activities.size() == 1, 207, line, "criminal activity N with others");
            // The first set lists the offenses that must have an activity. The other two say which
            // offenses may have which letters, so a gang offense may carry J, G or N but is not
            // required to.
            static const QSet<QString> activityOffenses = Codes("250 280 35A 35B 39C 370 520 720");
            static const QSet<QString> criminalOffenses = Codes("250 280 35A 35B 39C 370 520");
            static const QSet<QString> gangOffenses = Codes("09A 09B 100 11A 11B 11C 11D 120 13A 13B 13C");
            for (const QString& activity : activities) {
                const bool gang = QString("JGN").contains(activity), animals = QString("AFIS").contains(activity);
                expect(gang      ? gangOffenses.contains(code)
                       : animals ? code == "720"
                                 : criminalOffenses.contains(code),
                       219, line, "criminal activity " + activity);
            }
            expect(!activityOffenses.contains(code) || !activities.isEmpty(), 220, line, "criminal activity missing");
            // Used in both directions: a weapon is refused for offenses outside the set and
            // required for those inside it.
            static const QSet<QString> weaponOffenses =
                Codes("09A 09B 09C 100 11A 11B 11C 11D 120 13A 13B 210 520 64A 64B");
            const QStringList weapons = line.values(53, 3, 3, 3);
            expect(weapons.isEmpty() || weaponOffenses.contains(code), 222, line, "weapon");
            expect(!weaponOffenses.contains(code) || !weapons.isEmpty(), 221, line, "weapon missing");
            expect(noDuplicates(weapons), 206, line, "weapons");
            expect(!weapons.contains("99") || weapons.size() == 1, 207, line, "weapon 99 with others");
            // A two-character weapon has no automatic mark and passes. Three characters are
            // accepted for 11 to 15, so "13A" passes and "20A" breaks this rule as well as the
            // code table.
            for (const QString& weapon : weapons)
                expect(weapon.size() == 2 || (weapon.left(2) >= "11" && weapon.left(2) <= "15"), 258, line,
                       "automatic " + weapon);
            static const QSet<QString> assaults = Codes("09A 09B 09C 13A 13B 13C");
            // Takes in the homicide codes too. For these the offense must be marked C.
            expect(!assaults.contains(code) || line.at(41, 1) == "C", 256, line, "assault attempted");
            // A 13B offense may name these four forces and nothing else. Another valid force, such
            // as "20", breaks 265.
            static const QSet<QString> simple = Codes("40 90 95 99");
            for (const QString& weapon : weapons)
                expect(code != "13B" || simple.contains(weapon), 265, line, "weapon " + weapon + " of 13B");
            expect(code != "09C" || line.at(62, 2) == "88", 270, line, "bias of 09C");
            expect(!Codes("09A 09B 09C").contains(code) || !weapons.contains("99"), 267, line,
                   "homicide without force");
            break;
        }
        case 3: {
            const QString loss = line.at(38, 1);
            expect(!line.blank(38, 1), 301, line, "type of loss");
            bool described = false;
            for (int k = 0; k < 10; ++k) {
                // Each of the ten items starts 19 columns after the last: the code at `at`, the
                // value at `at + 2` and the recovery date at `at + 11`. For k = 1 these are 58, 60
                // and 69.
                const int at = 39 + 19 * k;
                const QString code = line.at(at, 2);
                const QString value = line.trimmed(at + 2, 9);
                const bool none = loss == "1" || loss == "8";
                // Noted before the loop can skip the item, since rule 375 needs it afterwards.
                described = described || !line.blank(at, 2);
                // Loss types 1 and 8 take no item at all, so the full 19 columns are tested, not
                // the code alone.
                expect(!none || line.blank(at, 19), 352, line, "description with loss type " + loss);
                expect(!line.blank(at, 2) || value.isEmpty(), 354, line, "value without a description");
                if (line.blank(at, 2) || none)
                    continue;
                // Drugs (10) with loss type 6 may go without a value. Their amount is given in the
                // drug fields further along the line.
                const bool seizedDrugs = loss == "6" && code == "10";
                expect(!value.isEmpty() || seizedDrugs, 356, line, "value of " + code + " missing");
                // Looks back at the items before this one, so a code used twice is reported once,
                // at its second place. For k = 0 the list is empty.
                expect(!line.values(39, 2, k, 19).contains(code), 306, line, "description " + code + " twice");
                const QString recovered = line.at(at + 11, 8);
                // The recovery date must lie between the incident date that file() took from the
                // level 1 line and the last day of the submission month, both included.
                expect(line.blank(at + 11, 8) || (recovered <= m_lastDay && recovered >= m_incidentDate), 305, line,
                       "date recovered " + recovered);
                // These codes must have a value of zero, and 77 may have one. For other codes zero
                // breaks 351: "000000000" is right for 09, allowed for 77 and wrong for 03.
                static const QSet<QString> zero = Codes("09 22 48 65 66");
                expect(value.isEmpty() || value.toLongLong() != 0 || zero.contains(code) || code == "77", 351, line,
                       "zero value of " + code);
                expect(!zero.contains(code) || value.toLongLong() == 0, 391, line, "value of " + code + " not zero");
                expect(code != "88" || value.toLongLong() == 1, 353, line, "pending inventory not $1");
                // With the next check, ties the recovery date to loss type 5: refused for other
                // types and required, as a real date, for that one.
                expect(loss == "5" || line.blank(at + 11, 8), 355, line, "date recovered with loss type " + loss);
                expect(loss != "5" || (!line.blank(at + 11, 8) && isDate(line.at(at + 11, 8))), 304, line,
                       "date recovered of " + code);
            }
            static const QStringList describedLosses = {"2", "3", "4", "5", "6", "7"};
            expect(!describedLosses.contains(loss) || described, 375, line, "no description");
            // Both vehicle counts need a vehicle code among the items of the same line. The stolen
            // count also needs loss type 7, the recovered count loss type 5.
            const bool vehicles = std::any_of(kVehicles.begin(), kVehicles.end(), [&](const QString& vehicle) {
                return line.values(39, 2, 10, 19).contains(vehicle);
            });
            expect(line.blank(229, 2) || (loss == "7" && vehicles), 357, line, "stolen vehicles");
            expect(line.blank(231, 2) || (loss == "5" && vehicles), 360, line, "recovered vehicles");
            for (int j = 0; j < 3; ++j) {
                // The three drug items start at 233, 248 and 263. Within each, the type takes one
                // column, the quantity twelve and the unit two.
                const int at = 233 + 15 * j;
                const bool drug = !line.blank(at, 1), quantity = !line.blank(at + 1, 12),
                           units = !line.blank(at + 13, 2);
                // Except with loss type 1, type, quantity and unit are required together, and each
                // of the next checks starts from a different one of the three. A type and quantity
                // without a unit, for example, break both 364 and 366.
                expect(!drug || loss == "1" || (quantity && units), 364, line, "drug without quantity or unit");
                expect(!quantity || (drug && units), 366, line, "quantity without drug or unit");
                expect(!units || (drug && quantity), 368, line, "unit without drug or quantity");
                expect(!drug || loss == "1" || (loss == "6" && line.values(39, 2, 10, 19).contains("10")), 365, line,
                       "drug type without seized drugs");
                // With loss type 1 the drug type stands by itself, which is why rule 364 lets it
                // off.
                expect(loss != "1" || !(quantity || units), 352, line, "drug quantity with loss type 1");
                expect(line.at(at, 1) != "X" || !(quantity || units), 363, line, "quantity of over three drugs");
                expect(line.at(at + 13, 2) != "XX" || line.at(at + 1, 12) == "000000001000", 384, line,
                       "quantity not reported");
                expect(line.at(at, 1) != "X" || line.values(233, 1, 3, 15).size() == 3, 362, line,
                       "over three drugs without two others");
                expect(line.at(at + 13, 2) != "NP" || QString("EGK").contains(line.at(at, 1)), 367, line,
                       "plants of drug " + line.at(at, 1));
            }
            break;
        }
        case 4: {
            const QString type = line.at(71, 1);
            const bool person = type == "I" || type == "L";
            const QStringList offenses = line.values(41, 3, 10, 3);
            expect(!line.blank(38, 3), 401, line, "victim number");
            expect(!offenses.isEmpty(), 401, line, "victim's offenses");
            expect(!line.blank(71, 1), 401, line, "type of victim");
            expect(noDuplicates(offenses), 406, line, "victim's offenses");
            if (type == "I")
                for (const auto& [position, width] : {std::pair{72, 2}, {76, 1}, {77, 1}})
                    expect(!line.blank(position, width), 453, line, QString("field %1 of an individual").arg(position));
            if (person)
                age(line, 72, 400, true);
            // Other types of victim must leave the personal fields blank. Age is tested over four
            // columns to catch the second half of a range, and injuries over all five.
            for (const auto& [position, width] :
                 {std::pair{72, 4}, {76, 1}, {77, 1}, {78, 1}, {79, 1}, {85, 5}, {90, 2}})
                expect(person || line.blank(position, width), 458, line,
                       QString("field %1 of a victim of type %2").arg(position).arg(type));
            // Circumstances and injuries are allowed if at least one linked offense is in the
            // matching set. Both report rule 419, told apart by their text.
            static const QSet<QString> circumstanced = Codes("09A 09B 09C 13A");
            static const QSet<QString> injuring = Codes("100 11A 11B 11C 11D 120 13A 13B 210 64A 64B");
            const QSet<QString> linked(offenses.begin(), offenses.end());
            expect(line.blank(80, 5) || linked.intersects(circumstanced), 419, line, "circumstances");
            expect(line.blank(85, 5) || linked.intersects(injuring), 419, line, "injuries");
            const QStringList injuries = line.values(85, 1, 5, 1);
            expect(noDuplicates(injuries), 406, line, "injuries");
            expect(!injuries.contains("N") || injuries.size() == 1, 407, line, "injury N with others");
            const QStringList circumstances = line.values(80, 2, 2, 2);
            expect(noDuplicates(circumstances), 406, line, "circumstances");
            // Two circumstances must both come from 01 to 09. "01" with "02" passes, "01" with
            // "20" breaks 456.
            expect(circumstances.size() < 2 || std::all_of(circumstances.begin(), circumstances.end(),
                                                           [](const QString& c) { return c < "10"; }),
                   456, line, "two circumstances of more than one category");
            for (const QString& circumstance : circumstances) {
                expect(!linked.contains("09A") || circumstance <= "10", 477, line, "circumstance of 09A");
                expect(!linked.contains("09B") || circumstance >= "30", 477, line, "circumstance of 09B");
            }
            // Compares all five injury columns at once, so for 13B the field must be blank or hold
            // a single N or M. An M beside any other injury fails too.
            expect(!linked.contains("13B") || line.blank(85, 5) || line.trimmed(85, 5) == "N" ||
                       line.trimmed(85, 5) == "M",
                   479, line, "major injury of 13B");
            expect(!linked.intersects(Codes("11A 36B")) || line.at(76, 1) == "M" || line.at(76, 1) == "F", 469, line,
                   "sex of a rape victim");
            // Looks at the first two columns, so of an age range only the lower end has to be
            // under 18.
            expect(!linked.contains("36B") || line.at(72, 2) < "18", 481, line, "age of a statutory rape victim");
            // True if the victim is linked to an offense of the first list and one of the second.
            // A victim of both 13A and 13B makes the second use below true and breaks 478.
            const auto both = [&](const char* one, const char* other) {
                return linked.intersects(Codes(one)) && linked.intersects(Codes(other));
            };
            expect(!both("09A 09B 09C", "13A 13B 13C") && !both("13A", "13B 13C") && !both("13B", "13C") &&
                       !both("09A", "09B"),
                   478, line, "offenses of one victim exclude each other");
            // The additional circumstance in column 84 goes with circumstances 20 and 21: required
            // with them, refused without them.
            const bool justifiable = circumstances.contains("20") || circumstances.contains("21");
            expect(!justifiable || !line.blank(84, 1), 455, line, "additional circumstance missing");
            expect(line.blank(84, 1) || justifiable, 457, line, "additional circumstance");
            for (const QString& circumstance : circumstances) {
                expect(!linked.contains("13A") || (circumstance <= "10" && circumstance != "07"), 462, line,
                       "circumstance " + circumstance + " of 13A");
                expect(!linked.contains("09C") || circumstance == "20" || circumstance == "21", 463, line,
                       "circumstance " + circumstance + " of 09C");
            }
            expect(!linked.intersects(kAgainstPersons) || person, 464, line, "type of a victim of a person offense");
            expect(!linked.intersects(kAgainstSociety) || type == "S", 465, line, "type of a victim of society");
            expect(!linked.intersects(kAgainstProperty) || type != "S", 467, line, "society victim of property");
            expect(type != "L" || linked.intersects(Codes("09A 13A 13B 13C")), 482, line, "officer victim");
            // Burglary is in the property set as well, so a society victim of 220 is reported
            // under 467 and 461.
            expect(!(type == "S" && linked.contains("220")), 461, line, "society victim of burglary");
            const QStringList numbers = line.values(90, 2, 10, 4);
            const QStringList relationships = line.values(92, 2, 10, 4);
            expect(relationships.count("VO") <= 1, 471, line, "VO twice");
            expect(relationships.count("SE") <= 1, 475, line, "SE twice");
            const QString years = line.at(72, 2);
            // The minimum age of 10 for a spouse is tested on numeric ages. Codes such as NN, and
            // 00, pass.
            expect(!relationships.contains("SE") || !QRegularExpression("^\\d\\d$").match(years).hasMatch() ||
                       years == "00" || years >= "10",
                   450, line, "spouse under 10");
            expect(numbers.isEmpty() || linked.intersects(kAgainstPersons) || linked.contains("120"), 459, line,
                   "offender numbers");
            expect(noDuplicates(numbers), 406, line, "offender numbers");
            // Goes through the slots by position, not through the lists above, because those leave
            // out blanks and would lose which number belongs to which relationship.
            for (int k = 0; k < 10; ++k) {
                const int at = 90 + 4 * k;
                // A number other than 00 needs a relationship, and 00 must not have one. A
                // relationship next to a blank number is reported under 460 too.
                const bool number = !line.blank(at, 2) && line.at(at, 2) != "00";
                expect(!number || !line.blank(at + 2, 2), 460, line, "relationship missing");
                expect(line.at(at, 2) != "00" || line.blank(at + 2, 2), 468, line, "relationship to offender 00");
                expect(!line.blank(at, 2) || line.blank(at + 2, 2), 460, line, "relationship without an offender");
            }
            break;
        }
        case 5: {
            expect(!line.blank(38, 2), 501, line, "offender number");
            // Offender 00 has the six columns of age, sex and race blank. The break leaves the
            // switch, so the mandatory fields and the age check below do not apply.
            if (line.at(38, 2) == "00") {
                expect(line.blank(40, 6), 552, line, "age, sex or race of offender 00");
                break;
            }
            for (const auto& [position, width] : {std::pair{40, 2}, {44, 1}, {45, 1}})
                expect(!line.blank(position, width), 504, line, QString("offender field %1").arg(position));
            age(line, 40, 500, false);
            break;
        }
        case 6:
        case 7: {
            const bool a = level == 6;
            // Levels 6 and 7 share their rules but not their columns, so the positions are chosen
            // once here and the checks below serve both. Race is the column after sex in both
            // layouts.
            const int number = a ? 40 : 26, date = a ? 52 : 40, type = a ? 60 : 48, offense = a ? 62 : 49,
                      armed = a ? 65 : 52, ages = a ? 71 : 58, sex = a ? 75 : 62, disposition = a ? 79 : 66;
            QList<std::pair<int, int>> mandatory = {{38, 2},    {number, 12}, {date, 8}, {type, 1},   {offense, 3},
                                                    {armed, 3}, {ages, 2},    {sex, 1},  {sex + 1, 1}};
            // Column 61 is mandatory in level 6 alone.
            if (a)
                mandatory << std::pair{61, 1};
            for (const auto& [position, width] : mandatory)
                expect(!line.blank(position, width), base + 1, line, QString("arrest field %1").arg(position));
            expect(line.at(38, 2) != "00", base + 1, line, "arrestee number 00");
            expect(isIdentifier(line.at(number, 12)), base + 17, line, "arrest number characters");
            // A blank date is no valid date, so it is reported here as well as under the mandatory
            // fields.
            expect(isDate(line.at(date, 8)) && line.at(date, 8) <= m_lastDay, base + 5, line, "arrest date");
            // These two rule numbers do not share an offset from the level's base, so they are
            // written out.
            expect(line.at(sex, 1) == "M" || line.at(sex, 1) == "F", a ? 667 : 758, line, "arrestee sex");
            age(line, ages, base, false);
            const QString years = line.at(ages, 2);
            // Both ends of an age range must be under 18. "1517" is a juvenile and "1825" an
            // adult, but "1620" is neither, and nor is "00", so for those the disposition may be
            // given or left out.
            const bool juvenile =
                years >= "01" && years <= "17" && (line.blank(ages + 2, 2) || line.at(ages + 2, 2) < "18");
            const bool adult = years >= "18" && years <= "99";
            expect(!juvenile || !line.blank(disposition, 1), base + 52, line, "disposition of a juvenile");
            expect(!adult || line.blank(disposition, 1), base + 53, line, "disposition of an adult");
            const QStringList armedWith = line.values(armed, 3, 2, 3);
            expect(noDuplicates(armedWith), base + 6, line, "armed with");
            expect(!armedWith.contains("01") || armedWith.size() == 1, base + 7, line, "unarmed and armed");
            for (const QString& weapon : armedWith)
                expect(weapon.size() == 2 || (weapon.left(2) >= "11" && weapon.left(2) <= "15"), base + 55, line,
                       "automatic " + weapon);
            expect(line.trimmed(offense, 3) != "09C", 670, line, "arrest offense 09C");
            break;
        }
        }
    }

    // The rules between the segments of a Group A incident.
    void groupA(const QList<Line>& incident) {
        // file() passes no empty incident, which first() depends on.
        const Line& first = incident.first();
        expect(first.level() == 1, 55, first, "first segment");
        QList<int> levels;
        // Groups the segments by level, in file order within each. The checks below read it with
        // value(), which gives an empty list for a missing level.
        QHash<int, QList<Line>> byLevel;
        for (const Line& line : incident) {
            levels << line.level();
            byLevel[line.level()] << line;
        }
        // Levels may repeat but not go back: 1, 2, 2, 3, 4, 5 passes, 1, 2, 4, 3 breaks rule 50.
        expect(std::is_sorted(levels.begin(), levels.end()), 50, first, "segment order");
        // Levels 3 and 6 are not asked for here. Property depends on the offenses and is checked
        // below, and an incident need not have arrests.
        for (int level : {1, 2, 4, 5})
            expect(byLevel.contains(level), 75, first, QString("segment %1 missing").arg(level));
        // Collects one field from all segments of a level, untrimmed and with blanks kept, so the
        // list has as many entries as there are segments.
        const auto numbers = [&](int level, int position, int width) {
            QStringList list;
            for (const Line& line : byLevel.value(level))
                list << line.at(position, width);
            return list;
        };
        const QStringList offenses = numbers(2, 38, 3);
        const QSet<QString> offenseSet(offenses.begin(), offenses.end());
        expect(noDuplicates(offenses), 262, first, "offenses");
        expect(noDuplicates(numbers(3, 38, 1)), 376, first, "types of loss");
        expect(noDuplicates(numbers(4, 38, 3)), 451, first, "victim numbers");
        expect(noDuplicates(numbers(5, 38, 2)), 551, first, "offender numbers");
        expect(noDuplicates(numbers(6, 38, 2)), 661, first, "arrestee numbers");
        // A trimmed copy, because the code sets hold codes without blanks.
        QSet<QString> trimmedOffenses;
        for (const QString& code : offenses)
            trimmedOffenses.insert(code.trimmed());
        expect(!trimmedOffenses.contains("09C") || offenses.size() == 1, 266, first, "09C with other offenses");
        expect(!trimmedOffenses.contains("09C") || !byLevel.contains(6), 669, first, "arrests of a 09C");
        // The property segment must be there if at least one offense takes property, and must not
        // be there otherwise.
        const bool withProperty = trimmedOffenses.intersects(kWithProperty);
        expect(!withProperty || byLevel.contains(3), 74, first, "property segment missing");
        expect(withProperty || !byLevel.contains(3), 76, first, "property segment without a property offense");
        const QStringList offenders = numbers(5, 38, 2);
        // Gathers the offenses that victims name, so that the link can be checked both ways: a
        // victim's offense must have a segment (466), and an offense segment must have a victim
        // (65).
        QSet<QString> linked;
        for (const Line& victim : byLevel.value(4)) {
            for (const QString& code : victim.values(41, 3, 10, 3)) {
                linked.insert(code);
                expect(trimmedOffenses.contains(code), 466, victim, "victim linked to offense " + code);
            }
            for (const QString& number : victim.values(90, 2, 10, 4))
                expect(offenders.contains(number), 70, victim, "offender " + number + " has no segment");
        }
        for (const QString& code : trimmedOffenses)
            expect(linked.contains(code), 65, first, "offense " + code + " has no victim");
        // An offender 00 must be the only one, and the incident must not be cleared exceptionally.
        expect(offenders.size() == 1 || !offenders.contains("00"), 555, first, "offender 00 with others");
        expect(first.at(49, 1) == "N" || !offenders.contains("00"), 557, first, "offender 00 when cleared");
        for (const Line& arrestee : byLevel.value(6)) {
            expect(arrestee.at(52, 8) >= first.at(38, 8), 665, arrestee, "arrest before the incident");
            // In a cleared incident the arrest must be later than the clearance date; the same day
            // already breaks rule 71.
            expect(first.at(49, 1) == "N" || arrestee.at(52, 8) > first.at(50, 8), 71, arrestee,
                   "arrest on or before the exceptional clearance");
        }
        expect(offenses.size() <= 10, 263, first, "more than ten offenses");
        // One offender must have all three: an age that is neither 00 nor blank, and sex and race
        // other than U. Details spread over two offenders do not add up to a known one.
        const auto known = [](const Line& offender) {
            return offender.at(40, 2) != "00" && offender.at(40, 2).trimmed().size() == 2 &&
                   offender.at(44, 1) != "U" && offender.at(45, 1) != "U";
        };
        const QList<Line> offenderLines = byLevel.value(5);
        const bool anyKnown = std::any_of(offenderLines.begin(), offenderLines.end(), known);
        expect(first.at(49, 1) == "N" || anyKnown, 558, first, "no known offender of a cleared incident");
        expect(!trimmedOffenses.contains("09C") || anyKnown, 559, first, "no known offender of a 09C");
        // The offenses and their property.
        QHash<QString, Line> losses;
        // Keyed by type of loss. A second segment of the same type would replace the first here,
        // and that repeat is reported above as rule 376.
        for (const Line& property : byLevel.value(3))
            losses.insert(property.at(38, 1), property);
        // Each digit is one allowed type of loss, so "1578" means 1, 5, 7 or 8, and a lookup is a
        // search for one character.
        static const QHash<QString, QString> completedLosses = {
            {"280", "15"}, {"100", "1578"}, {"220", "1578"}, {"510", "1578"}, {"35A", "16"},
            {"35B", "16"}, {"200", "2"},    {"250", "356"},  {"290", "4"},    {"39A", "6"},
            {"39B", "6"},  {"39C", "6"},    {"39D", "6"}};
        const auto lossesOf = [&](const Line& offense) {
            const QString code = offense.trimmed(38, 3);
            // An offense that is not completed allows types 1 and 8, whatever its code, so this
            // comes before the table.
            if (offense.at(41, 1) != "C")
                return QString("18");
            if (completedLosses.contains(code))
                return completedLosses.value(code);
            return Codes("120 210 23A 23B 23C 23D 23E 23F 23G 23H 240 26A 26B 26C 26D 26E 270").contains(code)
                       ? QString("57")
                       : QString("12345678");
        };
        // From the offense's side: at least one property segment must have a loss type it allows.
        // An attempted 120 allows "18", so with a single segment of type 7 it breaks 77, and a
        // completed offense without a match breaks 78. With no property segment this is skipped,
        // as rule 74 covers that.
        for (const Line& offense : byLevel.value(2)) {
            if (!kWithProperty.contains(offense.trimmed(38, 3)))
                continue;
            const QString allowed = lossesOf(offense);
            const bool any = std::any_of(losses.keyBegin(), losses.keyEnd(),
                                         [&](const QString& loss) { return allowed.contains(loss); });
            expect(any || losses.isEmpty(), offense.at(41, 1) == "A" ? 77 : 78, offense, "no property of its losses");
        }
        // From the property's side: some offense must allow this type of loss. Both directions are
        // needed, since one fitting segment satisfies the offense while a second one may fit
        // nothing.
        for (const Line& property : byLevel.value(3)) {
            bool taken = false;
            for (const Line& offense : byLevel.value(2))
                taken = taken || (kWithProperty.contains(offense.trimmed(38, 3)) &&
                                  lossesOf(offense).contains(property.at(38, 1)));
            expect(taken, 81, property, "type of loss " + property.at(38, 1));
            const QStringList codes = property.values(39, 2, 10, 19);
            // Vehicle codes are refused with a larceny unless the incident also has offense 240.
            const bool larceny = trimmedOffenses.intersects(Codes("23A 23B 23C 23D 23E 23F 23G 23H"));
            for (const QString& vehicle : kVehicles)
                expect(!larceny || trimmedOffenses.contains("240") || !codes.contains(vehicle), 268, property,
                       "vehicle of a larceny");
            // A property segment does not say which offense it belongs to, so these two apply when
            // there is a single offense.
            if (property.at(38, 1) == "6" && trimmedOffenses.size() == 1) {
                expect(!(trimmedOffenses.contains("35A") && codes.contains("11")), 387, property, "equipment of 35A");
                expect(!(trimmedOffenses.contains("35B") && codes.contains("10")), 387, property, "drugs of 35B");
            }
            expect(property.at(38, 1) != "1" || !trimmedOffenses.contains("35A") || !property.blank(233, 1), 392,
                   property, "no drug type of a 35A");
        }
        // Recovered property must have been stolen in the same incident, unless 250 or 280 is
        // among its offenses.
        if (losses.contains("5") && !trimmedOffenses.intersects(Codes("250 280"))) {
            const Line recovered = losses.value("5");
            // Without a segment of type 7 a line of blanks stands in, so its fields read as blank
            // and whatever was recovered is reported as not stolen.
            const Line stolen = losses.value("7", Line{QString(307, ' ')});
            const QStringList stolenCodes = stolen.values(39, 2, 10, 19);
            for (int k = 0; k < 10; ++k) {
                const QString code = recovered.trimmed(39 + 19 * k, 2);
                if (code.isEmpty())
                    continue;
                // Code 38 is accepted if a vehicle was stolen, even when 38 itself is not on the
                // stolen list.
                const bool vehicleParts =
                    code == "38" && std::any_of(kVehicles.begin(), kVehicles.end(),
                                                [&](const QString& v) { return stolenCodes.contains(v); });
                expect(stolenCodes.contains(code) || vehicleParts, 72, recovered, "recovered " + code + " not stolen");
                // Parts accepted because of a stolen vehicle may have no entry of their own. The
                // index is then -1 and no values are compared.
                const qsizetype j = stolenCodes.indexOf(code);
                if (j >= 0)
                    expect(recovered.trimmed(41 + 19 * k, 9).toLongLong() <=
                               stolen.trimmed(41 + 19 * j, 9).toLongLong(),
                           84, recovered, "recovered " + code + " worth more than stolen");
            }
            // A blank stolen count converts to 0, so one recovered vehicle against it breaks rule
            // 73.
            expect(recovered.blank(231, 2) || recovered.trimmed(231, 2).toInt() <= stolen.trimmed(229, 2).toInt(), 73,
                   recovered, "more vehicles recovered than stolen");
        }
        // Looks at all offenses together: one offense outside the society group lifts the limit of
        // one victim.
        const bool societyOnly = std::all_of(trimmedOffenses.begin(), trimmedOffenses.end(),
                                             [](const QString& code) { return kAgainstSociety.contains(code); });
        expect(!societyOnly || byLevel.value(4).size() == 1, 80, first, "more than one victim of society");
        // The victims and their offenders.
        QHash<QString, Line> offenderByNumber;
        // Kept outside the loop over victims, because rules 474 and 476 look for the same offender
        // turning up with different victims.
        QSet<QString> offendersOf, spousesOf;
        for (const Line& offender : offenderLines)
            offenderByNumber.insert(offender.at(38, 2), offender);
        for (const Line& victim : byLevel.value(4)) {
            const QStringList circumstances = victim.values(80, 2, 2, 2);
            expect(!circumstances.contains("08") || offenses.size() > 1 || byLevel.value(4).size() > 1, 480, victim,
                   "other felony of one offense");
            const QStringList relationships = victim.values(92, 2, 10, 4);
            expect(!relationships.contains("VO") || (byLevel.value(4).size() >= 2 && offenderLines.size() >= 2), 470,
                   victim, "VO with one victim or offender");
            const QStringList linkedList = victim.values(41, 3, 10, 3);
            const QSet<QString> linkedCodes(linkedList.begin(), linkedList.end());
            // With three or more offenders, a victim of a person offense or of 120 must be tied to
            // at least two. Three offenders and one listed number break rule 85.
            expect(!(linkedCodes.intersects(kAgainstPersons) || linkedCodes.contains("120")) ||
                       offenderLines.size() < 3 || victim.values(90, 2, 10, 4).size() >= 2,
                   85, victim, "fewer than two offenders of three");
            for (int k = 0; k < 10; ++k) {
                const QString number = victim.at(90 + 4 * k, 2), relationship = victim.trimmed(92 + 4 * k, 2);
                // Skips blank slots and numbers without a segment, the latter already reported as
                // rule 70.
                if (!offenderByNumber.contains(number))
                    continue;
                const Line offender = offenderByNumber.value(number);
                // Columns 44 and 45 are read together, so "UU" is sex and race both unknown. With
                // age 00 as well, the relationship has to be RU.
                expect(!(offender.at(40, 2) == "00" && offender.at(44, 2) == "UU") || relationship == "RU", 472, victim,
                       "relationship to an unknown offender");
                const QString age = offender.at(40, 2);
                expect(relationship != "SE" || age == "00" || age >= "10", 550, victim, "offender spouse under 10");
                // The set holds the offenders already met with this relationship, so the breach is
                // reported at the second victim.
                if (relationship == "VO") {
                    expect(!offendersOf.contains(number), 474, victim, "two victims were offender " + number);
                    offendersOf.insert(number);
                }
                if (relationship == "SE") {
                    expect(!spousesOf.contains(number), 476, victim, "two spouses of offender " + number);
                    spousesOf.insert(number);
                }
                const QString victimSex = victim.at(76, 1), offenderSex = offender.at(44, 1);
                // Reported when both sexes are M or F and equal. An unknown sex on either side
                // passes.
                expect(!Codes("BG CS SE XS").contains(relationship) || !QString("MF").contains(victimSex) ||
                           !QString("MF").contains(offenderSex) || victimSex != offenderSex,
                       553, victim, relationship + " of one sex");
                const QString victimAge = victim.at(72, 2);
                // Ages are compared when both are numbers and neither is 00. Two digits compare
                // correctly as text, and for ranges the lower ends are used.
                const bool ages = QRegularExpression("^\\d\\d$").match(victimAge).hasMatch() &&
                                  QRegularExpression("^\\d\\d$").match(age).hasMatch() && victimAge != "00" &&
                                  age != "00";
                // The comparison is strict, so equal ages break the rule here and in the check for
                // GP and PA.
                expect(!ages || !Codes("CH GC").contains(relationship) || victimAge < age, 554, victim,
                       relationship + " not younger");
                expect(!ages || !Codes("GP PA").contains(relationship) || victimAge > age, 554, victim,
                       relationship + " not older");
            }
            const QString sex = victim.at(76, 1);
            // One offender whose sex differs from the victim's is enough, and U counts as
            // different.
            if (victim.values(41, 3, 10, 3).contains("11A") && (sex == "M" || sex == "F"))
                expect(std::any_of(offenderLines.begin(), offenderLines.end(),
                                   [&](const Line& o) { return o.at(44, 1) != sex; }),
                       560, victim, "rape by offenders of the victim's sex");
        }
        // Arrests need at least as many offenders as arrestees, and no offender 00.
        expect(byLevel.value(6).isEmpty() || (byLevel.value(6).size() <= offenders.size() && !offenders.contains("00")),
               656, first, "more arrestees than offenders");
    }

    // The line has already been through fields(). A blank offense is in no set, so it breaks this
    // rule besides the one for a missing field.
    void groupB(const Line& line) {
        expect(kGroupB.contains(line.trimmed(49, 3)), 760, line, "arrest offense of group B");
    }

    // Read by the rules on vehicle counts, larceny and recovered vehicle parts, so a change here
    // affects all of them.
    inline static const QStringList kVehicles = {"03", "05", "24", "28", "37"};
    QString m_month, m_year, m_lastDay, m_incidentDate;
};

} // namespace

// A new Checker for each call keeps dates and messages from carrying over, and an empty result
// means no rule checked here was broken. The month and year are compared as text with columns 7 to
// 12, so June must be given as "06"; "6" would break rule 58 on every line.
QStringList NibrsEditErrors(const QStringList& lines, const QString& month, const QString& year) {
    Checker checker(month, year);
    checker.file(lines);
    return checker.errors;
}
