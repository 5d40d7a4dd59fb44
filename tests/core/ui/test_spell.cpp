/*
 * Runs the spell check on real edit boxes and plays the user's part in its dialogs. DoSpellCheck
 * asks about one word at a time and then shows a finish box, so a test queues one handler per
 * expected dialog, in the order they will open, before it starts the check. answer() and
 * expectFinished() queue such handlers and record what they see in the fixture's fields. The
 * checker from VSSpell1() keeps its settings between calls, so SetUp sets the dictionary and the
 * add permission anew for each test.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/data/textfile.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/spellhost.h"
#include "core/ui/textcontrol.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

class SpellTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        QFile::copy(folder->file("CUSTOM0.DIC"), folder->file("custom.dic"));
        VSSpell1().setCustomDictionary(folder->file("custom.dic"));
        VSSpell1().setAddAllowed(true);
        // A box in a hidden window could not take the focus, which the check needs.
        window.show();
    }

    template <class Box> Box* box(const QString& text) {
        auto* b = new Box(&window);
        b->setObjectName("txtNarrative");
        SetControlText(b, text);
        // The window is already visible, so a child added now stays hidden until it is shown
        // itself.
        b->show();
        return b;
    }

    // Answers the question about the expected word: records the box's text and selection while the
    // question is open, then presses the button (after typing the replacement, if any).
    void answer(const QString& expectedWord, const QString& button, const QString& changeTo = {}) {
        // The arguments are copied because the handler runs after answer() has returned.
        // currentBox is read through this when the dialog opens, so it need only be set before the
        // check starts.
        Modal::next([=, this](QWidget* d) {
            EXPECT_EQ(Modal::text(d, "txtWord"), expectedWord);
            asked.append(expectedWord);
            shownDuringQuestion.append(currentBox ? ControlText(currentBox) : QString());
            if (auto* line = qobject_cast<QLineEdit*>(currentBox))
                selections.append(line->selectedText());
            else if (auto* edit = qobject_cast<QTextEdit*>(currentBox))
                selections.append(edit->textCursor().selectedText());
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(currentBox))
                selections.append(plain->textCursor().selectedText());
            // A null text means no replacement and leaves the suggested one in place; an empty but
            // non-null text would be typed.
            if (!changeTo.isNull())
                Modal::setText(d, "txtChangeTo", changeTo);
            Modal::click(d, button);
        });
    }

    void expectFinished() {
        Modal::next([this](QWidget* d) {
            finished = Modal::text(d, "lblmsg");
            finishedTitle = d->windowTitle();
            Modal::click(d, "cmdOK");
        });
    }

    QWidget window;
    QWidget* currentBox = nullptr;
    QStringList asked, shownDuringQuestion, selections;
    QString finished, finishedTitle;
};

template <class Box> class SpellBoxKinds : public SpellTest {};
using BoxKinds = ::testing::Types<QLineEdit, QTextEdit, QPlainTextEdit>;
TYPED_TEST_SUITE(SpellBoxKinds, BoxKinds);

TYPED_TEST(SpellBoxKinds, CorrectsWordByWordInTheBox) {
    auto* b = this->template box<TypeParam>("Teh incidnet was recieved");
    this->currentBox = b;
    // "Teh" has three letters: accepted without a question.
    this->answer("incidnet", "cmdChange", "incident");
    this->answer("recieved", "cmdChange", "received");
    this->expectFinished();
    DoSpellCheck(b);
    EXPECT_EQ(this->asked, (QStringList{"incidnet", "recieved"}));
    // The first correction shows in the box while the second word is asked, and that word is selected.
    EXPECT_EQ(this->shownDuringQuestion, (QStringList{"Teh incidnet was recieved", "Teh incident was recieved"}));
    EXPECT_EQ(this->selections, (QStringList{"incidnet", "recieved"}));
    EXPECT_EQ(ControlText(b), "Teh incident was received");
    EXPECT_EQ(this->finished, "Spell check finished.");
    EXPECT_EQ(this->finishedTitle, "User Alert");
}

TEST_F(SpellTest, SuggestionIsOfferedAndCorrectTextAsksNothing) {
    auto* b = box<QLineEdit>("The report was recieved");
    currentBox = b;
    QStringList offered;
    Modal::next([&](QWidget* d) {
        auto* list = d->findChild<QListWidget*>("lstSuggestions");
        for (int i = 0; i < list->count(); ++i)
            offered.append(list->item(i)->text());
        // The first suggestion is already filled in. value(0) gives an empty text when there are
        // no suggestions, where at(0) would fail.
        EXPECT_EQ(Modal::text(d, "txtChangeTo"), offered.value(0));
        Modal::click(d, "cmdChange");
    });
    expectFinished();
    DoSpellCheck(b);
    EXPECT_TRUE(offered.contains("received"));
    EXPECT_EQ(ControlText(b), "The report was " + offered.value(0));

    auto* plain = box<QLineEdit>("The car was parked at the gate on 12th street.");
    // Only the finish box is expected, so "12th" must pass without a question.
    expectFinished();
    DoSpellCheck(plain);
    EXPECT_EQ(finished, "Spell check finished.");
}

TEST_F(SpellTest, WordDifferingFromASuggestionOnlyInCaseIsAccepted) {
    // All in capitals, the dictionary has it with a capital initial only.
    auto* b = box<QLineEdit>("nasa XYZ");
    currentBox = b;
    // Makes sure the word passes by the rule on case and not because the dictionary knows it as
    // typed.
    ASSERT_FALSE(VSSpell1().isKnown("nasa"));
    expectFinished();
    DoSpellCheck(b);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(ControlText(b), "nasa XYZ");
}

TEST_F(SpellTest, AddedWordIsInCustomDicAndKnownAtTheNextCheck) {
    auto* b = box<QTextEdit>("Zorblax patrol");
    currentBox = b;
    answer("Zorblax", "cmdAdd");
    expectFinished();
    DoSpellCheck(b);
    // The added word is the only line, so the copied CUSTOM0.DIC brings no words of its own.
    EXPECT_EQ(ReadTextLines(folder->file("custom.dic")), QStringList{"Zorblax"});
    QFile raw(folder->file("custom.dic"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The raw bytes show the CRLF ending, which the list of lines does not.
    EXPECT_EQ(raw.readAll(), QByteArray("Zorblax\r\n"));

    asked.clear();
    expectFinished();
    DoSpellCheck(b);
    EXPECT_TRUE(asked.isEmpty());

    // A custom dictionary saved without the word takes it away again.
    WriteTextLines(folder->file("custom.dic"), {"Qwertyx"});
    // The file was rewritten without the checker's help. Reloading replaces the custom words in
    // memory rather than adding to them, so Zorblax is lost.
    VSSpell1().reloadCustomDictionary();
    EXPECT_FALSE(VSSpell1().isKnown("Zorblax"));
    EXPECT_TRUE(VSSpell1().isKnown("Qwertyx"));
}

TEST_F(SpellTest, AddIsNotOfferedWhenAddingIsNotAllowed) {
    VSSpell1().setAddAllowed(false);
    auto* b = box<QLineEdit>("Zorblax");
    // Starts as true so that the test fails if the dialog never opens.
    bool addEnabled = true;
    Modal::next([&](QWidget* d) {
        addEnabled = d->findChild<QPushButton*>("cmdAdd")->isEnabled();
        Modal::click(d, "cmdIgnore");
    });
    expectFinished();
    DoSpellCheck(b);
    EXPECT_FALSE(addEnabled);
}

TEST_F(SpellTest, CancelKeepsEarlierCorrectionsStillSaysFinishedAndTellsTheCheckWasCancelled) {
    auto* b = box<QLineEdit>("incidnet recieved");
    currentBox = b;
    answer("incidnet", "cmdChange", "incident");
    answer("recieved", "cmdCancel");
    expectFinished();
    DoSpellCheck(b);
    EXPECT_EQ(ControlText(b), "incident recieved");
    EXPECT_EQ(finished, "Spell check finished.");

    // The log pass reads the result of the check itself.
    answer("recieved", "cmdCancel");
    // check() is called directly and shows no finish box, so none is queued. Only "recieved" is
    // asked, since the first word is already corrected.
    EXPECT_EQ(VSSpell1().check(b), SpellChecker::kCancelled);
    answer("recieved", "cmdIgnore");
    EXPECT_EQ(VSSpell1().check(b), 0);
}

TEST_F(SpellTest, EmptyBoxShowsNothingAndABoxThatCannotTakeTheFocusIsAnError) {
    auto* empty = box<QLineEdit>("");
    bool anyDialog = false;
    QTimer guard;
    guard.setSingleShot(true);
    // If a dialog did open, its event loop would run this timer, which closes it so that the test
    // fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            anyDialog = true;
            w->close();
        }
    });
    guard.start(500);
    DoSpellCheck(empty);
    EXPECT_FALSE(anyDialog);

    auto* hidden = box<QLineEdit>("incidnet");
    // A hidden widget cannot take the focus, so the check ends in an error message with no finish
    // box after it.
    hidden->hide();
    QString report;
    Modal::next([&](QWidget* d) {
        report = static_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    DoSpellCheck(hidden);
    EXPECT_TRUE(report.contains("DBU - DoSpellCheck"));
}

} // namespace
