// What a typist enters in the incident report editor reaches the database as typed, whatever the
// typing habit: Enter between cells, letters for codes, the mouse wheel over the page, a row chosen
// by its record selector for Delete, and dialogs closed by their close box.
#include "support/runningprogram.h"
#include "icradd.h"

#include "core/data/state.h"
#include "core/ui/DataGrid.h"
#include "icr/editor/frmICRAdd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

// Clicks a cell and types into it, leaving the cell open.
void KeptTypeInto(DataGrid* g, int row, const QString& field, const QString& text) {
    User::clickCell(g, row, g->column(field));
    User::keys(g, text);
}

// Answers the next message box with OK, noting its message.
void KeptAnswer(QString& message) {
    User::nextDialog([&message](QWidget* box) {
        message = User::text(box, "lblmsg");
        User::press(box, "cmdOK");
    });
}

// Waits for the message box, which shows once the cell has closed, to be answered.
void KeptAnswered(const QString& message) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }, 5000)) << "no message";
}

class TypingKept : public RunningProgram {
protected:
    void beforeStart() override {
        store("INSERT INTO LOCATION (CODE, PLACE) VALUES ('GT', 'MAIN GATE'), ('HQ', 'HEADQUARTERS')");
        store("INSERT INTO QUICKTXT (CODE, TEXT, TYPE) VALUES ('THEFT', 'Property was stolen.', 2)");
    }

    void addReport(const std::function<void(frmICRAdd*)>& act, bool byCloseBox = false) {
        AddIcrReport(act, byCloseBox);
    }
};

// Enter in a cell takes what was typed and moves on to the next cell, as Tab does: the next text
// goes into the next cell, in every grid of the editor.
TEST_F(TypingKept, EnterMovesOnToTheNextCellInEveryGrid) {
    struct Case {
        const char* grid;
        const char* first;
        const char* typed; // into the cell that Enter moved to
        const char* sql;
        const char* stored;
    };
    const Case cases[] = {
        {"dbgdComplainant", "SequenceNo", "12a-34b5", "SELECT SequenceNo, SSN FROM tblPeople WHERE Type = 'C'",
         "2|12-345"},
        {"dbgdVictim", "SequenceNo", "12a-34b5", "SELECT SequenceNo, SSN FROM tblPeople WHERE Type = 'V'",
         "2|12-345"},
        {"dbgdWitness", "SequenceNo", "12a-34b5", "SELECT SequenceNo, SSN FROM tblPeople WHERE Type = 'W'",
         "2|12-345"},
        {"dbgdSuspect", "SequenceNo", "12a-34b5", "SELECT SequenceNo, SSN FROM tblPeople WHERE Type = 'O'",
         "2|12-345"},
        {"dbgdOffense", "OffenseNo", "f", "SELECT OffenseNo, Basis FROM tblOffense", "2|F"},
        {"dbgdOfficer", "SequenceNo", "DOE", "SELECT SequenceNo, LastName FROM tblPeople WHERE Type = 'P'",
         "2|DOE"},
        {"dbgdEnclosure", "EnclNo", "MAP", "SELECT EnclNo, Description FROM tblEnclosure", "2|MAP"},
    };
    addReport([&](frmICRAdd* w) {
        for (const Case& c : cases) {
            auto* g = w->findChild<DataGrid*>(c.grid);
            User::typeInCell(g, 0, g->column(c.first), "2");
            User::keys(g, c.typed);
            User::key(g, Qt::Key_Return);
        }
    });
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.sql).join(" / ").toStdString(), c.stored) << c.grid;
}

