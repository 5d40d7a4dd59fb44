/*
 * Drives the complainant and witness forms through their widgets and checks what they show, refuse
 * and hand back. On OK or the close box a changed form puts its values into the recordset and
 * leaves it in edit mode; the test then calls Update() itself before reading the row again.
 * EditMode() is therefore the sign of a save, and a cancelled or unchanged form leaves it false.
 * Globals, the table rights hook and queued answers take effect during loading, so they are set
 * before open(). Parameterized suites cover the ways out, the branch boxes and the witness type.
 */
#include "detailfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/ui/help.h"
#include "icr/list/icrstate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Logs a missing widget by its name and returns null; the return value rules out a fatal ASSERT
// here.
template <class T> T* personChild(QWidget* d, const QString& name) {
    auto* w = d->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Chooses a row of a pick list as a click in its drop-down does.
void pick(QComboBox* combo, int row) {
    // Setting the index does not send activated(), the signal of a user's choice, so it follows by
    // hand.
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// Adds the keys behind the present text, with no selection that they could replace. Empty keys
// leave the text alone and just give the box the focus.
void personType(QLineEdit* box, const QString& keys) {
    box->setFocus();
    QCoreApplication::processEvents();
    box->end(false);
    QTest::keyClicks(box, keys);
}

// The columns whose values differ.
QStringList Changed(const QVariantMap& before, const QVariantMap& after) {
    // Compares as text, so null and "" count as equal, and a column missing from the second map
    // counts as empty. A QVariantMap is sorted by key, so the names come out in alphabetical
    // order, which the expected lists rely on.
    QStringList columns;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value().toString() != after.value(it.key()).toString())
            columns << it.key();
    }
    return columns;
}

using PersonDialogs = DetailTest;

// The pick must fill the UIC box at once, before OK, and saving must change these two columns and
// no other.
TEST_F(PersonDialogs, PickedDutyStationWritesStationAndUicAndNothingElseChanges) {
    const qint64 id = addPerson();
    const QVariantMap before = stored(id);
    auto rs = people("C");
    open("frmDComplainant", *rs, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "COMPLAINANT DETAIL - " + kIncidNo);
        auto* combo = personChild<QComboBox>(d, "cmbComplainant");
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->currentText(), "Old Post");
        pick(combo, 1);
        EXPECT_EQ(Modal::text(d, "txtComplainant_10"), "B0002");
        Modal::click(d, "cmdOK");
    });
    // The form has filled the fields but not written them; the row in the table changes with the
    // Update() below.
    ASSERT_TRUE(rs->EditMode());
    rs->Update();
    const QVariantMap after = stored(id);
    EXPECT_EQ(Changed(before, after), QStringList({"DutyStation", "UIC"}));
    EXPECT_EQ(after["DutyStation"].toString(), "Bravo Station");
    EXPECT_EQ(after["UIC"].toString(), "B0002");
}

struct PersonWayOut {
    const char* name;
    // Whether a letter is typed before leaving; without a change even OK must not start an edit.
    bool change;
    std::function<void(QWidget*)> leave;
    bool saves;
};

void PrintTo(const PersonWayOut& c, std::ostream* os) {
    *os << c.name;
}

class WaysOut : public DetailTest, public ::testing::WithParamInterface<PersonWayOut> {};

