// What a typist corrects in the incident report editor is kept: a drop-down box typed over takes
// the row typed and refuses a text that is none of its rows, keeping its value and the focus.
#include "support/runningprogram.h"
#include "icradd.h"

#include "core/ui/DataGrid.h"
#include "icr/editor/frmICRAdd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// Answers the next message box with OK, noting its message.
void OverAnswer(QString& message) {
    User::nextDialog([&message](QWidget* box) {
        message = User::text(box, "lblmsg");
        User::press(box, "cmdOK");
    });
}

// Clicks into the text of a drop-down box, where it is, and types.
void ClickAndType(QComboBox* box, const QString& text) {
    User::press(box->lineEdit());
    User::keys(box, text);
}

// A click into a filled box and a letter typed: the box takes the row the letter begins; a letter
// that begins none is refused with the box's name, and the box keeps its value and the focus.
void TypeOverABox(QComboBox* box, const QString& first, const QString& second, const QString& message) {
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

class TypingOver : public RunningProgram {
protected:
    void beforeStart() override {
        store("INSERT INTO LOCATION (CODE, PLACE) VALUES ('GT', 'MAIN GATE'), ('HQ', 'HEADQUARTERS')");
    }
};

// Typed over in the report's section and in a detail dialog.
TEST_F(TypingOver, ADropDownBoxTypedOverTakesTheRowTypedOrKeepsItsValue) {
    AddIcrReport([&](frmICRAdd* w) {
        User::reveal(w->cmbICR[1]);
        TypeOverABox(w->cmbICR[1], "HQ: HEADQUARTERS", "GT: MAIN GATE",
                     "General incident location must be chosen from the list.");
        User::typeInCell(w->dbgdVictim, 0, w->dbgdVictim->column("SequenceNo"), "1");
        User::nextDialog([](QWidget* d) {
            ASSERT_EQ(d->objectName(), "frmDVictim");
            auto* type = User::find<QComboBox>(d, "cmbVictim_0");
            User::choose(type, "Business");
            User::key(type, Qt::Key_Tab);
            TypeOverABox(type, "Individual", "Business", "Victim Type must be chosen from the list.");
            User::press(d, "cmdOK");
        });
        User::clickCell(w->dbgdVictim, 0, w->dbgdVictim->rowButtonColumn());
    });
    EXPECT_EQ(rows("SELECT ICRlocation FROM tblICR"), QStringList{"HQ"});
    EXPECT_EQ(rows("SELECT OtherType FROM tblPeople WHERE Type = 'V'"), QStringList{"I"});
}

} // namespace
