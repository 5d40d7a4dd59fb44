/*
 * Tests the burglary, circumstance and drug dialogs that open from the offense form's buttons.
 * openSub() opens the offense form, presses the numbered button, lets the test's lambda act in the
 * sub-dialog and then cancels the outer form, so what a test finds stored came from the
 * sub-dialog. Burglary and circumstance input lands in the offense's own row, drug input in a
 * tblProperty row with code 10. The lookup rows that fill the pick lists must exist before a
 * dialog opens, which is why the fixtures insert them in SetUp(). Rights and the editable flag are
 * globals that are also read from the opening on.
 */
#include "offensefixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "icr/list/icrstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// Reports a missing widget by name and still returns the null pointer, since a fatal ASSERT is not
// possible in a function with a return value.
template <class T> T* subDialogChild(QWidget* d, const QString& name) {
    auto* w = d->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Types behind the existing text: the cursor goes to the end without a selection, so the keys add
// to the content instead of replacing it.
void subDialogType(QLineEdit* box, const QString& keys) {
    box->setFocus();
    QCoreApplication::processEvents();
    box->end(false);
    QTest::keyClicks(box, keys);
}

// click() toggles the box and sends its signals as a mouse click would, so ticking twice unticks.
// On a disabled box it does nothing.
void tick(QWidget* d, const QString& name) {
    subDialogChild<QCheckBox>(d, name)->click();
}

// The fatal check leaves this helper alone, and the calling lambda goes on to close its dialog.
// The activated() signal is sent by hand because setCurrentIndex() does not send it.
void pickText(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// Gives the first column of the first row. A null result can mean no row or a null column, so
// tests that expect a null check the row count first.
QVariant Scalar(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery q = Query(sql, binds);
    const QVariant value = q.next() ? q.value(0) : QVariant();
    // Ends the read, so no open result stays on the connection when a later statement writes.
    q.finish();
    return value;
}

class OffenseDetails : public OffenseTest {
protected:
    // Opens the offense dialog on the offense and, through its button, the sub-dialog.
    void openSub(qint64 id, int button, std::function<void(QWidget*)> action) {
        // The recordset has to outlive the dialog that works on it, hence the local variable held
        // across open().
        auto rs = offense(id);
        open("frmDOffense", *rs, [button, action](QWidget* d) {
            // Queued before the click, because the click does not return until the sub-dialog has
            // closed. The cancel after it therefore meets the offense form again.
            Modal::next(action);
            Modal::click(d, "cmdOffense_" + QString::number(button));
            Modal::click(d, "cmdCancel");
        });
    }
};

// ---- burglary ---------------------------------------------------------------------------------

struct TickCase {
    const char* name;
    // Boxes clicked in this order; a name given twice is ticked and then unticked.
    QStringList ticks;
    // Expected column value; a null QVariant stands for NULL, not for an empty text.
    QVariant entryMethod;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class BurglaryTicks : public OffenseDetails, public ::testing::WithParamInterface<TickCase> {};

// Box n stores the two-digit code n + 1, and the codes are joined from the highest down: boxes 0
// and 2 give 01 and 03, stored as "0301". Three ticks are the limit, so with boxes 0, 2, 4 and 6
// the last is undone and "050301" remains.
TEST_P(BurglaryTicks, MethodsAreStoredHighestFirstAndNoForceBoxIsNoFailure) {
    const qint64 id = addOffense({{"OffenseCode", "220"}});
    openSub(id, 0, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "BURGLARY / B&E DETAIL - " + kIncidNo);
        for (const QString& box : GetParam().ticks)
            tick(d, box);
        Modal::click(d, "cmdOK");
    });
    EXPECT_TRUE(messages.isEmpty());
    const QVariantMap row = storedOffense(id);
    // Null and empty text both turn into "", so nullness is compared on its own.
    EXPECT_EQ(row["EntryMethod"].isNull(), GetParam().entryMethod.isNull());
    EXPECT_EQ(row["EntryMethod"].toString(), GetParam().entryMethod.toString());
    EXPECT_EQ(row["Force"].toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Burglary, BurglaryTicks,
    ::testing::Values(TickCase{"KnobTwistAndOpen", {"chkMethod_0", "chkMethod_2"}, "0301"},
                      TickCase{
                          "FourthTickUndone", {"chkMethod_0", "chkMethod_2", "chkMethod_4", "chkMethod_6"}, "050301"},
                      TickCase{"TickedAndUntickedIsNull", {"chkMethod_3", "chkMethod_3"}, QVariant()}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads "3001" as the codes 30 and 01, which tick boxes 29 and 0. Code 99 in Tools has no box and
// is passed over, while the 01 behind it still ticks box 0.
TEST_F(OffenseDetails, StoredBurglaryCodesTickTheirBoxesAndOthersTickNothing) {
    const qint64 id = addOffense({{"OffenseCode", "220"},
                                  {"EntryMethod", "3001"},
                                  {"EntryMethodOther", "Ladder"},
                                  {"Tools", "9901"},
                                  {"Condition", 7},
                                  {"Force", 1}});
    openSub(id, 0, [](QWidget* d) {
        EXPECT_TRUE(subDialogChild<QCheckBox>(d, "chkMethod_29")->isChecked());
        EXPECT_TRUE(subDialogChild<QCheckBox>(d, "chkMethod_0")->isChecked());
        EXPECT_EQ(Modal::text(d, "txtMethod"), "Ladder");
        EXPECT_TRUE(subDialogChild<QLineEdit>(d, "txtMethod")->isEnabled());
        EXPECT_TRUE(subDialogChild<QCheckBox>(d, "chkTools_0")->isChecked());
        // Condition 7 lies outside the four boxes, so none of them may be ticked.
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(subDialogChild<QCheckBox>(d, "chkCondition_" + QString::number(i))->isChecked()) << i;
        EXPECT_TRUE(subDialogChild<QCheckBox>(d, "chkBurglary_0")->isChecked());
        tick(d, "chkMethod_29"); // unticking "Other:" empties and closes its box
        EXPECT_EQ(Modal::text(d, "txtMethod"), "");
        EXPECT_FALSE(subDialogChild<QLineEdit>(d, "txtMethod")->isEnabled());
        Modal::click(d, "cmdOK");
    });
    EXPECT_TRUE(messages.isEmpty());
    const QVariantMap row = storedOffense(id);
    // Unticking box 29 takes code 30 out of "3001" and leaves "01".
    EXPECT_EQ(row["EntryMethod"].toString(), "01");
    // The emptied box is not written back: the stored text stays although the dialog showed "".
    EXPECT_EQ(row["EntryMethodOther"].toString(), "Ladder");
    // A value that no box shows survives the save when the user leaves its group alone.
    EXPECT_EQ(row["Condition"].toInt(), 7);
}

// From the keys "1a23" the box drops the letter and then the third digit, which leaves "12". At
// location 3 the box is disabled, nothing is typed and the column stays empty.
TEST_F(OffenseDetails, PremisesBoxTakesTwoDigitsOnlyAtLocationsFiveAndSeventeen) {
    for (const int location : {5, 17, 3}) {
        const qint64 id = addOffense({{"OffenseCode", "220"}, {"Location", location}});
        openSub(id, 0, [location](QWidget* d) {
            auto* premises = subDialogChild<QLineEdit>(d, "txtBurglary");
            EXPECT_EQ(premises->isEnabled(), location != 3) << location;
            if (premises->isEnabled())
                subDialogType(premises, "1a23");
            Modal::click(d, "cmdOK");
        });
        EXPECT_EQ(storedOffense(id)["Entered"].toString(), location == 3 ? "" : "12") << location;
    }
}

// ---- circumstances ------------------------------------------------------------------------------

class CircumstanceTest : public OffenseDetails {
protected:
    // The base SetUp() comes first, since the inserts need the database it prepares.
    void SetUp() override {
        OffenseDetails::SetUp();
        ExecuteSQL("INSERT INTO tblTypeCrime (Code, InfoWeapon, InfoType, InfoProperty) VALUES ('09A', 1, 0, 0)");
        // In SQL a doubled apostrophe stands for one, so the second description is stored as
        // Lovers' 'quarrel. The two codes get lists of different length, which lets a test tell
        // them apart by the count alone.
        ExecuteSQL("INSERT INTO tblTypeCircumstance (OffenseCode, Code, Description) VALUES "
                   "('09A', '01', 'Argument'), ('09A', '02', 'Lovers'' ''quarrel'), ('09C', '20', 'Criminal killed')");
        ExecuteSQL("INSERT INTO tblTypeCircumstanceExtra (OffenseCode, Code, Description) VALUES "
                   "('09C', 'A', 'Attempted to flee'), ('09C', 'B', 'Resisted arrest')");
    }
};

// Offense 09C has one circumstance and two extra rows, 09A two circumstances and no extra row. The
// counts therefore show that the lists are filtered by the offense code and that the third box
// reads the extra table.
TEST_F(CircumstanceTest, OnlyJustifiableHomicideHasTheThirdBoxWithItsOwnList) {
    for (const char* code : {"09C", "09A"}) {
        const qint64 id = addOffense({{"OffenseCode", code}});
        openSub(id, 3, [code](QWidget* d) {
            auto* third = subDialogChild<QComboBox>(d, "cmbCircumstance_2");
            const bool justifiable = QString(code) == "09C";
            EXPECT_EQ(third->isEnabled(), justifiable) << code;
            EXPECT_EQ(third->count(), justifiable ? 2 : 0) << code;
            EXPECT_EQ(subDialogChild<QComboBox>(d, "cmbCircumstance_0")->count(), justifiable ? 1 : 2) << code;
            Modal::click(d, "cmdCancel");
        });
    }
}

TEST_F(CircumstanceTest, ADescriptionWithApostrophesIsStoredAsItsCode) {
    const qint64 id = addOffense({{"OffenseCode", "09A"}});
    openSub(id, 3, [](QWidget* d) {
        // The apostrophes would end a quoted literal early if the text were pasted into a
        // statement, so this description tests the way from text to code.
        pickText(subDialogChild<QComboBox>(d, "cmbCircumstance_1"), "Lovers' 'quarrel");
        Modal::click(d, "cmdOK");
    });
    const QVariantMap row = storedOffense(id);
    EXPECT_EQ(row["Circumstance2"].toString(), "02");
    // A box that was not touched leaves its column null.
    EXPECT_TRUE(row["Circumstance1"].isNull());
}

// Code 77 has no row in the list, so the box shows nothing. Pressing OK must not write that empty
// display over the stored code.
TEST_F(CircumstanceTest, OkWithoutAChangeInAReadOnlyReportKeepsACodeTheListLacks) {
    const qint64 id = addOffense({{"OffenseCode", "09A"}, {"Circumstance1", "77"}, {"AddlCircumstances", "A"}});
    gICREditable = false;
    openSub(id, 3, [](QWidget* d) {
        EXPECT_FALSE(subDialogChild<QWidget>(d, "Picture1")->isEnabled());
        EXPECT_EQ(subDialogChild<QComboBox>(d, "cmbCircumstance_0")->currentText(), "");
        Modal::click(d, "cmdOK");
    });
    const QVariantMap row = storedOffense(id);
    EXPECT_EQ(row["Circumstance1"].toString(), "77");
    EXPECT_EQ(row["AddlCircumstances"].toString(), "A");
}

// ---- drugs --------------------------------------------------------------------------------------

class DrugTest : public OffenseDetails {
protected:
    void SetUp() override {
        OffenseDetails::SetUp();
        // This row supplies the code and description that the dialog shows in its two fixed text
        // boxes.
        ExecuteSQL("INSERT INTO tblTypeProperty (Code, Description) VALUES ('10', 'Drugs/Narcotics')");
        ExecuteSQL("INSERT INTO tblTypeDrug (Code, Description) VALUES ('A', 'Crack Cocaine'), ('E', 'Marijuana')");
        ExecuteSQL("INSERT INTO tblTypeUnit (Code, Description, SortOrder) VALUES ('GM', 'Gram', 1)");
        ExecuteSQL("INSERT INTO tblTypeLoss (Code, AC, LossType, Description) VALUES ('35A', 'C', 6, 'Seized')");
        // Added last and kept in the member, because the tests below open the dialog on this
        // offense.
        id = addOffense({{"OffenseCode", "35A"}, {"AC", "C"}});
    }
    // Counts rows with property code 10 alone, so other property of the offense would not disturb
    // the result.
    int drugRows() {
        return count("SELECT count(*) FROM tblProperty WHERE OffenseID = ? AND PropertyCode = '10'", {id});
    }
    qint64 id = 0;
};

// Runs both ways out on one offense; a single count at the end covers them, as neither may add a
// row.
TEST_F(DrugTest, CancelOrReadOnlyLeavesNoDrugRow) {
    openSub(id, 2, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "SUSPECTED DRUG INVOLVEMENT / DRUGS SEIZED - " + kIncidNo);
        EXPECT_EQ(Modal::text(d, "txtDrug_0"), "10");
        EXPECT_EQ(Modal::text(d, "txtDrug_1"), "Drugs/Narcotics");
        EXPECT_EQ(subDialogChild<QLineEdit>(d, "txtDrugQty_0")->placeholderText(), "0.000");
        // Makes a change, so that Cancel has something to ask about.
        pickText(subDialogChild<QComboBox>(d, "cmbDrugType_0"), "Marijuana");
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    gICREditable = false;
    openSub(id, 2, [](QWidget* d) { Modal::click(d, "cmdOK"); });
    EXPECT_EQ(drugRows(), 0);
}

// Saves twice through the dialog: the first OK adds the property row, the second must update it.
// The quantity left blank stays NULL and does not become 0 in either save.
TEST_F(DrugTest, ASaveAddsOneRowAndLeavesUntouchedQuantitiesUnknown) {
    openSub(id, 2, [](QWidget* d) {
        pickText(subDialogChild<QComboBox>(d, "cmbDrugLoss"), "Seized");
        pickText(subDialogChild<QComboBox>(d, "cmbDrugType_0"), "Marijuana");
        subDialogType(subDialogChild<QLineEdit>(d, "txtDrugQty_0"), "12.5");
        pickText(subDialogChild<QComboBox>(d, "cmbDrugUnit_0"), "Gram");
        Modal::click(d, "cmdOK");
    });
    EXPECT_TRUE(messages.isEmpty());
    // Fatal, because the single-value reads below take the first row of the offense and mean
    // nothing if there are none or several.
    ASSERT_EQ(drugRows(), 1);
    EXPECT_EQ(Scalar("SELECT PropertyDescription FROM tblProperty WHERE OffenseID = ?", {id}).toString(),
              "Drugs/Narcotics");
    EXPECT_EQ(Scalar("SELECT LossType FROM tblProperty WHERE OffenseID = ?", {id}).toInt(), 6);
    EXPECT_EQ(Scalar("SELECT Drug1 FROM tblProperty WHERE OffenseID = ?", {id}).toString(), "E");
    EXPECT_TRUE(Scalar("SELECT DrugQty2 FROM tblProperty WHERE OffenseID = ?", {id}).isNull());
    openSub(id, 2, [](QWidget* d) {
        // The typed 12.5 comes back with three decimals, the format of the placeholder.
        EXPECT_EQ(Modal::text(d, "txtDrugQty_0"), "12.500");
        EXPECT_EQ(Modal::text(d, "txtDrugQty_1"), "");
        EXPECT_EQ(subDialogChild<QComboBox>(d, "cmbDrugType_0")->currentText(), "Marijuana");
        // Box 2 belongs to DrugQty3. The second quantity is passed over, so this save also shows
        // that a blank read from NULL goes back as NULL.
        subDialogType(subDialogChild<QLineEdit>(d, "txtDrugQty_2"), "1");
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(drugRows(), 1);
    EXPECT_TRUE(Scalar("SELECT DrugQty2 FROM tblProperty WHERE OffenseID = ?", {id}).isNull());
    EXPECT_EQ(Scalar("SELECT DrugQty3 FROM tblProperty WHERE OffenseID = ?", {id}).toDouble(), 1.0);
}

// The dialog opens with no drug row and meets one on OK. It asks before overwriting, and after the
// answer the row holds the picked A in place of E, with no second row beside it.
TEST_F(DrugTest, ADrugRowAddedElsewhereMeanwhileBringsTheOverwriteQuestion) {
    openSub(id, 2, [this](QWidget* d) {
        pickText(subDialogChild<QComboBox>(d, "cmbDrugType_0"), "Crack Cocaine");
        // Plays the other workstation, and must run after the dialog has looked for a row and
        // before OK.
        ExecuteSQL("INSERT INTO tblProperty (OffenseID, PropertyCode, Drug1) VALUES (?, '10', 'E')", {id});
        answer();
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Update Warning");
    ASSERT_EQ(drugRows(), 1);
    EXPECT_EQ(Scalar("SELECT Drug1 FROM tblProperty WHERE OffenseID = ?", {id}).toString(), "A");
}

// With no row to edit and no right to add one, there is nothing the input could be saved to, so
// the controls are off and OK adds nothing.
TEST_F(DrugTest, WithoutTheAddRightAndWithoutARowTheInputsAreDisabled) {
    gPermEnclosure = "ffff";
    openSub(id, 2, [](QWidget* d) {
        EXPECT_FALSE(subDialogChild<QComboBox>(d, "cmbDrugType_0")->isEnabled());
        EXPECT_FALSE(subDialogChild<QLineEdit>(d, "txtDrugQty_0")->isEnabled());
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(drugRows(), 0);
}

} // namespace
