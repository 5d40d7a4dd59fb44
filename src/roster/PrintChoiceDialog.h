#pragma once
#include "core/ui/ProgramDialog.h"
#include "core/ui/checkboxgroup.h"
#include "print/printchoice.h"

#include <QList>
#include <QMap>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// A filter field of a print-choice dialog: a text box txtList(index), a masked date box
// txtICR1(index) or a pick-list combo cmbPerAdd(index), under its label, giving its text to the
// filter property of its name.
struct PrintChoiceField {
    enum Kind { Text, Date, Combo };
    Kind kind;
    int index;
    QString label;
    QString property;
    int limit = 0; // characters a text box or combo takes
    bool digitsOnly = false;
    QString pickQuery = {}; // a combo's rows: the non-empty values of pickColumn
    QString pickColumn = {};
};

// What one of the six print-choice dialogs is.
struct PrintChoiceForm {
    QString formName;  // "frmPersonnelList"
    QString errorName; // "PersonnelList": the error tags read "PersonnelList - cmdprint_Click"
    QString option0;   // the card or detail of the window's current row, ChoiceNo 0
    QString option1;   // the list, ChoiceNo 1
    QList<PrintChoiceField> fields;
    bool branches = false; // the branch-of-service boxes and the other-branch box txtList(2)
};

// The "Print Choices" dialog in front of a roster window's printing: the card or detail of the
// current row (the first option, chosen when it opens, its filters disabled) or the window's list
// with the filters of the second option. Text boxes select their text on focus and take at most
// their limit; Enter moves on in every box; a date box is checked when it is left (Cancel and Esc
// skip the check) and gives its whole masked text. The branch boxes act as one choice except that
// clicking the box clicked last only changes its own tick. Cancel, Esc and the close box give
// ChoiceNo 3.
class PrintChoiceDialog : public ProgramDialog {
    Q_OBJECT
public:
    PrintChoiceDialog(const PrintChoiceForm& form, int helpId, QWidget* parent = nullptr);

    // Shows the dialog modally; the answer stays readable afterwards.
    void Display();
    const PrintChoice& answer() const { return m_answer; }

protected:
    bool closeBox() override;
    void showEvent(QShowEvent* event) override;

private:
    QString tag(const QString& handler) const { return m_form.errorName + " - " + handler; }
    void Form_Load();
    void addField(const PrintChoiceField& field, int top);
    void addBranches(int top);
    void optList_Click(int index);
    void chkBranch_Click(int index);
    void cmdPrint_Click();
    void cmdCancel_Click();

    PrintChoiceForm m_form;
    QFrame* picAdd = nullptr;
    QRadioButton* optList[2] = {};
    QList<QWidget*> m_filterControls; // what the list option enables
    QMap<int, QLineEdit*> txtList, txtICR1;
    QMap<int, QComboBox*> cmbPerAdd;
    QGroupBox* fralist = nullptr;
    CheckBoxGroup chkBranch;
    int m_lastBranch = 0;
    PrintChoice m_answer{0, {}};
};

// The six dialogs of the roster and register windows.
const QList<PrintChoiceForm>& RosterPrintChoices();
// Registers them by form name.
void RegisterRosterPrintChoices();
