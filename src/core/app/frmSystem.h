#pragma once
#include "core/data/recordset.h"
#include "core/ui/RecordConflict.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The System Defaults window, a child window of the main window for administrators. In site data
// mode (gSystemMode -1) it edits the site values and the report routing lines, in log defaults
// mode (0) the settings of the communications log and the desk journal, all in the one row of
// DEFAULTS. Closing it other than by Cancel or Esc saves: the row, the site file in site data
// mode, and the loaded settings. A save that meets another user's lock, a deleted row or another
// error keeps the window open with the entries, except when the program is ending (File > Exit):
// the window then closes without them.
class frmSystem : public QWidget {
    Q_OBJECT
public:
    explicit frmSystem(QWidget* parent = nullptr);

    void ReadSysData();
    void ReadDataToText();
    RecordConflict::Outcome WriteBackData();
    void WriteBackRegister();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* makePanel(const QString& name, int width, int height, const QString& line);
    QLineEdit* addBox(QFrame* panel, const QString& name, const QString& label, int maxLength, int left, int top,
                      int width);
    void addButtons(QFrame* panel, int index, QPushButton* ok, int top);
    void fieldChanged() { m_changed = true; }
    void showHelp();
    void closeWith(bool cancelled);
    void chkAdd_Click(int index, bool checked);
    void Form_Load();

    QFrame* picSys;
    QFrame* picAdd[2];
    QLabel* lblLine[2];
    int m_panelWidth = 0; // twips
    QLineEdit* txtSys[4];
    QLineEdit* txtAdd[8];
    QLineEdit* txtAdd1[2];
    QCheckBox* chkAdd[7] = {};
    QPushButton* cmdOK1;
    QPushButton* cmdOK2;

    Recordset m_rs;
    int m_helpId = 7500;
    bool m_firstActivation = true;
    bool m_changed = false;
    bool m_cancelled = false;
    // The lock date box shows a suggested date for a row without a lock; it is saved only when the
    // user changed the box.
    bool m_lockDateSuggested = false;
    bool m_lockDateEdited = false;
};
