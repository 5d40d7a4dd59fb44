#pragma once
#include "core/data/state.h"
#include "print/PrintTarget.h"
#include "print/PrinterTarget.h"
#include "print/frmPrintPreview.h"
#include "print/listpagination.h"
#include "print/pagedispatch.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <QStringList>

// A list report as the reports of the program are written: frame 190 by 245 mm, a heading, a body
// of 225 mm at 5 mm a line (45 lines, down to the frame's bottom limit) with one wrapped column
// 120 mm wide, "(continued)" under every page but the last and the page number at the foot. It registers itself under
// its report number while it exists. Page 1 also carries the text "Top edge" at (150, 100) mm of the printable page.
class TestListReport {
public:
    TestListReport(int reportNo, QStringList rows) : m_reportNo(reportNo), m_rows(std::move(rows)) {
        RegisterPagePrintMethod(reportNo, [this](int page, int) { PrintPage(page); }, this);
    }
    ~TestListReport() { UnregisterPagePrintMethod(m_reportNo, this); }

    // Pages whose paper is landscape (turned in the preview, turned on the printer).
    QList<int> landscapePages;
    int calls = 0;

    void PrintPage(int page) {
        ++calls;
        const int orientation = landscapePages.contains(page) ? 2 : 1;
        if (gPrintTarget && gPrintTarget->IsPrinter())
            Printer().SetOrientation(orientation);
        else
            frmPrintPreview::RotateOrig(orientation);
        gFrameWidth = 190;
        gFrameHeight = 245;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        PrintTarget* shown = gPrintTarget;
        gPrintTarget = &Printer();
        SetFont("Arial", 10, false);
        gCharWidth = float(Printer().TextWidth("W"));
        gPrintTarget = shown;
        gLineHeight = 5;
        if (gTotalPages == 0)
            gTotalPages = PaginateList(225, 120, 0, {int(m_rows.size()), [this](int r) { return m_rows.at(r); }, {}});
        frmPrintPreview::SetLblNumber(page, gTotalPages);

        SetFont("Arial", 12, true);
        PrintString("TEST LISTING", gOffsetX, gOffsetY, int(gFrameWidth), true);
        SetFont("Arial", 10, false);
        const int chars = gCharsPerLine1;
        float y = gOffsetY + 12;
        int record = gPageBookmark[page], onPage = 0;
        auto printRecord = [&](const QString& text) {
            float top = y;
            PrintMultiString(text, gOffsetX, top, chars);
            y += GetStringLines(text, chars) * gLineHeight;
            ++record, ++onPage;
        };
        if (gPageCarry1[page] >= 1) {
            const QString& text = m_rows.at(record);
            float top = y;
            PrintMultiStringFrom(text, GetStringLines(text, chars) - gPageCarry1[page], gOffsetX, top, chars);
            y += gPageCarry1[page] * gLineHeight;
            ++record, ++onPage;
        }
        while (record < m_rows.size() && onPage < gPageRecords[page])
            printRecord(m_rows.at(record));
        if (page < gTotalPages)
            PrintString("(continued)", gOffsetX, gOffsetY + 237, 88, false);
        PrintString(QString("Page %1 of %2").arg(page).arg(gTotalPages), gOffsetX, gOffsetY + 243, int(gFrameWidth),
                    true);
        if (page == 1)
            PrintString("Top edge", 150, 100, 88, false);
    }

private:
    int m_reportNo;
    QStringList m_rows;
};

// Rows "Row 001 Alpha Bravo" to "Row <count> ...", one line each.
inline QStringList NumberedRows(int count) {
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QString("Row %1 Alpha Bravo").arg(i, 3, 10, QChar('0')));
    return rows;
}
