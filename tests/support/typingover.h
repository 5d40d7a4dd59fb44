#pragma once
#include "support/user.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Steps of a typist who corrects what a drop-down box holds.

// Answers the next message box with OK, noting its message.
inline void OverAnswer(QString& message) {
    User::nextDialog([&message](QWidget* box) {
        message = User::text(box, "lblmsg");
        User::press(box, "cmdOK");
    });
}

// Clicks into the text of a drop-down box, where it is, and types.
inline void ClickAndType(QComboBox* box, const QString& text) {
    User::press(box->lineEdit());
    User::keys(box, text);
}

// A click into a filled box and a letter typed: the box takes the row the letter begins; a letter
// that begins none is refused with the box's name, and the box keeps its value and the focus.
inline void TypeOverABox(QComboBox* box, const QString& first, const QString& second, const QString& message) {
    SCOPED_TRACE(box->objectName().toStdString());
    ClickAndType(box, first.left(1).toLower());
    EXPECT_EQ(box->currentText().toStdString(), first.toStdString());
    User::key(box, Qt::Key_Tab);
    ClickAndType(box, second.left(1).toLower());
    EXPECT_EQ(box->currentText().toStdString(), second.toStdString());
    User::key(box, Qt::Key_Tab);
    QString refused;
    OverAnswer(refused);
    ClickAndType(box, "z");
    User::key(box, Qt::Key_Tab);
    // The check runs once the focus has left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 5000)) << "no message";
    EXPECT_EQ(refused.toStdString(), message.toStdString());
    EXPECT_EQ(box->currentText().toStdString(), second.toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->window()->focusWidget() == box; }));
    // The correction goes into the box, over its text.
    User::keys(box, first.left(1).toLower());
    EXPECT_EQ(box->currentText().toStdString(), first.toStdString());
    User::key(box, Qt::Key_Tab);
}

