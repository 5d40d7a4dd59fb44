// What a typist corrects in the incident report editor is kept: a drop-down box typed over takes
// the row typed and refuses a text that is none of its rows, keeping its value and the focus.
#include "support/runningprogram.h"
#include "icradd.h"
#include "support/typingover.h"

#include "core/ui/DataGrid.h"
#include "icr/editor/frmICRAdd.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

class TypingOver : public RunningProgram {
protected:
    void beforeStart() override {
        store("INSERT INTO LOCATION (CODE, PLACE) VALUES ('GT', 'MAIN GATE'), ('HQ', 'HEADQUARTERS')");
        store("INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('NAVSTA NORFOLK', '12345'), ('NAVSTA MAYPORT', '23456'), "
              "('USS TEST', 'B200')");
        store("INSERT INTO OFFICER (LNAME, FNAME, MI, RATE, DUTYSTN, BadgeNo, SUPER) VALUES "
              "('JONES', 'MARY', 'R', 'MA2', 'USS TEST', 'B2', 0), "
              "('SMITH', 'AL', 'Q', 'MA1', 'NAVSTA NORFOLK', 'S1', 0), "
              "('WHITE', 'ANN', 'B', 'MA3', 'NAVSTA MAYPORT', 'W1', 0), "
              "('WHITE', 'BOB', 'C', 'MA3', 'USS TEST', 'W2', 0)");
    }
};

// Typed over in the report's section and in a detail dialog.
TEST_F(TypingOver, ADropDownBoxTypedOverTakesTheRowTypedOrKeepsItsValue) {
    AddIcrReport([&](frmICRAdd* w) {
        User::reveal(w->cmbICR[1]);
        TypeOverABox(w->cmbICR[1], "HQ: HEADQUARTERS", "GT: MAIN GATE",
                     "General incident location must be chosen from the list.");
        User::typeInCell(w->dbgdVictim, 0, w->dbgdVictim->column("SequenceNo"), "1");
        User::nextDialog([](QWidget* d) {
            ASSERT_EQ(d->objectName(), "frmDVictim");
            auto* type = User::find<QComboBox>(d, "cmbVictim_0");
            User::choose(type, "Business");
            User::key(type, Qt::Key_Tab);
            TypeOverABox(type, "Individual", "Business", "Victim Type must be chosen from the list.");
            User::press(d, "cmdOK");
        });
        User::clickCell(w->dbgdVictim, 0, w->dbgdVictim->rowButtonColumn());
    });
    EXPECT_EQ(rows("SELECT ICRlocation FROM tblICR"), QStringList{"HQ"});
    EXPECT_EQ(rows("SELECT OtherType FROM tblPeople WHERE Type = 'V'"), QStringList{"I"});
}

const char* const kDutyGrids[][2] = {
    {"dbgdComplainant", "C"}, {"dbgdVictim", "V"}, {"dbgdWitness", "W"}, {"dbgdSuspect", "O"}, {"dbgdOfficer", "P"}};

// A duty station typed in a person or officer grid that names a row of the list whole, letter case
// aside, is stored as the list holds it, with its UIC; any other, one that only begins a row
// included, is stored as typed, with no UIC.
TEST_F(TypingOver, ATypedDutyStationTakesItsRowOfTheListWithItsUic) {
    const QStringList typed{"navsta n", "usS test", "uss", "navsta", "pier 9"};
    const QStringList stored{"1|navsta n|", "2|USS TEST|B200", "3|uss|", "4|navsta|", "5|pier 9|"};
    AddIcrReport([&](frmICRAdd* w) {
        for (const auto& [grid, type] : kDutyGrids) {
            auto* g = w->findChild<DataGrid*>(grid);
            for (int row = 0; row < typed.size(); ++row) {
                User::typeInCell(g, row, g->column("SequenceNo"), QString::number(row + 1));
                User::typeInCell(g, row, g->column("DutyStation"), typed[row]);
            }
        }
    });
    for (const auto& [grid, type] : kDutyGrids)
        EXPECT_EQ(rows("SELECT SequenceNo, DutyStation, ifnull(UIC, '') FROM tblPeople WHERE Type = ? "
                       "ORDER BY SequenceNo",
                       {type})
                      .join(" / ")
                      .toStdString(),
                  stored.join(" / ").toStdString())
            << grid;
}

