/*
 * Checks how a person's row travels from the database into the editor's controls and back. Each
 * case seeds a row, compares what the controls show, makes one change, presses OK and reads the
 * columns again. A separate test opens the editor on a recordset that lacks a column, to see that
 * a fill which stops halfway does not overwrite stored values with blanks. The list of logged
 * errors is compared at the end of both.
 */
#include "personeditorfixture.h"

#include "core/data/recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>

namespace {

// A change that the cases do not look at, so that OK saves.
void Touch(frmPersonnelAdd* w) {
    Box(w, "txtPerAdd_9")->setText("555-0100");
}

// Covers the rules for blanks, codes, lengths and dates in one table of cases.
TEST_F(PersonEditorTest, StoredRowsOpenAndSaveBackByTheirRules) {
    struct Case {
        const char* name;
        // The columns to seed; the rest of the row is left to the fixture.
        QVariantMap stored;
        QMap<QString, QString> shown; // on opening: a box's or combo's text, "ticked" the ticked boxes
        std::function<void(frmPersonnelAdd*)> act;
        // The columns to compare after OK, with "<null>" for an empty column. Columns not listed
        // are not looked at.
        QMap<QString, QString> saved;
    };
    // Longer than the 100 characters that are expected back. The lambda below takes its own copy.
    const QString station120 = QString(120, 'D');
    // Box numbers start at 0 and stored codes at 1, so chkBranch_5 goes with BRANCH 6 and
    // chkStatus_2 with Status 3. A BRANCH of 9 ticks no box and is written back as it was, while a
    // Status of 0 becomes null. A sex code in lower case is still recognised and saved as a
    // capital; the race code "w" shows nothing and is saved as "U", like an empty combo.
    const Case cases[] = {
        {"an emptied box and blanks",
         {{"LastName", "Smith"}, {"FirstName", "Al"}},
         {{"txtPerAdd_0", "Smith"}},
         [](frmPersonnelAdd* w) {
             Box(w, "txtPerAdd_0")->setText("");
             Box(w, "txtPerAdd_1")->setText(" Al ");
         },
         {{"LastName", "<null>"}, {"FirstName", " Al "}}},
        {"Other with an empty box",
         {},
         {{"ticked", ""}},
         [](frmPersonnelAdd* w) { Check(w, "chkBranch_5")->click(); },
         {{"BRANCH", "6"}, {"BranchOther", "<null>"}}},
        {"Other then Army",
         {{"BRANCH", 6}, {"BranchOther", "NOAA"}},
         {{"ticked", "chkBranch_5"}, {"txtPerAdd_6", "NOAA"}},
         [](frmPersonnelAdd* w) { Check(w, "chkBranch_0")->click(); },
         {{"BRANCH", "1"}, {"BranchOther", "NOAA"}}},
        {"empty combos", {}, {}, Touch, {{"Residency", "U"}, {"SEX", "U"}, {"RACE", "U"}, {"Ethnicity", "U"}}},
        {"stored codes",
         {{"SEX", "m"}, {"RACE", "w"}, {"Residency", "N"}, {"Ethnicity", "H"}, {"EYE", "BLU"}},
         {{"cmbPerAdd_2", "Male"},
          {"cmbPerAdd_4", ""},
          {"cmbPerAdd_1", "Nonresident"},
          {"cmbPerAdd_5", "Hispanic"},
          {"cmbPerAdd_3", "BLU"}},
         Touch,
         {{"SEX", "M"}, {"RACE", "U"}, {"Residency", "N"}, {"Ethnicity", "H"}, {"EYE", "BLU"}}},
        {"a long duty station and eye colour",
         {},
         {},
         [station120](frmPersonnelAdd* w) {
             // Text set by code is cut to the column's length as well: 120 characters come back as
             // 100, and six letters of eye colour as five.
             Combo(w, 0)->setEditText(station120);
             Combo(w, 3)->setEditText("HAZELL");
         },
         {{"DutyStation", QString(100, 'D')}, {"EYE", "HAZEL"}}},
        {"a branch out of range kept, status 0 none",
         {{"BRANCH", 9}, {"Status", 0}, {"WorkPhone", "1"}},
         {{"ticked", ""}},
         Touch,
         {{"BRANCH", "9"}, {"Status", "<null>"}, {"WorkPhone", "555-0100"}}},
        {"a status out of range replaced by a click",
         {{"Status", 9}},
         {{"ticked", ""}},
         [](frmPersonnelAdd* w) { Check(w, "chkStatus_2")->click(); },
         {{"Status", "3"}}},
        {"dates and dependants",
         {{"DOB", "1980-02-03"}, {"Exp_Date", "2020-01-01"}, {"NO_DEP", 3}},
         {{"txtICR1_0", "1980/02/03"}, {"txtICR1_1", "2020/01/01"}, {"txtICR1_2", "____/__/__"}, {"txtPerAdd_15", "3"}},
         [](frmPersonnelAdd* w) {
             // An emptied date box is saved as null, as is the arrival date that was empty from
             // the start and showed its bare mask.
             Box(w, "txtICR1_1")->setText("");
             Box(w, "txtPerAdd_15")->setText("12");
         },
         {{"DOB", "1980-02-03"}, {"Exp_Date", "<null>"}, {"NO_DEP", "12"}, {"ARR_DATE", "<null>"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new person per case, so that no case sees what an earlier one saved.
        const qint64 pid = seedPerson(c.stored);
        edit(pid, [&](frmPersonnelAdd* w) {
            for (auto [name, text] : c.shown.asKeyValueRange()) {
                // The key "ticked" is no control's name: it stands for the names of all ticked
                // boxes, joined by commas.
                if (name == "ticked")
                    EXPECT_EQ(Ticked(w).join(','), text);
                else if (auto* box = Box(w, name))
                    EXPECT_EQ(box->displayText(), text) << name.toStdString();
                else
                    EXPECT_EQ(w->findChild<QComboBox*>(name)->currentText(), text) << name.toStdString();
            }
            // Must be asked before the case acts, while filling the controls is all that has
            // happened.
            EXPECT_FALSE(w->changed()) << "the fill is no change";
            c.act(w);
            // A window still visible after OK would mean that the save was refused.
            Modal::click(w, "cmdOK");
            EXPECT_FALSE(w->isVisible());
        });
        for (auto [column, value] : c.saved.asKeyValueRange())
            EXPECT_EQ(stored(pid, column), value) << column.toStdString();
    }
    EXPECT_EQ(errors(), QStringList());
}

// The editor is opened directly and not through the edit helper, so that the test can choose the
// recordset's columns.
TEST_F(PersonEditorTest, AfterAReadErrorOnlyTheColumnsReadAreWrittenBack) {
    const qint64 pid = seedPerson({{"LastName", "Old"}, {"UIC", "N0001"}, {"SEX", "F"}});
    // A recordset that lacks DutyStation: the fill stops there.
    Recordset rs("SELECT PID, LastName, FirstName, MiddleName, SSN, Grade, Rate, BRANCH, BranchOther, Status, UIC, SEX "
                 "FROM tblPERSONNEL WHERE PID = ?",
                 {pid});
    // Set up before Display, which does not return until the dialog is closed.
    Modal::next([](QWidget* d) {
        auto* w = static_cast<frmPersonnelAdd*>(d);
        EXPECT_EQ(Box(w, "txtPerAdd_7")->text(), "") << "UIC comes after the failing step";
        Box(w, "txtPerAdd_0")->setText("New");
        Modal::click(d, "cmdOK");
    });
    frmPersonnelAdd editor;
    editor.Display(rs, 2, 0, QString::number(pid));
    // Shows that the dialog really appeared and its steps ran; without that the comparisons below
    // would say nothing.
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(stored(pid, "LastName"), "New");
    EXPECT_EQ(stored(pid, "UIC"), "N0001");
    // SEX is in the recordset, but its control was not filled. Saving that empty combo would have
    // turned the F into a "U".
    EXPECT_EQ(stored(pid, "SEX"), "F");
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors()[0].contains("PersonnelAdd - ReadDataToControls")) << errors()[0].toStdString();
}

} // namespace
