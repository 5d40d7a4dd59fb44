/*
 * Prints the journal with DeskJournalReport and checks which words stand where, in millimetres
 * from the frame's corner. print() sends pages through the page dispatch to a PDF and reads its
 * words back; page() shifts them to the frame, and within() and lines() pick them by rectangle or
 * by body line. The last test calls the report directly with a recording target, because it needs
 * the underline flag. Rows, target and page count travel in the globals gPrintRS, gPrintTarget and
 * gTotalPages, which are set before a page is drawn.
 */
#include "deskfixture.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include "core/data/database.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "logs/DeskJournalReport.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <algorithm>
#include <cmath>

namespace {

// The frame's top left corner on the sheet as the preview places it: the printable area centred
// on US Letter, the frame centred on it and raised by 2 mm. The printer's frame stands 0.3 mm left.
constexpr double kDeskPrintFrameX = (215.9 - 203.2002) / 2 + (203.2002 - 200) / 2 - 0.3;
// 7.955 + 2.745 - 2 puts the frame's top 8.7 mm below the sheet's edge; the left offset above
// comes to 7.65 mm.
constexpr double kDeskPrintFrameY = (279.4 - 263.49) / 2 + (263.49 - 258) / 2 - 2;
constexpr double kFirstRow = 30, kDeskPrintPitch = 4.2;
constexpr double kDeskPrintNear = 0.3;

// There is no break after the last letter, so the text has exactly n lines.
QString DeskPrintLines(const QString& letter, int n) {
    return QStringList(n, letter).join("\r\n");
}

struct DeskPrintPlaced {
    QString text;
    double x, y, right;
};

class DeskPrint : public DeskJournalTest {
protected:
    void SetUp() override {
        DeskJournalTest::SetUp();
        // Both names are printed in capitals at the head of the form.
        gService = "Navy";
        gSiteName = "Nas Key West";
    }
    // Prints the pages given (every page when empty) of the whole journal onto the PDF, as the
    // preview prints them; the number of pages of the printout.
    int print(QList<int> pages = {}) {
        DeskJournalReport report;
        // The lambda refers to the local report, so it has to be unregistered before this function
        // returns.
        RegisterPagePrintMethod(2, [&](int a, int b) { report.PrintDesk(a, b); }, this);
        gPrintRS = std::make_unique<Recordset>("select * from JOURNAL order by JRN_DATE asc, JRN_TIME asc");
        gTotalPages = 0;
        gPrintTarget = &Printer();
        gPrinting = true;
        // Page 1 is printed first whatever pages were asked for, because the total is known only
        // after it.
        PrintVornForm(2, 1);
        const int total = gTotalPages;
        if (pages.isEmpty())
            for (int p = 2; p <= total; ++p)
                pages << p;
        // The PDF counts its own pages: print({19, 112}) yields page 1 as 1, page 19 as 2 and page
        // 112 as 3. Tests index by these.
        for (int p : pages) {
            Printer().NewPage();
            PrintVornForm(2, p);
        }
        // The document must be ended before its words can be read from the file.
        Printer().EndDoc();
        gPrintRS.reset();
        UnregisterPagePrintMethod(2, this);
        words = PdfWords(pdfPath());
        return total;
    }
    QList<DeskPrintPlaced> page(int n) {
        QList<DeskPrintPlaced> placed;
        for (const PdfWord& w : words)
            if (w.page == n)
                placed.append({w.text, w.xMin - kDeskPrintFrameX, w.yMin - kDeskPrintFrameY, w.xMax - kDeskPrintFrameX});
        return placed;
    }
    // A word counts by its top left corner; the left and top edges belong to the rectangle, the
    // right and bottom ones do not.
    QStringList within(int n, double left, double top, double right, double bottom) {
        QStringList found;
        for (const DeskPrintPlaced& w : page(n))
            if (w.x >= left && w.x < right && w.y >= top && w.y < bottom)
                found << w.text;
        return found;
    }
    // The words of a column of the body by their line (from 0), "?" before a word off the pitch.
    QStringList lines(int n, double left, double right) {
        QStringList found(56);
        for (const DeskPrintPlaced& w : page(n)) {
            // Drops the form's heading and its foot, which starts at 258.
            if (w.x < left || w.x >= right || w.y < kFirstRow - 1 || w.y > 256)
                continue;
            const double line = (w.y - kFirstRow) / kDeskPrintPitch;
            const int j = std::clamp(int(std::lround(line)), 0, 55);
            const QString text = std::fabs(line - j) * kDeskPrintPitch < kDeskPrintNear ? w.text : "?" + w.text;
            found[j] = found[j].isEmpty() ? text : found[j] + " " + text;
        }
        // Trailing blank lines are cut, so expected lists end at the last line with a word.
        while (!found.isEmpty() && found.last().isEmpty())
            found.removeLast();
        return found;
    }
    QList<PdfWord> words;
};

TEST_F(DeskPrint, TheFormStandsAtItsMillimetresWithTheRowsNumberedPerDay) {
    gDowOnDJ = true;
    gSeconds = true;
    seedJournal({{"2024-05-01", "08:00:00", "", "", "GATE CHECK", "CALLED"},
                 {"2024-05-01", "09:00:05", "", "241234500042", "", ""},
                 {"2024-05-02", "07:00:00", "", "241234500043", "PATROL", ""}});
    ASSERT_EQ(print(), 1);
    const QList<DeskPrintPlaced> all = page(1);
    const auto at = [&](const QString& text) {
        const auto w = std::find_if(all.begin(), all.end(), [&](const DeskPrintPlaced& p) { return p.text == text; });
        // A missing word gets coordinates no check accepts, instead of dereferencing the end
        // iterator.
        return w == all.end() ? DeskPrintPlaced{"<missing " + text + ">", -99, -99, -99} : *w;
    };
    const DeskPrintPlaced desk = at("DESK"), journalWord = at("JOURNAL"), opnav = at("OPNAV");
    // The title is centred in the left part of the heading, which is 130 wide.
    EXPECT_NEAR((desk.x + journalWord.right) / 2, 65, 0.5);
    EXPECT_NEAR(desk.y, 9, kDeskPrintNear);
    EXPECT_NEAR(opnav.x, 1, kDeskPrintNear);
    EXPECT_NEAR(opnav.y, 258, kDeskPrintNear);
    EXPECT_EQ(within(1, 0, 0, 130, 8), QStringList{"NAVY"});
    EXPECT_EQ(within(1, 0, 17, 130, 24), (QStringList{"NAS", "KEY", "WEST"}));
    EXPECT_EQ(within(1, 130, 4, 200, 12), (QStringList{"1", "of", "1"}));
    // The dates of the page, 30 characters: cut after the last blank among the first 29.
    EXPECT_EQ(within(1, 130, 14, 200, 17), (QStringList{"2024/05/01", "WED,", "2024/05/02"}));
    EXPECT_EQ(within(1, 130, 18, 200, 24), QStringList{"THU"});

    // A row takes its text lines and a blank one, so numbers stand on every second line here. The
    // third row is 001 again because its day is new.
    EXPECT_EQ(lines(1, 0, 20), (QStringList{"001", "", "002", "", "001"}));
    EXPECT_EQ(lines(1, 20, 38), (QStringList{"080000", "", "090005", "", "070000"}));
    // A row without text shows the bare number; with text, the number follows on a line of its own
    // behind "Incident #".
    EXPECT_EQ(lines(1, 38, 151),
              (QStringList{"GATE CHECK", "", "241234500042", "", "PATROL", "Incident # 241234500043"}));
    EXPECT_EQ(lines(1, 151, 200), (QStringList{"CALLED"}));
}

TEST_F(DeskPrint, ASplitRowContinuesWithoutNumberOrTime) {
    seedJournal({{"2024-05-01", "08:00:00", "", "", DeskPrintLines("a", 60), DeskPrintLines("x", 2)},
                 {"2024-05-01", "09:00:00", "", "", "b", ""}});
    ASSERT_EQ(print(), 2);
    EXPECT_EQ(lines(1, 38, 151), QStringList(54, "a"));
    EXPECT_EQ(lines(1, 0, 38), (QStringList{"001 0800"}));
    EXPECT_EQ(lines(2, 38, 151), QStringList(6, "a") << ""
                                                     << "b");
    EXPECT_EQ(lines(2, 0, 38), QStringList(7, "") << "002 0900");
    EXPECT_EQ(lines(2, 151, 200), QStringList{});
}

TEST_F(DeskPrint, LineFeedsCarriageReturnsAndBothEndALineAlike) {
    seedJournal({{"2024-05-01", "08:00:00", "", "", "officer\nLine 002", "first\rsecond"},
                 {"2024-05-01", "09:00:00", "", "", "a\r\nb\n\nc", "x"}});
    // \r\n is one break, while \n\n is two and leaves an empty line between b and c.
    ASSERT_EQ(print(), 1);
    // Each row ends with a blank line.
    EXPECT_EQ(lines(1, 38, 151), (QStringList{"officer", "Line 002", "", "a", "b", "", "c"}));
    EXPECT_EQ(lines(1, 151, 200), (QStringList{"first", "second", "", "x"}));
    EXPECT_EQ(lines(1, 0, 38), (QStringList{"001 0800", "", "", "002 0900"}));
}

TEST_F(DeskPrint, EveryRowOfALongDayGetsItsNumber) {
    {
        // One transaction for all 6000 inserts spares a commit for each.
        Transaction transaction;
        for (int i = 0; i < 6000; ++i)
            ExecuteSQL("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME) VALUES ('2024-05-01', ?)",
                       {QString("1899-12-30 %1:%2:%3")
                            .arg(i / 3600, 2, 10, QChar('0'))
                            .arg(i / 60 % 60, 2, 10, QChar('0'))
                            .arg(i % 60, 2, 10, QChar('0'))});
        transaction.Commit();
    }
    // An empty row is one line: 54 rows a page.
    const int pages = (6000 + 53) / 54;
    ASSERT_EQ(print({19, pages}), pages);
    EXPECT_EQ(lines(1, 0, 20).value(0), "001");
    EXPECT_EQ(lines(2, 0, 20).value(27), "1000"); // page 19 begins with row 973
    EXPECT_EQ(lines(3, 0, 20).last(), "6000");
}

TEST_F(DeskPrint, OnlyTheFirstLineOfEachIncidentIsUnderlinedAndContinuedLinesAreNot) {
    gULDJ = true;
    seedJournal({{"2024-05-01", "08:00:00", "", "241234500042", "LINE ONE\r\nLINE TWO", "ACTION"},
                 {"2024-05-01", "09:00:00", "", "241234500043", "", ""},
                 {"2024-05-01", "10:00:00", "", "", DeskPrintLines("a", 100), ""}});
    DeskJournalReport report;
    gPrintRS = std::make_unique<Recordset>("select * from JOURNAL order by JRN_DATE asc, JRN_TIME asc");
    gTotalPages = 0;
    QStringList underlined;
    for (int p = 1; p <= 2; ++p) {
        // A fresh target for each page; it dies with the loop body, so gPrintTarget is cleared
        // after the loop.
        RecordingTarget target;
        gPrintTarget = &target;
        report.PrintDesk(p, p);
        for (const RecordingTarget::Text& t : target.texts)
            if (t.underline)
                underlined << t.text;
    }
    gPrintTarget = nullptr;
    gPrintRS.reset();
    EXPECT_EQ(gTotalPages, 2);
    // One "a" only: page 2 opens with a continued line, which stays plain. The second row has no
    // text, so its number is its first line.
    EXPECT_EQ(underlined, (QStringList{"LINE ONE", "241234500043", "a"}));
}

} // namespace
