/*
 * Runs the main window: menus, icon bar, status line, clock and the area that holds the child
 * windows. The constructor builds these parts and ends with Form_Load, which enables items by the
 * user's rights. A menu choice goes through menuChosen, which leads by the item's act to a child
 * window, a dialog, a routine or a handler of this class; an icon button goes straight to
 * openTarget. Windows and dialogs are found by their registered names, so their classes need not
 * be known here. Closing waits for the child windows before Form_Unload removes the user.
 */
#include "core/app/frmMDIMain.h"
#include "core/app/childwindows.h"
#include "core/app/mainmenus.h"
#include "core/app/mainrights.h"
#include "core/app/mainwindowentry.h"
#include "core/data/clock.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/security/defaultrights.h"
#include "core/security/lockfiles.h"
#include "core/security/rightsstrings.h"
#include "core/security/workgroup.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/frmAbout.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/help.h"
#include "core/ui/spellhost.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace {

// Set by the constructor and cleared by the destructor; null while there is no main window.
frmMDIMain* gMainWindow = nullptr;

// A common dialog closed with Cancel.
constexpr int kErrCancelled = 32755;

// Lengths in twips, converted where they are used. A button with its gap takes 1028, so a row of
// nine needs 50 + 9 * 1028 = 9302.
constexpr int kButtonWidth = 1008;
constexpr int kButtonHeight = 600;
constexpr int kButtonTop = 48;
constexpr int kButtonGap = 20;
constexpr int kIconBarHeight = 684;

// The nine icon-bar buttons open what these menu items open.
const char* const kIconBarItems[9] = {"mnuVornaCL",      "mnuVornaDJ",      "mnuVornaICR",
                                      "mnuVornaPhvwtiP", "mnuVornaPhvwtiH", "mnuVornaPhvwtiV",
                                      "mnuVornaPhvwtiW", "mnuVornaPhvwtiT", "mnuVornaPhvwtiI"};

struct IconFace {
    const char* text;
    QColor colour;
};
// In the order of kIconBarItems: one index picks both the face and the menu item.
const IconFace kIconFaces[9] = {
    {"CL", QColor(0, 96, 160)},   {"DJ", QColor(0, 128, 96)},   {"ICR", QColor(160, 0, 0)},
    {"PER", QColor(96, 64, 160)}, {"HSG", QColor(160, 96, 0)},  {"VEH", QColor(0, 112, 128)},
    {"WPN", QColor(96, 96, 96)},  {"TRF", QColor(176, 64, 32)}, {"FI", QColor(64, 112, 32)}};

QIcon IconPicture(const IconFace& face) {
    // The same size as the icon size set in buildIconBar, so the picture is not scaled.
    QPixmap pm(Twips(kButtonWidth) - 8, Twips(kButtonHeight) - 8);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(face.colour);
    // Drawn one pixel inside the edge, so that the smoothed outline is not cut off.
    p.drawRoundedRect(pm.rect().adjusted(1, 1, -1, -1), 5, 5);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pm.height() / 2);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, face.text);
    return QIcon(pm);
}

const MenuItem& FindMenuItem(const QString& name) {
    for (const MenuItem& item : MainMenuTree()) {
        if (name == QLatin1String(item.name))
            return item;
    }
    // The function returns a reference and so cannot answer "not found"; an unknown name throws
    // instead.
    throw AppError(5, "Invalid procedure call or argument");
}

void ShowMessage(const QString& message, const QString& title, int helpId) {
    frmMsgBox box;
    box.Display(message, title, helpId, false, false, false, false);
}

} // namespace

