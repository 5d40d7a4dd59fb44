/*
 * Works the QuickText list windows through their buttons, prompts and grid and compares what they
 * show with what the tables hold. The libraries share a code space, so the tests seed equal codes
 * under several types and check that a window keeps to its own. Dialogs are modal: each test
 * queues the answers in the order the dialogs will appear and then clicks the button that opens
 * them. Notices answered by answer() are collected in shown, where their text, title and help id
 * are checked.
 */
#include "qtfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/security/rights.h"
#include "core/ui/ListWindow.h"
#include "core/ui/QuickTextPicker.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

using Windows = QuickTextTest;

// One library's window: how to open it, the type its rows are seeded with and the caption it must
// show.
struct WindowCase {
    const char* name;
    const char* menuItem;
    const char* form;
    int type; // 0 for QTCL
    QString caption;
};

// Lets GoogleTest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs its test once for each library and adds the find step to the common fixture.
class EachWindow : public QuickTextTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Finds the code through the window's prompt, answering the notice that follows.
    void find(ListWindow* w, const QString& code) {
        // Two dialogs follow the click, the prompt and then the notice, so both answers are queued
        // in that order beforehand.
        expectDialog([code](QWidget* d) {
            Modal::setText(d, "txtInput", code);
            Modal::click(d, "cmdOK");
        });
        answer();
        click(w, "cmdFind");
    }
};

// Every library holds a row "B" of its own and a row "A" that only its own window lists.
TEST_P(EachWindow, ListsOnlyItsLibraryAlsoAfterAHeadingClickAndAFind) {
    const WindowCase& c = GetParam();
    QList<Phrase> rows;
    // Each B row is seeded before its A row, so the expected order A, B comes from sorting by code
    // and not from the order of insertion.
    for (int type = 0; type <= 3; ++type)
        rows << Phrase{QString("B%1").arg(type), "zz", type} << Phrase{"A", QString("yy%1").arg(type), type};
    seed(rows);
    ListWindow* w = open(c.menuItem, c.form);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), c.caption);
    const QStringList own = {"A", QString("B%1").arg(c.type)};
    EXPECT_EQ(column(w), own);
    // Emits the heading's signal directly, as a click on the second column would. With the
    // library's filter lost, the column would show eight texts instead of two.
    emit w->grid()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(w, 1), (QStringList{QString("yy%1").arg(c.type), "zz"}));
    // All four libraries hold a code A, so a find across libraries would report 4 records. The
    // lower case letter also shows that case does not matter.
    find(w, "a");
    EXPECT_EQ(column(w), QStringList{"A"});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "1 records have been found.");
}

// The names returned at the end tell the four runs apart in the test output.
INSTANTIATE_TEST_SUITE_P(
    Libraries, EachWindow,
    ::testing::Values(WindowCase{"CommLog", "mnuToolsQTCL", "frmClqtext", 0, "Comm Log QuickText"},
                      WindowCase{"DeskJournal", "mnuToolsQTDJ", "frmDjqtext", 1, "Desk Journal QuickText"},
                      WindowCase{"Icr", "mnuToolsQTICR", "frmICRqtext", 2, "ICR quick text"},
                      WindowCase{"Statements", "mnuToolsSW", "frmStatement", 3, "Statements and Waivers"}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(Windows, FindMatchesTheWholeCodeWithoutRegardToCaseAndANoMatchRestoresTheList) {
    // Two of the four rows match Arr: ARREST merely begins with it, and the last ARR belongs to
    // another library.
    seed({{"ARR", "one", 1}, {"arr", "two", 1}, {"ARREST", "three", 1}, {"ARR", "other", 2}});
    ListWindow* w = open("mnuToolsQTDJ", "frmDjqtext");
    const QStringList whole = column(w);
    // Queues the prompt's answer and the notice's before the click; each call adds one entry to
    // shown.
    const auto find = [&](const QString& code) {
        expectDialog([code](QWidget* d) {
            Modal::setText(d, "txtInput", code);
            Modal::click(d, "cmdOK");
        });
        answer();
        click(w, "cmdFind");
    };
    find("Arr");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "2 records have been found.");
    EXPECT_EQ(shown[0].title, "Find Alart");
    EXPECT_EQ(shown[0].helpId, 6220);
    EXPECT_EQ(column(w, 1), (QStringList{"one", "two"}));
    // This find starts from a list already narrowed to two rows. The expected result is the full
    // list of three and not the two rows of the last find.
    find("zzz");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].text, "No record found.");
    EXPECT_EQ(shown[1].title, "Find Error");
    EXPECT_EQ(column(w), whole);
}

