// The behaviour of the person panel's controls: typing rules of the boxes, the branch and status
// groups, and the six combos.
#include "core/data/errorreport.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/inputbox.h"
#include "core/ui/picklist.h"
#include "core/ui/valuelimits.h"
#include "roster/editor/frmPersonnelAdd.h"
#include "roster/editor/lastindexgroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// Needs the boxes that personPanel made. textChanged also fires for text set by code, so filling
// the panel from a row runs CheckChange() as well.
void frmPersonnelAdd::ConnectInputs() {
    for (QLineEdit* box : txtPerAdd + txtICR1) {
        EnterMovesOn(box);
        SelectAllOnFocus(box);
        connect(box, &QLineEdit::textChanged, this, [this] { CheckChange(); });
    }
    NumberBox(txtPerAdd[15], "# of dep.", 5, kMaxInteger, helpId());
    for (QLineEdit* box : txtICR1)
        FieldCheck::Install(box, [box] { return CheckDateBox(box); });
    // Opened by the branch handler in ConnectGroups once chkBranch[5] is ticked.
    txtPerAdd[6]->setEnabled(false);
}

// Has to run before ReadDataToControls and WriteBackData, which use both groups without a null
// check.
void frmPersonnelAdd::ConnectGroups() {
    m_branch = new LastIndexGroup(chkBranch, this);
    m_branch->clicked = [this](int) {
        CheckChange();
        // Ticks by code come through here too. ReadDataToControls sets the flag from LoadCode's
        // result after the ticking, so a kept code survives the fill; a later click clears it and
        // WriteBackData stores the boxes again.
        m_branchKept = false;
        // The other branch is typed only while "Other" is the chosen branch.
        const bool other = chkBranch[5]->isChecked();
        if (!other)
            txtPerAdd[6]->clear();
        txtPerAdd[6]->setEnabled(other);
    };
    m_status = new LastIndexGroup(chkStatus, this);
    m_status->clicked = [this](int) {
        CheckChange();
        m_statusKept = false;
    };
}

void frmPersonnelAdd::SetUpCombos() {
    // These two take free text: without a completer typing is not completed, and NoInsert keeps
    // Enter from adding the text to the list.
    for (int i : {0, 3}) {
        QComboBox* combo = cmbPerAdd[i];
        combo->setEditable(true);
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        FilterKeys(combo->lineEdit(), i == 0 ? kDutyStationLength : kEyeLength, false);
    }
    cmbPerAdd[3]->addItems({"BRN", "BLU", "HAZ", "GRN", "GRY"});
    // In the order of combos 1, 2, 4 and 5. WriteBackData passes these texts to the code mappers,
    // and a wording that a mapper does not know is stored as "U".
    const QList<QStringList> lists = {
        {"Resident", "Nonresident", "Unknown"},
        {"Male", "Female", "Unknown"},
        {"White", "Black", "American Indian/Alaskan Native", "Asian/Pacific Islander", "Unknown"},
        {"Hispanic", "Non-Hispanic", "Unknown"}};
    int list = 0;
    for (int i : {1, 2, 4, 5}) {
        QComboBox* combo = cmbPerAdd[i];
        SetUpPickList(combo);
        SetPickRows(combo, lists[list++]);
        FieldCheck::Install(combo, [combo] { return NotInList(combo); });
    }
    for (int i = 0; i < cmbPerAdd.size(); ++i) {
        QComboBox* combo = cmbPerAdd[i];
        EnterMovesOn(combo);
        combo->installEventFilter(this);
        // The typing happens in the inner text box, so it is watched besides the combo; it exists
        // only because the combo is editable.
        combo->lineEdit()->installEventFilter(this);
        // Cleared before the signals are connected, so that this does not count as a change.
        combo->setCurrentIndex(-1);
        connect(combo, &QComboBox::editTextChanged, this, [this] { CheckChange(); });
        // activated fires for the user's choice only, so a duty station filled in from the row
        // leaves the stored UIC alone.
        connect(combo, &QComboBox::activated, this, [this, i](int row) { cmbPerAdd_Click(i, row); });
    }
}

// The duty stations of COMMAND as read when the window loaded: the station and its UIC, each in a
// column of its own.
void frmPersonnelAdd::FillCombos() {
    QList<QStringList> rows;
    for (const auto& [station, uic] : m_command)
        rows.append({station, uic});
    SetPickColumns(cmbPerAdd[0], rows);
}

void frmPersonnelAdd::cmbPerAdd_Click(int index, int row) {
    Guarded("PersonnelAdd - cmbPerAdd_Click", [&] {
        gQuickTextLen = 0;
        // A station that m_command lacks gives an empty UIC and so clears the box.
        if (index == 0)
            txtPerAdd[7]->setText(GetUIC(cmbPerAdd[0]->itemText(row)));
        CheckChange();
    });
}