frmMDIMain::frmMDIMain(QWidget* parent) : QMainWindow(parent) {
    gMainWindow = this;
    setObjectName("frmMDIMain");
    // Closing deletes the window, so it must be created with new, as ShowMainWindow does.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(Twips(9500), Twips(6800));
    // Qt's own context menu could hide the tool bar without going through mnuWindowIcon.
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(Twips(9525), Twips(6585));

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName("MDIClient");
    m_mdi->setBackground(Qt::white);
    // A minimised child window brought to the front stays minimised.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A child window that needs more room than the area has is scrolled inside it.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);

    // The menus must exist before the connections below, which find them by name.
    BuildMainMenus(menuBar(), [this](const MenuItem& item) { menuChosen(item); });
    // Each of these three menus brings its items up to date just before it opens, so opening and
    // closing child windows need not do so.
    connect(findChild<QMenu*>("mnuFile"), &QMenu::aboutToShow, this,
            [this] { Guarded("MDIMain - mnuFile_Click", [this] { mnuFile_Click(); }); });
    connect(findChild<QMenu*>("mnuReports"), &QMenu::aboutToShow, this,
            [this] { Guarded("MDIMain - mnuReports_Click", [this] { mnuReports_Click(); }); });
    connect(findChild<QMenu*>("mnuTools"), &QMenu::aboutToShow, this,
            [this] { Guarded("MDIMain - mnuTools_Click", [this] { mnuTools_Click(); }); });

    buildIconBar();
    buildStatusPanel();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Comes last because it starts the timer and enables menu items, which must exist by then.
    Form_Load();
}

frmMDIMain::~frmMDIMain() {
    // A window created later may have taken over the pointer, which must then stay.
    if (gMainWindow == this)
        gMainWindow = nullptr;
}

frmMDIMain* frmMDIMain::instance() {
    return gMainWindow;
}

void frmMDIMain::buildIconBar() {
    panVorn = new QToolBar(this);
    panVorn->setObjectName("panVorn");
    panVorn->setMovable(false);
    panVorn->setFloatable(false);
    panVorn->toggleViewAction()->setVisible(false);
    // The buttons stand in a plain widget without a layout, so that placeIcons can move them
    // freely.
    m_iconBar = new QWidget(panVorn);
    panVorn->addWidget(m_iconBar);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QPushButton(m_iconBar);
        button->setObjectName(QString("cmdVorn%1").arg(i));
        button->setIcon(IconPicture(kIconFaces[i]));
        button->setIconSize(QSize(Twips(kButtonWidth) - 8, Twips(kButtonHeight) - 8));
        // The buttons all start at the left edge; placeIcons gives them their columns.
        button->setGeometry(0, Twips(kButtonTop), Twips(kButtonWidth), Twips(kButtonHeight));
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdVorn_Click(i); });
        cmdVorn.append(button);
    }
    // Exactly the room that nine buttons need, so they start in one row.
    placeIcons(Twips(50 + 9 * (kButtonWidth + kButtonGap)));
    addToolBar(Qt::TopToolBarArea, panVorn);
    // Stays hidden until the first resize has placed the buttons for the real width.
    panVorn->hide();
}

void frmMDIMain::buildStatusPanel() {
    panConHelp = new QStatusBar(this);
    panConHelp->setObjectName("panConHelp");
    panConHelp->setSizeGripEnabled(false);
    panMsg = new QLabel(panConHelp);
    panMsg->setObjectName("panMsg");
    panMsg->setFrameShape(QFrame::Panel);
    panMsg->setFrameShadow(QFrame::Sunken);
    panTime = new QLabel(panConHelp);
    panTime->setObjectName("panTime");
    panTime->setFrameShape(QFrame::Panel);
    panTime->setFrameShadow(QFrame::Sunken);
    panTime->setAlignment(Qt::AlignCenter);
    panTime->setFixedWidth(Twips(2115));
    // The stretch of 1 gives the message the width that the clock leaves over.
    panConHelp->addWidget(panMsg, 1);
    panConHelp->addPermanentWidget(panTime);
    // High enough for a line of this font in its sunken panel.
    panConHelp->setFixedHeight(
        std::max(Twips(300), QFontMetrics(panTime->font()).height() + 2 * panTime->frameWidth() + 6));
    setStatusBar(panConHelp);
}

