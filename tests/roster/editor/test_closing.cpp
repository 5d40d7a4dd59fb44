/*
 * Checks what each way of leaving the person editor stores and which other windows it marks for
 * reloading. The first test closes the editor in six ways and compares both the stored name and
 * the number of rows written. The second puts list windows under the names of the roster windows,
 * clears their flags before each edit, and reads afterwards which ones the editor set.
 */
#include "personeditorfixture.h"
#include "support/discardanswer.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/ui/ListWindow.h"
#include "core/ui/help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// The rows this connection has written since it opened.
int Writes() {
    // SQLite counts inserted, updated and deleted rows here, so even an update that stores the
    // same values again shows up. A failed query gives -1.
    QSqlQuery q = Query("SELECT total_changes()");
    return q.next() ? q.value(0).toInt() : -1;
}

TEST_F(PersonEditorTest, OkAndTheCloseBoxSaveACancelAndEscDiscardAndNoChangeWritesNothing) {
    struct Way {
        const char* name;
        bool change;
        std::function<void(frmPersonnelAdd*)> close;
        QString lastName; // stored afterwards
    };
    const Way ways[] = {
        {"a change, OK", true, [](frmPersonnelAdd* w) { Modal::click(w, "cmdOK"); }, "Mine"},
        {"a change, the close box", true, [](frmPersonnelAdd* w) { w->close(); }, "Mine"},
        {"a change, Cancel", true,
         [](frmPersonnelAdd* w) {
             // Queued first, because the question comes up while the click on Cancel is still
             // being handled.
             AnswerDiscard();
             Modal::click(w, "cmdCancel");
         },
         "Old"},
        {"a change, Esc", true,
         [](frmPersonnelAdd* w) {
             AnswerDiscard();
             QTest::keyClick(Box(w, "txtPerAdd_0"), Qt::Key_Escape);
         },
         "Old"},
        {"a change, Esc in a combo", true,
         [](frmPersonnelAdd* w) {
             // Esc is sent to the combo's own text field, which must not keep the key from closing
             // the editor.
             Focus(w, Combo(w, 2));
             AnswerDiscard();
             QTest::keyClick(Combo(w, 2)->lineEdit(), Qt::Key_Escape);
         },
         "Old"},
        {"no change, OK", false, [](frmPersonnelAdd* w) { Modal::click(w, "cmdOK"); }, "Old"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const qint64 pid = seedPerson({{"LastName", "Old"}});
        // Taken after the person is stored, so that the insert is not counted as a write of the
        // editor.
        const int before = Writes();
        edit(pid, [&](frmPersonnelAdd* w) {
            Focus(w, Box(w, "txtPerAdd_0"));
            if (way.change)
                Box(w, "txtPerAdd_0")->setText("Mine");
            way.close(w);
            // Checked inside the action, since edit cancels a window left open and would hide that
            // the chosen way failed to close it.
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(gHelpContextID, 1000);
        });
        EXPECT_EQ(stored(pid, "LastName"), way.lastName);
        // A save writes exactly one row; a discarded change writes none, just like OK without a
        // change.
        EXPECT_EQ(Writes() - before, way.lastName == "Mine" ? 1 : 0);
    }
    EXPECT_EQ(errors(), QStringList());
}

// A stand-in of a roster window: a list window of that name, never shown, so that no activation
// takes its flags; a register window's owner flag is its property.
ListWindowDesign Register(const QString& formName, const QString& table) {
    ListWindowDesign d;
    d.formName = formName;
    d.caption = formName;
    d.rights = RightsArea::Intervw;
    d.table = table;
    d.recordSource = "select * from " + table;
    d.columns = {{"PID", "Owner", 1000}};
    return d;
}

bool OwnerFlag(const ListWindow& w) {
    // A property that was never set reads as false.
    return w.property("m_bRefreshData2").toBool();
}

TEST_F(PersonEditorTest, ASaveMarksTheOtherRosterWindowsAndClosingMarksTheOpenRegisters) {
    ListWindow personList(Register("frmPerson", "tblPERSONNEL"));
    ListWindow* person = &personList;
    ListWindow vehicle(Register("frmVehicle", "tblVEHICLE"));
    ListWindow traffic(Register("frmTraffic", "TRAFFIC"));
    ListWindow weapon(Register("frmWeapon", "WEAPONS"));
    const auto clear = [&] {
        // Both flags of each window go back to false, so that the next checks see only what the
        // following edit sets.
        for (ListWindow* w : {person, &vehicle, &traffic, &weapon}) {
            w->m_bRefresh = false;
            w->setProperty("m_bRefreshData2", false);
        }
    };
    const qint64 pid = seedPerson({{"LastName", "Old"}});

    // Opened from the vehicles window (number 2), saved.
    clear();
    edit(
        pid,
        [](frmPersonnelAdd* w) {
            Box(w, "txtPerAdd_0")->setText("New");
            Modal::click(w, "cmdOK");
        },
        2);
    // The save marks the person list and sets the owner flag of the registers other than the
    // caller. The m_bRefresh flags of all three registers, the caller's included, are set as well.
    EXPECT_TRUE(person->m_bRefresh);
    EXPECT_TRUE(OwnerFlag(traffic));
    EXPECT_TRUE(OwnerFlag(weapon));
    EXPECT_FALSE(OwnerFlag(vehicle)) << "the caller";
    EXPECT_TRUE(vehicle.m_bRefresh);
    EXPECT_TRUE(traffic.m_bRefresh);
    EXPECT_TRUE(weapon.m_bRefresh);

    // Closed without a change while the citation dialog is open: only the registers' lists, not
    // the citations'.
    clear();
    // A plain widget with the dialog's object name is enough to stand for the open citation
    // dialog; it need not be shown.
    QWidget citation;
    citation.setObjectName("frmAddTraffic");
    edit(
        pid, [](frmPersonnelAdd* w) { Modal::click(w, "cmdOK"); }, 0);
    // Nothing was saved, so the person list and the owner flag stay unmarked, while closing alone
    // still marks vehicles and weapons.
    EXPECT_FALSE(person->m_bRefresh);
    EXPECT_FALSE(OwnerFlag(traffic));
    EXPECT_FALSE(traffic.m_bRefresh);
    EXPECT_TRUE(vehicle.m_bRefresh);
    EXPECT_TRUE(weapon.m_bRefresh);
    EXPECT_EQ(errors(), QStringList());
}

} // namespace
