/*
 * Builds the form for one suspect or arrestee and moves its values between the controls and the
 * caller's recordset row. The constructor lays out the controls and hands parts of them to
 * helpers: m_block for the identity fields, m_birth for birth date and age, and code pickers for
 * the letter columns. Reading and writing then mix direct field access with calls to those
 * helpers. The type links several steps: it picks the rows of the sex list on loading and on a
 * user's choice, and on writing it decides what an empty sex stores. The three lower buttons open
 * further dialogs on the same recordset.
 */
#include "icr/details/frmDOffender.h"
#include "core/data/codemappers.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "core/ui/inputbox.h"
#include "core/ui/picklist.h"
#include "core/ui/textcontrol.h"
#include "core/ui/twips.h"
#include "icr/details/frmDOArrest.h"
#include "icr/details/frmDOLooks.h"
#include "icr/details/frmOffenseLinks.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kOffenderWidth = 8640;
constexpr int kOffenderBodyTop = 600;
constexpr int kOffenderLabelHeight = 240;
const QString kArresteeText = QStringLiteral("Arrestee");
const QString kSuspectText = QStringLiteral("Offender/Suspect");
// Takes the first two entries by position, so reordering kSexLetters changes what an arrestee is
// offered.
const QList<CodeLetter> kArresteeSexLetters = {kSexLetters.at(0), kSexLetters.at(1)};

// The label is sized to its text before it is returned, because the constructor reads width() of
// some captions to line them up with their boxes.
QLabel* OffenderCaption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(Twips(x), Twips(y));
    label->adjustSize();
    return label;
}

// A named input, placed in twips.
template <class W> W* Input(QWidget* parent, const QString& name, int x, int y, int width, int height = 315) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(Twips(x), Twips(y), Twips(width), Twips(height));
    return w;
}

// An emptied box becomes a null, so a cleared column holds null and not an empty string.
QVariant OffenderTextValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Links neighbours front to back, since setTabOrder places its second widget directly after its
// first. A list of fewer than two widgets changes nothing.
void ChainTabOrder(const QList<QWidget*>& order) {
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

QStringList OffenderTexts(const QList<CodeLetter>& codes) {
    QStringList texts;
    for (const CodeLetter& code : codes)
        texts << code.text;
    return texts;
}

} // namespace