// The pending value is read from the recordset, not from the table: "Doe" with "x" typed becomes
// "Doex" when the way out saves.
TEST_P(WaysOut, SaveOnlyAfterAChangeClosedByOkOrTheCloseBox) {
    addPerson();
    auto rs = people("C");
    open("frmDComplainant", *rs, [](QWidget* d) {
        if (GetParam().change)
            personType(personChild<QLineEdit>(d, "txtComplainant_1"), "x");
        GetParam().leave(d);
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(rs->EditMode(), GetParam().saves);
    EXPECT_EQ(rs->field("LastName").toString(), GetParam().saves ? "Doex" : "Doe");
}

INSTANTIATE_TEST_SUITE_P(
    Complainant, WaysOut,
    ::testing::Values(
        PersonWayOut{"OkUnchanged", false, [](QWidget* d) { Modal::click(d, "cmdOK"); }, false},
        PersonWayOut{"OkChanged", true, [](QWidget* d) { Modal::click(d, "cmdOK"); }, true},
        PersonWayOut{"CloseBoxChanged", true, [](QWidget* d) { d->close(); }, true},
        PersonWayOut{"CancelChanged", true,
                     [](QWidget* d) {
                         // Queued first, since the discard question opens while the click is still
                         // being handled.
                         AnswerDiscard();
                         Modal::click(d, "cmdCancel");
                     },
                     false},
        PersonWayOut{"EscChanged", true,
                     [](QWidget* d) {
                         AnswerDiscard();
                         QTest::keyClick(personChild<QWidget>(d, "txtComplainant_1"), Qt::Key_Escape);
                     },
                     false},
        PersonWayOut{"EscInDutyStationChanged", true,
                     [](QWidget* d) {
                         AnswerDiscard();
                         // The key goes to the editor inside the combo box, which must not swallow
                         // it.
                         QTest::keyClick(personChild<QComboBox>(d, "cmbComplainant")->lineEdit(), Qt::Key_Escape);
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BranchCase {
    const char* name;
    QVariant storedBranch;
    // Box indexes from 0, clicked in this order.
    QList<int> clicks;
    // Stored branch from 1, with 0 for none: box 0 is written as 1, and 6 is the "other" box.
    int written;
    bool otherOpenAtFirst;
};

void PrintTo(const BranchCase& c, std::ostream* os) {
    *os << c.name;
}

class BranchGroup : public DetailTest, public ::testing::WithParamInterface<BranchCase> {};

// The boxes act as a group with one choice at most, yet a second click on the chosen box clears
// it, unlike radio buttons. The text box for "other" is open just while branch 6 is chosen.
TEST_P(BranchGroup, OneChoiceThatASecondClickClears) {
    const BranchCase& c = GetParam();
    const qint64 id = addPerson({{"Branch", c.storedBranch}, {"BranchOther", "Coast"}});
    auto rs = people("C");
    open("frmDComplainant", *rs, [&c](QWidget* d) {
        auto* other = personChild<QLineEdit>(d, "txtComplainant_6");
        EXPECT_EQ(other->isEnabled(), c.otherOpenAtFirst);
        // A stored text is hidden while another branch is chosen, and shown when the stored branch
        // is 6.
        EXPECT_EQ(other->text(), c.otherOpenAtFirst ? "Coast" : "");
        for (int box : c.clicks)
            personChild<QCheckBox>(d, "chkBranch_" + QString::number(box))->click();
        for (int box = 0; box < 6; ++box)
            EXPECT_EQ(personChild<QCheckBox>(d, "chkBranch_" + QString::number(box))->isChecked(), box + 1 == c.written)
                << box;
        EXPECT_EQ(other->isEnabled(), c.written == 6);
        Modal::click(d, "cmdOK");
    });
    ASSERT_TRUE(rs->EditMode());
    rs->Update();
    EXPECT_EQ(stored(id)["Branch"].toInt(), c.written);
    // The stored text remains even when its box is empty on the screen or closed by the clicks.
    EXPECT_EQ(stored(id)["BranchOther"].toString(), "Coast");
}

// Clicks 1, 0 end at branch 1; a further click on 0 clears it to 0. A null branch clicked on and
// off again is written as 0.
INSTANTIATE_TEST_SUITE_P(Complainant, BranchGroup,
                         ::testing::Values(BranchCase{"NavyThenArmy", 0, {1, 0}, 1, false},
                                           BranchCase{"ArmyAgainClears", 0, {1, 0, 0}, 0, false},
                                           BranchCase{"NullStaysNone", QVariant(), {2, 2}, 0, false},
                                           BranchCase{"StoredOtherThenArmy", 6, {0}, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Branch 9 matches none of the six boxes. The form reports it while reading, then goes on with the
// other fields, so status, type and telephone are still filled.
TEST_F(PersonDialogs, BranchOutsideItsGroupIsReportedAndTheRestIsReadAndSavedUnchanged) {
    const qint64 id =
        addPerson({{"Type", "W"}, {"Branch", 9}, {"Status", 3}, {"DD2701", 1}, {"BranchOther", QVariant()}});
    const QVariantMap before = stored(id);
    auto rs = people("W");
    // The message appears while the form loads, so its answer has to be waiting before open().
    answer();
    open("frmDWitness", *rs, [](QWidget* d) {
        for (int box = 0; box < 6; ++box)
            EXPECT_FALSE(personChild<QCheckBox>(d, "chkBranch_" + QString::number(box))->isChecked());
        EXPECT_TRUE(personChild<QCheckBox>(d, "chkStatus_2")->isChecked());
        EXPECT_TRUE(personChild<QCheckBox>(d, "chkWitness")->isChecked());
        EXPECT_EQ(personChild<QComboBox>(d, "cmbWitness_0")->currentText(), "Witness");
        EXPECT_EQ(Modal::text(d, "txtWitness_15"), "23511");
        personType(personChild<QLineEdit>(d, "txtWitness_12"), "A");
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Error");
    EXPECT_TRUE(messages[0].text.contains("Error funtion: DWitness - ReadDataToControls"))
        << messages[0].text.toStdString();
    rs->Update();
    // Address changed through the typed letter and Branch went from 9 to 0, as no box was ticked.
    // The null BranchOther does not show up, because null and "" compare equal.
    EXPECT_EQ(Changed(before, stored(id)), QStringList({"Address", "Branch"}));
    EXPECT_EQ(stored(id)["Branch"].toInt(), 0);
}

TEST_F(PersonDialogs, EmptySequenceNumberKeepsTheFocusAndEscStillCancels) {
    addPerson();
    auto rs = people("C");
    open("frmDComplainant", *rs, [this](QWidget* d) {
        auto* last = personChild<QLineEdit>(d, "txtComplainant_1");
        // Makes a change in another box, to see that it survives the message and that Esc has
        // something to discard.
        personType(last, "y");
        auto* sequence = personChild<QLineEdit>(d, "txtComplainant_0");
        personType(sequence, QString());
        QTest::keyClick(sequence, Qt::Key_Backspace);
        // Must be queued before Tab, which sets off the check of the emptied box.
        answer();
        QTest::keyClick(sequence, Qt::Key_Tab);
        // Waits for the message and then for the focus, since neither need be there as soon as the
        // key has been sent.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->focusWidget() == sequence; }));
        EXPECT_EQ(last->text(), "Doey"); // the message's closing read nothing again
        AnswerDiscard();
        // The empty number must not hold the user in the form: Esc leaves without a second
        // complaint.
        QTest::keyClick(sequence, Qt::Key_Escape);
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Data Error");
    EXPECT_EQ(messages[0].text, "Sequence # cannot be null.");
    EXPECT_EQ(messages[0].helpId, 4309);
    EXPECT_FALSE(rs->EditMode());
}

// Starts each case from a text set directly and then sends real keys. The sequence number takes
// three digits, the second box digits and hyphens up to 15 characters, and the last box five
// characters: "aB1-9x" stops at "aB1-9".
TEST_F(PersonDialogs, KeyFiltersOfSequenceSsnAndUic) {
    struct Case {
        const char* box;
        const char* start;
        // With "123" selected, typing 4 leaves "123": the length limit counts the selected text
        // too, although a plain line edit would replace it.
        bool selected;
        const char* keys;
        const char* result;
    };
    const Case cases[] = {
        {"txtComplainant_0", "12", false, "34", "123"},
        {"txtComplainant_0", "123", true, "4", "123"},
        {"txtComplainant_0", "1", false, "a", "1"},
        {"txtComplainant_4", "", false, "123-45-6789", "123-45-6789"},
        {"txtComplainant_4", "12", false, "a", "12"},
        {"txtComplainant_4", "123456789012345", false, "6", "123456789012345"},
        {"txtComplainant_10", "", false, "aB1-9x", "aB1-9"},
    };
    addPerson();
    auto rs = people("C");
    open("frmDComplainant", *rs, [&cases](QWidget* d) {
        for (const Case& c : cases) {
            auto* box = personChild<QLineEdit>(d, c.box);
            box->setFocus();
            // setText() sends no key events, so a start text can fill the box to its limit without
            // passing the key filter.
            box->setText(c.start);
            if (c.selected)
                box->selectAll();
            else
                box->end(false);
            QTest::keyClicks(box, c.keys);
            EXPECT_EQ(box->text(), c.result) << c.box << " " << c.start << " + " << c.keys;
        }
        // One answer is enough, as the cases share a single opening of the form.
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
}

// Typing s completes to "Sponsor" and selects "ponsor", the part not typed. The next key, p,
// replaces that selection, and "Sp" is completed again with "onsor" selected.
TEST_F(PersonDialogs, WitnessTypeShowsSponsorAndCompletesWhatIsTyped) {
    addPerson({{"Type", "S"}});
    auto rs = people("S");
    open("frmDWitness", *rs, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "WITNESS/SPONSOR DETAIL - " + kIncidNo);
        auto* combo = personChild<QComboBox>(d, "cmbWitness_0");
        EXPECT_EQ(combo->currentText(), "Sponsor");
        QLineEdit* edit = combo->lineEdit();
        edit->setFocus();
        // Without this the key would be added to the "Sponsor" already shown.
        edit->clear();
        QTest::keyClick(edit, 's');
        EXPECT_EQ(edit->text(), "Sponsor");
        EXPECT_EQ(edit->selectedText(), "ponsor");
        QTest::keyClick(edit, 'p');
        EXPECT_EQ(edit->text(), "Sponsor");
        EXPECT_EQ(edit->selectedText(), "onsor");
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
}

struct TypeCase {
    const char* name;
    const char* stored;
    // Plays the user between opening and OK.
    std::function<void(QWidget*)> act;
    const char* written;
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class WitnessType : public DetailTest, public ::testing::WithParamInterface<TypeCase> {};

// OK turns the list text back into a letter: the first row gives W, the second S. A change in
// another field must not alter the letter of a sponsor.
TEST_P(WitnessType, SponsorOnlyWhenSponsorIsChosen) {
    const qint64 id = addPerson({{"Type", GetParam().stored}});
    // Selects by the stored letter, so that the person with type X is found as well.
    auto rs = people(GetParam().stored);
    open("frmDWitness", *rs, [](QWidget* d) {
        GetParam().act(d);
        Modal::click(d, "cmdOK");
    });
    rs->Update();
    EXPECT_EQ(stored(id)["Type"].toString(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Witness, WitnessType,
    ::testing::Values(
        TypeCase{"SponsorChoosesWitness", "S", [](QWidget* d) { pick(personChild<QComboBox>(d, "cmbWitness_0"), 0); }, "W"},
        TypeCase{"WitnessChoosesSponsor", "W", [](QWidget* d) { pick(personChild<QComboBox>(d, "cmbWitness_0"), 1); }, "S"},
        TypeCase{"SponsorKeptWhenOtherFieldsChange", "S",
                 [](QWidget* d) { personChild<QCheckBox>(d, "chkWitness")->click(); }, "S"},
        TypeCase{"UnknownLetterSavedAsWitness", "X",
                 [](QWidget* d) {
                     // A letter without a list row is shown as it stands, but the save writes W
                     // once something else has changed.
                     EXPECT_EQ(personChild<QComboBox>(d, "cmbWitness_0")->currentText(), "X");
                     personChild<QCheckBox>(d, "chkWitness")->click();
                 },
                 "W"},
        TypeCase{"TextOutsideTheListRefusedOnLeaving", "S",
                 [](QWidget* d) {
                     auto* combo = personChild<QComboBox>(d, "cmbWitness_0");
                     const QString stored = combo->currentText();
                     // Queued before the keys, because leaving the box raises a message that has
                     // to be closed before the test can go on.
                     Modal::next([](QWidget* box) { Modal::click(box, "cmdOK"); });
                     personType(combo->lineEdit(), "zz");
                     QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
                     // The refused text gives way to the stored one, possibly after the key call
                     // has returned, hence the wait.
                     EXPECT_TRUE(QTest::qWaitFor([&] { return combo->currentText() == stored; }));
                 },
                 "S"}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through the whole widget tree, so an input added to the form later is checked too.
TEST_F(PersonDialogs, SubmittedReportDisablesEveryInputAndWritesNothing) {
    gICREditable = false;
    addPerson({{"Type", "W"}});
    auto rs = people("W");
    open("frmDWitness", *rs, [](QWidget* d) {
        int inputs = 0;
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) {
                ++inputs;
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            }
        }
        // Keeps the loop from passing on nothing: a form with few or no inputs found would
        // otherwise succeed.
        EXPECT_GT(inputs, 25);
        EXPECT_EQ(Modal::text(d, "txtWitness_1"), "Doe");
        // OK stays usable as a way to close the form, though it has nothing to write.
        EXPECT_TRUE(personChild<QPushButton>(d, "cmdOK")->isEnabled());
        Modal::click(d, "cmdOK");
    });
    EXPECT_FALSE(rs->EditMode());
}

// Loading breaks off with an error when a lookup can't be opened. The inputs must be disabled all
// the same, or a submitted report could be edited after the message.
TEST_F(PersonDialogs, SubmittedReportStaysReadOnlyWhenALookupFailsToOpen) {
    gICREditable = false;
    addPerson();
    // Refuses access to the COMMAND table, whatever the case of its name, and allows the others.
    SetTableRightsHook(
        [](const QString& table, TableOp) { return table.compare("COMMAND", Qt::CaseInsensitive) != 0; });
    auto rs = people("C");
    answer();
    open("frmDComplainant", *rs, [](QWidget* d) {
        EXPECT_FALSE(personChild<QWidget>(d, "txtComplainant_0")->isEnabled());
        EXPECT_FALSE(personChild<QWidget>(d, "cmbComplainant")->isEnabled());
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("Error funtion: DComplainant - Form_Load")) << messages[0].text.toStdString();
    EXPECT_FALSE(rs->EditMode());
}

TEST_F(PersonDialogs, EveryControlLiesInsideItsParentAndShowsItsWholeCaption) {
    addPerson({{"Type", "W"}});
    for (const char* form : {"frmDComplainant", "frmDWitness"}) {
        auto rs = people(QString(form) == "frmDWitness" ? "W" : "C");
        open(form, *rs, [form](QWidget* d) {
            for (QWidget* w : d->findChildren<QWidget*>()) {
                // Windows are placed in screen coordinates, hidden widgets may have no layout yet,
                // and the parts of an item view may scroll out of it, so the check does not apply
                // to them.
                if (w->isWindow() || !w->isVisibleTo(d) || qobject_cast<QAbstractItemView*>(w->parentWidget()))
                    continue;
                // geometry() is given in the parent's coordinates and rect() starts at 0, 0, so
                // the two can be compared directly.
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                    << form << " " << w->objectName().toStdString();
                if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) {
                    // sizeHint() is the width the caption needs in the current font; a narrower
                    // label or check box would cut it off.
                    EXPECT_GE(w->width(), w->sizeHint().width()) << form << " " << w->objectName().toStdString();
                }
            }
            Modal::click(d, "cmdCancel");
        });
    }
}

// The form sets the global help id while it is open and puts it back to 1000 on closing.
TEST_F(PersonDialogs, F1GivesTheDialogsHelpIdUntilItCloses) {
    addPerson({{"Type", "W"}});
    auto rs = people("W");
    int whileOpen = 0;
    open("frmDWitness", *rs, [&whileOpen](QWidget* d) {
        QTest::keyClick(personChild<QWidget>(d, "txtWitness_1"), Qt::Key_F1);
        // Copied while the form is still open, because the value is back at 1000 by the time
        // open() returns.
        whileOpen = gHelpContextID;
        CloseHelpWindows();
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(whileOpen, 4351);
    EXPECT_EQ(gHelpContextID, 1000);
}

} // namespace
