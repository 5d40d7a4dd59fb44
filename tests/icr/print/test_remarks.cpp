/*
 * Checks how PrintRemarks wraps a text and where it stops. Each case is drawn twice, on a recorded
 * printer and on a recorded picture, and must give the same lines both times. Positions are
 * divided by the current scale to get grid units, so the target has to be set before
 * SetPrintGlobal and the drawing follows both.
 */
#include "icrfixture.h"

#include "core/data/state.h"
#include "icr/print/icrform.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

namespace {

struct RemarksCase {
    const char* name;
    QString text;
    float top;  // grid y of the first line
    // The limit lets one line more through than its number: 5 gives six lines.
    int nLines; // the caller's line limit
    QStringList lines;
    // Top of the last line if the whole text was printed, as in 358 + 2 * 11 = 380 for three
    // lines. When the text is cut, it is one line further: six lines give 358 + 6 * 11 = 424.
    float yAfter;
};

void PrintTo(const RemarksCase& c, std::ostream* os) {
    *os << c.name;
}

QStringList Words(int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append("w" + QString::number(i));
    return words;
}

class Remarks : public ICRPrintTest, public ::testing::WithParamInterface<RemarksCase> {};

// On the printer and on a page picture of another scale alike: the lines, 11 units apart, none
// right of the frame (as the printer lays them out) or below it.
TEST_P(Remarks, WrapWithinTheFrame) {
    const RemarksCase& c = GetParam();
    gICRScaleMode = true;
    gICRRatio = kICRRatio;
    gLineHeight = 5;
    for (bool printer : {true, false}) {
        RecordingTarget target(printer, 150, 195);
        gPrintTarget = &target;
        SetPrintGlobal(200, 258);
        SetFont("Courier New", 10, false);
        float y = c.top;
        // Asks for 94 characters a line, more than the frame has room for; the expected lines stop
        // at 90.
        icr->PrintRemarks(c.text, 13, y, 94, c.nLines);
        EXPECT_EQ(target.printed(), c.lines) << (printer ? "printer" : "picture");
        for (size_t i = 0; i < target.texts.size(); ++i) {
            const RecordingTarget::Text& t = target.texts[i];
            EXPECT_NEAR(t.y / gScaleY, c.top + 11 * i, 1e-3);
            // The width is measured as on the printer for the picture too, since both must break
            // at the same places.
            EXPECT_LE(t.x / gScaleX + PrinterTextWidth(t.text), kFrameRight + 1e-3) << t.text.toStdString();
            EXPECT_LE(t.y / gScaleY + 11, 8 + kFrameHeight + 1e-3);
        }
        EXPECT_FLOAT_EQ(y, c.yAfter);
    }
}

// A blank in place 90 stays at the end of its line. In the last case the limit of 12 would allow
// 13 lines, but the frame ends the text after 11, the last at 298 + 110 = 408.
INSTANTIATE_TEST_SUITE_P(
    Texts, Remarks,
    ::testing::Values(
        RemarksCase{"EmptyText", "", 358, 5, {""}, 358},
        RemarksCase{"EmptyParagraphBetween", "A\r\n\r\nB", 358, 5, {"A", "", "B"}, 380},
        RemarksCase{"SoftLineBreak", "A" + gSoftLineBreak + "B", 358, 5, {"A", "B"}, 369},
        RemarksCase{"LongWordCutAtTheFrame",
                    QString(200, 'r'),
                    358,
                    5,
                    {QString(90, 'r'), QString(90, 'r'), QString(20, 'r')},
                    380},
        RemarksCase{"BlankAtTheLastPlace", QString(89, 'b') + " cc", 358, 5, {QString(89, 'b') + " ", "cc"}, 369},
        RemarksCase{"TenParagraphsStopAtTheLimit", Words(10).join(gCrLf), 358, 5, Words(6), 424},
        RemarksCase{"TenWordsThatFitOneLine", Words(10).join(' '), 358, 5, {Words(10).join(' ')}, 358},
        RemarksCase{"LastParagraphStopsAtTheLimit", QString(1000, 's'), 358, 5, QStringList(6, QString(90, 's')), 424},
        RemarksCase{"StopsAboveTheFrameBottom", Words(13).join(gCrLf), 298, 12, Words(11), 419}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
