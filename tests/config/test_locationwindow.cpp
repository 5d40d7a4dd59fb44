#include "listfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"
#include "support/rightletters.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/security/rights.h"
#include "core/security/workgroup.h"
#include "core/ui/ListWindow.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/help.h"
#include "print/printstate.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

class LocationWindow : public ListWindowTest {
protected:
    ListWindow* openLocations() { return open("mnuSetupRTLocations", "frmLocation"); }
    QString place(const QString& code) {
        QSqlQuery q = Query("SELECT ifnull(PLACE, '<null>') FROM LOCATION WHERE CODE = ?", {code});
        return q.next() ? q.value(0).toString() : QString("<none>");
    }
    void clickHeading(ListWindow* w, int section) {
        QHeaderView* header = w->grid()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
    // A double click on a row of the grid: the click, then the second press.
    void doubleClick(ListWindow* w, int row) {
        const QPoint at = w->grid()->visualRect(w->grid()->model()->index(row, 0)).center();
        QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w->grid()->viewport(), Qt::LeftButton, {}, at);
    }
    // Adds a row through the record dialog, typing into its two boxes.
    void addThroughDialog(ListWindow* w, const QString& code, const QString& name) {
        expectDialog([=](QWidget* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_0"), code);
            QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_1"), name);
            Modal::click(d, "cmdOK");
        });
        w->findChild<QPushButton*>("cmdAdd")->click();
    }
    // Asserts that no dialog opens while the action runs.
    void expectNoDialog(const std::function<void()>& action) {
        opened.clear();
        expectDialog([](QWidget* d) { d->close(); });
        action();
        EXPECT_TRUE(opened.isEmpty()) << opened.join(',').toStdString();
        Modal::reset();
        opened.clear();
    }
};

TEST_F(LocationWindow, AdminListsAddsEditsSortsAndDeletes) {
    logIn("admin", "");
    seedLocations({{"BBB", "Gate 2"}, {"AAA", "Zulu Pier"}, {"CCC", "Armory"}});
    ListWindow* w = openLocations();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Location Codes");
    EXPECT_EQ(w->grid()->model()->headerData(1, Qt::Horizontal).toString(), "Location name");
    EXPECT_EQ(column(w), (QStringList{"AAA", "BBB", "CCC"}));
    EXPECT_EQ(current(w), "CCC");

    addThroughDialog(w, "ddde", ""); // capitals; the fourth letter is refused
    EXPECT_EQ(column(w), (QStringList{"AAA", "BBB", "CCC", "DDD"}));
    EXPECT_EQ(current(w), "DDD");
    EXPECT_EQ(place("DDD"), "<null>");

    QString editedCode, title;
    expectDialog([&](QWidget* d) {
        title = d->windowTitle();
        editedCode = Modal::text(d, "txtAdd_0");
        Modal::setText(d, "txtAdd_1", "Depot");
        Modal::click(d, "cmdOK");
    });
    w->findChild<QPushButton*>("cmdEdit")->click();
    EXPECT_EQ(title, "Location Code / Description");
    EXPECT_EQ(editedCode, "DDD");
    EXPECT_EQ(place("DDD"), "Depot");
    EXPECT_EQ(column(w, 1).last(), "Depot");

    // A double click on a row edits it.
    expectDialog([&](QWidget* d) {
        editedCode = Modal::text(d, "txtAdd_0");
        Modal::click(d, "cmdCancel");
    });
    doubleClick(w, 1);
    EXPECT_EQ(editedCode, "BBB");

    clickHeading(w, 1);
    EXPECT_EQ(column(w), (QStringList{"CCC", "DDD", "BBB", "AAA"}));
    EXPECT_EQ(current(w), "CCC");
    clickHeading(w, 1);
    EXPECT_EQ(column(w), (QStringList{"CCC", "DDD", "BBB", "AAA"}));

    // The menu item brings the open window forward with its order and current row.
    w->grid()->setCurrentIndex(w->grid()->model()->index(2, 0));
    EXPECT_EQ(openLocations(), w);
    EXPECT_EQ(current(w), "BBB");

    // Delete asks first; the row after the deleted one becomes current, or the new last row.
    opened.clear();
    expectDialog([](QWidget* d) { Modal::click(d, "cmdCancel"); });
    w->findChild<QPushButton*>("cmdDelete")->click();
    EXPECT_EQ(column(w).size(), 4);
    int helpId = 0;
    expectDialog([&](QWidget* d) {
        helpId = static_cast<ProgramDialog*>(d)->helpId();
        Modal::click(d, "cmdOK");
    });
    w->findChild<QPushButton*>("cmdDelete")->click();
    EXPECT_EQ(helpId, 7130);
    EXPECT_EQ(opened, (QStringList{"frmDele", "frmDele"}));
    EXPECT_EQ(column(w), (QStringList{"CCC", "DDD", "AAA"}));
    EXPECT_EQ(current(w), "AAA");
    EXPECT_EQ(place("BBB"), "<none>");
    expectDialog([](QWidget* d) { Modal::click(d, "cmdOK"); });
    w->findChild<QPushButton*>("cmdDelete")->click();
    EXPECT_EQ(column(w), (QStringList{"CCC", "DDD"}));
    EXPECT_EQ(current(w), "DDD");
}

