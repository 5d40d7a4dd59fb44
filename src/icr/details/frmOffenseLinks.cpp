/*
 * Links a person to offenses of the report through ten boxes, storing offense codes but showing
 * "code - description" texts. Form_Load reads the offenses into m_offenses and fills the lists;
 * this must come before ReadDataToControls, which turns stored codes into texts through
 * m_offenses. WriteBackData goes the other way and saves all ten slots at once. The victim's and
 * the suspect's dialog share this code and differ by m_face in header, captions and list lines.
 */
#include "icr/details/frmOffenseLinks.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"
#include "icr/details/ChoiceOnlyList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// The layout below places the boxes in two columns of five, and each slot needs its own OffenseNN
// column in the table, so a new count means changing both.
constexpr int kLinksSlots = 10;
constexpr int kLinksWidth = 8100;

// Slots count from 0 and columns from 1, padded to two digits: slot 0 gives Offense01, slot 9
// gives Offense10.
QString Column(int slot) {
    return QString("Offense%1").arg(slot + 1, 2, 10, QChar('0'));
}

QStringList LinksOwnColumns() {
    QStringList columns = {"PersonID"};
    for (int k = 0; k < kLinksSlots; ++k)
        columns << Column(k);
    return columns;
}

QFont LinksBold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

OffenseLinksDialog::OffenseLinksDialog(Face face, QWidget* parent)
    : ICRDetailDialog(face == Face::Victim ? "DVOf" : "DOOf", "RELATIONSHIP TO OFFENSES - ",
                      face == Face::Victim ? 4339 : 4360, Kind::Sub, parent),
      m_face(face) {
    // Header 0 on the left takes the person's number and header 1 on the right the name;
    // showHeader fills them by this order.
    for (int i = 0; i < 2; ++i) {
        QWidget* header;
        if (face == Face::Victim) {
            header = new QLabel(this);
            header->setObjectName("lblTitle_" + QString::number(i));
        } else {
            // Without frame and focus the text box looks like a label and is passed over by Tab.
            auto* box = new QLineEdit(this);
            box->setObjectName("txtOf_" + QString::number(i));
            box->setReadOnly(true);
            box->setFrame(false);
            box->setFocusPolicy(Qt::NoFocus);
            header = box;
        }
        header->setFont(LinksBold(header->font()));
        header->setGeometry(Twips(i == 0 ? 120 : 3000), Twips(120), Twips(i == 0 ? 2760 : 4500), Twips(315));
        // QLabel and QLineEdit have no common setAlignment, so the header is cast to whichever it
        // is.
        if (auto* label = qobject_cast<QLabel*>(header); label && i == 1)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (auto* box = qobject_cast<QLineEdit*>(header); box && i == 1)
            box->setAlignment(Qt::AlignRight);
        m_header << header;
    }
    fraOf = new QGroupBox(face == Face::Victim ? "Victim is related to the following offenses:"
                                               : "Suspect/Arrestee is related to the following offenses:",
                          this);
    fraOf->setObjectName("fraOf");
    fraOf->setFont(LinksBold(fraOf->font()));
    fraOf->setGeometry(Twips(120), Twips(540), Twips(kLinksWidth - 240), Twips(2280));
    for (int k = 0; k < kLinksSlots; ++k) {
        auto* combo = new QComboBox(fraOf);
        combo->setObjectName("cmbOf_" + QString::number(k));
        // A child of the frame would inherit its bold font; the dialog's own font keeps the boxes
        // plain.
        combo->setFont(font());
        // Slots 0 to 4 fill the left column and 5 to 9 the right. Slot 7, for example, lies at x
        // 3960 and y 300 + 2 * 390 = 1080 twips within the frame.
        combo->setGeometry(Twips(k < 5 ? 120 : 3960), Twips(300 + (k % 5) * 390), Twips(3720), Twips(315));
        cmbOf << combo;
    }
    // 2940 twips, which is 120 below the lower edge of the frame.
    const int buttonTop = 540 + 2280 + 120;
    cmdOK->setGeometry(Twips(2040), Twips(buttonTop), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4365), Twips(buttonTop), Twips(1215), Twips(435));
    for (int k = 1; k < kLinksSlots; ++k)
        setTabOrder(cmbOf.at(k - 1), cmbOf.at(k));
    setTabOrder(cmbOf.last(), cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    resize(Twips(kLinksWidth), Twips(buttonTop + 435 + 180));
}