// A coded cell takes the code of its list's first row that the typed text matches, letter case
// aside; a text that matches no row is refused with the field's message and not stored, and the
// cell shows what it holds.
TEST_F(TypingKept, ACodedCellTakesOnlyACodeOfItsList) {
    struct Case {
        const char* grid;
        const char* field;
        const char* typed;
        const char* message; // "" for none
        const char* stored;  // read by the row's number
    };
    const Case cases[] = {
        {"dbgdWitness", "Type", "w", "", "W"},
        {"dbgdWitness", "Type", "s", "", "S"},
        {"dbgdWitness", "Type", "x", "Type must be chosen from the list.", "W"},
        {"dbgdSuspect", "Type", "a", "", "A"},
        {"dbgdVictim", "OtherType", "b", "", "B"},
        {"dbgdOffense", "Basis", "q", "Statutory Basis must be chosen from the list.", "U"},
        {"dbgdOffense", "Basis", "s", "", "S"},
        {"dbgdOffense", "AC", "x", "Status must be chosen from the list.", "A"},
        {"dbgdOffense", "AC", "2", "Status must be chosen from the list.", "A"},
        {"dbgdOffense", "Location", "ZZ", "Location Type must be chosen from the list.", ""},
        {"dbgdOffense", "OffenseCode", "ZZZ", "Offense Code must be chosen from the list.", ""},
    };
    QStringList messages;
    addReport([&](frmICRAdd* w) {
        QHash<QString, int> used;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.grid) + " " + c.typed);
            auto* g = w->findChild<DataGrid*>(c.grid);
            const int row = used[c.grid]++;
            const QString number = g == w->dbgdOffense ? "OffenseNo" : "SequenceNo";
            KeptTypeInto(g, row, number, QString::number(row + 1));
            const QModelIndex cell = g->model()->index(row, g->column(c.field));
            const QString before = cell.data().toString();
            QString message;
            if (*c.message)
                KeptAnswer(message);
            User::typeInCell(g, row, g->column(c.field), c.typed);
            if (*c.message)
                KeptAnswered(message);
            messages << message;
            // A refused text is not shown either: the cell shows what it held.
            EXPECT_EQ(cell.data().toString(), *c.message ? before : QString(c.stored));
        }
    });
    QHash<QString, int> used;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const int number = ++used[c.grid];
        const QString sql = QString(c.grid) == "dbgdOffense"
                                ? QString("SELECT ifnull(%1, '') FROM tblOffense WHERE OffenseNo = ?").arg(c.field)
                                : QString("SELECT ifnull(%1, '') FROM tblPeople WHERE SequenceNo = ? AND Type IN (%2)")
                                      .arg(c.field,
                                           QString(c.grid) == "dbgdWitness"   ? "'W', 'S'"
                                           : QString(c.grid) == "dbgdSuspect" ? "'O', 'A'"
                                                                               : "'V'");
        EXPECT_EQ(rows(sql, {number}).join(" / ").toStdString(), c.stored) << c.grid << " " << c.typed;
        EXPECT_EQ(messages.value(i).toStdString(), c.message) << c.grid << " " << c.typed;
    }
}

// A Yes/No cell takes the letters, the words and 1 or 0, letter case aside, and shows Yes or No; any
// other text is refused and the row keeps the column's own No.
TEST_F(TypingKept, AYesNoCellTakesTheLettersWordsAndDigits) {
    struct Case {
        const char* typed;
        const char* message; // "" for none
        const char* shown;
        const char* stored;
    };
    const Case cases[] = {
        {"Y", "", "Yes", "1"},   {"n", "", "No", "0"},    {"yes", "", "Yes", "1"}, {"NO", "", "No", "0"},
        {"1", "", "Yes", "1"},   {"0", "", "No", "0"},    {"True", "", "Yes", "1"}, {"off", "", "No", "0"},
        {"x", "On Board must be Yes or No.", "", "0"},
    };
    QStringList messages, shown;
    addReport([&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOffense;
        for (int row = 0; row < int(std::size(cases)); ++row) {
            const Case& c = cases[row];
            KeptTypeInto(g, row, "OffenseNo", QString::number(row + 1));
            QString message;
            if (*c.message)
                KeptAnswer(message);
            User::typeInCell(g, row, g->column("OnBoard"), c.typed);
            User::key(g, Qt::Key_Return);
            if (*c.message)
                KeptAnswered(message);
            messages << message;
            shown << g->model()->index(row, g->column("OnBoard")).data().toString();
        }
    });
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case& c = cases[row];
        EXPECT_EQ(messages.value(row).toStdString(), c.message) << c.typed;
        EXPECT_EQ(shown.value(row).toStdString(), c.shown) << c.typed;
        EXPECT_EQ(rows("SELECT ifnull(OnBoard, '') FROM tblOffense WHERE OffenseNo = ?", {row + 1}),
                  QStringList{c.stored})
            << c.typed;
    }
}

