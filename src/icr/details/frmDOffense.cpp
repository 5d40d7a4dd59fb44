/*
 * Edits one offense row and opens the four dialogs that hold its further details. Form_Load opens
 * three code lookups, fills the combos from them, and fetches the flags that tblTypeCrime keeps
 * for the offense code. ReadDataToControls shows the row's codes as words and ends with
 * applyEnabling, which uses those flags and the code itself to decide which frames and buttons are
 * usable. WriteBackData turns the words back into codes through the same lookups, so they have to
 * stay open until Form_Unload, and stores the row with a single Update.
 */
#include "icr/details/frmDOffense.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/details/frmDBurglary.h"
#include "icr/details/frmDCircumstance.h"
#include "icr/details/frmDDrug.h"
#include "icr/details/frmDProperty.h"
#include "icr/list/icrstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>

namespace {

// These words are both the rows of the status list and what WriteBackData compares the shown text
// with, so list and comparison cannot drift apart.
const QString kAttempted = QStringLiteral("Attempted");
const QString kCompleted = QStringLiteral("Completed");
// Offenses that are always completed.
const QStringList kAlwaysCompleted = {"13A", "13B", "13C"};
// Codes for which applyEnabling turns on the fourth button.
const QStringList kCircumstanceCodes = {"09A", "09B", "09C", "13A"};

QLabel* Caption(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

} // namespace

frmDOffense::frmDOffense(QWidget* parent)
    : ICRDetailDialog("DOffense", "OFFENSE DETAIL - ", 4318, Kind::Person, parent) {
    // The height in the rectangle is ignored: text boxes are 315 twips high, which is why the
    // calls below pass 0.
    const auto makeText = [this](int index, QWidget* parent, QRect twips, int maxLength) {
        auto* box = new QLineEdit(parent);
        box->setObjectName("txtOffense_" + QString::number(index));
        box->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(315));
        box->setMaxLength(maxLength);
        watch(box);
        txtOffense[index] = box;
    };
    // The index is the combo's place in cmbOffense: 0 status, 1 to 3 weapons, 4 to 6 activities, 7
    // bias. Loading, reading and writing rely on these places.
    const auto makeCombo = [this](int index, QWidget* parent, int left, int top, int width) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName("cmbOffense_" + QString::number(index));
        combo->setGeometry(Twips(left), Twips(top), Twips(width), Twips(315));
        SetUpPickList(combo);
        watch(combo);
        cmbOffense[index] = combo;
    };
    // Controls put into a frame are positioned relative to it, so a frame has to be made before
    // its contents.
    const auto makeFrame = [this](int index, const QString& title, QRect twips) {
        auto* frame = new QGroupBox(title, this);
        frame->setObjectName("fraOffense_" + QString::number(index));
        frame->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(twips.height()));
        fraOffense[index] = frame;
    };

    Caption("Offense Description", this, 120, 120);
    makeText(0, this, {120, 360, 5400, 0}, 100);
    Caption("Status", this, 5640, 120);
    makeCombo(0, this, 5640, 360, 1800);
    Caption("Location/Address", this, 120, 720);
    makeText(1, this, {120, 960, 7320, 0}, 100);

    makeFrame(0, "Offender(s) suspected of using", {120, 1380, 7320, 600});
    const QStringList uses = {"Alcohol", "Drugs Narcotics", "Computer Equipment"};
    // The order of the captions fixes the meaning of the boxes: 0 goes with the Alcohol column, 1
    // with Drugs and 2 with Computers.
    for (int i = 0; i < 3; ++i) {
        chkOffense[i] = new QCheckBox(uses.at(i), fraOffense[0]);
        chkOffense[i]->setObjectName("chkOffense_" + QString::number(i));
        chkOffense[i]->move(Twips(QList<int>{240, 1800, 4200}.at(i)), Twips(240));
        chkOffense[i]->adjustSize();
        watch(chkOffense[i]);
    }

    makeFrame(1, "Type Weapon / Force Used", {120, 2100, 3600, 1900});
    makeFrame(2, "Type of Criminal Activity", {3840, 2100, 3600, 1900});
    // One pass makes row i of both frames. The last row starts at 300 + 800 = 1100 and ends at
    // 1415, just above the Other box at 1500.
    for (int i = 0; i < 3; ++i) {
        makeCombo(1 + i, fraOffense[1], 120, 300 + 400 * i, 3360);
        makeCombo(4 + i, fraOffense[2], 120, 300 + 400 * i, 3360);
    }
    Caption("Other:", fraOffense[1], 120, 1540);
    makeText(2, fraOffense[1], {840, 1500, 2640, 0}, 20);
    Caption("Other:", fraOffense[2], 120, 1540);
    makeText(3, fraOffense[2], {840, 1500, 2640, 0}, 20);
    // Disabling a group box disables the controls in it. Both frames start this way, and
    // applyEnabling opens them when the crime type was found and the report can be edited.
    fraOffense[1]->setEnabled(false);
    fraOffense[2]->setEnabled(false);

    makeFrame(3, "Bias Motivation", {120, 4120, 7320, 700});
    makeCombo(7, fraOffense[3], 120, 300, 7080);

    SetPickRows(cmbOffense[0], {kAttempted, kCompleted});
    // The status combo alone gets a follow-up action; for the other seven the function stays
    // empty.
    for (int i = 0; i < 8; ++i) {
        std::function<void()> taken;
        if (i == 0)
            taken = [this] { statusRule(); };
        checkListOnly(cmbOffense[i], "cmbOffense_LostFocus", taken);
    }

    // The doubled ampersand shows as a single one, because a button takes a lone ampersand as the
    // mark of a shortcut key.
    const QStringList buttons = {"Burglary / B&&E ", "Section IV. Property", "Drug involvement",
                                 "Aggravated Assault / Homicide Circumstances"};
    for (int i = 0; i < 4; ++i) {
        cmdOffense[i] = new QPushButton(buttons.at(i), this);
        cmdOffense[i]->setObjectName("cmdOffense_" + QString::number(i));
        // Two rows of two buttons; a caption longer than its button takes two lines, broken at the
        // blank nearest its middle.
        cmdOffense[i]->setGeometry(Twips(120 + 3720 * (i % 2)), Twips(4960 + 540 * (i / 2)), Twips(3660), Twips(495));
        const QString caption = buttons.at(i).trimmed();
        // Twips() gives pixels, so the 12 is a margin in pixels for the button's border.
        if (cmdOffense[i]->fontMetrics().horizontalAdvance(caption) > Twips(3660) - 12) {
            int blank = -1;
            // "Aggravated Assault / Homicide Circumstances" has 43 characters, so its middle is
            // 21, and its blanks are at 10, 18, 20 and 29. The one at 20 is nearest, which puts
            // "Homicide Circumstances" on the second line. On a tie the earlier blank is kept.
            for (int at = caption.indexOf(' '); at >= 0; at = caption.indexOf(' ', at + 1)) {
                if (blank < 0 || std::abs(at - caption.size() / 2) < std::abs(blank - caption.size() / 2))
                    blank = at;
            }
            if (blank > 0)
                cmdOffense[i]->setText(caption.left(blank) + '\n' + caption.mid(blank + 1));
        }
        connect(cmdOffense[i], &QPushButton::clicked, this,
                [this, i] { Guarded(errorTag("cmdOffense_Click"), [this, i] { openDetail(i); }); });
    }
    cmdOK->setGeometry(Twips(2400), Twips(6120), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4080), Twips(6120), Twips(1215), Twips(435));
    resize(Twips(7620), Twips(6740));
    txtOffense[0]->setFocus();
}

