/*
 * Edits one victim's row and opens the dialogs for that victim's offenses, injuries and ties to
 * suspects. The identity fields, birth and age, and the coded lists each have a helper object that
 * reads and writes its own part, so ReadDataToControls and WriteBackData mostly pass the row to
 * them in turn. Form_Load reads the victim types first, because reading and saving both translate
 * between the stored code and the shown description. The type also decides which of the lower
 * buttons are enabled. The identity block is opened in Form_Load and closed in Form_Unload.
 */
#include "icr/details/frmDVictim.h"
#include "core/data/codemappers.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "core/ui/picklist.h"
#include "core/ui/textcontrol.h"
#include "core/ui/twips.h"
#include "icr/details/frmDVHurt.h"
#include "icr/details/frmDVKin.h"
#include "icr/details/frmOffenseLinks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// These measures are in twips. The body of the identity block begins 600 below the top, leaving
// room for the number, type and DD2701 row, and the lower frame follows directly beneath the
// block.
constexpr int kVictimWidth = 8640;
constexpr int kVictimBodyTop = 600;
constexpr int kLowerHeight = 2640;
// The type code that allows relationships to suspects but no injuries.
const QString kOfficerVictim = QStringLiteral("L");

// Callers pass the y of the input beside the caption; the 45 twips added bring the text down to
// the middle of that input.
QLabel* VictimCaption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(Twips(x), Twips(y + 45));
    label->adjustSize();
    return label;
}

// Returns the concrete widget type, so the members are assigned without a cast. The parent owns
// the widget, so the plain pointers kept in the class are not deleted by it.
template <class W> W* VictimInput(QWidget* parent, const QString& name, int x, int y, int width, int height = 315) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(Twips(x), Twips(y), Twips(width), Twips(height));
    return w;
}

// Empty text is stored as Null, so clearing a box clears its column.
QVariant VictimTextValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

