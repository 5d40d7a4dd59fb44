/*
 * Pairs one victim with up to ten suspects and the relationship to each, held in numbered columns
 * of a tblPeopleOffense row. Form_Load reads suspects and relationship types into m_suspects and
 * m_relationships, offers their descriptions in the lists and opens the row. The lists show
 * descriptions while the row stores keys, so ReadDataToControls and WriteBackData both translate
 * through Find. Those two therefore depend on Form_Load having filled the tables first.
 */
#include "icr/details/frmDVKin.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/ui/twips.h"
#include "icr/details/ChoiceOnlyList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int kSlots = 10;

// Turns a zero-based slot into a column name with a two-digit, one-based suffix: slot 0 of
// "Offender" gives "Offender01" and slot 9 gives "Offender10".
QString Slot(const QString& column, int slot) {
    return column + QString("%1").arg(slot + 1, 2, 10, QChar('0'));
}

// Reading and writing address the row by the same Slot names, so a column used there has to be
// listed here too. The result is PersonID, then Offender01 to Offender10, then Relationship01 to
// Relationship10.
QStringList OwnColumns() {
    QStringList columns = {"PersonID"};
    for (const QString& column : {QString("Offender"), QString("Relationship")}) {
        for (int n = 0; n < kSlots; ++n)
            columns << Slot(column, n);
    }
    return columns;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

frmDVKin::frmDVKin(QWidget* parent)
    : ICRDetailDialog("DVKin", " RELATIONSHIP TO SUSPECTS  - ", 4345, Kind::Sub, parent) {
    lblKin_0 = new QLabel(this);
    lblKin_0->setObjectName("lblKin_0");
    lblKin_0->setGeometry(Twips(120), Twips(120), Twips(1680), Twips(255));
    lblKin_1 = new QLabel(this);
    lblKin_1->setObjectName("lblKin_1");
    lblKin_1->setGeometry(Twips(2700), Twips(120), Twips(4800), Twips(255));
    lblKin_1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fraKin = new QGroupBox(this);
    fraKin->setObjectName("fraKin");
    fraKin->setGeometry(Twips(180), Twips(480), Twips(7260), Twips(3975));
    for (QWidget* w : {static_cast<QWidget*>(lblKin_0), static_cast<QWidget*>(lblKin_1), static_cast<QWidget*>(fraKin)})
        w->setFont(Bold(w->font()));
    for (int n = 0; n < kSlots; ++n) {
        auto* suspect = new QComboBox(fraKin);
        suspect->setObjectName("cmbKin_" + QString::number(n));
        suspect->setFont(font());
        suspect->setGeometry(Twips(120), Twips(300 + n * 360), Twips(3600), Twips(315));
        cmbKin << suspect;
        auto* relationship = new QComboBox(fraKin);
        relationship->setObjectName("cmbKinR_" + QString::number(n));
        relationship->setFont(font());
        relationship->setGeometry(Twips(3960), Twips(300 + n * 360), Twips(3105), Twips(315));
        cmbKinR << relationship;
    }
    // Tab runs down the ten suspect lists first and then down the ten relationship lists, so
    // cmbKin_9 leads to cmbKinR_0 and not across to its own partner.
    const QList<QComboBox*> order = cmbKin + cmbKinR;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    setTabOrder(order.last(), cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    cmdOK->setGeometry(Twips(2040), Twips(4620), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4365), Twips(4620), Twips(1215), Twips(435));
    resize(Twips(7620), Twips(5280));
}

void frmDVKin::Form_Load() {
    fraKin->setTitle(QString("Victim is related to the following offenders: ") + (gLargeFont ? "-----" : "--") +
                     "Relationship of victim to offender(s):");
    // The frame is as wide as its caption at the dialog's font; the relationship lists and the
    // dialog take the room gained.
    const int grow = QFontMetrics(fraKin->font()).horizontalAdvance(fraKin->title()) + Twips(240) - fraKin->width();
    // Only a positive difference counts: a caption that already fits leaves the layout as built,
    // and the frame is never narrowed.
    if (grow > 0) {
        fraKin->resize(fraKin->width() + grow, fraKin->height());
        for (QComboBox* relationship : std::as_const(cmbKinR))
            relationship->resize(relationship->width() + grow, relationship->height());
        resize(width() + grow, height());
    }
    QSqlQuery relationships = Query("SELECT Code, Description FROM tblTypeRelationship");
    while (relationships.next())
        m_relationships.append({NullToEmpty(relationships.value(0)), NullToEmpty(relationships.value(1))});
    relationships.finish();
    // In SQL, joining NULL to text gives NULL, hence the ifnull around each name part. SequenceNo
    // has no such guard, so a person without one comes back with an empty description.
    QSqlQuery suspects = Query(
        "SELECT PersonID, SequenceNo || ' - ' || ifnull(FirstName, '') || ' ' || ifnull(MiddleName, '') || ' ' || "
        "ifnull(LastName, '') AS Description FROM tblPeople WHERE Type IN ('O', 'A') AND IncidID = ? "
        "ORDER BY Description COLLATE NOCASE",
        {nID()});
    while (suspects.next())
        m_suspects.append({suspects.value(0), NullToEmpty(suspects.value(1))});
    suspects.finish();

    QStringList suspectLines, relationshipLines;
    // Rows with an empty description are not offered, though they stay in m_suspects.
    for (const Row& row : std::as_const(m_suspects)) {
        if (!row.description.trimmed().isEmpty())
            suspectLines << row.description;
    }
    // Retired relationships are left out of the choices but kept in m_relationships, so Find can
    // still translate a retired code already stored in a row, and turn its description back into
    // the code.
    for (const Row& row : std::as_const(m_relationships))
        if (!kRetiredRelationships.contains(row.key.toString()))
            relationshipLines << row.description;
    for (int n = 0; n < kSlots; ++n) {
        SetUpChoiceOnlyList(*this, cmbKin.at(n), suspectLines);
        SetUpChoiceOnlyList(*this, cmbKinR.at(n), relationshipLines);
    }
    if (!OpenOwnRow("tblPeopleOffense", OwnColumns())) {
        for (QComboBox* combo : cmbKin + cmbKinR)
            combo->setEnabled(false);
    }
}

// Looks up in either direction: with byKey it takes a key and returns the description, without it
// takes a description and returns the key. Both sides are compared as strings, so a numeric key 12
// matches "12", and descriptions must match exactly, including case. The first match wins, and no
// match gives an invalid QVariant, which reads as an empty string.
QVariant frmDVKin::Find(const QList<Row>& rows, const QVariant& value, bool byKey) {
    for (const Row& row : rows) {
        if (byKey ? row.key.toString() == value.toString() : row.description == value.toString())
            return byKey ? QVariant(row.description) : row.key;
    }
    return {};
}

void frmDVKin::ReadDataToControls(Recordset& rs) {
    const Recordset& victim = callerRows();
    const bool onRow = victim.RecordCount() > 0 && !victim.IsBOF() && !victim.IsEOF();
    lblKin_0->setText("Victim #: " + (onRow ? NullToEmpty(victim.field("SequenceNo")) : QString()));
    lblKin_1->setText(PersonHeaderName(victim));
    if (rs.RecordCount() == 0)
        return;
    // Suspects and relationships are filled independently, so a slot may hold one without the
    // other. An empty column leaves its list untouched, and a key that Find doesn't know sets
    // empty text.
    for (int n = 0; n < kSlots; ++n) {
        const QVariant offender = rs.field(Slot("Offender", n));
        if (!NullToEmpty(offender).isEmpty())
            cmbKin.at(n)->setEditText(Find(m_suspects, offender, true).toString());
    }
    for (int n = 0; n < kSlots; ++n) {
        const QVariant code = rs.field(Slot("Relationship", n));
        if (!NullToEmpty(code).isEmpty())
            cmbKinR.at(n)->setEditText(Find(m_relationships, code, true).toString());
    }
}

void frmDVKin::WriteBackData(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    // Every slot is written, including the blank ones, so clearing a list also clears its column.
    // Text that is empty or matches no description becomes null; otherwise the suspect's PersonID
    // is stored as a 64-bit integer.
    for (int n = 0; n < kSlots; ++n) {
        const QString text = cmbKin.at(n)->currentText();
        const QVariant id = text.isEmpty() ? QVariant() : Find(m_suspects, text, false);
        rs.setField(Slot("Offender", n), id.isNull() ? QVariant() : QVariant(id.toLongLong()));
    }
    // Relationship codes are stored as text, unlike the suspect ids, and an empty code also
    // becomes null. Slots keep their position: clearing slot 2 does not move slot 3 up.
    for (int n = 0; n < kSlots; ++n) {
        const QString text = cmbKinR.at(n)->currentText();
        const QString code = text.isEmpty() ? QString() : Find(m_relationships, text, false).toString();
        rs.setField(Slot("Relationship", n), code.isEmpty() ? QVariant() : QVariant(code));
    }
    // One Update follows once both sets of columns have been set.
    rs.Update();
}
