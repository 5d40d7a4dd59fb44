/*
 * Drives the journal entry dialog through its own widgets and compares the JOURNAL rows left
 * behind with expected text. A test seeds rows and hands run() a lambda; run() opens a recordset,
 * queues the lambda and displays the dialog, and the lambda has to end by closing it. Mode 1
 * starts a new entry, mode 2 edits the row the recordset stands on. Stored rows are read once the
 * dialog has ended, while titles, visibility and memo texts are captured inside the lambda.
 */
#include "deskfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "logs/frmAddDesk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Memo 6 feeds the fifth column of a journal() line and memo 7 the sixth. An index without a memo
// gives null, so callers pass only these two.
QPlainTextEdit* Memo(QWidget* d, int index) {
    return d->findChild<QPlainTextEdit*>(QString("txtAdd_%1").arg(index));
}

// Typing and focus changes need an active window. A timeout is recorded without leaving the
// lambda, which therefore still reaches its closing click.
void DeskEntryActivate(QWidget* d) {
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
}

void ChooseQuickText(QWidget* d, const QString& code) {
    auto* combo = d->findChild<QComboBox*>("cmbAdd");
    // MatchFixedString compares the whole item without regard to case; an unknown code gives -1
    // and ends this helper, but not the lambda that called it.
    const int row = combo->findText(code, Qt::MatchFixedString);
    ASSERT_GE(row, 0) << code.toStdString();
    combo->setCurrentIndex(row);
    // Qt emits activated only for a choice by the user, so setCurrentIndex alone would not signal
    // a pick.
    emit combo->activated(row);
}

class DeskEntry : public DeskJournalTest {
protected:
    // Opens the entry dialog in the mode over every row in that order (in mode 2 on the row of
    // that incident); act drives it.
    void run(int mode, std::function<void(QWidget*)> act, const QString& onIncident = {},
             const QString& order = "JRN_DATE, JRN_TIME", const QString& nextBCN = " 0000042") {
        Recordset rs("select * from JOURNAL order by " + order);
        if (!onIncident.isEmpty()) {
            ASSERT_TRUE(rs.Find("INCIDENT", Recordset::FindOp::Equal, onIncident));
        }
        // Queued before Display, which returns only after the dialog has been closed.
        expectDialog(std::move(act));
        frmAddDesk dialog(nextBCN);
        setClock();
        dialog.Display(&rs, mode);
        ASSERT_TRUE(Modal::allDone());
    }
};