// Works in two steps. In the first, a missing read permission is passed over and the second step
// still runs; another error is reported and ends the loading there.
void frmMDIMain::Form_Load() {
    try {
        gICRMarks.assign(2, false);
        gICRQueryMarks.assign(2, false);
        setWindowTitle(kProgramTitle + " v" + kVersion);
        Timer1->start(1000);
        if (FileExists(ProgramFile("custom.dic")))
            VSSpell1().setCustomDictionary(ProgramFile("custom.dic"));
        // Must be set before the window is shown, because the first resizeEvent reads it to bring
        // up the icon bar.
        mFirstResize = true;
        VSSpell1().setAddAllowed(gIsAdmin);
        if (gIsAdmin) {
            // An administrator gets the setup, dictionary and import items; security, compact and
            // repair are kept for the account admin itself, written in upper or lower case.
            const bool adminAccount = gUserName.toLower() == "admin";
            if (adminAccount)
                setControlEnabled("mnuSecurity", true);
            setControlEnabled("mnuSetupDefaults", true);
            setControlEnabled("mnuToolsDictionary", true);
            if (adminAccount) {
                setControlEnabled("mnuToolsCompact", true);
                setControlEnabled("mnuToolsRepair", true);
            }
            setControlEnabled("mnuFileImportMenu", true);
            HourglassOn();
            ApplyFirstRunRights();
            HourglassOff();
        }
    } catch (const AppError& e) {
        if (e.number() != kErrNoReadPermission) {
            ReportError("MDIMain - MDIForm_Load");
            return;
        }
    } catch (...) {
        ReportError("MDIMain - MDIForm_Load");
        return;
    }
    try {
        // Without a catalog or with no groups in it there are no rights to apply, and the items
        // keep the state they have.
        if (gCatalog && !gCatalog->Groups().isEmpty())
            SetupUser();
        GET_PRGDEFS1();
        ClearLockFile();
    } catch (...) {
        ReportError("MDIMain - MDIForm_Load");
    }
}

void frmMDIMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The width of a minimised window says nothing about the room for the buttons.
    if (isMinimized())
        return;
    // The room inside the tool bar's frame and margins.
    const QStyle* style = panVorn->style();
    // Frame and margin are taken off on both sides, hence the factor 2.
    placeIcons(width() - 2 * (style->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, panVorn) +
                              style->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, panVorn)));
    if (!mFirstResize)
        return;
    // Shown only after the buttons are placed, and only once, so a bar that the user hid later
    // stays hidden when the window is resized.
    panVorn->show();
    mFirstResize = false;
}

// The icon bar's buttons stand in a row; a window too narrow for the row has them in as many rows
// as it needs, so that every button lies on the screen.
void frmMDIMain::placeIcons(int room) {
    // There must be at least one button: with none, perRow would be 0 and the division below would
    // fail. Both callers run after the buttons have been added, or while they exist.
    const int count = int(cmdVorn.size());
    // Starts with one row and takes buttons off until it fits, but keeps at least one. With room
    // for 5000 twips, five need 5190 and four need 4162, so perRow becomes 4 and rows (9 + 3) / 4
    // = 3.
    int perRow = count;
    while (perRow > 1 && Twips(50 + perRow * (kButtonWidth + kButtonGap)) > room)
        --perRow;
    const int rows = (count + perRow - 1) / perRow;
    const int rowStep = kButtonHeight + kButtonTop;
    for (int i = 0; i < count; ++i)
        cmdVorn[i]->move(Twips(50 + (i % perRow) * (kButtonWidth + kButtonGap)),
                         Twips(kButtonTop + (i / perRow) * rowStep));
    // The first row takes the bar's full height and each further one adds 648 twips: three rows
    // make 684 + 2 * 648 = 1980.
    m_iconBar->setFixedSize(Twips(50 + perRow * (kButtonWidth + kButtonGap)),
                            Twips(kIconBarHeight + (rows - 1) * rowStep));
}

