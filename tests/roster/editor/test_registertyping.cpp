// What a typist enters in the person editor's register grids reaches the database as typed: a row
// begun by a click into the new line right after another was stored, Enter between cells, a row
// chosen by its record selector for Delete, and a cell still being typed when the close box
// closes the editor.
#include "support/runningprogram.h"
#include "rosteredit.h"
#include "support/typingover.h"

#include "core/ui/DataGrid.h"
#include "roster/editor/frmPersonnelAdd.h"

#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

struct RegisterTyping {
    const char* grid;
    const char* table;
    const char* field; // typed in each row
};

const RegisterTyping kRegisterTyping[] = {
    {"dbgdVehicles", "tblVEHICLE", "VehPlate"},
    {"dbgdWeapons", "WEAPONS", "REG_NO"},
    {"dbgdTraffic", "TRAFFIC", "CIT_NO"},
    {"dbgdInterview", "INTERVW", "SITUATION"},
};

// Clicks a grid's cell and types into it, leaving the cell open.
void RegisterTypeInto(DataGrid* g, int row, const QString& field, const QString& text) {
    User::clickCell(g, row, g->column(field));
    User::keys(g, text);
}

class RegisterTypingInProgram : public RunningProgram {
protected:
    void beforeStart() override {
        store("INSERT INTO tblPERSONNEL (Grade, FirstName, LastName) VALUES ('E5', 'ANN', 'ROSS')");
    }

    void edit(const std::function<void(frmPersonnelAdd*)>& act) { EditFirstPerson(act); }

    QStringList stored(const RegisterTyping& r) {
        return rows(QString("SELECT %1 FROM %2 ORDER BY %1").arg(r.field, r.table));
    }
};

// A row stored by a click into the new line below it leaves the click there: the keys typed next
// begin the new row, the first key included, and the stored row stays as it was.
TEST_F(RegisterTypingInProgram, TheNewLineClickedAfterARowTakesTheNextRowWhole) {
    edit([&](frmPersonnelAdd* editor) {
        for (const RegisterTyping& r : kRegisterTyping) {
            auto* g = User::find<DataGrid>(editor, r.grid);
            RegisterTypeInto(g, 0, r.field, "A100");
            User::typeInCell(g, 1, g->column(r.field), "A200");
        }
        User::reveal(editor->cmdOK);
        User::press(editor->cmdOK);
    });
    for (const RegisterTyping& r : kRegisterTyping)
        EXPECT_EQ(stored(r), QStringList({"A100", "A200"})) << r.table;
}

// Enter moves on to the next cell, Delete removes the row chosen by its record selector, and the
// close box stores the cell still being typed.
TEST_F(RegisterTypingInProgram, EnterSelectorAndCloseBoxKeepWhatIsTyped) {
    edit([&](frmPersonnelAdd* editor) {
        auto* weapons = User::find<DataGrid>(editor, "dbgdWeapons");
        User::typeInCell(weapons, 0, weapons->column("REG_NO"), "R100"); // to the date
        User::key(weapons, Qt::Key_Return); // to the description
        User::keys(weapons, "PISTOL");
        User::key(weapons, Qt::Key_Return);
        User::keys(weapons, "SN100");
        User::typeInCell(weapons, 1, weapons->column("REG_NO"), "R200");
        User::clickCell(weapons, 0, weapons->column("DESCRIP"));
        // The user stands in one row and chooses the row showing R100 by its selector.
        const int r100 = weapons->model()->index(0, weapons->column("REG_NO")).data() == "R100" ? 0 : 1;
        User::clickCell(weapons, 1 - r100, weapons->column("DESCRIP"));
        User::clickRowSelector(weapons, r100);
        User::nextDialog([](QWidget* d) {
            EXPECT_EQ(d->objectName(), "frmDele");
            User::press(d, "cmdOK");
        });
        User::key(weapons, Qt::Key_Delete);
        RegisterTypeInto(User::find<DataGrid>(editor, "dbgdInterview"), 0, "SITUATION", "LOITERING");
        User::closeBox(editor);
    });
    EXPECT_EQ(rows("SELECT REG_NO, ifnull(DESCRIP, ''), ifnull(SERIAL_NO, '') FROM WEAPONS"), QStringList{"R200||"});
    EXPECT_EQ(rows("SELECT SITUATION FROM INTERVW"), QStringList{"LOITERING"});
}