TEST_F(DeskEntry, ANewEntryStoresItsDefaultsOnOkAndNothingOnCancelOrEsc) {
    // Each case holds its name, gUseBCN, the expected row (empty for none) and the way the dialog
    // is closed. The row reads date, time, BCN, number, incident and action, with <null> for a
    // column without a value.
    const QList<std::tuple<QString, bool, QString, std::function<void(QWidget*)>>> cases = {
        {"OK with BCNs", true, "2024-05-01|1899-12-30 09:15:30| 0000042|<null>|<null>|<null>",
         [](QWidget* d) { Modal::click(d, "cmdOK"); }},
        {"close box with BCNs", true, "2024-05-01|1899-12-30 09:15:30| 0000042|<null>|<null>|<null>",
         [](QWidget* d) { d->close(); }},
        {"OK without BCNs", false, "2024-05-01|1899-12-30 09:15:30|<null>|<null>|<null>|<null>",
         [](QWidget* d) { Modal::click(d, "cmdOK"); }},
        {"Cancel", true, "", [](QWidget* d) { Modal::click(d, "cmdCancel"); }},
        {"Esc", true, "", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const auto& [name, useBCN, row, close] : cases) {
        SCOPED_TRACE(name.toStdString());
        // The cases share one table, so a row left by the previous one would spoil the comparison.
        ExecuteSQL("DELETE FROM JOURNAL");
        gUseBCN = useBCN;
        QString title;
        run(1, [&](QWidget* d) {
            title = d->windowTitle();
            close(d);
        });
        EXPECT_EQ(title, "New Entry");
        EXPECT_EQ(journal(), row.isEmpty() ? QStringList{} : QStringList{row});
    }
}

TEST_F(DeskEntry, TheBCNBoxTakesTheLeadingCharacterAndTheHiddenCodeBoxKeepsTheStoredBCN) {
    gUseBCN = true;
    run(1, [&](QWidget* d) {
        DeskEntryActivate(d);
        auto* bcn = d->findChild<QLineEdit*>("txtAdd_2");
        bcn->setFocus();
        // Lets pending events run, so that entering the box is finished before the key arrives.
        QTest::qWait(0);
        QTest::keyClicks(bcn, "x");
        Modal::click(d, "cmdOK");
    });
    // The proposed BCN " 0000042" begins with a blank; the typed x replaces just that, in upper
    // case, and the seven digits stay.
    EXPECT_EQ(journal().value(0).section('|', 2, 2), "X0000042");

    gUseBCN = false; // and no status codes: neither box shows
    seedJournal({{"2024-05-02", "08:00:00", "S", "", "EDITED", ""}});
    bool codeShown = true;
    run(
        2,
        [&](QWidget* d) {
            // isVisible is true only while the dialog itself is shown, so it has to be sampled in
            // here.
            codeShown =
                d->findChild<QLineEdit*>("txtAdd_8")->isVisible() || d->findChild<QLineEdit*>("txtAdd_2")->isVisible();
            DeskEntryActivate(d);
            QTest::keyClicks(Memo(d, 7), "DONE");
            Modal::click(d, "cmdOK");
        },
        "EDITED");
    EXPECT_FALSE(codeShown);
    // Row 0 is the entry stored in the first half, hence value(1). The S must survive although no
    // visible box held it.
    EXPECT_EQ(journal().value(1), "2024-05-02|1899-12-30 08:00:00|S|<null>|EDITED|DONE");
}

TEST_F(DeskEntry, QuickTextGoesIntoTheMemoLastEnteredBehindALineBreak) {
    seedDeskQuickText({{"GATE", "GATE CHECK\r\n"}, {"CALL", "CALLED"}});
    seedJournal({{"2024-05-01", "08:00:00", "", "", "FIRST", "DONE"}, {"2024-05-01", "09:00:00", "", "", "", ""}});
    QStringList codes, shown;
    run(
        2,
        [&](QWidget* d) {
            DeskEntryActivate(d);
            auto* combo = d->findChild<QComboBox*>("cmbAdd");
            for (int i = 0; i < combo->count(); ++i)
                codes << combo->itemText(i);
            // No memo has been entered yet, and the text lands in memo 6; once memo 7 has had the
            // focus, CALL goes there.
            ChooseQuickText(d, "GATE");
            Memo(d, 7)->setFocus();
            QTest::qWait(0);
            ChooseQuickText(d, "CALL");
            shown << Memo(d, 6)->toPlainText() << Memo(d, 7)->toPlainText();
            Modal::click(d, "cmdNext");
            // After Next the target is memo 6 again, although memo 7 was entered last on the
            // previous row. An empty memo gets no line break in front: "CALLED", not "\nCALLED".
            ChooseQuickText(d, "CALL");
            shown << Memo(d, 6)->toPlainText() << Memo(d, 7)->toPlainText();
            Modal::click(d, "cmdOK");
        },
        "FIRST");
    EXPECT_EQ(codes, (QStringList{"CALL", "GATE"}));
    EXPECT_EQ(shown, (QStringList{"FIRST\nGATE CHECK", "DONE\nCALLED", "CALLED", ""}));
    // The memos show a break as \n but it is stored as \r\n. The break that ends the GATE text is
    // dropped.
    EXPECT_EQ(journal(), (QStringList{"2024-05-01|1899-12-30 08:00:00|<null>|<null>|FIRST\r\nGATE CHECK|DONE\r\nCALLED",
                                      "2024-05-01|1899-12-30 09:00:00|<null>|<null>|CALLED|<null>"}));
}

TEST_F(DeskEntry, ALockedRowReachedByNextIsNotRewritten) {
    seedJournal(
        {{"2024-05-01", "09:00:00", "", "", "OPEN", ""}, {"2024-04-30", "10:00:00", "", "", "LOCKED\nROW", ""}});
    // The lock lies between the rows: 2024-05-01 09:00 may still change, 2024-04-30 10:00 may not.
    // Descending order makes Next go from the first to the second.
    SetLock("2024-05-01", "08:00");
    run(
        2,
        [&](QWidget* d) {
            DeskEntryActivate(d);
            QTest::keyClicks(Memo(d, 7), "SEEN");
            answer();
            Modal::click(d, "cmdNext");
            d->close();
        },
        "OPEN", "JRN_DATE DESC");
    EXPECT_EQ(notices, (QList<Notice>{{"Data Alert", "Changes not permitted prior to 2024/05/01 08:00.", 4210}}));
    // The bare \n is the proof: a row written back from its memo would come out with \r\n.
    EXPECT_EQ(journal(), (QStringList{"2024-05-01|1899-12-30 09:00:00|<null>|<null>|OPEN|SEEN",
                                      "2024-04-30|1899-12-30 10:00:00|<null>|<null>|LOCKED\nROW|<null>"}));
}

TEST_F(DeskEntry, ARowDeletedMeanwhileIsToldAsADataAlert) {
    seedJournal({{"2024-05-01", "09:00:00", "", "", "GONE", ""}});
    run(
        2,
        [&](QWidget* d) {
            DeskEntryActivate(d);
            QTest::keyClicks(Memo(d, 7), "LATE");
            {
                // The handle lives in its own block because Qt wants no QSqlDatabase copy left
                // when a connection is removed.
                const QSqlDatabase other = OpenConnection("other", gDbPath);
                ExecuteSQL("DELETE FROM JOURNAL", {}, other);
            }
            CloseConnection("other");
            answer();
            Modal::click(d, "cmdOK");
        },
        "GONE");
    EXPECT_EQ(notices, (QList<Notice>{{"Data Alert", "The record has been deleted by another user.", 4210}}));
    // The late save must not bring the deleted row back.
    EXPECT_TRUE(journal().isEmpty());
}

} // namespace
