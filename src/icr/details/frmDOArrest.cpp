/*
 * Edits one arrest record of a person, translating between stored codes and the texts of pick
 * lists. Three lists are filled from fixed letter tables in the constructor, the others from
 * database lookups in Form_Load, which also opens the row. ReadDataToControls then fills the
 * inputs and decides by IsJuvenile whether a disposition can be given; WriteBackData turns the
 * same texts back into codes and updates the row. The texts that Display stores must be in place
 * before the row is read, because that decision rests on them.
 */
#include "icr/details/frmDOArrest.h"
#include "core/data/codemappers.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"
#include "icr/details/ChoiceOnlyList.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int kArrestWidth = 7800;
constexpr int kRowTop = 600;
constexpr int kRowStep = 420;
constexpr int kInputLeft = 3240;
constexpr int kInputWidth = 4200;
// The limit is exclusive: 17 counts as juvenile, 18 does not.
constexpr int kJuvenileAge = 18;

// These values are positions in cmbArrest and also the number at the end of each list's object
// name. The constructor appends the lists by counting from the first value to the last, so the
// values must stay consecutive and start at 0.
enum Lists { kOffense, kArrestType, kMultiple, kArmedWith1, kArmedWith2, kDisposition };

QVariant ArrestTextValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Only the texts go into a list; the letters are found again from the text by the Get functions
// when the row is written.
QStringList Texts(const QList<CodeLetter>& codes) {
    QStringList texts;
    for (const CodeLetter& code : codes)
        texts << code.text;
    return texts;
}

// Empty text and text that is no date both give no value, so callers have a single case to handle;
// DateValue is reached only with text that IsDate accepts.
std::optional<QDate> DateOf(const QString& boxText) {
    const QString text = ICR_Trim(boxText);
    if (text.isEmpty() || !IsDate(text))
        return std::nullopt;
    return DateValue(text);
}

QLineEdit* HeaderBox(QWidget* parent, const QString& name, int x, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFrame(false);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setGeometry(Twips(x), Twips(60), Twips(width), Twips(315));
    return box;
}

} // namespace

frmDOArrest::frmDOArrest(QWidget* parent)
    : ICRDetailDialog("DOArrest", "DETAILS OF ARREST - ", 4366, Kind::Sub, parent) {
    // Nine rows are placed below, so the height is 600 + 9 * 420 + 60 = 4440 twips. Another row
    // needs the 9 raised as well; the buttons and the window height follow from this value.
    const int pictureHeight = kRowTop + 9 * kRowStep + 60;
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(Twips(120), Twips(60), Twips(kArrestWidth - 240), Twips(pictureHeight));
    // The person's header stands in the panel, so that a report that may not be changed takes the
    // typing in it too.
    txtArrest_0 = HeaderBox(Picture1, "txtArrest_0", 60, 2760);
    txtArrest_1 = HeaderBox(Picture1, "txtArrest_1", 2880, 4440);
    txtArrest_1->setAlignment(Qt::AlignRight);

    int row = 0;
    // The counter moves on with each call, so the order of the calls is the order on the screen:
    // the first input stands at 600 twips, the second at 1020. An input without a caption still
    // takes a row of its own.
    const auto place = [this, &row](QWidget* input, const QString& caption) {
        const int y = kRowTop + row++ * kRowStep;
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, Picture1);
            label->setGeometry(Twips(60), Twips(y), Twips(kInputLeft - 180), Twips(315));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        input->setGeometry(Twips(kInputLeft), Twips(y), Twips(kInputWidth), Twips(315));
        watch(input);
    };
    const auto list = [this](int index) {
        auto* combo = new QComboBox(Picture1);
        combo->setObjectName("cmbArrest_" + QString::number(index));
        SetUpPickList(combo);
        checkListOnly(combo, "cmbArrest_LostFocus");
        return combo;
    };
    for (int i = kOffense; i <= kDisposition; ++i)
        cmbArrest << list(i);
    // These lists do not depend on the incident and are filled once. The offense and weapon lists
    // wait for Form_Load, which has the incident number and the database rows.
    SetPickRows(cmbArrest.at(kArrestType), Texts(kArrestTypeLetters));
    SetPickRows(cmbArrest.at(kMultiple), Texts(kMultipleClearanceLetters));
    SetPickRows(cmbArrest.at(kDisposition), Texts(kJuvenileDispositionLetters));

    txtArrest_2 = new QLineEdit(Picture1);
    txtArrest_2->setObjectName("txtArrest_2");
    txtArrest_2->setMaxLength(12);
    txtICR1_0 = new QLineEdit(Picture1);
    txtICR1_0->setObjectName("txtICR1_0");
    SetDateMask(txtICR1_0);
    // While gMsgBoxShown is set the check passes without looking at the date, so that losing the
    // focus to a message does not start a second check.
    FieldCheck::Install(txtICR1_0, [this] { return gMsgBoxShown || CheckDateBox(txtICR1_0); });
    txtArrest_4 = new QLineEdit(Picture1);
    txtArrest_4->setObjectName("txtArrest_4");
    txtArrest_4->setMaxLength(30);

    place(txtArrest_2, "Arrest (Transaction) #:");
    place(cmbArrest.at(kOffense), "UCR Arrest Code:");
    place(cmbArrest.at(kArrestType), "Type of arrest:");
    place(txtICR1_0, "Date arrested:");
    // This has to follow place, which gives the box the full input width.
    txtICR1_0->setFixedWidth(Twips(1320));
    place(cmbArrest.at(kMultiple), "Multiple clearance:");
    place(cmbArrest.at(kArmedWith1), "Arrestee was armed with:");
    place(cmbArrest.at(kArmedWith2), QString());
    place(txtArrest_4, "Other weapons:");
    place(cmbArrest.at(kDisposition), "Disposition of arrestee under 18:");
    watch(txtArrest_0);
    watch(txtArrest_1);
    // Click focus keeps the two heading boxes out of the Tab sequence, which starts at the arrest
    // number.
    txtArrest_0->setFocusPolicy(Qt::ClickFocus);
    txtArrest_1->setFocusPolicy(Qt::ClickFocus);

    const int buttonTop = 60 + pictureHeight + 120;
    cmdOK->setGeometry(Twips(kArrestWidth / 2 - 1335), Twips(buttonTop), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(kArrestWidth / 2 + 120), Twips(buttonTop), Twips(1215), Twips(435));
    const QList<QWidget*> order = {txtArrest_2,
                                   cmbArrest.at(kOffense),
                                   cmbArrest.at(kArrestType),
                                   txtICR1_0,
                                   cmbArrest.at(kMultiple),
                                   cmbArrest.at(kArmedWith1),
                                   cmbArrest.at(kArmedWith2),
                                   txtArrest_4,
                                   cmbArrest.at(kDisposition),
                                   cmdOK,
                                   cmdCancel};
    // Each call links one neighbour to the next, so the list above is the complete Tab sequence; a
    // new input has to be added there too.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    resize(Twips(kArrestWidth), Twips(buttonTop + 435 + 180));
    txtArrest_2->setFocus();
}

