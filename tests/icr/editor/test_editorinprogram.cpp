// The incident report editor as a user meets it: a report added from the ICR list, typed into the
// grids' cells, the detail dialogs opened by the rows' buttons, and everything found in the
// database after the editor's OK.
#include "icradd.h"
#include "support/runningprogram.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/twips.h"
#include "icr/editor/frmICRAdd.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QStyleOption>
#include <QTest>
#include <functional>

namespace {

// The visible column whose cells show the row button; -1 when there is none.
int RowButton(DataGrid* g) {
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (!g->isColumnHidden(c) && g->model()->index(0, c).data().toString() == "...")
            return c;
    return -1;
}

// The column of a field, or of the row button for "", with the cell scrolled into the page's view.
int Cell(DataGrid* g, int row, const QString& field) {
    const int column = field.isEmpty() ? RowButton(g) : g->column(field);
    EXPECT_GE(column, 0) << "no column " << field.toStdString() << " in " << g->objectName().toStdString();
    User::reveal(g->viewport(), g->visualRect(g->model()->index(row, std::max(column, 0))).center());
    return column;
}

void TypeInCell(DataGrid* g, int row, const QString& field, const QString& text) {
    User::typeInCell(g, row, Cell(g, row, field), text);
}

void PressRowButton(DataGrid* g, int row) {
    User::clickCell(g, row, Cell(g, row, ""));
}

// Acts on the next dialog, which must be the one named, then presses its OK.
void OkAfter(const QString& dialog, const std::function<void(QWidget*)>& act) {
    User::nextDialog([dialog, act](QWidget* d) {
        ASSERT_EQ(d->objectName(), dialog) << User::labels(d).join(" / ").toStdString();
        act(d);
        User::press(d, "cmdOK");
    });
}

class IcrEditorInProgram : public RunningProgram {
protected:
    void beforeStart() override {
        store("INSERT INTO OFFICER (LNAME, FNAME, RATE, POSITION, SUPER) VALUES ('BAKER', 'AL', 'MA1', 'WATCH', 1)");
        store("INSERT INTO OFFICER (LNAME, FNAME, RATE, POSITION, SUPER) VALUES ('COLE', 'BO', 'MA2', 'PATROL', 0)");
    }

    void addReport(const std::function<void(frmICRAdd*)>& act) { AddIcrReport(act); }
};

TEST_F(IcrEditorInProgram, EveryGridShowsItsDesignedColumnsAndNoKeys) {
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
         {450, 1275, 540, 1440, 1395, 1050, 2265, 270}},
        {"dbgdWitness",
         {"SequenceNo", "SSN", "Type", "LastName", "FirstName", "Grade", "DutyStation", ""},
         {450, 1275, 540, 1440, 1395, 1050, 2265, 270}},
        {"dbgdSuspect",
         {"SequenceNo", "SSN", "Type", "LastName", "FirstName", "Grade", "DutyStation", ""},
         {450, 1275, 540, 1425, 1395, 1050, 2265, 270}},
        {"dbgdOffense",
         {"OffenseNo", "Basis", "OffenseCode", "OffenseDescription", "AC", "Location", "Address", "OnBoard", ""},
         {270, 495, 765, 2430, 510, 795, 2715, 450, 270}},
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
                const int column = g->horizontalHeader()->logicalIndex(v);
                if (g->isColumnHidden(column))
                    continue;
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
        // Each offense heading stands over its column; the last, over a narrow column, may start
        // further left, as far as its longest word needs.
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
            const int column = g->horizontalHeader()->logicalIndex(i);
            const int left = g->viewport()->mapToGlobal(QPoint(g->columnViewportPosition(column), 0)).x();
            const int start = label->mapToGlobal(QPoint()).x();
            if (i + 1 < headings.size()) {
                EXPECT_NEAR(start, left, 2) << headings[i].toStdString();
            } else {
                EXPECT_LE(start, left) << headings[i].toStdString();
                EXPECT_GE(start + label->width(), left + g->columnWidth(column)) << headings[i].toStdString();
            }
        }
    });
}