// Reads the caller's current row afresh at each call. The trimming lets a code padded with blanks
// still equal "220" or "35A". Form_Load and applyEnabling check for rows before they call it.
QString frmDOffense::offenseCode() const {
    return NullToEmpty(callerRows().field("OffenseCode")).trimmed();
}

void frmDOffense::Form_Load() {
    m_weapons.Open("SELECT Code, Description FROM tblTypeWeapon WHERE OffenderUsed <> 0 ORDER BY SortOrder");
    m_activities.Open("SELECT Code, Description FROM tblTypeActivity ORDER BY Code");
    m_bias.Open("SELECT DISTINCT Code, Description FROM tblTypeBias WHERE Code IS NOT NULL ORDER BY Code");
    for (int i = 1; i <= 3; ++i) {
        m_weapons.FillPickList(cmbOffense[i]);
        m_activities.FillPickList(cmbOffense[i + 3]);
    }
    m_bias.FillPickList(cmbOffense[7]);
    // Cleared first, so that a missing row, an empty code or a code absent from tblTypeCrime
    // leaves it false. The three info flags are used only while it is true.
    m_crimeFound = false;
    const QString code = callerRows().RecordCount() > 0 ? offenseCode() : QString();
    if (!code.isEmpty()) {
        QSqlQuery q = Query("SELECT InfoWeapon, InfoType, InfoProperty FROM tblTypeCrime WHERE Code = ?", {code});
        if (q.next()) {
            m_crimeFound = true;
            m_infoWeapon = q.value(0).toBool();
            m_infoType = q.value(1).toBool();
            m_infoProperty = q.value(2).toBool();
        }
    }
}