frmDOffender::frmDOffender(QWidget* parent)
    : ICRDetailDialog("DOffender", "SUSPECT/ARRESTEE DETAIL - ", 4357, Kind::Person, parent) {
    // What stands below the identity block is placed from `lower`, so a taller block pushes it
    // down. The frame leaves a margin under the remarks: their box starts at lower + 1320 + 480
    // and is 900 high, ending at lower + 2700, 60 twips above the frame's bottom at lower + 2760.
    const int bodyHeight = PersonIdentityBlock::BodyHeight();
    const int lower = kOffenderBodyTop + bodyHeight;
    const int pictureHeight = lower + 2760;
    Picture1 = Input<QFrame>(this, "Picture1", 0, 0, kOffenderWidth, pictureHeight);
    m_block = std::make_unique<PersonIdentityBlock>(
        *this, IdentityNames{"txtOffender", "cmbOffender_2", "Sequence #:", 2, 9, "fraOffender"}, Picture1,
        QPoint(120, 120), Picture1, kOffenderBodyTop);

    OffenderCaption(Picture1, "Type:", 2040, 165);
    // Each drop-down gets its text box as it is made, so that the box stands beside it in the tab
    // chain: set up later, Tab from the second would pass the last name by.
    cmbOffender_0 = Input<QComboBox>(Picture1, "cmbOffender_0", 2640, 120, 2160);
    SetUpPickList(cmbOffender_0);
    QLabel* involvement = OffenderCaption(Picture1, "Involvement:", 5040, 165);
    cmbOffender_1 = Input<QComboBox>(Picture1, "cmbOffender_1", 6120, 120, 2280);
    SetUpPickList(cmbOffender_1);
    // The caption ends just before its box.
    involvement->move(cmbOffender_1->x() - involvement->width() - Twips(60), involvement->y());
    const std::pair<QComboBox*, QStringList> lists[] = {{cmbOffender_0, {kArresteeText, kSuspectText}},
                                                        {cmbOffender_1, OffenderTexts(kInvolvementLetters)}};
    for (const auto& [combo, rows] : lists) {
        SetPickRows(combo, rows);
        watch(combo);
        checkListOnly(combo, "cmbOffender_Validate");
    }
    // activated is emitted for a user's choice and not for setEditText, so filling the form from a
    // row does not rebuild the sex rows here; Form_Load sets them for that case.
    connect(cmbOffender_0, &QComboBox::activated, this,
            [this] { Guarded(errorTag("cmbOffender_Click"), [this] { showSexRows(cmbOffender_0->currentText()); }); });

    // The line of the physical description, date of birth and age.
    const auto text = [this](int index, const QString& caption, int x, int y, int width, int maxLength) {
        // The index goes into the object name alone. Where a box ends up in m_texts depends on the
        // order of the calls below.
        OffenderCaption(Picture1, caption, x, y);
        auto* box =
            Input<QLineEdit>(Picture1, "txtOffender_" + QString::number(index), x, y + kOffenderLabelHeight, width);
        box->setMaxLength(maxLength);
        watch(box);
        return box;
    };
    // Reading, writing and the tab order address m_texts by position: 0 hair, 1 height, 2 weight,
    // 3 POB, 4 alias. A box added between these shifts the later positions and would send values
    // to the wrong columns.
    m_texts << text(15, "Hair", 120, lower, 600, 5);
    OffenderCaption(Picture1, "Eyes", 840, lower);
    cmbOffender_8 = Input<QComboBox>(Picture1, "cmbOffender_8", 840, lower + kOffenderLabelHeight, 780);
    cmbOffender_8->setEditable(true);
    // An editable combo completes typed text from its rows by default, and Enter adds the text as
    // a new row. Both are turned off so that an eye colour outside the list stays as typed.
    cmbOffender_8->setCompleter(nullptr);
    cmbOffender_8->setInsertPolicy(QComboBox::NoInsert);
    SetPickRows(cmbOffender_8, {"BRN", "BLU", "HAZ", "GRN", "GRY"});
    cmbOffender_8->lineEdit()->setMaxLength(5);
    watch(cmbOffender_8);
    m_texts << text(17, "Height", 1740, lower, 600, 5) << text(18, "Weight", 2460, lower, 600, 5);
    OffenderCaption(Picture1, "DOB", 3180, lower);
    txtICR1_0 = Input<QLineEdit>(Picture1, "txtICR1_0", 3180, lower + kOffenderLabelHeight, 1200);
    OffenderCaption(Picture1, "Age", 4500, lower);
    cmbOffender_3 = Input<QComboBox>(Picture1, "cmbOffender_3", 4500, lower + kOffenderLabelHeight, 720);
    cmbOffender_3->setEditable(true); // its text box beside it in the tab chain, as above
    OffenderCaption(Picture1, "-", 5280, lower + kOffenderLabelHeight + 45);
    txtOffender_20 = Input<QLineEdit>(Picture1, "txtOffender_20", 5400, lower + kOffenderLabelHeight, 420);
    m_birth =
        std::make_unique<BirthAndAge>(*this, txtICR1_0, cmbOffender_3, txtOffender_20, BirthAndAge::Codes::Suspect);
    m_texts << text(21, "POB", 5940, lower, 1200, 20);
    // The count ends with the lines above it, its box as wide as its caption.
    QLabel* incidents = OffenderCaption(Picture1, "# of incidents", 7380, lower);
    SSPanel2 = Input<QLabel>(Picture1, "SSPanel2", 7380, lower + kOffenderLabelHeight, 1020);
    // 8400 is the right edge of the count's box, 7380 + 1020. The caption is moved to end there,
    // and the box then starts at whichever of the two begins further left, so a caption wider than
    // 1020 twips widens the box to the left.
    const int right = Twips(8400);
    incidents->move(right - incidents->width(), incidents->y());
    SSPanel2->setGeometry(std::min(SSPanel2->x(), incidents->x()), SSPanel2->y(),
                          right - std::min(SSPanel2->x(), incidents->x()), SSPanel2->height());
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SSPanel2->setAlignment(Qt::AlignCenter);

    const int codesTop = lower + 660;
    m_texts << text(22, "Alias (AKA)", 120, codesTop, 1680, 30);
    // One row per letter-coded combo: the number in its object name, its caption, the recordset
    // column, the rows offered, the function between letter and words, and its place in twips.
    struct CodeBox {
        int index;
        QString caption, column;
        const QList<CodeLetter>* rows;
        CodePicker::Mapper mapper;
        int x, width;
    };
    const CodeBox codeBoxes[] = {{4, "Sex", "Sex", &kSexLetters, GetSex, 1920, 1320},
                                 {5, "Race", "Race", &kRaceLetters, GetRace, 3360, 1620},
                                 {6, "Ethnicity", "Ethnicity", &kEthnicityLetters, GetEthnicity, 5040, 1680},
                                 {7, "Resident status", "Residency", &kResidencyLetters, GetResidency, 6840, 1560}};
    QList<QWidget*> codeCombos;
    for (const CodeBox& box : codeBoxes) {
        OffenderCaption(Picture1, box.caption, box.x, codesTop);
        auto* combo = Input<QComboBox>(Picture1, "cmbOffender_" + QString::number(box.index), box.x,
                                       codesTop + kOffenderLabelHeight, box.width);
        codeCombos << combo;
        auto picker = std::make_unique<CodePicker>(*this, combo, *box.rows, box.mapper);
        // Sex is kept apart because its rows change with the type and its empty value has a rule
        // of its own. The other pickers are stored with their column names, so reading and writing
        // can loop over them.
        if (box.index == 4) {
            cmbOffender_4 = combo;
            m_sex = std::move(picker);
        } else {
            m_codes.emplace_back(box.column, std::move(picker));
        }
    }

    const int remarksTop = lower + 1320;
    OffenderCaption(Picture1, "Additional remarks", 120, remarksTop + 90);
    const QStringList captions = {"Related Offenses", "Suspect Description", "Arrest Information"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button =
            Input<QPushButton>(Picture1, "cmdOffender_" + QString::number(i), 2400 + i * 2040, remarksTop, 1920, 375);
        button->setText(captions.at(i));
        // The button's number is captured by value, since the loop variable is gone by the time of
        // a click; cmdOffender_Click chooses the dialog by it.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOffender_Click(i); });
        cmdOffender << button;
    }
    txtOffender_23 = Input<QPlainTextEdit>(Picture1, "txtOffender_23", 120, remarksTop + 480, 8280, 900);
    txtOffender_23->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    watch(txtOffender_23);

    const int buttonTop = pictureHeight + 60;
    cmdOK->setGeometry(Twips(2520), Twips(buttonTop), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4905), Twips(buttonTop), Twips(1215), Twips(435));

    // The block keeps its own order from the last name to the zip code.
    QList<QWidget*> order = {m_block->text(0), cmbOffender_0, cmbOffender_1, m_block->text(1)};
    // The tab order is set in two separate chains, leaving the stretch from text(1) to lastInput()
    // as the block made it. One joined list would put lastInput() directly after text(1), ahead of
    // the inputs between them.
    ChainTabOrder(order);
    order = {m_block->lastInput(), m_texts.at(0),  cmbOffender_8, m_texts.at(1), m_texts.at(2), txtICR1_0,
             cmbOffender_3,        txtOffender_20, m_texts.at(3), m_texts.at(4)};
    order << codeCombos;
    for (QPushButton* button : std::as_const(cmdOffender))
        order << button;
    order << txtOffender_23 << cmdOK << cmdCancel;
    ChainTabOrder(order);
    resize(Twips(kOffenderWidth), Twips(buttonTop + 435 + 180));
    m_block->text(0)->setFocus();
}

