/*
 * Puts the roster windows and a recording person editor into a signed-on program, and lets tests
 * store rows, count them and read the grids. SetUp registers both before open() triggers a menu
 * item, and TearDown takes the editor out again. The seeding and counting helpers work over a
 * connection of their own to gDbPath and close it before they return. The window helpers turn a
 * field name into a column and read the grid's model.
 */
#include "rosterfixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/ui/ListWindow.h"
#include "core/ui/ProgramDialog.h"
#include "roster/personneleditor.h"
#include "roster/rosterwindows.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>

void RosterTest::SetUp() {
    SignedOnTest::SetUp();
    RegisterRosterWindows();
    RegisterPersonnelEditor([this](Recordset& rs, int addflag, int nPersonnel, const QString& pid) {
        // The lock file is read before inEditor runs, so an opening records the locks as the
        // editor was called, not what the test's action does to them.
        openings.append({addflag, nPersonnel, pid, personLocks()});
        if (inEditor)
            inEditor(rs);
    });
}

void RosterTest::TearDown() {
    // The callback captures this fixture, so it must not outlive it. The timeout is put back for
    // tests that shortened it, as the delete tests do.
    RegisterPersonnelEditor({});
    SetBusyTimeout(kBusyTimeoutMs);
    SignedOnTest::TearDown();
}

ListWindow* RosterTest::open(const QString& formName) {
    // An account signed on earlier stays, so a test under other rights calls logIn first.
    if (!frmMDIMain::instance())
        logIn("admin", "");
    frmMDIMain* main = frmMDIMain::instance();
    const QMap<QString, QString> items{{"frmPerson", "mnuVornaPhvwtiP"},  {"frmHousing", "mnuVornaPhvwtiH"},
                                       {"frmVehicle", "mnuVornaPhvwtiV"}, {"frmTraffic", "mnuVornaPhvwtiT"},
                                       {"frmWeapon", "mnuVornaPhvwtiW"},  {"frmInterview", "mnuVornaPhvwtiI"}};
    main->findChild<QAction*>(items.value(formName))->trigger();
    return main->MDIClient()->findChild<ListWindow*>(formName);
}

qint64 RosterTest::seedPerson(const QMap<QString, QVariant>& columns) {
    return seed("tblPERSONNEL", columns);
}

qint64 RosterTest::seed(const QString& table, const QMap<QString, QVariant>& columns) {
    qint64 key = 0;
    {
        // The block ends before CloseConnection because Qt wants a connection's QSqlDatabase and
        // QSqlQuery objects gone before it is removed.
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        QStringList marks(columns.size(), "?");
        // QMap gives keys and values in the same order, so the marks meet their columns: LNAME and
        // RATE make "(LNAME, RATE) VALUES (?, ?)". Pass at least one column.
        ExecuteSQL("INSERT INTO " + table + " (" + columns.keys().join(", ") + ") VALUES (" + marks.join(", ") + ")",
                   columns.values(), db);
        // SQLite puts a new rowid above the largest one, so the maximum is the row just stored,
        // unless the columns set a lower key.
        QSqlQuery q = Query("SELECT max(rowid) FROM " + table, {}, db);
        key = q.next() ? q.value(0).toLongLong() : 0;
    }
    CloseConnection("seed");
    return key;
}

void RosterTest::seedRegisters(qint64 pid) {
    {
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        for (int n = 0; n < 2; ++n) {
            ExecuteSQL("INSERT INTO tblVEHICLE (PID, VehPlate) VALUES (?, ?)", {pid, QString("P%1").arg(n)}, db);
            ExecuteSQL("INSERT INTO TRAFFIC (PID, CIT_NO) VALUES (?, ?)", {pid, QString("C%1").arg(n)}, db);
            ExecuteSQL("INSERT INTO WEAPONS (PID, REG_NO) VALUES (?, ?)", {pid, QString("W%1").arg(n)}, db);
            ExecuteSQL("INSERT INTO INTERVW (PID, SITUATION) VALUES (?, ?)", {pid, QString("S%1").arg(n)}, db);
        }
    }
    CloseConnection("seed");
}

int RosterTest::count(const QString& sql, const QVariantList& binds) {
    int n = -1;
    {
        const QSqlDatabase db = OpenConnection("count", gDbPath);
        QSqlQuery q = Query(sql, binds, db);
        n = q.next() ? q.value(0).toInt() : -1;
    }
    CloseConnection("count");
    return n;
}

QStringList RosterTest::personLocks() const {
    const QString file = folder->file("perlock.txt");
    return QFile::exists(file) ? ReadTextLines(file) : QStringList();
}

int RosterTest::fieldColumn(ListWindow* window, const QString& field) {
    // The position among the recordset's fields serves as the grid's column, so both must keep the
    // same order.
    const QStringList fields = window->Data1().FieldNames();
    for (int c = 0; c < fields.size(); ++c) {
        if (fields[c].compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QStringList RosterTest::column(ListWindow* window, const QString& field) {
    const QAbstractItemModel* model = window->grid()->model();
    const int column = fieldColumn(window, field);
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->data(model->index(r, column)).toString();
    return texts;
}

QString RosterTest::current(ListWindow* window, const QString& field) {
    const QModelIndex index = window->grid()->currentIndex();
    return index.isValid() ? window->grid()->model()->data(index.siblingAtColumn(fieldColumn(window, field))).toString()
                           : "<none>";
}

bool RosterTest::enabled(ListWindow* window, const QString& button) {
    return window->findChild<QPushButton*>(button)->isEnabled();
}

void RosterTest::click(ListWindow* window, const QString& button) {
    window->findChild<QPushButton*>(button)->click();
}

void RosterTest::answer(const QString& button) {
    Modal::next([this, button](QWidget* d) {
        // Noted before the click, which may close the box. The cast needs a ProgramDialog, so a
        // QMessageBox is answered through Modal::next instead.
        shown.append({d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()});
        Modal::click(d, button);
    });
}
