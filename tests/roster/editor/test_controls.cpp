/*
 * Works the person editor's controls as a user would and checks what they accept, complete, clear
 * or refuse. The first test covers the tick box groups and the text that belongs to one branch
 * box. The second goes through combos, the dependants number and the dates in a single editor
 * session, so each step has to leave its field acceptable before the next moves the focus. Checks
 * made on leaving a field need a real focus change, which Focus provides.
 */
#include "personeditorfixture.h"
#include "support/discardanswer.h"

#include "core/data/database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

TEST_F(PersonEditorTest, TheOtherBranchTextFollowsOtherAndEachGroupKeepsItsOwnLastIndex) {
    const qint64 pid = seedPerson({{"LastName", "Old"}});
    edit(pid, [](frmPersonnelAdd* w) {
        QLineEdit* other = Box(w, "txtPerAdd_6");
        const auto click = [w](const QString& box) { Check(w, box)->click(); };
        EXPECT_FALSE(other->isEnabled());
        // Ticking chkBranch_5 unticks chkBranch_0, and it is the only branch box seen here to
        // enable the text field.
        click("chkBranch_0");
        click("chkBranch_5");
        EXPECT_EQ(Ticked(w), QStringList{"chkBranch_5"});
        EXPECT_TRUE(other->isEnabled());
        other->setText("NOAA");
        // Moving to another branch both disables the text and empties it, so "NOAA" cannot be
        // stored with the wrong branch.
        click("chkBranch_2");
        EXPECT_EQ(Ticked(w), QStringList{"chkBranch_2"});
        EXPECT_FALSE(other->isEnabled());
        EXPECT_EQ(other->text(), "");
        // The chosen box unticked: no branch, and no other-branch text to type.
        click("chkBranch_5");
        other->setText("NOAA");
        click("chkBranch_5");
        EXPECT_EQ(Ticked(w), QStringList());
        EXPECT_FALSE(other->isEnabled());
        EXPECT_EQ(other->text(), "");
        click("chkBranch_2");
        click("chkStatus_2");
        // The two groups do not untick each other: a status can be ticked beside a branch.
        EXPECT_EQ(Ticked(w), (QStringList{"chkBranch_2", "chkStatus_2"}));
        EXPECT_TRUE(w->changed());
    });
}

