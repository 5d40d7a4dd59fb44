/*
 * Drives the officer list window and its add and edit dialog through their widgets, then compares
 * the grid and the OFFICER table with what was done. A test queues a handler for the coming
 * dialog, clicks a button or sends a key, and reads the outcome once the click has returned. The
 * fixture's opened and shown lists record which forms and message boxes came up, so tests clear or
 * count them around a step. Rows that stand for other users' work go in through a separate
 * connection, which is closed again before the test goes on.
 */
#include "listfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class Officers : public ListWindowTest {
protected:
    ListWindow* openOfficers() { return open("mnuSetupRTOfficers", "frmOfficer"); }
    // Officers inserted on a connection of their own.
    static void seed(const QString& values) {
        {
            // The inner block ends the handle's life before CloseConnection runs, because Qt wants
            // no QSqlDatabase copy alive when a connection is removed.
            const QSqlDatabase db = OpenConnection("seed", gDbPath);
            // The values are spliced into the statement as they stand, so a caller passes whole
            // tuples of four in this column order, such as ('Smith', 'Zoe', 'ZSMITH', 0). Columns
            // not named here take the table's defaults.
            ExecuteSQL("INSERT INTO OFFICER (LNAME, FNAME, USERID, SUPER) VALUES " + values, {}, db);
        }
        CloseConnection("seed");
    }
    // The stored officers in the table's own order: every column, Null as "<null>".
    static QStringList stored() {
        // The ifnull calls keep Null apart from an empty string, which would otherwise both read
        // as "". The column order fixes the layout of the expected strings: SUPER, for instance,
        // is the tenth field.
        QSqlQuery q = Query("SELECT ifnull(LNAME, '<null>'), ifnull(FNAME, '<null>'), ifnull(USERID, '<null>'), "
                            "ifnull(SSN, '<null>'), ifnull(BRANCH, '<null>'), ifnull(RATE, '<null>'), "
                            "ifnull(DUTYSTN, '<null>'), ifnull(UIC, '<null>'), ifnull(POSITION, '<null>'), "
                            "ifnull(SUPER, '<null>'), ifnull(BadgeNo, '<null>'), ifnull(MI, '<null>') "
                            "FROM OFFICER ORDER BY rowid");
        QStringList rows;
        while (q.next()) {
            QStringList values;
            // The bound must match the number of columns selected above; a column added there
            // needs a new bound and new expected strings.
            for (int i = 0; i < 12; ++i)
                values << q.value(i).toString();
            rows << values.join('|');
        }
        return rows;
    }
    // The handler is queued first because click() runs the button's slot at once, and the dialog
    // comes up inside that call.
    void dialog(ListWindow* w, const char* button, std::function<void(QWidget*)> act) {
        expectDialog(std::move(act));
        w->findChild<QPushButton*>(button)->click();
    }
    // Sends real key events rather than setting the text, so that case conversion and length
    // limits act as they do for a user. Keys add to the text already in the box, so a test that
    // wants a fresh value empties it first.
    static void type(QWidget* d, const QString& name, const QString& keys) {
        QWidget* target = d->findChild<QWidget*>(name);
        // An editable combo takes its text in an inner line edit, so the focus and the keys go
        // there.
        if (auto* combo = qobject_cast<QComboBox*>(target))
            target = combo->lineEdit();
        target->setFocus();
        QTest::keyClicks(target, keys);
    }
    // Picks the duty station from the combo's list, as the user does.
    static void pick(QWidget* d, const QString& station) {
        auto* combo = d->findChild<QComboBox*>("cmbPerAdd_0");
        const int row = combo->findText(station);
        // A failed ASSERT leaves this helper alone; the test that called it carries on.
        ASSERT_GE(row, 0) << station.toStdString();
        combo->setCurrentIndex(row);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand to set off the UIC lookup.
        emit combo->activated(row);
    }
    static void clickHeading(ListWindow* w, int section) {
        QHeaderView* header = w->grid()->horizontalHeader();
        // The click goes to the viewport, which receives a header's mouse events, five pixels
        // inside the section's left edge and at half height. sectionViewportPosition already
        // allows for horizontal scrolling.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
    static QStringList names(ListWindow* w) {
        QStringList out;
        // Columns 0 and 1 are last and first name. A Null first name reads as empty, which gives
        // "Lacks, ".
        const QStringList last = column(w, 0), first = column(w, 1);
        for (int i = 0; i < last.size(); ++i)
            out << last[i] + ", " + first[i];
        return out;
    }
};

