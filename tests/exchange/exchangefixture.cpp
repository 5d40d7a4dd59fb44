/*
 * Gives the exchange tests a fixed day, a site code and known rights, and helpers that answer
 * dialogs. Handlers are queued before the action that opens a dialog; when they run they append to
 * the fixture's lists, which the test reads afterwards. Database helpers use short connections of
 * their own.
 */
#include "exchangefixture.h"
#include "support/filequery.h"
#include "support/modal.h"

#include "core/app/childwindows.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/security/workgroup.h"
#include "core/ui/ProgramDialog.h"
#include "exchange/exchangewindows.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

// Compares only with the last text noted, so the paints A, A, B, A leave A, B, A. Returning false
// lets the label go on to paint itself.
bool PaintedTexts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const QString text = static_cast<QLabel*>(watched)->text();
        if (texts.isEmpty() || texts.constLast() != text)
            texts << text;
    }
    return false;
}

void ExchangeTest::SetUp() {
    SignedOnTest::SetUp();
    RegisterExchangeWindows();
    Clock::setNow(QDateTime(QDate(2024, 1, 31), QTime(12, 0)));
    gUIC = "N0001";
    administrator().SetPermissions("Users", "DEFAULTS", Rights::Read);
}

void ExchangeTest::TearDown() {
    // The lock date is a global, so a test that moves it would otherwise affect the next one.
    gLockDate = QDate(1901, 1, 1);
    SignedOnTest::TearDown();
}

void ExchangeTest::signOnAdmin() {
    logIn("admin", "");
}

void ExchangeTest::signOnWith(const QString& table, quint32 rights) {
    addUser("pat");
    // The rights of the Users group on the table are cleared first, so that only those given to
    // pat count. Both are set before the log-in.
    administrator().SetPermissions("Users", table, 0);
    administrator().SetPermissions("pat", table, rights);
    logIn("pat");
}

void ExchangeTest::seed(const QString& table, const QStringList& columns, const QList<QVariantList>& rows) {
    {
        // The block ends the handle's life before the connection is closed.
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        // Three columns give "?, ?, ?"; each row must hold as many values as there are columns.
        const QString marks = QStringList(columns.size(), "?").join(", ");
        for (const QVariantList& row : rows)
            ExecuteSQL("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + marks + ")", row, db);
    }
    CloseConnection("seed");
}

QStringList ExchangeTest::rows(const QString& path, const QString& sql) {
    return QueryFile(path, sql, {}, "<null>").rows;
}

void ExchangeTest::open(const QString& formName, std::function<void(QWidget*)> act,
                        const std::function<void()>& answers) {
    // The handlers are queued before show() runs, that of the utility dialog ahead of those for
    // the dialogs it opens.
    Modal::next(std::move(act));
    if (answers)
        answers();
    const MainCommand show = FindCommand(formName);
    ASSERT_TRUE(show) << formName.toStdString();
    show();
}

void ExchangeTest::typeAndLeave(QWidget* d, const QString& name, const QString& text) {
    // Only an active window gives its box the keyboard focus, and the Tab must really move that
    // focus for the leaving rules to run.
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    auto* box = d->findChild<QLineEdit*>(name);
    box->setFocus();
    QTest::qWait(0);
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::qWait(0);
}

void ExchangeTest::answerFile(const QString& path) {
    Modal::next([this, path](QWidget* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr) << d->objectName().toStdString();
        EXPECT_EQ(d->objectName(), "cdgCommonDlg");
        proposals << Modal::text(d, "fileNameEdit");
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        Modal::setText(d, "fileNameEdit", path);
        // QFileDialog makes accept() protected; the call through QDialog is allowed and, being
        // virtual, still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
}

void ExchangeTest::answerMessage(bool ok) {
    Modal::next([this, ok](QWidget* d) {
        messages << QString("%1: %2 (%3)")
                        .arg(d->windowTitle(), Modal::text(d, "lblmsg"))
                        .arg(static_cast<ProgramDialog*>(d)->helpId());
        Modal::click(d, ok ? "cmdOK" : "cmdCancel");
    });
}

void ExchangeTest::answerError() {
    Modal::next([this](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr) << d->objectName().toStdString();
        // Keeps what follows the first marker; a text without the marker notes an empty tag. The
        // marker must match the box's spelling exactly.
        errors << box->text().section("Error funtion: ", 1).trimmed();
        errorTexts << box->text();
        box->accept();
    });
}

QString ExchangeTest::status() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* panel = w->findChild<QLabel*>("panMsg"))
            return panel->text();
    return "<no message line>";
}
