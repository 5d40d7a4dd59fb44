/*
 * Runs the signed-on program with a fixed clock and drives the ICR list through its own menu
 * entry, grid and buttons. A callback registered in place of the editor records what the list
 * passes to it, while rows are written and counted over separate short-lived connections. Handlers
 * for message boxes and password prompts are queued before the step that opens the dialog, and
 * what they see gathers in the fixture's members for the test to check.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/textfile.h"
#include "core/security/sitedata.h"
#include "core/ui/ProgramDialog.h"
#include "icr/list/frmICR.h"
#include "icr/list/icrentries.h"
#include "icr/list/icrstate.h"
#include "icr/list/icrwindows.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

void IcrListTest::SetUp() {
    SignedOnTest::SetUp();
    RegisterIcrWindows();
    Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    // The lock file is read inside the callback, so the record holds its lines as they stand while
    // the editor is open; a missing file counts as no lines. The call is recorded before
    // whileEditing runs, so that hook already finds its own entry in editorCalls.
    RegisterIcrEditor([this](Recordset& rs, int mode, qint64 id, const QString& incidNo, const QString& author) {
        const QStringList locks = QFile::exists(lockFile()) ? ReadTextLines(lockFile()) : QStringList();
        editorCalls.append({mode, id, incidNo, author, gICRScaleMode, gICREditable, locks});
        if (whileEditing)
            whileEditing(rs);
    });
    // Every user reads the program defaults at log-in, as the default rights allow.
    administrator().SetPermissions("Users", "DEFAULTS", Rights::Read);
}

void IcrListTest::TearDown() {
    // The registered callback captures this fixture, so it is replaced by an empty one before the
    // fixture goes away.
    RegisterIcrEditor({});
    RegisterIcrFind({});
    RegisterIcrSearch({});
    UnregisterPagePrintMethod(20, this);
    SignedOnTest::TearDown();
    gORI.clear();
    gUIC.clear();
}

void IcrListTest::addAccount(const QString& name, const QStringList& groups) {
    addUser(name, groups);
    QStringList tables;
    for (int t = 0; t < kTableCount; ++t)
        tables << gTableDefs[t].Name;
    administrator().SetPermissions(name, tables, Rights::Read | Rights::Insert | Rights::Update | Rights::Delete);
}

void IcrListTest::signOnAs(const QString& name) {
    logIn(name, name.compare("admin", Qt::CaseInsensitive) == 0 ? "" : "1");
    gUIC = "12";
    gORI = "N0001";
}

frmICR* IcrListTest::openList() {
    frmMDIMain* main = frmMDIMain::instance();
    main->findChild<QAction*>("mnuVornaICR")->trigger();
    return main->MDIClient()->findChild<frmICR*>("frmICR");
}

qint64 IcrListTest::seed(const QString& table, const QVariantMap& values) {
    qint64 key = 0;
    {
        // The inner block ends the life of the query and the database handle before the connection
        // is closed; Qt expects neither to be in use when a connection is removed.
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << "?";
        // keys() and values() of a QVariantMap both follow ascending key order, so names and binds
        // pair up: {B: 2, A: 1} gives (A,B) with 1, 2. Only the values are bound; table and column
        // names become part of the SQL.
        QSqlQuery q = PrepareBound(
            db, "INSERT INTO " + table + " (" + values.keys().join(',') + ") VALUES (" + marks.join(',') + ")",
            values.values());
        EXPECT_TRUE(q.exec()) << table.toStdString();
        key = q.lastInsertId().toLongLong();
    }
    CloseConnection("seed");
    return key;
}

int IcrListTest::count(const QString& sql, const QVariantList& binds) {
    // Stays -1 when the query fails or yields no row, which keeps a failure apart from a true
    // count of 0.
    int n = -1;
    {
        const QSqlDatabase db = OpenConnection("count", gDbPath);
        QSqlQuery q = PrepareBound(db, sql, binds);
        if (q.exec() && q.next())
            n = q.value(0).toInt();
    }
    CloseConnection("count");
    return n;
}

QStringList IcrListTest::shown(frmICR* w, int visualColumn) {
    const QAbstractItemModel* model = w->grid()->model();
    // The header turns the position on screen into the model's column, so the result follows
    // columns that were moved.
    const int column = w->grid()->horizontalHeader()->logicalIndex(visualColumn);
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->data(model->index(r, column)).toString();
    return texts;
}

bool IcrListTest::enabled(frmICR* w, const QString& button) {
    return w->findChild<QPushButton*>(button)->isEnabled();
}

void IcrListTest::click(frmICR* w, const QString& button) {
    w->findChild<QPushButton*>(button)->click();
}

void IcrListTest::answer(const QString& button) {
    Modal::next([this, button](QWidget* d) {
        // What the box shows is noted before the click, since the click may close it. The cast is
        // unchecked: the next dialog must be a ProgramDialog.
        messages.append({d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()});
        Modal::click(d, button);
    });
}

void IcrListTest::answerError() {
    Modal::next([this](QWidget* d) {
        errors << qobject_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
}

void IcrListTest::typePassword(const QString& text) {
    Modal::next([this, text](QWidget* d) {
        ++prompts;
        EXPECT_EQ(d->windowTitle(), "Password protected");
        auto* box = d->findChild<QLineEdit*>("txtInput");
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

QString IcrListTest::lockFile() const {
    return folder->file("icrlock.txt");
}
