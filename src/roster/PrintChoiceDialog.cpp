/*
 * Builds the print-choice dialogs from a table of form descriptions and turns what the user picks
 * into a PrintChoice. RegisterRosterPrintChoices ties a callback to each form name; the callback
 * constructs a dialog, runs it through Display and returns m_answer. The constructor creates the
 * widgets and files them in maps by field index; loading, tab order and reading the answer find
 * them there again, so two fields of one kind in a form must not share an index. The option
 * buttons decide whether the filters are enabled and whether they go into the answer.
 */
#include "roster/PrintChoiceDialog.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace {

// Measures are in twips and pass through Twips() on their way to a widget. The field column starts
// at 120 + 1900 + 60 = 2080, and the frame is 2080 + 3000 + 120 = 5200 wide.
constexpr int kLeft = 120;
constexpr int kLabelWidth = 1900;
constexpr int kFieldLeft = kLeft + kLabelWidth + 60;
constexpr int kFieldWidth = 3000;
constexpr int kRowHeight = 315;
constexpr int kRowStep = 400;
constexpr int kFrameWidth = kFieldLeft + kFieldWidth + 120;
// Position of "Other" in kBranches; the two must change together, because the text box beside it
// is placed, enabled and read by this index.
constexpr int kBranchOther = 5;

const QStringList kBranches = {"Army", "Navy", "Air Force", "Marine Corps", "C.G.", "Other"};

// In SQL a null operand makes the whole concatenation null, so without ifnull an officer lacking a
// rate or a name would come out empty and Form_Load would leave him off the list.
const QString kOfficers =
    QStringLiteral("SELECT ifnull(RATE, '') || ' ' || ifnull(LNAME, '') AS OFFICER FROM OFFICER ORDER BY LNAME;");

// The combo may reuse index 0 because dates and combos are kept in separate maps.
QList<PrintChoiceField> DatesAndOfficer() {
    return {{PrintChoiceField::Date, 0, "Start date:", "StartDate"},
            {PrintChoiceField::Date, 1, "End date:", "EndDate"},
            {PrintChoiceField::Combo, 0, "Officer:", "Officer", 27, false, kOfficers, "OFFICER"}};
}

} // namespace

// The order of the fields sets their rows and the tab order; the index is merely the key in the
// map of that kind. In the personnel form the text fields skip index 2, which addBranches takes
// for the other-branch box.
const QList<PrintChoiceForm>& RosterPrintChoices() {
    using F = PrintChoiceField;
    // Static, since the registered callbacks keep references to these elements and run long after
    // this function has returned.
    static const QList<PrintChoiceForm> forms = {
        {"frmPersonnelList",
         "PersonnelList",
         "Individual Detail",
         "Personnel Roster",
         {{F::Text, 0, "Grade/rank:", "Rank", 15},
          {F::Text, 1, "Rate:", "Rate", 8},
          {F::Combo, 1, "Duty Station:", "DYSN", 100, false, "SELECT DUTYSTN, UIC FROM COMMAND ORDER BY DUTYSTN;",
           "DUTYSTN"},
          {F::Combo, 0, "UIC:", "PERUIC", 5, false, "SELECT DUTYSTN, UIC FROM COMMAND ORDER BY UIC;", "UIC"},
          {F::Text, 3, "Street/deck:", "Street", 75},
          {F::Date, 0, "Arrive on or after:", "StartDate"},
          {F::Date, 1, "Depart on or after:", "EndDate"}},
         true},
        {"frmHousingList",
         "HousingList",
         "Occupant Detail",
         "Housing Directory",
         {{F::Text, 0, "Street/deck:", "Street", 75}, {F::Text, 1, "City:", "City", 25}}},
        {"frmVehicleList",
         "VehicleList",
         "Vehicle Registration Card",
         "Vehicle List",
         {{F::Text, 0, "Expiration (yymm):", "Exp", 4, true},
          {F::Combo, 0, "Make:", "Make", 15, false, "SELECT MAKE FROM tblTypeMake ORDER BY MAKE;", "MAKE"},
          {F::Text, 1, "State:", "State", 2}}},
        {"frmWeaponList", "WeaponList", "Weapon Registration Card", "Weapon List", {}},
        {"frmTrafficList", "TrafficList", "Traffic Citation", "Citation Log", DatesAndOfficer()},
        {"frmInterviewList", "InterviewList", "Field Interview Card", "Interview Log", DatesAndOfficer()},
    };
    return forms;
}

