/*
 * Prepares a signed-on program for tests of the communications log and gives them short ways to
 * seed rows, open the window, answer dialogs and read the grid. Dialog handlers are queued first
 * and run when a later click opens the dialog, so answer() or expectDialog() must come before that
 * click. Lock moment, print target and printer are global, so set-up and tear-down put them into a
 * known state.
 */
#include "logfixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/maintenance.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/data/textindex.h"
#include "core/security/workgroup.h"
#include "core/ui/ListWindow.h"
#include "core/ui/ProgramDialog.h"
#include "logs/logswindows.h"
#include "print/PrinterTarget.h"
#include "print/printstate.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>

void CommLogTest::SetUp() {
    SignedOnTest::SetUp();
    {
        // The database as the schema sync leaves it: Search reads the messages through their index.
        MaintenanceConnection maintenance(gDbPath, "text_index");
        // The block closes the maintenance connection before the program goes on to use the
        // database.
        CreateTextIndexes(maintenance.db());
    }
    // The windows are registered and the right to read the defaults is granted before the sign-on,
    // so both are in place when the session starts.
    RegisterLogsWindows();
    administrator().SetPermissions("Users", "DEFAULTS", Rights::Read);
    logIn("admin", "");
    SetLock("", "");
    gLockAll = false;
    gSeconds = false;
    Printer().SetOrientation(1);
    // Output goes to a file in the test's own folder, so nothing reaches a real printer.
    Printer().PrintToFile(pdfPath());
}

// The document is ended and the print target cleared while the folder still exists; the base
// tear-down runs last.
void CommLogTest::TearDown() {
    Printer().EndDoc();
    gPrintTarget = nullptr;
    gPrinting = false;
    SignedOnTest::TearDown();
}

QString CommLogTest::pdfPath() const {
    return folder->file("out.pdf");
}

// Empty arguments stand for no lock: 1901-01-01 at 00:00 lies before the entries. A time must be
// given as "HH:mm"; with seconds it would parse to an invalid time.
void SetLock(const QString& date, const QString& time) {
    gLockDate = date.isEmpty() ? QDate(1901, 1, 1) : QDate::fromString(date, "yyyy-MM-dd");
    gLockTime = time.isEmpty() ? QTime(0, 0) : QTime::fromString(time, "HH:mm");
}

ListWindow* CommLogTest::openLog() {
    frmMDIMain* main = frmMDIMain::instance();
    main->findChild<QAction*>("mnuVornaCL")->trigger();
    return main->MDIClient()->findChild<ListWindow*>("frmCommunication");
}

void SeedEntries(const QList<Entry>& rows) {
    {
        // The handle has to go out of scope before the connection is closed. Empty text becomes
        // Null, and a time is stored with the zero day 1899-12-30 in front.
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        const auto value = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
        for (const Entry& e : rows)
            ExecuteSQL("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) VALUES (?, ?, ?, ?, ?)",
                       {value(e.date), e.time.isEmpty() ? QVariant() : QVariant("1899-12-30 " + e.time),
                        value(e.unitTo), value(e.unitFrom), value(e.message)},
                       db);
    }
    CloseConnection("seed");
}

void CommLogTest::seedQuickText(const QList<std::pair<QString, QString>>& codes) {
    {
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        for (const auto& [code, text] : codes)
            ExecuteSQL("INSERT INTO QTCL (CODE, TEXT) VALUES (?, ?)", {code, text}, db);
    }
    CloseConnection("seed");
}

QStringList CommLogTest::stored() {
    // Null is replaced in the query itself, so an empty string in a column still shows as empty.
    QSqlQuery q = Query("SELECT ifnull(LOG_DATE, '<null>'), ifnull(LOG_TIME, '<null>'), ifnull(UNIT_TO, '<null>'), "
                        "ifnull(UNIT_FR, '<null>'), ifnull(MESSAGE, '<null>') FROM COMMLOG ORDER BY vorna_rowid");
    QStringList rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString()}
                    .join('|');
    return rows;
}

// The notice is taken before OK is clicked, while the box still exists. The cast holds only for
// the program's own dialogs, so other windows need expectDialog().
void CommLogTest::answer() {
    Modal::next([this](QWidget* d) {
        notices.append({d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()});
        Modal::click(d, "cmdOK");
    });
}

void CommLogTest::expectDialog(std::function<void(QWidget*)> act) {
    Modal::next(std::move(act));
}

QStringList CommLogTest::column(ListWindow* window, int column) {
    const QAbstractItemModel* model = window->grid()->model();
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->data(model->index(r, column)).toString();
    return texts;
}

QString CommLogTest::current(ListWindow* window, int column) {
    const QModelIndex index = window->grid()->currentIndex();
    return index.isValid() ? window->grid()->model()->data(index.siblingAtColumn(column)).toString() : "<none>";
}

bool CommLogTest::enabled(ListWindow* window, const QString& button) {
    return window->findChild<QPushButton*>(button)->isEnabled();
}

// Qt ignores click() on a disabled button, so a test that depends on the button being usable
// should check enabled() as well. A dialog opened by the click is finished before this returns.
void CommLogTest::click(ListWindow* window, const QString& button) {
    window->findChild<QPushButton*>(button)->click();
}
