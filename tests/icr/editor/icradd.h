#pragma once
#include "support/user.h"

#include "icr/editor/frmICRAdd.h"

#include <functional>
#include <gtest/gtest.h>

// Adds a report with Add of the ICR list, as a user does; act works in the editor, which is then
// closed with its OK button, or with its close box when byCloseBox.
inline void AddIcrReport(const std::function<void(frmICRAdd*)>& act, bool byCloseBox = false) {
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    User::nextDialog([&](QWidget* d) {
        auto* w = qobject_cast<frmICRAdd*>(d);
        ASSERT_NE(w, nullptr) << d->objectName().toStdString();
        act(w);
        if (byCloseBox) {
            User::closeBox(w);
        } else {
            User::reveal(w->cmdOK);
            User::press(w->cmdOK);
        }
    });
    User::press(list, "cmdAdd");
    ASSERT_TRUE(User::dialogsDone());
}