TEST_F(LocationWindow, AnEmptyTableDisablesTheRowButtonsOfItsOwnWindowOnly) {
    logIn("admin", "");
    ExecuteSQL("INSERT INTO STATUS (CODE, TEXT) VALUES ('O', 'Open')");
    ListWindow* locations = openLocations();
    for (const char* button : {"cmdDelete", "cmdEdit", "cmdPrint"})
        EXPECT_FALSE(enabled(locations, button)) << button;
    EXPECT_TRUE(enabled(locations, "cmdAdd"));
    EXPECT_TRUE(locations->findChild<QPushButton*>("cmdDelete")->isFlat());
    expectNoDialog([&] { locations->findChild<QPushButton*>("cmdPrint")->click(); });

    // A cancelled Add leaves them disabled.
    expectDialog([](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_0"), "x");
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    locations->findChild<QPushButton*>("cmdAdd")->click();
    EXPECT_FALSE(enabled(locations, "cmdDelete"));

    // An Add in another window with rows does not stand in for this window's first row.
    ListWindow* status = open("mnuSetupRTStatus", "frmStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->ButtonsEnabled());
    addThroughDialog(status, "c", "Closed");
    EXPECT_EQ(column(status), (QStringList{"O", "C"}));
    addThroughDialog(locations, "gt1", "Gate 1");
    for (const char* button : {"cmdDelete", "cmdEdit", "cmdPrint"})
        EXPECT_TRUE(enabled(locations, button)) << button;
    EXPECT_FALSE(locations->findChild<QPushButton*>("cmdDelete")->isFlat());

    expectDialog([](QWidget* d) { Modal::click(d, "cmdOK"); });
    locations->findChild<QPushButton*>("cmdDelete")->click();
    EXPECT_TRUE(column(locations).isEmpty());
    for (const char* button : {"cmdDelete", "cmdEdit", "cmdPrint"})
        EXPECT_FALSE(enabled(locations, button)) << button;
    EXPECT_TRUE(enabled(status, "cmdDelete"));
}

TEST_F(LocationWindow, AViewOnlyUserCanChangeNothing) {
    addUser("vic");
    for (const char* account : {"vic", "Users"})
        administrator().SetPermissions(account, QStringList{"COMMAND", "LOCATION"}, R);
    seedLocations({{"AAA", "Gate"}});
    logIn("vic");
    EXPECT_EQ(gPermCommand, "ffft");
    ListWindow* w = openLocations();
    EXPECT_EQ(column(w), QStringList{"AAA"});
    for (const char* button : {"cmdAdd", "cmdDelete", "cmdEdit"})
        EXPECT_FALSE(enabled(w, button)) << button;
    for (const char* button : {"cmdPrint", "cmdHelp", "cmdExit"})
        EXPECT_TRUE(enabled(w, button)) << button;
    expectNoDialog([&] {
        for (Qt::Key k : {Qt::Key_A, Qt::Key_D, Qt::Key_E, Qt::Key_Delete})
            key(w, k);
        doubleClick(w, 0);
    });

    // The data layer refuses every write to the table all the same.
    const auto errorOf = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const AppError& e) {
            return e.number();
        }
        return 0;
    };
    Recordset& rs = w->Data1();
    EXPECT_EQ(errorOf([&] { rs.AddNew(); }), kErrNoInsertPermission);
    EXPECT_EQ(errorOf([&] {
                  rs.setField("PLACE", "changed");
                  rs.Update();
              }),
              kErrNoUpdatePermission);
    rs.CancelUpdate();
    EXPECT_EQ(errorOf([&] { rs.Delete(); }), kErrNoDeletePermission);
    EXPECT_EQ(errorOf([] { ExecuteSQL("DELETE FROM LOCATION"); }), kErrNoDeletePermission);
    EXPECT_EQ(place("AAA"), "Gate");
}

TEST_F(LocationWindow, AUserWhoMayOnlyAddGetsRowButtonsBackWithoutDeleteAndEdit) {
    addUser("ann");
    administrator().SetPermissions("ann", "COMMAND", R | I);
    administrator().SetPermissions("Users", QStringList{"COMMAND", "LOCATION"}, R | I);
    logIn("ann");
    EXPECT_EQ(gPermCommand, "tfft");
    ListWindow* w = openLocations();
    addThroughDialog(w, "aaa", "Gate");
    EXPECT_TRUE(enabled(w, "cmdPrint"));
    EXPECT_FALSE(enabled(w, "cmdDelete"));
    EXPECT_FALSE(enabled(w, "cmdEdit"));
    expectNoDialog([&] {
        key(w, Qt::Key_D);
        key(w, Qt::Key_E);
    });
    expectDialog([](QWidget* d) { d->close(); });
    key(w, Qt::Key_P);
    EXPECT_EQ(opened, QStringList{"frmPrintPreview"});
}

TEST_F(LocationWindow, KeyLettersPressTheirButtonsWithoutAlt) {
    logIn("admin", "");
    seedLocations({{"BBB", "Armory"}, {"AAA", "Zulu Pier"}});
    ListWindow* w = openLocations();
    const auto cancel = [](QWidget* d) { Modal::click(d, "cmdCancel"); };

    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                            Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        for (Qt::Key k : {Qt::Key_A, Qt::Key_D, Qt::Key_E}) {
            expectDialog(cancel);
            key(w, k, modifiers);
        }
    }
    expectDialog(cancel);
    key(w, Qt::Key_Delete);
    EXPECT_EQ(opened, (QStringList{"frmAddLocation", "frmDele", "frmAddLocation", "frmAddLocation", "frmDele",
                                   "frmAddLocation", "frmAddLocation", "frmDele", "frmAddLocation", "frmDele"}));
    opened.clear();
    EXPECT_EQ(column(w).size(), 2);

    // Alt+letter does nothing; neither do the letters of buttons the window lacks.
    expectNoDialog([&] {
        for (Qt::Key k : {Qt::Key_A, Qt::Key_D, Qt::Key_E, Qt::Key_P, Qt::Key_C})
            key(w, k, Qt::AltModifier);
        for (Qt::Key k : {Qt::Key_K, Qt::Key_F, Qt::Key_S, Qt::Key_R})
            key(w, k);
    });
    EXPECT_NE(openLocations(), nullptr);

    // P prints the listing by code whatever the grid's order: report 4 under help id 7130.
    w->grid()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(w), (QStringList{"BBB", "AAA"}));
    QStringList printed;
    int reportNo = 0, printHelp = 0;
    expectDialog([&](QWidget* d) {
        reportNo = gReportNo;
        printHelp = gPrintHelpID;
        for (gPrintRS->MoveFirst(); !gPrintRS->IsEOF(); gPrintRS->MoveNext())
            printed << gPrintRS->field("CODE").toString();
        d->close();
    });
    key(w, Qt::Key_P);
    EXPECT_EQ(printed, (QStringList{"AAA", "BBB"}));
    EXPECT_EQ(reportNo, 4);
    EXPECT_EQ(printHelp, 7130);
    EXPECT_EQ(gPrintRS, nullptr);

    key(w, Qt::Key_H);
    EXPECT_EQ(gHelpContextID, 7130);
    SetHelpID(1000);
    key(w, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(gHelpContextID, 7130);

    QPointer<ListWindow> closing = w;
    key(w, Qt::Key_C);
    QTest::qWait(0);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(gHelpContextID, 1000);
    EXPECT_TRUE(frmMDIMain::instance()->MDIClient()->subWindowList().isEmpty());

    closing = openLocations();
    key(closing, Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_TRUE(closing.isNull());
}

TEST_F(LocationWindow, StatusAndCommandWindowsKeepTheirOwnTablesAndOrders) {
    logIn("admin", "");
    ExecuteSQL("INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('Zulu Base', '00001'), ('Alpha Station', '99999')");
    ListWindow* commands = open("mnuSetupRTCommands", "frmCommand");
    EXPECT_EQ(commands->windowTitle(), "Commands / UICs");
    EXPECT_EQ(column(commands), (QStringList{"Alpha Station", "Zulu Base"}));
    QStringList printed;
    expectDialog([&](QWidget* d) {
        for (gPrintRS->MoveFirst(); !gPrintRS->IsEOF(); gPrintRS->MoveNext())
            printed << gPrintRS->field("UIC").toString();
        EXPECT_EQ(gReportNo, 8);
        EXPECT_EQ(gPrintHelpID, 7160);
        d->close();
    });
    key(commands, Qt::Key_P);
    EXPECT_EQ(printed, (QStringList{"00001", "99999"}));

    // The UIC box of the command dialog types capitals; the duty station box as typed.
    addThroughDialog(commands, "Bravo post", "ab1");
    QSqlQuery q = Query("SELECT UIC FROM COMMAND WHERE DUTYSTN = 'Bravo post'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "AB1");

    ListWindow* status = open("mnuSetupRTStatus", "frmStatus");
    EXPECT_EQ(status->windowTitle(), "Status Codes / Descriptions");
    QString title;
    int maxCode = 0;
    expectDialog([&](QWidget* d) {
        title = d->windowTitle();
        maxCode = d->findChild<QLineEdit*>("txtAdd_0")->maxLength();
        QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_0"), "ox");
        Modal::click(d, "cmdOK");
    });
    key(status, Qt::Key_A);
    EXPECT_EQ(title, "Status Code / Description");
    EXPECT_EQ(maxCode, 1);
    EXPECT_EQ(column(status), QStringList{"O"});
}

TEST_F(LocationWindow, RecordDialogsStartInTheirFirstBox) {
    logIn("admin", "");
    for (const auto& [item, form] :
         {std::pair{"mnuSetupRTLocations", "frmLocation"}, std::pair{"mnuSetupRTStatus", "frmStatus"},
          std::pair{"mnuSetupRTCommands", "frmCommand"}}) {
        ListWindow* w = open(item, form);
        ASSERT_NE(w, nullptr) << form;
        QStringList typedInto;
        for (const Qt::Key command : {Qt::Key_A, Qt::Key_E}) {
            expectDialog([&](QWidget* d) {
                // Typed at once, before any click: it lands in the first box.
                QTest::keyClicks(QApplication::focusWidget(), "7");
                typedInto << d->findChild<QLineEdit*>("txtAdd_0")->text();
                Modal::click(d, "cmdOK");
            });
            key(w, command);
        }
        EXPECT_EQ(typedInto, (QStringList{"7", "7"})) << form;
    }
}

TEST_F(LocationWindow, ThePreviewHasASizeOfItsOwnAndTheLastColumnTheWidthThatIsLeft) {
    logIn("admin", "");
    seedLocations({{"AAA", "Gate 2"}, {"BBB", "Armory"}});
    ListWindow* w = openLocations();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    sub->showNormal();
    sub->resize(1200, 600);
    QHeaderView* header = w->grid()->horizontalHeader();
    EXPECT_EQ(header->length(), header->viewport()->width());

    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {},
                      w->grid()->visualRect(w->grid()->model()->index(0, 1)).center());
    QSize shown, restored;
    Modal::next([&](QWidget* preview) {
        shown = preview->size();
        preview->showNormal();
        restored = preview->size();
        Modal::click(preview, "cmdClose");
    });
    w->findChild<QPushButton*>("cmdPrint")->click();
    EXPECT_GE(shown.width(), 640);
    EXPECT_GE(shown.height(), 480);
    EXPECT_GE(restored.width(), 640);
    EXPECT_GE(restored.height(), 480);
}

} // namespace
