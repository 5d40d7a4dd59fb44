/*
 * Prints a three-part text straight to the printer and keeps the position between blocks in the
 * printer's own CurrentY. PrintMultiLineString splits the text at the markers, prints the headers,
 * shrinks the font until the body fits, and then places the body line by line, starting a new page
 * when one is full. The block routines rely on gDirectLineHeight, and the table title also on
 * gDirectLeft, so both must be set before they are called.
 */
#include "print/directprint.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/windowroutines.h"
#include "print/PrinterTarget.h"
#include "print/printprogress.h"
#include "print/printstate.h"
#include "print/vbround.h"

#include <QApplication>
#include <QLocale>

namespace {

const QString kMarker = QStringLiteral("       \r\n");

void PrintAt(PrinterTarget& printer, double x, double y, const QString& line) {
    printer.CurrentX = x;
    printer.CurrentY = y;
    printer.Print(line);
}

// Prints the lines of a block one gDirectLineHeight apart from the printer's current y, each at the
// x that `place` gives it; only the piece after the last CR LF is trimmed, and printed when not
// empty. The printer's y is left under the last line.
template <class Place> void PrintBlock(const QString& block, bool trimEveryLine, Place place) {
    PrinterTarget& printer = Printer();
    int y = VbRound(printer.CurrentY);
    QStringList lines = block.split(gCrLf);
    // split gives at least one piece even for an empty block, so takeLast has something to take. A
    // block that ends with CR LF leaves an empty last piece, which prints no line.
    const QString last = TrimBlanks(lines.takeLast());
    for (const QString& raw : lines) {
        const QString line = trimEveryLine ? TrimBlanks(raw) : raw;
        PrintAt(printer, place(line), y, line);
        y += gDirectLineHeight;
    }
    if (!last.isEmpty()) {
        PrintAt(printer, place(last), y, last);
        y += gDirectLineHeight;
    }
    // Hands the position on, so that the next block or the body starts right under this one.
    printer.CurrentY = y;
}

} // namespace

void PrintReportHeader(const QString& block) {
    Guarded("GerFun - PrintReportHeader", [&] {
        PrinterTarget& printer = Printer();
        PrintBlock(block, true,
                   [&](const QString& line) { return (printer.ScaleWidth() - printer.TextWidth(line)) / 2; });
    });
}

void PrintTableTitle(const QString& block) {
    // The lines are not trimmed, because their leading blanks keep the titles over the body's
    // columns.
    Guarded("GerFun - PrintTableTitle", [&] { PrintBlock(block, false, [](const QString&) { return gDirectLeft; }); });
}

void PrintPageHeader(int page) {
    Guarded("GerFun - PrintPageHeader", [&] {
        PrinterTarget& printer = Printer();
        const QString blanks(20, u' ');
        const QString line = QLocale::system().toString(Clock::today(), QLocale::ShortFormat) + blanks + gService +
                             blanks + "Page " + QString::number(page);
        PrintAt(printer, (printer.ScaleWidth() - printer.TextWidth(line)) / 2, 2, line);
        printer.Print(QString());
    });
}

void PrintMultiLineString(const QString& text) {
    PrinterTarget& printer = Printer();
    try {
        if (!PrinterReady(QApplication::activeWindow()))
            return;
        HourglassOn();
        printer.FontName = "Courier New";
        printer.FontSize = 10;
        // Measured after the font is set, since the height depends on it. It is not measured again
        // when the font shrinks, so the line spacing stays that of 10 points.
        gDirectLineHeight = VbRound(printer.TextHeight("W"));
        int page = 1;
        // Two line heights stay free at the foot, which leaves room for the "(continued)" line.
        const int bottom = VbRound(printer.ScaleHeight() - 2 * gDirectLineHeight);

        const qsizetype headerEnd = text.indexOf(kMarker);
        // A text without its marker cannot be divided; the throw ends in the handler below, which
        // discards the document.
        if (headerEnd < 0)
            throw AppError(5, "Invalid procedure call or argument");
        const QString header = TrimBlanks(text.left(headerEnd));
        const QString rest = text.mid(headerEnd + 3);
        PrintPageHeader(page);
        PrintReportHeader(header);

        const qsizetype titleEnd = rest.indexOf(kMarker);
        if (titleEnd < 0)
            throw AppError(5, "Invalid procedure call or argument");
        const QString title = TrimBlanksRight(rest.left(titleEnd));
        const QString body = rest.mid(titleEnd + kMarker.size());

        double fontSize = 10;
        // Half of what the body leaves free is the left margin. On a width of 200, a body 194 wide
        // gives 3, which is under 5, so the loop tries 9 points, then 8, and stops at 1 point at
        // the latest. The page header and report header are already printed by now and keep 10
        // points.
        gDirectLeft = VbRound((printer.ScaleWidth() - printer.TextWidth(body)) / 2);
        while (gDirectLeft < 5 && fontSize > 1) {
            fontSize -= 1;
            printer.FontSize = fontSize;
            gDirectLeft = VbRound((printer.ScaleWidth() - printer.TextWidth(body)) / 2);
        }
        PrintTableTitle(title);
        if (!body.isEmpty()) {
            PrintProgress progress(QApplication::activeWindow(), 0);
            int y = VbRound(printer.CurrentY);
            for (qsizetype start = 0;;) {
                const qsizetype end = body.indexOf(gCrLf, start);
                // The last line may lack a CR LF; it is printed if it holds anything, and the loop
                // ends here.
                if (end < 0) {
                    if (start < body.size())
                        PrintAt(printer, gDirectLeft, y, body.mid(start));
                    break;
                }
                PrintAt(printer, gDirectLeft, y, body.mid(start, end - start));
                start = end + 2;
                y += gDirectLineHeight;
                if (y <= bottom)
                    continue;
                printer.CurrentX = gDirectLeft;
                printer.Print("(continued)");
                printer.NewPage();
                ++page;
                // A false result stops the job: the document is discarded, not ended, so the pages
                // printed so far are not completed as a job.
                if (!progress.Page(page)) {
                    printer.KillDoc();
                    HourglassOff();
                    return;
                }
                PrintPageHeader(page);
                printer.Print(QString());
                PrintTableTitle(title);
                // The body goes on under the repeated title, whose height is already in CurrentY.
                y = VbRound(printer.CurrentY);
            }
            if (!progress.Finished()) {
                printer.KillDoc();
                HourglassOff();
                return;
            }
        }
        printer.EndDoc();
        HourglassOff();
    } catch (...) {
        printer.KillDoc();
        ReportError("GerFun - PrintMultiLineString");
    }
}
