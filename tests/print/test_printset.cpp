/*
 * Drives the print range dialog through its widgets and reads its answer from the globals
 * gPrintFrom, gPrintTo and gPrintCopies, where zero copies stands for a dialog not confirmed.
 * Since exec() returns only once the dialog has closed, the steps that fill it in and close it are
 * queued with Modal::next beforehand. gTotalPages is set before the dialog is built and bounds the
 * range.
 */
#include "support/modal.h"
#include "support/printfixture.h"

#include "print/frmPrintSet.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// The first fields are what is entered, the print fields what the globals must hold afterwards.
// With pages false, from and to are not entered.
struct RangeCase {
    const char* name;
    bool pages;
    QString from, to, copies;
    int printFrom, printTo, printCopies;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintRange : public PrintTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PrintRange, AnswersThroughThePrintState) {
    const RangeCase c = GetParam();
    gTotalPages = 7;
    Modal::next([&](QWidget* d) {
        if (c.pages) {
            // Chosen before the boxes are filled, because they are disabled while all pages are
            // selected.
            Modal::click(d, "optPages");
            Modal::setText(d, "txtPrint0", c.from);
            Modal::setText(d, "txtPrint1", c.to);
        }
        Modal::setText(d, "txtPrint2", c.copies);
        Modal::click(d, "cmdOK");
    });
    frmPrintSet dialog;
    dialog.exec();
    EXPECT_EQ(gPrintFrom, c.printFrom);
    EXPECT_EQ(gPrintTo, c.printTo);
    EXPECT_EQ(gPrintCopies, c.printCopies);
}

// With 7 pages, 2 to 99 becomes 2 to 7 and 99 to 7 becomes 7 to 7. Each end is only lowered to the
// last page, the two are never swapped, and an empty copies box counts as 0.
INSTANTIATE_TEST_SUITE_P(Cases, PrintRange,
                         ::testing::Values(RangeCase{"AllPages", false, "", "", "3", 1, 7, 3},
                                           RangeCase{"AnEmptyToBoxRunsToTheLastPage", true, "2", "", "1", 2, 7, 1},
                                           RangeCase{"AReversedRangeIsKept", true, "5", "3", "1", 5, 3, 1},
                                           RangeCase{"ToBeyondTheLastPageIsLowered", true, "2", "99", "1", 2, 7, 1},
                                           RangeCase{"FromBeyondTheLastPageIsLowered", true, "99", "7", "12", 7, 7, 12},
                                           RangeCase{"NoCopies", false, "", "", "0", 1, 7, 0},
                                           RangeCase{"AnEmptyCopiesBox", false, "", "", "", 1, 7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintTest, RangeDialogOpensOnAllPagesAndTakesOnlyDigits) {
    gTotalPages = 7;
    QString from, to, copies, typed, tooLong;
    // Both start as the opposite of what is expected, so the test fails if the dialog's handler
    // never runs.
    bool rangeEnabled = true, enabledByPages = false;
    Modal::next([&](QWidget* d) {
        from = Modal::text(d, "txtPrint0");
        to = Modal::text(d, "txtPrint1");
        copies = Modal::text(d, "txtPrint2");
        rangeEnabled = d->findChild<QLineEdit*>("txtPrint0")->isEnabled();
        Modal::click(d, "optPages");
        enabledByPages = d->findChild<QLineEdit*>("txtPrint1")->isEnabled();
        auto* box = d->findChild<QLineEdit*>("txtPrint1");
        box->clear();
        // Typed key by key so that the box can refuse characters: only the digits 1 and 2 get
        // through.
        QTest::keyClicks(box, "a1- b2.");
        typed = box->text();
        auto* copiesBox = d->findChild<QLineEdit*>("txtPrint2");
        copiesBox->clear();
        // The copies box takes two digits, so the third is dropped and 99 is the most that can be
        // typed.
        QTest::keyClicks(copiesBox, "123");
        tooLong = copiesBox->text();
        Modal::click(d, "cmdCancel");
    });
    frmPrintSet dialog;
    dialog.exec();
    EXPECT_EQ(from, "1");
    EXPECT_EQ(to, "");
    EXPECT_EQ(copies, "1");
    EXPECT_FALSE(rangeEnabled);
    EXPECT_TRUE(enabledByPages);
    EXPECT_EQ(typed, "12");
    EXPECT_EQ(tooLong, "12");
}

TEST_F(PrintTest, EveryWayOutButOkMeansNoCopies) {
    gTotalPages = 7;
    const std::vector<std::function<void(QWidget*)>> ways = {
        [](QWidget* d) { Modal::click(d, "cmdCancel"); },
        [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    for (const auto& way : ways) {
        // Set anew in each round, since the zero left by the round before would let the next way
        // pass unnoticed. A 5 afterwards would mean the global was not touched, a 4 that the typed
        // number was taken.
        gPrintCopies = 5;
        Modal::next([&](QWidget* d) {
            Modal::setText(d, "txtPrint2", "4");
            way(d);
        });
        frmPrintSet dialog;
        dialog.exec();
        EXPECT_EQ(gPrintCopies, 0);
    }
}

} // namespace
