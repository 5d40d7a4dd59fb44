/*
 * Builds on the signed-on fixture to drive list windows: menu actions open them in the main
 * window's MDI area, and their grids are read through the model. An answer to a dialog has to be
 * queued before the click or key that raises the dialog, since its handler runs while that dialog
 * is open. What the handlers saw collects in two lists of the fixture, which a test reads
 * afterwards.
 */
#include "listfixture.h"
#include "support/modal.h"

#include "config/configwindows.h"
#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"
#include "core/ui/ProgramDialog.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QTest>

void ListWindowTest::SetUp() {
    SignedOnTest::SetUp();
    RegisterConfigWindows();
    // Every user reads the program defaults at log-in, as the default rights allow.
    administrator().SetPermissions("Users", "DEFAULTS", Rights::Read);
}

void ListWindowTest::TearDown() {
    // Help windows are top-level widgets, not children of the main window, so one that a test left
    // open is closed here before the base class tears down.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmHelp")
            w->close();
    }
    SignedOnTest::TearDown();
}

ListWindow* ListWindowTest::open(const QString& menuItem, const QString& formName) {
    frmMDIMain* main = frmMDIMain::instance();
    main->findChild<QAction*>(menuItem)->trigger();
    // Gives nullptr when the MDI area holds no list window of that name.
    return main->MDIClient()->findChild<ListWindow*>(formName);
}

void ListWindowTest::seedLocations(const QList<std::pair<QString, QString>>& rows) {
    {
        // The inner scope destroys this handle before CloseConnection runs; Qt wants no handle in
        // use when a connection is removed.
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        for (const auto& [code, place] : rows)
            ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES (?, ?)", {code, place}, db);
    }
    CloseConnection("seed");
}

QStringList ListWindowTest::column(ListWindow* window, int column) {
    const QAbstractItemModel* model = window->grid()->model();
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->data(model->index(r, column)).toString();
    return texts;
}

QString ListWindowTest::current(ListWindow* window, int column) {
    const QModelIndex index = window->grid()->currentIndex();
    return index.isValid() ? window->grid()->model()->data(index.siblingAtColumn(column)).toString() : "<none>";
}

bool ListWindowTest::enabled(ListWindow* window, const QString& button) {
    return window->findChild<QPushButton*>(button)->isEnabled();
}

void ListWindowTest::key(ListWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->grid(), key, modifiers);
}

void ListWindowTest::answer(const QString& button) {
    Modal::next([this, button](QWidget* d) {
        // Read before the click, which may close the box.
        shown.append({d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()});
        Modal::click(d, button);
    });
}

void ListWindowTest::expectDialog(std::function<void(QWidget*)> act) {
    Modal::next([this, act](QWidget* d) {
        opened << d->objectName();
        act(d);
    });
}