void OffenseLinksDialog::showHeader() {
    const Recordset& rs = callerRows();
    // The caller's recordset may be empty or stand before the first or after the last row; the
    // number then stays blank after its caption.
    const bool onRow = rs.RecordCount() > 0 && !rs.IsBOF() && !rs.IsEOF();
    const QString number = (m_face == Face::Victim ? "Victim #: " : "Suspect/Arrestee #: ") +
                           (onRow ? NullToEmpty(rs.field("SequenceNo")) : QString());
    const QStringList texts = {number, PersonHeaderName(rs)};
    for (int i = 0; i < 2; ++i) {
        if (auto* label = qobject_cast<QLabel*>(m_header.at(i)))
            label->setText(texts.at(i));
        else
            static_cast<QLineEdit*>(m_header.at(i))->setText(texts.at(i));
    }
}

void OffenseLinksDialog::Form_Load() {
    // The suspect's header is set here, the victim's in ReadDataToControls.
    if (m_face == Face::Suspect)
        showHeader();
    // Joining with NULL gives NULL in SQL, so an offense without a description yields an empty
    // text, not its bare code.
    QSqlQuery q = Query("SELECT OffenseCode, OffenseCode || ' - ' || OffenseDescription AS Description, IncidID "
                        "FROM tblOffense WHERE IncidID = ?",
                        {nID()});
    QStringList lines;
    while (q.next()) {
        // Every offense is kept for the lookups, even one whose line is then left out of the list.
        m_offenses.append({NullToEmpty(q.value(0)), NullToEmpty(q.value(1))});
        const QString line = m_offenses.last().description;
        if (m_face == Face::Suspect || !line.trimmed().isEmpty())
            lines << line;
    }
    q.finish();
    for (QComboBox* combo : std::as_const(cmbOf)) {
        SetUpChoiceOnlyList(*this, combo, lines);
        checkListOnly(combo, m_face == Face::Victim ? "cmbOf_LostFocus" : "cmbOf_Validate");
    }
    // Without a row of the person there is nothing to save into, so the boxes are locked.
    if (!OpenOwnRow("tblPeopleOffense", LinksOwnColumns())) {
        for (QComboBox* combo : std::as_const(cmbOf))
            combo->setEnabled(false);
    }
}

// Returns the first match, or an empty text for a code that is not among the report's offenses.
QString OffenseLinksDialog::GetDescription(const QString& code) const {
    for (const Offense& offense : m_offenses) {
        if (offense.code == code)
            return offense.description;
    }
    return {};
}

// Matches the whole shown text exactly, code included: code 12 with description Theft is found
// only as "12 - Theft". The first match wins, and an unknown text gives an empty code.
QString OffenseLinksDialog::GetCode(const QString& description) const {
    for (const Offense& offense : m_offenses) {
        if (offense.description == description)
            return offense.code;
    }
    return {};
}

void OffenseLinksDialog::ReadDataToControls(Recordset& rs) {
    if (m_face == Face::Victim)
        showHeader();
    // With no row the boxes keep the empty state they have after loading.
    if (rs.RecordCount() == 0)
        return;
    for (int k = 0; k < kLinksSlots; ++k) {
        const QString code = NullToEmpty(rs.field(Column(k)));
        if (!code.isEmpty())
            cmbOf.at(k)->setEditText(GetDescription(code));
    }
}

void OffenseLinksDialog::WriteBackData(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    // Slots are neither moved up nor compared: with only boxes 0 and 2 filled, Offense01 and
    // Offense03 are set and the others become NULL.
    for (int k = 0; k < kLinksSlots; ++k) {
        const QString text = cmbOf.at(k)->currentText();
        const QString code = text.isEmpty() ? QString() : GetCode(text);
        // An empty box and a text without a code both store NULL, never an empty string.
        rs.setField(Column(k), code.isEmpty() ? QVariant() : QVariant(code));
    }
    rs.Update();
}