// An offense number names one offense of the report: a number already used is refused, on the add
// line and in a stored row alike, and the rows keep their own.
TEST_F(TypingKept, AnOffenseNumberAlreadyUsedIsRefused) {
    QString refusedNew, refusedStored;
    addReport([&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOffense;
        const auto number = [g](int row, const QString& typed) {
            User::typeInCell(g, row, g->column("OffenseNo"), typed);
            User::key(g, Qt::Key_Return);
        };
        number(0, "1");
        KeptAnswer(refusedNew);
        number(1, "1");
        KeptAnswered(refusedNew);
        number(1, "2");
        KeptAnswer(refusedStored);
        number(0, "2");
        KeptAnswered(refusedStored);
        EXPECT_EQ(g->model()->index(0, g->column("OffenseNo")).data().toString(), "1");
    });
    const QStringList messages{refusedNew, refusedStored};
    EXPECT_EQ(messages, QStringList({"Offense # 1 is already used in this report.",
                                     "Offense # 2 is already used in this report."}));
    EXPECT_EQ(rows("SELECT OffenseNo FROM tblOffense ORDER BY OffenseID"), QStringList({"1", "2"}));
}

// A number 0 refused takes the first number that no other offense holds, not one already used.
TEST_F(TypingKept, AZeroOffenseNumberTakesTheFirstNumberNotUsed) {
    QString refused;
    addReport([&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOffense;
        const auto number = [g](int row, const QString& typed) {
            User::typeInCell(g, row, g->column("OffenseNo"), typed);
            User::key(g, Qt::Key_Return);
        };
        number(0, "1");
        number(1, "2");
        KeptAnswer(refused);
        number(2, "0");
        KeptAnswered(refused);
    });
    EXPECT_EQ(refused.toStdString(), "# cannot be 0.");
    EXPECT_EQ(rows("SELECT OffenseNo FROM tblOffense ORDER BY OffenseID"), QStringList({"1", "2", "3"}));
}

// The wheel turned over a drop-down that the user is not in scrolls the page and leaves the
// drop-down as it was; in the drop-down that has the focus it changes the choice.
TEST_F(TypingKept, TheWheelChangesOnlyTheDropDownThatHasTheFocus) {
    addReport([&](frmICRAdd* w) {
        QScrollBar* page = w->picMain->verticalScrollBar();
        for (int combo : {1, 2}) {
            User::reveal(w->cmbICR[combo]);
            ASSERT_FALSE(w->cmbICR[combo]->hasFocus());
            const int before = page->value();
            ASSERT_LT(before, page->maximum()) << "the page can scroll down from cmbICR_" << combo;
            User::wheel(w->cmbICR[combo], -1);
            EXPECT_EQ(w->cmbICR[combo]->currentText(), "") << combo;
            EXPECT_GT(page->value(), before) << "the page did not scroll over cmbICR_" << combo;
        }
    });
    EXPECT_EQ(rows("SELECT ifnull(ICRlocation, ''), ifnull(Narrative, '') FROM tblICR"), QStringList{"|"});

    addReport([&](frmICRAdd* w) {
        User::reveal(w->cmbICR[1]);
        User::type(w->cmbICR[1], "");
        User::wheel(w->cmbICR[1], -1);
        EXPECT_EQ(w->cmbICR[1]->currentText(), "GT: MAIN GATE");
    });
    EXPECT_EQ(rows("SELECT ifnull(ICRlocation, '') FROM tblICR ORDER BY IncidID"), QStringList({"", "GT"}));
}

