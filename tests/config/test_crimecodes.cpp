/*
 * Drives the crime-code window and its record dialog through real clicks and keys, then compares
 * the messages, the grid and the stored rows. A test opens the window first, then hands add or
 * edit an action that runs inside the modal dialog. Values seen there are copied into locals and
 * checked after the dialog has closed. Within an action, the answer to a message has to be queued
 * before the step that raises it. A dialog left with typed input asks whether to discard it, so
 * such tests queue that answer before pressing Esc.
 */
#include "listfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Grid columns of the crime-code window (the hidden SortOrder comes first).
constexpr int kCode = 1, kOffense = 3;

// The crime-code window over the template's codes, and its record dialog.
class CrimeCodes : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        logIn("admin", "");
    }
    // Remembers the window in w, which add and edit use; it has to be called before them.
    ListWindow* openCodes() { return w = open("mnuSetupRTNCIS", "frmNCIS"); }

    // Opens the dialog by Add, or by Edit on the row of that code, and drives it.
    void add(std::function<void(QWidget*)> act) {
        // Queued before the click, because the click does not return until the dialog has closed.
        // By then the action has run and its captured locals are filled.
        expectDialog(std::move(act));
        w->findChild<QPushButton*>("cmdAdd")->click();
    }
    void edit(const QString& code, std::function<void(QWidget*)> act) {
        const int row = int(column(w, kCode).indexOf(code));
        // indexOf gives -1 for a code the grid does not show; stopping here keeps the dialog from
        // opening on another row.
        ASSERT_GE(row, 0) << code.toStdString();
        w->grid()->setCurrentIndex(w->grid()->model()->index(row, kCode));
        expectDialog(std::move(act));
        w->findChild<QPushButton*>("cmdEdit")->click();
    }

    // Types into a box or a combo of the dialog, the focus moving there first.
    static void type(QWidget* d, const QString& name, const QString& keys) {
        QWidget* target = d->findChild<QWidget*>(name);
        // An editable combo takes its keys in its inner line edit, so the focus and the keys go
        // there. Typing inserts at the cursor and does not replace the text, which is why tests
        // clear a filled box first.
        if (auto* combo = qobject_cast<QComboBox*>(target))
            target = combo->lineEdit();
        target->setFocus();
        QTest::keyClicks(target, keys);
    }
    static QString text(QWidget* d, const QString& name) { return d->findChild<QComboBox*>(name)->currentText(); }
    static void clear(QWidget* d, const QString& name) { d->findChild<QComboBox*>(name)->setEditText(QString()); }
    // Code, category, description and group: the required fields.
    static void fillRequired(QWidget* d, const QString& code, const QString& group = "A") {
        type(d, "txtAdd_0", code);
        type(d, "cmbAdd_0", "Test category");
        type(d, "txtAdd_2", "Test offense");
        type(d, "cmbAdd_1", group);
    }
    // Moves the focus on from the focused field and lets its check run.
    static void tab() {
        // The dialog is found as the active modal widget, so this works only while an action is
        // running. The short wait lets the check on leaving the field run and show its message,
        // whose answer must already be queued.
        QWidget* dialog = QApplication::activeModalWidget();
        dialog->activateWindow();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QTest::qWait(50);
    }

    // The stored row of a code, Null as "<null>".
    QStringList stored(const QString& code) {
        // ifnull turns Null into a visible text, so that it can be told from an empty string or a
        // 0 in the comparison. A code without a row gives an empty list.
        QSqlQuery q = Query("SELECT ifnull(SortOrder, '<null>'), ifnull(CrimeCategory, '<null>'), "
                            "ifnull(Offense, '<null>'), ifnull(\"Group\", '<null>'), ifnull(CrimeAgainst, '<null>'), "
                            "ifnull(InfoType, '<null>'), ifnull(InfoWeapon, '<null>'), "
                            "ifnull(InfoProperty, '<null>'), ifnull(VictimRelationship, '<null>') "
                            "FROM tblTypeCrime WHERE Code = ?",
                            {code});
        QStringList values;
        if (q.next()) {
            for (int i = 0; i < 9; ++i)
                values << q.value(i).toString();
        }
        return values;
    }
    int count(const QString& code) {
        QSqlQuery q = Query("SELECT count(*) FROM tblTypeCrime WHERE Code = ?", {code});
        // -1 marks a query that returned no row, which keeps it apart from a count of 0.
        return q.next() ? q.value(0).toInt() : -1;
    }

    ListWindow* w = nullptr;
};