void RegisterRosterPrintChoices() {
    for (const PrintChoiceForm& form : RosterPrintChoices()) {
        // The form is captured by reference into the static list, so no copy is needed. The dialog
        // lives on the stack of the callback, and its answer is copied out before it is destroyed.
        RegisterPrintChoice(form.formName, [&form](int helpId) {
            PrintChoiceDialog dialog(form, helpId, QApplication::activeWindow());
            dialog.Display();
            return dialog.answer();
        });
    }
}

// Widgets are laid out downwards with top as a running position in twips: the options at 120 and
// 520, then the first filter at 120 + 2 * 400 + 80 = 1000. Branches, when the form has them, come
// below the last filter, and the buttons below the frame.
PrintChoiceDialog::PrintChoiceDialog(const PrintChoiceForm& form, int helpId, QWidget* parent)
    : ProgramDialog(parent), m_form(form) {
    setObjectName(form.formName);
    setWindowTitle("Print Choices");
    setHelpId(helpId);
    setResetsHelpOnClose(true);
    picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    int top = 120;
    for (int i = 0; i < 2; ++i) {
        optList[i] = new QRadioButton(i == 0 ? form.option0 : form.option1, picAdd);
        optList[i]->setObjectName(QString("optList_%1").arg(i));
        optList[i]->setGeometry(Twips(kLeft), Twips(top), Twips(kFrameWidth - 2 * kLeft), Twips(kRowHeight));
        top += kRowStep;
    }
    // Listening to the second button is enough: the two exclude each other, so choosing the first
    // one switches this one off and arrives here as index 0.
    if (!form.fields.isEmpty())
        connect(optList[1], &QRadioButton::toggled, this, [this](bool on) { optList_Click(on ? 1 : 0); });
    top += 80;
    for (const PrintChoiceField& field : form.fields) {
        addField(field, top);
        top += kRowStep;
    }
    if (form.branches) {
        addBranches(top);
        // The group's height is in pixels while top counts twips; 15 twips to the pixel (1440 /
        // 96) takes it back.
        top += fralist->height() * 15 + 120;
    }
    // The branch group may grow with its captions, and the frame then widens to hold it. The + 1
    // is there because QRect::right() gives the last pixel inside the rectangle, not the edge
    // after it.
    const int frameWidth =
        fralist ? std::max(Twips(kFrameWidth), fralist->geometry().right() + 1 + Twips(kLeft)) : Twips(kFrameWidth);
    picAdd->setGeometry(Twips(120), Twips(120), frameWidth, Twips(top + 60));
    auto* cmdPrint = MakePictureButton(this, "cmdPrint", ButtonFace::OK);
    cmdPrint->setText("Print");
    auto* cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    const int buttonTop = top + 300;
    // The frame width is already in pixels, so just the offsets are converted. Print ends 120
    // twips left of the middle and Cancel starts 240 right of it.
    cmdPrint->setGeometry(frameWidth / 2 - Twips(1065), Twips(buttonTop), Twips(945), Twips(435));
    cmdCancel->setGeometry(frameWidth / 2 + Twips(240), Twips(buttonTop), Twips(945), Twips(435));
    setCancelButton(cmdCancel);
    connect(cmdPrint, &QPushButton::clicked, this, &PrintChoiceDialog::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PrintChoiceDialog::cmdCancel_Click);
    resize(frameWidth + Twips(240), Twips(buttonTop + 600));

    // The tab order: the options, the filters in their order, the buttons.
    QList<QWidget*> order{optList[0], optList[1]};
    // The widgets are fetched from the maps in the order of the form's fields, so the tab order
    // follows the rows on the screen even where the indexes run otherwise.
    for (const PrintChoiceField& field : form.fields) {
        if (field.kind == PrintChoiceField::Text)
            order << txtList[field.index];
        else if (field.kind == PrintChoiceField::Date)
            order << txtICR1[field.index];
        else
            order << cmbPerAdd[field.index];
    }
    for (QCheckBox* box : std::as_const(chkBranch))
        order << box;
    // The other-branch box is not among the form's fields and has to be added by hand, after the
    // branch boxes it belongs to.
    if (form.branches)
        order << txtList[2];
    order << cmdPrint << cmdCancel;
    // The pairs must be linked from first to last, as each call places the second widget right
    // after the first.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PrintChoiceDialog::addField(const PrintChoiceField& field, int top) {
    auto* label = new QLabel(field.label, picAdd);
    // Each field adds two widgets, label and control, so half the size is the number of fields
    // before this one: the third finds 4 and becomes number 2. This holds because addBranches,
    // which adds a single widget, runs after the fields.
    label->setObjectName(QString("lblOffender_%1").arg(m_filterControls.size() / 2));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(Twips(kLeft), Twips(top), Twips(kLabelWidth), Twips(kRowHeight));
    m_filterControls << label;
    const QRect place(Twips(kFieldLeft), Twips(top), Twips(kFieldWidth), Twips(kRowHeight));
    switch (field.kind) {
    case PrintChoiceField::Text: {
        auto* box = new QLineEdit(picAdd);
        box->setObjectName(QString("txtList_%1").arg(field.index));
        box->setGeometry(place);
        box->setMaxLength(field.limit);
        SelectAllOnFocus(box);
        EnterMovesOn(box);
        FilterKeys(box, field.limit, field.digitsOnly);
        txtList.insert(field.index, box);
        m_filterControls << box;
        break;
    }
    case PrintChoiceField::Date: {
        auto* panel = new QFrame(picAdd);
        panel->setObjectName(QString("SSPanel3_%1").arg(field.index));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setGeometry(place.x(), place.y(), Twips(1400), place.height());
        auto* box = new QLineEdit(panel);
        box->setObjectName(QString("txtICR1_%1").arg(field.index));
        // The box is inset by a pixel on each side so that the sunken border of the panel stays
        // visible around it.
        box->setGeometry(1, 1, panel->width() - 2, panel->height() - 2);
        SelectAllOnFocus(box);
        EnterMovesOn(box);
        FieldCheck::Install(box, [this, box] {
            // Starts as false so that a check that fails with an error counts as not passed.
            bool valid = false;
            Guarded(tag("txtICR1_Validate"), [&] { valid = CheckDateBox(box); });
            return valid;
        });
        txtICR1.insert(field.index, box);
        m_filterControls << box;
        break;
    }
    case PrintChoiceField::Combo: {
        auto* combo = new QComboBox(picAdd);
        combo->setObjectName(QString("cmbPerAdd_%1").arg(field.index));
        combo->setGeometry(place);
        // This must come first: a combo has no line edit until it is editable, and the completer
        // and the length limit below act on that line edit. Text that is not in the list is
        // accepted but not added to it.
        combo->setEditable(true);
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setMaxLength(field.limit);
        FilterKeys(combo->lineEdit(), field.limit, false);
        EnterMovesOn(combo->lineEdit());
        cmbPerAdd.insert(field.index, combo);
        m_filterControls << combo;
        break;
    }
    }
}

