/*
 * Ties three input boxes to the date of birth and age columns of a record. The constructor sets up
 * the boxes and installs their checks; Read fills them from a record and Write puts them back. A
 * date that passes its check overwrites the age box, so the age follows the date but can still be
 * changed afterwards.
 */
#include "icr/details/BirthAndAge.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "icr/details/ICRDetailDialog.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// ValidAge1 refuses these for a suspect before the check shared with victims is asked.
const QStringList kNewbornCodes = {"NN", "NB", "BB"};
// Each row starts with a code of two characters, the width that Write keeps of the age box's text.
const QStringList kVictimAges = {"NN;Under 24 hours",         "NB;1-6 days old",      "BB;7-364 days old",
                                 "  ;Exact or estimated age", "99;Over 98 years old", "00;Unknown"};
const QStringList kSuspectAges = {"  ;Exact or estimated age", "99;Over 98 years old", "00;Unknown"};

QVariant TextValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

BirthAndAge::BirthAndAge(ICRDetailDialog& dialog, QLineEdit* dob, QComboBox* age1, QLineEdit* age2, Codes codes)
    : m_dialog(dialog), m_dob(dob), m_age1(age1), m_age2(age2) {
    SetDateMask(dob);
    dialog.watch(dob);
    // The installed checks capture this object, so it must stay at its address for as long as the
    // boxes can run them.
    FieldCheck::Install(dob, [this] { return dobValidate(); });

    age1->setEditable(true);
    // Without a completer, typed digits are not extended to a matching row; NoInsert keeps Enter
    // from adding the typed text as a new row.
    age1->setCompleter(nullptr);
    age1->setInsertPolicy(QComboBox::NoInsert);
    SetPickRows(age1, codes == Codes::Victim ? kVictimAges : kSuspectAges);
    FilterKeys(age1->lineEdit(), 2, true);
    dialog.watch(age1);
    FieldCheck::Install(age1, [this, codes] {
        return ageValidate(ValidAge1(m_age1->currentText(), codes), "Please input a value from 1 to 98.");
    });

    FilterKeys(age2, 2, true);
    age2->setMaxLength(2);
    dialog.watch(age2);
    FieldCheck::Install(
        age2, [this] { return ageValidate(IsValidAge2(m_age2->text()), "Please input a value from 2 to 99."); });
}

QString BirthAndAge::AgeOn(const QDate& birth, const QDate& today) {
    return AgeFromBirthDate(std::min(birth, today), std::max(birth, today));
}

bool BirthAndAge::ValidAge1(const QString& text, Codes codes) {
    // Trimming and ignoring case means that " nb" is refused as well.
    if (codes == Codes::Suspect && kNewbornCodes.contains(text.trimmed(), Qt::CaseInsensitive))
        return false;
    return IsValidAge1(text);
}

bool BirthAndAge::dobValidate() {
    // While a message box is up, the check passes at once, so leaving the field because of that
    // box does not raise a second message.
    if (gMsgBoxShown)
        return true;
    if (!CheckDateBox(m_dob))
        return false;
    const QString date = ICR_Trim(MaskedText(m_dob));
    // Replaces whatever age was there; an emptied date leaves the age alone.
    if (!date.isEmpty())
        m_age1->setEditText(AgeOn(DateValue(date), Clock::today()));
    return true;
}

bool BirthAndAge::ageValidate(bool valid, const QString& message) const {
    if (valid)
        return true;
    frmMsgBox box;
    box.Display(message, "Data Error", m_dialog.helpId(), false, false, false, false);
    return false;
}

void BirthAndAge::Read(const Recordset& rs) {
    const QVariant stored = rs.field("DOB");
    // The field may come as a date or as text. The first ten characters drop a time of day:
    // "1990-05-17 00:00:00" is read as "1990-05-17".
    const QDate dob = stored.typeId() == QMetaType::QDate ? stored.toDate()
                                                           : QDate::fromString(NullToEmpty(stored).left(10), Qt::ISODate);
    if (dob.isValid())
        m_dob->setText(FormatNew(dob.toString(Qt::ISODate), gDateFormat));
    else
        m_dob->clear();
    m_age1->setEditText(NullToEmpty(rs.field("Age1")));
    m_age2->setText(NullToEmpty(rs.field("Age2")));
}

void BirthAndAge::Write(Recordset& rs) const {
    const QString date = ICR_Trim(MaskedText(m_dob));
    if (!date.isEmpty() && IsDate(date))
        rs.setField("DOB", DateValue(date));
    // Cuts a longer text down to its leading code; an empty box is stored as Null.
    rs.setField("Age1", TextValue(m_age1->currentText().left(2)));
    rs.setField("Age2", TextValue(m_age2->text()));
}
