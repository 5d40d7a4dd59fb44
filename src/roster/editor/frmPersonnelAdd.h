#pragma once
#include "core/ui/ProgramDialog.h"
#include "roster/editor/registergrid.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

class DataGrid;
class HeadingStrip;
class LastIndexGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The person editor: one row of tblPERSONNEL as a long scrolling page, the person's own fields
// on top and the person's four registers below, opened modally by the roster windows on their own
// recordset standing on the person. Controls keep their design names; members of a control array
// are named "name_index" (txtPerAdd_3, cmbPerAdd_2, chkBranch_5).
//
// Closing: OK and the close box save the person's fields when something changed, Cancel and Esc
// discard them, after "Discard the change?" when something was typed (a new person's register rows
// count): a new person discarded so is removed with those rows; every way out first stores a row still pending in a register grid, in one
// transaction with the person's row when that is saved. A save that meets another user's lock or
// fails otherwise writes nothing and keeps the editor open with every entry, so that OK can be
// tried again. After a save the other open roster windows are told to read their rows again.
class frmPersonnelAdd : public ProgramDialog {
    Q_OBJECT
public:
    // The calling windows by their calling-window number, 0 to 5.
    static const QStringList kCallers;

    explicit frmPersonnelAdd(QWidget* parent = nullptr);
    ~frmPersonnelAdd() override;

    // Shows the person modally; returns when the window has closed. rs stands on the person's row
    // (stored already, also for an add: addflag 1); nPersonnel is the calling-window number, sPID
    // the person's PID as text.
    void Display(Recordset& rs, int addflag, int nPersonnel, const QString& sPID);

    // The UIC of the first duty station of COMMAND (read when the window loaded, in DUTYSTN order)
    // that equals sDes; "" for a Null UIC or a duty station COMMAND does not hold.
    QString GetUIC(const QString& sDes) const;

    bool changed() const { return m_bChanged; }

    // Shows the total of the person's citation points in sPoint.
    void SetPts();

protected:
    void showEvent(QShowEvent* event) override;
    bool closeBox() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The longest duty station and eye colour that the combos take.
    static constexpr int kDutyStationLength = 100;
    static constexpr int kEyeLength = 5;

    void buildPage();
    QWidget* personPanel();
    DataGrid* gridRoom(QVBoxLayout* page, const QString& heading, int panelIndex);
    // The window as wide as its page, as far as the screen allows.
    void FitToPage();

    void Form_Load();
    void Form_Activate();
    void SetLargeFont();
    void setButtonP();
    void SetDataControl();
    void ConnectInputs();
    void ConnectGroups();
    void SetUpCombos();
    void FillCombos();
    void cmbPerAdd_Click(int index, int row);
    void cmdPrint_Click();
    void CheckChange();
    void Close(bool save);
    // Cancel and Esc.
    void Discard();
    // False when the window must stay open (a save that wrote nothing, a grid row left pending).
    bool Form_Unload();
    bool SaveData();
    // The save of a changed person with the grids' pending rows, in one transaction.
    bool SavePerson();
    bool WritePendingRows();
    void MarkRosterWindows();
    void MarkRegisterWindows();
    void ReloadCaller();
    DataGrid* GridHolding(const QWidget* focus) const;

    void ReadDataToControls(Recordset& rs);
    void WriteBackData(Recordset& rs);

    // What Display received.
    Recordset* m_rs = nullptr;
    int m_addflag = 0;
    int m_nPersonnel = -1;
    QString m_sPID;

    bool m_bFirstTime = false;
    bool m_bChanged = false;
    bool m_bOK = false;
    bool m_unloaded = false;
    // The person's row was deleted by another user during the save.
    bool m_rowGone = false;
    // The duty stations of COMMAND with their UICs.
    QList<QPair<QString, QString>> m_command;
    // The columns that the fill read; only these are written back.
    QSet<QString> m_read;
    // A stored BRANCH or Status that no box shows, kept until a box of its group is clicked.
    bool m_branchKept = false;
    bool m_statusKept = false;
    LastIndexGroup* m_branch = nullptr;
    LastIndexGroup* m_status = nullptr;
    RegisterGridsState m_gridsState;

public:
    // The page.
    QScrollArea* picMain = nullptr;
    QWidget* fraMain = nullptr;
    QList<QLineEdit*> txtPerAdd;
    QList<QLineEdit*> txtICR1;
    QList<QComboBox*> cmbPerAdd;
    QList<QCheckBox*> chkBranch, chkStatus;
    QList<HeadingStrip*> headings;                       // Label1 (interviews), Label2 (vehicles), Label3, Label4
    QLabel *SSPanel1_0 = nullptr, *SSPanel1_5 = nullptr; // beside the interviews and the citations
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdPrint = nullptr;
    DataGrid *dbgdVehicles = nullptr, *dbgdWeapons = nullptr, *dbgdTraffic = nullptr, *dbgdInterview = nullptr;
    QLabel* sPoint = nullptr;
    // The grids' rows and rules, in the order vehicles, weapons, citations, interviews.
    QList<RegisterGrid*> registerGrids;

    // The register grids whose pending rows every way out stores.
    QList<DataGrid*> grids() const;
};
