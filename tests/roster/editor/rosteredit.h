#pragma once
#include "support/user.h"

#include "roster/editor/frmPersonnelAdd.h"

#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

// Opens the personnel roster from its menu.
inline QWidget* OpenRoster() {
    User::menu("VORNA/Personnel/Personnel Roster...");
    QWidget* list = User::activeWindow();
    EXPECT_NE(list, nullptr);
    return list;
}

// Presses a button of the roster that opens the person editor, and acts on the editor; act ends it.
inline void ActInEditor(QWidget* list, const QString& button, const std::function<void(frmPersonnelAdd*)>& act) {
    User::nextDialog([&](QWidget* d) {
        auto* editor = qobject_cast<frmPersonnelAdd*>(d);
        ASSERT_NE(editor, nullptr) << d->objectName().toStdString();
        act(editor);
    });
    User::press(list, button);
    ASSERT_TRUE(User::dialogsDone());
}

// Opens the first person of the personnel roster with Edit, as a user does, and acts on the editor;
// act ends it.
inline void EditFirstPerson(const std::function<void(frmPersonnelAdd*)>& act) {
    QWidget* list = OpenRoster();
    ASSERT_NE(list, nullptr);
    auto* grid = User::find<QTableView>(list, "grdMain");
    ASSERT_NE(grid, nullptr);
    int shown = 0;
    while (grid->isColumnHidden(shown))
        ++shown;
    User::clickCell(grid, 0, shown);
    ActInEditor(list, "cmdEdit", act);
}

// Adds a person with the roster's Add, as a user does, and acts on the editor; act ends it.
inline void AddPerson(const std::function<void(frmPersonnelAdd*)>& act) {
    QWidget* list = OpenRoster();
    ASSERT_NE(list, nullptr);
    ActInEditor(list, "cmdAdd", act);
}