void frmMDIMain::closeEvent(QCloseEvent* event) {
    // Set only while the child windows are being closed because the program ends.
    m_exiting = true;
    m_mdi->closeAllSubWindows();
    m_exiting = false;
    // A window still in the list has refused to close. The main window then stays open too, with
    // its clock running and its user not removed.
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // From here on the closing is certain, so the user can be removed.
    Form_Unload();
    CloseHelpWindows();
    QMainWindow::closeEvent(event);
}

void frmMDIMain::Form_Unload() {
    try {
        Timer1->stop();
        UserRemove(gUserName);
    } catch (...) {
        // An error is reported but does not keep the window from closing.
        ReportError("MDIMain - MDIForm_Unload");
    }
}

void frmMDIMain::keyPressEvent(QKeyEvent* event) {
    // The key arrives here only when the focused widget has left it unhandled; F1 together with a
    // modifier goes on to Qt.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelpTopic(gHelpContextID);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMDIMain::Timer1_Timer() {
    // The clock is read once, so that date and time belong to the same moment, even at midnight.
    const QDateTime now = Clock::now();
    panTime->setText(FormatNew(now.date().toString(Qt::ISODate), gDateFormat) + "  " + now.toString("HH:mm:ss"));
}

void frmMDIMain::cmdVorn_Click(int index) {
    // The button takes its target from the menu item, so both lead to the same window.
    Guarded("MDIMain - cmdVorn_Click", [&] { openTarget(FindMenuItem(kIconBarItems[index])); });
}

// Child windows.

QMdiSubWindow* frmMDIMain::ShowChildWindow(const QString& formName) {
    // A form that is already open is brought forward instead of being created again. It is
    // recognised by its object name, so a form that does not carry its form name would be opened
    // twice.
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == formName) {
            m_mdi->setActiveSubWindow(sub);
            sub->raise();
            return sub;
        }
    }
    const ChildWindowFactory create = FindChildWindow(formName);
    // The name is not registered; callers get null and nothing opens.
    if (!create)
        return nullptr;
    QWidget* form = create();
    // Form and frame both go when they are closed, so the next call builds a new form.
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_mdi->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    // A window larger than the area is not given the focus as it opens: its first control takes it,
    // so that its keys (Esc among them) work.
    if (!form->isAncestorOf(QApplication::focusWidget())) {
        // The focus chain is a ring through the whole window, so the walk ends when it is back at
        // the form. Widgets outside the form, hidden or disabled ones and those that Tab skips are
        // passed over.
        for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
            if (form->isAncestorOf(w) && w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return sub;
}

QMdiSubWindow* frmMDIMain::ShowICRList() {
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        // Recognises the list by its title, not by its form name. The text has 18 characters and
        // the first 20 are searched, so at most two characters may stand before it.
        if (sub->windowTitle().toLower().left(20).contains("incident/complaint")) {
            m_mdi->setActiveSubWindow(sub);
            sub->raise();
            // Unlike ShowChildWindow, this opens a minimised window again.
            if (sub->isMinimized())
                sub->showNormal();
            return sub;
        }
    }
    return ShowChildWindow("frmICR");
}

bool frmMDIMain::otherWindowLoaded() const {
    // Minimised windows count as loaded too.
    return !m_mdi->subWindowList().isEmpty();
}

// Menu commands.

