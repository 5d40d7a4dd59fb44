/*
 * Prints fixed-width text as pages that share one frame. SetText stores the text and, for a
 * splitting design, deals it onto page texts at once; PrintPage then sets the shared print
 * globals, counts the pages while gTotalPages is still 0, and draws the frame and the contents. A
 * design that does not split hands the whole text and the page number to PrintMulString instead.
 * SetText has to come before a preview's first PrintPage, because the count taken there stays in
 * gTotalPages.
 */
#include "print/TextReport.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "print/PrintTarget.h"
#include "print/frmPrintPreview.h"
#include "print/pagedispatch.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <cmath>

namespace {

constexpr float kTextFrameWidth = 200;
constexpr float kTextFrameHeight = 245;

// Length of the first piece of a line longer than width.
qsizetype LineCutLength(QStringView line, int width, bool blanksOnly) {
    // Searches backwards from the last character that fits and leaves the break character with the
    // first piece. With width 10, "Smith, John A" is cut after the blank at index 6, so the result
    // is 7 and "John A" remains.
    for (qsizetype i = std::min<qsizetype>(width, line.size()) - 1; i >= 0; --i) {
        const QChar c = line.at(i);
        if (c == u' ' || (!blanksOnly && (c == u',' || c == u':')))
            return i + 1;
    }
    // Without a break the line is cut hard. The width must be at least 1, or SplitToPage would
    // take nothing off the line and never finish.
    return width;
}

// The line breaks of a text from front to back: each search resumes where the last one ended, so
// that a text without one kind of break is searched for it once.
class Breaks {
public:
    // Only a reference is kept, so the text must outlive this object.
    explicit Breaks(const QString& text) : m_text(text) {}
    // The position of the first line break at or after from, -1 when there is none.
    qsizetype Next(qsizetype from) {
        // A remembered position is reused while it is not before from, and -1 is final for that
        // kind of break. Callers must therefore never go back with from.
        const auto next = [&](qsizetype& found, const QString& brk) {
            if (found == kUnsearched || (found >= 0 && found < from))
                found = m_text.indexOf(brk, from);
        };
        next(m_crlf, gCrLf);
        next(m_soft, gSoftLineBreak);
        if (m_crlf < 0)
            return m_soft;
        return m_soft < 0 ? m_crlf : std::min(m_crlf, m_soft);
    }

private:
    static constexpr qsizetype kUnsearched = -2;
    const QString& m_text;
    qsizetype m_crlf = kUnsearched;
    qsizetype m_soft = kUnsearched;
};

} // namespace

QStringList SplitToPage(const QString& stored, int width, int linesPerPage, bool blanksOnly) {
    const QString text = PrintedLineBreaks(stored);
    QStringList pages;
    QString page;
    int lines = 0;
    const auto put = [&](QStringView line, QStringView lineBreak) {
        // A full page is closed when the next line arrives, not when it fills, so exactly 50 lines
        // at 50 a page give one page and no empty second one.
        if (lines == linesPerPage) {
            pages.append(page);
            page.clear();
            lines = 0;
        }
        page += line;
        page += lineBreak;
        ++lines;
    };
    Breaks breaks(text);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype brk = breaks.Next(start);
        const qsizetype end = brk < 0 ? text.size() : brk;
        // Both kinds of break are taken as two characters long, here and where start moves past
        // the break.
        const QStringView lineBreak = brk < 0 ? QStringView() : QStringView(text).mid(brk, 2);
        QStringView line = QStringView(text).mid(start, end - start);
        while (line.size() > width) {
            const qsizetype cut = LineCutLength(line, width, blanksOnly);
            put(line.left(cut), gCrLf);
            line = line.mid(cut);
        }
        put(line, lineBreak);
        start = brk < 0 ? text.size() : brk + 2;
    }
    if (lines > 0)
        pages.append(page);
    return pages;
}

TextReport::TextReport(TextReportDesign design) : m_design(std::move(design)) {
    // The callback holds this object's address, so the object must not be copied and has to
    // withdraw the callback when it is destroyed.
    RegisterPagePrintMethod(m_design.reportNo, [this](int nPage1, int nPage2) { PrintPage(nPage1, nPage2); }, this);
}

TextReport::~TextReport() {
    UnregisterPagePrintMethod(m_design.reportNo, this);
}

void TextReport::SetText(const QString& text) {
    m_text = text;
    // Cleared before the split, so that a split that fails leaves no pages of the previous text;
    // PageCount then gives 1.
    m_pages.clear();
    if (m_design.splitToPages)
        Guarded(tag("SplitToPage"), [&] { m_pages = SplitToPage(text, m_design.charsPerLine, m_design.linesPerPage); });
}

int TextReport::PageCount() const {
    if (m_design.splitToPages)
        return std::max<int>(1, int(m_pages.size()));
    // GetStringLines also counts the empty text after the last line break.
    int lines = GetStringLines(m_text, m_design.charsPerLine);
    if (m_text.endsWith(gCrLf) || m_text.endsWith(gSoftLineBreak))
        --lines;
    // Rounds up: 101 lines at 50 a page give (101 + 49) / 50 = 3 pages.
    return std::max(1, (lines + m_design.linesPerPage - 1) / m_design.linesPerPage);
}

void TextReport::PrintPage(int nPage1, int nPage2) {
    Guarded(tag(m_design.pageMethod), [&] {
        gFrameHeight = kTextFrameHeight;
        gFrameWidth = kTextFrameWidth;
        if (gPrinting && gPrintTarget)
            gBkModeResult = gPrintTarget->SetBkMode(PrintTarget::TransparentText);
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        gLineHeight = m_design.lineHeight;
        if (gTotalPages == 0) {
            gTotalPages = PageCount();
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        SetFont("Courier New", m_design.fontSize, true);
        PrintFrame(nPage1, nPage2);
        SetFont("Courier New", m_design.fontSize, true);
        PrintContents(nPage1);
    });
}

void TextReport::PrintFrame(int, int) {
    Guarded(tag("PrintFrame"), [&] {
        const int w = int(std::nearbyint(gFrameWidth));
        PrintLine(3, 23, float(w + 3), 23, Qt::black, "");
        PrintLine(3, 29, float(w + 3), 29, Qt::black, "");
        SetFont("Arial", 10, true);
        PrintString(gSiteName, 3, 8, w, true);
        SetFont("Arial", 10, false);
        const QString today = FormatNew(Clock::today().toString(Qt::ISODate), gDateFormat);
        // Reckons 2 mm a character back from the end of the rules: with a width of 200, a date of
        // ten characters starts at 203 - 20 = 183.
        PrintString(today, float(w + 3 - 2 * today.size()), 8, w, false);
        SetFont("Arial", 12, true);
        PrintString(m_design.title, 3, 14, w, true);
        SetFont("Courier New", m_design.fontSize, true);
        PrintString(m_design.headings, 5, 24, w, false);
    });
}

void TextReport::PrintContents(int nPage) {
    Guarded(tag("PrintContents"), [&] {
        gOffsetX = 5;
        gLinesPerPage = m_design.linesPerPage;
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        float y = gOffsetY + 23;
        // The whole text needs the real page number to find its part, while a page text is already
        // one page and is asked for as page 1. A page number outside the list draws no lines.
        if (!m_design.splitToPages)
            PrintMulString(m_text, gOffsetX, y, m_design.charsPerLine, nPage);
        else if (nPage >= 1 && nPage <= m_pages.size())
            PrintMulString(m_pages[nPage - 1], gOffsetX, y, m_design.charsPerLine, 1);
    });
}
