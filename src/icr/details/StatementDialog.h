#pragma once
#include "icr/details/ICRDetailDialog.h"

class QLabel;
class QPlainTextEdit;
class QuickTextPicker;

// What the voluntary statement and the waiver of rights differ in: the dialog's names, the
// columns of tblPeople they keep, and the printed form.
struct StatementDesign {
    QString form;        // "DetailSWS": the object is "frm" + form, its errors are tagged "DetailSWS - ..."
    QString names;       // "SWS": the controls are lblSWS_0, cmbSWS, txtSWS_2, cmdSWS_0 ...
    QString caption;     // the caption before the incident number
    QString printButton; // the caption of the print button
    QString textColumn, yesColumn;
    int helpId = 0;
    int reportNo = 0;
    QString pageMethod, frameMethod, contentsMethod; // error tags of the printed form
    bool waiver = false;                             // the waiver's frame, with title lines from the text
};

extern const StatementDesign kStatementDesign;
extern const StatementDesign kWaiverDesign;

// The voluntary statement or the waiver of rights of one person of a report (frmDetailSWS,
// frmDetailSWW). The text is kept in the person's tblPeople row with its yes/no column; the caller
// hands a keyed recordset standing on that row and fills the two person labels first. While the
// dialog exists its printed form is registered as a report, printing what the box holds.
//
// The box shows line breaks as new lines; the stored and printed text has CR LF. A write that
// meets another user's work goes through RecordConflict, and when nothing was written the dialog
// stays open with the user's text.
class StatementDialog : public ICRDetailDialog {
    Q_OBJECT
public:
    StatementDialog(const StatementDesign& design, QWidget* parent = nullptr);
    ~StatementDialog() override;

    void SetPerson(const QString& typeAndNumber, const QString& name);
    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

    // The page method of the printed form: draws page nPage1 on gPrintTarget.
    void PrintPage(int nPage1, int nPage2);
    // The box's text with CR LF line breaks, without leading and trailing line breaks.
    QString PrintedText() const;

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    bool WriteOnClose(Recordset& rs) override;

private:
    void cmbClick(const QString& text);
    void cmdPrint_Click();
    void PrintFrame(int nPage, const QString& title1, const QString& title2);
    void PrintContents(const QString& content, int nPage);

    const StatementDesign& m_design;
    QLabel* m_person[3];
    QuickTextPicker* m_cmb;
    QPushButton* m_cmdSpell;
    QPushButton* m_cmdPrint;
    QPlainTextEdit* m_txt;
    bool m_written = true;
};
