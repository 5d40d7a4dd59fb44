/*
 * Runs the print preview from opening to closing, with small list reports registered for the test.
 * The preview finds its report by the global gReportNo and draws through gPrintTarget, which is
 * its own picture while it is shown. Printing asks for a page range and then for a PDF file, so
 * the answers must be queued in that order before cmdPrint is clicked. The finished file is read
 * back for its text, word positions and page sizes. Other tests cover paging, cancelling, errors
 * and turned pages.
 */
#include "support/modal.h"
#include "support/printfixture.h"
#include "testreport.h"

#include "core/ui/help.h"
#include "print/PictureTarget.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kReport = 19;
// Top left corner of the printable area on the US Letter sheet, in millimetres.
constexpr double kOriginX = (215.9 - 203.2002) / 2;
// The area is taken as centred on the sheet, which gives about 6.35 mm at the left and 7.96 mm at
// the top.
constexpr double kOriginY = (279.4 - 263.49) / 2;

QPushButton* Button(QWidget* preview, const char* name) {
    return preview->findChild<QPushButton*>(name);
}

// Returns whether the button can be used, and checks on the way that a disabled button is also
// drawn flat and an enabled one is not.
bool Paging(QWidget* preview, const char* name) {
    QPushButton* button = Button(preview, name);
    EXPECT_EQ(button->isEnabled(), !button->isFlat()) << name;
    return button->isEnabled();
}

class PreviewTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        // The preview takes the report number and the help topic from these globals, so they are
        // set before one is built.
        gReportNo = kReport;
        gPrintHelpID = 4160;
    }
    // Shows the preview modally and runs `drive` on it; it must close the preview.
    void ShowPreview(const std::function<void(QWidget*)>& drive) {
        // Queued first, since exec does not return until the preview closes.
        Modal::next(drive);
        frmPrintPreview preview;
        preview.exec();
    }
    // Prints to the PDF file with the print range dialog answered by `answer`, then closes the preview.
    void PrintWith(const std::function<void(QWidget*)>& answer) {
        ShowPreview([&](QWidget* preview) {
            // The two answers are used up in the order of the dialogs, range first and file
            // second. Both must be waiting when cmdPrint is clicked, because the click returns
            // only after printing is done.
            Modal::next(answer);
            AnswerPdfFile(pdfPath());
            Modal::click(preview, "cmdPrint");
            Modal::click(preview, "cmdClose");
        });
    }
    // The extracted text has a form feed between pages; skipping empty parts keeps a final one
    // from counting as another page.
    QStringList PdfPages() { return PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts); }
};

