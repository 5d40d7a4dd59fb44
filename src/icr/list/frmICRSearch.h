#pragma once
#include "core/ui/ProgramDialog.h"
#include "core/ui/listquery.h"

#include <QList>
#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class frmICR;

// What the ICR search dialog keeps for the whole run of the program: the last search, shown
// again at the next opening when it passed its checks, and the list's record source from before
// the first of its searches.
struct IcrSearchState {
    RecordSource passedSource; // what Cancel and a fruitless ICR search put back on the list
    QString passedSort;        // the list's sort key when the dialog opened
    bool returnSearched = false;
    int lastRow = 0;
    QString lastField;
    QString lastText;
    QString texts[4];  // the search texts of the rows at the last click
    QString fields[3]; // the search fields of the rows at the last click
    bool dateFlag = false;
    // The list's record source before the dialog first replaced it, and the list it belongs to: a
    // list opened anew starts from its own.
    QPointer<frmICR> list;
    RecordSource savedSource;
};
inline IcrSearchState gICRSearch;

// "ICR Search Engine": four searches, one a row. The ICR search narrows the ICR list to the
// reports found and closes; the people, property and enclosure searches show their result windows
// and stay open for the next search. Cancel (Esc) puts the list back on the passed record source;
// the close box leaves it as it is.
class frmICRSearch : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmICRSearch(frmICR& list);
    // Keeps the record source and sort key of the list and shows the dialog modally.
    void Display(const RecordSource& source, const QString& sortKey);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    void WriteComboText();
    void setDateMark();
    void setText();
    void cmbSearch_Click(int row);
    void cmdGo_Click(int row);
    void cmdCancel_Click();
    void IcrSearch();
    void ListSearch(int row);
    void Refuse(const QString& message, QWidget* focus);
    void notice(const QString& message);
    QString RowText(int row) const;
    void PutRowText(int row, const QString& text);

    frmICR& m_list;
    bool m_firstActivation = true;
    QFrame* Picture1;
    QList<QLabel*> lblSearch;
    QList<QLineEdit*> txtSearch;
    QList<QComboBox*> cmbSearch;
    QList<QPushButton*> cmdGo;
    QFrame* SSPanel2;
    QLineEdit* txtSearchDate;
    QPushButton* cmdCancel;
};

// The list's Find command: the search dialog over the list.
void IcrFind(frmICR& list);
