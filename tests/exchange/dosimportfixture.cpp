/*
 * Runs the DOS import through the main window's File menu and collects what its dialogs say. A
 * test starts from emptied tables and queues its answers; only then is the menu action triggered,
 * because the dialogs open and want their answers during that call.
 */
#include "dosimportfixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/ui/ProgramDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void DosFileImport::SetUp() {
    ExchangeTest::SetUp();
    ASSERT_TRUE(dos.isValid());
    signOnAdmin();
    frmMDIMain::instance()->findChild<QLabel*>("panMsg")->installEventFilter(&painted);
    // The copies' tables start empty, so that only the table a test fills asks its question.
    onDatabase({"DELETE FROM COMMLOG", "DELETE FROM JOURNAL", "DELETE FROM LOCATION", "DELETE FROM STATUS",
                "DELETE FROM OFFICER", "DELETE FROM COMMAND", "DELETE FROM LEAVE", "DELETE FROM QTCL",
                "DELETE FROM QUICKTXT", "DELETE FROM DEFAULTS", "DELETE FROM tblPERSONNEL", "DELETE FROM tblVEHICLE",
                "DELETE FROM WEAPONS", "DELETE FROM TRAFFIC", "DELETE FROM INTERVW"});
}

void DosFileImport::onDatabase(const QStringList& statements) {
    {
        // The handle lives in its own block: Qt requires that no QSqlDatabase still refers to a
        // connection when it is removed.
        const QSqlDatabase db = OpenConnection("setup", gDbPath);
        for (const QString& sql : statements)
            ExecuteSQL(sql, {}, db);
    }
    CloseConnection("setup");
}

QStringList DosFileImport::live(const QString& sql) {
    return rows(gDbPath, sql);
}

void DosFileImport::importFile(const QString& path, const QStringList& answers) {
    // Queued first because the file dialog opens before the message boxes.
    answerFile(path);
    for (const QString& answer : answers) {
        if (answer == "error") {
            answerError();
            continue;
        }
        // The answer is captured by value, since the handler runs after this loop has ended.
        Modal::next([this, answer](QWidget* d) {
            messages << QString("%1: %2 (%3)")
                            .arg(d->windowTitle(), Modal::text(d, "lblmsg"))
                            .arg(static_cast<ProgramDialog*>(d)->helpId());
            if (answer == "close")
                d->close();
            else
                Modal::click(d, answer);
        });
    }
    // The menu is not really opened here, so its signal is sent by hand before the enabled state
    // is read.
    emit frmMDIMain::instance()->findChild<QMenu*>("mnuFile")->aboutToShow();
    ASSERT_TRUE(frmMDIMain::instance()->findChild<QAction*>("mnuFileImportMenu")->isEnabled());
    frmMDIMain::instance()->findChild<QAction*>("mnuFileImport")->trigger();
    EXPECT_TRUE(Modal::allDone());
}
