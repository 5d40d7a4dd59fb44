#include "support/pdftext.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

namespace {

class CommLogPrintedLines : public RunningProgram {};

// A message ends its last line at its closing line break, CR LF, bare LF or bare CR alike: the
// next entry follows on the next line, with no empty line between.
TEST_F(CommLogPrintedLines, AClosingLineBreakOfAnyKindAddsNoEmptyLine) {
    int minute = 0;
    for (const char* message : {"ALPHA\n", "BRAVO\r\n", "CHARLIE\r", "DELTA"})
        store("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) VALUES (?, ?, 'A', 'B', ?)",
              {"2024-05-01", QString("1899-12-30 00:%1:00").arg(++minute, 2, 10, QChar('0')), message});
    User::icon("CL");
    QWidget* log = User::activeWindow();
    ASSERT_NE(log, nullptr);
    const QString pdf = folder->file("log.pdf");
    User::nextDialog([&](QWidget* period) {
        for (const auto& [box, text] : {std::pair{"txtAdd1_0", "20240501"}, std::pair{"txtAdd1_1", "0000"},
                                        std::pair{"txtAdd1_2", "20240501"}, std::pair{"txtAdd1_3", "2359"}})
            User::retype(User::find(period, box), text);
        PrintNextPreviewToPdf(pdf);
        User::press(period, "cmdOK_0");
    });
    User::press(log, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone());
    QList<double> tops;
    for (const char* word : {"ALPHA", "BRAVO", "CHARLIE", "DELTA"})
        for (const PdfWord& w : PdfWords(pdf))
            if (w.text == word)
                tops << w.yMin;
    ASSERT_EQ(tops.size(), 4) << PdfLayoutText(pdf).toStdString();
    const double pitch = tops[3] - tops[2];
    EXPECT_GT(pitch, 0);
    EXPECT_NEAR(tops[1] - tops[0], pitch, 0.1);
    EXPECT_NEAR(tops[2] - tops[1], pitch, 0.1);
}

} // namespace
