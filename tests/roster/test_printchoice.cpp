/*
 * Opens the print choice dialogs directly, works their widgets by object name and checks the
 * PrintChoice that comes back. show() queues an action, runs the dialog and returns its result;
 * the action has to end the dialog by Print, Cancel, Esc or the close box. ChoiceNo is 0 for the
 * card, 1 for the list and 3 for a cancelled dialog, and the filters are filled for the list
 * alone. Message boxes raised on the way need their own answer queued beforehand.
 */
#include "rosterfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "print/printchoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class PrintChoices : public RosterTest {
protected:
    void SetUp() override {
        RosterTest::SetUp();
        // These tests open no roster window, so the sign-on that open() would do is done here.
        logIn("admin", "");
    }
    // Shows the dialog of that form name, acting on it with `act`.
    static PrintChoice show(const QString& form, const Modal::Action& act) {
        // Queued first because ShowPrintChoice returns only after the dialog has ended. The
        // allDone check then also catches a message box that a test expected and that did not
        // come.
        Modal::next(act);
        const PrintChoice choice = ShowPrintChoice(form, 4410);
        EXPECT_TRUE(Modal::allDone());
        return choice;
    }
    template <class W> static W* child(QWidget* d, const QString& name) {
        W* w = d->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static QLineEdit* box(QWidget* d, const QString& name) {
        // A combo box is typed into through its line edit, which exists only while the combo is
        // editable. Looking for the combo first lets type() serve both kinds of box.
        if (auto* combo = d->findChild<QComboBox*>(name))
            return combo->lineEdit();
        return child<QLineEdit>(d, name);
    }
    // Types into a box from empty; `leave` then tabs on, which runs the box's check.
    static void type(QWidget* d, const QString& name, const QString& text, bool leave = false) {
        d->activateWindow();
        // Focus reaches a widget only in an active window, and the check on leaving a box depends
        // on a real focus change.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        QLineEdit* b = box(d, name);
        b->setFocus();
        // One pass of the event loop lets work posted by the focus change run before the text is
        // cleared.
        QTest::qWait(0);
        b->clear();
        QTest::keyClicks(b, text);
        if (leave) {
            QTest::keyClick(b, Qt::Key_Tab);
            // Lets work posted on leaving the box run before the caller looks at the result.
            QTest::qWait(0);
        }
    }
};