// A click on a row's record selector makes that row the one that Delete removes.
TEST_F(TypingKept, DeleteRemovesTheRowChosenByItsRecordSelector) {
    struct Case {
        const char* grid;
        const char* number;
        const char* sql; // the numbers of the grid's rows left
    };
    const Case cases[] = {
        {"dbgdOffense", "OffenseNo", "SELECT OffenseNo FROM tblOffense"},
        {"dbgdSuspect", "SequenceNo", "SELECT SequenceNo FROM tblPeople WHERE Type = 'O'"},
        {"dbgdComplainant", "SequenceNo", "SELECT SequenceNo FROM tblPeople WHERE Type = 'C'"},
        {"dbgdEnclosure", "EnclNo", "SELECT EnclNo FROM tblEnclosure"},
    };
    addReport([&](frmICRAdd* w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.grid);
            auto* g = w->findChild<DataGrid*>(c.grid);
            for (int row : {0, 1}) {
                User::typeInCell(g, row, g->column(c.number), QString::number(row + 1));
            }
            // The user stands in the second row and chooses the first by its selector.
            User::clickCell(g, 1, g->column(c.number));
            User::clickRowSelector(g, 0);
            User::nextDialog([](QWidget* d) {
                EXPECT_EQ(d->objectName(), "frmDele");
                User::press(d, "cmdOK");
            });
            User::key(g, Qt::Key_Delete);
        }
    });
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.sql), QStringList{"2"}) << c.grid;
}

// The property items close by their close box only: a value still being typed is stored, a code
// typed over another replaces it, and a code that is none of the list is refused and not shown.
TEST_F(TypingKept, ThePropertyItemsKeepWhatIsTypedWhenClosedByTheCloseBox) {
    const auto items = [&](frmICRAdd* w, const std::function<void(QWidget*, DataGrid*)>& act) {
        User::nextDialog([&](QWidget* offense) {
            ASSERT_EQ(offense->objectName(), "frmDOffense");
            User::nextDialog([&](QWidget* d) {
                act(d, d->findChild<DataGrid*>("grdProperty"));
                User::closeBox(d);
            });
            User::press(offense, "cmdOffense_1");
            User::press(offense, "cmdOK");
        });
        DataGrid* g = w->dbgdOffense;
        User::clickCell(g, 0, g->rowButtonColumn());
    };
    QString refused;
    addReport([&](frmICRAdd* w) {
        User::typeInCell(w->dbgdOffense, 0, w->dbgdOffense->column("OffenseNo"), "1");
        User::typeInCell(w->dbgdOffense, 0, w->dbgdOffense->column("OffenseCode"), "23C");
        items(w, [](QWidget*, DataGrid* g) {
            User::typeInCell(g, 0, g->column("PropertyCode"), "03");
            KeptTypeInto(g, 0, "Value", "100");
        });
        items(w, [&](QWidget* d, DataGrid* g) {
            User::typeInCell(g, 0, g->column("PropertyCode"), "04");
            KeptAnswer(refused);
            User::typeInCell(g, 0, g->column("PropertyCode"), "ZZ");
            KeptAnswered(refused);
            EXPECT_EQ(g->model()->index(0, g->column("PropertyCode")).data().toString(), "04");
        });
    });
    EXPECT_EQ(rows("SELECT PropertyCode, Value FROM tblProperty"), QStringList{"04|1000000"});
    EXPECT_EQ(refused, "Property Code must be chosen from the list.");
}