TEST_F(PersonEditorTest, CombosPickTypeAheadAndRefuseAndBoxesCheckTheirEntries) {
    // HQ is inserted second yet is expected at index 0, so the list does not follow the order of
    // insertion. Its Null UIC serves the check further down.
    ExecuteSQL("INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('NAS North;Ops', 'N1234'), ('HQ', NULL)");
    const qint64 pid = seedPerson({{"UIC", "OLD"}});
    QStringList told;
    edit(pid, [&](frmPersonnelAdd* w) {
        QComboBox* station = Combo(w, 0);
        QLineEdit* uic = Box(w, "txtPerAdd_7");
        ASSERT_EQ(station->count(), 2);
        EXPECT_EQ(station->itemText(1), "NAS North;Ops") << "a station holding \";\" stays whole";
        station->setCurrentIndex(1);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits
        // it to have the UIC filled in.
        emit station->activated(1);
        EXPECT_EQ(uic->text(), "N1234");
        station->setCurrentIndex(0);
        emit station->activated(0);
        EXPECT_EQ(uic->text(), "") << "a Null UIC";
        uic->setText("KEPT");
        Focus(w, station);
        station->lineEdit()->selectAll();
        // Unlike picking an entry, typing a station that is not in the list is allowed and leaves
        // the UIC alone.
        QTest::keyClicks(station->lineEdit(), "Typed Base");
        EXPECT_EQ(station->currentText(), "Typed Base");
        EXPECT_EQ(uic->text(), "KEPT");

        QComboBox* sex = Combo(w, 2);
        Focus(w, sex);
        QTest::keyClicks(sex->lineEdit(), "m");
        EXPECT_EQ(sex->currentText(), "Male");
        // The completed part is selected, so that the next key typed replaces it instead of being
        // added after "Male".
        EXPECT_EQ(sex->lineEdit()->selectedText(), "ale");

        QComboBox* race = Combo(w, 4);
        Focus(w, race);
        QString refused;
        // Queued before the focus moves, since leaving the combo is what brings up the refusal.
        Modal::next([&refused](QWidget* d) {
            refused = Modal::text(d, "lblmsg");
            Modal::click(d, "cmdOK");
        });
        QTest::keyClicks(race->lineEdit(), "Zz");
        Focus(w, Box(w, "txtPerAdd_0"));
        // The message and the return of the focus may come only after Focus has returned, so both
        // are waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }));
        EXPECT_EQ(refused, "Race must be chosen from the list.");
        EXPECT_EQ(race->currentText(), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->focusWidget() == race; }))
            << "the focus stays after the text is refused";

        QComboBox* eyes = Combo(w, 3);
        Focus(w, eyes);
        // The second L does not stay: the text is already "HAZEL" while typing, and leaving the
        // combo then raises no message.
        QTest::keyClicks(eyes->lineEdit(), "HAZELL");
        EXPECT_EQ(eyes->currentText(), "HAZEL");
        Focus(w, Box(w, "txtPerAdd_0"));
        EXPECT_EQ(eyes->currentText(), "HAZEL");

        // Dependants: digits only, at most five, no more than the column holds.
        QLineEdit* dependants = Box(w, "txtPerAdd_15");
        Focus(w, dependants);
        // The letter and the dash are dropped, leaving 3, 2, 7, 6, 7 and 1; the sixth digit no
        // longer fits, which gives 32767.
        QTest::keyClicks(dependants, "3a-27671");
        EXPECT_EQ(dependants->text(), "32767");
        QTest::keyClick(dependants, Qt::Key_Backspace);
        EXPECT_EQ(dependants->text(), "3276");
        // A number that the column cannot hold is refused whole on leaving the box.
        dependants->clear();
        // Five digits can be typed even when the number is too large; 40000 is above 32767 and is
        // caught only on leaving.
        QTest::keyClicks(dependants, "40000");
        EXPECT_EQ(dependants->text(), "40000");
        answer();
        Focus(w, Box(w, "txtPerAdd_0"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !shown.isEmpty(); }));
        EXPECT_EQ(shown.value(0).toStdString(), "Data Error: # of dep. must be a number from 0 to 32767.");
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->focusWidget() == dependants; }));
        // Emptied so that the focus can leave the box for the date checks without another message.
        dependants->clear();
        shown.clear();

        // A one-digit month and day are completed on leaving; an impossible date keeps OK and the
        // close box in the editor.
        QLineEdit* arrival = Box(w, "txtICR1_2");
        Focus(w, arrival);
        // The underscores are the blanks of unfilled places: "5_" becomes "05" and "7_" becomes
        // "07".
        arrival->setText("2024/5_/7_");
        Focus(w, Box(w, "txtPerAdd_0"));
        EXPECT_EQ(arrival->displayText(), "2024/05/07");
        QLineEdit* departure = Box(w, "txtICR1_3");
        Focus(w, departure);
        departure->setText("2024/13/45");
        // One answer for OK and one for the close box, as each of them checks the date again.
        for (int i = 0; i < 2; ++i) {
            Modal::next([&](QWidget* d) {
                told << d->windowTitle();
                Modal::click(d, "cmdOK");
            });
        }
        Modal::click(w, "cmdOK");
        EXPECT_TRUE(w->isVisible());
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), departure);
        // Cancel leaves despite the impossible date. It asks only about discarding, so told still
        // holds just two date errors.
        AnswerDiscard();
        Modal::click(w, "cmdCancel");
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(told, (QStringList{"Date Error", "Date Error"}));
    EXPECT_EQ(stored(pid, "UIC"), "OLD") << "Cancel";
    EXPECT_EQ(errors(), QStringList());
}

} // namespace
