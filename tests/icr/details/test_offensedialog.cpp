/*
 * Drives the offense form through its widgets and compares what it enables, shows and writes to
 * tblOffense. A test adds an offense row, opens the form on a recordset of that row and passes a
 * lambda that plays the user and ends by closing the dialog; the checks after open() then read the
 * row back. The form takes its read-only state from gICREditable, so a test sets that before
 * opening. Answers to message boxes are likewise queued before the click or key that raises them,
 * and shown messages collect in the fixture's list.
 */
#include "offensefixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "icr/list/icrstate.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A function that returns a value can't use a fatal ASSERT, so a wrong name is logged here before
// the caller gets the null pointer.
template <class T> T* child(QWidget* d, const QString& name) {
    auto* w = d->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Appends to the text already there: end(false) drops a selection that taking the focus may have
// made, which the first key would otherwise replace. "Old" with keys "er" becomes "Older". Empty
// keys just move the focus into the box.
void type(QLineEdit* box, const QString& keys) {
    box->setFocus();
    QCoreApplication::processEvents();
    box->end(false);
    QTest::keyClicks(box, keys);
}

// Which of the weapon and activity frames and of the four buttons are enabled, as "1"/"0".
QString Enabled(QWidget* d) {
    // isEnabled() is also false when a parent is disabled, so the flags give the effective state.
    // "01 0110" reads: weapon frame off, activity frame on, then burglary off, property on, drug
    // on, circumstances off.
    QString flags;
    for (const char* name : {"fraOffense_1", "fraOffense_2"})
        flags += child<QWidget>(d, name)->isEnabled() ? '1' : '0';
    flags += ' ';
    for (int i = 0; i < 4; ++i)
        flags += child<QPushButton>(d, "cmdOffense_" + QString::number(i))->isEnabled() ? '1' : '0';
    return flags;
}

struct EnablingCase {
    const char* name;
    // A QVariant, so that the NoCode case can hand a null string to the column.
    QVariant code;
    const char* editable; // weapon and activity frame, then burglary, property, drug, circumstances
    const char* readOnly;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const EnablingCase& c, std::ostream* os) {
    *os << c.name;
}

class OffenseEnabling : public OffenseTest, public ::testing::WithParamInterface<EnablingCase> {};

// Opens the same offense twice, first editable and then read-only, with a new recordset for each
// pass.
TEST_P(OffenseEnabling, FramesFollowTheCrimeFlagsAndButtonsTheCode) {
    const qint64 id = addOffense({{"OffenseCode", GetParam().code}});
    for (const bool editable : {true, false}) {
        gICREditable = editable;
        auto rs = offense(id);
        open("frmDOffense", *rs, [editable](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "OFFENSE DETAIL - " + kIncidNo);
            EXPECT_EQ(Enabled(d), editable ? GetParam().editable : GetParam().readOnly) << editable;
            Modal::click(d, "cmdCancel");
        });
    }
    EXPECT_TRUE(messages.isEmpty());
}

