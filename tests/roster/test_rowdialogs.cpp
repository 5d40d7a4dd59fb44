/*
 * Drives the register row dialogs for vehicles, traffic, weapons and interviews through their
 * widgets and checks what reaches the tables. A test seeds a row, opens the dialog with show() and
 * acts on it in a callback that runs while the dialog is up; afterwards stored() reads the result
 * over a connection of its own. note() collects message boxes in shown, and stub page methods
 * collect printed cards in cards. Answers to a box or preview have to be queued before the action
 * that raises it.
 */
#include "rosterfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"
#include "core/ui/ProgramDialog.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"
#include "roster/rowdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <utility>

namespace {

// The cards are 26 for the vehicle, 27 for traffic, 28 for the interview and 29 for the weapon.
constexpr int kCards[] = {26, 27, 28, 29};

// What a card's page method found in gPrintRS at its first call.
struct CardCall {
    int report = 0;
    // Read before the stub changes anything; the print test expects 1 here, so the total is
    // already set when the page method is first called.
    int totalPages = 0;
    QList<QVariantMap> rows;
};

// A register row dialog opened as the person editor's grids open it: on a recordset over the
// person's rows of the table that holds only some of its columns, standing on the first.
class RowDialogs : public RosterTest {
protected:
    void SetUp() override {
        RosterTest::SetUp();
        // A short wait lets a statement blocked by another connection's lock fail soon instead of
        // holding up the test.
        SetBusyTimeout(200);
        logIn("admin", "");
        pid = seedPerson({{"Grade", "E5"}, {"FirstName", "ANN"}, {"LastName", "LEE"}});
        for (int report : kCards) {
            RegisterPagePrintMethod(report, [this, report](int, int) {
                // exchange returns the old value, so the first call goes on and later ones return.
                // A test that prints more than once has to set noted back to false in between.
                if (std::exchange(noted, true))
                    return;
                CardCall call{report, gTotalPages, {}};
                // gPrintRS must be open here. Without rows the loop ends at once and the card is
                // noted with an empty list.
                for (gPrintRS->MoveFirst(); gPrintRS->RecordCount() > 0 && !gPrintRS->IsEOF(); gPrintRS->MoveNext()) {
                    QVariantMap row;
                    for (const QString& name : gPrintRS->FieldNames())
                        row.insert(name, gPrintRS->field(name));
                    call.rows << row;
                }
                cards.append(call);
            }, this);
        }
    }
    void TearDown() override {
        for (int report : kCards)
            UnregisterPagePrintMethod(report, this);
        RosterTest::TearDown();
    }

    std::unique_ptr<Recordset> rows(const QString& table, qint64 owner = 0) {
        // Only PID is selected, so the dialog has to get its other columns by itself. Owner 0
        // stands for the seeded person, and -1 matches nobody, which gives an empty recordset.
        return std::make_unique<Recordset>("SELECT PID FROM " + table + " WHERE PID = ?",
                                           QVariantList{owner ? owner : pid});
    }
    // Opens the dialog of that form name on the recordset and acts on it.
    void show(const QString& form, Recordset& rs, Modal::Action act) {
        // The action is queued first because ShowRowDialog returns after the dialog has closed. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        Modal::next(std::move(act));
        ASSERT_TRUE(ShowRowDialog(form, rs, QString::number(pid)));
        ASSERT_TRUE(Modal::allDone());
    }
    // A statement on another workstation's connection.
    static void elsewhere(const QString& sql, const QVariantList& binds = {}) {
        {
            // The inner block ends the life of this handle before the connection is closed, since
            // Qt wants no QSqlDatabase still in use when a connection is removed.
            const QSqlDatabase db = OpenConnection("elsewhere", gDbPath);
            ExecuteSQL(sql, binds, db);
        }
        CloseConnection("elsewhere");
    }
    // A stored value of the first row of the table, as text ("<null>" for Null).
    static QString stored(const QString& table, const QString& column, const QString& where = "1") {
        QString value;
        {
            const QSqlDatabase db = OpenConnection("read", gDbPath);
            // Column and condition are pasted into the statement, so an expression such as REG_NO
            // || '/' || DESCRIP works as a column. If one part of it is Null the whole reads
            // "<null>". The lowest rowid counts as the first row.
            QSqlQuery q =
                Query("SELECT ifnull(" + column + ", '<null>') FROM " + table + " WHERE " + where + " ORDER BY rowid",
                      {}, db);
            value = q.next() ? q.value(0).toString() : "<no row>";
        }
        CloseConnection("read");
        return value;
    }
    // Answers the next message box (the shared one or the error box) with OK and notes it.
    void note() {
        // One call answers one box, so a test that expects two boxes calls note() twice.
        Modal::next([this](QWidget* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                shown.append({box->windowTitle(), box->text(), 0});
                Modal::click(box, "OK");
            } else {
                // What is not a QMessageBox is taken to be a ProgramDialog without a check, so
                // note() belongs only where no other kind of dialog can come up.
                shown.append({d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()});
                Modal::click(d, "cmdOK");
            }
        });
    }
    static QLineEdit* box(QWidget* d, const QString& name) { return d->findChild<QLineEdit*>(name); }
    static void focus(QWidget* d, QWidget* w) {
        d->activateWindow(); // focus moves count only in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        w->setFocus();
    }
    // Types into the box as a user does: the box gets the focus (selecting its text), then the keys.
    static void type(QWidget* d, const QString& name, const QString& keys) {
        QLineEdit* b = box(d, name);
        focus(d, b);
        b->selectAll();
        // With empty keys the text is merely selected; a caller that wants it gone sends Delete
        // afterwards.
        QTest::keyClicks(b, keys);
    }
    static void leave(QWidget* d, const QString& name) {
        QTest::keyClick(box(d, name), Qt::Key_Tab);
        // Lets pending events run, so that work put off by the focus change is done before the
        // test looks.
        QTest::qWait(0);
    }

