#pragma once
#include "core/ui/ProgramDialog.h"

class PictureTarget;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollBar;

// The print preview: shows the report gReportNo page by page on a sheet of paper, zooms on a
// click, and prints a page range in several copies. It knows the report only by its number and
// has its page method draw each page, on the page picture and, when printing, on the printer.
// At most one preview is open; the page-method services below act on it.
class frmPrintPreview : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget* parent = nullptr);
    ~frmPrintPreview() override;

    int exec() override;

    // Shows the page label "Page n of nPages" (not while printing).
    static void SetLblNumber(int n, int nPages);
    // Turns the paper to portrait (1) or landscape (2) and draws the current page again.
    static void RotateOrig(int nOrig);
    // Enables the next-page button of a report of more than one page.
    static void EnableNextPage();

protected:
    void showEvent(QShowEvent* event) override;
    // The arrow keys, Page Up and Down, Home and End scroll the page shown larger than the window,
    // whichever button has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    bool ScrollByKey(const QKeyEvent* event);
    void Form_Load();
    void Form_Resize();
    // The layout that a resize while printing put off.
    void LayOutAfterPrinting();
    void LayOut();
    void ZoomIn();
    void ZoomOut();
    void cmdNextPage_Click();
    void cmdPrevPage_Click();
    void cmdPrint_Click();
    void PrintPages(int from, int to);
    void NothingToPrint();
    void picPrint_Click();
    void SetPaging(QPushButton* button, bool enabled);

    QFrame* spnCommand;
    QPushButton* cmdPrint;
    QPushButton* cmdPrevPage;
    QPushButton* cmdNextPage;
    QPushButton* cmdClose;
    QFrame* spnBottom;
    QLabel* lblNumber;
    QFrame* picMain;
    QFrame* picPaper;
    PictureTarget* picPrint;
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;

    int m_page = 1;
    bool m_firstLayout = true;
    bool m_zoomed = false;
    bool m_printerSize = false;
    bool m_resizedWhilePrinting = false;
    double m_referenceHeight = 0;
    // The sheet's scale (its extent in its own units, millimetres at design).
    double m_sheetScaleWidth = 0;
    double m_sheetScaleHeight = 0;
};
