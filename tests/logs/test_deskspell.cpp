/*
 * Drives the desk journal's spell check over a chosen period and compares the stored rows before
 * and after it. Each answer to a dialog is queued before the click that opens the first one, so
 * the queue has to follow the order in which the dialogs appear.
 */
#include "deskfixture.h"
#include "support/modal.h"

#include "core/ui/ListWindow.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/spellhost.h"

#include <QFile>

namespace {

class DeskSpell : public DeskJournalTest {
protected:
    void SetUp() override {
        DeskJournalTest::SetUp();
        // The checker gets this copy as its custom dictionary, so CUSTOM0.DIC is not the file it
        // is pointed at.
        QFile::copy(folder->file("CUSTOM0.DIC"), folder->file("custom.dic"));
        VSSpell1().setCustomDictionary(folder->file("custom.dic"));
        Modal::leaveAlone("frmAddDesk"); // its pass opens the checker's questions itself
    }
    void question(const QString& word, const QString& changeTo) {
        Modal::next([=](QWidget* d) {
            EXPECT_EQ(Modal::text(d, "txtWord"), word);
            Modal::setText(d, "txtChangeTo", changeTo);
            Modal::click(d, "cmdChange");
        });
    }
};

TEST_F(DeskSpell, ThePassOverAPeriodCorrectsBothMemosOfEachEntry) {
    seedJournal({{"2024-04-30", "08:00:00", "", "", "gate chekc", "calld base"},
                 {"2024-04-30", "09:00:00", "", "", "", ""},
                 {"2024-05-01", "08:00:00", "", "", "not chekced today", ""}});
    ListWindow* w = openDesk();
    Modal::press("cmdOK_3"); // yesterday, the whole day
    // The incident is asked about before the action. "chekced" gets no question because its entry
    // of 2024-05-01 lies outside the period.
    question("chekc", "check");
    question("calld", "called");
    click(w, "cmdSpell");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(journal(), (QStringList{"2024-04-30|1899-12-30 08:00:00|<null>|<null>|gate check|called base",
                                      "2024-04-30|1899-12-30 09:00:00|<null>|<null>|<null>|<null>",
                                      "2024-05-01|1899-12-30 08:00:00|<null>|<null>|not chekced today|<null>"}));
}

} // namespace
