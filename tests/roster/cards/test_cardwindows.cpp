/*
 * Prints cards the way a user does, with the Print button of each register window. The window asks
 * its print dialog for a choice, which the tests answer through a registered function: 0 gives the
 * card of the current row, 1 the list. The card then passes through the preview into the PDF. The
 * tests also check what a print leaves behind, since cards and lists share their frame settings
 * and record set as globals.
 */
#include "cardfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/ui/ListWindow.h"
#include "print/ListReport.h"
#include "print/printchoice.h"
#include "print/printstate.h"

#include <QPushButton>

namespace {

class CardWindows : public CardTest {
protected:
    // The registered answers outlive the test, so they are replaced with empty ones. A dialog that
    // a new test answers has to be added to this list.
    void TearDown() override {
        for (const char* dialog : {"frmVehicleList", "frmTrafficList", "frmWeaponList", "frmInterviewList"})
            RegisterPrintChoice(dialog, {});
        CardTest::TearDown();
    }
    // The window's Print with the dialog answering `choiceNo`, its preview printed into the PDF; the
    // preview's page label.
    QString print(ListWindow* w, const QString& dialog, int choiceNo = 0) {
        // The answer and the handling of the preview have to be in place before the click, which
        // returns only when the preview has been closed. For the same reason the local label can
        // be handed over by its address.
        RegisterPrintChoice(dialog, [choiceNo](int) { return PrintChoice{choiceNo, {}}; });
        QString label;
        printNextPreview(&label);
        w->findChild<QPushButton*>("cmdPrint")->click();
        EXPECT_TRUE(Modal::allDone());
        return label;
    }
};

TEST_F(CardWindows, EachRegisterWindowPrintsTheCardOfItsRowOnOnePage) {
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "ABC123"}});
    seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C-77"}});
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R-77"}});
    seed("INTERVW", {{"PID", pid}, {"SITUATION", "LOITERING"}});
    // Each value is a single word because it is compared with single words of the PDF.
    const struct {
        QString form, dialog, title, value;
    } cases[] = {{"frmVehicle", "frmVehicleList", "VEHICLE REGISTRATION", "ABC123"},
                 {"frmTraffic", "frmTrafficList", "TRAFFIC CITATION", "C-77"},
                 {"frmWeapon", "frmWeaponList", "WEAPON REGISTRATION", "R-77"},
                 {"frmInterview", "frmInterviewList", "FIELD INTERVIEW CARD", "LOITERING"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        EXPECT_EQ(print(open(c.form), c.dialog), "Page 1 of 1");
        const QList<PdfWord> words = PdfWords(pdf());
        ExpectAt(words, c.title, 30, 36, 150);
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == c.value; }));
        // After each print the page count and the record set have to be cleared again, or the next
        // window would start with them.
        EXPECT_EQ(gTotalPages, 0);
        EXPECT_EQ(gPrintRS, nullptr);
    }
}

// The row dialogs write their row before they print its card: the card shows what the row holds
// when it prints.
TEST_F(CardWindows, TheCardPrintsTheRowAsItHoldsItAfterAnEdit) {
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}});
    const qint64 vid = seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "OLD1"}});
    ListWindow* w = open("frmVehicle");
    // The window was opened while the row still held OLD1. Printing NEW2 proves that the card
    // reads the table again instead of using what the window loaded.
    ExecuteSQL("UPDATE tblVEHICLE SET VehPlate = 'NEW2' WHERE VID = ?", {vid});
    print(w, "frmVehicleList");
    ExpectAt(PdfWords(pdf()), "NEW2", 31.5, 87);
}

TEST_F(CardWindows, ACardAfterAListSitsWhereItSitsAlone) {
    const qint64 pid = seed("tblPERSONNEL", {{"Grade", "LT"}, {"LastName", "LEE"}, {"WorkPhone", "555-0100"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "ABC123"}, {"VehMake", "FORD"}, {"EXPIRE", "2506"}});
    ListWindow* w = open("frmVehicle");
    // The first print starts from zero, so the card has to set its whole frame itself.
    gFrameWidth = gFrameHeight = 0;
    print(w, "frmVehicleList");
    const QList<PdfWord> alone = PdfWords(pdf());
    // Makes sure the comparison below has a full card to work on and does not pass on a nearly
    // empty page.
    ASSERT_GT(alone.size(), 40);

    // Nothing below uses the name of this object: what it does for choice 1 comes from its
    // construction, so it has to stand before that print.
    const ListReport list(
        {"Vehicle", "Printvehicle1", 17, 190, "VEHICLE LIST", {}, {{"VehPlate", 10}}, "VehPlate", 30});
    print(w, "frmVehicleList", 1);
    // Shows that the list really left another frame height than the card's 258. Otherwise the
    // print after it would prove nothing.
    ASSERT_EQ(gFrameHeight, 245) << "the list set its frame";
    print(w, "frmVehicleList");
    const QList<PdfWord> afterList = PdfWords(pdf());
    // Has to hold before the loop, which uses one index for both prints.
    ASSERT_EQ(afterList.size(), alone.size());
    for (qsizetype i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(afterList[i].text, alone[i].text);
        // Two prints of the same card are compared, so the tolerance can be much tighter than the
        // fixture's half millimetre.
        EXPECT_NEAR(afterList[i].xMin, alone[i].xMin, 0.1) << alone[i].text.toStdString();
        EXPECT_NEAR(afterList[i].yMin, alone[i].yMin, 0.1) << alone[i].text.toStdString();
    }
}

} // namespace
