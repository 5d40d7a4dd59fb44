/*
 * Drives the suspect dialog and its offense, description and arrest sub-dialogs by clicking and
 * typing, then checks the codes, Nulls and untouched rows left in the database. The fixture adds
 * one suspect; a test sets its stored columns first, opens the dialog on a Recordset, and works in
 * a callback that ends by closing the dialog. Edits in the suspect dialog stay pending in the
 * Recordset until the test calls Update, while a sub-dialog's OK reaches its own table even though
 * the suspect dialog is then cancelled. Answers to message boxes are queued before the action that
 * raises them. Two globals, gICREditable and gPermEnclosure, switch the dialogs to read-only or
 * limited behaviour.
 */
#include "detailfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "core/ui/twips.h"
#include "icr/list/icrstate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// Reports a missing child by name without ending the test: googletest's fatal assertions need a
// void function, and this one has to return the pointer. A null result therefore still reaches the
// caller.
template <class T> T* suspectChild(QWidget* d, const QString& name) {
    auto* w = d->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

QComboBox* combo(QWidget* d, const QString& name) {
    return suspectChild<QComboBox>(d, name);
}

QCheckBox* box(QWidget* d, const QString& name) {
    return suspectChild<QCheckBox>(d, name);
}

// The rows of a pick list, joined by "|".
std::string rows(QComboBox* list) {
    // An empty list and a list with one empty row both give "", and an empty last row shows as a
    // trailing "|", so "13A - Assault|" means two rows.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts.join('|').toStdString();
}

// Chooses the row of that text in a pick list as a click in its drop-down does.
void pick(QComboBox* list, const QString& text) {
    // findText matches the whole text and its case by default, so the expected row has to be
    // spelled exactly as the dialog shows it.
    const int row = list->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    list->setCurrentIndex(row);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so a handler bound to it
    // would not run without this line. It is also sent when the row was already the current one.
    emit list->activated(row);
}

// Replaces the text of a box (or of a list's edit line) by typing and leaves it with Tab.
void enter(QWidget* d, const QString& name, const QString& keys) {
    QWidget* w = d->findChild<QWidget*>(name);
    // An editable list is typed into through its inner line edit; a list without one gives null
    // here and fails the assertion below. That assertion returns from this helper, not from the
    // calling test.
    auto* line = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->lineEdit() : qobject_cast<QLineEdit*>(w);
    ASSERT_NE(line, nullptr) << name.toStdString();
    d->activateWindow();
    // Focus events are delivered to widgets of the active window, and the dialogs react to a box
    // being left, so typing waits until the window is really active.
    EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    line->setFocus();
    QCoreApplication::processEvents();
    line->selectAll();
    // Clears the selected text explicitly, because typing an empty string sends no key and would
    // leave the old text in place. This is how passing "" empties a box.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, keys);
    // Leaving the box is what starts the dialog's check of the text, such as the refusal of an
    // unknown row. A test that expects a message box must therefore queue its answer before
    // calling enter.
    QTest::keyClick(line, Qt::Key_Tab);
    // Gives queued events a moment to run, so that the effects of leaving the box can be seen by
    // the next check.
    QTest::qWait(20);
}

// Every input (text, list, check box, memo) under the widget.
QList<QWidget*> inputs(QWidget* parent) {
    QList<QWidget*> found;
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QPlainTextEdit*>(w)) {
            // An editable combo box owns a line edit that findChildren also returns. Skipping it
            // counts each such list once, which the input totals in the tests rely on.
            if (!qobject_cast<QComboBox*>(w->parentWidget()))
                found << w;
        }
    }
    return found;
}