    qint64 pid = 0;
    bool noted = false; // the card of the preview shown is noted
    QList<CardCall> cards;
};

TEST_F(RowDialogs, OtherStyleShowsItsTextAndAnotherStyleClosesItWhileTheStoredTextStays) {
    seed("tblVEHICLE", {{"PID", pid}, {"VehStyle", 9}, {"VehStyleOther", "HEARSE"}});
    auto rs = rows("tblVEHICLE");
    show("frmAddVehicle", *rs, [](QWidget* d) {
        // The box number is one less than the stored style: 9 ticks chkStyle_8, and ticking
        // chkStyle_6 stores 7.
        const auto style = [d](int i) { return d->findChild<QCheckBox*>(QString("chkStyle_%1").arg(i)); };
        EXPECT_TRUE(style(8)->isChecked());
        EXPECT_TRUE(box(d, "txtVehicle_4")->isEnabled());
        EXPECT_EQ(box(d, "txtVehicle_4")->text(), "HEARSE");
        style(6)->click();
        EXPECT_FALSE(style(8)->isChecked());
        EXPECT_FALSE(box(d, "txtVehicle_4")->isEnabled());
        // The text is cleared on the screen only. HEARSE is still in the table after OK, so the
        // emptied, disabled box is not written back.
        EXPECT_EQ(box(d, "txtVehicle_4")->text(), "");
        style(6)->click(); // the only ticked box stays ticked
        EXPECT_TRUE(style(6)->isChecked());
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(stored("tblVEHICLE", "VehStyle"), "7");
    EXPECT_EQ(stored("tblVEHICLE", "VehStyleOther"), "HEARSE");
}

TEST_F(RowDialogs, AStyleWithoutABoxTicksNoneAndIsKeptAsTheLaterColumnsAreRead) {
    const struct {
        QVariant style;
        // Style 12 would need chkStyle_11, which does not exist, and it is stored again as 12. A
        // Null style becomes 0 once the row is written.
        QString kept;
    } cases[] = {{QVariant(), "0"}, {12, "12"}};
    for (const auto& c : cases) {
        // stored() reads the first row, so the row of the previous case has to go.
        elsewhere("DELETE FROM tblVEHICLE");
        seed("tblVEHICLE", {{"PID", pid}, {"VehStyle", c.style}, {"VehMake", "FORD"}, {"TRANSFER", "2005-01-05"}});
        auto rs = rows("tblVEHICLE");
        show("frmAddVehicle", *rs, [](QWidget* d) {
            for (QCheckBox* b : d->findChildren<QCheckBox*>())
                EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
            EXPECT_FALSE(box(d, "txtVehicle_4")->isEnabled());
            EXPECT_EQ(d->findChild<QComboBox*>("cmbVehicle_0")->currentText(), "FORD");
            EXPECT_EQ(box(d, "txtAdd1_0")->text(), "2005/01/05");
            // This edit gives OK something to write. Without a change nothing is stored, and the
            // checks on the kept style would prove nothing.
            Modal::setText(d, "txtVehicle_0", "D1");
            Modal::click(d, "cmdOK");
        });
        EXPECT_EQ(stored("tblVEHICLE", "VehStyle"), c.kept) << c.kept.toStdString();
        EXPECT_EQ(stored("tblVEHICLE", "DECAL"), "D1");
        EXPECT_EQ(stored("tblVEHICLE", "VehMake"), "FORD");
        EXPECT_EQ(stored("tblVEHICLE", "TRANSFER"), "2005-01-05");
    }
}

TEST_F(RowDialogs, OkUntouchedAndCancelAndEscWriteNothingTheCloseBoxWritesTheChange) {
    const struct {
        // combo is empty for the weapon dialog, whose third way of discarding below is then Cancel
        // once more.
        QString form, table, box, column, combo;
    } dialogs[] = {{"frmAddVehicle", "tblVEHICLE", "txtVehicle_0", "DECAL", "cmbVehicle_1"},
                   {"frmAddTraffic", "TRAFFIC", "txtTraffic_0", "CIT_NO", "cmbTraffic_0"},
                   {"frmAddWeapon", "WEAPONS", "txtWeapon_0", "REG_NO", ""},
                   {"frmAddInterview", "INTERVW", "txtInterview_0", "SITUATION", "cmbInterview_0"}};
    for (const auto& c : dialogs) {
        const std::string form = c.form.toStdString();
        seed(c.table, {{"PID", pid}, {c.column, "OLD"}});
        auto rs = rows(c.table);
        // Untouched: OK writes nothing, so another user's change meanwhile stands without a question.
        show(c.form, *rs, [&](QWidget* d) {
            elsewhere("UPDATE " + c.table + " SET " + c.column + " = 'THEIRS'");
            Modal::click(d, "cmdOK");
        });
        EXPECT_EQ(stored(c.table, c.column), "THEIRS") << form;
        // The recordset was read before the other user's change, so it is read again before the
        // edits that follow.
        rs->Requery();
        const std::function<void(QWidget*)> discards[] = {
            [](QWidget* d) { Modal::click(d, "cmdCancel"); },
            [&](QWidget* d) { QTest::keyClick(box(d, c.box), Qt::Key_Escape); },
            [&](QWidget* d) {
                if (!c.combo.isEmpty())
                    QTest::keyClick(d->findChild<QComboBox*>(c.combo), Qt::Key_Escape);
                else
                    Modal::click(d, "cmdCancel");
            }};
        for (const auto& discard : discards) {
            show(c.form, *rs, [&](QWidget* d) {
                Modal::setText(d, c.box, "NEW");
                // The question whether to discard comes up inside the discarding action, so its
                // answer has to be ready beforehand.
                AnswerDiscard();
                discard(d);
                // The dialog may close after the key press has returned, hence the wait.
                EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); })) << form;
            });
            EXPECT_EQ(stored(c.table, c.column), "THEIRS") << form;
        }
        show(c.form, *rs, [&](QWidget* d) {
            Modal::setText(d, c.box, "NEW");
            // No answer is queued here: closing the window stores NEW without asking.
            d->close();
        });
        EXPECT_EQ(stored(c.table, c.column), "NEW") << form;
        // The row was updated in place; no second one was added.
        EXPECT_EQ(count("SELECT count(*) FROM " + c.table), 1) << form;
    }
}