// In a read-only report both frames are off whatever the code, while the four buttons keep their
// state, so the sub-dialogs can still be looked at. Drugs goes from "01 0110" to "00 0110". An
// unknown or null code leaves just the property button on.
INSTANTIATE_TEST_SUITE_P(Codes, OffenseEnabling,
                         ::testing::Values(EnablingCase{"Burglary", "220", "00 1100", "00 1100"},
                                           EnablingCase{"Drugs", "35A", "01 0110", "00 0110"},
                                           EnablingCase{"JustifiableHomicide", "09C", "10 0001", "00 0001"},
                                           EnablingCase{"Intimidation", "13B", "11 0000", "00 0000"},
                                           EnablingCase{"UnknownCode", "ZZZ", "00 0100", "00 0100"},
                                           EnablingCase{"NoCode", QString(), "00 0100", "00 0100"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from an attempted 13B offense with one activity and one weapon, then leaves the status
// box, empties the activity and picks a second weapon before OK.
TEST_F(OffenseTest, AlwaysCompletedOffenseAndEmptiedActivityAreStoredAsTheExportReadsThem) {
    const qint64 id =
        addOffense({{"OffenseCode", "13B"}, {"AC", "A"}, {"Activity1", 2}, {"Weapon1", "40"}, {"Bias", 11}});
    auto rs = offense(id);
    open("frmDOffense", *rs, [](QWidget* d) {
        auto* status = child<QComboBox>(d, "cmbOffense_0");
        EXPECT_EQ(status->currentText(), "Attempted");
        EXPECT_EQ(child<QComboBox>(d, "cmbOffense_1")->currentText(), "Personal Weapons");
        EXPECT_EQ(child<QComboBox>(d, "cmbOffense_1")->count(), 2); // weapons not used by offenders stay out
        EXPECT_EQ(child<QComboBox>(d, "cmbOffense_7")->currentText(), "Anti-White");
        auto* activity = child<QComboBox>(d, "cmbOffense_4");
        EXPECT_EQ(activity->currentText(), "Selling");
        // Types nothing; it gives the status box the focus, without which the Tab below would not
        // count as leaving it.
        type(status->lineEdit(), QString());
        QTest::keyClick(status->lineEdit(), Qt::Key_Tab); // leaving the status box applies the status rule
        EXPECT_TRUE(QTest::qWaitFor([status] { return status->currentText() == "Completed"; }));
        type(activity->lineEdit(), QString());
        // Ten presses are enough for the seven letters of "Selling", and the limit ends the loop
        // should the box refuse to empty.
        for (int i = 0; i < 10 && !activity->currentText().isEmpty(); ++i)
            QTest::keyClick(activity->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(activity->currentText(), "");
        auto* weapon = child<QComboBox>(d, "cmbOffense_2");
        weapon->setCurrentIndex(0);
        // setCurrentIndex() does not emit activated(), which Qt sends for a user's choice, so the
        // test sends it itself.
        emit weapon->activated(0);
        Modal::click(d, "cmdOK");
    });
    const QVariantMap row = storedOffense(id);
    EXPECT_EQ(row["AC"].toString(), "C");
    EXPECT_EQ(row["Activity1"].toInt(), 0);
    // toInt() gives 0 for a null as well; this second check tells a stored 0 from an empty column.
    EXPECT_FALSE(row["Activity1"].isNull());
    EXPECT_EQ(row["Weapon1"].toString(), "40");
    EXPECT_EQ(row["Weapon2"].toString(), "11A");
    EXPECT_EQ(row["Weapon3"].toString(), "");
    EXPECT_EQ(row["Bias"].toInt(), 11);
    EXPECT_FALSE(rs->EditMode());
}

struct WayOut {
    const char* name;
    // Closes the dialog in the way under test, queuing an answer first where the discard question
    // comes up.
    std::function<void(QWidget*)> leave;
    bool saves;
};

void PrintTo(const WayOut& c, std::ostream* os) {
    *os << c.name;
}

class OffenseWaysOut : public OffenseTest, public ::testing::WithParamInterface<WayOut> {};

// Types "er" behind "Old" and leaves: a way out that saves must store "Older", the others must
// keep "Old". The recordset must be out of edit mode in both cases.
TEST_P(OffenseWaysOut, OnlyOkAndTheCloseBoxWrite) {
    const qint64 id = addOffense({{"OffenseDescription", "Old"}});
    auto rs = offense(id);
    open("frmDOffense", *rs, [](QWidget* d) {
        type(child<QLineEdit>(d, "txtOffense_0"), "er");
        GetParam().leave(d);
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(storedOffense(id)["OffenseDescription"].toString(), GetParam().saves ? "Older" : "Old");
    EXPECT_FALSE(rs->EditMode());
}

INSTANTIATE_TEST_SUITE_P(
    Offense, OffenseWaysOut,
    ::testing::Values(
        WayOut{"Ok", [](QWidget* d) { Modal::click(d, "cmdOK"); }, true},
        WayOut{"CloseBox", [](QWidget* d) { d->close(); }, true},
        WayOut{"Cancel",
               [](QWidget* d) {
                   AnswerDiscard();
                   Modal::click(d, "cmdCancel");
               },
               false},
        WayOut{"Esc",
               [](QWidget* d) {
                   AnswerDiscard();
                   // The key goes to a text box, not to the dialog, so the box must let Esc
                   // through.
                   QTest::keyClick(child<QWidget>(d, "txtOffense_0"), Qt::Key_Escape);
               },
               false}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes the row behind the open dialog, so that the save meets a row other than the one it read.
TEST_F(OffenseTest, ASaveOverARowChangedMeanwhileIsReportedAndWritesNoColumn) {
    const qint64 id = addOffense({{"OffenseDescription", "Old"}, {"Address", "Gate 1"}});
    auto rs = offense(id);
    open("frmDOffense", *rs, [this, id](QWidget* d) {
        type(child<QLineEdit>(d, "txtOffense_0"), "er");
        type(child<QLineEdit>(d, "txtOffense_1"), "0");
        // Computers is not among the two columns typed into, so a change elsewhere in the row is
        // enough to stop the save.
        ExecuteSQL("UPDATE tblOffense SET Computers = 1 WHERE OffenseID = ?", {id});
        answer();
        Modal::click(d, "cmdOK");
    });
    // Fatal on purpose: messages[0] is read next and must exist.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("DOffense - WriteBackData")) << messages[0].text.toStdString();
    const QVariantMap row = storedOffense(id);
    EXPECT_EQ(row["OffenseDescription"].toString(), "Old");
    // A partial save would show here as "Gate 10".
    EXPECT_EQ(row["Address"].toString(), "Gate 1");
    EXPECT_FALSE(rs->EditMode());
}

} // namespace
