#include "logfixture.h"
#include "support/modal.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include "core/data/clock.h"
#include "core/data/programdefaults.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "logs/CommLogReport.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace {

// The frame's top left corner on the sheet: the printable area centred on US Letter, the frame
// centred on it and raised by 2 mm.
constexpr double kFrameX = (215.9 - 203.2002) / 2 + (203.2002 - 200) / 2;
constexpr double kFrameY = (279.4 - 263.49) / 2 + (263.49 - 258) / 2 - 2;
constexpr double kFirstLine = 33, kPitch = 4.2;
constexpr double kNear = 0.3;

// A message of n lines, each the one letter: as many lines as a message of 250 characters holds.
QString Lines(const QString& letter, int n) {
    return QStringList(n, letter).join("\r\n");
}

// The lines after the lines given: count times the letter.
QStringList Repeated(QStringList head, const QString& letter, int count) {
    return head + QStringList(count, letter);
}

// A word of a page at a place of the frame.
struct Placed {
    QString text;
    double x, y;
};

class CommLogPrint : public CommLogTest {
protected:
    void SetUp() override {
        CommLogTest::SetUp();
        Clock::setNow(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
        gService = "Navy";
        gCLHead1 = "Law Enforcement";
        gCLHead2 = "Communications Log";
        gSiteName = "NAS KEY WEST";
        gCallSign = "BASE ONE";
    }
    // The words of a page in frame millimetres.
    QList<Placed> page(int n) {
        QList<Placed> placed;
        for (const PdfWord& w : words)
            if (w.page == n)
                placed.append({w.text, w.xMin - kFrameX, w.yMin - kFrameY});
        return placed;
    }
    // The words of the message column of a page by their line number (from 0), or "?" for a word
    // off the line pitch.
    QStringList messageLines(int n) {
        QStringList lines(60);
        for (const Placed& w : page(n)) {
            if (w.x < 66 || w.y < kFirstLine - 1 || w.y > 258)
                continue;
            const double line = (w.y - kFirstLine) / kPitch;
            const int j = std::clamp(int(std::lround(line)), 0, 59);
            lines[j] = std::fabs(line - j) * kPitch < kNear ? w.text : "?" + w.text;
        }
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The words of a page within a box of the frame.
    QStringList within(int n, double left, double top, double right, double bottom) {
        QStringList found;
        for (const Placed& w : page(n))
            if (w.x >= left && w.x < right && w.y >= top && w.y < bottom)
                found << w.text;
        return found;
    }
    QList<PdfWord> words;
};

TEST_F(CommLogPrint, ThePeriodPrintsOnTheFormAtItsMillimetresAndSplitsAtTheFoot) {
    // Page 1: 52 lines and a row ending on line 53. Page 2: 50 lines and a row of 4 that would end
    // on line 54, split after 3. Page 3: its last line, then a row of 80 split after 52. Page 4: 28
    // lines, a row of 50 split after 25. Page 5: 25 lines and a last row.
    seed({{"2024-05-01", "08:01:00", "MP1", "BASE", Lines("a", 52)},
          {"2024-05-01", "08:02:00", "MP2", "BASE", "b"},
          {"2024-05-01", "08:03:00", "MP3", "GATE", Lines("c", 50)},
          {"2024-05-01", "08:04:00", "MP4", "GATE", Lines("d", 4)},
          {"2024-05-01", "08:05:00", "MP5", "BASE", Lines("e", 80)},
          {"2024-05-01", "08:06:00", "MP6", "BASE", Lines("f", 50)},
          {"2024-05-01", "08:07:00", "MP7", "BASE", "g"},
          {"2024-04-30", "23:00:00", "MP8", "BASE", "OUTSIDE"}});
    ListWindow* w = openLog();
    QStringList labels;
    Modal::press("cmdOK_0"); // today, 000000 to 235959
    Modal::next([&](QWidget* preview) {
        labels << Modal::text(preview, "lblNumber");
        Modal::click(preview, "cmdNextPage");
        labels << Modal::text(preview, "lblNumber");
        Modal::press("cmdOK"); // every page, one copy
        AnswerPdfFile(pdfPath());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    click(w, "cmdPrint");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(labels, (QStringList{"Page 1 of 5", "Page 2 of 5"}));
    EXPECT_EQ(gTotalPages, 0);
    EXPECT_EQ(gPrintRS, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    words = PdfWords(pdfPath());
    ASSERT_EQ(PdfPageSizes(pdfPath()).size(), 5);
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        const QList<Placed> all = page(p);
        const auto opnav = std::find_if(all.begin(), all.end(), [](const Placed& w) { return w.text == "OPNAV"; });
        ASSERT_NE(opnav, all.end());
        EXPECT_NEAR(opnav->x, 1, kNear);
        EXPECT_NEAR(opnav->y, 258.5, kNear);
        EXPECT_EQ(within(p, 153, 4, 173, 12), QStringList{QString::number(p)}); // box 2
        EXPECT_EQ(within(p, 173, 4, 200, 12), QStringList{"5"});                // box 3
    }
    EXPECT_EQ(within(1, 100.5, 0, 153, 4), (QStringList{"1.", "DATE", "(From", "0000", "to", "2359", "Hours)"}));
    EXPECT_EQ(within(1, 100, 4, 153, 12), QStringList{"2024/05/01"});
    EXPECT_EQ(within(1, 0, 12, 153, 24), (QStringList{"4.", "SHIP", "OR", "STATION", "NAS", "KEY", "WEST"}));
    EXPECT_EQ(within(1, 153, 12, 200, 24), (QStringList{"5.", "CALL", "SIGN", "BASE", "ONE"}));
    EXPECT_EQ(within(1, 0, 0, 100, 12), (QStringList{"NAVY", "LAW", "ENFORCEMENT", "COMMUNICATIONS", "LOG"}));

    EXPECT_EQ(messageLines(1), Repeated({}, "a", 52) << "b");
    EXPECT_EQ(messageLines(2), Repeated(Repeated({}, "c", 50), "d", 3));
    EXPECT_EQ(messageLines(3), Repeated(Repeated({}, "d", 1), "e", 52));
    EXPECT_EQ(messageLines(4), Repeated(Repeated({}, "e", 28), "f", 25));
    EXPECT_EQ(messageLines(5), Repeated({}, "f", 25) << "g");

    // Time and units stand on a row's first line only: a continued row has none.
    EXPECT_EQ(within(1, 0, kFirstLine - 1, 65, 258), (QStringList{"0801", "MP1", "BASE", "0802", "MP2", "BASE"}));
    EXPECT_EQ(within(3, 0, kFirstLine - 1, 65, 258), (QStringList{"0805", "MP5", "BASE"}));
    for (const Placed& time : page(3)) {
        if (time.text == "0805") {
            EXPECT_NEAR(time.y, kFirstLine + kPitch, kNear);
        }
    }
}

class CommLogReportPages : public CommLogPrint {
protected:
    // Prints every page of the rows of the query onto the PDF, as the preview prints them.
    int printAll(const QString& where) {
        CommLogReport report;
        report.mStartTime = "08:00:00";
        report.mEndTime = "";
        RegisterPagePrintMethod(1, [&](int a, int b) { report.PrintCommlog(a, b); }, this);
        gPrintRS = std::make_unique<Recordset>("select * from COMMLOG " + where + " order by LOG_DATE, LOG_TIME");
        gTotalPages = 0;
        gPrintTarget = &Printer();
        gPrinting = true;
        PrintVornForm(1, 1);
        const int pages = gTotalPages;
        for (int p = 2; p <= pages; ++p) {
            Printer().NewPage();
            PrintVornForm(1, p);
        }
        Printer().EndDoc();
        gPrintRS.reset();
        UnregisterPagePrintMethod(1, this);
        words = PdfWords(pdfPath());
        return pages;
    }
};

TEST_F(CommLogReportPages, ALongMessageRunsOverWholePagesAndDatesSpanTheRowsBegunOnAPage) {
    gSeconds = true;
    seed({{"2024-05-01", "08:00:00", "", "", Lines("a", 52)},
          {"2024-05-01", "08:10:05", "MP1", "", Lines("l", 84)},
          {"2024-05-02", "09:00:00", "", "", ""},
          {"2024-05-03", "10:00:00", "", "", "z"}});
    ASSERT_EQ(printAll(""), 3);
    EXPECT_EQ(messageLines(1), Repeated({}, "a", 52) << "l");
    EXPECT_EQ(messageLines(2), Repeated({}, "l", 53));
    EXPECT_EQ(messageLines(3), Repeated({}, "l", 30) << ""
                                                     << "z");
    // The whole middle page is the long message: no time, no units, no date.
    EXPECT_EQ(within(2, 0, kFirstLine - 1, 65, 258), QStringList{});
    EXPECT_EQ(within(2, 100, 4, 153, 12), QStringList{});
    // Page 1 begins on the first of May; page 3 continues the message of that day first.
    EXPECT_EQ(within(1, 100, 4, 153, 12), QStringList{"2024/05/01"});
    EXPECT_EQ(within(3, 100, 4, 153, 12), QStringList{"2024/05/02-2024/05/03"});
    EXPECT_EQ(within(1, 0, kFirstLine - 1, 65, 258), (QStringList{"080000", "081005", "MP1"}));
    EXPECT_EQ(within(1, 100.5, 0, 153, 4), (QStringList{"1.", "DATE", "(From", "0800", "to", "Hours)"}));
}

TEST_F(CommLogReportPages, AnEmptyPeriodPrintsOnePageOfTheFormAlone) {
    seed({{"2024-05-01", "08:00:00", "", "", "A01"}});
    ASSERT_EQ(printAll("where LOG_DATE = '2030-01-01'"), 1);
    EXPECT_TRUE(messageLines(1).isEmpty());
    EXPECT_EQ(within(1, 100, 4, 153, 12), QStringList{});
    EXPECT_EQ(within(1, 153, 4, 200, 12), (QStringList{"1", "1"}));
}

} // namespace