// A saved row's duty station retyped as one that the list lacks no longer keeps the UIC of the
// station it replaces.
TEST_F(TypingOver, ADutyStationRetypedAsOneTheListLacksEmptiesTheUic) {
    const qint64 id = store("INSERT INTO tblICR (IncidNo, ORI, ReportType) VALUES ('240001200001', '000000000', 1)");
    for (const auto& [grid, type] : kDutyGrids)
        store("INSERT INTO tblPeople (IncidID, Type, SequenceNo, LastName, DutyStation, UIC) "
              "VALUES (?, ?, '1', 'DOE', 'USS TEST', '54321')",
              {id, type});
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    User::nextDialog([&](QWidget* d) {
        auto* w = qobject_cast<frmICRAdd*>(d);
        ASSERT_NE(w, nullptr);
        for (const auto& [grid, type] : kDutyGrids) {
            auto* g = w->findChild<DataGrid*>(grid);
            User::typeInCell(g, 0, g->column("DutyStation"), "FLEET HQ");
        }
        User::reveal(w->cmdOK);
        User::press(w->cmdOK);
    });
    User::press(list, "cmdEdit");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(rows("SELECT Type, DutyStation, ifnull(UIC, '') FROM tblPeople ORDER BY Type").join(" / ").toStdString(),
              "C|FLEET HQ| / O|FLEET HQ| / P|FLEET HQ| / V|FLEET HQ| / W|FLEET HQ|");
}

// A last name typed in the officer grid that is the whole last name of exactly one officer of the
// list, letter case aside, fills the row as a pick from the list does; a name that only begins one,
// or that several officers bear, stays as typed with the other cells typed. A pick fills the row
// from the officer picked.
TEST_F(TypingOver, ATypedLastNameOfOneOfficerFillsTheRow) {
    AddIcrReport([&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOfficer;
        const QStringList typed{"jo", "smith", "SMIT", "white"};
        for (int row = 0; row < typed.size(); ++row) {
            User::typeInCell(g, row, g->column("SequenceNo"), QString::number(row + 1));
            User::keys(g, typed[row]);
            User::key(g, Qt::Key_Return);
            if (typed[row] == "SMIT") {
                User::keys(g, "PIETER");
                User::key(g, Qt::Key_Return);
            }
        }
        User::typeInCell(g, 4, g->column("SequenceNo"), "5");
        User::key(g, Qt::Key_F2);
        auto* box = qobject_cast<QComboBox*>(g->indexWidget(g->currentIndex()));
        ASSERT_NE(box, nullptr);
        User::choose(box, "WHITE  BOB  C  MA3  USS TEST  W2");
        User::key(box, Qt::Key_Return);
    });
    EXPECT_EQ(rows("SELECT SequenceNo, LastName, ifnull(FirstName, ''), ifnull(MiddleName, ''), ifnull(Grade, ''), "
                   "ifnull(DutyStation, ''), ifnull(BadgeNo, ''), ifnull(UIC, '') FROM tblPeople WHERE Type = 'P' "
                   "ORDER BY SequenceNo")
                  .join(" / ")
                  .toStdString(),
              "1|jo|||||| / 2|SMITH|AL|Q|MA1|NAVSTA NORFOLK|S1|12345 / 3|SMIT|PIETER||||| / 4|white|||||| / "
              "5|WHITE|BOB|C|MA3|USS TEST|W2|B200");
}