// Three boxes a row, each column as wide as its widest caption needs; the other-branch box beside
// "Other", the frame as wide as the rows.
void PrintChoiceDialog::addBranches(int top) {
    fralist = new QGroupBox("Branch of Service", picAdd);
    fralist->setObjectName("fralist_1");
    // The width is settled over all captions before any box is placed, which is why creating and
    // placing are two loops.
    int columnWidth = Twips(1550);
    for (int i = 0; i < kBranches.size(); ++i) {
        auto* box = new QCheckBox(kBranches[i], fralist);
        box->setObjectName(QString("chkBranch_%1").arg(i));
        columnWidth = std::max(columnWidth, box->sizeHint().width());
        // The clicked signal comes from the user alone; ticks set by code do not raise it, so
        // OnlyOne cannot call the handler again.
        connect(box, &QCheckBox::clicked, this, [this, i] { chkBranch_Click(i); });
        chkBranch << box;
    }
    // Index i goes to column i % 3 and row i / 3: "Other", index 5, lands in column 2 of row 1, at
    // 300 + 360 = 660 twips.
    for (int i = 0; i < kBranches.size(); ++i)
        chkBranch[i]->setGeometry(Twips(120) + (i % 3) * (columnWidth + Twips(50)), Twips(300 + (i / 3) * 360),
                                  columnWidth, Twips(kRowHeight));
    QCheckBox* otherBox = chkBranch[kBranchOther];
    // Shrunk from the column width to its own caption, so that the text box can start right behind
    // the word.
    otherBox->resize(otherBox->sizeHint().width(), otherBox->height());
    auto* other = new QLineEdit(fralist);
    other->setObjectName("txtList_2");
    other->setGeometry(otherBox->geometry().right() + 1 + Twips(60), otherBox->y(), Twips(1300), Twips(kRowHeight));
    other->setMaxLength(12);
    SelectAllOnFocus(other);
    EnterMovesOn(other);
    FilterKeys(other, 12, false);
    txtList.insert(2, other);
    fralist->setGeometry(Twips(kLeft), Twips(top),
                         std::max(Twips(kFrameWidth - 2 * kLeft), other->geometry().right() + 1 + Twips(120)),
                         Twips(1100));
    // One entry covers the whole branch area, because disabling a group box disables its children
    // too.
    m_filterControls << fralist;
}

void PrintChoiceDialog::Display() {
    // An error in loading is reported, and the dialog is shown all the same.
    Guarded(tag("Form_Load"), [this] { Form_Load(); });
    exec();
}

