/*
 * Shows and saves the drug entry of an offense through its own recordset, m_row, and only reads
 * from the rows handed in by the caller. Form_Load finds the offense, opens the row and the three
 * code lists, and has to run before ReadDataToControls and WriteBackData, which translate between
 * stored codes and list texts through those lists. On a save, WriteBackData adds a row or updates
 * the one it has, and setValues copies the inputs into it. Each attempt at saving runs in a
 * transaction of its own.
 */
#include "icr/details/frmDDrug.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/storedcodes.h"
#include "core/security/rights.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/inputbox.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int kHelpId = 4327;
// ReadDataToControls and setValues work on the columns listed here, so a field added to either has
// to be added to this list too.
const QString kRowSql = QStringLiteral(
    "SELECT OffenseID, PropertyCode, PropertyDescription, LossType, Drug1, DrugQty1, DrugUnits1, Drug2, DrugQty2, "
    "DrugUnits2, Drug3, DrugQty3, DrugUnits3 FROM tblProperty WHERE OffenseID = ? AND PropertyCode = ?");

// adjustSize gives the label its real size at once; the constructor relies on that height to place
// the two-line quantity heading by its bottom edge.
QLabel* DrugLabel(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

// An invalid QVariant is stored as Null, which keeps "nothing chosen" apart from an empty string.
QVariant CodeOrNull(const QString& code) {
    return code.isEmpty() ? QVariant() : QVariant(code);
}

} // namespace

frmDDrug::frmDDrug(QWidget* parent)
    : ICRDetailDialog("DDrug", "SUSPECTED DRUG INVOLVEMENT / DRUGS SEIZED - ", kHelpId, Kind::Sub, parent) {
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, Twips(9240), Twips(2940));
    const auto combo = [this](const QString& name, int left, int top, int width) {
        auto* box = new QComboBox(Picture1);
        box->setObjectName(name);
        box->setGeometry(Twips(left), Twips(top), Twips(width), Twips(315));
        SetUpPickList(box);
        watch(box);
        checkListOnly(box, "cmbDrug_LostFocus");
        return box;
    };

    DrugLabel("Code", Picture1, 120, 120);
    DrugLabel("Property Description", Picture1, 840, 120);
    for (int i = 0; i < 2; ++i) {
        txtDrug[i] = new QLineEdit(Picture1);
        txtDrug[i]->setObjectName("txtDrug_" + QString::number(i));
        txtDrug[i]->setGeometry(Twips(i == 0 ? 120 : 840), Twips(360), Twips(i == 0 ? 600 : 3600), Twips(285));
        txtDrug[i]->setReadOnly(true);
    }
    DrugLabel("Property loss/status", Picture1, 120, 840);
    cmbDrugLoss = combo("cmbDrugLoss", 120, 1080, 2400);
    DrugLabel("Drug Type", Picture1, 2640, 840);
    // The two lines end where the boxes below begin.
    QLabel* quantity = DrugLabel("   Estimated\n   Quantity", Picture1, 5760, 720);
    quantity->move(quantity->x(), Twips(1080) - quantity->height());
    DrugLabel("Measurement", Picture1, 7260, 840);
    // The three rows are 420 twips apart, with tops at 1080, 1500 and 1920. The index is one less
    // than the column number: row 0 holds Drug1, DrugQty1 and DrugUnits1.
    for (int i = 0; i < 3; ++i) {
        const int top = 1080 + 420 * i;
        cmbDrugType[i] = combo("cmbDrugType_" + QString::number(i), 2640, top, 3000);
        txtDrugQty[i] = new QLineEdit(Picture1);
        txtDrugQty[i]->setObjectName("txtDrugQty_" + QString::number(i));
        txtDrugQty[i]->setGeometry(Twips(5730), Twips(top), Twips(1470), Twips(315));
        txtDrugQty[i]->setAlignment(Qt::AlignRight);
        // An empty box is an unknown quantity, kept Null.
        txtDrugQty[i]->setPlaceholderText("0.000");
        FilterKeys(txtDrugQty[i], 8, true, ".");
        watch(txtDrugQty[i]);
        cmbDrugUnit[i] = combo("cmbDrugUnit_" + QString::number(i), 7260, top, 1860);
    }
    // Tab goes across a row before it goes down: type, quantity, unit, then the type of the next
    // row, and after the third unit OK and Cancel.
    setTabOrder(cmbDrugLoss, cmbDrugType[0]);
    for (int i = 0; i < 3; ++i) {
        setTabOrder(cmbDrugType[i], txtDrugQty[i]);
        setTabOrder(txtDrugQty[i], cmbDrugUnit[i]);
        if (i < 2)
            setTabOrder(cmbDrugUnit[i], cmbDrugType[i + 1]);
    }
    setTabOrder(cmbDrugUnit[2], cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    cmdOK->setGeometry(Twips(2880), Twips(3060), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4905), Twips(3060), Twips(1215), Twips(435));
    resize(Twips(9240), Twips(3660));
    cmbDrugLoss->setFocus();
}