std::optional<int> frmDOArrest::AgeOnIncident(const QString& incidentDate, const QString& birthDate) {
    const std::optional<QDate> incident = DateOf(incidentDate);
    const std::optional<QDate> birth = DateOf(birthDate);
    if (!incident || !birth)
        return std::nullopt;
    // The days are divided by the mean length of a year and rounded down: 6000 days / 365.25 is
    // 16.4, which gives 16. Taking the absolute value makes the order of the two dates irrelevant.
    return int(std::floor(std::abs(birth->daysTo(*incident)) / 365.25));
}

bool frmDOArrest::IsJuvenile(const QString& incidentDate, const QString& birthDate, const QString& age,
                             const QString& upperAge) {
    // Two usable dates settle the question, and the typed ages are then ignored even if they
    // contradict them.
    if (const std::optional<int> years = AgeOnIncident(incidentDate, birthDate))
        return *years < kJuvenileAge;
    // At most two digits are let through, so toInt cannot overflow, and text such as "150" or "15
    // yrs" does not count as an age. An age of "15" with no upper age or with "17" is juvenile;
    // "15" with "20" is not, nor is an empty age.
    static const QRegularExpression number("^\\d{1,2}$");
    const QString lower = age.trimmed(), upper = upperAge.trimmed();
    return number.match(lower).hasMatch() && lower.toInt() >= 1 && lower.toInt() < kJuvenileAge &&
           (upper.isEmpty() || (number.match(upper).hasMatch() && upper.toInt() < kJuvenileAge));
}

