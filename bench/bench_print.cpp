// Pagination of a long list report and the drawing of one of its pages, on the page picture and
// into a PDF through the printer.
#include "benchmain.h"

#include "core/data/state.h"
#include "print/PictureTarget.h"
#include "print/PrinterTarget.h"
#include "print/listpagination.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 100,000 records of a line, every tenth of two or three wrapped lines (some 2,500 pages).
const QStringList& Rows() {
    // Built on the first call and kept for the process, so the references handed out stay valid
    // and each benchmark pages and draws the same text.
    static const QStringList rows = [] {
        QStringList out;
        const QString words = "alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike ";
        for (int i = 0; i < 100000; ++i) {
            // Record 10 gets 80 + 370 % 60 = 90 characters of words and record 1 gets 10 + 37 % 30
            // = 17, each after a number of six digits and a space. Three repeats of the words are
            // longer than the longest cut, so left() always finds enough text.
            const int length = i % 10 == 0 ? 80 + (i * 37) % 60 : 10 + (i * 37) % 30;
            out.append(QString("%1 ").arg(i, 6, 10, QChar('0')) + words.repeated(3).left(length));
        }
        return out;
    }();
    return rows;
}

ListColumns Records() {
    return {int(Rows().size()), [](int r) { return Rows().at(r); }, {}};
}

void SetUpReport() {
    gFrameWidth = 190;
    gFrameHeight = 245;
    gLineHeight = 5;
    // The font is set and measured on the printer, whichever target is current, and the caller's
    // target is put back afterwards. The width of "W" must be read after SetFont.
    PrintTarget* shown = gPrintTarget;
    gPrintTarget = &Printer();
    SetFont("Arial", 10, false);
    gCharWidth = float(Printer().TextWidth("W"));
    gPrintTarget = shown;
}

// One page of the list as a report's page method draws it.
void DrawPage(int page) {
    SetPrintGlobal(gFrameWidth, gFrameHeight);
    SetFont("Arial", 12, true);
    PrintString("LIST OF RECORDS", gOffsetX, gOffsetY, int(gFrameWidth), true);
    SetFont("Arial", 10, false);
    PrintLine(gOffsetX, gOffsetY + 9, gOffsetX + gFrameWidth, gOffsetY + 9, Qt::black, "");
    float y = gOffsetY + 12;
    // PaginateList must have run before, because the start record, the carried lines and the
    // record count of the page come from its arrays.
    int record = gPageBookmark[page];
    if (gPageCarry1[page] >= 1) {
        const QString& text = Rows().at(record);
        float top = y;
        // Only the tail of a record begun on an earlier page is drawn: with 3 wrapped lines and a
        // carry of 1, the start argument is 3 - 1 = 2.
        PrintMultiStringFrom(text, GetStringLines(text, gCharsPerLine1) - gPageCarry1[page], gOffsetX, top,
                             gCharsPerLine1);
        y += gPageCarry1[page] * gLineHeight;
        ++record;
    }
    // Counting starts at 1, so a page value of 40 allows 39 passes; the size check ends the last
    // page.
    for (int shown = 1; record < Rows().size() && shown < gPageRecords[page]; ++record, ++shown) {
        float top = y;
        PrintMultiString(Rows().at(record), gOffsetX, top, gCharsPerLine1);
        y += GetStringLines(Rows().at(record), gCharsPerLine1) * gLineHeight;
    }
}

void BM_Paginate100000Rows(benchmark::State& state) {
    SetUpReport();
    int pages = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pages = PaginateList(225, 150, 0, Records()));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Paginate100000Rows)->Unit(benchmark::kMillisecond);

void BM_DrawPageOnPicture(benchmark::State& state) {
    PictureTarget picture;
    picture.resize(700, 908);
    picture.SetScale(185.2, 240.2); // the page fitted to a window, in screen millimetres
    // Set before SetUpReport, which restores whatever target it found.
    gPrintTarget = &picture;
    SetUpReport();
    PaginateList(225, 150, 0, Records());
    for (auto _ : state) {
        // Without clearing, each pass would draw over the page before it.
        picture.Cls();
        DrawPage(1000);
    }
    // The picture is a local object, so the global pointer must not outlive it.
    gPrintTarget = nullptr;
}
BENCHMARK(BM_DrawPageOnPicture)->Unit(benchmark::kMillisecond);

void BM_DrawPageIntoPdf(benchmark::State& state) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("page.pdf");
    gPrintTarget = &Printer();
    SetUpReport();
    PaginateList(225, 150, 0, Records());
    for (auto _ : state) {
        // Each pass is a document of its own, so opening and ending it are part of the time.
        Printer().PrintToFile(pdf);
        DrawPage(1000);
        Printer().EndDoc();
    }
    gPrintTarget = nullptr;
}
BENCHMARK(BM_DrawPageIntoPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