// The dialog lives on the stack for the length of the Display call, with the calling editor as its
// parent.
void frmDOffender::Open(const IcrDetailCall& call) {
    frmDOffender dialog(call.editor);
    dialog.Display(call.rs, call.incidentNo, call.incidId, call.reportDate);
}

void frmDOffender::Form_Load() {
    m_block->Open();
    // The sex rows follow the type of the row as the editor holds it; a row without a type offers
    // none until a type is picked.
    const Recordset& rs = callerRows();
    // Without a current row the type becomes "", which matches neither stored code and so leads to
    // the empty sex list. Stored type codes are compared here, while showSexRows compares the
    // words shown in the combo.
    const QString type = rs.RecordCount() > 0 && !rs.IsBOF() && !rs.IsEOF() ? NullToEmpty(rs.field("Type")) : "";
    m_sex->SetRows(type == PersonType::Offender   ? kSexLetters
                   : type == PersonType::Arrestee ? kArresteeSexLetters
                                                  : QList<CodeLetter>());
}

// Every text but the arrestee's gets the full list, an empty one included; this differs from
// Form_Load, where a missing type offers no rows.
void frmDOffender::showSexRows(const QString& typeText) {
    m_sex->SetRows(typeText == kArresteeText ? kArresteeSexLetters : kSexLetters);
}