TEST_F(PrintChoices, EveryDialogOpensOnTheCardAndGivesEmptyFiltersForAnUntouchedList) {
    // An untouched date gives this value and not an empty string, so the expected filters below
    // differ between dates and plain texts.
    const QString empty = gDateEmpty;
    struct Case {
        const char* form;
        QStringList filterFields; // disabled until the list is chosen
        QHash<QString, QString> listFilters;
    };
    // The filters are compared as a whole, so a key too many fails as well as one missing. The
    // weapon list has no filters, and its list choice gives an empty set like the card.
    const Case cases[] = {
        {"frmPersonnelList",
         {"txtList_0", "txtList_1", "txtList_2", "txtList_3", "cmbPerAdd_0", "cmbPerAdd_1", "txtICR1_0", "txtICR1_1",
          "chkBranch_5"},
         {{"Rank", ""},
          {"Rate", ""},
          {"DYSN", ""},
          {"PERUIC", ""},
          {"Street", ""},
          {"StartDate", empty},
          {"EndDate", empty},
          {"Branch", ""},
          {"BranchOther", ""}}},
        {"frmHousingList", {"txtList_0", "txtList_1"}, {{"Street", ""}, {"City", ""}}},
        {"frmVehicleList", {"txtList_0", "txtList_1", "cmbPerAdd_0"}, {{"Exp", ""}, {"Make", ""}, {"State", ""}}},
        {"frmWeaponList", {}, {}},
        {"frmTrafficList",
         {"txtICR1_0", "txtICR1_1", "cmbPerAdd_0"},
         {{"StartDate", empty}, {"EndDate", empty}, {"Officer", ""}}},
        {"frmInterviewList",
         {"txtICR1_0", "txtICR1_1", "cmbPerAdd_0"},
         {{"StartDate", empty}, {"EndDate", empty}, {"Officer", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const PrintChoice card = show(c.form, [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "Print Choices");
            EXPECT_TRUE(child<QRadioButton>(d, "optList_0")->isChecked());
            for (const QString& name : c.filterFields)
                EXPECT_FALSE(child<QWidget>(d, name)->isEnabled()) << name.toStdString();
            Modal::click(d, "cmdPrint");
        });
        EXPECT_EQ(card.ChoiceNo, 0);
        EXPECT_TRUE(card.filters.isEmpty());

        const PrintChoice list = show(c.form, [&](QWidget* d) {
            // click() acts as the user would and sends the clicked signal, which setChecked() does
            // not.
            child<QRadioButton>(d, "optList_1")->click();
            for (const QString& name : c.filterFields)
                EXPECT_TRUE(child<QWidget>(d, name)->isEnabled()) << name.toStdString();
            Modal::click(d, "cmdPrint");
        });
        EXPECT_EQ(list.ChoiceNo, 1);
        EXPECT_EQ(list.filters, c.listFilters);
    }
}

TEST_F(PrintChoices, TheBranchBoxesAreOneChoiceButTheLastClickedUnticksAndOtherHasItsText) {
    const PrintChoice none = show("frmPersonnelList", [](QWidget* d) {
        child<QRadioButton>(d, "optList_1")->click();
        // Joins the indexes of the ticked boxes, so "5" means that box 5 alone is ticked and an
        // empty text means none.
        auto ticked = [d] {
            QStringList names;
            for (int i = 0; i < 6; ++i)
                if (child<QCheckBox>(d, QString("chkBranch_%1").arg(i))->isChecked())
                    names << QString::number(i);
            return names.join(',');
        };
        QLineEdit* other = child<QLineEdit>(d, "txtList_2");
        child<QCheckBox>(d, "chkBranch_1")->click();
        child<QCheckBox>(d, "chkBranch_5")->click();
        EXPECT_EQ(ticked(), "5");
        EXPECT_TRUE(other->isEnabled());
        other->setText("NOAA");
        // Moving from Other to another branch must drop the typed text too: "NOAA" becomes empty
        // and the box is disabled, so no stale text can go with branch 0.
        child<QCheckBox>(d, "chkBranch_0")->click();
        EXPECT_EQ(ticked(), "0");
        EXPECT_EQ(other->text(), "");
        EXPECT_FALSE(other->isEnabled());
        // A second click on the ticked box leaves none ticked, which an exclusive QButtonGroup
        // would not allow.
        child<QCheckBox>(d, "chkBranch_0")->click();
        EXPECT_EQ(ticked(), "");
        Modal::click(d, "cmdPrint");
    });
    EXPECT_EQ(none.filter("Branch"), "");

    const PrintChoice other = show("frmPersonnelList", [](QWidget* d) {
        child<QRadioButton>(d, "optList_1")->click();
        child<QCheckBox>(d, "chkBranch_5")->click();
        child<QLineEdit>(d, "txtList_2")->setText("NOAA");
        Modal::click(d, "cmdPrint");
    });
    // The filter is one above the box's index: chkBranch_5 gives "6", while no tick gives an empty
    // text.
    EXPECT_EQ(other.filter("Branch"), "6");
    EXPECT_EQ(other.filter("BranchOther"), "NOAA");
}

TEST_F(PrintChoices, AWrongDateKeepsTheFocusAndEscStillCancels) {
    QString title;
    bool focusKept = false;
    const PrintChoice cancelled = show("frmTrafficList", [&](QWidget* d) {
        child<QRadioButton>(d, "optList_1")->click();
        // Queued before the typing, because the message box opens while type() is leaving the date
        // box.
        Modal::next([&](QWidget* box) {
            title = box->windowTitle();
            Modal::click(box, "cmdOK");
        });
        // Month 13 and day 45 make this no date, though it has the eight digits the box takes.
        type(d, "txtICR1_0", "20241345", true);
        // The focus may return only after the message box has closed, so it is awaited for up to
        // two seconds.
        focusKept = QTest::qWaitFor([d] { return d->focusWidget() == box(d, "txtICR1_0"); }, 2000);
        // The wrong date is still in the box. Esc must cancel without checking it again, as no
        // answer is queued for a second message.
        QTest::keyClick(box(d, "txtICR1_0"), Qt::Key_Escape);
    });
    EXPECT_EQ(title, "Date Error");
    EXPECT_TRUE(focusKept);
    EXPECT_EQ(cancelled.ChoiceNo, 3);
    EXPECT_TRUE(cancelled.filters.isEmpty());

    const PrintChoice dated = show("frmTrafficList", [](QWidget* d) {
        child<QRadioButton>(d, "optList_1")->click();
        type(d, "txtICR1_1", "20240115", true);
        Modal::click(d, "cmdPrint");
    });
    // Eight digits come back with slashes, 20240115 as 2024/01/15, and the start date left alone
    // keeps its empty value.
    EXPECT_EQ(dated.filter("EndDate"), "2024/01/15");
    EXPECT_EQ(dated.filter("StartDate"), gDateEmpty);
}

TEST_F(PrintChoices, BoxesTakeTheirLimitsAndTheCloseBoxCancels) {
    struct Case {
        const char* form;
        const char* box;
        QString typed, kept;
    };
    // Two limits are on length alone: 5 of 6 digits and 27 of 30 letters stay. The third box drops
    // letters and stops at four digits, so a1b2c3d4e5 leaves 1234; the last keeps two characters
    // of either kind.
    const Case cases[] = {
        {"frmPersonnelList", "cmbPerAdd_0", "123456", "12345"},
        {"frmTrafficList", "cmbPerAdd_0", QString(30, 'x'), QString(27, 'x')},
        {"frmVehicleList", "txtList_0", "a1b2c3d4e5", "1234"},
        {"frmVehicleList", "txtList_1", "x9z", "x9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QString kept;
        const PrintChoice closed = show(c.form, [&](QWidget* d) {
            child<QRadioButton>(d, "optList_1")->click();
            // The box is not left, so what is kept shows the limit on typing and not a later
            // check.
            type(d, c.box, c.typed);
            kept = box(d, c.box)->text();
            d->close();
        });
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(closed.ChoiceNo, 3);
    }
}

TEST_F(PrintChoices, PickListsAreReadAtLoadAndAFailingOneIsReportedAndEmpty) {
    seed("OFFICER", {{"RATE", "MA2"}, {"LNAME", "Smith"}});
    // A NULL rate reads as empty but keeps the space before the name, giving " Jones", which is
    // listed first though it was stored second.
    seed("OFFICER", {{"RATE", QVariant()}, {"LNAME", "Jones"}});
    QStringList officers;
    show("frmInterviewList", [&](QWidget* d) {
        const auto* combo = child<QComboBox>(d, "cmbPerAdd_0");
        for (int i = 0; i < combo->count(); ++i)
            officers << combo->itemText(i);
        EXPECT_EQ(combo->currentText(), "");
        // Qt gives an editable combo box a completer by default, which would finish a typed name
        // with a list entry.
        EXPECT_EQ(combo->completer(), nullptr);
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(officers, (QStringList{" Jones", "MA2 Smith"}));

    {
        const QSqlDatabase db = OpenConnection("drop", gDbPath);
        // Without its table the pick list's query fails when the next vehicle dialog loads.
        ExecuteSQL("DROP TABLE tblTypeMake", {}, db);
    }
    CloseConnection("drop");
    QString error;
    // Starting at -1 tells an empty list from an action that did not run.
    int makes = -1;
    // Queued ahead of the action that show() adds, because the error is reported during loading,
    // before the dialog itself appears.
    Modal::next([&](QWidget* box) {
        error = Modal::labels(box).join(' ');
        Modal::click(box, "OK");
    });
    show("frmVehicleList", [&](QWidget* d) {
        makes = child<QComboBox>(d, "cmbPerAdd_0")->count();
        Modal::click(d, "cmdCancel");
    });
    EXPECT_TRUE(error.contains("VehicleList - Form_Load")) << error.toStdString();
    EXPECT_EQ(makes, 0);
}

TEST_F(PrintChoices, TheBranchFrameHoldsItsBoxesWholeAndTheOtherBranchBoxBesideOther) {
    show("frmPersonnelList", [](QWidget* d) {
        auto* frame = child<QGroupBox>(d, "fralist_1");
        auto* other = child<QLineEdit>(d, "txtList_2");
        EXPECT_TRUE(frame->rect().contains(other->geometry()));
        // geometry() is relative to a widget's parent, so the frame's corner is mapped to the
        // dialog before it is compared with picAdd.
        EXPECT_TRUE(child<QFrame>(d, "picAdd")->geometry().contains(frame->mapTo(d, frame->rect().bottomRight())));
        EXPECT_TRUE(d->rect().contains(child<QFrame>(d, "picAdd")->geometry()));
        for (int i = 0; i < 6; ++i) {
            auto* box = child<QCheckBox>(d, QString("chkBranch_%1").arg(i));
            EXPECT_TRUE(frame->rect().contains(box->geometry())) << i;
            // A box narrower than its size hint would cut off its caption, even when it lies
            // inside the frame.
            EXPECT_GE(box->width(), box->sizeHint().width()) << i;
            EXPECT_FALSE(box->geometry().intersects(other->geometry())) << i;
        }
        Modal::click(d, "cmdCancel");
    });
}

} // namespace
