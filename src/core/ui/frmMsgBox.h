#pragma once
#include "core/ui/ProgramDialog.h"

class QFrame;
class QLabel;
class QPushButton;

// The program's own message box: a message with OK, OK/Cancel, Yes/No or Yes/No/Cancel and an
// optional Help button. Every message and question of the program goes through it.
class frmMsgBox : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* parent = nullptr);
    ~frmMsgBox() override;

    void Display(const QString& smessage, const QString& sTitle, int helpid, bool bcancel, bool byes, bool b3buttons,
                 bool bhelp);
    bool ReturnMessage() const { return m_returnMessage; }
    bool ReturnNO() const { return m_returnNo; }

    // The layout in twips, computed from the message's size (exposed for its arithmetic).
    struct Layout {
        int labelLeft, labelWidth, labelHeight;
        int frameWidth, frameHeight;
        int buttonTop;
        int okLeft, cancelLeft, noLeft, helpLeft;
        int boxWidth, boxHeight;
    };
    static Layout ComputeLayout(int labelWidth, int labelHeight, bool bcancel, bool b3buttons, bool bhelp,
                                int buttonWidth = 945);

private:
    void Form_Load();
    void answer(bool message, bool no);

    QFrame* picadd;
    QLabel* lblmsg;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdNo;
    QPushButton* cmdHelp;

    QString m_message, m_title;
    bool m_cancel = false, m_yes = false, m_three = false, m_help = false;
    bool m_returnMessage = false;
    bool m_returnNo = false;
};
