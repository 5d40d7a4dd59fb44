/*
 * Exercises the desk journal window through its own buttons, grid headings and dialogs, against
 * rows seeded for each test. Dialog handlers are queued first and run when a click opens the
 * dialog; Modal::allDone then tells whether the queued ones were used up. Settings such as gDJCode
 * and gUseBCN are set before the window is created. Results are read back from the shown grid
 * columns, the recorded notices, the print recordset or the stored journal.
 */
#include "deskfixture.h"
#include "support/modal.h"

#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/security/workgroup.h"
#include "core/ui/ListWindow.h"
#include "logs/frmDesk.h"
#include "print/printstate.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>

namespace {

class DeskWindow : public DeskJournalTest {
protected:
    // The headings of the grid's shown columns, left to right.
    static QStringList headings(ListWindow* w) {
        // Walks the visual positions and maps each to its logical column, since the model numbers
        // its columns logically and the shown order may differ.
        const QHeaderView* header = w->grid()->horizontalHeader();
        QStringList shown;
        for (int v = 0; v < header->count(); ++v) {
            const int c = header->logicalIndex(v);
            if (!header->isSectionHidden(c))
                shown << w->grid()->model()->headerData(c, Qt::Horizontal).toString();
        }
        return shown;
    }
    // The texts of the shown column of that heading, from the top.
    static QStringList texts(ListWindow* w, const QString& heading) {
        // A hidden column can carry the same heading, so it is passed over. Without a match the
        // heading comes back inside a marker text, which makes the failing comparison say which
        // column was wanted.
        const QAbstractItemModel* model = w->grid()->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString() == heading && !w->grid()->isColumnHidden(c))
                return column(w, c);
        }
        return {"<no column " + heading + ">"};
    }
    // Emits the header's signal directly, so no mouse position or scrolling is involved. An
    // unknown heading emits nothing.
    static void clickHeading(ListWindow* w, const QString& heading) {
        const QAbstractItemModel* model = w->grid()->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString() == heading)
                emit w->grid()->horizontalHeader()->sectionClicked(c);
        }
    }
    // The same dialog serves dates and free text; whichever input is visible decides where the
    // text goes. Visibility can be read only once the dialog is open, hence inside the handler.
    void prompt(const QString& text) {
        expectDialog([=](QWidget* d) {
            const bool date = d->findChild<QLineEdit*>("txtInput1")->isVisible();
            Modal::setText(d, date ? "txtInput1" : "txtInput", text);
            Modal::click(d, "cmdOK");
        });
    }
};

TEST_F(DeskWindow, ColumnTwoFollowsTheSettingsAndTheNumberColumnShowsTheSerial) {
    const QList<std::tuple<bool, bool, QStringList>> cases = {
        {false, false, {"Date", "Time", "Incident", "#", "Action"}},
        {true, false, {"Date", "Time", "Status", "Incident", "#", "Action"}},
        {false, true, {"Date", "Time", "BCN", "Incident", "#", "Action"}},
        {true, true, {"Date", "Time", "Status", "Incident", "#", "Action"}}};
    // With both settings on, Status takes the second column and BCN is not shown. A new window is
    // built for each case, after the settings are assigned.
    for (const auto& [djCode, useBCN, shown] : cases) {
        SCOPED_TRACE(shown.join(' ').toStdString());
        gDJCode = djCode;
        gUseBCN = useBCN;
        frmDesk w;
        w.show();
        EXPECT_EQ(w.windowTitle(), "Desk Journal");
        EXPECT_EQ(headings(&w), shown);
    }
}

