#pragma once
#include "core/ui/ProgramDialog.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The uses of the period dialog, the mode given to frmPrint::Display.
enum PrintDialogMode {
    CommLogPrint = 0,     // "Comm Log Start Date:" ... with the unit filters "To:" and "From:"
    DeskJournalPrint = 1, // "Desk Journal Start Date:" ... with "Status Code(s):" while gDJCode is on
    LeavePrint = 2,       // always the fortnight around today
    CommLogSpell = 3,
    DeskJournalSpell = 4,
};

// Asks for the period (start and end date and time) of a log or leave printout or of a log spell
// check. Each mode shows one of four frames; a date box holds a date in gDateFormat, a time box
// six digits hhmmss, each checked when the focus leaves it. After OK the results give the period
// in fixed formats; the hourglass stays on for the caller to turn off when its work is done.
class frmPrint : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);

    // Empty proposals ask for the mode's own period: today (modes 0 and 3) or yesterday (1 and 4),
    // 00:00:00 to 23:59:59. Mode 2 proposes seven days either side of today whatever is passed.
    void Display(int helpid, int nnumber, const QString& sStartDate, const QString& sStartTime, const QString& sEndDate,
                 const QString& sEndTime);

    // True after OK in modes 0 to 2, and in modes 3 and 4.
    bool ResultPrint() const { return m_resultPrint; }
    bool ResultSpell() const { return m_resultSpell; }
    // After OK: a date in gDateFormat, a time as "hh:mm:ss", "" for a box without a valid entry.
    // Until then the texts given to Display.
    const QString& StartDate() const { return m_startDate; }
    const QString& StartTime() const { return m_startTime; }
    const QString& EndDate() const { return m_endDate; }
    const QString& EndTime() const { return m_endTime; }
    // The unit filters (mode 0) and the status codes (mode 1), as typed.
    const QString& CLTo() const { return m_clTo; }
    const QString& CLFrom() const { return m_clFrom; }
    const QString& DJCode() const { return m_djCode; }

protected:
    bool event(QEvent* event) override;

private:
    struct Row {
        int label;
        const char* caption;
        QLineEdit* box;
        int width; // in twips; 0 fills the frame
    };
    void buildFrame(int frame, int width, const QList<Row>& rows);
    QLineEdit* dateBox(int index);
    QLineEdit* timeBox(int index);
    QLineEdit* textBox(int index);
    void Form_Load(const QString& sStartDate, const QString& sStartTime, const QString& sEndDate,
                   const QString& sEndTime);
    int frame() const { return m_mode <= LeavePrint ? m_mode : 3; }
    void cmdOk_Click();

    std::array<QFrame*, 4> picadd{};
    std::array<QFrame*, 4> picAdd1{};
    std::array<QPushButton*, 4> cmdOK{};
    std::array<QPushButton*, 4> cmdCancel{};
    std::array<QLineEdit*, 16> txtAdd1{};
    std::array<QLineEdit*, 3> txtPrint{};
    std::array<QLabel*, 20> lblPrint{};

    int m_mode = CommLogPrint;
    bool m_firstActivation = true;
    bool m_resultPrint = false;
    bool m_resultSpell = false;
    QString m_startDate, m_startTime, m_endDate, m_endTime;
    QString m_clTo, m_clFrom, m_djCode;
};
