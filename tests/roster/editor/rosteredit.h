#pragma once
#include "support/user.h"

#include "roster/editor/frmPersonnelAdd.h"

#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

// Opens the first person of the personnel roster with Edit, as a user does, and acts on the editor;
// act ends it.
inline void EditFirstPerson(const std::function<void(frmPersonnelAdd*)>& act) {
    User::menu("VORNA/Personnel/Personnel Roster...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    auto* grid = User::find<QTableView>(list, "grdMain");
    ASSERT_NE(grid, nullptr);
    int shown = 0;
    while (grid->isColumnHidden(shown))
        ++shown;
    User::clickCell(grid, 0, shown);
    User::nextDialog([&](QWidget* d) {
        auto* editor = qobject_cast<frmPersonnelAdd*>(d);
        ASSERT_NE(editor, nullptr) << d->objectName().toStdString();
        act(editor);
    });
    User::press(list, "cmdEdit");
    ASSERT_TRUE(User::dialogsDone());
}
