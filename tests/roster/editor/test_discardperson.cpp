// Esc in the person editor asks before it drops what was typed; a new person discarded goes with
// the register rows added for it, and kept editing leaves everything for OK to store.
#include "support/runningprogram.h"
#include "rosteredit.h"

#include "core/ui/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

class DiscardPerson : public RunningProgram {
protected:
    void beforeStart() override {
        store("INSERT INTO tblPERSONNEL (Grade, FirstName, LastName) VALUES ('E5', 'ANN', 'ROSS')");
    }

    // The name, SSN and date of birth of a new person, and a vehicle, a weapon and a citation.
    static void typePerson(frmPersonnelAdd* editor, const QString& name) {
        User::type(User::find<QLineEdit>(editor, "txtPerAdd_0"), name);
        User::type(User::find<QLineEdit>(editor, "txtPerAdd_3"), "123456789");
        User::retype(User::find<QLineEdit>(editor, "txtICR1_0"), "19800101");
        const std::pair<const char*, const char*> registers[] = {
            {"dbgdVehicles", "VehPlate"}, {"dbgdWeapons", "REG_NO"}, {"dbgdTraffic", "CIT_NO"}};
        for (const auto& [grid, field] : registers) {
            auto* g = User::find<DataGrid>(editor, grid);
            User::typeInCell(g, 0, g->column(field), name + "1");
        }
    }

    // Esc, answering "Discard the change?" with the button given; the question asked.
    static QString escape(frmPersonnelAdd* editor, const char* answer) {
        QString asked;
        User::nextDialog([&asked, answer](QWidget* box) {
            asked = User::text(box, "lblmsg");
            User::press(box, answer);
        });
        User::key(editor, Qt::Key_Escape);
        return asked;
    }

    QStringList owned() {
        return rows("SELECT p.LastName, "
                    "(SELECT count(*) FROM tblVEHICLE v WHERE v.PID = p.PID), "
                    "(SELECT count(*) FROM WEAPONS w WHERE w.PID = p.PID), "
                    "(SELECT count(*) FROM TRAFFIC t WHERE t.PID = p.PID) FROM tblPERSONNEL p ORDER BY p.PID");
    }
};

// Keep editing (No) leaves the editor with everything typed, which OK then stores; Yes removes
// the new person with its register rows, leaving no nameless person and no rows without a person.
TEST_F(DiscardPerson, EscAsksAndADiscardedNewPersonGoesWithItsRegisterRows) {
    QString kept, discarded;
    AddPerson([&](frmPersonnelAdd* editor) {
        typePerson(editor, "KEEP");
        kept = escape(editor, "cmdCancel");
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(User::find<QLineEdit>(editor, "txtPerAdd_0")->text(), "KEEP");
        User::reveal(editor->cmdOK);
        User::press(editor->cmdOK);
    });
    EXPECT_EQ(kept, "Discard the change?");
    EXPECT_EQ(owned(), QStringList({"ROSS|0|0|0", "KEEP|1|1|1"}));
    EXPECT_EQ(rows("SELECT SSN, DOB FROM tblPERSONNEL WHERE LastName = 'KEEP'"), QStringList{"123456789|1980-01-01"});

    AddPerson([&](frmPersonnelAdd* editor) {
        typePerson(editor, "DROP");
        discarded = escape(editor, "cmdOK");
    });
    EXPECT_EQ(discarded, "Discard the change?");
    EXPECT_EQ(owned(), QStringList({"ROSS|0|0|0", "KEEP|1|1|1"}));
    for (const char* table : {"tblVEHICLE", "WEAPONS", "TRAFFIC"})
        EXPECT_EQ(value(QString("SELECT count(*) FROM %1 WHERE PID NOT IN (SELECT PID FROM tblPERSONNEL)").arg(table)),
                  "0")
            << table;
}

} // namespace