void PrintChoiceDialog::Form_Load() {
    CenterForm(this);
    for (QLineEdit* box : std::as_const(txtICR1)) {
        SetDateMask(box);
        box->clear();
    }
    for (const PrintChoiceField& field : std::as_const(m_form.fields)) {
        if (field.kind != PrintChoiceField::Combo)
            continue;
        QComboBox* combo = cmbPerAdd[field.index];
        // A failing pick list is reported and stays empty; the dialog goes on.
        Guarded(tag("Form_Load"), [&] {
            // The values are gathered first and handed over together, so a read that breaks off
            // halfway adds none of them.
            QStringList rows;
            Recordset rs(field.pickQuery);
            for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.IsEOF(); rs.MoveNext()) {
                if (const QString value = NullToEmpty(rs.field(field.pickColumn)); !value.isEmpty())
                    rows << value;
            }
            combo->addItems(rows);
        });
        // An editable combo selects its first row when it is filled; left so, an untouched combo
        // would send that row as a filter.
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    if (txtList.contains(2) && m_form.branches)
        txtList[2]->setEnabled(false);
    optList[0]->setChecked(true);
    // Called directly because checking the first button does not toggle the second, which was
    // never on, and so raises no signal.
    if (!m_form.fields.isEmpty())
        optList_Click(0);
}

void PrintChoiceDialog::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // Done here because Form_Load runs before the window is shown.
    optList[0]->setFocus(Qt::ActiveWindowFocusReason);
}

void PrintChoiceDialog::optList_Click(int index) {
    Guarded(tag("optList_Click"), [&] {
        for (QWidget* control : std::as_const(m_filterControls))
            control->setEnabled(index == 1);
        if (m_form.branches)
            txtList[2]->setEnabled(index == 1);
    });
}

// The click has already changed the tick when this runs. A second click on the same box skips
// OnlyOne, so the box can be unticked and no branch left chosen; for "Other" the typed name is
// cleared as well.
void PrintChoiceDialog::chkBranch_Click(int index) {
    Guarded(tag("chkBranch_Click"), [&] {
        QLineEdit* other = txtList[2];
        if (index == m_lastBranch) {
            if (index == kBranchOther)
                other->clear();
            return;
        }
        OnlyOne(chkBranch, index, kBranchOther);
        m_lastBranch = index;
        // Asked after OnlyOne has settled the ticks. Moving to another branch also drops the typed
        // name.
        if (GetChkSelect(chkBranch, kBranchOther) == kBranchOther) {
            other->setEnabled(true);
        } else {
            other->clear();
            other->setEnabled(false);
        }
    });
}

void PrintChoiceDialog::cmdPrint_Click() {
    // A date box whose check is still due can stop the printing here, before the answer is
    // touched.
    if (!FieldCheck::Passes(this))
        return;
    const bool done = Guarded(tag("cmdprint_Click"), [this] {
        // Starts afresh, so nothing remains of an earlier attempt that failed; the first option
        // keeps this answer, number 0 without filters.
        m_answer = {0, {}};
        if (!optList[0]->isChecked()) {
            m_answer.ChoiceNo = 1;
            for (const PrintChoiceField& field : std::as_const(m_form.fields)) {
                // Every field is entered under its property name, even when it is empty.
                if (field.kind == PrintChoiceField::Text)
                    m_answer.filters.insert(field.property, txtList[field.index]->text());
                else if (field.kind == PrintChoiceField::Date)
                    m_answer.filters.insert(field.property, MaskedText(txtICR1[field.index]));
                else
                    m_answer.filters.insert(field.property, cmbPerAdd[field.index]->currentText());
            }
            if (m_form.branches) {
                const int ticked = GetChkSelect(chkBranch, kBranchOther);
                // The branch is sent counting from 1, as text: "Navy", index 1, gives "2" and
                // "Other" gives "6". No tick gives an empty string.
                m_answer.filters.insert("Branch", ticked < 0 ? QString() : QString::number(ticked + 1));
                const QString other = txtList[2]->text();
                // The name goes along just with "Other" ticked; otherwise the filter is present
                // but empty.
                m_answer.filters.insert("BranchOther", ticked == kBranchOther ? other : QString());
            }
        }
    });
    // When reading the fields failed, the dialog stays open for another try.
    if (done)
        accept();
}

void PrintChoiceDialog::cmdCancel_Click() {
    // Display ignores the result of exec, so the answer itself has to say that nothing is to be
    // printed.
    m_answer = {3, {}};
    reject();
}

// The close box counts as Cancel: left as it was, it would print the current row's card unasked.
bool PrintChoiceDialog::closeBox() {
    m_answer = {3, {}};
    return true;
}