TEST_F(Officers, TheWindowOrdersByTheJoinedNamesAndFollowsTheRowCount) {
    logIn("admin", "");
    ListWindow* w = openOfficers();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Patrolman / Officer Information");
    // With no row in the list there is nothing for these buttons to act on; the same three are
    // checked again once a row exists.
    for (const char* button : {"cmdDelete", "cmdEdit", "cmdPrint"})
        EXPECT_FALSE(enabled(w, button)) << button;

    // Only the box ticked: a row of Null texts, SUPER 1.
    dialog(w, "cmdAdd", [](QWidget* d) {
        d->findChild<QCheckBox*>("chkOfficer")->click();
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(stored(), QStringList{"<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|1|<null>|<null>"});
    for (const char* button : {"cmdDelete", "cmdEdit", "cmdPrint"})
        EXPECT_TRUE(enabled(w, button)) << button;

    ExecuteSQL("DELETE FROM OFFICER");
    seed("('Smith', 'Zoe', 'ZSMITH', 0), ('Smithers', 'Al', 'ASMITH', 1), ('adams', 'Bo', 'BADAMS', 1), "
         "('Lacks', NULL, 'NOFIRST', 0)");
    // The rows were replaced behind the window, so it is opened afresh to read them. The qWait
    // lets pending events run before that.
    key(w, Qt::Key_C);
    QTest::qWait(0);
    w = openOfficers();
    // This is the order of last and first name joined with nothing between, ignoring case:
    // "smithersal" comes before "smithzoe" because e sorts before z. The Null first name makes the
    // joined value Null, and that sorts first.
    EXPECT_EQ(names(w), (QStringList{"Lacks, ", "adams, Bo", "Smithers, Al", "Smith, Zoe"}));
    clickHeading(w, 0);
    // By last name alone the shorter Smith precedes Smithers, the reverse of the opening order.
    EXPECT_EQ(names(w), (QStringList{"adams, Bo", "Lacks, ", "Smith, Zoe", "Smithers, Al"}));
    clickHeading(w, 9);
    // Column 9 shows SUPER as Yes or No, with Yes first. Rows of equal value stay in last name
    // order: adams and Smithers, then Lacks and Smith.
    EXPECT_EQ(names(w), (QStringList{"adams, Bo", "Smithers, Al", "Lacks, ", "Smith, Zoe"}));
    EXPECT_EQ(column(w, 9), (QStringList{"Yes", "Yes", "No", "No"}));

    // Alt+A does nothing, Ctrl+A adds; Cancel writes nothing.
    opened.clear();
    // No dialog is expected here. The handler is there to close one that does appear, so the test
    // would fail instead of waiting, and Modal::reset then clears it before the next step.
    expectDialog([](QWidget* d) { d->close(); });
    QTest::keyClick(w->grid(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(opened.isEmpty());
    Modal::reset();
    opened.clear();
    expectDialog([](QWidget* d) {
        type(d, "txtAdd_0", "Nobody");
        // The box has been changed by now, so the answer to the discard question is queued before
        // the click that leads to it.
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    QTest::keyClick(w->grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringList{"frmAddOfficer"});
    EXPECT_EQ(stored().size(), 4);

    // Delete removes the current row alone.
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
    dialog(w, "cmdDelete", [](QWidget* d) { Modal::click(d, "cmdOK"); });
    EXPECT_EQ(names(w), (QStringList{"Smithers, Al", "Lacks, ", "Smith, Zoe"}));
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(Officers, WithoutTheEditRightNeitherEnorADoubleClickEdits) {
    addUser("vic");
    // Update is the right left out, so Edit must be off while Delete stays on.
    constexpr quint32 rights = Rights::Read | Rights::Insert | Rights::Delete;
    // The account and the Users group get the same rights, so that neither adds to the other.
    for (const char* account : {"vic", "Users"})
        administrator().SetPermissions(account, QStringList{"COMMAND", "OFFICER"}, rights);
    seed("('Smith', 'Zoe', 'ZSMITH', 0)");
    logIn("vic");
    ListWindow* w = openOfficers();
    EXPECT_FALSE(enabled(w, "cmdEdit"));
    EXPECT_TRUE(enabled(w, "cmdDelete"));
    opened.clear();
    expectDialog([](QWidget* d) { d->close(); });
    QTest::keyClick(w->grid(), Qt::Key_E);
    // visualRect gives viewport coordinates, which is why the double click is sent to the viewport
    // and not to the grid.
    const QPoint at = w->grid()->visualRect(w->grid()->model()->index(0, 0)).center();
    QTest::mouseDClick(w->grid()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(opened.isEmpty());
    Modal::reset();
}

TEST_F(Officers, TheDialogStoresWhatWasTypedAndOnlyWhenSomethingChanged) {
    logIn("admin", "");
    ListWindow* w = openOfficers();
    // OK on an untouched dialog adds no row, whereas ticking the box alone counts as a change and
    // stores one.
    dialog(w, "cmdAdd", [](QWidget* d) { Modal::click(d, "cmdOK"); });
    EXPECT_TRUE(stored().isEmpty());
    // Esc in the combo, and Esc anywhere, write nothing.
    dialog(w, "cmdAdd", [](QWidget* d) {
        type(d, "cmbPerAdd_0", "Base");
        AnswerDiscard();
        QTest::keyClick(d->findChild<QComboBox*>("cmbPerAdd_0"), Qt::Key_Escape);
    });
    dialog(w, "cmdAdd", [](QWidget* d) {
        type(d, "txtAdd_0", "Doe");
        AnswerDiscard();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(stored().isEmpty());

    dialog(w, "cmdAdd", [](QWidget* d) {
        // The boxes are not numbered in column order: txtAdd_9 is MI, txtAdd_6 BadgeNo and
        // txtAdd_8 POSITION. Most keys are typed in lower case to show which fields are raised:
        // "12a-45" is stored as "12A-45", while "john", "j" and "b-17" stay as typed.
        const QList<std::pair<const char*, const char*>> typed = {
            {"txtAdd_0", "Doe"},    {"txtAdd_1", "john"}, {"txtAdd_9", "j"},
            {"txtAdd_3", "12a-45"}, {"txtAdd_5", "ma1"},  {"txtAdd_8", "Watch commander"},
            {"txtAdd_6", "b-17"},   {"txtAdd_4", "usn"},  {"txtAdd_7", "n0002"},
            {"txtAdd_2", "jdoe"}};
        for (const auto& [box, keys] : typed)
            type(d, box, keys);
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(stored(), QStringList{"Doe|john|JDOE|12A-45|USN|MA1|<null>|N0002|Watch commander|0|b-17|j"});

    // The close box saves a change; an emptied field is stored as Null.
    dialog(w, "cmdEdit", [](QWidget* d) {
        EXPECT_EQ(Modal::text(d, "txtAdd_2"), "JDOE");
        Modal::setText(d, "txtAdd_8", "");
        d->close();
    });
    EXPECT_EQ(stored(), QStringList{"Doe|john|JDOE|12A-45|USN|MA1|<null>|N0002|<null>|0|b-17|j"});

    // A repeated user id is accepted.
    dialog(w, "cmdAdd", [](QWidget* d) {
        type(d, "txtAdd_2", "jdoe");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(Officers, PickingADutyStationFillsItsUic) {
    logIn("admin", "");
    ExecuteSQL("DELETE FROM COMMAND");
    // The three stations cover a name longer than the 20 characters OFFICER keeps, a Null UIC, and
    // a name with a semicolon in it.
    ExecuteSQL("INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('NAVAL SUPPORT ACTIVITY MID-SOUTH', 'N0001'), "
               "('NO UIC STATION', NULL), ('A;B POST', 'N0003')");
    ListWindow* w = openOfficers();
    QStringList listed;
    dialog(w, "cmdAdd", [&](QWidget* d) {
        auto* combo = d->findChild<QComboBox*>("cmbPerAdd_0");
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        pick(d, "NAVAL SUPPORT ACTIVITY MID-SOUTH");
        EXPECT_EQ(Modal::text(d, "txtAdd_7"), "N0001");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(listed, (QStringList{"A;B POST", "NAVAL SUPPORT ACTIVITY MID-SOUTH", "NO UIC STATION"}));
    // The station is cut to its first 20 characters, "NAVAL SUPPORT ACTIVI", yet the UIC was found
    // by the full name picked from the list.
    EXPECT_EQ(stored(), QStringList{"<null>|<null>|<null>|<null>|<null>|<null>|NAVAL SUPPORT ACTIVI|N0001|<null>|0|"
                                    "<null>|<null>"});

    dialog(w, "cmdEdit", [](QWidget* d) {
        EXPECT_EQ(Modal::text(d, "txtAdd_7"), "N0001"); // as stored, not looked up
        pick(d, "A;B POST");
        EXPECT_EQ(Modal::text(d, "txtAdd_7"), "N0003");
        // A station without a UIC empties the box instead of leaving N0003 from the pick before.
        pick(d, "NO UIC STATION");
        EXPECT_EQ(Modal::text(d, "txtAdd_7"), "");
        Modal::setText(d, "txtAdd_7", "X1");
        auto* combo = d->findChild<QComboBox*>("cmbPerAdd_0");
        // The combo is emptied first because typing adds to its text. Of the 21 characters typed,
        // the final Z is refused.
        combo->setEditText("");
        type(d, "cmbPerAdd_0", "12345678901234567890Z");
        EXPECT_EQ(combo->currentText(), "12345678901234567890");
        combo->lineEdit()->selectAll();
        type(d, "cmbPerAdd_0", "Q"); // the whole text counts, also when selected
        EXPECT_EQ(combo->currentText(), "12345678901234567890");
        // Typing a station, unlike picking one, leaves the UIC box alone, so the X1 entered by
        // hand survives.
        EXPECT_EQ(Modal::text(d, "txtAdd_7"), "X1");
        Modal::click(d, "cmdOK");
    });
    QSqlQuery q = Query("SELECT DUTYSTN, UIC FROM OFFICER");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "12345678901234567890");
    EXPECT_EQ(q.value(1).toString(), "X1");
}

TEST_F(Officers, ARowChangedOnAnotherConnectionIsOverwrittenOrShownAsTheirs) {
    // A short wait keeps the test quick should one connection find the database locked; the usual
    // timeout is put back at the end.
    SetBusyTimeout(200);
    logIn("admin", "");
    seed("('Able', 'A', 'AABLE', 0), ('Baker', 'B', 'BBAKER', 0)");
    ListWindow* w = openOfficers();
    const auto editMeanwhile = [&](const QString& theirs, const QString& reply) {
        // Row 1 is Baker, the row that the other connection's UPDATE names. It is selected anew
        // each time because the current row can move after a save.
        w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
        dialog(w, "cmdEdit", [&](QWidget* d) {
            {
                const QSqlDatabase other = OpenConnection("other", gDbPath);
                ExecuteSQL("UPDATE OFFICER SET RATE = ? WHERE LNAME = 'Baker'", {theirs}, other);
            }
            CloseConnection("other");
            Modal::setText(d, "txtAdd_5", "MINE");
            // The reply has to be queued before OK, since the warning comes up inside that click.
            answer(reply);
            Modal::click(d, "cmdOK");
        });
    };
    editMeanwhile("THEIRS", "cmdOK");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Update Warning");
    EXPECT_EQ(shown[0].helpId, 7150);
    // Column 3 is RATE. Able has none and shows as empty.
    EXPECT_EQ(column(w, 3), (QStringList{"", "MINE"}));

    editMeanwhile("THEIRS2", "cmdCancel");
    EXPECT_EQ(column(w, 3), (QStringList{"", "THEIRS2"}));
    // After the refused overwrite the list shows the other user's value, and the first row is
    // current, not the one edited.
    EXPECT_EQ(current(w), "Able");
    SetBusyTimeout(kBusyTimeoutMs);
}

} // namespace