void frmMDIMain::menuChosen(const MenuItem& item) {
    // Gives errors the name of the item chosen, such as "MDIMain - mnuFileExit_Click".
    Guarded(QString("MDIMain - ") + item.name + "_Click", [&] {
        switch (item.act) {
        case MenuAct::Window:
        case MenuAct::ICRList:
            openTarget(item);
            break;
        case MenuAct::Dialog:
            showDialog(item.target);
            break;
        case MenuAct::LogUtility:
            // Removes the old message before the utility starts.
            ShowStatus("");
            showDialog(item.target);
            break;
        case MenuAct::CountedICR:
            countMarkedAndShow(item);
            break;
        case MenuAct::Security:
            showSecurityDialog(item);
            break;
        case MenuAct::Routine:
            // A routine that is not registered is passed over without a message.
            if (const MainCommand run = FindCommand(item.target))
                run();
            break;
        case MenuAct::Defaults:
            showDefaults(item);
            break;
        case MenuAct::Own: {
            using Handler = void (frmMDIMain::*)();
            // Built when the first item of this kind is chosen. Such an item must have an entry
            // here: for a missing name value() gives a null pointer, and the call below must not
            // be made through that.
            static const QHash<QString, Handler> own = {
                {"mnuFileExit", &frmMDIMain::mnuFileExit_Click},
                {"mnuWindowCascade", &frmMDIMain::mnuWindowCascade_Click},
                {"mnuWindowHorizontal", &frmMDIMain::mnuWindowHorizontal_Click},
                {"mnuWindowVertical", &frmMDIMain::mnuWindowVertical_Click},
                {"mnuWindowArrange", &frmMDIMain::mnuWindowArrange_Click},
                {"mnuWindowClose", &frmMDIMain::mnuWindowClose_Click},
                {"mnuWindowCloseAll", &frmMDIMain::mnuWindowCloseAll_Click},
                {"mnuWindowIcon", &frmMDIMain::mnuWindowIcon_Click},
                {"mnuWindowMessage", &frmMDIMain::mnuWindowMessage_Click},
                {"mnuHelpContents", &frmMDIMain::mnuHelpContents_Click},
                {"mnuHelpHelp", &frmMDIMain::mnuHelpHelp_Click},
                {"mnuHelpAbout", &frmMDIMain::mnuHelpAbout_Click},
            };
            (this->*own.value(item.name))();
            break;
        }
        case MenuAct::None:
            break;
        }
    });
}

void frmMDIMain::openTarget(const MenuItem& item) {
    HourglassOn();
    // The incident list has its own search by title; other windows are found by form name.
    if (item.act == MenuAct::ICRList)
        ShowICRList();
    else
        ShowChildWindow(item.target);
    HourglassOff();
}

void frmMDIMain::showDialog(const QString& formName) {
    if (const MainCommand show = FindCommand(formName))
        show();
}

void frmMDIMain::countMarkedAndShow(const MenuItem& item) {
    ShowStatus("");
    // Counted afresh from the marks each time and left in the global for the dialog to use. With
    // nothing marked, the item's notice is shown in place of its target; it is also looked up as a
    // registered command.
    gTotalMarked = 0;
    for (bool marked : gICRMarks) {
        if (marked)
            ++gTotalMarked;
    }
    showDialog(gTotalMarked > 0 ? item.target : item.notice);
}

void frmMDIMain::showSecurityDialog(const MenuItem& item) {
    try {
        // A result of 1 is accepted; only a higher one is taken as a second admin. The value of
        // the item serves as the help id of the messages here.
        if (UserCheck("admin") > 1) {
            ShowMessage("V*O*R*N*A is in use by another Admin user.", "User Warning", item.value);
            return;
        }
        showDialog(item.target);
    } catch (const AppError& e) {
        if (e.number() == kErrFileLocked || e.number() == kErrInUse) {
            // The pointer goes back to normal before the message waits for an answer.
            HourglassOff();
            ShowMessage("The database is in use by another user.  Please wait.", "Data Alert", item.value);
            return;
        }
        // A dialog closed with Cancel is no error; other errors go on to the Guarded call in
        // menuChosen.
        if (e.number() != kErrCancelled)
            throw;
    }
}

void frmMDIMain::showDefaults(const MenuItem& item) {
    HourglassOn();
    // Set before the window opens, so that the mode is in place when the form is created. Here the
    // value of the item is a mode, not a help id.
    gSystemMode = item.value;
    ShowChildWindow(item.target);
    HourglassOff();
}

// Menu opening rules.

