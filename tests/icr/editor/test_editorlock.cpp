/*
 * Checks that a report open in the editor holds one line in icrlock.txt, and that the line and
 * gICRScaleMode are given up however the editor closes. The tests open the report list from the
 * main menu, register a handler for the next modal window and only then click Edit. In the first
 * test the handler inspects the lock while the editor is up and then closes it; the second writes
 * another user's line beforehand and expects a message instead of an editor.
 */
#include "editorfixture.h"

#include "core/app/frmMDIMain.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/lockfiles.h"
#include "icr/list/frmICR.h"
#include "print/printstate.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QStringList LockLines() {
    const QString file = gAppPath + "icrlock.txt";
    // A missing file reads as no locks, so the checks hold whether the last release empties the
    // file or removes it.
    return QFile::exists(file) ? ReadTextLines(file) : QStringList();
}

// Lets the program's event loop run once more after a test made it quit.
void ResumeEventLoops() {
    // The zero timer fires only once exec() runs, so this loop ends by itself; leaving exec() also
    // clears the quit state that would make later nested loops return at once.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(EditorTest, EveryWayOutOfTheEditorGivesUpTheReportsLineAndTheScaleMode) {
    struct Way {
        const char* name;
        std::function<void(frmICRAdd*)> close;
    };
    const Way ways[] = {
        {"OK", [](frmICRAdd* w) { w->findChild<QPushButton*>("cmdOK")->click(); }},
        {"Cancel", [](frmICRAdd* w) { w->findChild<QPushButton*>("cmdCancel")->click(); }},
        {"Esc", [](frmICRAdd* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", [](frmICRAdd* w) { w->close(); }},
        {"a changed report by the close box",
         [](frmICRAdd* w) {
             QTest::keyClicks(w->findChild<QPlainTextEdit*>("txtICR_12"), "x");
             w->close();
         }},
        {"the program quitting", [](frmICRAdd*) { QCoreApplication::exit(0); }},
    };
    const qint64 id = seedReport();
    const QString line = QString::number(id) + "  from " + gUserName;
    frmMDIMain::instance()->findChild<QAction*>("mnuVornaICR")->trigger();
    auto* list = frmMDIMain::instance()->MDIClient()->findChild<frmICR*>("frmICR");
    ASSERT_NE(list, nullptr);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Turns null when the editor is destroyed, where a plain pointer would dangle.
        QPointer<QWidget> editor;
        Modal::next([&](QWidget* d) {
            editor = d;
            EXPECT_EQ(LockLines(), QStringList{line});
            EXPECT_TRUE(gICRScaleMode);
            {
                // The name is swapped only while the second lock is built, so the editor still
                // closes under its own name; the inner block destroys that lock before the editor
                // closes.
                const QString me = gUserName;
                gUserName = "OTHER";
                const IcrLockLine second(QString::number(id));
                gUserName = me;
                EXPECT_TRUE(second.heldElsewhere()) << "a second workstation cannot take the line";
                EXPECT_EQ(second.holder(), me);
            }
            way.close(static_cast<frmICRAdd*>(d));
        });
        list->findChild<QPushButton*>("cmdEdit")->click();
        ASSERT_TRUE(Modal::allDone());
        EXPECT_TRUE(editor.isNull()) << "the editor has closed";
        EXPECT_EQ(LockLines(), QStringList());
        EXPECT_FALSE(gICRScaleMode);
    }
    ResumeEventLoops();
}

TEST_F(EditorTest, AReportOpenElsewhereIsNotOpenedAgain) {
    const qint64 id = seedReport();
    WriteTextLines(gAppPath + "icrlock.txt", {QString::number(id) + "  from ANN"});
    frmMDIMain::instance()->findChild<QAction*>("mnuVornaICR")->trigger();
    auto* list = frmMDIMain::instance()->MDIClient()->findChild<frmICR*>("frmICR");
    QString told;
    Modal::next([&](QWidget* d) {
        told = d->objectName() + ": " + Modal::text(d, "lblmsg");
        Modal::click(d, "cmdOK");
    });
    list->findChild<QPushButton*>("cmdEdit")->click();
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(told, "frmMsgBox: This record is currently open for use by ANN.");
    EXPECT_EQ(LockLines(), QStringList{QString::number(id) + "  from ANN"});
    EXPECT_FALSE(gICRScaleMode);
}

} // namespace