// Every row typed into the grids and every detail dialog opened by a row's button, down to the
// sub-dialogs, is stored with the report when the editor's OK closes it.
TEST_F(IcrEditorInProgram, WhatIsTypedInTheGridsAndTheirDialogsIsStored) {
    addReport([&](frmICRAdd* w) {
        TypeInCell(w->dbgdComplainant, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdComplainant, 0, "SSN", "123-45-6789");
        TypeInCell(w->dbgdComplainant, 0, "LastName", "COMPTON");
        OkAfter("frmDComplainant", [](QWidget* d) {
            User::retype(User::find(d, "txtComplainant_1"), "SIMPLE");
            User::retype(User::find(d, "txtComplainant_3"), "Q");
            User::retype(User::find(d, "txtComplainant_12"), "1 MAIN ST");
        });
        PressRowButton(w->dbgdComplainant, 0);

        TypeInCell(w->dbgdVictim, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdVictim, 0, "LastName", "VICTOR");
        OkAfter("frmDVictim", [](QWidget* d) {
            User::retype(User::find(d, "txtICR1_0"), "19900102");
            User::retype(User::find(d, "txtVictim_17"), "40");
            User::retype(User::find(d, "txtVictim_18"), "NORFOLK");
            OkAfter("frmDVHurt", [](QWidget* hurt) { User::press(hurt, "chkInjury_0"); });
            User::press(d, "cmdVictim_1");
        });
        PressRowButton(w->dbgdVictim, 0);

        TypeInCell(w->dbgdWitness, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdWitness, 0, "LastName", "WITT");
        OkAfter("frmDWitness", [](QWidget* d) {
            User::press(d, "chkWitness");
            User::retype(User::find(d, "txtWitness_5"), "E4");
        });
        PressRowButton(w->dbgdWitness, 0);

        TypeInCell(w->dbgdSuspect, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdSuspect, 0, "LastName", "SLY");
        OkAfter("frmDOffender", [](QWidget* d) {
            User::retype(User::find(d, "txtOffender_22"), "FOX");
            OkAfter("frmDOArrest", [](QWidget* arrest) { User::retype(User::find(arrest, "txtArrest_4"), "KNIFE"); });
            User::press(d, "cmdOffender_2");
        });
        PressRowButton(w->dbgdSuspect, 0);

        TypeInCell(w->dbgdOffense, 0, "OffenseNo", "1");
        TypeInCell(w->dbgdOffense, 0, "OffenseCode", "290");
        OkAfter("frmDOffense", [](QWidget* d) { User::press(d, "chkOffense_0"); });
        PressRowButton(w->dbgdOffense, 0);
        TypeInCell(w->dbgdOffense, 1, "OffenseNo", "2");
        TypeInCell(w->dbgdOffense, 1, "OffenseCode", "220");
        OkAfter("frmDOffense", [](QWidget* d) {
            OkAfter("frmDBurglary", [](QWidget* burglary) { User::press(burglary, "chkBurglary_0"); });
            User::press(d, "cmdOffense_0");
        });
        PressRowButton(w->dbgdOffense, 1);

        TypeInCell(w->dbgdEnclosure, 0, "EnclNo", "1");
        TypeInCell(w->dbgdEnclosure, 0, "Description", "PHOTOS");
        TypeInCell(w->dbgdEnclosure, 1, "EnclNo", "2");
        TypeInCell(w->dbgdEnclosure, 1, "Description", "SKETCH");
        TypeInCell(w->dbgdOfficer, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdOfficer, 0, "LastName", "DOE");
    });
    const QString report = rows("SELECT IncidID FROM tblICR").value(0);
    // The dialog gives the victim's age from the date of birth.
    const QDate today = QDate::currentDate();
    const int ageNow = today.year() - 1990 - (today < QDate(today.year(), 1, 2) ? 1 : 0);
    struct Case {
        const char* sql;
        QStringList expected;
    };
    const Case cases[] = {
        {"SELECT Type, SequenceNo, SSN, LastName, MiddleName, Address FROM tblPeople WHERE Type = 'C'",
         {"C|1|123-45-6789|SIMPLE|Q|1 MAIN ST"}},
        {"SELECT Type, OtherType, LastName, substr(DOB, 1, 10), Age1, Age2, POB FROM tblPeople WHERE Type = 'V'",
         {"V|I|VICTOR|1990-01-02|" + QString::number(ageNow) + "|40|NORFOLK"}},
        {"SELECT Type, LastName, DD2701 <> 0, Grade FROM tblPeople WHERE Type = 'W'", {"W|WITT|1|E4"}},
        {"SELECT Type, LastName, Alias FROM tblPeople WHERE Type = 'O'", {"O|SLY|FOX"}},
        {"SELECT Type, LastName FROM tblPeople WHERE Type = 'P'", {"P|DOE"}},
        {"SELECT Injury <> '' FROM tblPeopleOffense JOIN tblPeople USING (PersonID) WHERE Type = 'V'", {"1"}},
        {"SELECT ArmedWithOther FROM tblPeopleArrest", {"KNIFE"}},
        {"SELECT OffenseNo, OffenseCode, Alcohol <> 0, Force <> 0 FROM tblOffense ORDER BY OffenseNo",
         {"1|290|1|0", "2|220|0|1"}},
        {"SELECT EnclNo, Description FROM tblEnclosure ORDER BY EnclNo", {"1|PHOTOS", "2|SKETCH"}},
        {"SELECT DISTINCT IncidID FROM (SELECT IncidID FROM tblPeople UNION ALL SELECT IncidID FROM tblOffense "
         "UNION ALL SELECT IncidID FROM tblEnclosure)",
         {report}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.sql).join(" / ").toStdString(), c.expected.join(" / ").toStdString()) << c.sql;
}

