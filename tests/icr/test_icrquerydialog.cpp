/*
 * Drives the query window as a user would: a step queued beforehand runs once the window is open,
 * fills boxes, moves the focus to set off the checks, presses buttons and closes it. Some tests
 * show the window on its own, others open it from the list. The marks live in two global vectors
 * shared by list and window, so they are reset before each test and read again after the window
 * closes.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/state.h"
#include "icr/list/frmICR.h"
#include "icr/list/frmICRQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// A missing control is recorded as a failure but does not stop the test; the null pointer still
// goes back to the caller.
template <class W = QWidget> W* child(QWidget* d, const QString& name) {
    W* w = d->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

QLineEdit* box(QWidget* d, const QString& name) {
    return child<QLineEdit>(d, name);
}

QComboBox* combo(QWidget* d, const QString& name) {
    return child<QComboBox>(d, name);
}

// Gives the control the focus, as a click or Tab would; the field check of the box left runs.
void focus(QWidget* d, const QString& name) {
    // Handling the queued events lets work posted by the focus change run before the caller looks
    // at the result.
    child(d, name)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Names are sorted so that a comparison does not depend on the order in which the buttons were
// created.
QStringList visibleButtons(QWidget* d) {
    QStringList names;
    for (const auto* b : d->findChildren<QPushButton*>())
        if (b->isVisible())
            names << b->objectName();
    names.sort();
    return names;
}

// True only when all three signs of a result are there. A false answer therefore does not prove
// that each of them is gone.
bool resultShown(QWidget* d) {
    return child(d, "lblFound")->isVisible() && child(d, "cmdQuery_2")->isVisible() &&
           !child(d, "cmdQuery_0")->isEnabled();
}

class IcrQueryDialog : public IcrListTest {
protected:
    void SetUp() override {
        IcrListTest::SetUp();
        signOnAs("admin");
        // These globals outlive a test. Ten unmarked places give a count of zero before the first
        // query.
        gICRMarks.assign(10, false);
        gICRQueryMarks.assign(10, false);
    }

    // Shows the query dialog on its own; act drives it and closes it.
    void run(std::function<void(QWidget*)> act) {
        // The step has to be queued before Display, which shows the window the step works on. The
        // check afterwards catches a step that never ran.
        Modal::next(std::move(act));
        frmICRQuery dialog;
        dialog.Display();
        EXPECT_TRUE(Modal::allDone());
    }

    // The number and location overwrite entries of the same name in more; other columns, such as a
    // chosen IncidID, pass through. The first call gives the number 240001200001.
    qint64 report(const QString& location, const QVariantMap& more = {}) {
        QVariantMap values = more;
        values["IncidNo"] = QString("2400012%1").arg(++serial, 5, 10, QChar('0'));
        values["ICRlocation"] = location;
        return seed("tblICR", values);
    }

    // Starts at zero in each test, because every test gets its own fixture object, so numbers
    // ending in 00001, 00002 and so on follow the order of the calls.
    int serial = 0;
};

TEST_F(IcrQueryDialog, OpensWithNothingMarkedAndNoResult) {
    run([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "ICR Data Filter/Query");
        EXPECT_EQ(Modal::text(d, "lblMarkedBefore"), "0");
        EXPECT_EQ(box(d, "txtQueryOffense")->text(), "$0");
        EXPECT_TRUE(child<QCheckBox>(d, "chkQuery_3")->isChecked());
        // The buttons that combine marks, cmdQuery_2 to cmdQuery_5, stay hidden until a query has
        // run.
        EXPECT_EQ(visibleButtons(d), (QStringList{"cmdExit", "cmdQuery_0", "cmdQuery_1"}));
        EXPECT_FALSE(child(d, "lblFound")->isVisible());
        Modal::click(d, "cmdExit");
    });
}

// Checks when a box is left: the message shown, the text the box is left with, and whether the
// focus stays.
TEST_F(IcrQueryDialog, BoxesAreCheckedWhenLeft) {
    // The order of the boxes in fill matters, since the check depends on which box is left last:
    // the same two dates give a message when the end date is left and none when the start date is.
    // Rejected text is treated differently as well: an end date before the start is emptied, an
    // end age below the start becomes 98, and an unreadable date stays as typed.
    const struct {
        const char* name;
        QList<QPair<QString, QString>> fill; // box, text; the last box is left
        QString message;                     // "" for none
        QString after;                       // the last box's text afterwards
        bool focusStays;
    } cases[] = {
        {"end date before start date",
         {{"txtICR1_0", "2005/03/01"}, {"txtICR1_1", "2005/02/28"}},
         "Data Error: End date must be greater than or equal to Start date.",
         "____/__/__",
         true},
        {"start date after end date is not checked",
         {{"txtICR1_1", "2005/02/28"}, {"txtICR1_0", "2005/03/01"}},
         "",
         "2005/03/01",
         false},
        {"date rewritten in the program pattern", {{"txtICR1_0", "2005/3/1"}}, "", "2005/03/01", false},
        {"no date",
         {{"txtICR1_0", "2005/13/45"}},
         "Date Error: Incorrect date or format.  Please input as yyyy/mm/dd",
         "2005/13/45",
         true},
        {"start age above end age",
         {{"txtQueryPerson_0", "40"}, {"txtQueryPerson_1", "30"}},
         "Data Error: End age must be greater than or equal to Start age.",
         "98",
         true},
        {"age above 99", {{"txtQueryPerson_0", "100"}}, "Data Error: Invalid data.", "0", true},
        {"amount", {{"txtQueryOffense", "1500"}}, "", "$1,500", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test, so messages of the case before must not be counted here.
        messages.clear();
        QString after;
        bool focusStays = false;
        run([&](QWidget* d) {
            // Moving to the second box leaves the first, so that one is checked too. Its text has
            // to pass, because only one answer is prepared.
            for (const auto& [name, text] : c.fill) {
                focus(d, name);
                box(d, name)->setText(text);
            }
            const QString last = c.fill.last().first;
            // The message appears while the focus is moving, so its answer has to be ready before
            // that move.
            if (!c.message.isEmpty())
                answer();
            focus(d, "cmdQuery_1");
            // displayText includes the blanks of the input mask, which is how an emptied date
            // reads as "____/__/__".
            after = box(d, last)->displayText();
            // The focus may return to the box only after the message has closed, so this waits up
            // to half a second. Cases in which the focus moves on use up the whole wait.
            focusStays = QTest::qWaitFor([&] { return d->focusWidget() == child(d, last); }, 500);
            Modal::click(d, "cmdExit");
        });
        EXPECT_EQ(messages.isEmpty() ? QString() : messages[0].title + ": " + messages[0].text, c.message);
        // The unreadable date has the title "Date Error", so its help number is not compared.
        if (!messages.isEmpty() && messages[0].title == "Data Error") {
            EXPECT_EQ(messages[0].helpId, 4396);
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(focusStays, c.focusStays);
    }
}

TEST_F(IcrQueryDialog, KeysInTheBoxesAndLists) {
    run([](QWidget* d) {
        // The amount is edited without its format and takes digits only.
        QLineEdit* amount = box(d, "txtQueryOffense");
        focus(d, "txtQueryOffense");
        amount->clear();
        // The letter, comma and dollar sign are refused, which leaves 1500. Leaving the box
        // formats it as $1,500, and coming back shows the bare digits again.
        QTest::keyClicks(amount, "1a5,0$0");
        focus(d, "cmbQueryOffense_4");
        EXPECT_EQ(amount->text(), "$1,500");
        focus(d, "txtQueryOffense");
        EXPECT_EQ(amount->text(), "1500");
        // The selection can come after the focus event, so it is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return amount->selectedText() == "1500"; }, 1000));

        // Two digits at most, typed over a selection.
        QLineEdit* age = box(d, "txtQueryPerson_0");
        focus(d, "txtQueryPerson_0");
        // The x is refused and the 3 would be a third digit, so 42 remains.
        QTest::keyClicks(age, "4x23");
        EXPECT_EQ(age->text(), "42");
        // A full box still accepts a key when its text is selected, because the limit applies to
        // the text after the replacement.
        age->selectAll();
        QTest::keyClicks(age, "7");
        EXPECT_EQ(age->text(), "7");

        // The code lists complete the typed text; the free lists do not.
        QComboBox* sex = combo(d, "cmbQueryPerson_4");
        focus(d, "cmbQueryPerson_4");
        QTest::keyClicks(sex, "Ma");
        EXPECT_EQ(sex->currentText(), "Male");
        // The completed part is left selected, so further typing replaces it.
        EXPECT_EQ(sex->lineEdit()->selectedText(), "le");
        for (const char* name : {"cmbQueryOffense_2", "cmbQueryOffense_4", "cmbQueryPerson_3"}) {
            QComboBox* free = combo(d, name);
            focus(d, name);
            QTest::keyClicks(free, "Pe");
            EXPECT_EQ(free->currentText(), "Pe") << name;
        }

        // Enter moves on; Esc in a list closes the window.
        focus(d, "cmbQueryPerson_4");
        QTest::keyClick(sex, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), child(d, "cmbQueryPerson_5"));
        QComboBox* race = combo(d, "cmbQueryPerson_5");
        // Esc has to close the window by itself; no Exit is pressed in this test.
        QTest::keyClick(race, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
}

TEST_F(IcrQueryDialog, NoCheckWhileTheMessageBoxShows) {
    run([this](QWidget* d) {
        focus(d, "txtICR1_0");
        box(d, "txtICR1_0")->setText("2005/13/45");
        // The flag is set by hand to stand for an open message. Leaving the wrong date then gives
        // no message and does not pull the focus back.
        gMsgBoxShown = true;
        focus(d, "txtICR1_1");
        gMsgBoxShown = false;
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(d->focusWidget(), child(d, "txtICR1_1"));
        box(d, "txtICR1_0")->clear();
        Modal::click(d, "cmdExit");
    });
}

TEST_F(IcrQueryDialog, AFilterChangeHidesTheResult) {
    report("AAA");
    // The activated signal is emitted directly because Qt sends it only when a user picks a row,
    // not when code changes the index.
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> changes = {
        {"row chosen", [](QWidget* d) { emit combo(d, "cmbQueryPerson_0")->activated(2); }},
        {"key in a list", [](QWidget* d) { QTest::keyClicks(combo(d, "cmbQueryOffense_4"), "A"); }},
        {"hate crimes", [](QWidget* d) { child<QCheckBox>(d, "chkHate")->click(); }},
        {"offender used", [](QWidget* d) { child<QCheckBox>(d, "chkQuery_2")->click(); }},
        {"date text", [](QWidget* d) { box(d, "txtICR1_0")->setText("2024/01/01"); }},
        {"age text", [](QWidget* d) { box(d, "txtQueryPerson_1")->setText("5"); }},
    };
    // Each change gets a window of its own, so that every one starts from a shown result and
    // cannot profit from the change before.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        run([&](QWidget* d) {
            Modal::click(d, "cmdQuery_0");
            EXPECT_TRUE(resultShown(d));
            EXPECT_EQ(Modal::text(d, "lblMarkedAfter"), "1");
            change(d);
            // The three signs are checked one by one, since resultShown would turn false as soon
            // as one of them is gone.
            EXPECT_FALSE(child(d, "lblFound")->isVisible());
            EXPECT_FALSE(child(d, "cmdQuery_2")->isVisible());
            EXPECT_TRUE(child(d, "cmdQuery_0")->isEnabled());
            Modal::click(d, "cmdExit");
        });
    }
}

TEST_F(IcrQueryDialog, ControlsGiveTheFilters) {
    run([](QWidget* d) {
        box(d, "txtICR1_0")->setText("2024/01/02");
        // The text of an empty date mask must count as no date, not as a wrong one.
        box(d, "txtICR1_1")->setText(gDateEmpty);
        // One lower-case letter is completed to the listed code, so the filter receives "B".
        QTest::keyClicks(combo(d, "cmbQueryOffense_0"), "b");
        combo(d, "cmbQueryOffense_3")->setCurrentIndex(1);
        // The spaces around the text must be trimmed: a location of three or more characters is
        // compared for equality, and " a1 " would be four.
        combo(d, "cmbQueryOffense_4")->setEditText(" a1 ");
        child<QCheckBox>(d, "chkQuery_1")->click();
        box(d, "txtQueryOffense")->setText("$1,500");
        QTest::keyClicks(combo(d, "cmbQueryPerson_0"), "v");
        QTest::keyClicks(combo(d, "cmbQueryPerson_1"), "Ma");
        combo(d, "cmbQueryPerson_2")->setCurrentIndex(0); // "Any/all status types"
        // Text that is in no row of a code list gives an empty filter instead of being searched
        // for.
        combo(d, "cmbQueryPerson_5")->setEditText("Nothing listed");
        // Only the end age is filled, so the start must stay without a value; a 0 there would be a
        // filter of its own.
        box(d, "txtQueryPerson_1")->setText("7");
        // The cast holds because run() shows no other kind of window.
        const IcrQueryFilters f = static_cast<frmICRQuery*>(d)->Filters();
        EXPECT_EQ(f.from, QDate(2024, 1, 2));
        EXPECT_FALSE(f.to.isValid());
        EXPECT_EQ(f.group, "B");
        EXPECT_EQ(f.basis, "U");
        EXPECT_EQ(f.location, "a1");
        EXPECT_TRUE(f.drugs);
        EXPECT_FALSE(f.alcohol);
        EXPECT_EQ(f.amount, 1500);
        EXPECT_EQ(f.involvement, "V");
        EXPECT_EQ(f.branch, 4);
        EXPECT_EQ(f.status, 0);
        EXPECT_EQ(f.race, "");
        EXPECT_FALSE(f.ageFrom.has_value());
        EXPECT_EQ(f.ageTo, 7);
        // After the reset the amount box reads $0 again, and HasAnyFilter shows that this zero
        // does not count as a filter.
        Modal::click(d, "cmdQuery_1");
        EXPECT_FALSE(HasAnyFilter(static_cast<frmICRQuery*>(d)->Filters()));
        EXPECT_EQ(box(d, "txtQueryOffense")->text(), "$0");
        EXPECT_TRUE(child<QCheckBox>(d, "chkQuery_3")->isChecked());
        Modal::click(d, "cmdExit");
    });
}

// The query over no filter and the combinations that follow, from the list: the count of marks
// follows each command, and the list's check column shows the marks after the dialog closes.
TEST_F(IcrQueryDialog, CombinationsMarkTheListsReports) {
    const qint64 a = report("AAA"), b = report("ABB"), c = report("CCC");
    frmICR* w = openList();
    ASSERT_NE(w, nullptr);
    // An identifier beyond the vector counts as unmarked, which also keeps the index within
    // bounds.
    const auto marked = [](qint64 id) { return id < qint64(gICRMarks.size()) && gICRMarks[size_t(id)]; };
    // Queued before the click on cmdSearch further down, which opens the window.
    Modal::next([&](QWidget* d) {
        Modal::click(d, "cmdQuery_0");
        EXPECT_EQ(Modal::text(d, "lblMarkedAfter"), "3");
        EXPECT_EQ(Modal::text(d, "cmdQuery_2"), "ALL -- Mark all ICR records");
        EXPECT_EQ(Modal::text(d, "cmdQuery_4"), "NO CHANGE -- Take no action.  Leave existing marks unchanged");
        EXPECT_EQ(visibleButtons(d), (QStringList{"cmdExit", "cmdQuery_0", "cmdQuery_1", "cmdQuery_2", "cmdQuery_4"}));
        // With nothing marked before, the three found reports become the marks, and the result is
        // put away until the next query.
        Modal::click(d, "cmdQuery_2");
        EXPECT_EQ(Modal::text(d, "lblMarkedBefore"), "3");
        EXPECT_FALSE(resultShown(d));

        // A single letter is looked for anywhere in the location, so AAA and ABB are found and CCC
        // is not.
        combo(d, "cmbQueryOffense_4")->setEditText("A");
        Modal::click(d, "cmdQuery_0");
        EXPECT_EQ(Modal::text(d, "lblMarkedAfter"), "2");
        EXPECT_EQ(Modal::text(d, "cmdQuery_5"), "EXCLUDE -- Exclude these marks from currently marked records");
        // Taking the two found reports from the three marked ones leaves CCC.
        Modal::click(d, "cmdQuery_5");
        EXPECT_EQ(Modal::text(d, "lblMarkedBefore"), "1");
        Modal::click(d, "cmdExit");
    });
    click(w, "cmdSearch");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_FALSE(marked(a));
    EXPECT_FALSE(marked(b));
    EXPECT_TRUE(marked(c));
    const QStringList numbers = shown(w, 1);
    const QAbstractItemModel* model = w->grid()->model();
    // Columns can be moved, so the one shown first is translated into its number in the model
    // before the model is asked.
    const int markColumn = w->grid()->horizontalHeader()->logicalIndex(0);
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool ticked = model->data(model->index(row, markColumn), Qt::CheckStateRole).toInt() == Qt::Checked;
        // The third report seeded is CCC, the only one still marked, and its number ends in 00003.
        EXPECT_EQ(ticked, numbers[row].endsWith("00003")) << numbers[row].toStdString();
    }
}

// Identifiers beyond 16 bits and beyond the arrays' bound are found, marked and counted; the marks
// made before stay.
TEST_F(IcrQueryDialog, LargeIdentifiersAreMarkedAndCounted) {
    const qint64 first = report("AAA");
    const qint64 big = report("ZZZ", {{"IncidID", 40000}});
    frmICR* w = openList();
    ASSERT_NE(w, nullptr);
    // Opening the list sizes the marks to the largest identifier plus 1001, here 40000 + 1001.
    ASSERT_EQ(gICRMarks.size(), 41001u);
    // Added after the list was opened, so 70000 lies beyond the vectors and the query has to
    // enlarge them.
    const qint64 beyond = report("ZZZ", {{"IncidID", 70000}});
    gICRMarks[size_t(first)] = true;
    Modal::next([&](QWidget* d) {
        EXPECT_EQ(Modal::text(d, "lblMarkedBefore"), "1");
        combo(d, "cmbQueryOffense_4")->setEditText("zzz");
        Modal::click(d, "cmdQuery_0");
        EXPECT_EQ(Modal::text(d, "lblMarkedAfter"), "2");
        // The one earlier mark and the two found reports do not overlap, so the union holds three.
        Modal::click(d, "cmdQuery_3"); // UNION
        EXPECT_EQ(Modal::text(d, "lblMarkedBefore"), "3");
        Modal::click(d, "cmdExit");
    });
    click(w, "cmdSearch");
    ASSERT_TRUE(Modal::allDone());
    // The bound is now 70000 + 1001 = 71001. Both vectors must have the same size, and the mark
    // set before the growth must still be there.
    EXPECT_EQ(gICRMarks.size(), size_t(beyond) + 1001);
    EXPECT_EQ(gICRQueryMarks.size(), gICRMarks.size());
    EXPECT_TRUE(gICRMarks[size_t(first)]);
    EXPECT_TRUE(gICRMarks[size_t(big)]);
    EXPECT_TRUE(gICRMarks[size_t(beyond)]);
    EXPECT_EQ(CountMarks(gICRMarks), 3);
}

} // namespace
