/*
 * Opens security dialogs from their menu items, works their lists and makes a write to the
 * workgroup file fail on purpose. Handlers are queued first and run while the dialog is up, so the
 * menu trigger comes back once the dialog has closed. Error texts collect in a list for the test
 * to check.
 */
#include "securityfixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/definedtables.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>

void SecurityTest::openDialog(const QString& menuItem, const std::function<void(QWidget*)>& act) {
    bool acted = false;
    Modal::next([&](QWidget* d) {
        acted = true;
        act(d);
        // The action may have closed the dialog itself; one still open is closed here so that the
        // trigger can return.
        if (d->isVisible())
            d->close();
    });
    frmMDIMain::instance()->findChild<QAction*>(menuItem)->trigger();
    // Also fails when an answer queued by the action was left unused.
    ASSERT_TRUE(Modal::allDone());
    ASSERT_TRUE(acted) << menuItem.toStdString() << " opened no dialog";
}

void SecurityTest::answerError() {
    Modal::next([this](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr) << d->objectName().toStdString() << " is no error box";
        errors.append(box->text());
        Modal::click(d, "OK");
    });
}

QStringList SecurityTest::items(QWidget* dialog, const QString& name) {
    QStringList texts;
    if (auto* box = dialog->findChild<QComboBox*>(name)) {
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
    } else if (auto* list = dialog->findChild<QListWidget*>(name)) {
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
    } else {
        ADD_FAILURE() << "no list " << name.toStdString();
    }
    return texts;
}

void SecurityTest::choose(QWidget* dialog, const QString& name, const QString& text) {
    if (auto* box = dialog->findChild<QComboBox*>(name)) {
        // A text the box does not hold gives index -1, which clears the selection; the list below
        // demands exactly one match instead.
        box->setCurrentIndex(box->findText(text));
        return;
    }
    auto* list = dialog->findChild<QListWidget*>(name);
    ASSERT_NE(list, nullptr) << name.toStdString();
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
}

void SecurityTest::failLastRightsWrite(const QString& account) {
    // The account becomes part of the trigger's name, so it has to be usable in a plain SQL
    // identifier. ABORT undoes the failing INSERT alone and leaves the surrounding transaction
    // open, so rolling back the earlier writes is up to the code under test.
    onWorkgroupFile("CREATE TRIGGER FailLastWriteOf" + account + " BEFORE INSERT ON Permissions WHEN NEW.Account = '" +
                    account + "' COLLATE NOCASE AND NEW.TableName = '" + DefinedTables().last() +
                    "' COLLATE NOCASE BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
}