TEST_F(RowDialogs, FullDigitBoxesRefuseKeysOverASelectionAndAFreeMakeIsStoredAsTyped) {
    seed("tblTypeMake", {{"MAKE", "FORD"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehYear", "2005"}});
    auto rs = rows("tblVEHICLE");
    show("frmAddVehicle", *rs, [](QWidget* d) {
        // The box already holds four digits, so the key is refused although it would replace the
        // selected text. Both the text and its selection stay.
        type(d, "txtVehicle_2", "6");
        EXPECT_EQ(box(d, "txtVehicle_2")->text(), "2005");
        EXPECT_EQ(box(d, "txtVehicle_2")->selectedText(), "2005");
        auto* make = d->findChild<QComboBox*>("cmbVehicle_0");
        EXPECT_EQ(make->count(), 1);
        focus(d, make);
        // Sixteen characters are typed and the last, the q, is dropped, which leaves fifteen. The
        // make is not in tblTypeMake and is stored all the same.
        QTest::keyClicks(make, "Zephyrmotorcarsq");
        EXPECT_EQ(make->currentText(), "Zephyrmotorcars");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(stored("tblVEHICLE", "VehMake"), "Zephyrmotorcars");
    EXPECT_EQ(stored("tblVEHICLE", "VehYear"), "2005");
}

TEST_F(RowDialogs, TimesAreCompletedOrRefusedAndEmptiedDatesAndTimesKeepTheStoredOnes) {
    for (const QString form : {"frmAddTraffic", "frmAddInterview"}) {
        const QString table = form == "frmAddTraffic" ? "TRAFFIC" : "INTERVW";
        // A time is stored with the day 1899-12-30 in front, and the dialog shows just its four
        // digits, 0930.
        seed(table, {{"PID", pid}, {"DATE", "2004-02-03"}, {"TIME", "1899-12-30 09:30:00"}});
        auto rs = rows(table);
        show(form, *rs, [&](QWidget* d) {
            EXPECT_EQ(box(d, "txtAdd1_0")->text(), "2004/02/03");
            EXPECT_EQ(box(d, "txtAdd1_1")->text(), "0930");
            // One or two digits are taken as the hour, so 9 gives 0900 and 14 gives 1400. Three
            // digits get a leading zero.
            const std::pair<const char*, const char*> completed[] = {{"9", "0900"}, {"14", "1400"}, {"930", "0930"}};
            for (const auto& [typed, shows] : completed) {
                type(d, "txtAdd1_1", typed);
                leave(d, "txtAdd1_1");
                EXPECT_EQ(box(d, "txtAdd1_1")->text(), shows) << typed;
            }
            // 2400 fails on its hour, as 23 is the highest, and 1260 on its minutes, which end at
            // 59.
            for (const char* refused : {"2400", "1260"}) {
                note();
                type(d, "txtAdd1_1", refused);
                leave(d, "txtAdd1_1");
                // The focus comes back to the refused box with a delay, so it is waited for.
                EXPECT_TRUE(QTest::qWaitFor([&] { return d->focusWidget() == box(d, "txtAdd1_1"); })) << refused;
            }
            // 1260 is still in the box, so OK and Print are refused too. With the two refusals on
            // leaving the box that makes the four messages counted below.
            note();
            Modal::click(d, "cmdOK");
            note();
            Modal::click(d, "cmdPrint");
            EXPECT_TRUE(d->isVisible());
            AnswerDiscard();
            Modal::click(d, "cmdCancel");
        });
        ASSERT_EQ(shown.size(), 4);
        for (const Shown& s : shown)
            EXPECT_EQ(s.title, "Time Error");
        EXPECT_TRUE(cards.isEmpty());
        // Emptied so that the check at the end of the loop covers the later dialogs alone, and the
        // next form counts from zero.
        shown.clear();
        EXPECT_EQ(stored(table, "TIME"), "1899-12-30 09:30:00");

        show(form, *rs, [](QWidget* d) {
            // The blanks stand for digits left out; leaving the box fills the month and day up to
            // two digits.
            Modal::setText(d, "txtAdd1_0", "2005/1 /5 ");
            focus(d, box(d, "txtAdd1_0"));
            leave(d, "txtAdd1_0");
            EXPECT_EQ(box(d, "txtAdd1_0")->text(), "2005/01/05");
            type(d, "txtAdd1_1", "");
            QTest::keyClick(box(d, "txtAdd1_1"), Qt::Key_Delete);
            leave(d, "txtAdd1_1");
            Modal::click(d, "cmdOK");
        });
        EXPECT_EQ(stored(table, "DATE"), "2005-01-05") << form.toStdString();
        EXPECT_EQ(stored(table, "TIME"), "1899-12-30 09:30:00") << form.toStdString();
        show(form, *rs, [](QWidget* d) {
            // An emptied date is not stored as Null: the date saved by the dialog before stays.
            Modal::setText(d, "txtAdd1_0", "");
            Modal::click(d, "cmdOK");
        });
        EXPECT_EQ(stored(table, "DATE"), "2005-01-05") << form.toStdString();
        EXPECT_TRUE(shown.isEmpty());
    }
}

TEST_F(RowDialogs, CitationPointsOfficersAndEnter) {
    seed("OFFICER", {{"LNAME", "SMITH"}});
    seed("OFFICER", {{"RATE", "SGT"}, {"LNAME", "ADAMS"}});
    seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C1"}, {"POINTS", 3}});
    auto rs = rows("TRAFFIC");
    show("frmAddTraffic", *rs, [this](QWidget* d) {
        auto* officer = d->findChild<QComboBox*>("cmbTraffic_0");
        ASSERT_EQ(officer->count(), 2);
        // The officers are listed by last name, not in the order they were seeded. SMITH has no
        // rate, and the blank that would follow it stays in front.
        EXPECT_EQ(officer->itemText(0), "SGT ADAMS");
        EXPECT_EQ(officer->itemText(1), " SMITH");
        // Enter begins a line in the remarks and moves on everywhere else.
        auto* remarks = d->findChild<QPlainTextEdit*>("txtTraffic_3");
        focus(d, remarks);
        QTest::keyClicks(remarks, "A");
        QTest::keyClick(remarks, Qt::Key_Return);
        QTest::keyClicks(remarks, "B");
        EXPECT_EQ(remarks->toPlainText(), "A\nB");
        type(d, "txtTraffic_1", "SPEEDING");
        QTest::keyClick(box(d, "txtTraffic_1"), Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), box(d, "txtTraffic_4"));

        Modal::setText(d, "txtTraffic_0", "C2");
        type(d, "txtTraffic_4", "40000");
        note();
        Modal::click(d, "cmdOK");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(box(d, "txtTraffic_4")->text(), "40000");
        // One bad value holds back the whole row, so the new citation number is not stored either.
        EXPECT_EQ(stored("TRAFFIC", "CIT_NO"), "C1");
        EXPECT_EQ(stored("TRAFFIC", "POINTS"), "3");
        // Unlike an emptied date, emptied points are written, as 0.
        Modal::setText(d, "txtTraffic_4", "");
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Points must be a number from 0 to 32767.");
    EXPECT_EQ(stored("TRAFFIC", "POINTS"), "0");
    EXPECT_EQ(stored("TRAFFIC", "CIT_NO"), "C2");
    // The line break typed in the remarks is stored as carriage return and line feed.
    EXPECT_EQ(stored("TRAFFIC", "REMARKS"), "A\r\nB");
    EXPECT_EQ(stored("TRAFFIC", "OFFENSE"), "SPEEDING");
}

TEST_F(RowDialogs, ARowDeletedElsewhereIsNotRecreatedNorIsAnyOtherRowWrittenAfterwards) {
    // The recordset stands on C1. C2 is there to show that a later write does not land on the
    // neighbouring row.
    seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C1"}});
    seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C2"}});
    ListWindow* traffic = open("frmTraffic");
    ASSERT_TRUE(column(traffic, "CIT_NO").contains("C1"));
    auto rs = rows("TRAFFIC");
    show("frmAddTraffic", *rs, [this](QWidget* d) {
        elsewhere("DELETE FROM TRAFFIC WHERE CIT_NO = 'C1'");
        Modal::setText(d, "txtTraffic_0", "X");
        // Print raises the alert first and then shows the preview, so the answers are queued in
        // that order. The card has no rows.
        note();
        Modal::press("cmdClose"); // the preview of the card
        Modal::click(d, "cmdPrint");
        EXPECT_TRUE(d->isVisible());
        Modal::setText(d, "txtTraffic_1", "Y");
        // This second edit brings no further alert, and the dialog closes without writing it.
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Delete Alert");
    EXPECT_EQ(shown[0].text, "This record has been deleted by another user.");
    EXPECT_EQ(shown[0].helpId, 4452);
    EXPECT_EQ(count("SELECT count(*) FROM TRAFFIC"), 1);
    // C2 still has no offense, so neither X nor Y reached it.
    EXPECT_EQ(stored("TRAFFIC", "ifnull(CIT_NO, '') || '/' || ifnull(OFFENSE, '')"), "C2/");
    // The open traffic window has dropped the deleted row as well.
    EXPECT_EQ(column(traffic, "CIT_NO").join(','), "C2");
    ASSERT_EQ(cards.size(), 1);
    EXPECT_TRUE(cards[0].rows.isEmpty());
}

TEST_F(RowDialogs, ARowChangedElsewhereBringsTheOverwriteQuestion) {
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R1"}});
    auto rs = rows("WEAPONS");
    show("frmAddWeapon", *rs, [this](QWidget* d) {
        elsewhere("UPDATE WEAPONS SET REG_NO = 'THEIRS'");
        Modal::setText(d, "txtWeapon_1", "RIFLE");
        note();
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Update Warning");
    EXPECT_EQ(shown[0].helpId, 4442);
    // Answering OK overwrites the whole row. Only the description was edited, yet R1 also replaces
    // the other user's THEIRS.
    EXPECT_EQ(stored("WEAPONS", "REG_NO || '/' || DESCRIP"), "R1/RIFLE");
}

TEST_F(RowDialogs, PrintStoresTheEditBeforeTheCardWhichCancelThenKeeps) {
    const struct {
        QString form, table, box, column;
        int report;
    } dialogs[] = {{"frmAddVehicle", "tblVEHICLE", "txtVehicle_5", "VehPlate", 26},
                   {"frmAddTraffic", "TRAFFIC", "txtTraffic_2", "LOCATION", 27},
                   {"frmAddWeapon", "WEAPONS", "txtWeapon_2", "SERIAL_NO", 29},
                   {"frmAddInterview", "INTERVW", "txtInterview_3", "INTERVWAT", 28}};
    for (const auto& c : dialogs) {
        const std::string form = c.form.toStdString();
        cards.clear();
        // Without this the stub would note the card of the first dialog and skip the other three.
        noted = false;
        seed(c.table, {{"PID", pid}, {c.column, "OLD"}});
        auto rs = rows(c.table);
        show(c.form, *rs, [&](QWidget* d) {
            Modal::setText(d, c.box, "NEW");
            Modal::press("cmdClose");
            Modal::click(d, "cmdPrint");
            EXPECT_TRUE(d->isVisible());
            // No discard answer is queued, because Print has already stored the edit and nothing
            // is left to ask about.
            Modal::click(d, "cmdCancel");
        });
        ASSERT_EQ(cards.size(), 1) << form;
        EXPECT_EQ(cards[0].report, c.report);
        EXPECT_EQ(cards[0].totalPages, 1);
        ASSERT_EQ(cards[0].rows.size(), 1) << form;
        EXPECT_EQ(cards[0].rows[0].value(c.column).toString(), "NEW") << form;
        // The column named "1" carries the grade and name of the person seeded in SetUp.
        EXPECT_EQ(cards[0].rows[0].value("1").toString(), "E5 ANN LEE");
        // The print globals are back to their idle state once the preview is closed.
        EXPECT_EQ(gTotalPages, 0);
        EXPECT_EQ(gPrintRS, nullptr);
        EXPECT_EQ(stored(c.table, c.column), "NEW") << form;
    }
}

TEST_F(RowDialogs, AnEmptyRecordsetOpensEmptyAndItsChangesFailWithTheDialogOpen) {
    seed("tblVEHICLE", {{"PID", pid}, {"DECAL", "D1"}});
    auto rs = rows("tblVEHICLE", -1);
    show("frmAddVehicle", *rs, [this](QWidget* d) {
        EXPECT_EQ(box(d, "txtVehicle_0")->text(), "");
        Modal::setText(d, "txtVehicle_0", "D2");
        note();
        Modal::click(d, "cmdOK");
        EXPECT_TRUE(d->isVisible());
        // After the failed write the typed text stays in the box, so Print tries to store it again
        // and fails in its turn.
        EXPECT_EQ(box(d, "txtVehicle_0")->text(), "D2");
        note();
        Modal::click(d, "cmdPrint");
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(shown.size(), 2);
    // The error text names the routine that failed, which tells the OK failure from the Print
    // failure.
    EXPECT_TRUE(shown[0].text.contains("AddVehicle - WriteBackData")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains("AddVehicle - cmdprint_Click")) << shown[1].text.toStdString();
    EXPECT_TRUE(cards.isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM tblVEHICLE"), 1);
    EXPECT_EQ(stored("tblVEHICLE", "DECAL"), "D1");
}

} // namespace
