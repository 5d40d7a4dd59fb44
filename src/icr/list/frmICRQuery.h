#pragma once
#include "core/ui/ProgramDialog.h"
#include "icr/list/icrquery.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class frmICR;

// "ICR Data Filter/Query": the user marks reports by offense filters (on the report, its offenses,
// their crime codes and their property) and related persons filters. The dialog shows how many
// reports are marked, runs the query into the found set (gICRQueryMarks), shows how many it found
// and offers the commands that combine the found set with the marks (gICRMarks). A change of any
// filter after a query hides its result, so that only a fresh result can be combined.
class frmICRQuery : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmICRQuery(QWidget* parent = nullptr);

    // Shows the dialog modally; returns when it has closed.
    void Display();
    // Clears every filter and hides a shown result.
    void ResetControl();
    // Hides a shown result; the filters, the marks and the found set stay.
    void ResetPartControl();
    // The number of marked reports.
    static qint64 GetMarkedBefore();

    // The filters as the query reads them from the controls.
    IcrQueryFilters Filters() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOffensePanel();
    void buildPersonPanel();
    void buildCommands();
    void fillPickLists();
    void connectChanges();
    void filterChanged();
    void Form_Activate();
    bool txtICR1_Check(int index);
    bool txtQueryPerson_Validate(int index);
    void cmdQuery_Click(int index);
    void ExecuteQuery();
    void ExecuteAfter(qint64 found);
    void showMarkedBefore();
    void dataError(const QString& message);

    QList<QFrame*> Picture1;
    QList<QLineEdit*> txtICR1;
    QList<QComboBox*> cmbQueryOffense;
    QCheckBox* chkHate;
    QLineEdit* txtQueryOffense;
    QList<QCheckBox*> chkQuery;
    QList<QComboBox*> cmbQueryPerson;
    QList<QLineEdit*> txtQueryPerson;
    QLabel* lblMarkedBefore;
    QLabel* lblFound;
    QLabel* lblMarkedAfter;
    QList<QPushButton*> cmdQuery;
    QPushButton* cmdExit;

    bool m_firstActivation = true;
    bool m_queryResult = false;
    bool m_allReports = false;
    qint64 m_markedBefore = 0;
    std::array<std::optional<CombinationButton>, 4> m_combinations;
};

// The ICR list's Search command: the query dialog, then the list's grid shows the marks anew.
void OpenIcrQuery(frmICR& list);