void frmDOArrest::Form_Load() {
    const Recordset& rs = callerRows();
    // Fields are read only when the caller's rows stand on a record; otherwise the heading carries
    // no number.
    const bool onRow = rs.RecordCount() > 0 && !rs.IsBOF() && !rs.IsEOF();
    txtArrest_0->setText("Arrestee #: " + (onRow ? NullToEmpty(rs.field("SequenceNo")) : QString()));
    txtArrest_1->setText(PersonHeaderName(rs));
    // The second column is the text shown in the list, code and description joined. Code and
    // Description of the lookup translate between that whole text and the bare offense code.
    m_offenses.Open("SELECT OffenseCode, OffenseCode || ' - ' || OffenseDescription FROM tblOffense "
                    "WHERE IncidID = ?",
                    {nID()});
    m_offenses.FillPickList(cmbArrest.at(kOffense));
    m_weapons.Open("SELECT Code, Description FROM tblTypeWeapon WHERE ArmedWith <> 0 ORDER BY SortOrder");
    m_weapons.FillPickList(cmbArrest.at(kArmedWith1));
    m_weapons.FillPickList(cmbArrest.at(kArmedWith2));
    // The row is opened with just these columns, so each field read or written below must be
    // listed. "Dispostion" is the column's name as the code uses it in three places; a change has
    // to reach them all.
    const QStringList columns = {"PersonID",    "ArrestNo",   "ArrestDate", "Type",           "Multiple",
                                 "OffenseCode", "ArmedWith1", "ArmedWith2", "ArmedWithOther", "Dispostion"};
    // If the row could not be opened for editing, the inputs are disabled here. ReadDataToControls
    // may disable the disposition as well but enables nothing, so this state stands.
    if (!OpenOwnRow("tblPeopleArrest", columns, {{"ArrestNo", sNo()}})) {
        for (QComboBox* combo : std::as_const(cmbArrest))
            combo->setEnabled(false);
        for (QWidget* input : {txtArrest_2, txtArrest_4, txtICR1_0})
            input->setEnabled(false);
    }
}

void frmDOArrest::ReadDataToControls(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    txtArrest_2->setText(NullToEmpty(rs.field("ArrestNo")));
    cmbArrest.at(kOffense)->setEditText(m_offenses.Description(rs.field("OffenseCode"), true));
    // GetArrestType works in both directions: here it turns the stored letter into the list text,
    // and in WriteBackData the text into the letter. GetMultiple and GetDisposition are used the
    // same way.
    cmbArrest.at(kArrestType)->setEditText(GetArrestType(NullToEmpty(rs.field("Type"))));
    const QVariant arrested = rs.field("ArrestDate");
    // The date can arrive as a date or as text. Of a text the first ten characters are taken, so
    // "2020-05-17 00:00:00" is read as 2020-05-17.
    const QDate date = arrested.typeId() == QMetaType::QDate
                           ? arrested.toDate()
                           : QDate::fromString(NullToEmpty(arrested).left(10), Qt::ISODate);
    if (date.isValid())
        txtICR1_0->setText(FormatNew(date.toString(Qt::ISODate), gDateFormat));
    else
        txtICR1_0->clear();
    cmbArrest.at(kMultiple)->setEditText(GetMultiple(NullToEmpty(rs.field("Multiple"))));
    const int weapons[] = {kArmedWith1, kArmedWith2};
    for (int i = 0; i < 2; ++i) {
        const QString code = NullToEmpty(rs.field("ArmedWith" + QString::number(i + 1)));
        if (!code.isEmpty())
            cmbArrest.at(weapons[i])->setEditText(m_weapons.Description(code, true));
    }
    txtArrest_4->setText(NullToEmpty(rs.field("ArmedWithOther")));

    // The disposition is given only for an arrestee under 18; otherwise the list stays empty, so
    // that a save stores none.
    QComboBox* disposition = cmbArrest.at(kDisposition);
    if (!IsJuvenile(m_incidentDate, m_birthDate, m_age, m_upperAge)) {
        disposition->setEnabled(false);
        disposition->setEditText(QString());
        return;
    }
    disposition->setEditText(GetDisposition(NullToEmpty(rs.field("Dispostion"))));
}

void frmDOArrest::WriteBackData(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    rs.setField("ArrestNo", ArrestTextValue(txtArrest_2->text()));
    const QString offense = cmbArrest.at(kOffense)->currentText();
    rs.setField("OffenseCode", ArrestTextValue(m_offenses.Code(offense)));
    rs.setField("Type", ArrestTextValue(GetArrestType(cmbArrest.at(kArrestType)->currentText())));
    // The box has an input mask, so its content is taken through MaskedText before it is tested.
    // Text that is no date is stored as Null.
    const std::optional<QDate> arrested = DateOf(MaskedText(txtICR1_0));
    rs.setField("ArrestDate", arrested ? QVariant(*arrested) : QVariant());
    rs.setField("Multiple", ArrestTextValue(GetMultiple(cmbArrest.at(kMultiple)->currentText())));
    rs.setField("ArmedWith1", ArrestTextValue(m_weapons.Code(cmbArrest.at(kArmedWith1)->currentText())));
    rs.setField("ArmedWith2", ArrestTextValue(m_weapons.Code(cmbArrest.at(kArmedWith2)->currentText())));
    rs.setField("ArmedWithOther", ArrestTextValue(txtArrest_4->text()));
    rs.setField("Dispostion", ArrestTextValue(GetDisposition(cmbArrest.at(kDisposition)->currentText())));
    rs.Update();
}

void frmDOArrest::Form_Unload() {
    // Both lookups serve WriteBackData too, so they may be closed only after the last save.
    m_offenses.Close();
    m_weapons.Close();
}
