// What a typist corrects in the incident report editor is kept: a drop-down box typed over takes
// the row typed and refuses a text that is none of its rows, keeping its value and the focus.
#include "support/runningprogram.h"
#include "icradd.h"
#include "support/typingover.h"

#include "core/ui/DataGrid.h"
#include "icr/editor/frmICRAdd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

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