TEST_F(CrimeCodes, TheWindowListsBySortOrderAndItsHeadingsSort) {
    // The template's codes go first, so that the three rows below make up the whole list and the
    // expected order can be written out.
    ExecuteSQL("DELETE FROM tblTypeCrime");
    ExecuteSQL("INSERT INTO tblTypeCrime (SortOrder, Code, CrimeCategory, Offense, \"Group\") VALUES "
               "(3, 'B1', 'Assault', 'Zeta', 'A'), (1, 'A2', 'Burglary', 'Alpha', 'C'), "
               "(2, 'A1', 'Assault', 'Mu', 'B')");
    openCodes();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Crime Codes / Descriptions");
    QStringList headings;
    for (int c = 0; c < w->grid()->model()->columnCount(); ++c) {
        if (!w->grid()->isColumnHidden(c))
            headings << w->grid()->model()->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headings, (QStringList{"Code", "Crime Category", "Offense", "Group"}));
    // Sort orders 1, 2 and 3 belong to A2, A1 and B1, though the rows were inserted in another
    // order.
    EXPECT_EQ(column(w, kCode), (QStringList{"A2", "A1", "B1"}));

    // The rows are chosen so that most orders differ. By category, Assault puts A1 and B1 ahead of
    // Burglary's A2; by offense, Alpha, Mu and Zeta give A2, A1, B1. Sorting by group letter would
    // give B1, A1, A2, so the expected A2, A1, B1 shows that the sort order decided.
    const struct {
        const char* heading;
        QStringList codes;
    } sorts[] = {
        {"Crime Category", {"A1", "B1", "A2"}},
        {"Offense", {"A2", "A1", "B1"}},
        {"Code", {"A1", "A2", "B1"}},
        {"Group", {"A2", "A1", "B1"}}, // by sort order, not by group letter
    };
    QHeaderView* header = w->grid()->horizontalHeader();
    for (const auto& sort : sorts) {
        int section = 0;
        // Searches by heading text because the hidden first column shifts the section numbers. The
        // heading has to exist for the search to end.
        while (w->grid()->model()->headerData(section, Qt::Horizontal).toString() != sort.heading)
            ++section;
        // Clicks five pixels inside the section, on the viewport, which is the widget that
        // receives a header's mouse events.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        EXPECT_EQ(column(w, kCode), sort.codes) << sort.heading;
    }
}

