#pragma once
#include <QDialog>

class QAbstractButton;

// The behaviour that every dialog of the program shares: fixed size, no default button, F1 opens
// the dialog's help topic, Esc presses the Cancel-role button while it is shown (a dialog that
// shows none closes by Esc as by its close box), and the title bar's close box is a path of its
// own (closeBox), distinct from Cancel.
class ProgramDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProgramDialog(QWidget* parent = nullptr);

    int helpId() const { return m_helpId; }
    void setHelpId(int helpId) { m_helpId = helpId; }

protected:
    // The button that Esc presses; leaving a box for it runs no field check.
    void setCancelButton(QAbstractButton* button);
    // When set, closing the dialog sets the main window's help id back to 1000.
    void setResetsHelpOnClose(bool on) { m_resetsHelp = on; }
    // Called when the close box closes the dialog, which then closes as a plain reject; false
    // keeps the dialog open.
    virtual bool closeBox() { return true; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    int m_helpId = 1000;
    QAbstractButton* m_cancel = nullptr;
    bool m_resetsHelp = false;
    bool m_closing = false;
};
