// Text that reaches a box of the incident report editor by any road meets the box's rule: typed,
// pasted, dropped or middle-clicked; a drop takes nothing away from the box it came from; a pick
// list checks what it holds each time it is left.
#include "icradd.h"
#include "support/discardanswer.h"
#include "support/runningprogram.h"
#include "support/typingover.h"

#include "core/ui/DataGrid.h"
#include "icr/editor/frmICRAdd.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class ArrivingText : public RunningProgram {
protected:
    void beforeStart() override {
        store("DELETE FROM STATUS");
        store("INSERT INTO STATUS (CODE, TEXT) VALUES ('A', 'ACTIVE'), ('C', 'CLOSED')");
    }
};

// The ways in which a text comes into a box without being typed.
enum class Road { Paste, Drop, Selection };

// Puts the text into the box (the control under the pointer for a drop or a middle-click, the one
// with the focus for Ctrl+V) by the road.
void Arrive(Road road, QWidget* box, const QString& text) {
    switch (road) {
    case Road::Paste:
        QGuiApplication::clipboard()->setText(text);
        User::key(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::Drop:
        EXPECT_EQ(User::drop(box, text), Qt::CopyAction);
        break;
    case Road::Selection:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        User::middleClick(box);
        break;
    }
}

// The one-line ORI box, the Status code drop-down and the SSN and first-name cells of the
// complainant grid take of an arriving text only what typing could have put there: their
// characters, in capitals where they ask for them, the first line, cut at their length.
TEST_F(ArrivingText, TextArrivingByAnyRoadIsFilteredAndCutByTheBoxRule) {
    QList<Road> roads{Road::Paste, Road::Drop};
    // The middle-click pastes the window system's selection where the platform keeps one.
    if (QGuiApplication::clipboard()->supportsSelection())
        roads << Road::Selection;
    for (Road road : roads) {
        SCOPED_TRACE(int(road));
        store("DELETE FROM tblPeople");
        store("DELETE FROM tblICR");
        AddIcrReport([&](frmICRAdd* w) {
            User::reveal(w->txtICR[0]);
            User::type(w->txtICR[0], "");
            while (!w->txtICR[0]->text().isEmpty())
                User::key(w->txtICR[0], Qt::Key_Backspace);
            Arrive(road, w->txtICR[0], "n12/34-5678xyz\nsecond line");
            User::reveal(w->cmbICR[0]);
            User::press(w->cmbICR[0]->lineEdit());
            Arrive(road, w->cmbICR[0]->lineEdit(), "c\nsecond line");
            User::key(w->cmbICR[0], Qt::Key_Tab);
            DataGrid* g = w->dbgdComplainant;
            User::reveal(g);
            User::typeInCell(g, 0, g->column("SequenceNo"), "1");
            const std::pair<const char*, QString> cells[] = {{"SSN", "12a-34b5"},
                                                             {"FirstName", "Zo😀e" + QString(64, 'x')}};
            for (const auto& [column, text] : cells) {
                User::clickCell(g, 0, g->column(column));
                User::key(g, Qt::Key_F2);
                Arrive(road, QApplication::focusWidget(), text);
                User::key(g, Qt::Key_Return);
            }
        });
        EXPECT_EQ(rows("SELECT ORI, ICRstatus FROM tblICR"), QStringList{"N12345678|C"});
        EXPECT_EQ(rows("SELECT SSN, FirstName FROM tblPeople"), QStringList{"12-345|Zo😀e" + QString(25 - 5, 'x')});
    }
}

// Narrative text dragged onto the Reporting Official box is copied there, as much as the box
// holds, also where the drag proposes a move: the narrative keeps it and is stored whole.
TEST_F(ArrivingText, ADropFromTheNarrativeLeavesTheNarrativeWhole) {
    const QString narrative = QString("The patrol found the gate open. ").repeated(40).trimmed();
    AddIcrReport([&](frmICRAdd* w) {
        User::reveal(w->txtNarrative);
        User::type(w->txtNarrative, narrative);
        User::reveal(w->cmbICR[4]);
        EXPECT_EQ(User::drop(w->cmbICR[4]->lineEdit(), narrative, Qt::ShiftModifier), Qt::CopyAction);
        EXPECT_EQ(w->txtNarrative->toPlainText(), narrative);
    });
    EXPECT_EQ(rows("SELECT Narrative, OfficialReporting FROM tblICR"),
              QStringList{narrative + "|" + narrative.left(50)});
}

// A wrong code typed into a filled drop-down is refused when the box is left, also after Esc was
// answered No to "Discard the change?"; the box keeps its code.
TEST_F(ArrivingText, AWrongCodeIsRefusedAfterTheDiscardQuestionWasAnsweredNo) {
    QString refused;
    AddIcrReport([&](frmICRAdd* w) {
        QComboBox* status = w->cmbICR[0];
        User::reveal(status);
        ClickAndType(status, "c");
        User::key(status, Qt::Key_Tab);
        ClickAndType(status, "z");
        AnswerDiscard(false);
        User::key(status, Qt::Key_Escape);
        OverAnswer(refused);
        User::key(status, Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 5000)) << "no message";
        EXPECT_EQ(status->currentText(), "C");
    });
    EXPECT_EQ(refused, "Status code must be chosen from the list.");
    EXPECT_EQ(rows("SELECT ICRstatus FROM tblICR"), QStringList{"C"});
}