TEST_F(CrimeCodes, OkAtOnceAsksForTheCodeAndEscAddsNothing) {
    openCodes();
    const int rows = int(column(w, kCode).size());
    bool stayed = false;
    add([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Crime Code / Description");
        answer();
        Modal::click(d, "cmdOK");
        // Noted between OK and Esc: the refused dialog must still be open here. Nothing was typed,
        // so Esc closes it without a discard question to answer.
        stayed = d->isVisible();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Data Error");
    EXPECT_EQ(shown[0].text, "Crime Code cannot be empty.");
    EXPECT_EQ(shown[0].helpId, 7120);
    EXPECT_EQ(column(w, kCode).size(), rows);
}

TEST_F(CrimeCodes, TheRequiredFieldsAloneStoreNullsAndNoFlags) {
    openCodes();
    QString group;
    add([&](QWidget* d) {
        // The group is typed in lower case and read back before OK, which shows that the box
        // itself turned it into the list's "A".
        fillRequired(d, "ZZ1", "a");
        group = text(d, "cmbAdd_1");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(group, "A");
    // The empty sort order and the empty crime-against field are stored as Null, while the four
    // flags are stored as 0.
    EXPECT_EQ(stored("ZZ1"),
              (QStringList{"<null>", "Test category", "Test offense", "A", "<null>", "0", "0", "0", "0"}));
    // The grid stands on the new row after the dialog has closed.
    EXPECT_EQ(current(w, kCode), "ZZ1");
}

TEST_F(CrimeCodes, FreeTextAndFlagsAreStoredAsTheReadersExpect) {
    openCodes();
    QString longText;
    add([&](QWidget* d) {
        fillRequired(d, "ZZ2", "c");
        type(d, "cmbAdd_2", "Governments of the free world");
        // 29 characters are typed and 25 stay, which is the length the box allows.
        longText = text(d, "cmbAdd_2");
        clear(d, "cmbAdd_2");
        type(d, "cmbAdd_2", "Government");
        // The three flags are answered in different ways: "n" stores 0, while "y" and "YES" store
        // 1. The fourth flag is left alone and stores 0.
        clear(d, "cmbAdd_3");
        type(d, "cmbAdd_3", "n");
        clear(d, "cmbAdd_4");
        type(d, "cmbAdd_4", "y");
        clear(d, "cmbAdd_5");
        type(d, "cmbAdd_5", "YES");
        // Leaves the last combo first, so that its check has dealt with "YES" before OK saves.
        tab();
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(longText, "Governments of the free w");
    EXPECT_EQ(stored("ZZ2"),
              (QStringList{"<null>", "Test category", "Test offense", "C", "Government", "0", "1", "1", "0"}));
    EXPECT_TRUE(shown.isEmpty());
}

// A group that is no row of the list is refused: on leaving the box, which gets back what it held,
// and as an empty group on closing.
TEST_F(CrimeCodes, AGroupThatIsNoListRowIsRefused) {
    openCodes();
    const struct {
        const char* name;
        bool byTab; // leaving the group, or the close box at once
        QString left;
        const char* message;
    } cases[] = {{"tab", true, "", "Reporting group must be chosen from the list."},
                 {"close box", false, "D", "Reporting Group cannot be empty."}};
    // Both cases type "D". Leaving the box by Tab raises the list message and empties the box
    // again. The close box skips that check, so "D" stays in view and the closing check reports
    // the group as empty.
    for (const auto& c : cases) {
        shown.clear();
        QString left;
        bool stayed = false;
        add([&](QWidget* d) {
            fillRequired(d, "ZZ3", "D");
            answer();
            if (c.byTab)
                tab();
            else
                d->close();
            left = text(d, "cmbAdd_1");
            stayed = d->isVisible();
            // The fields are filled, so Esc raises the discard question; its answer has to be
            // waiting.
            AnswerDiscard();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ASSERT_EQ(shown.size(), 1) << c.name;
        EXPECT_EQ(shown[0].text, c.message) << c.name;
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_TRUE(stayed) << c.name;
        EXPECT_EQ(count("ZZ3"), 0) << c.name;
    }
}

TEST_F(CrimeCodes, ACodeOrSortOrderInUseIsRefusedOnLeavingAndOnClosing) {
    openCodes();
    // 13A and sort order 1 come with the template. The lower-case 13a shows that codes are
    // compared without regard to letter case.
    const struct {
        const char* box;
        const char* value;
        const char* message;
    } cases[] = {
        {"txtAdd_0", "13A", "Crime Code already exists.  Try another one."},
        {"txtAdd_0", "13a", "Crime Code already exists.  Try another one."},
        {"txtAdd_1", "1", "Sort Order already exists.  Try another one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        shown.clear();
        bool keptFocus = false, stayed = false;
        add([&](QWidget* d) {
            fillRequired(d, "ZZ4");
            // Gives the record a free code and a free sort order first, so that the value typed
            // next is the only one that can be refused.
            type(d, "txtAdd_1", "88");
            d->findChild<QLineEdit*>(c.box)->clear();
            type(d, c.box, c.value);
            answer();
            tab();
            // A refused field has to hold the focus, or the user would go on past the duplicate.
            keptFocus = d->focusWidget() == d->findChild<QWidget*>(c.box);
            // The close box: no exit check, the close check refuses it all the same.
            answer();
            d->close();
            stayed = d->isVisible();
            AnswerDiscard();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // One message comes from leaving the field and one from the close box, each with its own
        // queued answer.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[1].text, c.message);
        EXPECT_EQ(shown[1].title, "Data Error");
        EXPECT_TRUE(keptFocus);
        EXPECT_TRUE(stayed);
    }
    EXPECT_EQ(count("ZZ4"), 0);
    // Still the template's single row: neither spelling of the code was stored a second time.
    EXPECT_EQ(count("13A"), 1);
}

TEST_F(CrimeCodes, AnEditKeepingItsCodeAndSortOrderSaves) {
    openCodes();
    // Taken before the edit, so that the sort order shown in the dialog can be compared with the
    // stored one.
    const QStringList before = stored("13A");
    QString code, sortOrder;
    edit("13A", [&](QWidget* d) {
        code = Modal::text(d, "txtAdd_0");
        sortOrder = Modal::text(d, "txtAdd_1");
        Modal::setText(d, "txtAdd_2", "Aggravated Assault, edited");
        // Leaving the field and pressing OK both run with the record's own code and sort order in
        // place. The duplicate checks must not count the row being edited, or a message would
        // appear and the save would fail.
        tab();
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(code, "13A");
    EXPECT_EQ(sortOrder, before[0]);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(stored("13A")[2], "Aggravated Assault, edited");
    EXPECT_EQ(current(w, kOffense), "Aggravated Assault, edited");
}

TEST_F(CrimeCodes, ANullSortOrderDoesNotLetATypedZeroPassUntested) {
    // NS1 has no sort order and NS0 holds 0. If Null were read as 0, the 0 typed into NS1 would
    // look unchanged and skip the duplicate check, giving two rows with 0.
    ExecuteSQL("INSERT INTO tblTypeCrime (SortOrder, Code, CrimeCategory, Offense, \"Group\") VALUES "
               "(NULL, 'NS1', 'Test', 'No sort order', 'A'), (0, 'NS0', 'Test', 'Sort order 0', 'A')");
    openCodes();
    edit("NS1", [&](QWidget* d) {
        type(d, "txtAdd_1", "0");
        answer();
        tab();
        AnswerDiscard();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Sort Order already exists.  Try another one.");
    // The refused 0 was not written, so the Null is still there.
    EXPECT_EQ(stored("NS1")[0], "<null>");
}

TEST_F(CrimeCodes, ACodeStoredElsewhereAfterTheDialogOpenedIsRefusedAtOk) {
    openCodes();
    bool stayed = false;
    add([&](QWidget* d) {
        fillRequired(d, "ZZ5");
        // The code passes its check on leaving the field while it is still free, so only the check
        // at OK can find the duplicate stored below.
        tab();
        {
            // Writes through a second connection, as another workstation would. The scope ends the
            // handle's life before the connection is closed.
            const QSqlDatabase other = OpenConnection("other", gDbPath);
            ExecuteSQL("INSERT INTO tblTypeCrime (SortOrder, Code) VALUES (95, 'zz5')", {}, other);
        }
        CloseConnection("other");
        answer();
        Modal::click(d, "cmdOK");
        stayed = d->isVisible();
        AnswerDiscard();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Crime Code already exists.  Try another one.");
    EXPECT_TRUE(stayed);
    // The one match is the other connection's "zz5", which the column finds for "ZZ5" as it
    // compares without letter case. A count of 2 would mean the dialog had saved as well.
    EXPECT_EQ(count("ZZ5"), 1);
}

TEST_F(CrimeCodes, TheSortOrderBoxTakesTwoDigitsOnly) {
    openCodes();
    QStringList texts;
    add([&](QWidget* d) {
        auto* box = d->findChild<QLineEdit*>("txtAdd_1");
        // Of "a1b23" the letters are dropped, 1 and 2 are taken and the 3 is refused as a third
        // digit, leaving "12".
        type(d, "txtAdd_1", "a1b23");
        texts << box->text();
        box->clear();
        box->insert("7x"); // pasted: only the digit is taken
        texts << box->text();
        QTest::keyClick(box, Qt::Key_Return); // Enter leaves the focus here
        texts << QApplication::focusWidget()->objectName();
        AnswerDiscard();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(texts, (QStringList{"12", "7", "txtAdd_1"}));
}

} // namespace
