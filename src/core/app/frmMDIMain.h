#pragma once
#include "core/security/rights.h"

#include <QMainWindow>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
struct MenuItem;

// The frame of the program: the menus, the icon bar of the nine most used windows, the record and
// report windows as its child windows, and the status panel with the message line and the clock.
// Its load completes the sign-on; closing it signs the user off.
class frmMDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDIMain(QWidget* parent = nullptr);
    ~frmMDIMain() override;

    // The main window while it exists.
    static frmMDIMain* instance();

    // Brings the child window of that form to the front, loading it (maximised) when it is not
    // loaded; a minimised window stays minimised. There is never a second one. nullptr when no area
    // has registered the form.
    QMdiSubWindow* ShowChildWindow(const QString& formName);
    // The ICR list, recognised by its caption: an open one comes to the front and is restored when
    // minimised; otherwise a new one is created.
    QMdiSubWindow* ShowICRList();
    QMdiArea* MDIClient() const { return m_mdi; }
    // True while the main window closes its child windows to end the program (File > Exit or the
    // window's close box).
    bool exiting() const { return m_exiting; }

    // Reads the rights strings of the signed-on account and applies them, area by area in sign-on
    // order, to the menus and the icon bar.
    void SetupUser();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildIconBar();
    void buildStatusPanel();
    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void cmdVorn_Click(int index);
    void placeIcons(int room);

    void menuChosen(const MenuItem& item);
    void openTarget(const MenuItem& item);
    void showDialog(const QString& formName);
    void countMarkedAndShow(const MenuItem& item);
    void showSecurityDialog(const MenuItem& item);
    void showDefaults(const MenuItem& item);

    void ApplyAreaRights(RightsArea area);
    QAction* menuItem(const QString& name) const;
    void setControlEnabled(const QString& name, bool enabled);
    bool otherWindowLoaded() const;

    void mnuFile_Click();
    void mnuReports_Click();
    void mnuTools_Click();
    void refreshWindowList();

    void mnuFileExit_Click();
    void mnuWindowCascade_Click();
    void mnuWindowHorizontal_Click();
    void mnuWindowVertical_Click();
    void tile(Qt::Orientation stacking);
    void mnuWindowArrange_Click();
    void mnuWindowClose_Click();
    void mnuWindowCloseAll_Click();
    void mnuWindowIcon_Click();
    void mnuWindowMessage_Click();
    void mnuHelpContents_Click();
    void mnuHelpHelp_Click();
    void mnuHelpAbout_Click();

    QMdiArea* m_mdi;
    QToolBar* panVorn;
    QWidget* m_iconBar;
    QList<QPushButton*> cmdVorn;
    QStatusBar* panConHelp;
    QLabel* panMsg;
    QLabel* panTime;
    QTimer* Timer1;
    QList<QAction*> m_windowList;
    bool mFirstResize = false;
    bool mToolsICR = false;
    bool mToolsCL = false;
    bool mToolsDJ = false;
    bool m_exiting = false;
};