void frmDOffense::ReadDataToControls(Recordset& rs) {
    if (rs.RecordCount() > 0 && !rs.IsBOF() && !rs.IsEOF()) {
        txtOffense[0]->setText(NullToEmpty(rs.field("OffenseDescription")));
        // A status other than "A" or "C" leaves the combo untouched.
        const QString status = NullToEmpty(rs.field("AC"));
        if (status == "A")
            cmbOffense[0]->setEditText(kAttempted);
        else if (status == "C")
            cmbOffense[0]->setEditText(kCompleted);
        txtOffense[1]->setText(NullToEmpty(rs.field("Address")));
        chkOffense[0]->setChecked(rs.field("Alcohol").toBool());
        chkOffense[1]->setChecked(rs.field("Drugs").toBool());
        chkOffense[2]->setChecked(rs.field("Computers").toBool());
        for (int n = 1; n <= 3; ++n) {
            cmbOffense[n]->setEditText(m_weapons.Description(rs.field("Weapon" + QString::number(n)), true));
            cmbOffense[n + 3]->setEditText(m_activities.Description(rs.field("Activity" + QString::number(n)), false));
        }
        txtOffense[2]->setText(NullToEmpty(rs.field("WeaponOther")));
        txtOffense[3]->setText(NullToEmpty(rs.field("ActivityOther")));
        cmbOffense[7]->setEditText(m_bias.Description(rs.field("Bias"), false));
    }
    // Runs with or without a current row, so that the buttons are set in both cases.
    applyEnabling();
}

void frmDOffense::applyEnabling() {
    // A read-only report keeps its frames disabled; the buttons open their dialogs read-only.
    if (m_crimeFound && gICREditable) {
        fraOffense[1]->setEnabled(m_infoWeapon);
        fraOffense[2]->setEnabled(m_infoType);
    }
    const QString code = callerRows().RecordCount() > 0 ? offenseCode() : QString();
    cmdOffense[0]->setEnabled(code == "220");
    // Without a crime type the property button is left as it was, which for a new button means
    // enabled.
    if (m_crimeFound)
        cmdOffense[1]->setEnabled(m_infoProperty);
    cmdOffense[2]->setEnabled(code == "35A");
    cmdOffense[3]->setEnabled(kCircumstanceCodes.contains(code));
}

// Puts the status back whatever was picked: with code "13A", choosing Attempted turns the combo to
// Completed again.
void frmDOffense::statusRule() {
    if (kAlwaysCompleted.contains(offenseCode()))
        cmbOffense[0]->setEditText(kCompleted);
}

void frmDOffense::WriteBackData(Recordset& rs) {
    HourglassOn();
    // The guard restores the cursor on both ways out, the normal one and the rethrow below.
    const auto restore = qScopeGuard([] { HourglassOff(); });
    QString status;
    const QString shown = cmbOffense[0]->currentText();
    // The offense code outranks the shown text, so "13B" stores "C" even if the box says
    // Attempted. For other codes an empty box counts as attempted.
    if (kAlwaysCompleted.contains(offenseCode()))
        status = "C";
    else if (shown.isEmpty() || shown == kAttempted)
        status = "A";
    else if (shown == kCompleted)
        status = "C";
    // Every column first and one update: a failed save leaves the row as it was.
    try {
        rs.setField("OffenseDescription", txtOffense[0]->text());
        rs.setField("AC", status);
        rs.setField("Address", txtOffense[1]->text());
        rs.setField("Drugs", chkOffense[1]->isChecked());
        rs.setField("Alcohol", chkOffense[0]->isChecked());
        rs.setField("Computers", chkOffense[2]->isChecked());
        for (int n = 1; n <= 3; ++n)
            rs.setField("Weapon" + QString::number(n), m_weapons.Code(cmbOffense[n]->currentText()));
        rs.setField("WeaponOther", txtOffense[2]->text());
        // Activities and bias are stored as numbers and weapons as the code itself. toInt() makes
        // an empty code 0.
        for (int n = 1; n <= 3; ++n)
            rs.setField("Activity" + QString::number(n), m_activities.Code(cmbOffense[n + 3]->currentText()).toInt());
        rs.setField("ActivityOther", txtOffense[3]->text());
        rs.setField("Bias", m_bias.Code(cmbOffense[7]->currentText()).toInt());
        rs.Update();
    } catch (...) {
        // Drops the columns set so far, then passes the error on so that the caller learns the
        // save failed.
        rs.CancelUpdate();
        throw;
    }
}

void frmDOffense::Form_Unload() {
    m_weapons.Close();
    m_activities.Close();
    m_bias.Close();
}

// The dialogs are temporaries that last for their Display call and work on the caller's recordset,
// so the row must stay current meanwhile.
void frmDOffense::openDetail(int button) {
    Recordset& rs = callerRows();
    switch (button) {
    case 0:
        frmDBurglary(this).Display(rs, sNo());
        break;
    // The property dialog picks its loss types by the status read from the row, so a status just
    // chosen has to be written before it opens. The dirty mark is cleared only if Guarded reports
    // success; after a failed write the dialog opens with the status the row still has.
    case 1:
        // What was typed is written first, and so is no longer a change for Cancel to drop.
        if (Dirty() && Guarded(errorTag("WriteBackData"), [this, &rs] { WriteBackData(rs); }))
            setDirty(false);
        // An offense without a code or status opens with empty texts, so with no loss types.
        frmDProperty(this).Display(rs, sNo(), offenseCode(), NullToEmpty(rs.field("AC")));
        break;
    case 2:
        frmDDrug(this).Display(rs, sNo());
        break;
    default:
        frmDCircumstance(this).Display(rs, sNo());
        break;
    }
}