TEST_F(Windows, AnEmptyLibraryDisablesItsRowButtonsUntilItsOwnFirstAdd) {
    // The one row belongs to type 2, so the journal and the statements both open empty although
    // their table is not.
    seed({{"X", "x", 2}});
    const QStringList rowButtons = {"cmdDelete", "cmdEdit", "cmdFind", "cmdPrint"};
    ListWindow* journal = open("mnuToolsQTDJ", "frmDjqtext");
    ListWindow* statements = open("mnuToolsSW", "frmStatement");
    for (const QString& b : rowButtons)
        EXPECT_FALSE(enabled(journal, b)) << b.toStdString();
    // Another window's first Add, and a window that never was empty, leave this one as it is.
    expectDialog([](QWidget* d) {
        // The entry is saved with a code alone; the text box stays untouched.
        Modal::setText(d, "txtAdd_0", "S1");
        Modal::click(d, "cmdOK");
    });
    click(statements, "cmdAdd");
    open("mnuToolsQTICR", "frmICRqtext");
    // The statements window has its first row now, while the journal, open all the time, must
    // still have its buttons disabled.
    for (const QString& b : rowButtons) {
        EXPECT_TRUE(enabled(statements, b)) << b.toStdString();
        EXPECT_FALSE(enabled(journal, b)) << b.toStdString();
    }
    expectDialog([](QWidget* d) {
        Modal::setText(d, "txtAdd_0", "J1");
        Modal::click(d, "cmdOK");
    });
    click(journal, "cmdAdd");
    for (const QString& b : rowButtons)
        EXPECT_TRUE(enabled(journal, b)) << b.toStdString();
    // stored gives code, text and type joined by bars. A text left empty is stored as null and not
    // as an empty string.
    EXPECT_EQ(stored(1), QStringList{"J1|<null>|1"});
}

TEST_F(Windows, WithoutTheDeleteRightDeleteAndDDoNothing) {
    seed({{"X", "x", 0}});
    // Set before the window is opened, so that it opens with these rights.
    gPermQTCL = "tftt";
    ListWindow* w = open("mnuToolsQTCL", "frmClqtext");
    EXPECT_FALSE(enabled(w, "cmdDelete"));
    EXPECT_TRUE(enabled(w, "cmdFind"));
    EXPECT_TRUE(enabled(w, "cmdPrint"));
    // The key is a second way to delete besides the button, so it needs its own check: a disabled
    // button does not stop a key sent to the grid.
    QTest::keyClick(w->grid(), Qt::Key_D);
    EXPECT_EQ(stored(0).size(), 1);
}

TEST_F(Windows, OfTwoIdenticalRowsEditChangesOneAndDeleteRemovesOne) {
    // The rows agree in every seeded value, so a statement that picks its row by code, text and
    // type would hit both.
    seed({{"DUP", "same", 3}, {"DUP", "same", 3}});
    ListWindow* w = open("mnuToolsSW", "frmStatement");
    expectDialog([](QWidget* d) {
        Modal::setText(d, "txtAdd_0", "NEW");
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdEdit");
    EXPECT_EQ(stored(3), (QStringList{"DUP|same|3", "NEW|same|3"}));
    // Selects the remaining DUP explicitly, as DUP sorts before NEW; the delete then does not
    // depend on which row the edit left current.
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
    expectDialog([](QWidget* d) { Modal::click(d, "cmdOK"); });
    click(w, "cmdDelete");
    EXPECT_EQ(stored(3), QStringList{"NEW|same|3"});
}

TEST_F(Windows, TwoWorkstationsAddingOneCodeStoreTwoRows) {
    ListWindow* w = open("mnuToolsQTICR", "frmICRqtext");
    expectDialog([](QWidget* d) {
        // Runs while the Add dialog is open, after the window has read its list and before OK
        // saves. This is the moment when another workstation's row goes unnoticed.
        seed({{"X", "theirs", 2}});
        Modal::setText(d, "txtAdd_0", "X");
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdAdd");
    expectDialog([](QWidget* d) {
        // Two records found means that the save neither replaced the other row nor was refused,
        // and that the find sees rows the window did not add itself.
        Modal::setText(d, "txtInput", "x");
        Modal::click(d, "cmdOK");
    });
    answer();
    click(w, "cmdFind");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "2 records have been found.");
}

TEST_F(Windows, ASavedEntryIsOfferedByAPickerOfItsLibraryMadeAfterwards) {
    ListWindow* w = open("mnuToolsQTDJ", "frmDjqtext");
    QuickTextPicker before;
    // Loaded before the entry exists. A picker keeps what it loaded, so this one still gives an
    // empty description after the save.
    before.Load(kQuickTextDeskJournal);
    expectDialog([](QWidget* d) {
        Modal::setText(d, "txtAdd_0", "GATE");
        d->findChild<QPlainTextEdit*>("txtAdd_1")->setPlainText("Gate closed.\nAll clear.");
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdAdd");
    EXPECT_EQ(before.GetDescription("GATE"), "");
    QuickTextPicker journal, narrative;
    journal.Load(kQuickTextDeskJournal);
    narrative.Load(kQuickTextNarrative);
    // The lookup ignores case, and the editor's single line feed comes back as CR LF. The picker
    // of the other library gives an empty string for the same code.
    EXPECT_EQ(journal.GetDescription("gate"), "Gate closed.\r\nAll clear.");
    EXPECT_EQ(narrative.GetDescription("GATE"), "");
}

} // namespace
