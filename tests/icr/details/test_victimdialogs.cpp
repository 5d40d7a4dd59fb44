/*
 * Drives the victim dialog, the sub-dialogs behind its buttons and the suspect's offense dialog,
 * then checks the rows left in tblPeople and tblPeopleOffense. Victim fields travel through the
 * recordset handed to the dialog, which the test itself must update, while sub-dialogs store their
 * columns in one tblPeopleOffense row even if the victim dialog is cancelled afterwards. What
 * happens inside a nested dialog is queued with Modal::next before the click that opens it. SetUp
 * provides a victim of type I, whose id the tests use to seed and read back rows.
 */
#include "detailfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/recordset.h"
#include "icr/details/frmOffenseLinks.h"
#include "icr/list/icrstate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// The ASSERT macros work only in functions returning void, so a missing widget is reported by name
// with EXPECT and the null pointer is still returned.
template <class T> T* victimChild(QWidget* d, const QString& name) {
    auto* w = d->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

QComboBox* victimCombo(QWidget* d, const QString& name) {
    return victimChild<QComboBox>(d, name);
}

// Chooses the row of that text in a pick list as a click in its drop-down does.
void victimPick(QComboBox* box, const QString& text) {
    // findText() matches the whole text with its case by default and gives -1 when nothing fits,
    // so callers must pass the line exactly as shown, double spaces included.
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    box->setCurrentIndex(row);
    // Changing the index from code does not emit activated(), which Qt reserves for a choice by
    // the user, so it is emitted by hand for handlers that listen to it.
    emit box->activated(row);
}

// Replaces the text of a box (or of a list's edit line) by typing and leaves it with Tab.
void victimEnter(QWidget* d, const QString& name, const QString& keys) {
    QWidget* w = d->findChild<QWidget*>(name);
    // For a combo box the typing goes to its inner line edit, which is null if the list is not
    // editable. That case, a missing widget and one of another type all end at the assertion
    // below.
    auto* box = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->lineEdit() : qobject_cast<QLineEdit*>(w);
    ASSERT_NE(box, nullptr) << name.toStdString();
    // Keyboard focus needs an active window. Without the wait, the Tab at the end might not make
    // the box lose focus, and checks made on leaving it would not run.
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    box->setFocus();
    QCoreApplication::processEvents();
    box->selectAll();
    // Deleting the selection by key makes the emptying a user edit. With empty keys the box is
    // therefore left blank, as a user would leave it.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Tab);
    // Runs the event loop briefly, so that work queued on leaving the box is done before the
    // caller goes on.
    QTest::qWait(20);
}

// Pads the number to two digits: "Offense" and 4 give "Offense04", and 10 gives "Offense10".
QString slot(const char* column, int n) {
    return column + QString("%1").arg(n, 2, 10, QChar('0'));
}

class VictimDialogs : public DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        // Birth dates in the age test are built from Clock::today(), so a fixed moment gives the
        // same dates on every run.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        ExecuteSQL("INSERT INTO tblTypeVictim (Code, Description) VALUES ('I', 'Individual'), ('B', 'Business'), "
                   "('G', 'Government')");
        victimId = addPerson({{"Type", "V"}, {"OtherType", "I"}, {"SequenceNo", "1"}});
    }

    // The victim's tblPeopleOffense rows, each with every column.
    QList<QVariantMap> offenseRows(qint64 personId) {
        // Columns are looked up by name in the resulting maps, and a name that is not there reads
        // as a null variant. Likewise value(0) on an empty list yields an empty map, so tests for
        // null columns pair best with a check of the row count or of a filled column.
        QList<QVariantMap> rows;
        QSqlQuery q = Query("SELECT * FROM tblPeopleOffense WHERE PersonID = ?", {personId});
        while (q.next()) {
            QVariantMap row;
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i), q.value(i));
            rows << row;
        }
        q.finish();
        return rows;
    }
    // The description is a variant so that a test can store null, which the victim and suspect
    // dialogs treat differently.
    void addOffense(const QString& code, const QVariant& description) {
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode, OffenseDescription) VALUES (?, ?, ?)",
                   {incidId, code, description});
    }
    // Opens the victim dialog on the victim, runs the action in the sub-dialog of that button and
    // leaves the victim dialog with Cancel.
    void throughButton(int button, std::function<void(QWidget*)> action) {
        auto rs = people("V");
        open("frmDVictim", *rs, [button, action](QWidget* d) {
            // The action has to be waiting before the click, because the modal sub-dialog holds up
            // the code after it until it is closed.
            Modal::next(action);
            victimChild<QPushButton>(d, "cmdVictim_" + QString::number(button))->click();
            Modal::click(d, "cmdCancel");
        });
    }

    qint64 victimId = 0;
};

