/*
 * Lets the user pick up to three circumstances for one offense and saves their codes in that
 * offense's row. Form_Load opens two code lists filtered by the offense code and fills the combo
 * boxes from them. ReadDataToControls uses the same lists to turn stored codes into descriptions,
 * and WriteBackData to turn descriptions back into codes, so the lists must stay open until the
 * dialog has been read and saved.
 */
#include "icr/details/frmDCircumstance.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The offense code whose additional circumstance may be given.
const QString kJustifiableHomicide = QStringLiteral("09C");
// The order matches cmbCircumstance: the first two columns are looked up in m_circumstances, the
// third in m_additional.
const char* const kColumns[] = {"Circumstance1", "Circumstance2", "AddlCircumstances"};

QLabel* Label(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

// Makes a box that looks like plain text: it has no frame, cannot be edited, and is passed over by
// the Tab key and the mouse.
QLineEdit* ShowOnly(const QString& name, QWidget* parent, int left, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(Twips(left), Twips(420), Twips(width), Twips(285));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

frmDCircumstance::frmDCircumstance(QWidget* parent)
    : ICRDetailDialog("DCircumstance", "AGGRAVATED ASSAULT / HOMICIDE CIRCUMSTANCES - ", 4330, Kind::Sub, parent) {
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(Twips(180), Twips(180), Twips(7140), Twips(2295));
    Label("Code", Picture1, 240, 180);
    txtCircumCode = ShowOnly("txtCircumCode", Picture1, 240, 465);
    Label("Offense Description", Picture1, 900, 180);
    txtCircumDesc = ShowOnly("txtCircumDesc", Picture1, 900, 4740);
    Label("Aggravated Assault / Homicide Circumstances (max 2)", Picture1, 240, 900);
    Label("Additional Justifiable Homicide Circumstances", Picture1, 240, 1560);
    // In twips and in the order of kColumns: the first two boxes stand side by side, the third
    // below them.
    const QRect places[] = {{240, 1140, 3240, 315}, {3600, 1140, 3240, 315}, {240, 1800, 5760, 315}};
    for (int i = 0; i < 3; ++i) {
        QComboBox* combo = new QComboBox(Picture1);
        combo->setObjectName("cmbCircumstance_" + QString::number(i));
        const QRect& at = places[i];
        combo->setGeometry(Twips(at.x()), Twips(at.y()), Twips(at.width()), Twips(at.height()));
        SetUpPickList(combo);
        watch(combo);
        checkListOnly(combo, "cmbCircumstance_LostFocus");
        cmbCircumstance[i] = combo;
    }
    cmdOK->setGeometry(Twips(2610), Twips(2655), Twips(945), Twips(435));
    cmdCancel->setGeometry(Twips(4050), Twips(2655), Twips(945), Twips(435));
    setFixedSize(Twips(7440), Twips(3300));
}

void frmDCircumstance::Form_Load() {
    // No recordset is passed in here, so the code is taken from the caller's rows. When there are
    // none, both queries still run, with an empty code.
    const QString code = callerRows().RecordCount() > 0 ? NullToEmpty(callerRows().field("OffenseCode")) : QString();
    m_circumstances.Open("SELECT Code, Description FROM tblTypeCircumstance WHERE OffenseCode = ? ORDER BY Code",
                         {code});
    m_additional.Open("SELECT Code, Description FROM tblTypeCircumstanceExtra WHERE OffenseCode = ? ORDER BY Code",
                      {code});
    // The first two boxes offer the same list, so one lookup serves both.
    m_circumstances.FillPickList(cmbCircumstance[0]);
    m_circumstances.FillPickList(cmbCircumstance[1]);
    m_additional.FillPickList(cmbCircumstance[2]);
}

void frmDCircumstance::ReadDataToControls(Recordset& rs) {
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    const QString code = NullToEmpty(rs.field("OffenseCode"));
    txtCircumCode->setText(code);
    txtCircumDesc->setText(NullToEmpty(rs.field("OffenseDescription")));
    for (int i = 0; i < 2; ++i)
        cmbCircumstance[i]->setEditText(m_circumstances.Description(rs.field(kColumns[i]), true));
    // The third box opens only for offense code 09C. Its text is set either way, and WriteBackData
    // saves all three boxes whether open or closed.
    cmbCircumstance[2]->setEnabled(code == kJustifiableHomicide);
    cmbCircumstance[2]->setEditText(m_additional.Description(rs.field(kColumns[2]), true));
}

void frmDCircumstance::WriteBackData(Recordset& rs) {
    try {
        for (int i = 0; i < 3; ++i) {
            // The boxes hold descriptions, so each text is looked up again for its code. A text
            // for which the lookup gives no code is stored as Null.
            const QString found = (i < 2 ? m_circumstances : m_additional).Code(cmbCircumstance[i]->currentText());
            rs.setField(kColumns[i], found.isEmpty() ? QVariant() : found);
        }
        rs.Update();
    } catch (...) {
        // A failure in any of the three columns or in Update gives up the whole change, and the
        // caller gets the exception.
        rs.CancelUpdate();
        throw;
    }
}

// Closes the two lists that Form_Load opened.
void frmDCircumstance::Form_Unload() {
    m_circumstances.Close();
    m_additional.Close();
}