void frmMDIMain::mnuFile_Click() {
    // An administrator may import only while no child window is open; for other users the item is
    // left as it is.
    if (gIsAdmin)
        setControlEnabled("mnuFileImportMenu", !otherWindowLoaded());
    refreshWindowList();
}

void frmMDIMain::mnuReports_Click() {
    setControlEnabled("mnuReportsLog", GetMarked());
}

void frmMDIMain::mnuTools_Click() {
    if (otherWindowLoaded()) {
        // The utilities and the work on the database are closed while a child window is open.
        for (const char* name : {"mnuToolsRepair", "mnuToolsCompact", "mnuToolsDJ", "mnuToolsCL", "mnuToolsICR"})
            setControlEnabled(name, false);
        return;
    }
    // The rule above disables these submenus, so their own state cannot tell whether the user has
    // the right. The flags set in ApplyAreaRights remember it.
    if (mToolsCL)
        setControlEnabled("mnuToolsCL", true);
    if (mToolsDJ)
        setControlEnabled("mnuToolsDJ", true);
    if (mToolsICR)
        setControlEnabled("mnuToolsICR", true);
    if (gIsAdmin && gUserName.toLower() == "admin") {
        setControlEnabled("mnuToolsRepair", true);
        setControlEnabled("mnuToolsCompact", true);
    }
}

// The list of open child windows at the end of the File menu.
void frmMDIMain::refreshWindowList() {
    auto* file = findChild<QMenu*>("mnuFile");
    for (QAction* action : std::as_const(m_windowList)) {
        file->removeAction(action);
        // The action leaves the menu at once but is deleted later, from the event loop.
        action->deleteLater();
    }
    m_windowList.clear();
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (windows.isEmpty())
        return;
    // The separator is kept in the list as well, so that the next refresh removes it together with
    // the entries.
    m_windowList.append(file->addSeparator());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        // The first nine windows can be chosen by their digit, as in "&1 Title".
        QAction* action = file->addAction(QString("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
        action->setCheckable(true);
        action->setChecked(sub == m_mdi->activeSubWindow());
        // With sub as the context, Qt drops the connection when that window is destroyed, so the
        // pointer held by the lambda is not used afterwards.
        connect(action, &QAction::triggered, sub, [this, sub] {
            m_mdi->setActiveSubWindow(sub);
            if (sub->isMinimized())
                sub->showNormal();
        });
        m_windowList.append(action);
    }
}

// Rights.

void frmMDIMain::SetupUser() {
    try {
        // Must come first: ApplyAreaRights works from the strings read here.
        ReadRightsStrings();
        for (RightsArea area : kRightsAreas)
            ApplyAreaRights(area);
    } catch (...) {
        ReportError("MDIMain - SetupUser");
    }
}

void frmMDIMain::ApplyAreaRights(RightsArea area) {
    const QString& perm = PermString(area);
    // A closed area only disables its controls. The utility rules below are tested in either case.
    if (AreaClosed(perm)) {
        for (const ClosedByArea& rule : ClosedByAreas()) {
            if (rule.area == area)
                setControlEnabled(rule.control, false);
        }
    }
    for (const UtilityItem& rule : UtilityItems()) {
        if (rule.area != area || !rule.allows(perm))
            continue;
        // The item and the submenu that holds it are both enabled, as the item could not be
        // reached otherwise.
        setControlEnabled(rule.item, true);
        setControlEnabled(rule.submenu, true);
        // The conditional below picks one of three flags and sets it; a submenu other than ICR and
        // CL counts as DJ.
        const QString submenu = rule.submenu;
        (submenu == "mnuToolsICR" ? mToolsICR : submenu == "mnuToolsCL" ? mToolsCL : mToolsDJ) = true;
    }
}

QAction* frmMDIMain::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

// A disabled icon-bar button is drawn flat.
void frmMDIMain::setControlEnabled(const QString& name, bool enabled) {
    // The name may be that of a menu item or of an icon button, and menu items are tried first. An
    // unknown name changes nothing.
    if (QAction* action = menuItem(name)) {
        action->setEnabled(enabled);
    } else if (auto* button = findChild<QPushButton*>(name)) {
        button->setEnabled(enabled);
        button->setFlat(!enabled);
    }
}

// File, Windows and Help menus.

void frmMDIMain::mnuFileExit_Click() {
    // Goes through closeEvent, so a child window can still keep the program open.
    close();
}

void frmMDIMain::mnuWindowCascade_Click() {
    m_mdi->cascadeSubWindows();
}

// Tiled horizontally, the windows stand one above the other; tiled vertically, side by side.
void frmMDIMain::mnuWindowHorizontal_Click() {
    tile(Qt::Vertical);
}
void frmMDIMain::mnuWindowVertical_Click() {
    tile(Qt::Horizontal);
}

void frmMDIMain::tile(Qt::Orientation stacking) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        // Minimised windows are not counted, so the others share the whole area.
        if (!sub->isMinimized())
            windows.append(sub);
    }
    if (windows.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        // A maximised window must return to its normal state before it can take a tile.
        windows[i]->showNormal();
        // Multiplying before dividing keeps the rounding small: three windows in a height of 100
        // start at 0, 33 and 66, each 33 high.
        if (stacking == Qt::Vertical)
            windows[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
        else
            windows[i]->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
    }
}