// Holds the suspect that each test works on and the helpers that read and write rows by its
// PersonID. The person starts as type "O" with sequence number 3, the number the arrest dialog
// later shows as "Arrestee #: 3".
class SuspectDialogs : public DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        suspectId = addPerson({{"Type", "O"}, {"SequenceNo", "3"}, {"FirstName", "Al"}, {"LastName", "Cole"}});
    }

    // Reads the first row of the table that belongs to the suspect, as column name to value.
    // Without such a row the map is empty, and looking up a column in it gives an invalid value
    // that also counts as null.
    QVariantMap row(const QString& table) {
        QVariantMap values;
        QSqlQuery q = Query("SELECT * FROM " + table + " WHERE PersonID = ?", {suspectId});
        if (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                values.insert(q.record().fieldName(i), q.value(i));
        }
        // Ends the query before the connection is used again; the values have already been copied
        // into the map.
        q.finish();
        return values;
    }
    // Issues one UPDATE per column, with the table and column names put into the SQL text and the
    // value bound. An invalid QVariant stores Null. It changes existing rows but adds none, so the
    // description and arrest tables need an INSERT first.
    void update(const QString& table, const QVariantMap& values) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ExecuteSQL("UPDATE " + table + " SET " + it.key() + " = ? WHERE PersonID = ?", {it.value(), suspectId});
    }
    // Opens the suspect dialog (on the suspect's row, whatever its type), runs the action in the
    // sub-dialog of that button and leaves the suspect dialog with Cancel.
    void throughButton(int button, std::function<void(QWidget*)> action, const QString& reportDate = QString(),
                       std::function<void(QWidget*)> before = {}) {
        // Selects by PersonID alone, so an arrestee of type "A" is found as well as a suspect of
        // type "O".
        Recordset rs("SELECT * FROM tblPeople WHERE PersonID = ?", {suspectId});
        open(
            "frmDOffender", rs,
            [button, action, before](QWidget* d) {
                // The optional step edits the suspect dialog before the button is pressed, which
                // lets a test check that a sub-dialog sees values not yet saved.
                if (before)
                    before(d);
                // Has to be queued before the click, since the click itself opens the sub-dialog
                // in which the action runs. The action must close that sub-dialog, or control does
                // not come back here.
                Modal::next(action);
                suspectChild<QPushButton>(d, "cmdOffender_" + QString::number(button))->click();
                // An edit made by the optional step leaves the suspect dialog with unsaved
                // changes, so Cancel asks whether to discard them. Without such an edit no
                // question is expected and no answer is queued.
                if (before)
                    AnswerDiscard();
                Modal::click(d, "cmdCancel");
            },
            reportDate);
    }

    qint64 suspectId = 0;
};

// ---- the suspect/arrestee dialog

struct SuspectCase {
    const char* name;
    // Columns of tblPeople set before the dialog opens; the others keep what the fixture gave
    // them.
    QVariantMap stored;
    std::function<void(QWidget*)> edit;
    QVariantMap written; // an invalid value: written as Null
};

// googletest finds this overload by the parameter's type and prints the case name in failure
// messages instead of the raw bytes of the struct. It must stay in the same namespace as the
// struct.
void PrintTo(const SuspectCase& c, std::ostream* os) {
    *os << c.name;
}

class SuspectWrites : public SuspectDialogs, public ::testing::WithParamInterface<SuspectCase> {};