void frmDOffender::ReadDataToControls(Recordset& rs) {
    // The block is called before the check for a current row, so it also receives an empty
    // recordset. The remaining controls then keep the state the constructor gave them.
    m_block->Read(rs);
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    const QString type = NullToEmpty(rs.field("Type"));
    cmbOffender_0->setEditText(type == PersonType::Offender   ? kSuspectText
                               : type == PersonType::Arrestee ? kArresteeText
                                                              : QString());
    // GetOtherType works in both directions: here it turns the stored letter into words, and
    // WriteBackData passes it the words to get the letter.
    cmbOffender_1->setEditText(GetOtherType(NullToEmpty(rs.field("OtherType"))));
    m_texts.at(0)->setText(NullToEmpty(rs.field("Hair")));
    cmbOffender_8->setEditText(NullToEmpty(rs.field("Eye")));
    m_texts.at(1)->setText(NullToEmpty(rs.field("Height")));
    m_texts.at(2)->setText(NullToEmpty(rs.field("Weight")));
    m_birth->Read(rs);
    m_texts.at(3)->setText(NullToEmpty(rs.field("POB")));
    m_texts.at(4)->setText(NullToEmpty(rs.field("Alias")));
    m_sex->Read(rs.field("Sex"));
    for (const auto& [column, picker] : m_codes)
        picker->Read(rs.field(column));
    txtOffender_23->setPlainText(ShownLines(NullToEmpty(rs.field("Remarks"))));
    SSPanel2->setText(NullToEmpty(rs.field("Incidents")));
}

// Copies the controls into the columns of the row. The type is settled first because the empty-sex
// rule further down depends on it: a form left with neither type nor sex stores the Offender type
// and kUnknownLetter.
void frmDOffender::WriteBackData(Recordset& rs) {
    const QString type = cmbOffender_0->currentText() == kArresteeText ? PersonType::Arrestee : PersonType::Offender;
    rs.setField("Type", type);
    m_block->Write(rs);
    // When the text gives no letter, as with an empty box, the column receives "P" and is not left
    // empty.
    const QString involvement = GetOtherType(cmbOffender_1->currentText());
    rs.setField("OtherType", involvement.isEmpty() ? QStringLiteral("P") : involvement);
    rs.setField("Hair", OffenderTextValue(m_texts.at(0)->text()));
    // The cut to five characters matches the limit set on the combo's edit line.
    rs.setField("Eye", OffenderTextValue(cmbOffender_8->currentText().left(5)));
    rs.setField("Height", OffenderTextValue(m_texts.at(1)->text()));
    rs.setField("Weight", OffenderTextValue(m_texts.at(2)->text()));
    m_birth->Write(rs);
    rs.setField("POB", OffenderTextValue(m_texts.at(3)->text()));
    rs.setField("Alias", OffenderTextValue(m_texts.at(4)->text()));
    // An arrestee whose sex is not known keeps it empty; a suspect's is Unknown.
    const QString sex = cmbOffender_4->currentText();
    rs.setField("Sex", !sex.isEmpty()                 ? QVariant(GetSex(sex))
                       : type == PersonType::Offender ? QVariant(kUnknownLetter)
                                                      : QVariant());
    for (const auto& [column, picker] : m_codes)
        rs.setField(column, picker->Code());
    // StoredLines is the counterpart of ShownLines in ReadDataToControls; the two must stay
    // paired, or line breaks would not survive a round trip.
    rs.setField("Remarks", OffenderTextValue(StoredLines(txtOffender_23->toPlainText())));
}

// Ends what Form_Load began with m_block->Open().
void frmDOffender::Form_Unload() {
    m_block->Close();
}

// The three dialogs share the caller's recordset, so they work on the row this form is showing.
void frmDOffender::cmdOffender_Click(int index) {
    Guarded(errorTag("cmdOffender_Click"), [this, index] {
        const qint64 pid = callerPersonId();
        if (index == 0) {
            frmDOOf dialog(this);
            dialog.Display(callerRows(), sNo(), pid, nID());
        } else if (index == 1) {
            frmDOLooks dialog(this);
            dialog.Display(callerRows(), sNo(), pid);
        } else {
            // The birth date and both age texts come from the controls and not from the row, so
            // values typed but not yet written already count in the arrest dialog. The incident
            // date is the text Display kept.
            frmDOArrest dialog(this);
            dialog.Display(callerRows(), sNo(), pid, nID(), m_incidentDate, MaskedText(txtICR1_0),
                           cmbOffender_3->currentText(), txtOffender_20->text());
        }
    });
}