// Sixty rows fill one page with 45 and leave 15 for the second.
TEST_F(PreviewTest, PrintsATwoPageListThroughThePreviewToPdf) {
    TestListReport report(kReport, NumberedRows(60));
    QStringList further;
    QString first, second;
    bool nextAtFirst = false, prevAtFirst = true, nextAtLast = true, prevAtLast = false;
    ShowPreview([&](QWidget* preview) {
        first = Modal::text(preview, "lblNumber");
        nextAtFirst = Paging(preview, "cmdNextPage");
        prevAtFirst = Paging(preview, "cmdPrevPage");
        Modal::click(preview, "cmdNextPage");
        second = Modal::text(preview, "lblNumber");
        nextAtLast = Paging(preview, "cmdNextPage");
        prevAtLast = Paging(preview, "cmdPrevPage");
        Modal::press("cmdOK"); // the print range dialog: all pages, one copy
        AnswerPdfFile(pdfPath());
        // Catches a dialog that should not come: after the range and the file nothing more may be
        // asked, so the list of names must stay empty.
        Modal::next([&](QWidget* d) {
            further << d->objectName();
            d->close();
        });
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    EXPECT_TRUE(further.isEmpty()) << further.join(',').toStdString();
    // The catching handler was not used up, so it is removed before it can answer a dialog opened
    // later.
    Modal::reset();
    EXPECT_EQ(first, "Page 1 of 2");
    EXPECT_EQ(second, "Page 2 of 2");
    EXPECT_TRUE(nextAtFirst);
    EXPECT_FALSE(prevAtFirst);
    EXPECT_FALSE(nextAtLast);
    EXPECT_TRUE(prevAtLast);
    // Closing the preview clears the page count and the target, so no global still points to its
    // picture.
    EXPECT_EQ(gTotalPages, 0);
    EXPECT_EQ(gPrintTarget, nullptr);

    const QStringList pages = PdfPages();
    ASSERT_EQ(pages.size(), 2);
    const QStringList rows = NumberedRows(60);
    // Holds the place of the last text found. Each row must stand after it, which proves the order
    // as well as the presence of the rows; at row 45 the search starts again below the heading of
    // page two.
    qsizetype at = pages[0].indexOf("TEST LISTING");
    EXPECT_GE(at, 0);
    for (int i = 0; i < 60; ++i) {
        const QString& page = pages[i < 45 ? 0 : 1];
        if (i == 45)
            at = page.indexOf("TEST LISTING");
        const qsizetype found = page.indexOf(rows[i]);
        EXPECT_GT(found, at) << rows[i].toStdString();
        at = found;
    }
    // Only a page with another one after it carries this note.
    EXPECT_TRUE(pages[0].contains("(continued)"));
    EXPECT_FALSE(pages[1].contains("(continued)"));
    EXPECT_TRUE(pages[0].contains("Page 1 of 2"));
    EXPECT_TRUE(pages[1].contains("Page 2 of 2"));

    bool found = false;
    for (const PdfWord& word : PdfWords(pdfPath())) {
        if (word.page == 1 && word.text == "Top") {
            found = true;
            // The word is placed 150 mm across and 100 mm down inside the printable area, so on
            // the sheet it is shifted by the origin: about 156.35 and 107.96 mm.
            EXPECT_NEAR(word.xMin, kOriginX + 150, 0.2);
            EXPECT_NEAR(word.yMin, kOriginY + 100, 0.2);
        }
    }
    // Without this the test would pass if the word were missing, as the loop would then check no
    // position.
    EXPECT_TRUE(found);
    for (const QSizeF& size : PdfPageSizes(pdfPath()))
        EXPECT_EQ(size, QSizeF(612, 792));
}

TEST_F(PreviewTest, OnePageReportHasNoPagingAndLoadsThePrintState) {
    TestListReport report(kReport, NumberedRows(5));
    QString label;
    bool next = true, prev = true;
    int help = 0;
    ShowPreview([&](QWidget* preview) {
        label = Modal::text(preview, "lblNumber");
        next = Paging(preview, "cmdNextPage");
        prev = Paging(preview, "cmdPrevPage");
        // F1 sets the help topic given in gPrintHelpID. It is read here because closing the
        // preview puts the topic back to 1000.
        QTest::keyClick(preview, Qt::Key_F1);
        help = gHelpContextID;
        EXPECT_EQ(gOrientation, 1);
        EXPECT_FLOAT_EQ(gPageWidth, 203.2002f);
        EXPECT_FLOAT_EQ(gPaperRatioY, 263.49f / 279.4f);
        QTest::keyClick(preview, Qt::Key_Escape); // closes the preview as Close does
    });
    EXPECT_EQ(label, "Page 1 of 1");
    EXPECT_FALSE(next);
    EXPECT_FALSE(prev);
    EXPECT_EQ(help, 4160);
    EXPECT_EQ(gHelpContextID, 1000);
}

TEST_F(PreviewTest, PagingToTheEndAndBackSwitchesTheButtons) {
    TestListReport report(kReport, NumberedRows(100)); // three pages
    QStringList labels;
    ShowPreview([&](QWidget* preview) {
        // Goes to the last page and back to the first; each label notes which buttons are usable
        // after the click, so both ends and the middle page are covered.
        for (const char* button : {"cmdNextPage", "cmdNextPage", "cmdPrevPage", "cmdPrevPage"}) {
            Modal::click(preview, button);
            labels.append(Modal::text(preview, "lblNumber") + (Paging(preview, "cmdNextPage") ? " next" : "") +
                          (Paging(preview, "cmdPrevPage") ? " prev" : ""));
        }
        Modal::click(preview, "cmdClose");
    });
    EXPECT_EQ(labels,
              QStringList({"Page 2 of 3 next prev", "Page 3 of 3 prev", "Page 2 of 3 next prev", "Page 1 of 3 next"}));
}

TEST_F(PreviewTest, UnassignedReportNumbersDrawNothing) {
    // A report is registered under each number all the same, so the zero call count shows that the
    // preview itself refuses these numbers.
    for (int number : {3, 36}) {
        TestListReport report(number, NumberedRows(5));
        gReportNo = number;
        bool blank = false;
        ShowPreview([&](QWidget* preview) {
            const QImage image = preview->findChild<PictureTarget*>("picPrint")->Image();
            // Starts from the size, so that an empty or tiny image cannot pass as a blank page.
            blank = image.width() > 100;
            for (int y = 0; blank && y < image.height(); ++y)
                for (int x = 0; blank && x < image.width(); ++x)
                    blank = image.pixelColor(x, y) == QColor(Qt::white);
            Modal::click(preview, "cmdClose");
        });
        EXPECT_TRUE(blank) << number;
        EXPECT_EQ(report.calls, 0);
    }
}

TEST_F(PreviewTest, CancelledRangeOrFilePrintsNothingAndThePreviewDrawsOnItsPicture) {
    TestListReport report(kReport, NumberedRows(60));
    ShowPreview([&](QWidget* preview) {
        // The first attempt ends at the range dialog. The second accepts the range and is then
        // refused at the file dialog.
        Modal::press("cmdCancel");
        Modal::click(preview, "cmdPrint");
        Modal::press("cmdOK");
        Modal::next([](QWidget* question) { static_cast<QDialog*>(question)->reject(); });
        Modal::click(preview, "cmdPrint");
        // Printing redirects the target, so it must point to the picture again even when nothing
        // was printed; otherwise the next page would not be drawn on screen.
        EXPECT_EQ(gPrintTarget, preview->findChild<PictureTarget*>("picPrint"));
        // Turning the page must call the report exactly once more.
        const int before = report.calls;
        Modal::click(preview, "cmdNextPage");
        EXPECT_EQ(report.calls, before + 1);
        EXPECT_EQ(Modal::text(preview, "lblNumber"), "Page 2 of 2");
        Modal::click(preview, "cmdClose");
    });
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(PreviewTest, CopiesAreCollated) {
    TestListReport report(kReport, NumberedRows(100));
    PrintWith([](QWidget* range) {
        Modal::click(range, "optPages");
        // Pages 2 to 3 in two copies: a collated printout gives 2, 3, 2, 3, where an uncollated
        // one would give 2, 2, 3, 3.
        Modal::setText(range, "txtPrint0", "2");
        Modal::setText(range, "txtPrint1", "3");
        Modal::setText(range, "txtPrint2", "2");
        Modal::click(range, "cmdOK");
    });
    QStringList order;
    // Each page is recognised by its own footer; one with neither footer becomes "?" and fails the
    // comparison.
    for (const QString& page : PdfPages())
        order.append(page.contains("Page 2 of 3") ? "2" : page.contains("Page 3 of 3") ? "3" : "?");
    EXPECT_EQ(order, QStringList({"2", "3", "2", "3"}));
}

TEST_F(PreviewTest, AnEmptyToBoxPrintsThroughTheLastPage) {
    TestListReport report(kReport, NumberedRows(100));
    PrintWith([](QWidget* range) {
        Modal::click(range, "optPages");
        Modal::setText(range, "txtPrint0", "2");
        // From page 2 with no end means up to page 3, the last, so two pages come out.
        Modal::setText(range, "txtPrint1", "");
        Modal::click(range, "cmdOK");
    });
    EXPECT_EQ(PdfPages().size(), 2);
}

TEST_F(PreviewTest, APrintoutWithoutPagesSaysSo) {
    struct Case {
        const char* name;
        int from, to;
        bool drawsNothing;
    };
    for (const Case& c : {Case{"reversed range", 3, 2, false}, Case{"report that draws nothing", 1, 3, true}}) {
        TestListReport report(kReport, NumberedRows(100));
        // Replaces the page method by one that reports three pages but draws none, so a valid
        // range still leaves the printout empty.
        if (c.drawsNothing)
            RegisterPagePrintMethod(kReport, [](int, int) { gTotalPages = 3; }, &report);
        QStringList messages;
        ShowPreview([&](QWidget* preview) {
            Modal::next([&](QWidget* range) {
                Modal::click(range, "optPages");
                Modal::setText(range, "txtPrint0", QString::number(c.from));
                Modal::setText(range, "txtPrint1", QString::number(c.to));
                Modal::click(range, "cmdOK");
            });
            // A reversed range is turned down before a file is asked for. An answer queued for
            // that case would be left waiting and could meet the message box instead.
            if (c.drawsNothing)
                AnswerPdfFile(pdfPath());
            Modal::next([&](QWidget* box) {
                messages << box->windowTitle() + ": " + Modal::text(box, "lblmsg");
                Modal::click(box, "cmdOK");
            });
            Modal::click(preview, "cmdPrint");
            Modal::click(preview, "cmdClose");
        });
        EXPECT_EQ(messages, QStringList{"Print: Nothing to print."}) << c.name;
        // No empty file may be left behind, not even in the case where a file name was given.
        EXPECT_FALSE(QFile::exists(pdfPath())) << c.name;
    }
}

TEST_F(PreviewTest, APrinterThatCannotBeOpenedIsReportedOnce) {
    TestListReport report(kReport, NumberedRows(100));
    QStringList messages;
    ShowPreview([&](QWidget* preview) {
        Modal::press("cmdOK");
        // The parent folder does not exist, so the file cannot be created.
        AnswerPdfFile(folder->file("no such folder/out.pdf"));
        Modal::next([&](QWidget* box) {
            messages.append(Modal::labels(box).join(' '));
            Modal::click(box, "OK");
        });
        Modal::click(preview, "cmdPrint");
        // After the failure the preview must be usable again: the target is the picture and the
        // printing flag is off.
        EXPECT_EQ(gPrintTarget, preview->findChild<PictureTarget*>("picPrint"));
        EXPECT_FALSE(gPrinting);
        Modal::click(preview, "cmdClose");
    });
    // The file cannot be made where it was asked for: that is named before anything is drawn.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Path/File access error: " + folder->file("no such folder/out.pdf")) &&
                messages[0].contains("Error number: 75"))
        << messages[0].toStdString();
    // The error state must not stay on the shared printer, or a later printout would start out as
    // failed.
    EXPECT_FALSE(Printer().Failed());
}

TEST_F(PreviewTest, LandscapePagesTurnThePaperAndThePrinterWithinOneDocument) {
    TestListReport report(kReport, NumberedRows(100));
    // Only the middle page is turned, so the change to landscape and the change back are both
    // tested.
    report.landscapePages = {2};
    QList<bool> wide;
    ShowPreview([&](QWidget* preview) {
        auto* paper = preview->findChild<QWidget*>("picPaper");
        // Width greater than height means the paper on screen lies on its side.
        wide.append(paper->width() > paper->height());
        Modal::click(preview, "cmdNextPage");
        wide.append(paper->width() > paper->height());
        Modal::click(preview, "cmdNextPage");
        wide.append(paper->width() > paper->height());
        Modal::press("cmdOK");
        AnswerPdfFile(pdfPath());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    EXPECT_EQ(wide, QList<bool>({false, true, false}));
    // In points, 72 to the inch, Letter is 612 by 792; the second page has the two swapped within
    // the same file.
    EXPECT_EQ(PdfPageSizes(pdfPath()), QList<QSizeF>({{612, 792}, {792, 612}, {612, 792}}));
}

TEST_F(PreviewTest, AClickOnThePageTogglesThePrinterSize) {
    TestListReport report(kReport, NumberedRows(5));
    QList<int> widths;
    ShowPreview([&](QWidget* preview) {
        auto* paper = preview->findChild<QWidget*>("picPaper");
        auto* page = preview->findChild<QWidget*>("picPrint");
        widths.append(paper->width());
        QTest::mouseClick(page, Qt::LeftButton);
        widths.append(paper->width());
        QTest::mouseClick(page, Qt::LeftButton);
        widths.append(paper->width());
        Modal::click(preview, "cmdClose");
    });
    ASSERT_EQ(widths.size(), 3);
    // 1440 twips to the inch and 15 to the pixel: 215.46 mm is about 12215 twips, or 814 pixels
    // after the fraction is cut off.
    EXPECT_EQ(widths[1], int(215.46 * 1440 / 25.4 / 15)); // the sheet at its true size
    // The second click returns to exactly the width the preview opened with.
    EXPECT_EQ(widths[2], widths[0]);
}

} // namespace