frmDVictim::frmDVictim(QWidget* parent) : ICRDetailDialog("DVictim", "VICTIM DETAIL - ", 4336, Kind::Person, parent) {
    // The block's height is known before a block exists, so the frame that holds it can be sized
    // first.
    const int bodyHeight = PersonIdentityBlock::BodyHeight();
    fraVictim_0 = VictimInput<QFrame>(this, "fraVictim_0", 0, 0, kVictimWidth, kVictimBodyTop + bodyHeight);
    m_block = std::make_unique<PersonIdentityBlock>(*this, IdentityNames{"txtVictim", "cmbVictim_1", "Victim #:"},
                                                    fraVictim_0, QPoint(120, 120), fraVictim_0, kVictimBodyTop);

    QLabel* type = VictimCaption(fraVictim_0, "Victim Type:", 2040, 120);
    cmbVictim_0 = VictimInput<QComboBox>(fraVictim_0, "cmbVictim_0", 3120, 120, 2640);
    type->move(cmbVictim_0->x() - type->width() - Twips(60), type->y()); // ends before its list
    SetUpPickList(cmbVictim_0);
    watch(cmbVictim_0);
    // activated is sent when the user picks a row, not when the text is set from code. That is why
    // ReadDataToControls has to call EnableByType itself.
    connect(cmbVictim_0, &QComboBox::activated, this,
            [this] { EnableByType(GetTypeVictim(cmbVictim_0->currentText(), false)); });
    checkListOnly(cmbVictim_0, "cmbVictim_Validate");
    chkVictim = new QCheckBox("DD2701 issued:", fraVictim_0);
    chkVictim->setObjectName("chkVictim");
    chkVictim->setLayoutDirection(Qt::RightToLeft);
    chkVictim->move(Twips(6000), Twips(150));
    chkVictim->adjustSize();
    watch(chkVictim);

    const int lowerTop = kVictimBodyTop + bodyHeight;
    fraVictim_1 = VictimInput<QFrame>(this, "fraVictim_1", 0, lowerTop, kVictimWidth, kLowerHeight);
    VictimCaption(fraVictim_1, "DOB:", 120, 120);
    txtICR1_0 = VictimInput<QLineEdit>(fraVictim_1, "txtICR1_0", 720, 120, 1320);
    VictimCaption(fraVictim_1, "Age:", 2160, 120);
    cmbVictim_2 = VictimInput<QComboBox>(fraVictim_1, "cmbVictim_2", 2640, 120, 900);
    VictimCaption(fraVictim_1, "-", 3600, 120);
    txtVictim_17 = VictimInput<QLineEdit>(fraVictim_1, "txtVictim_17", 3720, 120, 480);
    // From here on the date, the age code and the upper age are read and written through m_birth
    // alone.
    m_birth = std::make_unique<BirthAndAge>(*this, txtICR1_0, cmbVictim_2, txtVictim_17, BirthAndAge::Codes::Victim);
    VictimCaption(fraVictim_1, "POB:", 4440, 120);
    txtVictim_18 = VictimInput<QLineEdit>(fraVictim_1, "txtVictim_18", 5040, 120, 3360);
    txtVictim_18->setMaxLength(20);
    watch(txtVictim_18);

    // One row per coded list: the index goes into the object name, the column names the field in
    // the victim's row, and the letters and mapper are handed to the picker.
    struct CodeBox {
        int index;
        QString caption, column;
        const QList<CodeLetter>* rows;
        CodePicker::Mapper mapper;
        int x, y;
    };
    // The rows are in tab order, across and then down: sex, race, residency, ethnicity. That is
    // why index 6 stands before 5.
    const CodeBox codeBoxes[] = {{3, "Sex:", "Sex", &kSexLetters, GetSex, 120, 540},
                                 {4, "Race:", "Race", &kRaceLetters, GetRace, 3600, 540},
                                 {6, "Resident status:", "Residency", &kResidencyLetters, GetResidency, 120, 960},
                                 {5, "Ethnicity:", "Ethnicity", &kEthnicityLetters, GetEthnicity, 3600, 960}};
    QWidget* previous = txtVictim_18;
    for (const CodeBox& box : codeBoxes) {
        VictimCaption(fraVictim_1, box.caption, box.x, box.y);
        // The lists of the left column stand right of its longest caption, "Resident status:", as
        // wide as their longest row, "Nonresident".
        const bool left = box.x == 120;
        // The left lists run from x 1800 to 3480, ending before the right captions at 3600; the
        // right lists start at 4920.
        auto* combo = VictimInput<QComboBox>(fraVictim_1, "cmbVictim_" + QString::number(box.index),
                                       box.x + (left ? 1680 : 1320), box.y, 1680);
        // Keeping the column name beside its picker lets reading and writing loop over m_codes, so
        // a new coded list needs just a new row in the table above.
        m_codes.emplace_back(box.column, std::make_unique<CodePicker>(*this, combo, *box.rows, box.mapper));
        setTabOrder(previous, combo);
        // After the loop this is the ethnicity list, which is linked to the remarks further down.
        previous = combo;
    }
    VictimCaption(fraVictim_1, "Additional remarks", 120, 1320);
    txtVictim_19 = VictimInput<QPlainTextEdit>(fraVictim_1, "txtVictim_19", 120, 1620, 8280, 900);
    txtVictim_19->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    watch(txtVictim_19);

    const int buttonTop = lowerTop + kLowerHeight + 120;
    cmdOK->setGeometry(Twips(120), Twips(buttonTop), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(1455), Twips(buttonTop), Twips(1215), Twips(435));
    const QStringList captions = {"Related Offenses", "Victim's Injuries", "Related to Suspects"};
    // The buttons start at 2880, 4800 and 6720, with gaps of 60, and the last ends at 8580, within
    // the width of 8640. Their order is fixed: EnableByType and cmdVictim_Click address them by
    // number.
    for (int i = 0; i < captions.size(); ++i) {
        auto* button =
            VictimInput<QPushButton>(this, "cmdVictim_" + QString::number(i), 2880 + i * 1920, buttonTop, 1860, 435);
        button->setText(captions.at(i));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdVictim_Click(i); });
        cmdVictim << button;
    }
    // Matches a victim without a type: injuries stay closed until an individual is read or picked,
    // while the suspects button is open from the start.
    cmdVictim.at(1)->setEnabled(false);

    // Each call puts the second widget after the first, so the chain is built from front to back.
    // It enters the identity block at text(1), leaves it at lastInput() for the lower frame and
    // ends at the buttons.
    setTabOrder(m_block->text(0), cmbVictim_0);
    setTabOrder(cmbVictim_0, chkVictim);
    setTabOrder(chkVictim, m_block->text(1));
    setTabOrder(m_block->lastInput(), txtICR1_0);
    setTabOrder(txtICR1_0, cmbVictim_2);
    setTabOrder(cmbVictim_2, txtVictim_17);
    setTabOrder(txtVictim_17, txtVictim_18);
    setTabOrder(previous, txtVictim_19);
    setTabOrder(txtVictim_19, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdVictim.at(0));
    setTabOrder(cmdVictim.at(0), cmdVictim.at(1));
    setTabOrder(cmdVictim.at(1), cmdVictim.at(2));
    resize(Twips(kVictimWidth), Twips(buttonTop + 435 + 180));
    m_block->text(0)->setFocus();
}