// A drop-down box of the editor typed over takes the row typed, or keeps its value and the focus.
TEST_F(RegisterTypingInProgram, ADropDownBoxTypedOverTakesTheRowTypedOrKeepsItsValue) {
    edit([&](frmPersonnelAdd* editor) {
        auto* sex = User::find<QComboBox>(editor, "cmbPerAdd_2");
        User::reveal(sex);
        TypeOverABox(sex, "Female", "Male", "Sex must be chosen from the list.");
        User::reveal(editor->cmdOK);
        User::press(editor->cmdOK);
    });
    EXPECT_EQ(rows("SELECT SEX FROM tblPERSONNEL"), QStringList{"F"});
}

// After a refused time the user stands in the time cell: the correction goes there, and the
// values typed after it go to their own cells.
TEST_F(RegisterTypingInProgram, TheCorrectionOfARefusedTimeGoesIntoItsCell) {
    QString refused;
    edit([&](frmPersonnelAdd* editor) {
        auto* traffic = User::find<DataGrid>(editor, "dbgdTraffic");
        OverAnswer(refused);
        User::typeInCell(traffic, 0, traffic->column("TIME"), "2460");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 5000)) << "no message";
        User::keys(traffic, "1230");
        User::key(traffic, Qt::Key_Return);
        User::keys(traffic, "C100");
        User::key(traffic, Qt::Key_Return);
        User::reveal(editor->cmdOK);
        User::press(editor->cmdOK);
    });
    EXPECT_EQ(refused, "Invalid time or format.  Please input as hhmm.");
    EXPECT_EQ(rows("SELECT TIME, CIT_NO, ifnull(OFFENSE, '') FROM TRAFFIC"),
              QStringList{"1899-12-30 12:30:00|C100|"});
}

// A vehicle's expiry takes a year and month (yymm): a date typed in full is refused with a message
// naming the cell and nothing of it is stored; so are citation points that the column cannot hold.
TEST_F(RegisterTypingInProgram, ACellRefusesWhatItsColumnCannotHold) {
    QStringList refused;
    const auto answer = [&refused] {
        User::nextDialog([&refused](QWidget* box) {
            refused << User::text(box, "lblmsg");
            User::press(box, "cmdOK");
        });
    };
    edit([&](frmPersonnelAdd* editor) {
        auto* vehicles = User::find<DataGrid>(editor, "dbgdVehicles");
        User::typeInCell(vehicles, 0, vehicles->column("VehPlate"), "ABC123");
        answer();
        User::typeInCell(vehicles, 0, vehicles->column("EXPIRE"), "2026/13/01");
        ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() == 1; }, 5000));
        EXPECT_EQ(vehicles->model()->index(0, vehicles->column("EXPIRE")).data().toString(), "");
        auto* citations = User::find<DataGrid>(editor, "dbgdTraffic");
        User::typeInCell(citations, 0, citations->column("CIT_NO"), "C1");
        answer();
        User::typeInCell(citations, 0, citations->column("POINTS"), "99999");
        ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() == 2; }, 5000));
        User::reveal(editor->cmdOK);
        User::press(editor->cmdOK);
    });
    EXPECT_EQ(refused, QStringList({"Expires must be a year and month as yymm.",
                                    "Points must be a number from 0 to 32767."}));
    EXPECT_EQ(rows("SELECT VehPlate, ifnull(EXPIRE, '') FROM tblVEHICLE"), QStringList{"ABC123|"});
    EXPECT_EQ(rows("SELECT CIT_NO, ifnull(POINTS, '') FROM TRAFFIC"), QStringList{"C1|"});
}

} // namespace
