/*
 * Works the four register grids inside the person editor: what they show, how typing into a cell
 * is filtered and checked, and how rows are added, deleted, opened and stored. The helpers seed
 * rows straight into the tables, type and click through real key and mouse events, and read cells
 * back through the grid's model. The fixture replaces the row dialogs with functions that write
 * down which row they were given, so a test can tell which row a button opened. Messages the
 * editor shows are collected by the fixture and compared with the expected ones.
 */
#include "personeditorfixture.h"
#include "support/discardanswer.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "core/ui/DataGrid.h"
#include "core/ui/twips.h"
#include "roster/rowdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace {

const QStringList kRowDialogs = {"frmAddVehicle", "frmAddWeapon", "frmAddTraffic", "frmAddInterview"};

// Inserts one row and returns its key. Names and values come from the same map in the same order,
// so each value is bound to its own column.
qint64 Seed(const QString& table, const QVariantMap& columns) {
    QStringList marks(columns.size(), "?");
    QSqlQuery q = PrepareBound(
        Db(), "INSERT INTO " + table + " (" + columns.keys().join(',') + ") VALUES (" + marks.join(',') + ")",
        columns.values());
    EXPECT_TRUE(q.exec());
    return q.lastInsertId().toLongLong();
}

// The first column of the first row. A query without rows gives a text of its own, so it is not
// mistaken for a stored null.
QVariant Scalar(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery q = Query(sql, binds);
    return q.next() ? q.value(0) : QVariant("<no row>");
}

// The text as the grid displays it, which for dates and times differs from what is stored.
QString Cell(DataGrid* g, int row, const QString& column) {
    return g->model()->index(row, g->column(column)).data().toString();
}

// The column's cells of the stored rows, top to bottom.
QStringList Cells(DataGrid* g, const QString& column) {
    QStringList cells;
    for (int r = 0; r < g->Rows(); ++r)
        cells << Cell(g, r, column);
    return cells;
}