// The disposition of an arrestee under 18 is taken as soon as the age is typed in the suspect
// dialog, before the suspect is saved; an adult's is not.
TEST_F(IcrEditorInProgram, TheDispositionIsTakenOfASuspectWhoseAgeTypedIsUnder18) {
    QStringList enabled;
    addReport([&](frmICRAdd* w) {
        for (const auto& [row, age] : {std::pair{0, "17"}, {1, "30"}}) {
            TypeInCell(w->dbgdSuspect, row, "SequenceNo", QString::number(row + 1));
            TypeInCell(w->dbgdSuspect, row, "LastName", QString("AGED") + age);
            OkAfter("frmDOffender", [&, age](QWidget* d) {
                User::retype(User::find(d, "cmbOffender_3"), age);
                OkAfter("frmDOArrest", [&, age](QWidget* arrest) {
                    auto* disposition = User::find<QComboBox>(arrest, "cmbArrest_5");
                    enabled << QString("%1 %2").arg(age).arg(disposition->isEnabled());
                    if (disposition->isEnabled())
                        User::choose(disposition, "Handled Within Department");
                });
                User::press(d, "cmdOffender_2");
            });
            PressRowButton(w->dbgdSuspect, row);
        }
    });
    EXPECT_EQ(enabled, QStringList({"17 1", "30 0"}));
    EXPECT_EQ(rows("SELECT p.LastName, p.Age1, a.Dispostion FROM tblPeople p JOIN tblPeopleArrest a USING (PersonID) "
                   "ORDER BY p.LastName")
                  .join(" / ")
                  .toStdString(),
              "AGED17|17|H / AGED30|30|");
}

