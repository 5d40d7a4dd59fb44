#pragma once
#include "core/ui/ProgramDialog.h"

#include <QList>
#include <QMap>
#include <memory>

class DataGrid;
class DutyStations;
class EnclosureGrid;
class OffenseGrid;
class OfficerGrid;
class PersonGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class Recordset;

// The incident report editor: one report of the ICR list as a long scrolling page of eleven
// sections with its seven grids, opened modally by the list's Add and Edit on the list's own
// recordset standing on the report. Controls keep their design names; members of a control array
// are named "name_index" (txtICR_12, Picture1_7).
//
// Closing: OK saves a changed report, Cancel leaves the report row as it was, the close box saves
// like OK, and Esc discards after asking when something changed. Rows of the grids are written
// by the grids themselves as the user leaves them; every way out writes a row still pending, in
// one transaction with the report row when that is saved.
class frmICRAdd : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmICRAdd(QWidget* parent = nullptr);
    ~frmICRAdd() override;

    // Shows the report modally; returns when the window has closed. addflag: 1 a new report, 2 an
    // existing one.
    void Display(Recordset& rs, int addflag, qint64 nIncidID, const QString& sIncidNo, const QString& sAuthor);

    // The general location shown for a location code: "code: place" from gRsLocation, "" for an
    // empty code, an unknown one or an error.
    static QString GetPlace(const QString& code);
    // The UIC of a duty station in a recordset over COMMAND; "" when none or after an error.
    static QString GetUIC(Recordset& rs, const QString& dutyStation);

    bool changed() const { return m_changed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool closeBox() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPage();
    QFrame* section(int index, const QString& caption);
    QLineEdit* textBox(QWidget* parent, int index, int maxLength);
    QLineEdit* maskedBox(QWidget* parent, int index);
    QList<QCheckBox*> checkArray(QWidget* parent, const QString& name, const QStringList& captions);
    DataGrid* grid(QWidget* parent, const QString& name);
    void PlaceHeadings();
    void connectRowDialog(DataGrid* grid, const QString& formName, Recordset* data);

    void Form_Load();
    void FirstActivate();
    void SetLargeFont();
    void SetDataControl();
    void LoadRS(Recordset& data, const QString& table, const QString& sortColumn, const QString& condition);
    void cmdOffender_Click(int index);
    void DiscardChange();
    // The closing check, then the unload. A number that the check refuses keeps the window open on
    // OK; Cancel and the close box leave without saving the report row, after a message.
    bool QueryUnload(bool byOk = false);
    // False when the report could not be saved: the window then stays open with every entry.
    bool Form_Unload();
    void CheckChange(int index);

    // Fills and writes back the report row's fields; checks the incident number before closing.
    void ReadDataToControls(Recordset& rs);
    void WriteBackData(Recordset& rs);
    // The close save of a changed report with the grids' pending rows, in one transaction; false
    // when nothing was written because the database was locked or the write failed.
    bool SaveReport();
    // Writes the grids' pending rows on their own; false when one stays pending.
    bool WritePendingRows();
    // The grid that holds the focus widget, if any.
    DataGrid* GridHolding(const QWidget* focus) const;
    bool CheckORI();
    // The checks of the boxes as they are left; each true when the focus may go.
    void InstallFieldChecks();
    bool IncidentNumberPasses();
    // False while the editor closes without saving the report: its boxes are not checked then.
    bool SavingAtClose() const;
    // The checks of every date and time box; the first box that fails gets the focus.
    bool DateAndTimeBoxesPass();
    bool DateBoxPasses(int index);
    bool TimeBoxPasses(int index);
    void Tell(const QString& message, const QString& title);
    // Connects the click behaviour of the coded check-box groups.
    void ConnectCheckGroups();
    // Fills the section combos from the lookups and connects their behaviour.
    void SetUpCombos();
    // The text of a QuickText code of the narrative; "" when none.
    static QString QuickTextOf(const QString& code);

    // What Display received.
    Recordset* m_rs = nullptr;
    int m_addflag = 0;
    qint64 m_incidId = 0;
    QString m_incidNo;
    QString m_author;

    // Window state.
    bool m_loading = false;
    bool m_changed = false;
    bool m_newRow = false;
    bool m_rowButton = false;
    bool m_discarding = false;
    bool m_closing = false;
    bool m_saveOnClose = false;
    bool m_activated = false;
    bool m_unloaded = false;
    OffenseGrid* m_offenseGrid = nullptr;
    EnclosureGrid* m_enclosureGrid = nullptr;
    OfficerGrid* m_officerGrid = nullptr;
    std::unique_ptr<DutyStations> m_dutyStations;
    QList<PersonGrid*> m_personGrids;
    int m_referChoice = -1;
    int m_statusChoice = -1;
    // Columns of coded groups whose stored code the load could not show.
    QStringList m_unreadColumns;

public:
    // The page.
    QScrollArea* picMain = nullptr;
    QWidget* fraMain = nullptr;
    QList<QFrame*> Picture1;
    QList<QLabel*> SSPanel1;
    QMap<int, QLineEdit*> txtICR; // the one-line boxes; the narrative is txtNarrative
    QPlainTextEdit* txtNarrative = nullptr;
    QList<QLineEdit*> txtICR1;
    QMap<int, QComboBox*> cmbICR;
    QMap<int, QGroupBox*> fraICR;
    QList<QCheckBox*> chkReport, chkIncident, chkWeather, chkLighting, chkInciStatus, chkCleared, chkReferA, chkRefer;
    QCheckBox* chkICR0 = nullptr;
    QList<QPushButton*> cmdOffender;
    QList<QLabel*> headings;            // Label1 .. Label5
    QWidget* offenseHeadings = nullptr; // the labels over the offense grid's columns
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    DataGrid *dbgdComplainant = nullptr, *dbgdOffense = nullptr, *dbgdVictim = nullptr, *dbgdWitness = nullptr,
             *dbgdSuspect = nullptr, *dbgdOfficer = nullptr, *dbgdEnclosure = nullptr;
    // The grids' data controls and the two drop-downs' sources.
    std::unique_ptr<Recordset> dataOffense, dataEnclosure, dataComplain, dataWitness, dataSuspect, dataOfficer,
        dataVictim, dataCrimeLocation, dataTypeVictim;

    QList<DataGrid*> grids() const;
};
