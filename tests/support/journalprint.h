#pragma once
#include "support/user.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Opens the desk journal by its icon and starts its printout of yesterday, the journal's own
// printing period; the dialog that follows (the preview, or a message) is acted on by `next`.
inline void PrintYesterdaysJournal(const std::function<void(QWidget*)>& next) {
    User::icon("DJ");
    QWidget* desk = User::activeWindow();
    ASSERT_NE(desk, nullptr);
    User::nextDialog([](QWidget* period) { User::press(period, "cmdOK_1"); });
    User::nextDialog(next);
    User::press(desk, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone(120000));
}
