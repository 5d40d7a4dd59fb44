#pragma once
#include "core/ui/ProgramDialog.h"
#include "exchange/logutilities.h"

#include <QDate>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The design shared by the log utilities' dialogs: three label lines that explain the utility, the
// frame picAdd with the From and To date boxes, and OK, Cancel and Help. The date rules of the
// boxes run when the focus leaves a box for any control but Cancel, OK included: a date that is
// blank or no date is refused, a From date after today is refused and emptied, and a To date
// before the From date is refused and emptied (a From date changed last is not compared).
class DateRangeDialog : public ProgramDialog {
    Q_OBJECT
public:
    // Both boxes show today's date.
    void ReadDefault();
    // Shows the dialog modally with today's dates.
    void Display();

protected:
    DateRangeDialog(const LogUtility& utility, int frameHeight, int buttonTop, QWidget* parent);
    // Runs the utility after OK, once the date rules passed; errors go to ReportError.
    virtual void run() = 0;

    QDate fromDate() const;
    QDate toDate() const;
    QString tag(const QString& procedure) const { return m_utility.errorPrefix + " - " + procedure; }

    const LogUtility& m_utility;
    std::array<QLabel*, 5> lblUtility{};
    QFrame* picAdd;
    std::array<QLineEdit*, 2> txtAdd1{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private:
    bool txtAdd1_Validate(int index);
    void Form_Load();
};
