/*
 * Draws single parts of the form and checks their text, marks and pixels, and then steps through
 * the preview. Footer and report type are recorded as texts, while PictureTest renders into a real
 * image for what only pixels can show, such as a grey background or turned text. Several tests
 * also check the font or the globals left behind, because the drawing code shares them from one
 * part to the next. The preview test runs its steps from a handler that must be registered before
 * the dialog opens.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "icr/print/icrform.h"
#include "print/PictureTarget.h"
#include "print/frmPrintPreview.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <QRect>

namespace {

struct FooterCase {
    const char* name;
    QString kind;
    QString formNumber;
    QString stockNumber;
};

void PrintTo(const FooterCase& c, std::ostream* os) {
    *os << c.name;
}

class Footer : public ICRPrintTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(Footer, NamesTheFormOfTheSheet) {
    const FooterCase& c = GetParam();
    RecordingTarget printer;
    gPrintTarget = &printer;
    gTotalPages = 12;
    // The landscape property sheet has its frame top at 6, the portrait pages at 8.
    icr->nFrameTop = c.kind == "P" ? 6 : 8;
    icr->PrintBottom("11", c.kind);
    QStringList italic;
    for (const RecordingTarget::Text& t : printer.texts) {
        if (t.italic)
            italic.append(t.text);
    }
    EXPECT_TRUE(printer.printed().contains(c.formNumber)) << printer.printed().join('|').toStdString();
    EXPECT_TRUE(printer.printed().contains("PAGE 11 OF 12 PAGES"));
    EXPECT_TRUE(printer.printed().contains("FOR OFFICIAL USE ONLY (When filled in)"));
    EXPECT_TRUE(printer.printed().contains("PREVIOUS EDITION IS OBSOLETE."));
    // The stock number is the only italic text, and italic must be off again afterwards so that
    // later text is not slanted.
    EXPECT_EQ(italic, QStringList({c.stockNumber}));
    EXPECT_FALSE(printer.FontItalic);
}

// An empty kind and an unknown one both get the form and stock number of the fixed pages.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Footer,
    ::testing::Values(FooterCase{"FixedPages", "", "OPNAV 5580/1 JUN98", "S/N:  0107-LF-114-9600"},
                      FooterCase{"Narrative", "N", "OPNAV 5580/1B JUN98", "S/N:  0107-LF-114-9700"},
                      FooterCase{"Witness", "W", "OPNAV 5580/1C JUN98", "S/N:  0107-LF-114-9800"},
                      FooterCase{"Victim", "V", "OPNAV 5580/1D JUN98", "S/N:  0107-LF-114-9900"},
                      FooterCase{"Suspect", "O", "OPNAV 5580/1E JUN98", "S/N:  0107-LF-115-0000"},
                      FooterCase{"Offense", "F", "OPNAV 5580/1F JUN98", "S/N:  0107-LF-115-0100"},
                      FooterCase{"Property", "P", "OPNAV 5580/1G JUN98", "S/N:  0107-LF-115-0200"},
                      FooterCase{"UnknownKind", "X", "OPNAV 5580/1 JUN98", "S/N:  0107-LF-114-9600"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ICRPrintTest, TheReportTypeMarksItsBox) {
    struct Case {
        QVariant type;
        QStringList boxes; // which report type box holds a mark
    };
    // Type 3 and a missing type are the cases without a box: neither may leave a mark.
    for (const Case& c : {Case{1, {"INITIAL"}}, Case{2, {"SUPPLEMENTAL"}}, Case{3, {}}, Case{QVariant(), {}}}) {
        openReport(addReport({}, c.type));
        RecordingTarget printer;
        gPrintTarget = &printer;
        SetPrintGlobal(200, 258);
        icr->printIncident(*gPrintRS);
        QStringList boxes;
        for (const RecordingTarget::Text& t : printer.texts) {
            // The boxes meet at y 21 of the grid; the small mark is raised a little above its box.
            if (t.text == "x")
                boxes.append(t.y / kICRRatio < 19 ? "INITIAL" : "SUPPLEMENTAL");
        }
        EXPECT_EQ(boxes, c.boxes) << c.type.toString().toStdString();
        EXPECT_EQ(printer.printed().first(), "260004700001");
    }
}

// A page picture of 4 pixels a millimetre with the ICR grid of a printed page.
class PictureTest : public ICRPrintTest {
protected:
    void SetUp() override {
        ICRPrintTest::SetUp();
        // The image has 4 pixels for a millimetre and its scale is set in millimetres, so drawing
        // code uses the same coordinates as on paper. pixel() applies the same factor to find a
        // grid point in the image.
        picture.resize(int(kPrintableWidth * 4), int(kPrintableHeight * 4));
        picture.SetScale(kPrintableWidth, kPrintableHeight);
        gPrintTarget = &picture;
        gICRScaleMode = true;
        gICRRatio = kICRRatio;
        SetPrintGlobal(200, 258);
    }
    QPoint pixel(double x, double y) const { return {int(x * kICRRatio * 4), int(y * kICRRatio * 4)}; }
    PictureTarget picture;
};

TEST_F(PictureTest, TheTitleBoxStaysGreyBetweenTheLetters) {
    icr->PrintFrame_Title(0, 0, "INCIDENT REPORT", QString(), false);
    const QPoint a = pixel(14, 11), b = pixel(193, 26);
    int grey = 0, dark = 0;
    for (int y = a.y(); y <= b.y(); ++y) {
        for (int x = a.x(); x <= b.x(); ++x) {
            const QColor c = picture.Image().pixelColor(x, y);
            // Nothing may be lighter than the box's own grey, so a letter drawn with a white
            // background fails. ASSERT ends the test at the first such pixel instead of reporting
            // thousands.
            ASSERT_LE(c.lightness(), 192) << x << "," << y;
            // Each comparison adds 0 or 1. The blended edge pixels of the letters may count as
            // neither.
            grey += c == QColor(192, 192, 192);
            dark += c.lightness() < 100;
        }
    }
    EXPECT_GT(dark, 100);
    EXPECT_GT(grey, dark);
}

TEST_F(PictureTest, TheIncidentNumberReadsDownwardAndLeavesTheFont) {
    openReport(addReport({}, 1, QString()));
    icr->PrintHead(*gPrintRS);
    // A picture without the number serves as the reference. It is copied before Cls wipes the
    // target for the second drawing.
    const QImage label = picture.Image().copy();
    picture.Cls();
    openReport(addReport({}, 1, "260004712345"));
    // Set before the turned text is drawn, so the checks below show that PrintHead puts the
    // previous font back.
    SetFont("Arial", 7, true);
    icr->PrintHead(*gPrintRS);
    EXPECT_EQ(picture.FontName, "Arial");
    EXPECT_FLOAT_EQ(picture.FontSize, 7 * gScaleX / kICRRatio);
    EXPECT_TRUE(picture.FontBold);

    // The number alone: what differs from the label printed without it.
    QRect number;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (picture.Image().pixel(x, y) != label.pixel(x, y))
                number |= QRect(x, y, 1, 1);
    // Upper right corner of the number in grid units; one pixel of slack covers the rounding in
    // pixel().
    const QPoint corner = pixel(337, 66);
    ASSERT_FALSE(number.isEmpty());
    EXPECT_LE(number.right(), corner.x() + 1);
    EXPECT_GE(number.top(), corner.y() - 1);
    EXPECT_GT(number.height(), 5 * number.width());
}

TEST_F(ICRPrintTest, TurningThePaperDrawsThePageOnce) {
    const qint64 id = addReport();
    addOffenses(id, {1, 2}, {2, 2});
    QString label;
    int orientation = 0;
    // The handler runs while PreviewICR waits for the dialog, so it is registered first. What the
    // checks below need is stored in the captured variables, as the dialog is gone by then.
    Modal::next([&](QWidget* preview) {
        EXPECT_EQ(gReportNo, ICRPrint::kReportNo);
        EXPECT_EQ(gPrintHelpID, ICRPrint::kHelpID);
        EXPECT_TRUE(gICRScaleMode);
        EXPECT_EQ(gPrintRS->field("IncidID").toLongLong(), id);
        // Four steps lead from page 1 to page 5, the landscape property sheet.
        for (int i = 0; i < 4; ++i)
            Modal::click(preview, "cmdNextPage");
        label = Modal::text(preview, "lblNumber");
        orientation = gOrientation;
        Modal::click(preview, "cmdPrevPage");
        Modal::click(preview, "cmdClose");
    });
    icr->PreviewICR(id);
    EXPECT_EQ(label, "Page 5 of 5");
    EXPECT_EQ(orientation, 2);
    // The property sheet is shown once and must be drawn once, although the paper turns for it.
    // Page 4 is drawn twice because it is shown on the way forward and again after the step back.
    EXPECT_EQ(frameCalls.value('P'), 1);
    EXPECT_EQ(frameCalls.value('4'), 2);
    // Closing the preview must reset the shared print state: scale mode off and no record set left
    // behind.
    EXPECT_FALSE(gICRScaleMode);
    EXPECT_EQ(gPrintRS, nullptr);
}

} // namespace
