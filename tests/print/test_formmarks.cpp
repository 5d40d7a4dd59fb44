/*
 * Tests the words and marks printed on forms. Caption functions run through a parameter table that
 * includes codes yielding an empty text. Crosses go to a recording target, which keeps each text
 * with its position, so centring is checked by arithmetic. Bubbles go to a picture target and are
 * judged by the colour of single pixels. Both targets are reached through the global gPrintTarget,
 * which a test must set together with the scales before it draws.
 */
#include "support/printfixture.h"

#include "print/PictureTarget.h"
#include "print/codecaptions.h"
#include "print/formmarks.h"

namespace {

struct CaptionCase {
    QString (*caption)(int);
    int code;
    QString text;
};

// Compares function pointers to name the case, giving for example "style 9" in a failure; a
// function that is neither GetBranch nor GetStyle is shown as status.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << (c.caption == GetBranch ? "branch " : c.caption == GetStyle ? "style " : "status ") << c.code;
}

class CodeCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CodeCaptions, AreThePrintedWords) {
    EXPECT_EQ(GetParam().caption(GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, CodeCaptions,
                         ::testing::Values(CaptionCase{GetBranch, 1, "Army"}, CaptionCase{GetBranch, 4, "Marine Corps"},
                                           CaptionCase{GetBranch, 5, "C.G."}, CaptionCase{GetBranch, 6, ""},
                                           CaptionCase{GetBranch, 0, ""}, CaptionCase{GetStyle, 5, "RV/Camper"},
                                           CaptionCase{GetStyle, 6, "Trackor"}, CaptionCase{GetStyle, 8, "Boat"},
                                           CaptionCase{GetStyle, 9, ""}, CaptionCase{getStatus, 0, ""},
                                           CaptionCase{getStatus, 4, "Nat.Gua."}, CaptionCase{getStatus, 7, "Civ."},
                                           CaptionCase{getStatus, 8, ""}));

class MarksTest : public PrintTest {};

TEST_F(MarksTest, CrossesAreCentredInTheRoundedWidthAndSmallOnesLifted) {
    RecordingTarget printer;
    gPrintTarget = &printer;
    gScaleX = gScaleY = 1;
    // The last argument selects the capital or the small letter. The widths 6.5 and 6.625 lie on
    // either side of a rounding boundary.
    PrintCross(10, 20, 6.5f, 4, Qt::black, 10, true);
    const double bigWidth = printer.TextWidth("X");
    PrintCross(10, 20, 6.625f, 4, Qt::black, 10, false);
    const double smallWidth = printer.TextWidth("x");
    ASSERT_EQ(printer.printed(), QStringList({"X", "x"}));
    EXPECT_EQ(printer.FontName, "Courier New");
    EXPECT_FALSE(printer.FontBold);
    // The cell width is rounded before centring, and a half goes to the even number: 6.5 becomes 6
    // here, while 6.625 becomes 7 for the second cross.
    EXPECT_NEAR(printer.texts[0].x, 10 + (6 - bigWidth) / 2, 1e-6);
    EXPECT_NEAR(printer.texts[0].y, 20, 1e-6);
    EXPECT_NEAR(printer.texts[1].x, 10 + (7 - smallWidth) / 2, 1e-6);
    EXPECT_NEAR(printer.texts[1].y, 20 - printer.TextHeight("x") / 3, 1e-6);
}

class BubbleTest : public MarksTest {
protected:
    void SetUp() override {
        MarksTest::SetUp();
        picture.resize(200, 200);
        picture.SetScale(100, 100);
        gPrintTarget = &picture;
        gScaleX = gScaleY = 1;
    }
    // The picture has 200 pixels for 100 units each way, so a unit is two pixels: (25, 30) reads
    // pixel (50, 60).
    QColor at(double x, double y) const { return picture.Image().pixelColor(int(x * 2), int(y * 2)); }
    // The limit of 200 accepts black and middle grey but not white or a faint edge pixel.
    bool inked(double x, double y) const { return at(x, y).lightness() < 200; }
    PictureTarget picture;
};

TEST_F(BubbleTest, AspectZeroIsACircleAndOneHalfAFlatEllipse) {
    // With radius 20 about (25, 50) the top lies at y = 30 and the left edge at x = 5.
    PrintCircle(25, 50, 20, Qt::black, 0);
    EXPECT_TRUE(inked(25, 30));
    EXPECT_TRUE(inked(5, 50));
    // Aspect 0.5 halves only the vertical radius: the top moves down to y = 40, while the left
    // edge stays 20 units out at x = 55.
    PrintCircle(75, 50, 20, Qt::black, 0.5f);
    EXPECT_TRUE(inked(75, 40));
    EXPECT_FALSE(inked(75, 30));
    EXPECT_TRUE(inked(55, 50));
}

TEST_F(BubbleTest, SolidBubblesAreGreyAndLeaveNoFillBehind) {
    PrintCircleSolid(25, 25, 10, Qt::black, 1);
    EXPECT_EQ(at(25, 25), QColor(128, 128, 128));
    EXPECT_EQ(picture.FillStyle, PrintTarget::Transparent);
    // An outline drawn after a solid bubble must keep a white centre; a fill style left over from
    // the first call would turn it grey.
    PrintCircle(75, 75, 10, Qt::black, 1);
    EXPECT_EQ(at(75, 75), QColor(Qt::white));
}

} // namespace
