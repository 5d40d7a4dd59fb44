/*
 * Turns check boxes, dates, ages and incident numbers into the short codes kept in the database,
 * and back where they are read again. The functions keep no state and touch no database, so the
 * caller supplies what they depend on, such as today's date or the highest number stored so far.
 * Input that gives no code mostly yields an empty string or Null instead of an error.
 */
#include "core/data/storedcodes.h"

#include <algorithm>
#include <cmath>

QVariant CheckedBoxValue(const QList<bool>& boxes, bool nullWhenNone) {
    // With several boxes checked the first one counts: false, true, true gives 2.
    const qsizetype checked = boxes.indexOf(true);
    if (checked < 0)
        return nullWhenNone ? QVariant() : QVariant(0);
    return int(checked) + 1;
}

QString BranchAbbreviation(int branch) {
    static const QStringList names = {"USA", "USN", "USAF", "USMC", "USCG"};
    // value() returns an empty string for a position outside the list, so 0 and 6 need no test of
    // their own.
    return names.value(branch - 1);
}

QString IncidentNumberPrefix(const QDate& date, const QString& uic) {
    // The year 2005 and the UIC "123" give "0500123". A UIC longer than five characters is not
    // cut.
    return QString::number(date.year() % 100).rightJustified(2, '0') + uic.rightJustified(5, '0');
}

QString NextIncidentNumber(const QString& prefix, const QString& highestIncidNo) {
    constexpr int kSerialDigits = 5;
    int serial = 1;
    // An empty number, or one of another year or site, leaves the serial at 1.
    if (highestIncidNo.startsWith(prefix, Qt::CaseInsensitive)) {
        const QString tail = highestIncidNo.right(kSerialDigits);
        int digits = 0;
        // Counting stops at the first character that is no digit: a tail of "0012A" gives 12 and
        // so the next serial 13. With no leading digit, toInt gives 0 and the serial is 1.
        while (digits < tail.size() && tail.at(digits) >= u'0' && tail.at(digits) <= u'9')
            ++digits;
        serial = tail.left(digits).toInt() + 1;
    }
    // A sixth digit would break the fixed length, so callers must be ready for an empty result.
    if (serial > 99999)
        return QString();
    return prefix + QString::number(serial).rightJustified(kSerialDigits, '0');
}

QVariant EncodeMultiChoice(QList<int> checkedBoxes) {
    if (checkedBoxes.isEmpty())
        return {};
    // Boxes 2, 11 and 7 become "110702".
    std::sort(checkedBoxes.begin(), checkedBoxes.end(), std::greater<>());
    QString text;
    for (int box : checkedBoxes)
        text += QString::number(box).rightJustified(2, '0');
    return text;
}

QList<int> DecodeMultiChoice(const QString& text) {
    QList<int> boxes;
    // A single character left at the end is ignored, and a pair that is no number above 0 is
    // skipped.
    for (int i = 0; i + 2 <= text.size(); i += 2) {
        bool ok = false;
        const int box = text.mid(i, 2).toInt(&ok);
        if (ok && box > 0)
            boxes.append(box);
    }
    return boxes;
}

const QList<MultiChoiceGroup>& MultiChoiceGroups() {
    // A box takes two characters, so each limit is half the width of its column in the table
    // definitions: Weather holds 6 characters for 3 boxes, Injury 10 for 5. Raising a limit needs
    // a wider column.
    static const QList<MultiChoiceGroup> groups = {
        {"tblICR", "Weather", 3},
        {"tblOffense", "EntryMethod", 3},
        {"tblOffense", "Tools", 3},
        {"tblPeopleOffense", "Injury", 5},
        {"tblPeopleDescription", "Hair", 2},
        {"tblPeopleDescription", "HairStyle", 2},
        {"tblPeopleDescription", "Complexion", 2},
        {"tblPeopleDescription", "Speech", 2},
        {"tblPeopleDescription", "FacialHair", 3},
        {"tblPeopleDescription", "Appearance", 3},
        {"tblPeopleDescription", "Marks", 3},
        {"tblPeopleDescription", "Location", 3},
        {"tblPeopleDescription", "Dress", 3},
        {"tblPeopleDescription", "Demeanor", 3},
        {"tblPeopleDescription", "Build", 1},
        {"tblPeopleDescription", "Hands", 1},
    };
    return groups;
}

QString AgeFromBirthDate(const QDate& birth, const QDate& today) {
    // 7304 days give 19 and 7305 give 20.
    const int years = int(std::trunc(birth.daysTo(today) / 365.25));
    return QString::number(std::min(years, 99));
}

namespace {

bool IsWholeNumberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= low && n <= high;
}

} // namespace

bool IsValidAge1(const QString& text) {
    const QString age = text.trimmed().toUpper();
    // "99" has to be listed because the number range ends at 98.
    static const QStringList codes = {"00", "99", "NN", "NB", "BB"};
    return age.isEmpty() || codes.contains(age) || IsWholeNumberIn(age, 1, 98);
}

bool IsValidAge2(const QString& text) {
    const QString age = text.trimmed();
    return age.isEmpty() || IsWholeNumberIn(age, 2, 99);
}

QString ExportAge(const QString& text) {
    const QString age = text.trimmed();
    if (age.isEmpty())
        return "  ";
    return age.size() == 1 ? "0" + age : age;
}

bool HasContent(const QString& text) {
    // Blanks are not trimmed, so a text of blanks alone counts as content.
    return !text.isEmpty();
}

QVariant ContentValue(const QString& text) {
    return HasContent(text) ? QVariant(text) : QVariant();
}
