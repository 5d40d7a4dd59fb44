/*
 * Works the communications log's list window through its buttons and headings, and checks the rows
 * listed, the current row and the messages told. Dialogs open while click() or openLog() is still
 * running, so a test queues its answers first, in the order in which the dialogs will appear.
 * After that it reads the grid through column() and current() and compares notices with the
 * messages expected.
 */
#include "logfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/maintenance.h"
#include "core/data/textindex.h"
#include "core/security/workgroup.h"
#include "core/ui/ListWindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

class CommLogWindow : public CommLogTest {
protected:
    // Answers the next Find or Search prompt with the text (the date box for Find), or cancels it.
    void prompt(const QString& text) {
        expectDialog([=](QWidget* d) {
            if (text.isEmpty())
                return Modal::click(d, "cmdCancel");
            // Find and Search share one dialog and differ in which box is shown, so visibility
            // tells them apart; that works only once the dialog is open.
            const bool date = d->findChild<QLineEdit*>("txtInput1")->isVisible();
            Modal::setText(d, date ? "txtInput1" : "txtInput", text);
            Modal::click(d, "cmdOK");
        });
    }
    // The row buttons act on the current row, so moving the current index is enough to choose an
    // entry.
    void selectRow(ListWindow* w, int row) { w->grid()->setCurrentIndex(w->grid()->model()->index(row, 0)); }
};

