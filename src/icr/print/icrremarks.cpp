#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

void ICRPrint::PrintRemarks(const QString& sSrc, float x, float& y, int nCharPerline, int nLines) {
    Guarded("ICR - PrintRemarks", [&] {
        const float step = gLineHeight + 6;
        const float bottom = nFrameTop + kFrameHeight;
        // The lines end at the frame's right edge, as the printer lays them out on either surface.
        const float wide = PrinterTextWidth("W");
        const int fits = wide > 0 ? int((kFrameRight - x) / wide) : nCharPerline;
        const int chars = std::min(nCharPerline, fits);
        int count = 0;
        // Prints one line; false once the line limit or the frame's bottom is reached.
        auto print = [&](const QString& line, bool advance) {
            if (count > nLines || y + step > bottom)
                return false;
            PrintString(line, x, y, 88, false);
            ++count;
            if (advance)
                y += step;
            return true;
        };
        // Prints the lines cut from a paragraph, each ending after its last blank; false once
        // printing has stopped.
        auto printCuts = [&](QString& paragraph) {
            while (paragraph.size() > chars) {
                if (chars <= 0)
                    throw AppError(5, "Invalid procedure call or argument");
                const qsizetype blank = paragraph.lastIndexOf(u' ', chars - 1);
                const qsizetype n = blank >= 0 ? blank + 1 : chars;
                if (!print(paragraph.left(n), true))
                    return false;
                paragraph.remove(0, n);
            }
            return true;
        };
        QString rest = PrintedLineBreaks(sSrc);
        for (int d = GetReturnPosition(rest); d > 0; d = GetReturnPosition(rest)) {
            QString paragraph = rest.left(d - 1);
            if (!printCuts(paragraph) || !print(paragraph, true))
                return;
            rest.remove(0, d + 1);
        }
        if (printCuts(rest))
            print(rest, false);
    });
}