void frmDVictim::Open(const IcrDetailCall& call) {
    // The dialog is local to this call, so another victim starts with fresh controls and a fresh
    // type list.
    frmDVictim dialog(call.editor);
    dialog.Display(call.rs, call.incidentNo, call.incidId);
}

void frmDVictim::Form_Load() {
    m_block->Open();
    QSqlQuery q = Query("SELECT Code, Description FROM tblTypeVictim");
    QStringList descriptions;
    while (q.next()) {
        // The list shows descriptions alone; the code is kept here so that GetTypeVictim can find
        // it again from the shown text.
        m_types.append({NullToEmpty(q.value(0)), NullToEmpty(q.value(1))});
        descriptions << m_types.last().description;
    }
    SetPickRows(cmbVictim_0, descriptions);
}

// An empty type or "L" gives suspects without injuries, an individual gives both, and another code
// gives neither. The offenses button is not touched.
void frmDVictim::EnableByType(const QString& type) {
    // Injuries are an individual's; only an individual or a law enforcement officer is related to
    // suspects (a victim of no type is saved as an individual).
    cmdVictim.at(1)->setEnabled(type == kIndividualVictim);
    cmdVictim.at(2)->setEnabled(type.isEmpty() || type == kIndividualVictim || type == kOfficerVictim);
}

// The comparison is exact, including case. Without a match the result is empty, which
// WriteBackData turns into an individual.
QString frmDVictim::GetTypeVictim(const QString& value, bool byCode) const {
    for (const VictimType& type : m_types) {
        if ((byCode ? type.code : type.description) == value)
            return byCode ? type.description : type.code;
    }
    return {};
}

void frmDVictim::ReadDataToControls(Recordset& rs) {
    // The block gets the recordset even when it has no current row; the fields below are read just
    // when there is one.
    m_block->Read(rs);
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    const QString type = NullToEmpty(rs.field("OtherType"));
    // Works on the stored code, while the list next shows the description that belongs to it.
    EnableByType(type);
    cmbVictim_0->setEditText(GetTypeVictim(type, true));
    chkVictim->setChecked(rs.field("DD2701").toBool());
    m_birth->Read(rs);
    txtVictim_18->setText(NullToEmpty(rs.field("POB")));
    for (const auto& [column, picker] : m_codes)
        picker->Read(rs.field(column));
    // ShownLines and the StoredLines of WriteBackData belong together; a change to one has to be
    // matched in the other.
    txtVictim_19->setPlainText(ShownLines(NullToEmpty(rs.field("Remarks"))));
}

// Sets the fields of the pending edit; Update is not called here.
void frmDVictim::WriteBackData(Recordset& rs) {
    const QString type = GetTypeVictim(cmbVictim_0->currentText(), false);
    // A blank list gives an empty code and is stored as an individual, in line with the suspects
    // button being open for a victim without a type.
    rs.setField("OtherType", type.isEmpty() ? kIndividualVictim : type);
    rs.setField("DD2701", chkVictim->isChecked());
    m_block->Write(rs);
    m_birth->Write(rs);
    rs.setField("POB", VictimTextValue(txtVictim_18->text()));
    for (const auto& [column, picker] : m_codes)
        rs.setField(column, picker->Code());
    rs.setField("Remarks", VictimTextValue(StoredLines(txtVictim_19->toPlainText())));
}

void frmDVictim::Form_Unload() {
    m_block->Close();
}

void frmDVictim::cmdVictim_Click(int index) {
    Guarded(errorTag("cmdVictim_Click"), [this, index] {
        // Taken at the moment of the click and shared by the three dialogs, which also work on the
        // same caller's rows. The injuries dialog needs no nID; the other two get it as well.
        const qint64 pid = callerPersonId();
        if (index == 0) {
            frmDVOf dialog(this);
            dialog.Display(callerRows(), sNo(), pid, nID());
        } else if (index == 1) {
            frmDVHurt dialog(this);
            dialog.Display(callerRows(), sNo(), pid);
        } else {
            frmDVKin dialog(this);
            dialog.Display(callerRows(), sNo(), pid, nID());
        }
    });
}