// Minimised child windows line up along the bottom edge.
void frmMDIMain::mnuWindowArrange_Click() {
    const QRect area = m_mdi->viewport()->rect();
    int left = 0;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        // Each window starts where the one before it ends; the row does not wrap at the right
        // edge.
        sub->move(left, area.height() - sub->height());
        left += sub->width();
    }
}

void frmMDIMain::mnuWindowClose_Click() {
    if (otherWindowLoaded())
        m_mdi->closeActiveSubWindow();
}

void frmMDIMain::mnuWindowCloseAll_Click() {
    // A window that refuses to close stays open.
    m_mdi->closeAllSubWindows();
}

void frmMDIMain::mnuWindowIcon_Click() {
    // Qt has already switched the check mark when this runs, so it tells what is wanted. The mark
    // is then set from the bar itself, so that the two agree.
    panVorn->setVisible(menuItem("mnuWindowIcon")->isChecked());
    menuItem("mnuWindowIcon")->setChecked(!panVorn->isHidden());
}

void frmMDIMain::mnuWindowMessage_Click() {
    panConHelp->setVisible(menuItem("mnuWindowMessage")->isChecked());
    menuItem("mnuWindowMessage")->setChecked(!panConHelp->isHidden());
}

// The help topic of the active child window; the main window's own when none is active.
void frmMDIMain::mnuHelpContents_Click() {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub || !sub->widget()) {
        ShowHelpTopic(gHelpContextID);
        return;
    }
    // An F1 key press is sent to the control that has the focus in the child window, or to the
    // form when none has, so the child answers with its own topic. The event queue takes over the
    // new event and deletes it.
    QWidget* target = sub->widget()->focusWidget() ? sub->widget()->focusWidget() : sub->widget();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

void frmMDIMain::mnuHelpHelp_Click() {
    ShowHelpOnHelp();
}

void frmMDIMain::mnuHelpAbout_Click() {
    HourglassOn();
    frmAbout about(this);
    about.exec();
}

void ShowMainWindow() {
    auto* main = new frmMDIMain;
    // Without a window manager nothing maximises the window: it covers the screen's free area then.
    // On a small or scaled screen it asks for no more than that area.
    if (const QScreen* screen = main->screen()) {
        // The minimum is lowered first; otherwise setGeometry would enlarge the window beyond a
        // small screen.
        main->setMinimumSize(main->minimumSize().boundedTo(screen->availableGeometry().size()));
        main->setGeometry(screen->availableGeometry());
    }
    main->showMaximized();
}