void frmDDrug::Form_Load() {
    Recordset& offense = callerRows();
    const bool onOffense = offense.RecordCount() > 0 && !offense.IsBOF() && !offense.IsEOF();
    // When the caller stands on no row, its fields are not read and the offense number is 0.
    m_offenseId = onOffense ? offense.field("OffenseID").toLongLong() : 0;
    QSqlQuery q = Query("SELECT Description FROM tblTypeProperty WHERE Code = ?", {kDrugPropertyCode});
    m_propertyDescription = q.next() ? NullToEmpty(q.value(0)) : QString();
    q.finish();
    m_row.Open(kRowSql, {m_offenseId, kDrugPropertyCode});
    // Without a drug row a save would add one, so the inputs are disabled unless gPermEnclosure
    // begins with 't'. The name prefix picks the quantity boxes and passes over txtDrug_0 and
    // txtDrug_1, which are read-only anyway.
    if (m_row.RecordCount() == 0 && !gPermEnclosure.startsWith('t')) {
        for (QWidget* input : Picture1->findChildren<QWidget*>()) {
            if (qobject_cast<QComboBox*>(input) || input->objectName().startsWith("txtDrugQty"))
                input->setEnabled(false);
        }
    }
    const QVariant code = onOffense ? offense.field("OffenseCode") : QVariant();
    const QVariant status = onOffense ? offense.field("AC") : QVariant();
    // The loss list depends on the offense: both its code and its AC value have to match. A Null
    // in either is bound as an empty string.
    m_losses.Open("SELECT LossType, Description FROM tblTypeLoss WHERE Code = ? AND AC = ? ORDER BY Code",
                  {NullToEmpty(code), NullToEmpty(status)});
    m_drugs.Open("SELECT Code, Description FROM tblTypeDrug ORDER BY Code");
    m_units.Open("SELECT Code, Description FROM tblTypeUnit ORDER BY SortOrder");
    m_losses.FillPickList(cmbDrugLoss);
    for (int i = 0; i < 3; ++i) {
        m_drugs.FillPickList(cmbDrugType[i]);
        m_units.FillPickList(cmbDrugUnit[i]);
    }
}

void frmDDrug::ReadDataToControls(Recordset&) {
    // With no stored row the heading comes from the type table and the inputs are left as they
    // are; m_row gets no new record until a save.
    if (m_row.RecordCount() == 0) {
        txtDrug[0]->setText(kDrugPropertyCode);
        txtDrug[1]->setText(m_propertyDescription);
        return;
    }
    txtDrug[0]->setText(NullToEmpty(m_row.field("PropertyCode")));
    txtDrug[1]->setText(NullToEmpty(m_row.field("PropertyDescription")));
    // The text set here is what currentText returns in setValues, so an entry the user leaves
    // alone is mapped back to its code from the text shown.
    cmbDrugLoss->setEditText(m_losses.Description(m_row.field("LossType"), false));
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        cmbDrugType[i]->setEditText(m_drugs.Description(m_row.field("Drug" + n), true));
        cmbDrugUnit[i]->setEditText(m_units.Description(m_row.field("DrugUnits" + n), true));
        const QVariant quantity = m_row.field("DrugQty" + n);
        // A stored 2.5 shows as "2.500" and a stored zero as "0.000", while Null gives an empty
        // text, so zero and unknown stay apart.
        txtDrugQty[i]->setText(quantity.isNull() ? QString() : QString::number(quantity.toDouble(), 'f', 3));
    }
}

bool frmDDrug::drugRowStored() const {
    // The table is asked directly, because m_row still holds the result of its last opening or
    // requery.
    QSqlQuery q =
        Query("SELECT 1 FROM tblProperty WHERE OffenseID = ? AND PropertyCode = ?", {m_offenseId, kDrugPropertyCode});
    return q.next();
}

void frmDDrug::setValues() {
    // With "1.5", nothing and "x" in the boxes, DrugQty1 becomes 1.5, DrugQty2 becomes Null and
    // the third box throws, so the Update after this call is not reached.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        const QString typed = txtDrugQty[i]->text().trimmed();
        QVariant quantity;
        if (!typed.isEmpty()) {
            bool number = false;
            quantity = typed.toDouble(&number);
            if (!number)
                throw AppError(13, "Type mismatch");
        }
        m_row.setField("DrugQty" + n, quantity);
    }
    for (int i = 0; i < 3; ++i)
        m_row.setField("Drug" + QString::number(i + 1), CodeOrNull(m_drugs.Code(cmbDrugType[i]->currentText())));
    for (int i = 0; i < 3; ++i)
        m_row.setField("DrugUnits" + QString::number(i + 1), CodeOrNull(m_units.Code(cmbDrugUnit[i]->currentText())));
    // This code is stored as a number. The test for an empty text is needed because toInt would
    // turn it into 0 instead of Null.
    const QString loss = m_losses.Code(cmbDrugLoss->currentText());
    m_row.setField("LossType", loss.isEmpty() ? QVariant() : QVariant(loss.toInt()));
}

void frmDDrug::WriteBackData(Recordset&) {
    RecordConflict conflict(m_row, kHelpId, errorTag("WriteBackData"));
    // Commit comes after the attempt, so an attempt that throws leaves the block without
    // committing.
    conflict.around = [](const std::function<void()>& attempt) {
        Transaction transaction;
        attempt();
        transaction.Commit();
    };
    conflict.Write([this] {
        // Whether to add is decided anew in each run. After the Requery below finds the other
        // user's row, the count is no longer zero, so a further run skips this block and updates
        // that row.
        if (m_row.RecordCount() == 0) {
            if (drugRowStored()) {
                // Another workstation added the drug row since this dialog looked: the user
                // decides whether to write over it; there is never a second row.
                m_row.Requery();
                setValues();
                throw AppError(kErrChanged, "The drug row was added by another user.");
            }
            m_row.AddNew();
            // The key and the description are set only on a new row. From then on the row has its
            // own copy of the description, which ReadDataToControls shows in place of the type
            // table's text.
            m_row.setField("OffenseID", m_offenseId);
            m_row.setField("PropertyCode", kDrugPropertyCode);
            m_row.setField("PropertyDescription", m_propertyDescription);
        }
        setValues();
        m_row.Update();
    });
}

void frmDDrug::Form_Unload() {
    // setValues needs these lists to find the codes, so they have to stay open until the last save
    // is done.
    m_losses.Close();
    m_drugs.Close();
    m_units.Close();
}
