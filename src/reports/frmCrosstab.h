/*
 * Declares a widget that keeps a crosstab's choice, headings, tally and result text as members,
 * beside the controls that set and show them. Many private methods take a dimension or an index
 * instead of naming a control, so one handler can serve a whole group of check boxes. The choice
 * and the tally stay readable from outside through const accessors, while changes to them have to
 * come from the window's own methods.
 */
#pragma once
#include "core/ui/checkboxgroup.h"
#include "reports/crosstabtally.h"

#include <QWidget>
#include <array>

class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The crosstab statistics window: the choices of rows, columns, their groupings, the persons
// counted and the scope; then the table of counts as text, and a bar or pie chart of one of its
// rows or columns. One window at a time.
class frmCrosstab : public QWidget {
    Q_OBJECT
public:
    explicit frmCrosstab(QWidget* parent = nullptr);
    ~frmCrosstab() override;

    // The references returned here point at the window's own members: they show any later change
    // and end with the window, so a caller that needs a lasting result copies it.
    const CrosstabChoice& Choice() const { return m_choice; }
    const TallyMatrix& Tally() const { return m_tally; }
    int HelpId() const { return m_helpId; }
    // The footnote written under the chart's plot.
    QString GraphFootnote() const { return m_footnote; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* GroupingPanel(int dimension) const;
    CheckBoxGroup GroupingBoxes(int dimension) const;
    // The callback takes one int, the shape of AfterClick_Row and AfterClick_Col;
    // AfterClick_Grouping also needs its dimension, which has to be bound in by the caller.
    void ConnectGroup(const CheckBoxGroup& group, int last, const std::function<void(int)>& handling);
    void FirstDisplay();

    void AfterClick_Row(int index);
    void AfterClick_Col(int index);
    void AfterClick_Grouping(int dimension, int index);
    void AfterClick_Report(int index);
    void AfterClick_Scope();
    void MakeInVisible();
    void SetSub(const CheckBoxGroup& boxes, int last);
    int GetRptType();
    void BuildHeadings(int dimension, bool isColumn);
    void SetRowCol(int dimension, bool isColumn);

    void cmdBegin_Click();
    void CreateReport();
    void cmdQuit_Click();
    void chkGraph_Click(int index);
    void CreateGraph(bool pie);
    void cmdPrint_Click();
    void PrintGraph();

    // These pointers have no initialiser, so the constructor must set them before an event or a
    // method uses them.
    QFrame* picAdd;
    QFrame* fraResult;
    CheckBoxGroup chkCrossRow, chkCrossCol, chkCrossLocation, chkCrossCrime, chkCrossDate, chkCrossTime, chkCrossReport,
        chkCross, chkGraph;
    QFrame* fraLocation;
    QFrame* fraCrime;
    QFrame* fraDate;
    QFrame* fraTime;
    QFrame* fraRptType;
    QLabel* lblReport;
    QLabel* lblGrouping;
    QPushButton* cmdBegin;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp1;
    QPlainTextEdit* txtResult;
    QLabel* lblMessage;
    QPushButton* cmdPrint;
    QPushButton* cmdQuit;
    QPushButton* cmdHelp;
    QPushButton* cmdBar;
    QPushButton* cmdPie;
    QComboBox* cmbGraph;
    QChartView* Graph1;

    // Ten fixed entries, so only the indexes 0 to 9 are valid.
    std::array<CrosstabHeadings, 10> m_headings;
    CrosstabChoice m_choice;
    TallyMatrix m_tally;
    QString m_rowLabel, m_columnLabel, m_tallyTitle, m_resultText, m_footnote;
    bool m_graphUsesRows = true;
    bool m_firstDisplay = true;
    int m_helpId = 5300;
};
