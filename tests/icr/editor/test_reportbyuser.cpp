// A report written as a user writes it: added from the ICR list, typed into the grids' cells, the
// detail dialogs opened by the rows' buttons, and everything found in the database after OK.
#include "support/modal.h"
#include "support/qtprinters.h"
#include "support/signedon.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "core/ui/DataGrid.h"
#include "core/ui/twips.h"
#include "icr/details/detailwindows.h"
#include "icr/editor/frmICRAdd.h"
#include "icr/editor/icreditor.h"
#include "icr/list/icrdetails.h"
#include "icr/list/icrentries.h"
#include "icr/list/icrwindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <functional>

namespace {

// Acts on the next dialog, which must be the one named, then presses its OK.
void OkAfter(const QString& dialog, const std::function<void(QWidget*)>& act);

// Signs on as admin with the real list, editor and detail windows registered, and offers helpers
// that work them with mouse clicks and key presses. Dialogs block their caller, so what is to
// happen in one is queued first and the click that opens it comes second. The ASSERTs in the
// helpers end only the helper itself, and the calling test goes on.
class ReportByUser : public SignedOnTest {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        RegisterIcrWindows();
        RegisterIcrEditorWindow();
        RegisterIcrDetailWindows();
        administrator().SetPermissions("Users", "DEFAULTS", Rights::Read);
        logIn("admin", "");
        // BAKER is a supervisor and COLE is not, which is what tells the two officials' lists
        // apart.
        ExecuteSQL(
            "INSERT INTO OFFICER (LNAME, FNAME, RATE, POSITION, SUPER) VALUES ('BAKER', 'AL', 'MA1', 'WATCH', 1)");
        ExecuteSQL(
            "INSERT INTO OFFICER (LNAME, FNAME, RATE, POSITION, SUPER) VALUES ('COLE', 'BO', 'MA2', 'PATROL', 0)");
    }
    void TearDown() override {
        // A queued action still waiting means that an expected dialog never opened. The queue is
        // then emptied, so the action can't fire in the next test.
        EXPECT_TRUE(Modal::allDone(100)) << "a queued dialog action never ran";
        Modal::reset();
        // The registrations are not held by the fixture; empty handlers take back those made in
        // SetUp().
        RegisterIcrEditor({});
        for (const char* form : {"frmDComplainant", "frmDWitness", "frmDVictim", "frmDOffender", "frmDOffense",
                                 "frmDVehicle", "frmDetailReview", "frmDetailSW", "frmDetailAuthor"})
            RegisterIcrDetail(form, {});
        SignedOnTest::TearDown();
    }

    // Adds a report from the ICR list; act works in the editor, whose OK is then pressed.
    void addReport(const std::function<void(frmICRAdd*)>& act) {
        frmMDIMain::instance()->findChild<QAction*>("mnuVornaICR")->trigger();
        QWidget* list = frmMDIMain::instance()->MDIClient()->findChild<QWidget*>("frmICR");
        ASSERT_NE(list, nullptr);
        // Queued before cmdAdd is clicked, since the click returns only after the editor has
        // closed. The handler therefore does all the work in the editor, including the OK that
        // ends it.
        Modal::next([&](QWidget* d) {
            // Key presses are sent to the focus widget later on, and there is one only in an
            // active window.
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            // The cast is unchecked: the first dialog to open after cmdAdd must be the editor.
            act(static_cast<frmICRAdd*>(d));
            press(d, "cmdOK");
        });
        press(list, "cmdAdd");
        // Catches the case in which no editor opened, as act would then never have run.
        ASSERT_TRUE(Modal::allDone());
    }