TEST_F(VictimDialogs, InjuriesButtonFollowsTheStoredAndThePickedType) {
    // Only the individual type enables the injuries button. An empty text and a null behave like
    // any other type that is not "I".
    const std::pair<QVariant, bool> stored[] = {{"I", true}, {"B", false}, {"", false}, {QVariant(), false}};
    for (const auto& [type, enabled] : stored) {
        ExecuteSQL("UPDATE tblPeople SET OtherType = ? WHERE PersonID = ?", {type, victimId});
        auto rs = people("V");
        open("frmDVictim", *rs, [type, enabled](QWidget* d) {
            auto* injuries = victimChild<QPushButton>(d, "cmdVictim_1");
            EXPECT_EQ(injuries->isEnabled(), enabled) << type.toString().toStdString();
            // Starting from every stored type, picking must switch the button on and then off
            // again, so its state follows the list and not just the value loaded at opening.
            victimPick(victimCombo(d, "cmbVictim_0"), "Individual");
            EXPECT_TRUE(injuries->isEnabled());
            victimPick(victimCombo(d, "cmbVictim_0"), "Government");
            EXPECT_FALSE(injuries->isEnabled());
            // The picks left unsaved changes, so the answer to the discard question is lined up
            // before Cancel is clicked.
            AnswerDiscard();
            Modal::click(d, "cmdCancel");
        });
    }
}

