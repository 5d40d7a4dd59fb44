#pragma once
#include <QSize>
#include <QString>
#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;

// What one ICR report window is: everything in which the windows differ.
struct ICRReportDesign {
    QString formName;    // "frmICRLog": the window's object name
    QString caption;     // "ICR Log"
    QString errorPrefix; // "ICRLog": the error tags read "ICRLog - cmdprint_Click"
    int helpId = 1000;
    int reportNo = 0;
    int previewHelpId = 0; // the preview's help context; 0 leaves the one it has
    QSize frame;           // the frame picAdd, in twips
};

// The one behaviour of the ICR report windows (the ICR log, the weekly and monthly summaries and
// the randomized schedule): every control stands in the frame picAdd, which each resize centres in
// the window (growing the window to the frame), the first resize also showing the window. Keys
// reach the window before its controls: F1 opens the window's help topic, Esc closes the window.
// Input boxes select their text on focus and Enter moves on. Help, Cancel and Print sit at the
// frame's foot; Print builds the report under the hourglass and shows it in the modal preview,
// whose page calls reach PrintPage while the window exists. Closing sets the help id back to 1000.
//
// A window makes its controls in its constructor and then calls Load; it overrides ReadDefault
// (the boxes' defaults), BuildReport (the report text), PrintPage (the page method) and, where it holds something,
// Form_Unload.
class ICRReportWindow : public QWidget {
    Q_OBJECT
public:
    ICRReportWindow(ICRReportDesign design, QWidget* parent = nullptr);
    ~ICRReportWindow() override;

    const ICRReportDesign& design() const { return m_design; }

protected:
    // Places the buttons at the frame's foot (twips from the frame's top) and runs the load.
    void Load(int buttonTop);
    virtual void ReadDefault() = 0;
    // Builds the report; false (its error reported) or an error raised ends Print without a preview.
    virtual bool BuildReport() = 0;
    virtual void PrintPage(int nPage1, int nPage2) = 0;
    // Runs after the preview has closed.
    virtual void AfterPreview() {}
    virtual void Form_Unload() {}
    // An input box of the window: its text selected on focus, Enter moving on.
    static void InputBox(QLineEdit* box);
    QString tag(const QString& procedure) const { return m_design.errorPrefix + " - " + procedure; }

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QFrame* picAdd;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;
    QPushButton* cmdPrint;

private:
    bool Form_KeyDown(int key);
    void Form_Resize();
    void cmdPrint_Click();
    void closeWindow();

    ICRReportDesign m_design;
    bool m_firstResize = true;
    bool m_closing = false;
};