// The incident number is stored in capitals as the ORI is; only an individual or a law enforcement
// officer is related to suspects, and the relationships offered are those on the FBI's list.
TEST_F(IcrEditorInProgram, TheIncidentNumberTakesCapitalsAndOnlyPersonsAreRelatedToSuspects) {
    QStringList enabled, relationships;
    addReport([&](frmICRAdd* w) {
        User::retype(User::find(w, "txtICR_1"), "31abcde00001");
        TypeInCell(w->dbgdVictim, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdVictim, 0, "LastName", "PX STORE");
        OkAfter("frmDVictim", [&](QWidget* d) {
            auto* type = User::find<QComboBox>(d, "cmbVictim_0");
            for (const char* choice : {"Business", "Law Enforcement Officer", "Individual"}) {
                User::choose(type, choice);
                enabled << QString("%1: %2").arg(choice).arg(User::find(d, "cmdVictim_2")->isEnabled());
            }
            User::nextDialog([&](QWidget* kin) {
                auto* relationship = User::find<QComboBox>(kin, "cmbKinR_0");
                for (int row = 0; row < relationship->count(); ++row)
                    relationships << relationship->itemText(row);
                User::press(kin, "cmdCancel");
            });
            User::press(d, "cmdVictim_2");
        });
        PressRowButton(w->dbgdVictim, 0);
    });
    EXPECT_EQ(rows("SELECT IncidNo FROM tblICR"), QStringList({"31ABCDE00001"}));
    EXPECT_EQ(enabled, QStringList({"Business: 0", "Law Enforcement Officer: 1", "Individual: 1"}));
    EXPECT_EQ(relationships.size(), 25);
    EXPECT_TRUE(relationships.contains("Victim Was Acquaintance"));
    EXPECT_FALSE(relationships.contains("Homosexual Relationship"));
}

// The whole typed code selects its crime type, whose offense fills the description; a typed
// location type fills the address.
TEST_F(IcrEditorInProgram, ATypedOffenseCodeIsStoredWholeWithItsDescription) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{"290", "290"}, {"13b", "13B"}, {"26a", "26A"}, {"220", "220"}};
    // The offenses are typed one below the other, each on the empty line that follows the last.
    addReport([&](frmICRAdd* w) {
        for (int row = 0; row < int(std::size(cases)); ++row) {
            TypeInCell(w->dbgdOffense, row, "OffenseNo", QString::number(row + 1));
            TypeInCell(w->dbgdOffense, row, "OffenseCode", cases[row].typed);
            TypeInCell(w->dbgdOffense, row, "Location", QString::number(row + 1));
        }
    });
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case& c = cases[row];
        const QString offense = value("SELECT Offense FROM tblTypeCrime WHERE Code = ?", {c.stored});
        const QString address = value("SELECT Description FROM tblTypeLocation WHERE Code = ?", {row + 1});
        EXPECT_EQ(rows("SELECT OffenseCode, OffenseDescription, Location, Address FROM tblOffense WHERE OffenseNo = ?",
                       {row + 1}),
                  QStringList{QString("%1|%2|%3|%4").arg(c.stored, offense).arg(row + 1).arg(address)})
            << c.typed;
    }
}

// The officials' drop-downs list the officers (the approving one the supervisors), and a pick is
// stored with the report.
TEST_F(IcrEditorInProgram, TheOfficialsAreOfferedFromTheOfficers) {
    addReport([&](frmICRAdd* w) {
        const auto items = [](QComboBox* combo) {
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            return texts;
        };
        EXPECT_EQ(items(w->cmbICR[4]), QStringList({"MA1 AL BAKER, WATCH", "MA2 BO COLE, PATROL"}));
        EXPECT_EQ(items(w->cmbICR[5]), QStringList({"MA1 AL BAKER, WATCH"}));
        User::reveal(w->cmbICR[4]);
        User::choose(w->cmbICR[4], "MA2 BO COLE, PATROL");
    });
    EXPECT_EQ(rows("SELECT OfficialReporting FROM tblICR"), QStringList{"MA2 BO COLE, PATROL"});
}