// The Loss Type cell takes a loss type of the offense by the first letters of its text; a text that
// begins none, its number too, is refused and not stored.
TEST_F(TypingKept, TheLossTypeCellTakesOnlyALossTypeOfItsList) {
    QString refused, shown;
    addReport([&](frmICRAdd* w) {
        DataGrid* offenses = w->dbgdOffense;
        User::typeInCell(offenses, 0, offenses->column("OffenseNo"), "1");
        User::typeInCell(offenses, 0, offenses->column("OffenseCode"), "23C");
        User::typeInCell(offenses, 0, offenses->column("AC"), "c");
        User::nextDialog([&](QWidget* offense) {
            User::nextDialog([&](QWidget* d) {
                auto* g = d->findChild<DataGrid*>("grdProperty");
                User::typeInCell(g, 0, g->column("PropertyCode"), "03");
                User::typeInCell(g, 0, g->column("Lost Type"), "s");
                User::typeInCell(g, 1, g->column("PropertyCode"), "04");
                KeptAnswer(refused);
                User::typeInCell(g, 1, g->column("Lost Type"), "7");
                KeptAnswered(refused);
                shown = g->model()->index(1, g->column("Lost Type")).data().toString();
                User::closeBox(d);
            });
            User::press(offense, "cmdOffense_1");
            User::press(offense, "cmdOK");
        });
        User::clickCell(offenses, 0, offenses->rowButtonColumn());
    });
    EXPECT_EQ(refused, "Loss Type must be chosen from the list.");
    EXPECT_EQ(shown, "");
    EXPECT_EQ(rows("SELECT PropertyCode, ifnull(LossType, '') FROM tblProperty ORDER BY PropertyCode"),
              QStringList({"03|7", "04|"}));
}

// Esc in a detail dialog in which something was typed asks before it drops it: No keeps the dialog
// with the text, Yes closes it and nothing of it is stored.
TEST_F(TypingKept, EscInADetailDialogAsksBeforeItDropsWhatWasTyped) {
    QStringList asked;
    QString kept;
    addReport([&](frmICRAdd* w) {
        DataGrid* g = w->dbgdComplainant;
        User::typeInCell(g, 0, g->column("SequenceNo"), "1");
        User::typeInCell(g, 0, g->column("LastName"), "COMPTON");
        User::nextDialog([&](QWidget* d) {
            auto* address = User::find<QLineEdit>(d, "txtComplainant_12");
            User::retype(address, "1 MAIN ST");
            for (const char* answer : {"cmdCancel", "cmdOK"}) {
                User::nextDialog([&asked, answer](QWidget* box) {
                    asked << User::text(box, "lblmsg");
                    User::press(box, answer);
                });
                User::key(d, Qt::Key_Escape);
                if (QString(answer) == "cmdCancel") {
                    EXPECT_TRUE(d->isVisible());
                    kept = address->text();
                }
            }
        });
        User::clickCell(g, 0, g->rowButtonColumn());
    });
    EXPECT_EQ(asked, QStringList({"Discard the change?", "Discard the change?"}));
    EXPECT_EQ(kept, "1 MAIN ST");
    EXPECT_EQ(rows("SELECT LastName, ifnull(Address, '') FROM tblPeople WHERE Type = 'C'"), QStringList{"COMPTON|"});
}

// A comment typed into the new line of the reviewing comments is stored when the dialog is closed
// by its close box; so is a row of the editor's grids when the editor is.
TEST_F(TypingKept, TheCloseBoxStoresTheCellBeingTyped) {
    addReport(
        [&](frmICRAdd* w) {
            User::nextDialog([](QWidget* d) {
                ASSERT_EQ(d->objectName(), "frmDetailReview");
                auto* g = d->findChild<DataGrid*>("dbgdComm");
                User::clickCell(g, 0, g->column("Comment"));
                User::keys(g, "LOOKS FINE");
                User::closeBox(d);
            });
            User::reveal(w->cmdOffender[4]);
            User::press(w->cmdOffender[4]);
            User::typeInCell(w->dbgdEnclosure, 0, w->dbgdEnclosure->column("EnclNo"), "1");
            User::keys(w->dbgdEnclosure, "SKETCH");
        },
        true);
    EXPECT_EQ(rows("SELECT Comment, Reviewer FROM tblReview"), QStringList{"LOOKS FINE|" + gUserName.left(7)});
    EXPECT_EQ(rows("SELECT EnclNo, Description FROM tblEnclosure"), QStringList{"1|SKETCH"});
}

// The notification counts are the report's notified victims and witnesses, never typed.
TEST_F(TypingKept, TheNotificationCountsCannotBeTyped) {
    addReport([&](frmICRAdd* w) {
        for (int box : {15, 16}) {
            EXPECT_FALSE(w->txtICR[box]->isEnabled()) << box;
            EXPECT_EQ(w->txtICR[box]->text(), "0") << box;
        }
    });
}

} // namespace
