/*
 * Checks how the editor's code combos load, take typing and save. The fixture fills the STATUS,
 * LOCATION and QUICKTXT tables and opens the global recordsets over them. The test then types
 * codes as a user would, with the focus in the combo, and compares what is stored after OK.
 */
#include "editorfixture.h"
#include "storedcolumn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class SectionComboTest : public EditorTest {
protected:
    // The base comes first because seed needs its database, and the recordsets come after the rows
    // so that they find them.
    void SetUp() override {
        EditorTest::SetUp();
        seed("STATUS", {{"CODE", "O"}, {"TEXT", "Open"}});
        seed("STATUS", {{"CODE", "S"}, {"TEXT", "Submitted"}});
        seed("LOCATION", {{"CODE", "N1"}, {"PLACE", "North gate"}});
        seed("QUICKTXT", {{"CODE", "QT1"}, {"TEXT", "Quick words"}, {"TYPE", 2}});
        gRsStatus = std::make_unique<Recordset>("SELECT * FROM STATUS ORDER BY CODE");
        gRsLocation = std::make_unique<Recordset>("SELECT CODE, PLACE FROM LOCATION ORDER BY CODE");
        gRsICRQuickText = std::make_unique<Recordset>("SELECT * FROM QUICKTXT WHERE TYPE = 2 ORDER BY CODE");
    }
    // The recordsets read the fixture's database, so they are released before the base tears down.
    void TearDown() override {
        gRsStatus.reset();
        gRsLocation.reset();
        gRsICRQuickText.reset();
        EditorTest::TearDown();
    }
};

QComboBox* Combo(QWidget* w, int index) {
    return w->findChild<QComboBox*>("cmbICR_" + QString::number(index));
}

void Enter(QWidget* w, QComboBox* combo) {
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    combo->setFocus();
    // Lets events queued by the focus change run before the text is cleared.
    QTest::qWait(0);
    combo->lineEdit()->clear();
}

TEST_F(SectionComboTest, CombosShowTheStoredCodesCompleteTypedOnesAndRefuseOthers) {
    const qint64 id = seed("tblICR", {{"IncidNo", "240001200001"}, {"ICRstatus", "O"}, {"ICRlocation", "N1"}});
    edit(id, "ANN", [&](frmICRAdd* w) {
        EXPECT_EQ(Combo(w, 0)->currentText(), "O");
        EXPECT_EQ(Combo(w, 1)->currentText(), "N1: North gate");
        EXPECT_FALSE(w->changed());

        Enter(w, Combo(w, 0));
        QTest::keyClicks(Combo(w, 0)->lineEdit(), "s");
        EXPECT_EQ(Combo(w, 0)->currentText(), "S");

        // A text that is none of the rows is refused, and the box gets back what it held.
        Enter(w, Combo(w, 1));
        QString refused;
        Modal::next([&refused](QWidget* d) {
            refused = Modal::text(d, "lblmsg");
            Modal::click(d, "cmdOK");
        });
        QTest::keyClicks(Combo(w, 1)->lineEdit(), "ZZ");
        QTest::keyClick(Combo(w, 1)->lineEdit(), Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }));
        EXPECT_EQ(refused, "General incident location must be chosen from the list.");
        // The focus may come back only after the message box has closed, so it is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->focusWidget() == Combo(w, 1); }));
        EXPECT_EQ(Combo(w, 1)->currentText(), "N1: North gate");

        // A QuickText code fills the narrative only while it is blank.
        auto* narrative = w->findChild<QPlainTextEdit*>("txtICR_12");
        Combo(w, 2)->setCurrentIndex(0);
        // setCurrentIndex() does not emit activated, the signal of a user's choice, so it is
        // emitted by hand.
        emit Combo(w, 2)->activated(0);
        EXPECT_EQ(narrative->toPlainText(), "Quick words");
        narrative->setPlainText("mine");
        emit Combo(w, 2)->activated(0);
        EXPECT_EQ(narrative->toPlainText(), "mine");
        Modal::click(w, "cmdOK");
    });
    EXPECT_EQ(Stored(id, "ICRstatus"), "S");
    // The code alone is stored, not the "N1: North gate" that the combo shows.
    EXPECT_EQ(Stored(id, "ICRlocation"), "N1");
    EXPECT_EQ(Stored(id, "Narrative"), "mine");
}

} // namespace
