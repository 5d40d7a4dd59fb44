/*
 * Runs the program through its windows, from the making of the database to the signed-on main
 * window. SetUp starts it twice: the first start ends after a notice, then beforeStart may store
 * data, and the second start goes through startAndSignOn. That method chains Main, typeSignOn and
 * mainWindowUp, and signOnAgain takes the same path after leaving by the menu. The query helpers
 * read the database file apart from the windows, so a test sees what was really stored.
 */
#include "support/runningprogram.h"
#include "support/filequery.h"

#include "core/app/frmMDIMain.h"
#include "core/app/startup.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/security/session.h"
#include "program/registerprogram.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace {

// Hidden windows of the same name are passed over; nullptr means that none is on the screen.
QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

// The main window as a user first sees it: shown, laid out, the icon bar placed below the menus
// with its buttons on it.
bool laidOut(frmMDIMain* main) {
    if (!main || !main->isVisible() || !main->windowHandle() || !main->windowHandle()->isExposed())
        return false;
    QWidget* menus = main->menuBar();
    QWidget* icons = main->findChild<QWidget*>("panVorn");
    QWidget* first = main->findChild<QWidget*>("cmdVorn0");
    if (!icons || !icons->isVisible() || !first || menus->height() <= 0)
        return false;
    // QRect's bottom is the last row inside: menus at 0 with a height of 20 end at 19, so an icon
    // bar starting at 20 passes the strict comparison below.
    const int belowMenus = menus->geometry().bottom();
    const QRect button(first->mapTo(main, QPoint()), first->size());
    return icons->geometry().top() > belowMenus && button.top() > belowMenus &&
           main->centralWidget()->geometry().top() > icons->geometry().top() &&
           main->rect().contains(button);
}

} // namespace

void RunningProgram::SetUp() {
    ProgramTest::SetUp();
    RegisterProgram();
    // The first start makes the database from its template, says so, and ends.
    QString notice;
    // Queued before Main is called, because the notice appears while Main is still running and
    // would otherwise wait for an answer.
    User::nextDialog([&](QWidget* d) {
        notice = d->objectName();
        User::press(d, "cmdOK");
    });
    ASSERT_FALSE(Main(folder->path()));
    ASSERT_TRUE(User::dialogsDone());
    ASSERT_EQ(notice, "frmUpgradeA");
    beforeStart();
    // A failed ASSERT in beforeStart leaves that method alone, so SetUp has to look for it and
    // stop by itself.
    if (HasFatalFailure())
        return;
    // The second start shows the log-in window; the account signs on.
    ASSERT_TRUE(startAndSignOn(account, password, 10000)) << "the sign-on did not open the main window laid out";
}

bool RunningProgram::startAndSignOn(const QString& name, const QString& password, int waitMs) {
    if (!Main(folder->path()) || !typeSignOn(name, password))
        return false;
    return mainWindowUp(waitMs);
}

bool RunningProgram::typeSignOn(const QString& name, const QString& password) {
    QWidget* login = topLevel("frmPass");
    EXPECT_NE(login, nullptr) << "no log-in window";
    if (!login)
        return false;
    User::type(User::find(login, "txtName"), name);
    User::key(login, Qt::Key_Return);
    // An empty password is not typed, but the Return that ends its box is still pressed.
    if (!password.isEmpty())
        User::type(User::find(login, "txtPass"), password);
    User::key(login, Qt::Key_Return);
    return true;
}

bool RunningProgram::mainWindowUp(int waitMs) {
    return QTest::qWaitFor([] { return laidOut(frmMDIMain::instance()); }, waitMs);
}

bool RunningProgram::signOnAgain(const QString& name, const QString& password, int waitMs) {
    User::menu("File/Exit");
    return startAndSignOn(name, password, waitMs);
}

void RunningProgram::TearDown() {
    // The window goes first, then the session, and the folder with the database file last, in the
    // base class.
    delete frmMDIMain::instance();
    CloseSession();
    SetTableRightsHook(nullptr);
    ProgramTest::TearDown();
}

qint64 RunningProgram::store(const QString& sql, const QVariantList& binds) {
    return QueryFile(gDbPath, sql, binds).lastKey;
}

QStringList RunningProgram::rows(const QString& sql, const QVariantList& binds) {
    return QueryFile(gDbPath, sql, binds).rows;
}

QString RunningProgram::value(const QString& sql, const QVariantList& binds) {
    const QStringList found = rows(sql, binds);
    // For a first row "12|Smith" the answer is "12".
    return found.isEmpty() ? QString() : found.first().section('|', 0, 0);
}
