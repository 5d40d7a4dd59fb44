#pragma once
#include "config/SecurityDialog.h"

#include <QList>

class QCheckBox;
class QFrame;
class QPushButton;

// "Print Security": the administrator chooses users, groups or both, and OK shows the security
// listing of the workgroup as it is at that moment in the print preview, as report 31 (registered
// while the dialog exists). The listing is printed in Courier New, 40 lines a page, under a header
// with the database path, the date and the page number.
class frmSPrint : public SecurityDialog {
    Q_OBJECT
public:
    explicit frmSPrint(QWidget* parent = nullptr);
    ~frmSPrint() override;

    // The page method of report 31.
    void PrintSecurity(int nPage1, int nPage2);
    // The header of a page: the rules, the database path, the date, the title and the page number.
    void PrintFrame(int nPage1, int nPage2);
    // The lines of page nPage of the printed listing.
    void PrintContents(const QString& sContent, int nPage);

    // The listing built by the latest OK.
    QString SecurityText() const { return mSecurityText; }

protected:
    void firstActivation() override {}

private:
    void cmdOK_Click();

    QFrame* picAdd;
    QList<QCheckBox*> chkPrint;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

    QString mSecurityText;
    QString mPrintedText;
};
