/*
 * Works the search dialog of the ICR list through its own widgets, then checks the rows left in
 * the list, the messages given and the search remembered in gICRSearch. Each test starts from the
 * same three reports and a freshly opened list. An action for the dialog is queued before cmdFind
 * is pressed, because the dialog opens within that press and the action runs while it is open.
 * What the list shows afterwards is read once the press has returned.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/recordset.h"
#include "icr/list/frmICR.h"
#include "icr/list/frmICRSearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

namespace {

class IcrSearch : public IcrListTest {
protected:
    void SetUp() override {
        IcrListTest::SetUp();
        // The remembered search is global and outlives the list window, so it is cleared before
        // and after each test; otherwise the dialog would open with the search of the test before.
        gICRSearch = IcrSearchState{};
        signOnAs("admin");
        // The rows differ where the searches need it: one start date has a time of day, one
        // narrative holds an apostrophe and another a percent sign, and only the first has a
        // location code.
        seed("tblICR", {{"IncidNo", "240001200001"},
                        {"StartDate", "2024-03-05 10:20:30"},
                        {"ICRlocation", "GAT"},
                        {"Narrative", "The driver's door was open."}});
        seed("tblICR", {{"IncidNo", "240001200002"}, {"StartDate", "2024-03-04"}, {"Narrative", "100% sure"}});
        seed("tblICR", {{"IncidNo", "230001200003"}, {"StartDate", "2023-01-01"}});
        list = openList();
    }
    void TearDown() override {
        gICRSearch = IcrSearchState{};
        IcrListTest::TearDown();
    }
    // Qt emits activated only when a user makes the choice, not on setCurrentIndex, so it is
    // emitted by hand to make the dialog react as it does to a real pick. A failed assertion here
    // leaves only this function, and the caller goes on.
    static void pick(QWidget* d, int row, const QString& field) {
        auto* combo = d->findChild<QComboBox*>(QString("cmbSearch_%1").arg(row));
        const int index = combo->findText(field);
        ASSERT_GE(index, 0) << field.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static QLineEdit* box(QWidget* d, const QString& name) { return d->findChild<QLineEdit*>(name); }
    // Opens the search dialog with Find and runs the action on it.
    void find(const std::function<void(QWidget*)>& action) {
        Modal::next(action);
        click(list, "cmdFind");
        ASSERT_TRUE(Modal::allDone());
    }
    // One Go of the ICR row: the field, the text, and the message it gives when it stays open.
    void icrSearch(const QString& field, const QString& text, bool staysOpen) {
        // With staysOpen the reply to the message box is prepared before Go is pressed, since the
        // box opens within that press, and Cancel then closes the dialog. Without it nothing here
        // closes the dialog, so Go has to do so itself.
        find([&](QWidget* d) {
            pick(d, 0, field);
            Modal::setText(d, field == "Date of incident" ? "txtSearchDate" : "txtSearch_0", text);
            if (staysOpen)
                answer();
            Modal::click(d, "cmdGo_0");
            if (staysOpen) {
                EXPECT_TRUE(d->isVisible());
                Modal::click(d, "cmdCancel");
            }
        });
    }
    QStringList numbers() { return shown(list, 1); }

    frmICR* list = nullptr;
};

TEST_F(IcrSearch, NarrowsTheListByEachFieldWithTypedTextBound) {
    struct Case {
        QString field, text;
        QStringList found;
    };
    // An empty found list also means that the dialog stays open with a message. "o_r" finds the
    // first report through the "oor" of "door". The text with quotes must find nothing because it
    // is compared as plain text; as part of the SQL its OR would match each row.
    const QList<Case> cases = {
        {"Incident #", "240001200002", {"240001200002"}},
        {"Incident #", "2400012", {}}, // a part of the number finds nothing
        {"Narrative", "DRIVER'S", {"240001200001"}},
        {"Narrative", "100%", {"240001200002"}},
        {"Narrative", "o_r", {"240001200001"}}, // typed wildcards stay wildcards
        {"Narrative", "x' OR '1'='1", {}},
        {"General location code", "gat", {"240001200001"}},
        {"General location code", "ZZZ", {}},
        {"Date of incident", "2024/03/05", {"240001200001"}}, // stored with its time of day
    };
    // The cases share one list, and a successful search leaves it narrowed for the next.
    // "DRIVER'S" leaves only 240001200001, yet "100%" then finds 240001200002, so a search covers
    // all reports and not just the rows in sight.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field + " " + c.text).toStdString());
        messages.clear();
        icrSearch(c.field, c.text, c.found.isEmpty());
        if (c.found.isEmpty()) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].text, "No records found.");
            EXPECT_EQ(messages[0].title, "ICR Search Engine");
            EXPECT_EQ(messages[0].helpId, 4394);
            EXPECT_EQ(numbers().size(), 3); // the list is back
        } else {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(numbers(), c.found);
        }
    }
}

TEST_F(IcrSearch, TheNextOpeningShowsTheLastSearchAndCancelBringsBackTheFirstList) {
    icrSearch("Incident #", "240001200001", false);
    ASSERT_EQ(numbers(), QStringList{"240001200001"});
    icrSearch("Narrative", "driver", false); // a second search from the narrowed list
    ASSERT_EQ(numbers(), QStringList{"240001200001"});
    find([&](QWidget* d) {
        EXPECT_EQ(d->findChild<QComboBox*>("cmbSearch_0")->currentText(), "Narrative");
        EXPECT_EQ(box(d, "txtSearch_0")->text(), "driver");
        EXPECT_EQ(d->findChild<QComboBox*>("cmbSearch_1")->currentText(), "Social security #");
        EXPECT_EQ(d->focusWidget(), box(d, "txtSearch_0"));
        Modal::click(d, "cmdCancel");
    });
    // Three rows, not the single row of the first search: the source that Cancel restores is the
    // one from before the first search, and the second search must not overwrite it.
    EXPECT_EQ(numbers().size(), 3);
    // The date box comes back with its date.
    icrSearch("Date of incident", "2024/03/04", false);
    find([&](QWidget* d) {
        EXPECT_TRUE(box(d, "txtSearchDate")->isVisible());
        EXPECT_FALSE(box(d, "txtSearch_0")->isVisible());
        EXPECT_EQ(box(d, "txtSearchDate")->text(), "2024/03/04");
        Modal::click(d, "cmdCancel");
    });
}

// The narrowed list is closed without Cancel, so a search is still remembered when the new list
// opens. Cancel must then restore the new list's source, not the one kept for the closed list.
TEST_F(IcrSearch, AListOpenedAgainIsPutBackOnItsOwnRecordSource) {
    icrSearch("Incident #", "240001200001", false);
    qobject_cast<QMdiSubWindow*>(list->parentWidget())->close();
    // Runs the event loop for a moment, so that events posted by the closing are handled before
    // another list opens.
    QTest::qWait(10);
    list = openList();
    // An order set only on this list makes its source distinguishable from the one the closed list
    // had.
    list->setRecordSource(SortedSource("tblICR", "Author, IncidNo"));
    const RecordSource sorted = list->recordSource();
    find([&](QWidget* d) { Modal::click(d, "cmdCancel"); });
    EXPECT_EQ(list->recordSource(), sorted);
    EXPECT_EQ(numbers().size(), 3);
}

TEST_F(IcrSearch, RefusedSearchesSayWhyAndPutTheFocusOnTheBox) {
    struct Case {
        int row;
        QString field, text, message, focus;
    };
    // "abc" is not empty but is no number either, so it gets the message about a dollar value. The
    // last row is searched without picking a field.
    const QList<Case> cases = {
        {0, "Incident #", "", "Please input your search condition.", "txtSearch_0"},
        {0, "Date of incident", "", "Please input your search condition.", "txtSearchDate"},
        {1, "Name (alias)", "", "Please input your search condition.", "txtSearch_1"},
        {2, "Serial #", "", "Please input your search condition.", "txtSearch_2"},
        {2, "$ value > than", "abc", "Please input a dollar value.", "txtSearch_2"},
        {3, "", "", "Please input your search condition.", "txtSearch_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        messages.clear();
        find([&](QWidget* d) {
            if (!c.field.isEmpty())
                pick(d, c.row, c.field);
            // The date row uses txtSearchDate, which is left untouched and so is still empty when
            // Go is pressed.
            if (c.field != "Date of incident")
                Modal::setText(d, QString("txtSearch_%1").arg(c.row), c.text);
            answer();
            Modal::click(d, QString("cmdGo_%1").arg(c.row));
            // The focus is read while the dialog is still open, after the message box has gone.
            EXPECT_EQ(d->focusWidget()->objectName(), c.focus);
            EXPECT_TRUE(d->isVisible());
            Modal::click(d, "cmdCancel");
        });
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(numbers().size(), 3);
        EXPECT_FALSE(gICRSearch.returnSearched);
    }
    // A refused search is not shown again.
    find([&](QWidget* d) {
        // The second case had picked "Date of incident", so finding "Incident #" here shows that a
        // refused pick is not kept.
        EXPECT_EQ(d->findChild<QComboBox*>("cmbSearch_0")->currentText(), "Incident #");
        EXPECT_EQ(box(d, "txtSearch_0")->text(), "");
        Modal::click(d, "cmdCancel");
    });
}

// The typed text is trimmed, read with the month first and padded: " 3/5/2024 " becomes
// "2024/03/05". Picking another field afterwards brings the ordinary box back.
TEST_F(IcrSearch, ADateTypedBeforePickingTheDateFieldMovesIntoTheDateBox) {
    find([&](QWidget* d) {
        Modal::setText(d, "txtSearch_0", " 3/5/2024 ");
        pick(d, 0, "Date of incident");
        EXPECT_EQ(box(d, "txtSearchDate")->text(), "2024/03/05");
        EXPECT_EQ(d->focusWidget(), box(d, "txtSearchDate"));
        pick(d, 0, "Narrative");
        EXPECT_TRUE(box(d, "txtSearch_0")->isVisible());
        Modal::click(d, "cmdCancel");
    });
}

} // namespace