// Types into a cell as a user does: F2, the old text removed, the keys, Enter.
void Type(frmPersonnelAdd* w, DataGrid* g, int row, const QString& column, const QString& keys) {
    // The grid needs the keyboard focus first, because the cell's editor is found below as the
    // widget that has taken the focus from it.
    Focus(w, g);
    g->setCurrentIndex(g->model()->index(row, g->column(column)));
    QTest::keyClick(g, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // If F2 opened no editor the focus is still on the grid, and the keys would go to the wrong
    // widget.
    ASSERT_NE(editor, g);
    // Selecting the whole text lets a single Backspace empty the cell. With no keys to follow,
    // this is how the cases clear a cell. A combo keeps its text in an inner line edit.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->lineEdit()->selectAll();
    else if (auto* box = qobject_cast<QLineEdit*>(editor))
        box->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    // One key at a time, so that the column's rules for letters, case and length act as they do
    // for a user.
    for (const QChar c : keys)
        QTest::keyClick(editor, c.toLatin1());
    // Enter ends the entry in the cell. Storing the row is a later step, such as Update().
    QTest::keyClick(editor, Qt::Key_Return);
    // A refused entry's message follows.
    QApplication::processEvents();
}

// The cell is scrolled into view first, because the click goes to the cell's position within the
// viewport.
void ClickMore(DataGrid* g, int row) {
    const QModelIndex index = g->model()->index(row, g->column("more"));
    g->scrollTo(index);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
}

// Adds the noting row dialogs to the person editor's fixture and takes them away again after each
// test.
class RegisterGridsTest : public PersonEditorTest {
protected:
    void SetUp() override {
        PersonEditorTest::SetUp();
        // Stand-ins of the row dialogs note what they were opened on.
        const QMap<QString, QString> shownField{{"frmAddVehicle", "VehPlate"},
                                                {"frmAddWeapon", "REG_NO"},
                                                {"frmAddTraffic", "CIT_NO"},
                                                {"frmAddInterview", "SITUATION"}};
        for (const QString& form : kRowDialogs)
            RegisterRowDialog(form, [this, form, field = shownField.value(form)](Recordset& rs, const QString& pid) {
                opened << form + " " + rs.field(field).toString() + " of " + pid;
                if (afterOpen)
                    afterOpen(rs);
            });
    }
    // The dialogs hold a pointer to this fixture, so they are replaced by empty ones before it is
    // destroyed.
    void TearDown() override {
        for (const QString& form : kRowDialogs)
            RegisterRowDialog(form, {});
        // The rights are global and one test changes them; full rights are put back for the next.
        gPermEnclosure = "tttt";
        PersonEditorTest::TearDown();
    }
    // One line per opened dialog: form, the row's identifying value and the PID, as in
    // "frmAddVehicle B of 5".
    QStringList opened;
    std::function<void(Recordset&)> afterOpen;
};

TEST_F(RegisterGridsTest, TheGridsShowThePersonsRowsNewestFirstAndTheCitationPoints) {
    const qint64 pid = seedPerson({{"LastName", "Owner"}});
    const qint64 someoneElse = seedPerson({{"LastName", "Other"}});
    for (const char* plate : {"P1", "P2", "P3"})
        Seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", plate}});
    // Another person's vehicle, which must not appear in the grid.
    Seed("tblVEHICLE", {{"PID", someoneElse}, {"VehPlate", "X9"}});
    Seed("WEAPONS", {{"PID", pid}, {"REG_NO", "W1"}, {"DATE", "2020-01-01"}});
    Seed("WEAPONS", {{"PID", pid}, {"REG_NO", "W2"}, {"DATE", "2021-06-01"}});
    // A stored date may carry a time of day: it still shows as a date.
    Seed("TRAFFIC", {{"PID", pid},
                     {"CIT_NO", "C1"},
                     {"DATE", "2022-01-01 10:30:00"},
                     {"TIME", "1899-12-30 14:05:00"},
                     {"POINTS", 3}});
    // Neither time nor points are given: the time cell stays blank and the total still comes to 3.
    Seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C2"}, {"DATE", "2023-01-01"}});
    edit(pid, [&](frmPersonnelAdd* w) {
        EXPECT_EQ(Cells(w->dbgdVehicles, "VehPlate"), QStringList({"P3", "P2", "P1"}));
        EXPECT_EQ(Cells(w->dbgdWeapons, "REG_NO"), QStringList({"W2", "W1"}));
        EXPECT_EQ(Cells(w->dbgdWeapons, "DATE"), QStringList({"2021/06/01", "2020/01/01"}));
        EXPECT_EQ(Cells(w->dbgdTraffic, "CIT_NO"), QStringList({"C2", "C1"}));
        EXPECT_EQ(Cells(w->dbgdTraffic, "DATE"), QStringList({"2023/01/01", "2022/01/01"}));
        // Only hours and minutes are shown: 14:05 becomes 1405.
        EXPECT_EQ(Cells(w->dbgdTraffic, "TIME"), QStringList({"", "1405"}));
        EXPECT_EQ(w->dbgdInterview->Rows(), 0);
        // The total has a blank in the place of a sign when it is not negative.
        EXPECT_EQ(w->sPoint->text(), " 3");
        for (DataGrid* g : w->grids()) {
            SCOPED_TRACE(g->objectName().toStdString());
            for (const char* hidden : {"PID", "DATE1", "TIME1"}) {
                // Not all grids have these columns; a negative number means that the grid lacks
                // this one.
                if (g->column(hidden) >= 0) {
                    EXPECT_TRUE(g->isColumnHidden(g->column(hidden))) << hidden;
                }
            }
            EXPECT_FALSE(g->isColumnHidden(g->column("more")));
        }
        EXPECT_EQ(w->dbgdVehicles->columnWidth(0), Twips(1773));
        const QModelIndex points = w->dbgdTraffic->model()->index(0, w->dbgdTraffic->column("POINTS"));
        // The mask drops the vertical part of the alignment, which is of no interest here.
        EXPECT_EQ(points.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    });
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(RegisterGridsTest, ThePointsTotalCountsEmptyPointsAsNoneAndPassesTheSixteenBitRange) {
    struct Case {
        const char* name;
        QVariantList points;
        QString total;
    };
    // No citations give an empty text, but a citation without points gives 0. The pair of 30000
    // adds up to 60000, beyond what 16 bits with a sign can hold. A negative total has its minus
    // sign where the others have a blank.
    const Case cases[] = {
        {"no citations", {}, ""},
        {"only empty points", {QVariant()}, " 0"},
        {"3 and empty", {3, QVariant()}, " 3"},
        {"past 32,767", {30000, 30000}, " 60000"},
        {"negative", {-5, 2}, "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new person per case, so that the citations of earlier cases are not added in.
        const qint64 pid = seedPerson({});
        for (const QVariant& p : c.points)
            Seed("TRAFFIC", {{"PID", pid}, {"POINTS", p}});
        // The total is worked out straight from a recordset, with no editor open.
        Recordset citations("SELECT POINTS FROM TRAFFIC WHERE PID = ?", {pid});
        EXPECT_EQ(PointsTotal(citations), c.total);
    }
}

TEST_F(RegisterGridsTest, DeletingTheOnlyCitationLeavesAnEmptyGridAndPanel) {
    const qint64 pid = seedPerson({});
    Seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C1"}, {"POINTS", 4}});
    edit(pid, [&](frmPersonnelAdd* w) {
        EXPECT_EQ(w->sPoint->text(), " 4");
        Focus(w, w->dbgdTraffic);
        w->dbgdTraffic->setCurrentIndex(w->dbgdTraffic->model()->index(0, 2));
        // The answer to the question about deleting must be waiting before the key is pressed.
        Modal::press("cmdOK");
        QTest::keyClick(w->dbgdTraffic, Qt::Key_Delete);
        EXPECT_EQ(w->dbgdTraffic->Rows(), 0);
        // Empty and not 0: the panel is renewed at once and follows the rule for no citations.
        EXPECT_EQ(w->sPoint->text(), "");
    });
    EXPECT_EQ(Scalar("SELECT count(*) FROM TRAFFIC WHERE PID = ?", {pid}).toInt(), 0);
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(RegisterGridsTest, TypingFollowsEachColumnsRulesAndDatesAndTimesAreChecked) {
    const QString timeError = "Time Error: Invalid time or format.  Please input as hhmm.";
    const QString dateError = "Date Error: Incorrect date or format.  Please input as yyyy/mm/dd";
    struct Case {
        const char* name;
        const char* grid;
        QString column;
        QString keys;
        QString shown;    // the cell afterwards
        QString storedAs; // the table's column and what it holds afterwards
        QString stored;
        // Empty when the entry is to be accepted without a message.
        QString message = {};
    };
    // Thirteen letters typed as a plate keep the first 12, in capitals. A letter in the year is
    // dropped and the digits around it stay, so 19x9 gives 199. A time of one digit is an hour (9
    // gives 0900), and three digits are an hour and minutes (930 gives 0930). A refused entry such
    // as 2460 or month 13 puts the seeded value back.
    const Case cases[] = {
        {"the 13th plate character", "dbgdVehicles", "VehPlate", "abcdefghijklm", "ABCDEFGHIJKL", "VehPlate",
         "ABCDEFGHIJKL"},
        {"a make as typed", "dbgdVehicles", "VehMake", "Zaz", "Zaz", "VehMake", "Zaz"},
        {"a letter in the year", "dbgdVehicles", "VehYear", "19x9", "199", "VehYear", "199"},
        {"the 6th points digit", "dbgdTraffic", "POINTS", "123456", "12345", "POINTS", "12345"},
        {"time 9", "dbgdTraffic", "TIME", "9", "0900", "TIME", "1899-12-30 09:00:00"},
        {"time 930", "dbgdTraffic", "TIME", "930", "0930", "TIME", "1899-12-30 09:30:00"},
        {"time 2460", "dbgdTraffic", "TIME", "2460", "0815", "TIME", "1899-12-30 08:15:00", timeError},
        {"an emptied time", "dbgdTraffic", "TIME", "", "", "TIME", "<null>"},
        {"a date", "dbgdTraffic", "DATE", "2024/03/05", "2024/03/05", "DATE", "2024-03-05"},
        {"a bad date", "dbgdTraffic", "DATE", "2024/13/45", "2020/01/02", "DATE", "2020-01-02", dateError},
        {"an emptied date", "dbgdTraffic", "DATE", "", "", "DATE", "<null>"},
        {"an interview time", "dbgdInterview", "TIME", "1", "0100", "TIME", "1899-12-30 01:00:00"},
        {"an emptied weapon date", "dbgdWeapons", "DATE", "", "", "DATE", "<null>"},
    };
    const QMap<QString, QString> tables{{"dbgdVehicles", "tblVEHICLE"},
                                        {"dbgdTraffic", "TRAFFIC"},
                                        {"dbgdInterview", "INTERVW"},
                                        {"dbgdWeapons", "WEAPONS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of messages belongs to the fixture and would otherwise still hold those of
        // earlier cases.
        shown.clear();
        const qint64 pid = seedPerson({});
        const QString table = tables.value(c.grid);
        QVariantMap row{{"PID", pid}};
        // The seeded date and time are what a refused entry must return to, and what an emptied
        // cell must clear. Vehicles have neither here.
        if (table != "tblVEHICLE")
            row.insert("DATE", "2020-01-02");
        if (table == "TRAFFIC" || table == "INTERVW")
            row.insert("TIME", "1899-12-30 08:15:00");
        const qint64 key = Seed(table, row);
        edit(pid, [&](frmPersonnelAdd* w) {
            auto* g = w->findChild<DataGrid*>(c.grid);
            // The answer is set up before typing, and just for cases that expect a message.
            if (!c.message.isEmpty())
                answer();
            Type(w, g, 0, c.column, c.keys);
            EXPECT_EQ(Cell(g, 0, c.column), c.shown);
            // The row can be stored even after a refused entry, since the cell holds its old value
            // again.
            EXPECT_TRUE(g->Update());
        });
        // The key from the insert is the row's rowid, so one query serves all four tables whatever
        // their key column is called.
        const QVariant stored = Scalar("SELECT \"" + c.storedAs + "\" FROM " + table + " WHERE rowid = ?", {key});
        EXPECT_EQ(stored.isNull() ? QString("<null>") : stored.toString(), c.stored);
        // Also fails on a message too many, not just on a wrong or absent one.
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(RegisterGridsTest, AMakeJoinsTheListOnceAndTheColourCellTakesACode) {
    for (const char* make : {"FORD", "HONDA"})
        Seed("tblTypeMake", {{"MAKE", make}});
    for (const char* code : {"BLK", "BLU", "GRN"})
        Seed("tblTypeColor", {{"Code", code}, {"Description", code}});
    const qint64 pid = seedPerson({});
    Seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "P1"}});
    edit(pid, [&](frmPersonnelAdd* w) {
        DataGrid* g = w->dbgdVehicles;
        // A make is kept as typed, also one of the list in another case.
        for (const char* make : {"Zaz", "ZAZ", "zaz", "ford"})
            Type(w, g, 0, "VehMake", make);
        // Three spellings of the same new make are noted once, in the first spelling. The fourth
        // entry differs from a listed make in case alone and is not new.
        EXPECT_EQ(w->registerGrids[RegisterGrid::Vehicles]->newMakes(), QStringList{"Zaz"});
        struct Colour {
            const char* typed;
            const char* code;
        };
        // One letter is enough to pick a code: b takes BLK, the first that fits, and not BLU. No
        // code starts with w; the cell then falls to the first of the list and does not keep GRN.
        for (const Colour& c : {Colour{"b", "BLK"}, Colour{"g", "GRN"}, Colour{"w", "BLK"}}) {
            SCOPED_TRACE(c.typed);
            Type(w, g, 0, "VehColor", c.typed);
            EXPECT_EQ(Cell(g, 0, "VehColor"), c.code);
        }
    });
    // The list noted in the editor has not been written to the table: it still holds the two
    // seeded makes.
    EXPECT_EQ(Scalar("SELECT group_concat(MAKE) FROM tblTypeMake").toString(), "FORD,HONDA");
    // No step above calls Update(), yet the last make and colour typed are in the table once the
    // editor has closed.
    EXPECT_EQ(Scalar("SELECT VehMake || VehColor FROM tblVEHICLE WHERE PID = ?", {pid}).toString(), "fordBLK");
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(RegisterGridsTest, TheRowButtonStoresANewRowAndOpensTheRowWhoseButtonWasPressed) {
    const qint64 pid = seedPerson({});
    for (const char* plate : {"A", "B", "C"})
        Seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", plate}});
    const QString of = " of " + QString::number(pid);
    edit(pid, [&](frmPersonnelAdd* w) {
        DataGrid* vehicles = w->dbgdVehicles;
        // An untouched new row opens nothing.
        ClickMore(vehicles, vehicles->Rows());
        // Pressing the button of the empty new row must not create a row or open a dialog.
        EXPECT_EQ(opened, QStringList());

        // A weapon added; then the button of an older vehicle opens that vehicle, the vehicles now
        // in stored order.
        Type(w, w->dbgdWeapons, 0, "REG_NO", "w9");
        EXPECT_TRUE(w->dbgdWeapons->Update());
        // Storing a weapon leaves the order of the vehicles alone: they are still newest first.
        EXPECT_EQ(Cells(vehicles, "VehPlate"), QStringList({"C", "B", "A"}));
        ClickMore(vehicles, 1);
        EXPECT_EQ(opened, QStringList{"frmAddVehicle B" + of});
        // Opening a row turns the grid to stored order, oldest first, so row numbers from before
        // the click no longer hold.
        EXPECT_EQ(Cells(vehicles, "VehPlate"), QStringList({"A", "B", "C"}));

        // A new row with one typed cell is stored with the PID and opened.
        Type(w, vehicles, vehicles->Rows(), "VehPlate", "new");
        // Rows() counts stored rows, so as an index it points at the new row below them. The typed
        // row is not stored yet, which keeps the index right.
        ClickMore(vehicles, vehicles->Rows());
        // value() gives an empty text if there is no second entry, so the comparison fails cleanly
        // instead of reading past the end.
        EXPECT_EQ(opened.value(1), "frmAddVehicle NEW" + of);
        EXPECT_EQ(Cells(vehicles, "VehPlate"), QStringList({"A", "B", "C", "NEW"}));
    });
    // Only the number was typed; the PID was filled in by the grid.
    EXPECT_EQ(Scalar("SELECT PID FROM WEAPONS WHERE REG_NO = 'W9'").toLongLong(), pid);
    EXPECT_EQ(Scalar("SELECT PID FROM tblVEHICLE WHERE VehPlate = 'NEW'").toLongLong(), pid);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(RegisterGridsTest, TheCitationDialogGetsThePIDAndThePointsAreCountedAfterIt) {
    const qint64 pid = seedPerson({});
    Seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C1"}, {"POINTS", 2}});
    // The dialog stores the row on its own: the grid shows it again.
    afterOpen = [](Recordset& rs) { ExecuteSQL("UPDATE TRAFFIC SET POINTS = 7 WHERE TID = ?", {rs.Bookmark()}); };
    edit(pid, [&](frmPersonnelAdd* w) {
        EXPECT_EQ(w->sPoint->text(), " 2");
        ClickMore(w->dbgdTraffic, 0);
        EXPECT_EQ(opened, QStringList{"frmAddTraffic C1 of " + QString::number(pid)});
        // 7 and not 2: the total is counted again after the dialog, from what the table now holds.
        EXPECT_EQ(w->sPoint->text(), " 7");
        EXPECT_EQ(Cell(w->dbgdTraffic, 0, "POINTS"), "7");
    });
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(RegisterGridsTest, CancelInTheEditorKeepsTheGridRows) {
    const qint64 pid = seedPerson({{"LastName", "Old"}});
    edit(pid, [&](frmPersonnelAdd* w) {
        // A change to the person makes Cancel ask whether to discard, which the answer below deals
        // with.
        Box(w, "txtPerAdd_0")->setText("Mine");
        Type(w, w->dbgdInterview, 0, "SITUATION", "loitering");
        AnswerDiscard();
        Modal::click(w, "cmdCancel");
        EXPECT_FALSE(w->isVisible());
    });
    // Grid rows are stored on their own: discarding the person's change keeps the interview,
    // though Update() was not called.
    EXPECT_EQ(Scalar("SELECT SITUATION FROM INTERVW WHERE PID = ?", {pid}).toString(), "LOITERING");
    EXPECT_EQ(stored(pid, "LastName"), "Old");
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(RegisterGridsTest, RightsSwitchOffDeletingOrElseAdding) {
    struct Case {
        const char* rights;
        bool add;
        bool del;
    };
    // The first letter governs adding and the second deleting, with deleting looked at first. So
    // "fttt" stops adding, but "ffft", with both refused, stops deleting and leaves adding on.
    // "ttff" shows that the last two letters change neither.
    const qint64 pid = seedPerson({});
    for (const Case& c :
         {Case{"tftt", true, false}, Case{"fttt", false, true}, Case{"ffft", true, false}, Case{"ttff", true, true}}) {
        SCOPED_TRACE(c.rights);
        // Set before the editor opens, so that its grids are built under these rights.
        gPermEnclosure = c.rights;
        edit(pid, [&](frmPersonnelAdd* w) {
            for (DataGrid* g : w->grids()) {
                EXPECT_EQ(g->AllowAddNew(), c.add) << g->objectName().toStdString();
                EXPECT_EQ(g->AllowDelete(), c.del) << g->objectName().toStdString();
                // Changing existing rows stays possible in all four cases.
                EXPECT_TRUE(g->AllowUpdate());
            }
        });
    }
}

TEST_F(RegisterGridsTest, UnderAnotherUsersLockTheRowAndThePersonWaitAndAreWrittenTogetherAfterwards) {
    // A short wait, so that the blocked writes below give up quickly.
    SetBusyTimeout(200);
    // A second connection to the same database file plays the other user.
    QSqlDatabase other = OpenConnection("other", Db().databaseName());
    const qint64 pid = seedPerson({{"LastName", "Old"}});
    const QString locked = "Data Alert: This record is currently open for use by another user.";
    // Counts anew at each call, so it can be asked before and after the lock is released.
    const auto vehicles = [pid] { return Scalar("SELECT count(*) FROM tblVEHICLE WHERE PID = ?", {pid}).toInt(); };
    edit(pid, [&](frmPersonnelAdd* w) {
        DataGrid* g = w->dbgdVehicles;
        Type(w, g, 0, "VehPlate", "abc");
        // In SQLite this takes the write lock at once, before anything is written. Others can
        // still read, so the checks below work while writes fail.
        ExecuteSQL("BEGIN IMMEDIATE", {}, other);
        answer();
        EXPECT_FALSE(g->Update());
        // The refused row stays pending with its typed value, so nothing has to be entered again.
        EXPECT_TRUE(g->DataChanged());
        EXPECT_EQ(g->value("VehPlate").toString(), "ABC");

        Box(w, "txtPerAdd_0")->setText("Mine");
        // OK saves the person with the row, which meets the lock once (scrolling the page to OK
        // leaves the focus in the grid).
        answer();
        Modal::click(w, "cmdOK");
        // The editor stays open, and neither the vehicle nor the person has been written: a
        // half-finished save would show in one of the next two checks.
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(vehicles(), 0);
        EXPECT_EQ(stored(pid, "LastName"), "Old");
        EXPECT_EQ(Box(w, "txtPerAdd_0")->text(), "Mine");
        EXPECT_TRUE(g->DataChanged());

        // Releases the lock. No answer is set up for the next OK, because no message is expected.
        ExecuteSQL("ROLLBACK", {}, other);
        Modal::click(w, "cmdOK");
        EXPECT_FALSE(w->isVisible());
    });
    // Two messages in all: one from Update() and one from the first OK.
    EXPECT_EQ(shown, QStringList({locked, locked}));
    EXPECT_EQ(vehicles(), 1);
    EXPECT_EQ(stored(pid, "LastName"), "Mine");
    EXPECT_EQ(errors(), QStringList());
    // The handle must let go of the connection before it is closed, since Qt complains when a
    // connection is removed while still in use.
    other = QSqlDatabase();
    CloseConnection("other");
}

} // namespace