TEST_F(CommLogWindow, OpensOnTheLastEntryAndHoldsTheRowButtonsWhileTheTableIsEmpty) {
    const QStringList rowButtons = {"cmdDelete", "cmdEdit", "cmdSpell", "cmdFind", "cmdSearch", "cmdPrint"};
    // Gives one place per button, "-" for a disabled one, so a failure shows which button is
    // wrong.
    const auto states = [&](ListWindow* w) {
        QStringList on;
        for (const QString& b : rowButtons)
            on << (enabled(w, b) ? b : "-");
        return on;
    };
    ListWindow* w = openLog();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Communications Log");
    EXPECT_EQ(states(w), QStringList(6, "-"));
    EXPECT_TRUE(enabled(w, "cmdAdd"));

    // The dialog's action must be waiting before Add is clicked, as the list is compared right
    // after that click.
    expectDialog([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "New Entry");
        QTest::keyClicks(d->findChild<QPlainTextEdit*>("txtAdd_4"), "FIRST");
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdAdd");
    EXPECT_EQ(states(w), rowButtons);
    EXPECT_EQ(column(w, 4), QStringList{"FIRST"});

    Modal::press("cmdOK"); // the delete confirmation
    click(w, "cmdDelete");
    // Deleting the only entry must disable the six buttons again, not just leave an empty list.
    EXPECT_EQ(states(w), QStringList(6, "-"));
}

// The rows are seeded out of order, with the latest first, so the current row cannot be right by
// being the last one inserted. An entry without a time shows an empty cell.
TEST_F(CommLogWindow, OpensOnTheLastEntryByDateAndTime) {
    seed({{"2024-05-02", "09:00:00", "", "", "C"},
          {"2024-05-01", "23:00:00", "", "", "B"},
          {"2024-05-02", "08:00:00", "BASE", "", "D"},
          {"2024-04-30", "", "", "", "A"}});
    ListWindow* w = openLog();
    EXPECT_EQ(column(w, 0), (QStringList{"2024/04/30", "2024/05/01", "2024/05/02", "2024/05/02"}));
    EXPECT_EQ(column(w, 1), (QStringList{"", "230000", "080000", "090000"}));
    EXPECT_EQ(current(w, 4), "C");
}

// Only an entry strictly before the lock moment is refused: 07:59:59 is, 08:00:00 opens. An entry
// lacking its date or its time opens as well, even on the day of the lock.
TEST_F(CommLogWindow, EditIsRefusedBeforeTheLockMoment) {
    seed({{"2024-04-30", "23:59:59", "", "", "day before"},
          {"2024-05-01", "07:59:59", "", "", "one second early"},
          {"2024-05-01", "08:00:00", "", "", "at the moment"},
          {"2024-05-01", "", "", "", "no time"},
          {"", "01:00:00", "", "", "no date"}});
    SetLock("2024-05-01", "08:00");
    ListWindow* w = openLog();
    // The list runs by date and time: no date first, then the rows as seeded but the one without time.
    const QList<std::pair<QString, bool>> cases = {{"no date", true},
                                                   {"day before", false},
                                                   {"no time", true},
                                                   {"one second early", false},
                                                   {"at the moment", true}};
    for (int row = 0; row < cases.size(); ++row) {
        const auto& [message, opens] = cases[row];
        SCOPED_TRACE(message.toStdString());
        selectRow(w, row);
        // Stops the test if the list runs in another order, since each case is tied to its row
        // number.
        ASSERT_EQ(current(w, 4), message);
        notices.clear();
        QString opened;
        // Exactly one thing is queued, the dialog or the message; allDone() then fails if the
        // other one came instead.
        if (opens) {
            expectDialog([&](QWidget* d) {
                opened = d->windowTitle();
                Modal::click(d, "cmdCancel");
            });
        } else {
            answer();
        }
        click(w, "cmdEdit");
        ASSERT_TRUE(Modal::allDone());
        if (opens) {
            EXPECT_EQ(opened, "Edit");
            EXPECT_TRUE(notices.isEmpty());
        } else {
            EXPECT_EQ(notices,
                      (QList<Notice>{{"Data Alert", "Changes not permitted prior to 2024/05/01 08:00.", 4100}}));
        }
    }
}

// An underscore stands for any one character: "RAD_O" finds "radio check" and "A_A" finds the
// "ADA" in RADAR. The quote in "O'NEIL" is searched for as text. Each step looks through the whole
// table, not the rows listed by the step before, and one that finds nothing lists all four again.
TEST_F(CommLogWindow, FindAndSearchTellTheirCountsAndSearchKeepsTheTypedWildcards) {
    seed({{"2024-05-01", "08:00:00", "", "", "O'NEIL AT GATE 2"},
          {"2024-05-01", "09:00:00", "", "", "radio check"},
          {"2024-05-02", "10:00:00", "", "", "RADAR 100% UP"},
          {"2024-05-03", "11:00:00", "", "", "RELIEVED"}});
    ListWindow* w = openLog();
    const QList<std::tuple<QString, QString, QList<Notice>, QStringList>> steps = {
        {"cmdSearch", "O'NEIL", {{"Search Alart", "1 records have been searced.", 4100}}, {"O'NEIL AT GATE 2"}},
        {"cmdSearch", "RAD_O", {{"Search Alart", "1 records have been searced.", 4100}}, {"radio check"}},
        {"cmdSearch", "A_A", {{"Search Alart", "1 records have been searced.", 4100}}, {"RADAR 100% UP"}},
        {"cmdFind",
         "2024/05/01",
         {{"Find Alart", "2 records have been found.", 4140}},
         {"O'NEIL AT GATE 2", "radio check"}},
        {"cmdFind",
         "2024/06/01",
         {{"Find Error", "No record found.", 4100}},
         {"O'NEIL AT GATE 2", "radio check", "RADAR 100% UP", "RELIEVED"}},
        {"cmdSearch",
         "NOTHING LIKE IT",
         {{"Search Error", "No record found.", 4100}},
         {"O'NEIL AT GATE 2", "radio check", "RADAR 100% UP", "RELIEVED"}},
    };
    for (const auto& [button, typed, told, listed] : steps) {
        SCOPED_TRACE(typed.toStdString());
        notices.clear();
        prompt(typed);
        // Queued after the prompt because the count, or the lack of any record, is told once the
        // prompt has closed.
        answer();
        click(w, button);
        ASSERT_TRUE(Modal::allDone());
        EXPECT_EQ(notices, told);
        EXPECT_EQ(column(w, 4), listed);
    }
}

// Search does not depend on the case of any letter, through the index (three letters or more) and
// through the scan (fewer).
TEST_F(CommLogWindow, SearchFindsEveryLetterInEitherCase) {
    // "munoz on leave" is there to stay out of the results: letter case is ignored, but n and ñ
    // remain different letters.
    seed({{"2024-05-01", "08:00:00", "", "", "Muñoz at gate"},
          {"2024-05-01", "09:00:00", "", "", "MUÑOZ relieved"},
          {"2024-05-02", "10:00:00", "", "", "munoz on leave"},
          {"2024-05-02", "11:00:00", "", "", "Привет база"},
          {"2024-05-03", "12:00:00", "", "", "ПРИВЕТ ПОСТ"},
          {"2024-05-03", "13:00:00", "", "", "Ärger am Tor"},
          {"2024-05-03", "14:00:00", "", "", "ärger vorbei"},
          {"2024-05-04", "15:00:00", "", "", "Ωmega ωMEGA"}});
    ListWindow* w = openLog();
    const QList<std::pair<QString, QStringList>> searches = {
        {"Muñoz", {"Muñoz at gate", "MUÑOZ relieved"}},
        {"MUÑOZ", {"Muñoz at gate", "MUÑOZ relieved"}},
        {"uñ", {"Muñoz at gate", "MUÑOZ relieved"}},
        {"привет", {"Привет база", "ПРИВЕТ ПОСТ"}},
        {"ПРИВЕТ", {"Привет база", "ПРИВЕТ ПОСТ"}},
        {"ÄRGER", {"Ärger am Tor", "ärger vorbei"}},
        {"är", {"Ärger am Tor", "ärger vorbei"}},
        {"ωmega ωmega", {"Ωmega ωMEGA"}},
        {"Ω", {"Ωmega ωMEGA"}},
    };
    for (const auto& [typed, listed] : searches) {
        SCOPED_TRACE(typed.toStdString());
        notices.clear();
        prompt(typed);
        answer();
        click(w, "cmdSearch");
        ASSERT_TRUE(Modal::allDone());
        EXPECT_EQ(column(w, 4), listed);
    }
}

// An index damaged by another program: Search meets the damage, sets the index aside and reads
// every entry; entries are still written; the next sign-on of a station alone makes it again.
TEST_F(CommLogWindow, ADamagedIndexIsSetAsideBySearchAndMadeAgainAtTheNextSignOn) {
    seed({{"2024-05-01", "08:00:00", "", "", "gate one"},
          {"2024-05-01", "09:00:00", "", "", "radio check"},
          {"2024-05-02", "10:00:00", "", "", "GATE TWO"}});
    {
        // The block ends this connection before the log is opened, so the damage is complete and
        // no second connection stays on the file.
        MaintenanceConnection otherProgram(gDbPath, "other_program");
        // Without a WHERE, the update overwrites every block of the index, while the entries in
        // COMMLOG stay whole and can still be read one by one.
        ExecSql(otherProgram.db(), "UPDATE COMMLOG_text_data SET block = x'0102030405060708'");
    }
    ListWindow* w = openLog();
    prompt("gate");
    answer();
    click(w, "cmdSearch");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(column(w, 4), (QStringList{"gate one", "GATE TWO"}));
    EXPECT_FALSE(TextIndexesComplete(Db()));
    // Written while the index is set aside, so the last search can show that the index made later
    // covers this entry too.
    seed({{"2024-05-03", "11:00:00", "", "", "gate three"}});

    signOff();
    logIn("admin", "");
    EXPECT_TRUE(TextIndexesComplete(Db()));
    // Being complete is not enough: this checks that a search for "%gate%" really goes through the
    // index again, rather than reading every entry.
    EXPECT_TRUE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", "%gate%"));
    // The log is opened afresh, as the earlier window belongs to the sign-on that has ended.
    w = openLog();
    prompt("gate");
    answer();
    click(w, "cmdSearch");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(column(w, 4), (QStringList{"gate one", "GATE TWO", "gate three"}));
}

// The dates and times run in different orders, so each heading gives its own result. By time it is
// 06, 07, 09: first, third, second. By unit the two ALPHA rows tie and fall back on the date, 1
// May before 3 May, with BRAVO last.
TEST_F(CommLogWindow, HeadingsSortByTheirColumnThenDateAndTime) {
    seed({{"2024-05-02", "07:00:00", "BRAVO", "", "third"},
          {"2024-05-01", "09:00:00", "ALPHA", "", "second"},
          {"2024-05-03", "06:00:00", "ALPHA", "", "first"}});
    ListWindow* w = openLog();
    QHeaderView* header = w->grid()->horizontalHeader();
    const QList<std::pair<int, QStringList>> cases = {{1, {"first", "third", "second"}},
                                                      {2, {"second", "first", "third"}},
                                                      {4, {"first", "second", "third"}},
                                                      {0, {"second", "third", "first"}}};
    for (const auto& [section, order] : cases) {
        // The signal is emitted directly, which spares the test from finding the heading's place
        // on the screen.
        emit header->sectionClicked(section);
        EXPECT_EQ(column(w, 4), order) << section;
    }
}

TEST_F(CommLogWindow, AUserWithoutReadPermissionIsToldAtLoad) {
    signOff();
    addUser("clerk");
    // The account and the Users group are both given Insert alone, so neither entry grants
    // reading.
    for (const char* account : {"clerk", "Users"})
        administrator().SetPermissions(account, "COMMLOG", Rights::Insert);
    logIn("clerk");
    // The message comes while the window is loading, so the answer has to be queued before
    // openLog().
    answer();
    ListWindow* w = openLog();
    ASSERT_TRUE(Modal::allDone());
    // The window is still expected to exist after the refusal.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(notices, (QList<Notice>{{"Data Alert", "You have no permission to access this form.", 4100}}));
}

} // namespace