// A click into the filled box that has the focus as the editor opens selects its text, so that
// the letter typed next replaces it.
TEST_F(ArrivingText, AClickIntoTheBoxFocusedAtOpeningSelectsItsText) {
    store("INSERT INTO tblICR (IncidNo, ORI, ReportType, ICRstatus) VALUES ('240001200001', '000000000', 1, 'A')");
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    QString focused;
    User::nextDialog([&](QWidget* d) {
        auto* w = qobject_cast<frmICRAdd*>(d);
        ASSERT_NE(w, nullptr);
        QTest::qWait(50);
        QWidget* focus = w->focusWidget();
        focused = focus ? focus->objectName() : QString();
        if (auto* combo = qobject_cast<QComboBox*>(focus)) {
            User::press(combo->lineEdit());
            User::keys(combo, "c");
            User::key(combo, Qt::Key_Tab);
        }
        User::reveal(w->cmdOK);
        User::press(w->cmdOK);
    });
    User::press(list, "cmdEdit");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(focused, "cmbICR_0");
    EXPECT_EQ(rows("SELECT ICRstatus FROM tblICR"), QStringList{"C"});
}

// An enclosure number above what its column holds is refused with a message naming it, the cell
// keeps what it held, and the editor is left with the number corrected.
TEST_F(ArrivingText, AnEnclosureNumberAboveTheColumnIsRefused) {
    QString refused;
    AddIcrReport([&](frmICRAdd* w) {
        DataGrid* g = w->dbgdEnclosure;
        User::reveal(g);
        OverAnswer(refused);
        User::typeInCell(g, 0, g->column("EnclNo"), "99999");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 5000)) << "no message";
        User::typeInCell(g, 0, g->column("EnclNo"), "32767");
        User::typeInCell(g, 0, g->column("Description"), "photos");
    });
    EXPECT_EQ(refused, "Enclosure # must be a number from 0 to 32767.");
    EXPECT_EQ(rows("SELECT EnclNo, Description FROM tblEnclosure"), QStringList{"32767|photos"});
}

// A text that is no date, dropped into the start date box, is refused with the date message when
// the editor is confirmed by OK or its close box: the editor stays open on the box and stores
// nothing until the date is corrected; Esc still leaves after "Discard the change?".
TEST_F(ArrivingText, ADroppedTextThatIsNoDateIsRefusedAtConfirming) {
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        store("DELETE FROM tblICR");
        QString refused;
        AddIcrReport(
            [&](frmICRAdd* w) {
                QLineEdit* start = w->txtICR1[2];
                User::reveal(start);
                User::retype(start, "");
                User::key(start, Qt::Key_Delete);
                User::key(start, Qt::Key_Tab);
                QTest::qWait(20);
                EXPECT_EQ(User::drop(start, "2026/13/45"), Qt::CopyAction);
                EXPECT_EQ(start->displayText(), "2026/13/45");
                OverAnswer(refused);
                if (byCloseBox) {
                    User::closeBox(w);
                } else {
                    User::reveal(w->cmdOK);
                    User::press(w->cmdOK);
                }
                EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 5000)) << "no message";
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(w->focusWidget(), start);
                EXPECT_EQ(start->displayText(), "2026/13/45");
                User::reveal(start);
                User::retype(start, "20260105");
            },
            byCloseBox);
        EXPECT_TRUE(refused.startsWith("Incorrect date or format.")) << refused.toStdString();
        EXPECT_EQ(rows("SELECT date(StartDate) FROM tblICR"), QStringList{"2026-01-05"});
    }
    store("DELETE FROM tblICR");
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    User::nextDialog([&](QWidget* d) {
        auto* w = qobject_cast<frmICRAdd*>(d);
        ASSERT_NE(w, nullptr);
        User::reveal(w->txtICR1[2]);
        User::drop(w->txtICR1[2], "2026/13/45");
        AnswerDiscard(true);
        User::key(w->txtICR1[2], Qt::Key_Escape);
    });
    User::press(list, "cmdAdd");
    EXPECT_TRUE(User::dialogsDone());
}

// The Reporting Official drop-down has no rule of its own: a pasted text reaches it as its first
// line, without control characters.
TEST_F(ArrivingText, APasteIntoABoxWithoutItsOwnRuleTakesTheFirstLineWithoutControlCharacters) {
    AddIcrReport([&](frmICRAdd* w) {
        User::reveal(w->cmbICR[4]);
        User::retype(w->cmbICR[4]->lineEdit(), "");
        Arrive(Road::Paste, w->cmbICR[4]->lineEdit(), "Lt\tSmith\x01\nsecond line");
        User::key(w->cmbICR[4], Qt::Key_Tab);
    });
    EXPECT_EQ(rows("SELECT OfficialReporting FROM tblICR"), QStringList{"LtSmith"});
}

} // namespace
