/*
 * Runs the incident report editor on seeded tblICR rows and checks which columns it writes back.
 * Each case seeds a row, opens it with edit(), works the widgets by object name inside the lambda
 * and leaves by OK or another way out. Stored then reads the row from the database, giving
 * "<null>" for a null column and "<no row>" for a missing row. Message boxes are modal, so their
 * handler is set with Modal::next before the action that raises them.
 */
#include "editorfixture.h"
#include "gridsupport.h"
#include "storedcolumn.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/state.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// Returns the names of the ticked boxes in sorted order, so the result does not hang on the order
// of the widgets; the lists it is compared with must be sorted too.
QStringList Ticked(frmICRAdd* w) {
    QStringList names;
    for (auto* box : w->findChildren<QCheckBox*>())
        if (box->isChecked())
            names << box->objectName();
    names.sort();
    return names;
}

// Uses click() rather than setChecked(), because only click() emits clicked as a user's click
// does.
void Click(frmICRAdd* w, const QString& box) {
    w->findChild<QCheckBox*>(box)->click();
}

// Makes a change that the cases do not look at, so that OK saves.
void Touch(frmICRAdd* w) {
    w->findChild<QLineEdit*>("txtICR_0")->setText("ORI");
}

TEST_F(EditorTest, StoredRowsOpenWithTheirTicksAndSaveBackByTheirRules) {
    struct Case {
        const char* name;
        // Columns seeded besides IncidNo. Case is a reserved word in SQL, so its key carries its
        // own double quotes.
        QVariantMap stored;
        QStringList ticked;
        QStringList clicks;
        QMap<QString, QString> saved;
        // Part of the one error expected in the log; empty when the case must log none.
        QString error = {};
    };
    const QString me = gUserName.left(7);
    // In the coded groups the number in a box's name is one below its code. Weather strings
    // two-digit codes together: "0301" ticks chkWeather_2 and chkWeather_0, and clicking boxes 0,
    // 3 and 6 saves 07, 04 and 01 as "070401". A code with no box, such as Weather 09, logs an
    // error but stays stored unless the user picks another, as Lighting 7 gives way to 4.
    const Case cases[] = {
        {"weather of two codes", {{"Weather", "0301"}}, {"chkWeather_0", "chkWeather_2"}, {}, {{"Weather", "0301"}}},
        {"three weather boxes, highest first",
         {},
         {},
         {"chkWeather_0", "chkWeather_3", "chkWeather_6"},
         {{"Weather", "070401"}}},
        {"nothing ticked",
         {{"ReceivedHow", 0}},
         {},
         {},
         {{"IncidentStatus", "0"},
          {"Cleared", "6"},
          {"ReferredTo", "<null>"},
          {"ReceivedHow", "0"},
          {"Lighting", "<null>"},
          {"Weather", "<null>"}}},
        {"receipt moved off Other keeps its text",
         {{"ReceivedHow", 6}, {"ReceivedOther", "CB"}},
         {"chkIncident_5"},
         {"chkIncident_4"},
         {{"ReceivedHow", "5"}, {"ReceivedOther", "CB"}}},
        {"the ticked status clicked again",
         {{"IncidentStatus", 2}},
         {"chkCleared_5", "chkInciStatus_1"},
         {"chkInciStatus_1"},
         {{"IncidentStatus", "0"}, {"Cleared", "6"}}},
        {"referral Other keeps the case number",
         {{"ReferredTo", 4}, {"RefSpecify", "FBI"}, {"\"Case\"", "C-1"}},
         {"chkReferA_3"},
         {},
         {{"ReferredTo", "4"}, {"RefSpecify", "FBI"}, {"Case", "C-1"}}},
        {"distribution flags",
         {{"DisCO", 1}, {"DisOther", 1}, {"DisSpecify", "HQ"}},
         {"chkRefer_0", "chkRefer_6"},
         {"chkRefer_0"},
         {{"DisCO", "0"}, {"DisOther", "1"}, {"DisSpecify", "HQ"}}},
        {"an author is kept", {{"Author", "ANN"}}, {}, {}, {{"Author", "ANN"}}},
        {"an empty author is filled", {{"Author", ""}}, {}, {}, {{"Author", me}}},
        {"a weather code out of range loads the rest and is kept",
         {{"Weather", "09"}, {"Lighting", 2}, {"US", 1}},
         {"chkICR_0", "chkLighting_1"},
         {},
         {{"Weather", "09"}, {"Lighting", "2"}},
         "ICRAdd - ReadDataToControls 13 "},
        {"a lighting code out of range is written once chosen",
         {{"Lighting", 7}},
         {},
         {"chkLighting_3"},
         {{"Lighting", "4"}},
         "ICRAdd - ReadDataToControls 15 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log outlives a case, so it is emptied for the count below to cover this case alone.
        errors().clear();
        QVariantMap values = c.stored;
        values["IncidNo"] = "240001200001";
        const qint64 id = seed("tblICR", values);
        edit(id, "ANN", [&](frmICRAdd* w) {
            EXPECT_EQ(Ticked(w), c.ticked);
            EXPECT_FALSE(w->changed());
            for (const QString& box : c.clicks)
                Click(w, box);
            // Several cases click nothing, and without a change OK would write nothing, so an
            // empty author would stay empty.
            Touch(w);
            Modal::click(w, "cmdOK");
        });
        for (auto [column, value] : c.saved.asKeyValueRange())
            EXPECT_EQ(Stored(id, column), value) << column.toStdString();
        EXPECT_EQ(errors().size(), c.error.isEmpty() ? 0 : 1);
        if (!c.error.isEmpty() && !errors().isEmpty()) {
            EXPECT_TRUE(errors().first().contains(c.error)) << errors().first().toStdString();
        }
    }
}

TEST_F(EditorTest, DatesAndTimesGoThroughTheBoxesAndANewReportLeftUntouchedIsNotSaved) {
    // The time is seeded with the day 1899-12-30 in front, and the box shows only its hour and
    // minute, 0930.
    const qint64 id = seed(
        "tblICR", {{"IncidNo", "240001200001"}, {"StartDate", "2024-03-05"}, {"StartTime", "1899-12-30 09:30:00"}});
    edit(id, "ANN", [&](frmICRAdd* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_2")->text(), FormatNew("2024-03-05", gDateFormat));
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_4")->displayText(), "0930");
        // displayText() keeps the mask's blanks, which text() would leave out, so an empty time
        // reads as four underscores.
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_5")->displayText(), "____");
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR1_0")->displayText(), gDateEmpty);
        // Four digits fill the mask, yet hour 25 and minute 75 are both out of range.
        w->findChild<QLineEdit*>("txtICR1_5")->setText("2575");
        Touch(w);
        // A time that is no time is refused at OK, and the editor stays open until it is emptied.
        QString refused;
        Modal::next([&](QWidget* d) {
            refused = Modal::text(d, "lblmsg");
            Modal::click(d, "cmdOK");
        });
        Modal::click(w, "cmdOK");
        EXPECT_EQ(refused, "Invalid time or format.  Please input as hhmm.");
        EXPECT_TRUE(w->isVisible());
        w->findChild<QLineEdit*>("txtICR1_5")->clear();
        Modal::click(w, "cmdOK");
    });
    EXPECT_EQ(Stored(id, "StartDate"), "2024-03-05");
    EXPECT_EQ(Stored(id, "EndTime"), "<null>");
    EXPECT_EQ(Stored(id, "ReceivedDate"), "<null>");

    // A new report proposes today's date and the time, but stores nothing unless changed.
    const qint64 added = seed("tblICR", {{"IncidNo", "240001200002"}});
    Recordset rs("select * from tblICR where IncidID = ?", {added});
    Modal::next([&](QWidget* d) {
        EXPECT_EQ(static_cast<QLineEdit*>(d->findChild<QLineEdit*>("txtICR1_0"))->text(),
                  FormatNew(QDate::currentDate().toString("yyyy-MM-dd"), gDateFormat));
        // The clock moves on during the test, so the time is only checked for having no blank
        // left.
        EXPECT_FALSE(d->findChild<QLineEdit*>("txtICR1_1")->displayText().contains('_'));
        Modal::click(d, "cmdOK");
    });
    frmICRAdd editor;
    editor.Display(rs, 1, added, "240001200002", "");
    EXPECT_EQ(Stored(added, "ReceivedDate"), "<null>");
    EXPECT_EQ(Stored(added, "ReceivedTime"), "<null>");
}

// Only type V and W rows with DD2701 set are counted: of three V rows two count, of two W rows
// one, and the S row adds to neither.
TEST_F(EditorTest, TheNotificationCountsShowVictimsAndWitnessesGivenTheForm) {
    const qint64 id = seedReport();
    for (auto [type, form] : {std::pair{"V", 1}, {"V", 1}, {"V", 0}, {"W", 1}, {"S", 1}, {"W", 0}})
        seed("tblPeople", {{"IncidID", id}, {"Type", type}, {"DD2701", form}});
    edit(id, "ANN", [&](frmICRAdd* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR_15")->text(), "2");
        EXPECT_EQ(w->findChild<QLineEdit*>("txtICR_16")->text(), "1");
    });
}

int Officers(qint64 id) {
    QSqlQuery q = Query("select count(*) from tblPeople where IncidID = ? and Type = 'P'", {id});
    // A failed count gives -1, so it cannot pass for zero officers.
    return q.next() ? q.value(0).toInt() : -1;
}

// True when this connection holds no transaction open.
bool NoTransactionOpen() {
    // SQLite refuses BEGIN inside a transaction, so its failure shows one open. A plain BEGIN
    // takes no lock yet, so it also succeeds while another connection holds the write lock.
    QSqlQuery q(Db());
    if (!q.exec("BEGIN"))
        return false;
    q.exec("ROLLBACK");
    return true;
}

// A second connection locks, changes or deletes the report after it has been edited but before OK.
// While the lock lasts, neither the report row nor the pending officer row may be stored; once it
// is gone, both are. Keeping the other user's report still stores the officer, but a deleted
// report stores none.
TEST_F(EditorTest, TheCloseSaveWritesTheReportRowAndAPendingGridRowTogetherAndAnswersOtherUsersAfterwards) {
    struct Case {
        const char* name;
        QString meanwhile; // what the other workstation does before OK
        QString message;
        QString answer; // to the message
        QString ori;    // stored at the end
        int officers;
    };
    const QString locked = "Data Alert: This record is currently open for use by another user.";
    const QString changed = "Update Warning: Another user has changed this record during your edit.\r\nDo you want to "
                            "overwrite with your changes?";
    const Case cases[] = {
        {"locked, then OK again", "BEGIN IMMEDIATE", locked, "cmdOK", "MINE", 1},
        {"changed, overwritten", "UPDATE tblICR SET ORI = 'THEIRS' WHERE IncidID = ?", changed, "cmdOK", "MINE", 1},
        {"changed, theirs kept", "UPDATE tblICR SET ORI = 'THEIRS' WHERE IncidID = ?", changed, "cmdCancel", "THEIRS",
         1},
        {"deleted", "DELETE FROM tblICR WHERE IncidID = ?",
         "Delete Alert: This record has been deleted by another user.", "cmdOK", "<no row>", 0},
    };
    // The other connection keeps its lock while OK waits, so the wait is set to 200 ms here and
    // put back at the end.
    SetBusyTimeout(200);
    QSqlDatabase other = OpenConnection("other", Db().databaseName());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = seedReport();
        QStringList shown;
        bool closedAtOnce = false;
        edit(id, "ANN", [&](frmICRAdd* w) {
            w->findChild<QLineEdit*>("txtICR_0")->setText("MINE");
            DataGrid* g = w->dbgdOfficer;
            Commit(g, g->Rows(), "LastName", "SMITH");
            const bool lock = c.meanwhile.startsWith("BEGIN");
            ExecuteSQL(c.meanwhile, lock ? QVariantList() : QVariantList{id}, other);
            Modal::next([&](QWidget* d) {
                shown << d->windowTitle() + ": " + Modal::text(d, "lblmsg");
                // A box can stay up as long as the user likes, and an open transaction could keep
                // other writers waiting all that time.
                EXPECT_TRUE(NoTransactionOpen()) << "a message box while the save's transaction is open";
                Modal::click(d, c.answer);
            });
            Modal::click(w, "cmdOK");
            closedAtOnce = !w->isVisible();
            if (!lock)
                return;
            // Nothing was written and every entry is still there, the grid's row too.
            EXPECT_EQ(Stored(id, "ORI"), "<null>");
            EXPECT_EQ(Officers(id), 0);
            EXPECT_EQ(w->findChild<QLineEdit*>("txtICR_0")->text(), "MINE");
            EXPECT_TRUE(g->DataChanged());
            EXPECT_EQ(g->value("LastName").toString(), "SMITH");
            // Frees the lock, so the second OK can write both rows and shows no further message.
            ExecuteSQL("ROLLBACK", {}, other);
            Modal::click(w, "cmdOK");
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_EQ(closedAtOnce, !c.meanwhile.startsWith("BEGIN"));
        EXPECT_EQ(shown, QStringList{c.message});
        EXPECT_EQ(Stored(id, "ORI"), c.ori);
        EXPECT_EQ(Officers(id), c.officers);
    }
    // Qt wants no QSqlDatabase left referring to a connection when it is removed, so the handle is
    // dropped first.
    other = QSqlDatabase();
    CloseConnection("other");
    SetBusyTimeout(kBusyTimeoutMs);
    EXPECT_EQ(errors(), QStringList());
}

// OK and the close box save the report's own fields while Cancel and Esc drop them, but the
// enclosure row is stored by all four, with the text of the cell still open.
TEST_F(EditorTest, EveryWayOutWritesTheRowBeingTypedInAGrid) {
    struct Way {
        const char* name;
        std::function<void(frmICRAdd*)> close;
        QString ori; // stored afterwards
    };
    const Way ways[] = {
        {"OK", [](frmICRAdd* w) { QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }, "MINE"},
        {"Cancel", [](frmICRAdd* w) { QTest::mouseClick(w->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton); },
         "<null>"},
        {"the close box", [](frmICRAdd* w) { w->close(); }, "MINE"},
        {"Esc",
         [](frmICRAdd* w) {
             // Sets the answer to Esc's question beforehand, since the key press does not return
             // until the box is closed.
             Modal::press("cmdOK");
             QTest::keyClick(w, Qt::Key_Escape);
         },
         "<null>"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const qint64 id = seedReport();
        edit(id, "ANN", [&](frmICRAdd* w) {
            w->findChild<QLineEdit*>("txtICR_0")->setText("MINE");
            DataGrid* g = w->dbgdEnclosure;
            Commit(g, g->Rows(), "EnclNo", "4");
            // The description is still being typed when the window closes.
            w->activateWindow();
            // focusWidget() below finds the cell's editor only in the active window, so the window
            // and the grid take the focus before the cell opens.
            g->setFocus();
            const QModelIndex cell = g->model()->index(g->currentIndex().row(), g->column("Description"));
            g->setCurrentIndex(cell);
            g->edit(cell);
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, "Sketch");
            way.close(w);
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_EQ(Stored(id, "ORI"), way.ori);
        QSqlQuery q = Query("select Description from tblEnclosure where IncidID = ? and EnclNo = 4", {id});
        EXPECT_TRUE(q.next() && q.value(0).toString() == "Sketch");
    }
    EXPECT_EQ(errors(), QStringList());
}

} // namespace
