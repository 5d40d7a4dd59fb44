#pragma once
#include "listfixture.h"

#include <QStringList>
#include <functional>

// The signed-on administrator's security dialogs, opened from the Security menu: reads their lists,
// answers their messages and error boxes, and compares the workgroup file before and after a change.
class SecurityTest : public ListWindowTest {
protected:
    // Chooses the menu item and acts on the dialog it shows; returns when the dialog has closed.
    void openDialog(const QString& menuItem, const std::function<void(QWidget*)>& act);
    // Answers the next error box with OK and notes its message in `errors`.
    void answerError();

    // The entries of a list or drop-down list of the dialog; selects the entry of that text.
    static QStringList items(QWidget* dialog, const QString& name);
    static void choose(QWidget* dialog, const QString& name, const QString& text);

    // A trigger in the workgroup file that fails the write of the account's rights on the last
    // table of the definition, the last write of any change that brings its own rights up to date.
    void failLastRightsWrite(const QString& account);
    quint32 rights(const QString& account, const QString& table) {
        return administrator().GetPermissions(account, table);
    }

    QStringList errors;
};
