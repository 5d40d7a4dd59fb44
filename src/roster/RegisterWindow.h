#pragma once
#include "core/data/recordset.h"
#include "core/ui/ListWindow.h"
#include "roster/registerprint.h"
#include "roster/rosterlistreports.h"

// What one register window is: the points in which the four differ.
struct RegisterDesign {
    Register which;
    QString formName;
    QString errorObject; // the first word of the window's error tags
    QString caption;
    int helpId = 1000;
    QString recordSource = {}; // the SELECT that the window loads
    QString initialSort = {};  // the order of Find, Search and the list print until a heading click
    QList<ListColumn> columns = {};
    QStringList sortMap = {}; // by grid column: the ORDER BY of a heading click, each term naming its table
    ListPrompt find = {};
    ListPrompt search = {};
    QString printChoice = {}; // the form name of the window's print-choice dialog
};

// The browse window of one register across all persons: a list window without Add whose cells show
// in capitals, dates as dates and times of day as hhmm, on its first row. Edit opens the row's owner
// in the person editor under the person lock (nothing for a row without owner); Delete removes the
// register row alone, refused while its owner is open in an editor anywhere; Print shows the card
// of the row or the list of the whole register, as the print-choice dialog answers. Rights: the Pass
// & ID area's.
class RegisterWindow : public ListWindow {
    Q_OBJECT
    // The person editor raises the flag by the window's form name.
    Q_PROPERTY(bool m_bRefreshData2 MEMBER m_bRefreshData2)
public:
    RegisterWindow(const RegisterDesign& design, QWidget* parent = nullptr);

    // The owner of the last Edit: the record the person editor edits for this window.
    Recordset& data2() { return m_data2; }
    // Set by the person editor after it saved the person from another window: the owner's row is
    // read again at the next activation, which clears it.
    bool m_bRefreshData2 = false;
    // The filters of the last Print, for the criteria line of the list.
    RegisterListFilters m_filters;

private:
    // Its list report, printed with the filters above while the window exists.
    RosterListLayout m_list;

    static ListWindowDesign ListDesign(RegisterWindow* self, const RegisterDesign& design);
    void EditOwner();
    bool OwnerOpen();
    void cmdPrint_Click();
    void notice(const QString& message, const QString& title);

    Register m_which;
    int m_helpId;
    QString m_errorObject;
    QString m_printChoice;
    Recordset m_data2;
};
