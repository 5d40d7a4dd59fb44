/*
 * Tests combo boxes that complete typed text from their list. Each key typed extends a prefix; the
 * first row beginning with it fills the box, with the untyped rest selected so that the next key
 * replaces it. The count of typed characters is kept in the global gQuickTextLen, which picking a
 * row or refusing a text sets back to zero. A refusal shows a message box, so its answer is queued
 * first.
 */
#include "core/ui/picklist.h"
#include "support/modal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PickList : public ::testing::Test {
protected:
    void SetUp() override {
        model.setStringList({"ALPHA", "ALPINE", "BRAVO"});
        combo.setModel(&model);
        SetUpPickList(&combo);
        // Setting the model makes the first row current and puts its text in the box, so the box
        // is emptied before typing.
        combo.setEditText(QString());
        // The count is global and would otherwise carry over from the test before.
        gQuickTextLen = 0;
    }
    void type(const QString& keys) { QTest::keyClicks(combo.lineEdit(), keys); }
    QString selected() const { return combo.lineEdit()->selectedText(); }

    QStringListModel model;
    QComboBox combo;
};

TEST_F(PickList, TypingCompletesAndSelectsTheUntypedRest) {
    struct Step {
        const char* key;
        const char* text;
        const char* selected;
        int row, typed;
    };
    // After "alp" the box holds ALPHA with HA selected; "i" replaces HA, and "alpi" leads to
    // ALPINE in row 1. Then "x" replaces NE: no row begins with "alpix", so the whole text is
    // selected, the count drops to 0 and the row stays.
    const Step steps[] = {
        {"a", "ALPHA", "LPHA", 0, 1}, {"l", "ALPHA", "PHA", 0, 2},   {"p", "ALPHA", "HA", 0, 3},
        {"i", "ALPINE", "NE", 1, 4},  {"x", "ALPIx", "ALPIx", 1, 0},
    };
    for (const Step& s : steps) {
        type(s.key);
        EXPECT_EQ(combo.currentText(), s.text) << "after " << s.key;
        EXPECT_EQ(selected(), s.selected) << "after " << s.key;
        EXPECT_EQ(combo.currentIndex(), s.row) << "after " << s.key;
        EXPECT_EQ(gQuickTextLen, s.typed) << "after " << s.key;
    }
}

// The keyboard sends its keys to the combo, which has the focus, not to its line edit.
TEST_F(PickList, KeysTypedIntoTheComboComplete) {
    QTest::keyClicks(&combo, "alpi");
    EXPECT_EQ(combo.currentText(), "ALPINE");
    EXPECT_EQ(selected(), "NE");
}

TEST_F(PickList, EmptyTextShiftedAndControlKeysDoNothing) {
    // A count that does not fit the empty text shows that QuickText leaves both alone.
    gQuickTextLen = 3;
    QuickText(&combo);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(gQuickTextLen, 3);

    // Without the Shift rule this key would complete to BRAVO.
    QTest::keyClick(combo.lineEdit(), 'B', Qt::ShiftModifier);
    EXPECT_EQ(combo.currentText(), "B");
    QTest::keyClick(combo.lineEdit(), Qt::Key_Space);
    EXPECT_EQ(combo.currentText(), "B ");
    EXPECT_EQ(combo.count(), 3);
}

TEST_F(PickList, HiddenFirstColumnIsSearchedInTheSecond) {
    QStandardItemModel rows(0, 2);
    // The hidden codes are B and A, so a search in the first column would stop at row 0 for "b";
    // only the second column leads to BRAVO in row 1.
    rows.appendRow({new QStandardItem("B"), new QStandardItem("ALPHA")});
    rows.appendRow({new QStandardItem("A"), new QStandardItem("BRAVO")});
    QComboBox codes;
    auto* table = new QTableView;
    codes.setView(table);
    codes.setModel(&rows);
    codes.setModelColumn(1);
    table->setColumnHidden(0, true);
    SetUpPickList(&codes);
    codes.setEditText(QString());
    QTest::keyClicks(codes.lineEdit(), "b");
    EXPECT_EQ(codes.currentText(), "BRAVO");
    EXPECT_EQ(codes.currentIndex(), 1);
}

TEST_F(PickList, AFreeTextListKeepsATextThatNoRowBeginsWith) {
    QComboBox words;
    SetUpPickList(&words, PickText::Free);
    SetPickRows(&words, {"Person;P", "Property;R"});
    QTest::keyClicks(words.lineEdit(), "Government");
    EXPECT_EQ(words.currentText(), "Government");
    // The cursor stands after the last of the ten letters, so typing was never interrupted by a
    // selection of the whole text.
    EXPECT_EQ(words.lineEdit()->cursorPosition(), 10);
    words.setEditText(QString());
    // "pr" passes over Person and completes to Property; the part after the semicolon does not
    // appear in the text.
    QTest::keyClicks(words.lineEdit(), "pr");
    EXPECT_EQ(words.currentText(), "Property");
    EXPECT_EQ(words.lineEdit()->selectedText(), "operty");
}

TEST_F(PickList, QuickText1FindsTheRowOfAKnownText) {
    QuickText1(&combo, "alpi");
    EXPECT_EQ(combo.currentIndex(), 1);
    // An unknown or empty text leaves the current row as it was.
    QuickText1(&combo, "zulu");
    EXPECT_EQ(combo.currentIndex(), 1);
    QuickText1(&combo, "");
    EXPECT_EQ(combo.currentIndex(), 1);
}

// A typed text that is no row is refused, and the box gets back what it held before; a text that
// the program put there is not refused.
TEST_F(PickList, NotInListRefusesOnlyTextsThatAreNoRow) {
    combo.setEditText("BRAVO");
    EXPECT_TRUE(NotInList(&combo));
    EXPECT_EQ(combo.currentText(), "BRAVO");
    combo.setEditText("YANKEE");
    EXPECT_TRUE(NotInList(&combo));
    combo.setEditText("");
    EXPECT_TRUE(NotInList(&combo));
    EXPECT_EQ(combo.currentText(), "");
    gQuickTextLen = 2;
    // Inserting through the line edit counts as typing, unlike setEditText above, so this text is
    // refused.
    combo.lineEdit()->insert("ZULU");
    QString refused;
    Modal::next([&refused](QWidget* d) {
        refused = Modal::text(d, "lblmsg");
        Modal::click(d, "cmdOK");
    });
    EXPECT_FALSE(NotInList(&combo));
    EXPECT_EQ(refused, "The entry must be chosen from the list.");
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(gQuickTextLen, 0);
}

TEST_F(PickList, PickingFromTheListResetsTheTypedCount) {
    type("al");
    EXPECT_EQ(gQuickTextLen, 2);
    // The signal is emitted by hand in place of a pick from the open list.
    emit combo.activated(2);
    EXPECT_EQ(gQuickTextLen, 0);
}

} // namespace