// A text pasted into a box or a cell with Ctrl+V is taken as if typed: cut at the limit, in
// capitals, only the characters that the box or cell takes.
TEST_F(TypingOver, APasteIsTakenAsTyped) {
    const auto paste = [](QWidget* at, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        User::key(at, Qt::Key_V, Qt::ControlModifier);
    };
    AddIcrReport([&](frmICRAdd* w) {
        // A full box takes no key, typed or pasted: the user empties it first.
        User::type(w->txtICR[0], "");
        for (int i = 0; i < 9; ++i)
            User::key(w->txtICR[0], Qt::Key_Backspace);
        // The box's own context menu pastes as Ctrl+V does.
        QGuiApplication::clipboard()->setText("n1234-5678xyz");
        User::contextMenu(w->txtICR[0], "Paste");
        User::key(w->txtICR[0], Qt::Key_Tab);
        DataGrid* g = w->dbgdComplainant;
        User::typeInCell(g, 0, g->column("SequenceNo"), "1");
        User::clickCell(g, 0, g->column("SSN"));
        User::key(g, Qt::Key_F2);
        paste(g, "12a-34b5");
        User::key(g, Qt::Key_Return);
        User::key(g, Qt::Key_F2);
        paste(g, QString(300, 'L') + "\nMORE");
        User::key(g, Qt::Key_Return);
    });
    EXPECT_EQ(rows("SELECT ORI FROM tblICR"), QStringList{"N12345678"});
    EXPECT_EQ(rows("SELECT SSN, LastName FROM tblPeople"), QStringList{"12-345|" + QString(25, 'L')});
}

// After a refused code the user stands in its cell: the correction goes there, and the values
// typed after it go to their own cells.
TEST_F(TypingOver, TheCorrectionOfARefusedCodeGoesIntoItsCell) {
    QString refused;
    AddIcrReport([&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOffense;
        User::typeInCell(g, 0, g->column("OffenseNo"), "1");
        OverAnswer(refused);
        User::keys(g, "q");
        User::key(g, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 5000)) << "no message";
        User::keys(g, "s");
        User::key(g, Qt::Key_Return);
        User::keys(g, "23c");
        User::key(g, Qt::Key_Return);
    });
    EXPECT_EQ(refused.toStdString(), "Statutory Basis must be chosen from the list.");
    EXPECT_EQ(rows("SELECT OffenseNo, Basis, OffenseCode, ifnull(OffenseDescription, '') FROM tblOffense"),
              QStringList{"1|S|23C|Shoplifting"});
}

// Answers each message box as it comes, No to the supplemental question, up to the one saying that
// the report closes without saving.
void AnswerUntilClosed(QStringList& shown) {
    User::nextDialog([&shown](QWidget* box) {
        const QString message = User::text(box, "lblmsg");
        shown << message;
        if (message != "This report is closed without saving its changes." && shown.size() < 5)
            AnswerUntilClosed(shown);
        User::press(box, message == "Is this a supplemental report?" ? "cmdCancel" : "cmdOK");
    });
}

// A new report whose number was changed to that of another Initial report is left by Cancel and by
// the close box, after the messages, and the number is not stored.
TEST_F(TypingOver, ANewReportWithANumberInUseCanBeLeft) {
    store("INSERT INTO tblICR (IncidNo, ORI, ReportType) VALUES ('240001200001', '000000000', 1)");
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
        QStringList shown;
        User::menu("VORNA/ICRs...");
        QWidget* list = User::activeWindow();
        User::nextDialog([&](QWidget* d) {
            auto* w = qobject_cast<frmICRAdd*>(d);
            ASSERT_NE(w, nullptr);
            User::retype(w->txtICR[1], "240001200001");
            AnswerUntilClosed(shown);
            if (byCloseBox) {
                User::closeBox(w);
            } else {
                User::reveal(w->cmdCancel);
                User::press(w->cmdCancel);
            }
        });
        User::press(list, "cmdAdd");
        EXPECT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown.join(" / ").toStdString(),
                  "Is this a supplemental report? / [240001200001] is already in use.\r\nThis ICR must be "
                  "supplemental / This report is closed without saving its changes.");
        EXPECT_EQ(rows("SELECT count(*) FROM tblICR WHERE IncidNo = '240001200001'"), QStringList{"1"});
    }
}

} // namespace
