/*
 * Runs the spell check from the log's list window and reads back the messages it leaves in
 * COMMLOG. A test seeds rows, opens the log and calls check(), which queues the answer to the
 * period dialog, then the test's own answers, and only then clicks the button that sets them off.
 * question() answers the checker and also notes each word in asked, so the order and number of
 * questions can be compared.
 */
#include "logfixture.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/ui/ListWindow.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/spellhost.h"

#include <QApplication>
#include <QFile>

namespace {

class CommLogSpell : public CommLogTest {
protected:
    void SetUp() override {
        CommLogTest::SetUp();
        // The checker is given a copy in the test's folder, so words added to it would not reach
        // CUSTOM0.DIC.
        QFile::copy(folder->file("CUSTOM0.DIC"), folder->file("custom.dic"));
        VSSpell1().setCustomDictionary(folder->file("custom.dic"));
        Clock::setNow(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
        Modal::leaveAlone("frmAddCommLog"); // its pass opens the checker's questions itself
    }
    // Runs Check over today's period, the period dialog's proposal; `then` queues what follows.
    void check(ListWindow* w, const std::function<void()>& then) {
        Modal::press("cmdOK_3");
        then();
        click(w, "cmdSpell");
        ASSERT_TRUE(Modal::allDone());
    }
    // Answers the spell checker's question about the word: changes it, or cancels the check.
    void question(const QString& word, const QString& changeTo = {}) {
        // Word and replacement are captured by value because the answer runs after question() has
        // returned.
        Modal::next([=, this](QWidget* d) {
            asked << Modal::text(d, "txtWord");
            EXPECT_EQ(Modal::text(d, "txtWord"), word);
            if (changeTo.isEmpty())
                return Modal::click(d, "cmdCancel");
            Modal::setText(d, "txtChangeTo", changeTo);
            Modal::click(d, "cmdChange");
        });
    }
    QStringList messages() {
        QStringList texts;
        // Takes everything from the fifth field on, so a "|" inside a message would not cut it
        // short.
        for (const QString& row : stored())
            texts << row.section('|', 4);
        return texts;
    }
    QStringList asked;
};

// The empty message and the entry of the day before raise no question. Changing "Gaurd" to "GAURD"
// leaves the row as it was. The fourth question is cancelled, so "mispeled" is never asked about.
TEST_F(CommLogSpell, ThePassStoresEachCorrectionAtOnceAndKeepsThemWhenCancelled) {
    seed({{"2024-05-01", "08:00:00", "", "", "incidnet logged"},
          {"2024-05-01", "08:10:00", "", "", ""},
          {"2024-05-01", "08:20:00", "", "", "Gaurd post quiet"},
          {"2024-05-01", "08:30:00", "", "", "Call recieved"},
          {"2024-05-01", "08:40:00", "", "", "Patrol at the gaet"},
          {"2024-05-01", "08:50:00", "", "", "Another mispeled"},
          {"2024-04-30", "08:00:00", "", "", "Outsid the period"}});
    SetLock("2024-05-02", "00:00"); // the pass checks locked entries as well
    ListWindow* w = openLog();
    check(w, [this] {
        question("incidnet", "incident");
        question("Gaurd", "GAURD"); // a change of letter case only
        question("recieved", "received");
        question("gaet");
    });
    EXPECT_EQ(asked, (QStringList{"incidnet", "Gaurd", "recieved", "gaet"}));
    EXPECT_EQ(messages(), (QStringList{"incident logged", "<null>", "Gaurd post quiet", "Call received",
                                       "Patrol at the gaet", "Another mispeled", "Outsid the period"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CommLogSpell, APeriodWithoutEntriesIsTold) {
    seed({{"2024-04-30", "08:00:00", "", "", "Yesterday"}});
    ListWindow* w = openLog();
    check(w, [this] { answer(); });
    EXPECT_EQ(notices, (QList<Notice>{{"Spell Check", "Date not found.", 4100}}));
}

} // namespace