TEST_F(DeskWindow, TheNumberColumnStaysThroughHeadingClicksFindAndSearch) {
    // The numbers have 12, 17, 7 and 0 characters. The first shows its last five, the second its
    // tenth to thirteenth characters, and the other two lengths show nothing.
    seedJournal({{"2024-05-01", "08:00:00", "", "241234500042", "GATE", "CALLED"},
                 {"2024-05-01", "09:00:00", "", "123456789ABCDEFGH", "BASE", "LOGGED"},
                 {"2024-05-02", "10:00:00", "", "2412345", "ALPHA", "NONE"},
                 {"2024-05-02", "11:00:00", "", "", "ZULU", "NONE"}});
    ListWindow* w = openDesk();
    EXPECT_EQ(texts(w, "#"), (QStringList{"00042", "ABCD", "", ""}));
    clickHeading(w, "#");
    // The sort goes by the stored number, descending, and not by the text shown: 241234500042,
    // 2412345, 123456789ABCDEFGH, then the empty one. By the shown text ABCD would come before
    // 00042.
    EXPECT_EQ(texts(w, "Incident"), (QStringList{"GATE", "ALPHA", "BASE", "ZULU"}));
    EXPECT_EQ(texts(w, "#"), (QStringList{"00042", "", "ABCD", ""}));
    // The click on Incident sorts ascending, giving ALPHA, BASE, GATE, ZULU, and the serials have
    // to move with their rows.
    clickHeading(w, "Incident");
    EXPECT_EQ(texts(w, "#"), (QStringList{"", "ABCD", "00042", ""}));

    // Each click opens two dialogs, the prompt and then the notice, so prompt and answer are
    // queued in pairs. The date finds the two entries of 2024-05-01, and "call" matches the action
    // of one.
    prompt("2024/05/01");
    answer();
    click(w, "cmdFind");
    prompt("call");
    answer();
    click(w, "cmdSearch");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(notices, (QList<Notice>{{"Found Alart", "2 records have been found.", 4200},
                                      {"Search Alart", "1 records have been searced.", 4200}}));
    EXPECT_EQ(texts(w, "#"), QStringList{"00042"});
}

TEST_F(DeskWindow, SearchLooksInTheIncidentAndTheActionWithApostrophesAsTyped) {
    // One row holds the name in its action and one in its incident. The third, spelled without the
    // apostrophe, must stay out of the result.
    seedJournal({{"2024-05-01", "08:00:00", "", "", "PATROL", "CALLED O'NEIL"},
                 {"2024-05-01", "09:00:00", "", "", "O'NEIL AT GATE", ""},
                 {"2024-05-01", "10:00:00", "", "", "ONEIL", "ONEIL"}});
    ListWindow* w = openDesk();
    prompt("O'NEIL");
    answer();
    click(w, "cmdSearch");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(texts(w, "Incident"), (QStringList{"PATROL", "O'NEIL AT GATE"}));
}

TEST_F(DeskWindow, SearchFindsEveryLetterInEitherCaseInTheIncidentAndTheAction) {
    seedJournal({{"2024-05-01", "08:00:00", "", "", "Muñoz", "CALLED"},
                 {"2024-05-01", "09:00:00", "", "", "PATROL", "CALLED MUÑOZ"},
                 {"2024-05-01", "10:00:00", "", "", "Munoz", "Привет"},
                 {"2024-05-01", "11:00:00", "", "", "ПРИВЕТ", ""}});
    ListWindow* w = openDesk();
    // Munoz without the tilde must not answer to "muñoz". The last search lists rows that the two
    // before it left out, so a new search does not narrow the previous result.
    const QList<std::pair<QString, QStringList>> searches = {{"muñoz", {"Muñoz", "PATROL"}},
                                                             {"Ñ", {"Muñoz", "PATROL"}},
                                                             {"привет", {"Munoz", "ПРИВЕТ"}}};
    for (const auto& [typed, listed] : searches) {
        SCOPED_TRACE(typed.toStdString());
        prompt(typed);
        answer();
        click(w, "cmdSearch");
        ASSERT_TRUE(Modal::allDone());
        EXPECT_EQ(texts(w, "Incident"), listed);
    }
}