// One parameter of the write test: the name becomes part of the test's name, edit acts in the open
// dialog, and written holds the expected columns. Columns not listed there are not checked.
struct WriteCase {
    const char* name;
    std::function<void(QWidget*)> edit;
    QVariantMap written;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// struct. Failures then show the case name instead of raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class VictimWrites : public VictimDialogs, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(VictimWrites, TypeCodesAndAgeAreStoredAsCodes) {
    ExecuteSQL("UPDATE tblPeople SET OtherType = 'B', Sex = 'M', Age1 = '40' WHERE PersonID = ?", {victimId});
    auto rs = people("V");
    open("frmDVictim", *rs, [](QWidget* d) {
        EXPECT_EQ(victimCombo(d, "cmbVictim_0")->currentText(), "Business");
        GetParam().edit(d);
        Modal::click(d, "cmdOK");
    });
    // OK leaves the new values pending in the recordset and does not write them. The row can be
    // read back only after Update().
    ASSERT_TRUE(rs->EditMode());
    rs->Update();
    const QVariantMap row = stored(victimId);
    for (auto it = GetParam().written.cbegin(); it != GetParam().written.cend(); ++it)
        EXPECT_EQ(row[it.key()].toString(), it.value().toString()) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Victim, VictimWrites,
                         ::testing::Values(WriteCase{"EmptyTypeAndSex",
                                                     [](QWidget* d) {
                                                         victimEnter(d, "cmbVictim_0", "");
                                                         victimEnter(d, "cmbVictim_3", "");
                                                     },
                                                     {{"OtherType", "I"}, {"Sex", "U"}, {"Age1", "40"}}},
                                           WriteCase{"ForeignTypeIsRefusedAndTheStoredOneKept",
                                                     [](QWidget* d) {
                                                         // The text is remembered before typing, and the
                                                         // reply to the message box is queued, because
                                                         // leaving the list with an unknown entry brings the
                                                         // message up at once.
                                                         const QString stored = victimCombo(d, "cmbVictim_0")->currentText();
                                                         Modal::next([](QWidget* box) { Modal::click(box, "cmdOK"); });
                                                         victimEnter(d, "cmbVictim_0", "Zoo");
                                                         // The old text may come back only when the event
                                                         // loop runs, so it is polled for rather than
                                                         // compared right away.
                                                         EXPECT_TRUE(QTest::qWaitFor([&] {
                                                             return victimCombo(d, "cmbVictim_0")->currentText() == stored;
                                                         }));
                                                     },
                                                     {{"OtherType", "B"}}},
                                           WriteCase{"PickedTypeFemaleAndNewborn",
                                                     [](QWidget* d) {
                                                         // Descriptions turn into codes, Government into G
                                                         // and Female into F, whereas NB is stored just as
                                                         // the list shows it.
                                                         victimPick(victimCombo(d, "cmbVictim_0"), "Government");
                                                         victimPick(victimCombo(d, "cmbVictim_3"), "Female");
                                                         victimPick(victimCombo(d, "cmbVictim_2"), "NB");
                                                     },
                                                     {{"OtherType", "G"}, {"Sex", "F"}, {"Age1", "NB"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VictimDialogs, AgeCountsYearsOf365AndAQuarterDaysEitherWay) {
    // The age is the distance in days divided by 365.25, rounded down. 10957 days give 29.999 and
    // so 29, while 10958 give 30.001 and so 30. The entry of -3653 is a birth date in the future,
    // whose distance still counts as 10 years, and 100 days give 0.
    const std::pair<int, const char*> births[] = {{10957, "29"}, {10958, "30"}, {-3653, "10"}, {100, "0"}};
    auto rs = people("V");
    open("frmDVictim", *rs, [this, &births](QWidget* d) {
        for (const auto& [daysBack, age] : births) {
            victimEnter(d, "txtICR1_0", Clock::today().addDays(-daysBack).toString("yyyyMMdd"));
            EXPECT_EQ(victimCombo(d, "cmbVictim_2")->currentText(), age) << daysBack;
        }
        answer();
        // The last birth date left the age at 0, which is below the allowed range of 1 to 98, so
        // leaving the age list by Tab raises the message.
        QTest::keyClick(victimCombo(d, "cmbVictim_2")->lineEdit(), Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([this] { return messages.size() == 1; }));
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "Please input a value from 1 to 98.");
    EXPECT_EQ(messages[0].helpId, 4336);
}

TEST_F(VictimDialogs, RowWithoutPersonIdOpensNoSubDialogAndAddsNoRow) {
    auto rs = people("V");
    // A newly added row has no PersonID yet, so a tblPeopleOffense row would have nobody to belong
    // to. The click must end in one message naming its handler, with the table still empty.
    rs->AddNew();
    open("frmDVictim", *rs, [this](QWidget* d) {
        answer();
        victimChild<QPushButton>(d, "cmdVictim_0")->click();
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("DVictim - cmdVictim_Click")) << messages[0].text.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM tblPeopleOffense"), 0);
}

TEST_F(VictimDialogs, EachSubDialogKeepsItsColumnsOfTheOneSharedRow) {
    // The first sub-dialog creates the victim's row and the next two must update that same row. If
    // one of them inserted a row or overwrote foreign columns, the count or the earlier values
    // checked at the end would be wrong.
    addOffense("13A", "Aggravated Assault");
    const qint64 suspect = addPerson({{"Type", "O"},
                                      {"SequenceNo", "1"},
                                      {"FirstName", "Pat"},
                                      {"MiddleName", QVariant()},
                                      {"LastName", "O'Brien"}});
    ExecuteSQL("INSERT INTO tblTypeRelationship (Code, Description) VALUES ('SE', 'Spouse'), ('AQ', 'Acquaintance')");
    auto rs = people("V");
    open("frmDVictim", *rs, [](QWidget* d) {
        Modal::next([](QWidget* of) {
            victimPick(victimCombo(of, "cmbOf_0"), "13A - Aggravated Assault");
            Modal::click(of, "cmdOK");
        });
        victimChild<QPushButton>(d, "cmdVictim_0")->click();
        Modal::next([](QWidget* hurt) {
            victimChild<QCheckBox>(hurt, "chkInjury_1")->click();
            Modal::click(hurt, "cmdOK");
        });
        victimChild<QPushButton>(d, "cmdVictim_1")->click();
        Modal::next([](QWidget* kin) {
            // A null middle name leaves its separating space behind, hence the two spaces.
            victimPick(victimCombo(kin, "cmbKin_0"), "1 - Pat  O'Brien");
            victimPick(victimCombo(kin, "cmbKinR_0"), "Acquaintance");
            Modal::click(kin, "cmdOK");
        });
        victimChild<QPushButton>(d, "cmdVictim_2")->click();
        Modal::click(d, "cmdCancel");
    });
    const QList<QVariantMap> rows = offenseRows(victimId);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["Offense01"].toString(), "13A");
    EXPECT_EQ(rows[0]["Injury"].toString(), "02");
    // The slot holds the suspect's PersonID, not the sequence number shown at the start of the
    // line.
    EXPECT_EQ(rows[0]["Offender01"].toLongLong(), suspect);
    EXPECT_EQ(rows[0]["Relationship01"].toString(), "AQ");
}

TEST_F(VictimDialogs, OffenseSlotsAreStoredByPositionAndTypingChangesNothing) {
    addOffense("13A", "Aggravated Assault");
    addOffense("120", "Robbery");
    addOffense("23H", QVariant());
    // Slot 4 starts with a code that is not among the incident's offenses, so the dialog has no
    // line to show for it.
    ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Offense04) VALUES (?, '90Z')", {victimId});
    throughButton(0, [](QWidget* d) {
        EXPECT_EQ(victimCombo(d, "cmbOf_0")->count(), 2);        // no line for the offense without a description
        EXPECT_EQ(victimCombo(d, "cmbOf_3")->currentText(), ""); // the offense left the incident
        victimPick(victimCombo(d, "cmbOf_0"), "120 - Robbery");
        // The same offense may stand in two slots. Both are stored where they were picked, without
        // merging or moving up.
        victimPick(victimCombo(d, "cmbOf_2"), "120 - Robbery");
        victimPick(victimCombo(d, "cmbOf_5"), "13A - Aggravated Assault");
        QLineEdit* line = victimCombo(d, "cmbOf_5")->lineEdit();
        line->setFocus();
        // Typed letters and Backspace leave the entry untouched, while Delete empties the whole
        // slot.
        QTest::keyClicks(line, "xy");
        QTest::keyClick(line, Qt::Key_Backspace);
        EXPECT_EQ(line->text(), "13A - Aggravated Assault");
        QTest::keyClick(line, Qt::Key_Delete);
        EXPECT_EQ(line->text(), "");
        Modal::click(d, "cmdOK");
    });
    const QVariantMap row = offenseRows(victimId).value(0);
    EXPECT_EQ(row["Offense01"].toString(), "120");
    EXPECT_EQ(row["Offense03"].toString(), "120");
    // Slot 2 was never filled, slot 4 held the code that could not be shown, and slot 6 was
    // emptied by Delete. The save writes null for each of them.
    for (int n : {2, 4, 6})
        EXPECT_TRUE(row[slot("Offense", n)].isNull()) << n;
}

TEST_F(VictimDialogs, RemovedOffenseStaysStoredUntilASaveAfterAChange) {
    addOffense("13A", "Aggravated Assault");
    ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Offense01) VALUES (?, '90Z')", {victimId});
    // With nothing changed, OK writes nothing, so the code survives although its slot is shown
    // empty.
    throughButton(0, [](QWidget* d) { Modal::click(d, "cmdOK"); });
    EXPECT_EQ(offenseRows(victimId).value(0)["Offense01"].toString(), "90Z");
    // A change in the second slot makes OK write the slots as shown, and the first one, shown
    // empty, now becomes null.
    throughButton(0, [](QWidget* d) {
        victimPick(victimCombo(d, "cmbOf_1"), "13A - Aggravated Assault");
        Modal::click(d, "cmdOK");
    });
    EXPECT_TRUE(offenseRows(victimId).value(0)["Offense01"].isNull());
    EXPECT_EQ(offenseRows(victimId).value(0)["Offense02"].toString(), "13A");
}

TEST_F(VictimDialogs, SuspectFaceOffersAnEmptyLineForAnOffenseWithoutDescription) {
    addOffense("13A", "Aggravated Assault");
    addOffense("23H", QVariant());
    const qint64 suspect = addPerson({{"Type", "O"}, {"SequenceNo", "2"}});
    auto rs = people("O");
    // This dialog is opened directly through Display() rather than by a button, so the action must
    // be queued before that call.
    Modal::next([](QWidget* d) {
        EXPECT_EQ(Modal::text(d, "txtOf_0"), "Suspect/Arrestee #: 2");
        QComboBox* box = victimCombo(d, "cmbOf_0");
        ASSERT_EQ(box->count(), 2);
        // Unlike the victim's list, which leaves out an offense without a description, this one
        // keeps a blank line for it.
        EXPECT_EQ(box->itemText(1), "");
        victimPick(box, "13A - Aggravated Assault");
        // Picking the blank line after a real offense empties the slot again, so Offense01 is
        // stored as null and not as 23H.
        box->setCurrentIndex(1);
        emit box->activated(1);
        victimPick(victimCombo(d, "cmbOf_1"), "13A - Aggravated Assault");
        Modal::click(d, "cmdOK");
    });
    frmDOOf dialog;
    dialog.Display(*rs, kIncidNo, suspect, incidId);
    // Checks that the queued action was used up. Otherwise the expectations inside it could be
    // skipped unnoticed.
    ASSERT_TRUE(Modal::allDone());
    const QVariantMap row = offenseRows(suspect).value(0);
    EXPECT_TRUE(row["Offense01"].isNull());
    EXPECT_EQ(row["Offense02"].toString(), "13A");
}

// Box numbers in ticked and clicks count from 1, so box 4 is chkInjury_3. The stored and written
// members hold the column's text before and after, with a null variant for no injury at all.
struct InjuryCase {
    const char* name;
    QVariant stored;
    QList<int> ticked;
    QList<int> clicks;
    QVariant written;
};

void PrintTo(const InjuryCase& c, std::ostream* os) {
    *os << c.name;
}

class Injuries : public VictimDialogs, public ::testing::WithParamInterface<InjuryCase> {};

TEST_P(Injuries, TicksReadAndWrittenHighestFirst) {
    const InjuryCase& c = GetParam();
    ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Injury) VALUES (?, ?)", {victimId, c.stored});
    throughButton(1, [&c](QWidget* d) {
        // All seven boxes are compared before any click, so a tick too many fails just as a
        // missing one does.
        for (int box = 1; box <= 7; ++box)
            EXPECT_EQ(victimChild<QCheckBox>(d, "chkInjury_" + QString::number(box - 1))->isChecked(), c.ticked.contains(box))
                << box;
        for (int box : c.clicks)
            victimChild<QCheckBox>(d, "chkInjury_" + QString::number(box - 1))->click();
        Modal::click(d, "cmdOK");
    });
    // A null and an empty text both turn into an empty string, so the null state needs a
    // comparison of its own.
    const QVariant injury = offenseRows(victimId).value(0)["Injury"];
    EXPECT_EQ(injury.isNull(), c.written.isNull());
    EXPECT_EQ(injury.toString(), c.written.toString());
}

// The column is a run of two-digit box numbers, highest first, so ticking 1, 4 and 7 gives
// "070401". Text of odd length ticks nothing, and in "9903" the pair 99 has no box while 03 still
// ticks box 3; without a change both texts stay as they were. Five boxes are the limit: with 3 to
// 7 ticked, a click on box 1 is undone and the text is unchanged. Unticking the last box stores
// null rather than an empty text.
INSTANTIATE_TEST_SUITE_P(Victim, Injuries,
                         ::testing::Values(InjuryCase{"NoneThenOneFourSeven", QVariant(), {}, {1, 4, 7}, "070401"},
                                           InjuryCase{"StoredPairs", "0301", {1, 3}, {}, "0301"},
                                           InjuryCase{"OddLengthTicksNoneAndStays", "123", {}, {}, "123"},
                                           InjuryCase{"PairWithoutBoxIsSkipped", "9903", {3}, {}, "9903"},
                                           InjuryCase{
                                               "SixthTickUndone", "0706050403", {3, 4, 5, 6, 7}, {1}, "0706050403"},
                                           InjuryCase{"AllUntickedIsNull", "05", {5}, {5}, QVariant()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VictimDialogs, RelationshipSlotsAreStoredByPositionAndCancelKeepsTheAddedRow) {
    // Added before the person with sequence number 1, so the list checked below shows that
    // suspects are ordered by that number and not by insertion. Types A and O are both offered.
    const qint64 obrien = addPerson({{"Type", "A"},
                                     {"SequenceNo", "2"},
                                     {"FirstName", "Pat"},
                                     {"MiddleName", QVariant()},
                                     {"LastName", "O'Brien"}});
    addPerson({{"Type", "O"}, {"SequenceNo", "1"}, {"FirstName", "Al"}, {"MiddleName", "B"}, {"LastName", "Cole"}});
    // Without a sequence number this person is left out, which is why the list holds two lines and
    // not three.
    addPerson({{"Type", "O"}, {"SequenceNo", QVariant()}, {"LastName", "Nobody"}});
    // Two codes share the description "Spouse", and picking it must store SE, not XX.
    ExecuteSQL("INSERT INTO tblTypeRelationship (Code, Description) VALUES ('SE', 'Spouse'), ('AQ', 'Acquaintance'), "
               "('XX', 'Spouse')");
    throughButton(2, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), " RELATIONSHIP TO SUSPECTS  - " + kIncidNo);
        victimPick(victimCombo(d, "cmbKin_0"), "1 - Al B Cole");
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    // Cancel drops the pick but not the row, which the sub-dialog had already added. The slot is
    // null while the row count is 1.
    const QList<QVariantMap> added = offenseRows(victimId);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added[0]["Offender01"].isNull());
    throughButton(2, [](QWidget* d) {
        QComboBox* suspects = victimCombo(d, "cmbKin_1");
        ASSERT_EQ(suspects->count(), 2);
        EXPECT_EQ(suspects->itemText(0), "1 - Al B Cole");
        victimPick(suspects, "2 - Pat  O'Brien");
        victimPick(victimCombo(d, "cmbKinR_1"), "Spouse");
        // The same suspect is chosen a second time with another relationship, which must be kept
        // as a separate pair.
        victimPick(victimCombo(d, "cmbKin_4"), "2 - Pat  O'Brien");
        victimPick(victimCombo(d, "cmbKinR_4"), "Acquaintance");
        Modal::click(d, "cmdOK");
    });
    const QVariantMap row = offenseRows(victimId).value(0);
    for (int n = 1; n <= 10; ++n) {
        // Lists 1 and 4 belong to slots 2 and 5. The eight others must stay null, so the pairs are
        // not moved up to fill the gaps.
        const bool used = n == 2 || n == 5;
        EXPECT_EQ(row[slot("Offender", n)].isNull(), !used) << n;
        EXPECT_EQ(row[slot("Relationship", n)].isNull(), !used) << n;
    }
    EXPECT_EQ(row["Offender02"].toLongLong(), obrien);
    EXPECT_EQ(row["Offender05"].toLongLong(), obrien);
    EXPECT_EQ(row["Relationship02"].toString(), "SE");
    EXPECT_EQ(row["Relationship05"].toString(), "AQ");
}

TEST_F(VictimDialogs, SubmittedReportDisablesEveryInputAndSavesNothing) {
    // Set before any dialog is opened, so that each of them comes up for a report that can no
    // longer be edited.
    gICREditable = false;
    const QVariantMap before = stored(victimId);
    const auto allDisabled = [](QWidget* d, const QString& frame) {
        int inputs = 0;
        for (QWidget* w : victimChild<QWidget>(d, frame)->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QPlainTextEdit*>(w)) {
                ++inputs;
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            }
        }
        // Guards against an empty search: if the frame held no inputs, the loop above would pass
        // without having checked anything. The line edit inside an editable list counts as an
        // input too.
        EXPECT_GT(inputs, 5) << frame.toStdString();
    };
    auto rs = people("V");
    open("frmDVictim", *rs, [&allDisabled](QWidget* d) {
        for (const char* frame : {"fraVictim_0", "fraVictim_1"})
            allDisabled(d, frame);
        for (const char* top : {"txtVictim_0", "cmbVictim_0", "chkVictim"})
            EXPECT_FALSE(victimChild<QWidget>(d, top)->isEnabled()) << top;
        const QStringList frames = {"fraOf", "fraHurt", "fraKin"};
        for (int button = 0; button < 3; ++button) {
            // Each button's sub-dialog is checked and closed inside the queued action, so the
            // victim dialog is free again before the next button is clicked.
            Modal::next([&allDisabled, frame = frames[button]](QWidget* sub) {
                allDisabled(sub, frame);
                sub->close();
            });
            victimChild<QPushButton>(d, "cmdVictim_" + QString::number(button))->click();
        }
        d->close();
    });
    // Closing must not have begun an edit on the recordset, and the person's row must equal the
    // copy taken at the start.
    EXPECT_FALSE(rs->EditMode());
    EXPECT_EQ(stored(victimId), before);
    const QList<QVariantMap> rows = offenseRows(victimId);
    // Opening the sub-dialogs adds the shared row even for a submitted report. Saving nothing
    // therefore means that this row exists once, with its injury and all thirty slots null.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0]["Injury"].isNull());
    for (const char* column : {"Offense", "Offender", "Relationship"}) {
        for (int n = 1; n <= 10; ++n)
            EXPECT_TRUE(rows[0][slot(column, n)].isNull()) << column << n;
    }
}

} // namespace