// Runs one case from stored columns through the edit and OK to the saved row. Just the columns
// named in the case are compared.
TEST_P(SuspectWrites, TypeSexAndInvolvementAreStoredAsCodes) {
    const SuspectCase& c = GetParam();
    update("tblPeople", c.stored);
    Recordset rs("SELECT * FROM tblPeople WHERE PersonID = ?", {suspectId});
    open("frmDOffender", rs, [&c](QWidget* d) {
        c.edit(d);
        Modal::click(d, "cmdOK");
    });
    // OK puts the changes into the Recordset but does not write them. The edit must be pending
    // here, and Update then sends it to the table.
    ASSERT_TRUE(rs.EditMode());
    rs.Update();
    const QVariantMap person = row("tblPeople");
    for (auto it = c.written.cbegin(); it != c.written.cend(); ++it) {
        // Null and an empty string both turn into "" as text, so nullness is compared separately
        // from the text.
        EXPECT_EQ(person[it.key()].isNull(), it.value().isNull()) << it.key().toStdString();
        EXPECT_EQ(person[it.key()].toString(), it.value().toString()) << it.key().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Suspect, SuspectWrites,
    ::testing::Values(SuspectCase{"EmptiedTypeIsASuspectOfUnknownSex",
                                  {{"Type", "A"}, {"Sex", QVariant()}, {"OtherType", QVariant()}, {"Race", QVariant()}},
                                  [](QWidget* d) {
                                      EXPECT_EQ(combo(d, "cmbOffender_0")->currentText(), "Arrestee");
                                      // Emptying the type makes the person a suspect, "O", and
                                      // fills the blanks that go with it: Sex, Race and Ethnicity
                                      // become "U" and OtherType becomes "P".
                                      enter(d, "cmbOffender_0", "");
                                  },
                                  {{"Type", "O"}, {"Sex", "U"}, {"OtherType", "P"}, {"Race", "U"}, {"Ethnicity", "U"}}},
                      SuspectCase{"ArresteeWithoutSexKeepsItEmpty",
                                  {{"Type", "O"}, {"Sex", QVariant()}, {"OtherType", "C"}},
                                  [](QWidget* d) {
                                      EXPECT_EQ(combo(d, "cmbOffender_1")->currentText(), "Conspirator");
                                      // The sex list of an arrestee has no Unknown row, so
                                      // switching from "O" to "A" with no sex stored leaves Sex
                                      // Null rather than "U". The involvement "C", shown as
                                      // Conspirator, is carried over.
                                      pick(combo(d, "cmbOffender_0"), "Arrestee");
                                  },
                                  {{"Type", "A"}, {"Sex", QVariant()}, {"OtherType", "C"}}},
                      SuspectCase{"ForeignInvolvementIsRefusedAndTheStoredOneKept",
                                  {{"Type", "A"}, {"Sex", "F"}, {"OtherType", "S"}},
                                  [](QWidget* d) {
                                      const QString stored = combo(d, "cmbOffender_1")->currentText();
                                      // "Zoo" is none of the rows, so leaving the list raises a
                                      // message box; its answer is queued first because enter does
                                      // not return until the box is closed.
                                      Modal::next([](QWidget* box) { Modal::click(box, "cmdOK"); });
                                      enter(d, "cmbOffender_1", "Zoo");
                                      // The stored choice may come back slightly after the message
                                      // closes, so the test polls for it instead of comparing at
                                      // once.
                                      EXPECT_TRUE(QTest::qWaitFor(
                                          [&] { return combo(d, "cmbOffender_1")->currentText() == stored; }));
                                      // Further edits after the refusal show that it does not
                                      // block the rest of the save: Sex changes from "F" to "M"
                                      // and Eye is written, while OtherType stays "S".
                                      pick(combo(d, "cmbOffender_4"), "Male");
                                      enter(d, "cmbOffender_8", "AMBER");
                                  },
                                  {{"Type", "A"}, {"Sex", "M"}, {"OtherType", "S"}, {"Eye", "AMBER"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the sex rows twice over: as built from the stored type when the dialog opens, and as
// rebuilt on each pick of a type. With a Null type the list starts empty; picking Arrestee gives
// two rows and picking Offender/Suspect adds Unknown.
TEST_F(SuspectDialogs, SexRowsFollowTheStoredAndThePickedType) {
    const std::pair<QVariant, std::string> types[] = {
        {QVariant(), ""}, {"A", "Male|Female"}, {"O", "Male|Female|Unknown"}};
    for (const auto& [type, sexes] : types) {
        update("tblPeople", {{"Type", type}});
        Recordset rs("SELECT * FROM tblPeople WHERE PersonID = ?", {suspectId});
        open("frmDOffender", rs, [&sexes](QWidget* d) {
            QComboBox* sex = combo(d, "cmbOffender_4");
            EXPECT_EQ(rows(sex), sexes);
            pick(combo(d, "cmbOffender_0"), "Arrestee");
            EXPECT_EQ(rows(sex), "Male|Female");
            pick(combo(d, "cmbOffender_0"), "Offender/Suspect");
            EXPECT_EQ(rows(sex), "Male|Female|Unknown");
            // The picks above count as changes, so Cancel asks before dropping them. Since nothing
            // is saved, the next round starts from its own update.
            AnswerDiscard();
            Modal::click(d, "cmdCancel");
        });
    }
}

TEST_F(SuspectDialogs, IncidentsAreShownAndAgeAndSequenceKeepTheirLimits) {
    update("tblPeople", {{"Incidents", 4}, {"Age1", "30"}});
    Recordset rs("SELECT * FROM tblPeople WHERE PersonID = ?", {suspectId});
    open("frmDOffender", rs, [](QWidget* d) {
        EXPECT_EQ(Modal::text(d, "SSPanel2"), "4");
        // The list offers its three fixed rows, the first of them two blanks; the stored Age1 of
        // 30 does not become a row.
        EXPECT_EQ(rows(combo(d, "cmbOffender_3")), "  |99|00");
        // The box takes two characters: typing "123" leaves "12", the third key having no effect,
        // and "12" is what Update stores.
        enter(d, "txtOffender_0", "123");
        EXPECT_EQ(suspectChild<QLineEdit>(d, "txtOffender_0")->text(), "12");
        Modal::click(d, "cmdOK");
    });
    rs.Update();
    EXPECT_EQ(row("tblPeople")["SequenceNo"].toString(), "12");
    EXPECT_EQ(row("tblPeople")["Incidents"].toInt(), 4);
}

TEST_F(SuspectDialogs, RowWithoutPersonIdOpensNoSubDialog) {
    Recordset rs("SELECT * FROM tblPeople WHERE PersonID = ?", {suspectId});
    // A row just added and not yet saved has no PersonID, which the sub-dialogs need in order to
    // find or add their own rows.
    rs.AddNew();
    open("frmDOffender", rs, [this](QWidget* d) {
        for (int button = 0; button < 3; ++button) {
            // Each click is expected to raise one message instead of a sub-dialog, so one answer
            // is queued per click. The three recorded messages below prove that each button
            // refused.
            answer();
            suspectChild<QPushButton>(d, "cmdOffender_" + QString::number(button))->click();
        }
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].text.contains("DOffender - cmdOffender_Click")) << messages[0].text.toStdString();
    // One table for each of the three buttons; all must be empty, so a refused click has not added
    // a row on its way.
    for (const char* table : {"tblPeopleOffense", "tblPeopleDescription", "tblPeopleArrest"})
        EXPECT_EQ(count(QString("SELECT count(*) FROM ") + table), 0) << table;
}

// With the report not editable, the inputs are disabled but the three buttons still open their
// sub-dialogs for reading. Each dialog is left through close(), and the stored rows are compared
// afterwards.
TEST_F(SuspectDialogs, SubmittedReportDisablesEveryInputOpensTheSubDialogsAndSavesNothing) {
    gICREditable = false;
    update("tblPeople", {{"Age2", "35"}});
    ExecuteSQL("INSERT INTO tblPeopleDescription (PersonID, Hair) VALUES (?, '07')", {suspectId});
    const QVariantMap before = row("tblPeople");
    // Checks that the inputs below a panel are disabled. The minimum count matters: without it a
    // panel in which no inputs were found would pass, because the loop would have nothing to
    // check.
    const auto allDisabled = [](QWidget* parent, int atLeast) {
        const QList<QWidget*> found = inputs(parent);
        EXPECT_GE(found.size(), atLeast) << parent->objectName().toStdString();
        for (QWidget* w : found)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    };
    Recordset rs("SELECT * FROM tblPeople WHERE PersonID = ?", {suspectId});
    open("frmDOffender", rs, [&allDisabled](QWidget* d) {
        allDisabled(suspectChild<QWidget>(d, "Picture1"), 35);
        EXPECT_FALSE(suspectChild<QWidget>(d, "txtOffender_20")->isEnabled());
        Modal::next([&allDisabled](QWidget* of) {
            allDisabled(suspectChild<QWidget>(of, "fraOf"), 10);
            of->close();
        });
        suspectChild<QPushButton>(d, "cmdOffender_0")->click();
        Modal::next([&allDisabled](QWidget* looks) {
            allDisabled(suspectChild<QWidget>(looks, "fraMain"), 146);
            // The scroll bar is the exception and stays usable, since the description may be wider
            // than the screen and still has to be read.
            EXPECT_TRUE(suspectChild<QScrollBar>(looks, "HScroll1")->isEnabled());
            looks->close();
        });
        suspectChild<QPushButton>(d, "cmdOffender_1")->click();
        Modal::next([&allDisabled](QWidget* arrest) {
            allDisabled(suspectChild<QWidget>(arrest, "Picture1"), 11);
            arrest->close();
        });
        suspectChild<QPushButton>(d, "cmdOffender_2")->click();
        d->close();
    });
    EXPECT_FALSE(rs.EditMode());
    EXPECT_EQ(row("tblPeople"), before);
    EXPECT_EQ(row("tblPeopleDescription")["Hair"].toString(), "07");
    const QVariantMap arrest = row("tblPeopleArrest");
    // Opening the arrest dialog can add a row by itself, so the check is on its content: it may
    // hold the person and the incident number as ArrestNo, and the remaining columns must be Null.
    // With no row the loop does nothing.
    for (auto it = arrest.cbegin(); it != arrest.cend(); ++it) {
        if (it.key() == "vorna_rowid")
            continue;
        if (it.key() == "PersonID")
            EXPECT_EQ(it.value().toLongLong(), suspectId);
        else if (it.key() == "ArrestNo")
            EXPECT_EQ(it.value().toString(), kIncidNo);
        else
            EXPECT_TRUE(it.value().isNull()) << it.key().toStdString();
    }
}

// ---- the description

struct LooksCase {
    const char* name;
    QVariantMap stored;
    std::function<void(QWidget*)> edit;
    QVariantMap written; // an invalid value: written as Null
};

void PrintTo(const LooksCase& c, std::ostream* os) {
    *os << c.name;
}

class LooksWrites : public SuspectDialogs, public ::testing::WithParamInterface<LooksCase> {};

// Each case starts from its own description row, and the result is read from the table although
// the suspect dialog was cancelled. So the sub-dialog's OK saves on its own.
TEST_P(LooksWrites, GroupRulesDecideTheStoredCodes) {
    const LooksCase& c = GetParam();
    QVariantMap stored = c.stored;
    // PersonID is added to the columns in each case, so even a case with nothing stored inserts a
    // row.
    stored.insert("PersonID", suspectId);
    QStringList marks;
    for (int i = 0; i < stored.size(); ++i)
        marks << "?";
    // A QVariantMap returns its keys and its values in the same sorted order, so the n-th
    // placeholder gets the value of the n-th column.
    ExecuteSQL("INSERT INTO tblPeopleDescription (" + stored.keys().join(',') + ") VALUES (" + marks.join(',') + ")",
               stored.values());
    throughButton(1, [&c](QWidget* d) {
        c.edit(d);
        Modal::click(d, "cmdOK");
    });
    const QVariantMap written = row("tblPeopleDescription");
    for (auto it = c.written.cbegin(); it != c.written.cend(); ++it) {
        EXPECT_EQ(written[it.key()].isNull(), it.value().isNull()) << it.key().toStdString();
        EXPECT_EQ(written[it.key()].toString(), it.value().toString()) << it.key().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, LooksWrites,
    ::testing::Values(LooksCase{"ThirdHairTickIsUndone",
                                {},
                                [](QWidget* d) {
                                    // A hair group holds two ticks, so the third, box 3, is
                                    // undone. A box's code is its index plus one in two digits,
                                    // and the higher code is stored first: boxes 1 and 6 become
                                    // "02" and "07", written as "0702".
                                    for (int i : {1, 6, 3})
                                        box(d, "chkHair_" + QString::number(i))->click();
                                    EXPECT_FALSE(box(d, "chkHair_3")->isChecked());
                                },
                                {{"Hair", "0702"}, {"HairOther", QVariant()}}},
                      LooksCase{"UnknownClearsItsGroupAndOtherText",
                                {},
                                [](QWidget* d) {
                                    box(d, "chkHair_1")->click();
                                    box(d, "chkHair_12")->click();
                                    enter(d, "txtHair", "grey");
                                    // Box 0 is the Unknown box. It would be the third tick here,
                                    // yet it is not undone: it clears and disables the rest of the
                                    // group, together with the text, and leaves just "01".
                                    box(d, "chkHair_0")->click();
                                    EXPECT_FALSE(box(d, "chkHair_1")->isChecked());
                                    EXPECT_FALSE(box(d, "chkHair_1")->isEnabled());
                                    EXPECT_EQ(suspectChild<QLineEdit>(d, "txtHair")->text(), "");
                                    EXPECT_FALSE(suspectChild<QLineEdit>(d, "txtHair")->isEnabled());
                                },
                                {{"Hair", "01"}, {"HairOther", QVariant()}}},
                      LooksCase{"UnknownUntickedLeavesTheGroupEmpty",
                                {{"Build", "01"}},
                                [](QWidget* d) {
                                    // The stored "01" applies the Unknown rule already on opening.
                                    // Unticking it enables the other boxes again but does not
                                    // bring back a choice, so the column becomes Null.
                                    EXPECT_FALSE(box(d, "chkBuild_2")->isEnabled());
                                    box(d, "chkBuild_0")->click();
                                    EXPECT_TRUE(box(d, "chkBuild_2")->isEnabled());
                                },
                                {{"Build", QVariant()}}},
                      LooksCase{"OneOfMovesAndCannotBeCleared",
                                {},
                                [](QWidget* d) {
                                    // Build and Hands hold one tick that moves with the click. The
                                    // second click on box 3 does not clear it, so Build is "04";
                                    // in the same way Hands moves from box 2 to box 1 and stays
                                    // "02".
                                    for (int i : {1, 3, 3})
                                        box(d, "chkBuild_" + QString::number(i))->click();
                                    for (int i : {2, 1, 1})
                                        box(d, "chkHands_" + QString::number(i))->click();
                                },
                                {{"Build", "04"}, {"Hands", "02"}}},
                      LooksCase{"LocationHasNoUnknownRule",
                                {},
                                [](QWidget* d) {
                                    // Here box 0 is an ordinary choice and three ticks are
                                    // allowed. Boxes 0, 4 and 15 give "160501", highest first; box
                                    // 2 comes fourth and is undone, so no "03" is stored.
                                    for (int i : {0, 4, 15, 2})
                                        box(d, "chkLocation_" + QString::number(i))->click();
                                    EXPECT_TRUE(suspectChild<QLineEdit>(d, "txtLocation")->isEnabled());
                                    enter(d, "txtLocation", "Ear");
                                },
                                {{"Location", "160501"}, {"LocationOther", "Ear"}}},
                      LooksCase{"EmptiedTextsAreNull",
                                {{"Speech", "10"}, {"SpeechOther", "Lisping"}, {"MarksDescription", "Rose"}},
                                [](QWidget* d) {
                                    EXPECT_EQ(suspectChild<QLineEdit>(d, "txtSpeech")->text(), "Lisping");
                                    // Emptying the text does not untick the box it belongs to:
                                    // Speech keeps "10" while SpeechOther becomes Null.
                                    enter(d, "txtSpeech", "");
                                    enter(d, "txtDesc", "");
                                },
                                {{"Speech", "10"}, {"SpeechOther", QVariant()}, {"MarksDescription", QVariant()}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers reading codes back into ticks. The stored string is cut into pairs, and a pair is box
// index plus one: Hair "9907" ticks box 6 for "07", and "99" has no box and is ignored.
TEST_F(SuspectDialogs, StoredCodesTickTheirBoxesAndAPairWithoutABoxIsPassedOver) {
    ExecuteSQL("INSERT INTO tblPeopleDescription (PersonID, Hair, Demeanor, DemeanorOther, Dress, DressOther, Hands, "
               "Marks, MarksDescription) VALUES (?, '9907', '140302', 'Sly', '1709', 'Robe', '03', '0302', 'Rose')",
               {suspectId});
    throughButton(1, [](QWidget* d) {
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(box(d, "chkHair_" + QString::number(i))->isChecked(), i == 6) << i;
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(box(d, "chkDemeanor_" + QString::number(i))->isChecked(), i == 1 || i == 2 || i == 13) << i;
        EXPECT_TRUE(suspectChild<QLineEdit>(d, "txtDemeanor")->isEnabled());
        EXPECT_EQ(suspectChild<QLineEdit>(d, "txtDemeanor")->text(), "Sly");
        EXPECT_TRUE(box(d, "chkDress_16")->isChecked());
        EXPECT_TRUE(box(d, "chkHands_2")->isChecked());
        EXPECT_EQ(suspectChild<QLineEdit>(d, "txtDesc")->text(), "Rose");
        // Makes a real change so that OK has something to save. The whole description is then
        // written from the ticks, which is why Hair comes back as "07" without the "99".
        box(d, "chkSpeech_1")->click();
        Modal::click(d, "cmdOK");
    });
    const QVariantMap written = row("tblPeopleDescription");
    const QVariantMap expected = {{"Hair", "07"},    {"Demeanor", "140302"},       {"DemeanorOther", "Sly"},
                                  {"Dress", "1709"}, {"DressOther", "Robe"},       {"Hands", "03"},
                                  {"Marks", "0302"}, {"MarksDescription", "Rose"}, {"Speech", "02"}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(written[it.key()].toString(), it.value().toString()) << it.key().toStdString();
}

TEST_F(SuspectDialogs, DescriptionScrollsOnANarrowScreen) {
    // The expected scroll ranges hold just for a screen too narrow for the whole description, so a
    // wider one stops the test here instead of failing with misleading numbers.
    ASSERT_LE(ToTwips(QGuiApplication::primaryScreen()->geometry().width()), 12600);
    throughButton(1, [](QWidget* d) {
        auto* across = suspectChild<QScrollBar>(d, "HScroll1");
        auto* down = suspectChild<QScrollBar>(d, "VScroll1");
        EXPECT_TRUE(across->isVisible());
        EXPECT_TRUE(down->isVisible());
        // Panel width - viewport width + 50: 3955 with the panel at its drawn width, more where
        // the font widens its columns.
        const int widened = suspectChild<QWidget>(d, "fraMain")->width() - Twips(12050);
        EXPECT_EQ(across->maximum(), 3955 + ToTwips(widened));
        EXPECT_EQ(down->maximum(), 1130);
        EXPECT_EQ(across->singleStep(), 100);
        EXPECT_EQ(across->pageStep(), 500);
        EXPECT_EQ(down->singleStep(), 50);
        EXPECT_EQ(down->pageStep(), 200);
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        // Scrolling moves the panel the other way inside its viewport, so its position is the
        // negated scroll value, converted from twips to pixels.
        EXPECT_EQ(suspectChild<QWidget>(d, "fraMain")->pos(), QPoint(-Twips(across->maximum()), Twips(-1130)));
        Modal::click(d, "cmdCancel");
    });
}

// ---- the arrest

TEST_F(SuspectDialogs, AddRightDecidesWhetherTheArrestRowIsAdded) {
    // Without the add right, opening the dialog and pressing OK must not create an arrest row, and
    // nine inputs are disabled.
    gPermEnclosure = "ffff";
    throughButton(2, [](QWidget* d) {
        const QList<QWidget*> found = inputs(suspectChild<QWidget>(d, "Picture1"));
        int disabled = 0;
        for (QWidget* w : found)
            disabled += w->isEnabled() ? 0 : 1;
        EXPECT_EQ(disabled, 9);
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(count("SELECT count(*) FROM tblPeopleArrest"), 0);
    gPermEnclosure = "tttt";
    // With the right, the row is added as the dialog opens: it is still there after Cancel, with
    // the incident number as ArrestNo and no Type.
    throughButton(2, [](QWidget* d) { Modal::click(d, "cmdCancel"); });
    const QVariantMap arrest = row("tblPeopleArrest");
    EXPECT_EQ(arrest["ArrestNo"].toString(), kIncidNo);
    EXPECT_TRUE(arrest["Type"].isNull());
    EXPECT_EQ(count("SELECT count(*) FROM tblPeopleArrest"), 1);
}

TEST_F(SuspectDialogs, ArrestInputsAreStoredAsCodesAndEmptyOnesAsNull) {
    // The second offense has a Null description. It still takes up a row in the offense list, but
    // with an empty text, which is the trailing "|" expected below.
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode, OffenseDescription) VALUES (?, '13A', 'Assault'), "
               "(?, '23H', NULL)",
               {incidId, incidId});
    // Replaces the weapon types so that the expected rows depend on this test alone. They are
    // inserted out of order to show that the list follows SortOrder, and "40" is left out of it
    // because its ArmedWith is 0.
    ExecuteSQL("DELETE FROM tblTypeWeapon");
    ExecuteSQL("INSERT INTO tblTypeWeapon (SortOrder, Code, Description, ArmedWith) VALUES (2, '12', 'Knife', 1), "
               "(1, '11', 'Firearm', 1), (3, '40', 'Hands', 0)");
    ExecuteSQL("INSERT INTO tblPeopleArrest (PersonID, ArrestNo, ArmedWith2, Multiple) VALUES (?, 'A-1', '40', 'C')",
               {suspectId});
    throughButton(2, [](QWidget* d) {
        EXPECT_EQ(Modal::text(d, "txtArrest_0"), "Arrestee #: 3");
        EXPECT_EQ(rows(combo(d, "cmbArrest_3")), "Firearm|Knife");
        EXPECT_EQ(rows(combo(d, "cmbArrest_0")), "13A - Assault|");
        // The stored ArmedWith2 of "40" is not among the rows, so the list shows nothing, and
        // saving writes that empty choice as Null.
        EXPECT_EQ(combo(d, "cmbArrest_4")->currentText(), "");
        EXPECT_EQ(combo(d, "cmbArrest_2")->currentText(), "Count Arrestee");
        enter(d, "txtArrest_2", "");
        pick(combo(d, "cmbArrest_0"), "13A - Assault");
        pick(combo(d, "cmbArrest_1"), "Taken Into Custody");
        // Just the digits are typed, as the box supplies the separators itself; the result is
        // stored as 5 March 2018.
        enter(d, "txtICR1_0", "20180305");
        // A text that is none of the rows is refused, and the stored choice is kept.
        Modal::next([](QWidget* box) { Modal::click(box, "cmdOK"); });
        enter(d, "cmbArrest_2", "Bogus");
        EXPECT_TRUE(QTest::qWaitFor([&] { return combo(d, "cmbArrest_2")->currentText() == "Count Arrestee"; }));
        pick(combo(d, "cmbArrest_3"), "Knife");
        Modal::click(d, "cmdOK");
    });
    const QVariantMap arrest = row("tblPeopleArrest");
    EXPECT_TRUE(arrest["ArrestNo"].isNull());
    EXPECT_EQ(arrest["OffenseCode"].toString(), "13A");
    EXPECT_EQ(arrest["Type"].toString(), "T");
    EXPECT_EQ(arrest["ArrestDate"].toDate(), QDate(2018, 3, 5));
    EXPECT_EQ(arrest["Multiple"].toString(), "C");
    EXPECT_EQ(arrest["ArmedWith1"].toString(), "12");
    EXPECT_TRUE(arrest["ArmedWith2"].isNull());
    EXPECT_TRUE(arrest["Dispostion"].isNull());
}

struct JuvenileCase {
    const char* name;
    // An invalid date stands for no birth date and is stored as Null.
    QDate born;
    // The incident date as the report shows it, with the blank mask "____/__/__" for a date not
    // filled in. A null string is what throughButton passes when no date is given.
    QString incident;
    bool enabled;
};

void PrintTo(const JuvenileCase& c, std::ostream* os) {
    *os << c.name;
}

class Juvenile : public SuspectDialogs, public ::testing::WithParamInterface<JuvenileCase> {};

// The disposition list is usable just for someone under 18 on the incident date. For others it is
// disabled and shows nothing, yet OK without a change must leave the stored "R" alone.
TEST_P(Juvenile, DispositionOnlyUnder18OnTheIncidentDate) {
    const JuvenileCase& c = GetParam();
    update("tblPeople", {{"DOB", c.born.isValid() ? QVariant(c.born) : QVariant()}});
    ExecuteSQL("INSERT INTO tblPeopleArrest (PersonID, Dispostion) VALUES (?, 'R')", {suspectId});
    throughButton(
        2,
        [&c](QWidget* d) {
            QComboBox* disposition = combo(d, "cmbArrest_5");
            EXPECT_EQ(disposition->isEnabled(), c.enabled);
            EXPECT_EQ(disposition->currentText(), c.enabled ? "Referred to Other Authorities" : "");
            Modal::click(d, "cmdOK");
        },
        c.incident);
    EXPECT_EQ(row("tblPeopleArrest")["Dispostion"].toString(), "R");
}

// The limit is a count of days, not the calendar birthday. From 1 March 2000 to 1 March 2018 is 18
// * 365 + 4 leap days = 6574 days, which still counts as 17; the next day, 6575, counts as 18. A
// birth after the incident counts as under 18, while a missing date on either side disables the
// list.
INSTANTIATE_TEST_SUITE_P(Arrest, Juvenile,
                         ::testing::Values(JuvenileCase{"Day6574Is17", QDate(2000, 3, 1), "2018/03/01", true},
                                           JuvenileCase{"Day6575Is18", QDate(2000, 3, 1), "2018/03/02", false},
                                           JuvenileCase{"BornAfterTheIncident", QDate(2028, 3, 1), "2018/03/01", true},
                                           JuvenileCase{"NoIncidentDate", QDate(2010, 3, 1), "____/__/__", false},
                                           JuvenileCase{"NoEditor", QDate(2010, 3, 1), QString(), false},
                                           JuvenileCase{"NoBirthDate", QDate(), "2018/03/01", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens the arrest of an adult three times: OK with no change keeps the stored "H", an unsaved
// birth date enables the list, and a change elsewhere in the dialog writes the empty disposition
// as Null.
TEST_F(SuspectDialogs, AdultDispositionStaysUntilASavedChangeAndAnUnsavedBirthDateDecides) {
    update("tblPeople", {{"DOB", QDate(1980, 1, 1)}});
    ExecuteSQL("INSERT INTO tblPeopleArrest (PersonID, Dispostion) VALUES (?, 'H')", {suspectId});
    const QString incident = "2018/03/01";
    throughButton(
        2, [](QWidget* d) { Modal::click(d, "cmdOK"); }, incident);
    EXPECT_EQ(row("tblPeopleArrest")["Dispostion"].toString(), "H");
    throughButton(
        2,
        [](QWidget* d) {
            EXPECT_TRUE(combo(d, "cmbArrest_5")->isEnabled());
            EXPECT_EQ(combo(d, "cmbArrest_5")->currentText(), "Handled Within Department");
            Modal::click(d, "cmdCancel");
        },
        incident, [](QWidget* d) { enter(d, "txtICR1_0", "20050101"); });
    // The birth date typed in the second round, which made the suspect 13 on the incident date,
    // was discarded, so the person is an adult again. Editing another box now makes OK save the
    // row, and the empty, disabled list replaces "H" with Null.
    throughButton(
        2,
        [](QWidget* d) {
            enter(d, "txtArrest_4", "Bat");
            Modal::click(d, "cmdOK");
        },
        incident);
    EXPECT_TRUE(row("tblPeopleArrest")["Dispostion"].isNull());
    EXPECT_EQ(row("tblPeopleArrest")["ArmedWithOther"].toString(), "Bat");
    EXPECT_EQ(row("tblPeople")["DOB"].toDate(), QDate(1980, 1, 1));
}

} // namespace
