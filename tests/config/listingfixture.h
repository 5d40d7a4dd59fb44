#pragma once
#include "listfixture.h"
#include "support/modal.h"
#include "support/pdftext.h"

#include <array>

// The printable area's top left corner on the US Letter sheet, and the top of a 245 mm frame on
// the printable area (the frame's offset), in millimetres.
constexpr double kSheetX = (215.9 - 203.2002) / 2;
constexpr double kSheetY = (279.4 - 263.49) / 2;
constexpr double kFrameTop = (263.49 - 245) / 2 - 2;
constexpr double kTolerance = 0.5;

// A text of the page at frame position (x, y), left-aligned or centred in centredIn millimetres.
struct Placed {
    QString text;
    double x, y;
    int centredIn = 0;
};

// The printouts of the Configure menu's list windows, printed into a PDF and read back.
class Listings : public ListWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString pdf() const { return folder->file("listing.pdf"); }

    // Prints the window's report from its preview, all pages; the preview's page label. A report
    // that asks for its period first has the period dialog answered by `period`.
    QString print(ListWindow* w, const Modal::Action& period = {});

    // Expects the text's words on the page, in a row at frame y, starting at frame x or centred.
    static void expectAt(const QList<PdfWord>& words, int page, double frameWidth, const Placed& p);
    // The page y of a frame y.
    static double pageY(double frameY) { return kSheetY + kFrameTop + frameY; }
    // The rule: the longest dark horizontal line of page 1, as frame x from, x to and y.
    std::array<double, 3> rule(double frameWidth);

    static QString date();
};
