/*
 * Checks where and how the print primitives put text and lines, by pointing gPrintTarget at a
 * surface and then inspecting that surface. A RecordingTarget keeps each text with its position
 * and underline; a PictureTarget is drawn on and its pixels are read. The primitives take no
 * surface argument and work through shared globals, so a test sets the target, the scales and the
 * ICR mode before it calls them. SetPrintGlobal derives the scales from the target, which
 * therefore has to be chosen first.
 */
#include "support/printfixture.h"

#include "print/PictureTarget.h"
#include "print/printprimitives.h"

namespace {

class PrimitivesTest : public PrintTest {};

// A frame's size and the offsets expected for it, which turn negative once the frame is larger
// than the printable page.
struct FrameCase {
    float width, height, offsetX, offsetY;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its size instead
// of dumping its bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

class PageFrame : public PrimitivesTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PageFrame, IsCentredOnThePrintablePage) {
    const FrameCase c = GetParam();
    SetPrintGlobal(c.width, c.height);
    // The offset is half of what the frame leaves free: a width of 190 gives 6.6001, so the page
    // is 203.2002 wide, and 180 gives 23.2002 / 2 = 11.6001. The height of 263.49 exceeds the
    // page's 259.49 and gives -2, which is not raised to zero.
    EXPECT_NEAR(gOffsetX, c.offsetX, 1e-4);
    EXPECT_NEAR(gOffsetY, c.offsetY, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Frames, PageFrame,
                         ::testing::Values(FrameCase{190, 245, 6.6001f, 7.245f}, FrameCase{200, 258, 1.6001f, 0.745f},
                                           FrameCase{180, 263.49f, 11.6001f, -2}));

TEST_F(PrimitivesTest, ScalesFollowTheSurface) {
    RecordingTarget printer(true);
    gPrintTarget = &printer;
    SetPrintGlobal(190, 245);
    EXPECT_EQ(gScaleX, 1);
    EXPECT_EQ(gScaleY, 1);
    EXPECT_TRUE(gPrinting);
    EXPECT_NEAR(gPixelsPerMm, 23.6686, 1e-4); // the 600 dpi printer

    // In this mode the printer's scale is no longer 1 but the ratio, about 0.604, on both axes and
    // whatever the frame.
    gICRScaleMode = true;
    gICRRatio = 192.0f / 318;
    SetPrintGlobal(200, 258);
    EXPECT_FLOAT_EQ(gScaleX, 192.0f / 318);
    EXPECT_FLOAT_EQ(gScaleY, 192.0f / 318);

    // Left on, the mode would bring the ratio into the picture's scale as well.
    gICRScaleMode = false;
    RecordingTarget picture(false, 100, 140); // not the page's proportions
    gPrintTarget = &picture;
    SetPrintGlobal(190, 245);
    EXPECT_FALSE(gPrinting);
    EXPECT_FLOAT_EQ(gScaleX, gScaleY);
    // The width and the height each suggest a scale of their own; their mean serves both axes, so
    // that shapes keep their proportions.
    EXPECT_FLOAT_EQ(gScaleX, (100 / kPrintableWidth + 140 / kPrintableHeight) / 2);
}

TEST_F(PrimitivesTest, CoordinatesConvertPerSurface) {
    RecordingTarget printer(true), picture(false);
    // Only the picture uses this scale: 10 becomes 5 there but stays 10 on the printer. In ICR
    // mode the printer multiplies by gICRRatio instead, so 3 becomes about 1.81 and not 1.5.
    gScaleX = gScaleY = 0.5f;
    gPrintTarget = &picture;
    EXPECT_FLOAT_EQ(ToTargetX(10), 5);
    gPrintTarget = &printer;
    EXPECT_FLOAT_EQ(ToTargetX(10), 10);
    gICRScaleMode = true;
    gICRRatio = 192.0f / 318;
    EXPECT_FLOAT_EQ(ToTargetY(3), 3 * 192.0f / 318);
}

TEST_F(PrimitivesTest, StringsArePlacedByTheirTopLeftCornerCentredOrRightAligned) {
    RecordingTarget picture(false);
    gPrintTarget = &picture;
    gScaleX = gScaleY = 0.5f;
    // Set on the target directly, because SetFont would scale the size by the preview.
    picture.FontSize = 10;
    PrintString("plain", 10, 20, 88, false);
    // Measured in the target's own units, so it must not be scaled again when the expected
    // positions are worked out.
    const double width = picture.TextWidth("centred");
    PrintString("centred", 10, 20, 100, true);
    PrintStringRight("right", 10, 30, 100, true);
    ASSERT_EQ(picture.texts.size(), 3u);
    EXPECT_DOUBLE_EQ(picture.texts[0].x, 5);
    EXPECT_DOUBLE_EQ(picture.texts[0].y, 10);
    // The box starts at 10 * 0.5 = 5 and is 100 * 0.5 = 50 wide; half of the space left over goes
    // before the text.
    EXPECT_NEAR(picture.texts[1].x, 5 + (50 - width) / 2, 1e-9);
    // Right alignment fixes the end of the text: (10 + 100) * 0.5 = 55, however wide the word is.
    EXPECT_NEAR(picture.texts[2].x + picture.TextWidth("right"), 55, 1e-9);
}

TEST_F(PrimitivesTest, OnlyTheTwoHeadingsAreUnderlinedInTheNarrative) {
    RecordingTarget printer;
    gPrintTarget = &printer;
    gUnderlineAdditional = true;
    PrintString("Additional Enclosures: photographs", 0, 0, 88, false);
    PrintString("Additional remarks", 0, 5, 88, false);
    // Switched on beforehand to show that PrintString leaves underlining off after a heading,
    // rather than restoring what it found.
    printer.FontUnderline = true;
    PrintString("Additional Police Officers: none", 0, 10, 88, false);
    EXPECT_FALSE(printer.FontUnderline);
    gUnderlineAdditional = false;
    ASSERT_EQ(printer.texts.size(), 3u);
    EXPECT_TRUE(printer.texts[0].underline);
    EXPECT_FALSE(printer.texts[1].underline);
    EXPECT_TRUE(printer.texts[2].underline);
}

TEST_F(PrimitivesTest, FontSizesAreTruePointsScaledByThePreview) {
    RecordingTarget picture(false), printer(true);
    gPrintTarget = &printer;
    SetFont("Arial", 10, true);
    EXPECT_EQ(printer.FontSize, 10);
    EXPECT_TRUE(printer.FontBold);
    gPrintTarget = &picture;
    gScaleX = 0.5f;
    SetFont("Courier New", 10, false);
    EXPECT_EQ(picture.FontName, "Courier New");
    EXPECT_FLOAT_EQ(picture.FontSize, 5);
    gICRScaleMode = true;
    gICRRatio = 192.0f / 318;
    // The ratio is part of the scale here, and SetFont has to take it out again: 10 * 0.5 * ratio
    // / ratio = 5. Coordinates shrink in this mode while type keeps its size.
    gScaleX = 0.5f * gICRRatio; // the scale as SetPrintGlobal leaves it in that mode
    SetFont("Courier New", 10, false);
    EXPECT_FLOAT_EQ(picture.FontSize, 5);
}

// A page picture of 2 pixels a unit, with the page's units as report units.
class PictureTest : public PrimitivesTest {
protected:
    void SetUp() override {
        PrimitivesTest::SetUp();
        picture.resize(200, 200);
        picture.SetScale(100, 100);
        picture.DrawWidth = 2; // as every page starts
        // Points into the fixture, so the global is valid only as long as this test object lives.
        gPrintTarget = &picture;
        gScaleX = gScaleY = 1;
    }
    // Takes page units and reads one pixel: (10, 25) is pixel (20, 50). Both coordinates must stay
    // below 100, the edge of the image.
    QColor at(double x, double y) const { return picture.Image().pixelColor(int(x * 2), int(y * 2)); }
    PictureTarget picture;
};

TEST_F(PictureTest, LineStylesDrawOutlinesFilledBoxesOrPlainLines) {
    PrintLine(10, 10, 40, 40, Qt::red, "B");
    EXPECT_EQ(at(10, 25), QColor(Qt::red));
    EXPECT_EQ(at(25, 25), QColor(Qt::white));
    PrintLine(50, 10, 80, 40, Qt::red, "BF");
    EXPECT_EQ(at(65, 25), QColor(Qt::red));
    // Without a box style the colour passed is ignored and the line comes out black. The style is
    // case-sensitive: "b" counts as no box.
    PrintLine(10, 60, 40, 60, Qt::red, "");
    EXPECT_EQ(at(25, 60), QColor(Qt::black));
    PrintLine(10, 70, 40, 70, Qt::red, "b");
    EXPECT_EQ(at(25, 70), QColor(Qt::black));
}

TEST_F(PictureTest, TextIsDrawnBelowItsTopEdge) {
    SetFont("Arial", 20, true);
    PrintString("M", 40, 40, 88, false);
    const QImage& image = picture.Image();
    // Looks at pixels 70 to 129, around the letter that starts at pixel 80. Lightness below 128
    // counts as ink, so faint smoothed edges do not.
    auto rowHasInk = [&](int y) {
        for (int x = 70; x < 130; ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
        return false;
    };
    EXPECT_FALSE(rowHasInk(78)); // just above y = 40
    // The capital's top lies a little below the cell's top (the font's internal leading).
    bool inked = false;
    for (int y = 80; y < 90; ++y)
        inked = inked || rowHasInk(y);
    EXPECT_TRUE(inked);
}

// The bounding box of the ink on the picture, in picture pixels.
QRect InkOf(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, and is returned empty when there is no
    // ink.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(PictureTest, TurnedTextHangsFromItsCornerAndLeavesTheFont) {
    struct Case {
        // In tenths of a degree, counterclockwise: -900 makes the text read downwards, left of and
        // below its corner; 900 makes it read upwards, right of and above it.
        int escapement;
        bool left, below; // where the text lies from its corner
    };
    for (const Case& c : {Case{-900, true, true}, Case{900, false, false}}) {
        picture.Cls();
        // This font differs from the turned text's in name, size and weight, so the checks at the
        // end of the loop notice anything not put back.
        SetFont("Courier New", 8, false);
        picture.FontItalic = true;
        PrintStringTurned("TURNED", 50, 50, "Arial", 20, true, c.escapement);
        const QRect ink = InkOf(picture.Image());
        ASSERT_FALSE(ink.isEmpty());
        // Six letters on end are much taller than wide; level text would fail here. The corner
        // (50, 50) is pixel 100, and the limits 99 and 101 allow one pixel for smoothing.
        EXPECT_GT(ink.height(), 3 * ink.width());
        if (c.left)
            EXPECT_LE(ink.right(), 101);
        else
            EXPECT_GE(ink.left(), 99);
        if (c.below)
            EXPECT_GE(ink.top(), 99);
        else
            EXPECT_LE(ink.bottom(), 101);
        EXPECT_EQ(picture.FontName, "Courier New");
        EXPECT_FLOAT_EQ(picture.FontSize, 8);
        EXPECT_FALSE(picture.FontBold);
        EXPECT_TRUE(picture.FontItalic);
    }
}

TEST_F(PictureTest, TextLeavesTheBoxUnderItUnlessOpaque) {
    SetFont("Arial", 20, true);
    PrintLine(10, 10, 90, 40, QColor(192, 192, 192), "BF");
    PrintString("W W", 15, 15, 88, false);
    // SetBkMode returns the mode it replaces, which also shows that text starts out transparent.
    EXPECT_EQ(picture.SetBkMode(PrintTarget::OpaqueText), PrintTarget::TransparentText);
    PrintString("W W", 15, 27, 88, false);
    EXPECT_EQ(picture.SetBkMode(PrintTarget::TransparentText), PrintTarget::OpaqueText);
    // Black text can only darken the grey box, so the lightest pixel stays 192 when the text is
    // transparent. Opaque text paints its cell white first and lifts it to 255. Both bands lie
    // inside the box, away from the white page.
    auto lightest = [&](double y1, double y2) {
        int most = 0;
        for (int y = int(y1 * 2); y < int(y2 * 2); ++y)
            for (int x = 30; x < 160; ++x)
                most = std::max(most, picture.Image().pixelColor(x, y).lightness());
        return most;
    };
    EXPECT_EQ(lightest(16, 24), 192);
    EXPECT_EQ(lightest(28, 36), 255);
}

TEST_F(PictureTest, DottedLinesLeaveGapsAndItalicOutlivesSetFont) {
    picture.DrawStyle = PrintTarget::DottedLine;
    PrintLine(10, 20, 90, 20, Qt::black, "");
    picture.DrawStyle = PrintTarget::SolidLine;
    PrintLine(10, 60, 90, 60, Qt::black, "");
    // Counts the light pixels among 140 along the line, keeping clear of its ends.
    auto gaps = [&](double y) {
        int white = 0;
        for (int x = 30; x < 170; ++x)
            white += picture.Image().pixelColor(x, int(y * 2)).lightness() > 200;
        return white;
    };
    EXPECT_GT(gaps(20), 20);
    EXPECT_EQ(gaps(60), 0);

    // SetFont takes name, size and weight only, so italic has to survive it.
    picture.FontItalic = true;
    SetFont("Arial", 10, true);
    EXPECT_TRUE(picture.FontItalic);
    EXPECT_TRUE(picture.CurrentFont().italic());
}

TEST_F(PictureTest, WidthsAreMeasuredOnThePrinterOnEverySurface) {
    gICRScaleMode = true;
    gICRRatio = 192.0f / 318;
    // An arbitrary preview scale: the measured width must come out the same as on the printer,
    // whose scale is the bare ratio.
    gScaleX = gScaleY = 0.37f * gICRRatio;
    SetFont("Courier New", 10, false);
    const float onPicture = PrinterTextWidth("WWWW");
    RecordingTarget printer;
    gPrintTarget = &printer;
    gScaleX = gScaleY = gICRRatio;
    SetFont("Courier New", 10, false);
    EXPECT_NEAR(onPicture, PrinterTextWidth("WWWW"), 1e-4);
    // 24 points are about 8.47 mm; divided by the ratio that is about 14.02 report units, because
    // type is not shrunk with the coordinates in this mode.
    EXPECT_NEAR(onPicture, 4 * 6 * 25.4 / 72 / gICRRatio, 0.1); // four characters of 6 points
}

} // namespace