    // The rows of a query, each as its values joined by "|", Null as "".
    static QStringList rows(const QString& sql) {
        // A row with 1 and PHOTOS becomes "1|PHOTOS". No rows give an empty list, on which the
        // callers' value(0) yields "".
        QStringList out;
        QSqlQuery q = Query(sql);
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < q.record().count(); ++c)
                values << NullToEmpty(q.value(c));
            out << values.join('|');
        }
        return out;
    }

    // A real click on a visible, enabled button.
    static void press(QWidget* window, const QString& name) {
        auto* button = window->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // Qt drops clicks on a disabled button without a word, so the state is checked first and
        // the failure names the button.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
        // Only the first scroll area found in the window is considered, and a window without one
        // is clicked as it stands.
        if (auto* area = qobject_cast<QScrollArea*>(window->findChild<QScrollArea*>()))
            area->ensureWidgetVisible(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks a line edit and types into it.
    static void type(QWidget* window, const QString& name, const QString& text) {
        auto* box = window->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        QTest::mouseClick(box, Qt::LeftButton);
        // Selects the old text so that the typing replaces it instead of being added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // The visible column whose cells show the row button; -1 when there is none.
    static int rowButton(DataGrid* g) {
        // Looks at row 0 alone, as the button's "..." is the same column in any row. The result is
        // a model column, not a position on the screen.
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c) && g->model()->index(0, c).data().toString() == "...")
                return c;
        return -1;
    }

    // Clicks the cell of a row in the column of a field, or of the row button for "".
    static void clickCell(frmICRAdd* w, DataGrid* g, int row, const QString& field) {
        const int column = field.isEmpty() ? rowButton(g) : g->column(field);
        ASSERT_GE(column, 0) << field.toStdString();
        ASSERT_FALSE(g->isColumnHidden(column)) << field.toStdString();
        // The grid may lie below the visible part of the editor, so it is scrolled into view
        // before the click.
        w->picMain->ensureWidgetVisible(g);
        // A dialog that closed leaves no window active on the offscreen screen.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        const QModelIndex cell = g->model()->index(row, column);
        // The click goes to the viewport because an item view takes its mouse events there, and
        // visualRect() is in viewport coordinates.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
    }

    // Types into a cell and ends the typing with Enter.
    static void typeInCell(frmICRAdd* w, DataGrid* g, int row, const QString& field, const QString& text) {
        // The click makes the cell current and gives the keyboard a target; without a focus widget
        // the test stops here and reports which window was active.
        clickCell(w, g, row, field);
        ASSERT_NE(QApplication::focusWidget(), nullptr)
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none") << " "
            << g->window()->isActiveWindow() << " " << g->hasFocus() << " " << g->isVisible();
        // The focus widget is asked for again at each key, because the first key may open a cell
        // editor that takes the focus. The conversion limits the text to Latin-1 characters.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

void OkAfter(const QString& dialog, const std::function<void(QWidget*)>& act) {
    // Both arguments are captured by value, since the action runs after OkAfter() has returned and
    // its parameters are gone.
    Modal::next([dialog, act](QWidget* d) {
        // On a wrong dialog the labels are printed, which shows the text of an unexpected message
        // box.
        ASSERT_EQ(d->objectName(), dialog) << Modal::labels(d).join(" / ").toStdString();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // act may queue a further OkAfter() and click a button that opens a sub-dialog; that one
        // is closed again before the OK below is pressed.
        act(d);
        auto* ok = d->findChild<QPushButton*>("cmdOK");
        ASSERT_TRUE(ok && ok->isVisible() && ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

TEST_F(ReportByUser, EveryGridShowsItsDesignedColumnsAndNoKeys) {
    // The widths are in twips and pass through Twips() before the comparison, so the rounding is
    // the same on both sides.
    struct Case {
        const char* grid;
        QStringList columns; // left to right; "" the row button
        QList<int> widths;
    };
    const Case cases[] = {
        {"dbgdComplainant",
         {"SequenceNo", "SSN", "LastName", "FirstName", "Grade", "DutyStation", ""},
         {540, 1275, 1560, 1560, 1020, 2475, 270}},
        {"dbgdVictim",
         {"SequenceNo", "SSN", "OtherType", "LastName", "FirstName", "Grade", "DutyStation", ""},
         {450, 1185, 540, 1440, 1395, 1050, 2355, 270}},
        {"dbgdWitness",
         {"SequenceNo", "SSN", "Type", "LastName", "FirstName", "Grade", "DutyStation", ""},
         {450, 1185, 540, 1440, 1395, 1050, 2355, 270}},
        {"dbgdSuspect",
         {"SequenceNo", "SSN", "Type", "LastName", "FirstName", "Grade", "DutyStation", ""},
         {450, 1185, 540, 1425, 1395, 1050, 2355, 270}},
        {"dbgdOffense",
         {"OffenseNo", "Basis", "OffenseCode", "OffenseDescription", "AC", "Location", "Address", "OnBoard", ""},
         {270, 495, 765, 2430, 510, 795, 2865, 300, 270}},
        {"dbgdOfficer",
         {"SequenceNo", "LastName", "FirstName", "MiddleName", "Grade", "DutyStation", "BadgeNo"},
         {360, 1725, 1635, 240, 1065, 2385, 1320}},
        {"dbgdEnclosure", {"EnclNo", "Description"}, {660, 7980}},
    };
    addReport([&](frmICRAdd* w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.grid);
            auto* g = w->findChild<DataGrid*>(c.grid);
            const QStringList fields = g->recordset()->FieldNames();
            QStringList shown;
            QList<int> widths;
            for (int v = 0; v < g->model()->columnCount(); ++v) {
                // v counts positions from left to right and logicalIndex() turns each into a model
                // column, so the list follows the order on the screen and not that of the query.
                const int column = g->horizontalHeader()->logicalIndex(v);
                if (g->isColumnHidden(column))
                    continue;
                // The row button's column has no field behind it, and value() gives "" for an
                // index out of range, which is how the table above writes it.
                shown << fields.value(column);
                widths << g->columnWidth(column);
            }
            EXPECT_EQ(shown, c.columns);
            QList<int> designed;
            for (int width : c.widths)
                designed << Twips(width);
            EXPECT_EQ(widths, designed);
            EXPECT_FALSE(g->horizontalHeader()->isVisible()) << "the headings are the labels above the grid";
        }
        // Each offense heading stands over its column.
        const QStringList headings = {
            "#",      "Statu-  tory Basis", "Offense   Code",   "Offense Description",
            "Status", "Location   Type",    "Location/Address", "On Board Military Installation"};
        const QList<QLabel*> labels = w->Picture1[2]->findChildren<QLabel*>();
        DataGrid* g = w->dbgdOffense;
        for (int i = 0; i < headings.size(); ++i) {
            QLabel* label = nullptr;
            for (QLabel* l : labels)
                if (l->text() == headings[i])
                    label = l;
            ASSERT_NE(label, nullptr) << headings[i].toStdString();
            // The heading's number is used as a visual position, which fits only while no hidden
            // column stands among the first eight.
            const int column = g->horizontalHeader()->logicalIndex(i);
            // The label and the grid have different parents, so both left edges are compared in
            // global coordinates, with two pixels to spare.
            const int left = g->viewport()->mapToGlobal(QPoint(g->columnViewportPosition(column), 0)).x();
            EXPECT_NEAR(label->mapToGlobal(QPoint()).x(), left, 2) << headings[i].toStdString();
        }
    });
}

// Every row typed into the grids and every detail dialog opened by a row's button, down to the
// sub-dialogs, is stored with the report when the editor's OK closes it.
TEST_F(ReportByUser, WhatIsTypedInTheGridsAndTheirDialogsIsStored) {
    addReport([&](frmICRAdd* w) {
        typeInCell(w, w->dbgdComplainant, 0, "SequenceNo", "1");
        typeInCell(w, w->dbgdComplainant, 0, "SSN", "123-45-6789");
        // This name is replaced in the dialog below, so finding SIMPLE in the database shows that
        // the dialog's value wins over the cell's.
        typeInCell(w, w->dbgdComplainant, 0, "LastName", "COMPTON");
        // Queued first, because the click on the row button at the end of this step does not
        // return until the dialog is closed.
        OkAfter("frmDComplainant", [](QWidget* d) {
            type(d, "txtComplainant_1", "SIMPLE");
            type(d, "txtComplainant_3", "Q");
            type(d, "txtComplainant_12", "1 MAIN ST");
        });
        clickCell(w, w->dbgdComplainant, 0, "");

        typeInCell(w, w->dbgdVictim, 0, "SequenceNo", "1");
        typeInCell(w, w->dbgdVictim, 0, "LastName", "VICTOR");
        OkAfter("frmDVictim", [](QWidget* d) {
            // Typed as eight digits, the date is stored so that its first ten characters read
            // 1990-01-02.
            type(d, "txtICR1_0", "19900102");
            type(d, "txtVictim_17", "40");
            type(d, "txtVictim_18", "NORFOLK");
            // The action for the sub-dialog is queued from within the outer one, just before the
            // button that opens it, so that it can't meet the outer dialog.
            OkAfter("frmDVHurt", [](QWidget* hurt) {
                QTest::mouseClick(hurt->findChild<QCheckBox*>("chkInjury_0"), Qt::LeftButton);
            });
            press(d, "cmdVictim_1");
        });
        clickCell(w, w->dbgdVictim, 0, "");

        typeInCell(w, w->dbgdWitness, 0, "SequenceNo", "1");
        typeInCell(w, w->dbgdWitness, 0, "LastName", "WITT");
        OkAfter("frmDWitness", [](QWidget* d) {
            QTest::mouseClick(d->findChild<QCheckBox*>("chkWitness"), Qt::LeftButton);
            type(d, "txtWitness_5", "E4");
        });
        clickCell(w, w->dbgdWitness, 0, "");

        typeInCell(w, w->dbgdSuspect, 0, "SequenceNo", "1");
        typeInCell(w, w->dbgdSuspect, 0, "LastName", "SLY");
        OkAfter("frmDOffender", [](QWidget* d) {
            type(d, "txtOffender_22", "FOX");
            // KNIFE is stored in tblPeopleArrest and not in the person's row, so the sub-dialog
            // writes a table of its own.
            OkAfter("frmDOArrest", [](QWidget* arrest) { type(arrest, "txtArrest_4", "KNIFE"); });
            press(d, "cmdOffender_2");
        });
        clickCell(w, w->dbgdSuspect, 0, "");

        typeInCell(w, w->dbgdOffense, 0, "OffenseNo", "1");
        typeInCell(w, w->dbgdOffense, 0, "OffenseCode", "290");
        OkAfter("frmDOffense",
                [](QWidget* d) { QTest::mouseClick(d->findChild<QCheckBox*>("chkOffense_0"), Qt::LeftButton); });
        clickCell(w, w->dbgdOffense, 0, "");
        // Row 1 is the empty row below the first offense. The two offenses get different check
        // boxes, Alcohol on the first and Force on the second, so a value written to the wrong
        // offense would show.
        typeInCell(w, w->dbgdOffense, 1, "OffenseNo", "2");
        typeInCell(w, w->dbgdOffense, 1, "OffenseCode", "220");
        OkAfter("frmDOffense", [](QWidget* d) {
            OkAfter("frmDBurglary", [](QWidget* burglary) {
                QTest::mouseClick(burglary->findChild<QCheckBox*>("chkBurglary_0"), Qt::LeftButton);
            });
            press(d, "cmdOffense_0");
        });
        clickCell(w, w->dbgdOffense, 1, "");

        // Enclosures and officers have no row button; the typed cells alone must reach the
        // database, with nothing but the editor's OK to write the last row.
        typeInCell(w, w->dbgdEnclosure, 0, "EnclNo", "1");
        typeInCell(w, w->dbgdEnclosure, 0, "Description", "PHOTOS");
        typeInCell(w, w->dbgdOfficer, 0, "SequenceNo", "1");
        typeInCell(w, w->dbgdOfficer, 0, "LastName", "DOE");
    });
    // The database holds just the report added here, so the first row is its id.
    const QString report = rows("SELECT IncidID FROM tblICR").value(0);
    struct Case {
        const char* sql;
        QStringList expected;
    };
    // Age1 is not typed, so its expected value is read from the same row, while Age2 must be the
    // typed 40. The last query gathers the report ids of three tables: exactly one distinct id,
    // equal to the report's, shows that no row was left without its report or tied to another.
    const Case cases[] = {
        {"SELECT Type, SequenceNo, SSN, LastName, MiddleName, Address FROM tblPeople WHERE Type = 'C'",
         {"C|1|123-45-6789|SIMPLE|Q|1 MAIN ST"}},
        {"SELECT Type, OtherType, LastName, substr(DOB, 1, 10), Age1, Age2, POB FROM tblPeople WHERE Type = 'V'",
         {"V|I|VICTOR|1990-01-02|" + rows("SELECT Age1 FROM tblPeople WHERE Type = 'V'").value(0) + "|40|NORFOLK"}},
        {"SELECT Type, LastName, DD2701 <> 0, Grade FROM tblPeople WHERE Type = 'W'", {"W|WITT|1|E4"}},
        {"SELECT Type, LastName, Alias FROM tblPeople WHERE Type = 'O'", {"O|SLY|FOX"}},
        {"SELECT Type, LastName FROM tblPeople WHERE Type = 'P'", {"P|DOE"}},
        {"SELECT Injury <> '' FROM tblPeopleOffense JOIN tblPeople USING (PersonID) WHERE Type = 'V'", {"1"}},
        {"SELECT ArmedWithOther FROM tblPeopleArrest", {"KNIFE"}},
        {"SELECT OffenseNo, OffenseCode, Alcohol <> 0, Force <> 0 FROM tblOffense ORDER BY OffenseNo",
         {"1|290|1|0", "2|220|0|1"}},
        {"SELECT EnclNo, Description FROM tblEnclosure", {"1|PHOTOS"}},
        {"SELECT DISTINCT IncidID FROM (SELECT IncidID FROM tblPeople UNION ALL SELECT IncidID FROM tblOffense "
         "UNION ALL SELECT IncidID FROM tblEnclosure)",
         {report}},
    };
    // The rows are joined into one string, so a missing or surplus row fails as well, and a
    // failure prints the whole result as readable text.
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.sql).join(" / ").toStdString(), c.expected.join(" / ").toStdString()) << c.sql;
}

// The whole typed code selects its crime type, whose offense fills the description; a typed
// location type fills the address.
TEST_F(ReportByUser, ATypedOffenseCodeIsStoredWholeWithItsDescription) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // A letter typed small is stored as a capital, 13b as 13B, and the digits before it must not
    // be lost on the way.
    const Case cases[] = {{"290", "290"}, {"13b", "13B"}, {"26a", "26A"}, {"220", "220"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        addReport([&](frmICRAdd* w) {
            typeInCell(w, w->dbgdOffense, 0, "OffenseNo", "1");
            typeInCell(w, w->dbgdOffense, 0, "OffenseCode", c.typed);
            typeInCell(w, w->dbgdOffense, 0, "Location", "1");
        });
        // The expected texts come from the code tables themselves, looked up by the stored
        // spelling rather than the typed one.
        const QString offense =
            rows(QString("SELECT Offense FROM tblTypeCrime WHERE Code = '%1'").arg(c.stored)).value(0);
        const QString address = rows("SELECT Description FROM tblTypeLocation WHERE Code = 1").value(0);
        EXPECT_EQ(rows("SELECT OffenseCode, OffenseDescription, Location, Address FROM tblOffense"),
                  QStringList{QString(c.stored) + "|" + offense + "|1|" + address});
        // Each case adds another report, and the query above reads all offenses. Without this the
        // second case would find two rows.
        ExecuteSQL("DELETE FROM tblOffense");
    }
}

// The officials' drop-downs list the officers (the approving one the supervisors), and a pick is
// stored with the report.
TEST_F(ReportByUser, TheOfficialsAreOfferedFromTheOfficers) {
    addReport([&](frmICRAdd* w) {
        const auto items = [](QComboBox* combo) {
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            return texts;
        };
        // Rate, first name, last name and position make up the text, with a comma only before the
        // position.
        EXPECT_EQ(items(w->cmbICR[4]), QStringList({"MA1 AL BAKER, WATCH", "MA2 BO COLE, PATROL"}));
        EXPECT_EQ(items(w->cmbICR[5]), QStringList({"MA1 AL BAKER, WATCH"}));
        w->picMain->ensureWidgetVisible(w->cmbICR[4]);
        QTest::mouseClick(w->cmbICR[4]->lineEdit(), Qt::LeftButton);
        // Nothing is selected at first, so the first Down lands on BAKER and the second on COLE.
        QTest::keyClick(w->cmbICR[4], Qt::Key_Down);
        QTest::keyClick(w->cmbICR[4], Qt::Key_Down);
    });
    // The report keeps the text of the pick, not a key to the officer.
    EXPECT_EQ(rows("SELECT OfficialReporting FROM tblICR"), QStringList{"MA2 BO COLE, PATROL"});
}

} // namespace