TEST_F(DeskWindow, AddProposesTheBCNAfterTheLastRowInTheListsOrder) {
    gUseBCN = true;
    // Opens the Add dialog, reads the proposed BCN and cancels, so that asking for a proposal adds
    // no row. The final count of three, one for each seeded entry, checks this.
    const auto proposal = [&](ListWindow* w) {
        QString proposed;
        expectDialog([&](QWidget* d) {
            proposed = d->findChild<QLineEdit*>("txtAdd_2")->text();
            Modal::click(d, "cmdCancel");
        });
        click(w, "cmdAdd");
        EXPECT_TRUE(Modal::allDone());
        return proposed;
    };
    ListWindow* w = openDesk();
    EXPECT_EQ(proposal(w), " 0000001");
    seedJournal({{"2024-05-01", "08:00:00", " 0000041", "", "A", ""}});
    // The row was seeded behind the open window, so its recordset has to be queried again before
    // the last row can be the new one.
    w->Data1().Requery();
    EXPECT_EQ(proposal(w), " 0000042");
    seedJournal({{"2024-05-01", "09:00:00", "S", "", "B", ""}});
    w->Data1().Requery();
    // The last row's BCN is "S", which holds no number, so the proposal starts again at 1 although
    // 41 is still in the list.
    EXPECT_EQ(proposal(w), " 0000001");
    // Sorted by BCN, descending: the last row holds the smallest number.
    seedJournal({{"2024-05-01", "10:00:00", " 0000007", "", "C", ""}});
    // In descending order "S" comes first, then 41, then 7, so the last row gives 7 + 1 = 8. There
    // is no Requery here: the sort itself has to bring in the row just seeded.
    clickHeading(w, "BCN");
    EXPECT_EQ(proposal(w), " 0000008");
    EXPECT_EQ(journal().size(), 3);
}

TEST_F(DeskWindow, PrintSelectsTheStatusCodesWithoutRegardToCase) {
    gDJCode = true;
    seedJournal({{"2024-04-30", "08:00:00", "A", "", "alpha", ""},
                 {"2024-04-30", "09:00:00", "b", "", "bravo", ""},
                 {"2024-04-30", "10:00:00", "C", "", "charlie", ""},
                 {"2024-04-30", "11:00:00", " 0000001", "", "number", ""},
                 {"2024-04-30", "12:00:00", "", "", "none", ""},
                 {"2024-05-01", "08:00:00", "A", "", "today", ""}});
    ListWindow* w = openDesk();
    // Queues the print dialog and then the preview. The rows are collected from gPrintRS while the
    // preview is open, and closing it lets the click return.
    const auto printed = [&](const QString& codes) {
        QStringList rows;
        expectDialog([&](QWidget* d) {
            Modal::setText(d, "txtPrint_2", codes);
            Modal::click(d, "cmdOK_1"); // yesterday, the whole day
        });
        Modal::next([&](QWidget* preview) {
            for (gPrintRS->MoveFirst(); !gPrintRS->IsEOF(); gPrintRS->MoveNext())
                rows << gPrintRS->field("INCIDENT").toString();
            Modal::click(preview, "cmdClose");
        });
        click(w, "cmdPrint");
        EXPECT_TRUE(Modal::allDone());
        return rows;
    };
    // Each letter typed is a code of its own: "ab" selects the entries coded A and b. An empty box
    // sets no condition, so the entry without a code is printed too, while today's entry stays
    // outside the period.
    EXPECT_EQ(printed("ab"), (QStringList{"alpha", "bravo"}));
    EXPECT_EQ(printed(""), (QStringList{"alpha", "bravo", "charlie", "number", "none"}));
}

TEST_F(DeskWindow, ALoadWithoutTheRightToReadGivesTheErrorBox) {
    signOff();
    addUser("clerk");
    // Both the user and the Users group are set to Insert alone, so that the right to read does
    // not reach clerk through the group.
    for (const char* account : {"clerk", "Users"})
        administrator().SetPermissions(account, "JOURNAL", Rights::Insert);
    logIn("clerk");
    QString reported;
    Modal::next([&](QWidget* d) {
        reported = qobject_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    // The error arises while the window loads, so the handler for the message box has to be queued
    // before this call.
    openDesk();
    ASSERT_TRUE(Modal::allDone());
    EXPECT_TRUE(reported.contains("Desk - Form_Load")) << reported.toStdString();
}

} // namespace