// Enter in a multi-line box starts a new line, stored as CR LF: the narrative and the remarks of a
// victim and of a suspect.
TEST_F(IcrEditorInProgram, MultiLineBoxesStoreEachLineBreakAsCrLf) {
    const auto typeLines = [](QWidget* box) {
        User::reveal(box);
        User::type(box, "First line.");
        User::key(box, Qt::Key_Return);
        User::type(box, "Second line.");
    };
    addReport([&](frmICRAdd* w) {
        typeLines(User::find(w, "txtICR_12"));
        TypeInCell(w->dbgdVictim, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdVictim, 0, "LastName", "VICTOR");
        OkAfter("frmDVictim", [&](QWidget* d) { typeLines(User::find(d, "txtVictim_19")); });
        PressRowButton(w->dbgdVictim, 0);
        TypeInCell(w->dbgdSuspect, 0, "SequenceNo", "1");
        TypeInCell(w->dbgdSuspect, 0, "LastName", "SLY");
        OkAfter("frmDOffender", [&](QWidget* d) { typeLines(User::find(d, "txtOffender_23")); });
        PressRowButton(w->dbgdSuspect, 0);
    });
    for (const char* sql : {"SELECT Narrative FROM tblICR", "SELECT Remarks FROM tblPeople WHERE Type = 'V'",
                            "SELECT Remarks FROM tblPeople WHERE Type = 'O'"})
        EXPECT_EQ(value(sql).toStdString(), "First line.\r\nSecond line.") << sql;
}

} // namespace

// The statements of a report without persons, closed by their close box, leave the editor
// answering: what is typed next is stored.
TEST_F(IcrEditorInProgram, StatementsClosedByTheirCloseBoxLeaveTheEditorAnswering) {
    addReport([&](frmICRAdd* w) {
        User::nextDialog([](QWidget* d) {
            ASSERT_EQ(d->objectName(), "frmDetailSW");
            User::closeBox(d);
        });
        User::reveal(w->cmdOffender[3]);
        User::press(w->cmdOffender[3]);
        QWidget* narrative = User::find(w, "txtICR_12");
        User::reveal(narrative);
        User::type(narrative, "Typed after the statements.");
    });
    EXPECT_EQ(rows("SELECT Narrative FROM tblICR"), QStringList{"Typed after the statements."});
}

// Space on a row's button cell opens the row's dialog as a click does. The current cell is filled
// only while its grid has the focus, and a focused button cell shows the focus as a button does.
TEST_F(IcrEditorInProgram, SpaceOnARowButtonOpensItsDialogAndOnlyTheFocusedGridFillsItsCell) {
    addReport([&](frmICRAdd* w) {
        DataGrid* grid = w->dbgdComplainant;
        TypeInCell(grid, 0, "SequenceNo", "1");
        TypeInCell(grid, 0, "LastName", "COMPTON");
        const auto cellImage = [grid](int column) {
            return grid->viewport()->grab(grid->visualRect(grid->model()->index(0, column))).toImage();
        };
        // Whether a point inside the cell, clear of its text and its frame, has the highlight's colour.
        const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
        const auto filled = [&](const QImage& cell) {
            const QColor c = cell.pixelColor(cell.width() - 5, cell.height() / 2);
            return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                       std::abs(c.blue() - highlight.blue()) <
                   30;
        };
        const int last = grid->column("LastName");
        User::clickCell(grid, 0, last);
        EXPECT_TRUE(filled(cellImage(last))) << "the focused grid fills its current cell";
        User::key(grid, Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_FALSE(grid->hasFocus());
        EXPECT_FALSE(filled(cellImage(last))) << "the grid without the focus fills its current cell";

        User::clickCell(grid, 0, last);
        while (grid->currentIndex().column() != RowButton(grid) && grid->currentIndex().column() >= 0) {
            const int before = grid->currentIndex().column();
            User::key(grid, Qt::Key_Right);
            ASSERT_NE(grid->currentIndex().column(), before) << "Right stops before the row button";
        }
        QString opened;
        User::nextDialog([&](QWidget* d) {
            opened = d->objectName();
            User::press(d, "cmdCancel");
        });
        User::key(grid, Qt::Key_Space);
        EXPECT_EQ(opened, "frmDComplainant");
        ASSERT_TRUE(grid->hasFocus());
        const QImage focusedButton = cellImage(RowButton(grid));
        User::key(grid, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_NE(cellImage(RowButton(grid)), focusedButton) << "the focused button cell shows no focus";
    });
}
