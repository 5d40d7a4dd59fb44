/*
 * Prepares a signed-on session for the person editor's tests and drives the editor through queued
 * dialog actions. SetUp registers the windows and diverts reported errors into a list, and
 * TearDown puts the shared settings back. A test usually stores a person with seedPerson, works on
 * it through edit, and then reads the row back with stored. Whatever is to act on a modal window
 * must be queued before the call that opens it.
 */
#include "personeditorfixture.h"
#include "support/discardanswer.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/ListWindow.h"
#include "core/ui/errorbox.h"
#include "roster/editor/personneleditorwindow.h"
#include "roster/personneleditor.h"
#include "roster/rosterwindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QSqlQuery>

void PersonEditorTest::SetUp() {
    SignedOnTest::SetUp();
    RegisterRosterWindows();
    RegisterPersonnelEditorWindow();
    logIn("admin", "");
    // The list is static and outlives each test, so errors of an earlier test must be emptied out
    // here.
    errors().clear();
    SetErrorPresenter([](const QString& message) { errors() << message; });
}

void PersonEditorTest::TearDown() {
    // Checked before the reset, which would otherwise hide an action that a test queued in vain.
    EXPECT_TRUE(Modal::allDone(100)) << "a queued dialog action never ran";
    Modal::reset();
    InstallErrorBox();
    RegisterPersonnelEditor({});
    // A test may have shortened the timeout, and the next one must start with the normal value.
    SetBusyTimeout(kBusyTimeoutMs);
    SignedOnTest::TearDown();
}

QStringList& PersonEditorTest::errors() {
    static QStringList list;
    return list;
}

qint64 PersonEditorTest::seedPerson(const QVariantMap& columns) {
    // One mark for each column: LastName and UIC give "(LastName,UIC) VALUES (?,?)". The map
    // returns keys and values in the same key order, so each value meets its own column.
    QStringList marks(columns.size(), "?");
    const QString sql = columns.isEmpty() ? QString("INSERT INTO tblPERSONNEL DEFAULT VALUES")
                                          : "INSERT INTO tblPERSONNEL (" + columns.keys().join(',') + ") VALUES (" +
                                                marks.join(',') + ")";
    QSqlQuery q = PrepareBound(Db(), sql, columns.values());
    EXPECT_TRUE(q.exec());
    return q.lastInsertId().toLongLong();
}

QString PersonEditorTest::stored(qint64 pid, const QString& column) {
    // A column name cannot be bound as a parameter, so it is joined into the text and must be a
    // plain column name.
    QSqlQuery q = Query("SELECT " + column + " FROM tblPERSONNEL WHERE PID = ?", {pid});
    if (!q.next())
        return "<no row>";
    return q.value(0).isNull() ? QString("<null>") : q.value(0).toString();
}

void PersonEditorTest::edit(qint64 pid, const std::function<void(frmPersonnelAdd*)>& act, int nPersonnel) {
    Recordset rs("SELECT * FROM tblPERSONNEL WHERE PID = ?", {pid});
    // Queued before Display, so that it is waiting when the editor opens. The cast is unchecked:
    // the next modal window has to be the editor.
    Modal::next([&](QWidget* d) {
        auto* editor = static_cast<frmPersonnelAdd*>(d);
        act(editor);
        if (d->isVisible()) {
            // Cancel asks about discarding only when something changed, so the answer is queued
            // only then; otherwise it would be left over for a later dialog.
            if (editor->changed())
                AnswerDiscard();
            Modal::click(d, "cmdCancel");
        }
    });
    frmPersonnelAdd editor;
    editor.Display(rs, 2, nPersonnel, QString::number(pid));
    EXPECT_TRUE(Modal::allDone());
}

ListWindow* PersonEditorTest::open(const QString& formName) {
    frmMDIMain* main = frmMDIMain::instance();
    // Any name other than "frmPerson" triggers the second menu item.
    main->findChild<QAction*>(formName == "frmPerson" ? "mnuVornaPhvwtiP" : "mnuVornaPhvwtiH")->trigger();
    return main->MDIClient()->findChild<ListWindow*>(formName);
}

void PersonEditorTest::answer(const QString& button) {
    // The button is captured by value because this method returns before the message box appears.
    Modal::next([this, button](QWidget* d) {
        shown << d->windowTitle() + ": " + Modal::text(d, "lblmsg");
        Modal::click(d, button);
    });
}

QLineEdit* Box(frmPersonnelAdd* w, const QString& name) {
    return w->findChild<QLineEdit*>(name);
}

QComboBox* Combo(frmPersonnelAdd* w, int index) {
    return w->findChild<QComboBox*>("cmbPerAdd_" + QString::number(index));
}

QCheckBox* Check(frmPersonnelAdd* w, const QString& name) {
    return w->findChild<QCheckBox*>(name);
}

QStringList Ticked(frmPersonnelAdd* w) {
    QStringList names;
    for (auto* box : w->findChildren<QCheckBox*>())
        if (box->isChecked())
            names << box->objectName();
    // Sorted so that expected lists need not follow the order in which the boxes were created.
    names.sort();
    return names;
}

void Focus(frmPersonnelAdd* w, QWidget* control) {
    w->activateWindow();
    control->setFocus();
    // Lets pending activation and focus events be handled before the caller types or checks
    // anything.
    QApplication::processEvents();
}
