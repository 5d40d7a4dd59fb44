/*
 * Shows a report page by page on a white sheet and sends chosen pages to the printer.
 * PrintVornForm draws in both cases, on whatever gPrintTarget points to: the picture on the sheet
 * while previewing, the printer while gPrinting is on. Form_Load sets up the shared print state,
 * so it must run before exec draws page 1, and done clears what would otherwise outlast the
 * window. A resize, zoom or turn of the page ends in LayOut, which sizes the sheet and draws the
 * current page again. Code without a pointer to the window reaches it through gOpenPreview.
 */
#include "print/frmPrintPreview.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "print/PictureTarget.h"
#include "print/PrinterTarget.h"
#include "print/frmPrintSet.h"
#include "print/pagedispatch.h"
#include "print/printprogress.h"
#include "print/printstate.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <utility>

namespace {

// Set by the constructor, null again once the preview closes. The functions at the end of the code
// test it first, so calls made with no preview open do nothing.
frmPrintPreview* gOpenPreview = nullptr;

// Screen pixels per millimetre: the screen shows 1440 twips to an inch at 15 twips a pixel.
constexpr double kPixelsPerMm = 1440.0 / 25.4 / 15.0;
const QColor kGrey(128, 128, 128);

enum class Picture { Printer, Left, Right, Door };

// Paints the picture in code. The rectangles start at half pixels so that a pen one pixel wide
// covers whole pixels: an edge at 5.5 fills the column from 5 to 6 and stays sharp under
// antialiasing.
QIcon ButtonPicture(Picture picture) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (picture) {
    case Picture::Printer:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(160, 160, 160));
        p.drawRoundedRect(QRectF(1.5, 8.5, 17, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 13.5, 9, 5));
        break;
    case Picture::Left:
    case Picture::Right: {
        QPainterPath triangle;
        const bool left = picture == Picture::Left;
        triangle.moveTo(left ? 15 : 5, 3);
        triangle.lineTo(left ? 15 : 5, 17);
        triangle.lineTo(left ? 4 : 16, 10);
        triangle.closeSubpath();
        p.setBrush(QColor(128, 0, 128));
        p.drawPath(triangle);
        break;
    }
    case Picture::Door:
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(4.5, 1.5, 11, 17));
        p.setBrush(Qt::yellow);
        p.drawEllipse(QPointF(12.5, 10.5), 1.2, 1.2);
        break;
    }
    return QIcon(pm);
}

// The zoom cursors: a magnifying glass with a plus or a minus.
QCursor ZoomCursor(bool plus) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(8, 12), QPointF(16, 12));
    if (plus)
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
    // The hot spot is the centre of the lens, not the corner of the pixmap.
    return QCursor(pm, 12, 12);
}

// The preview's size when it is not maximised, whatever the window that opened it: most of the
// screen, and no less than 640 x 480.
QSize OwnSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the fallback of 800 x 600 gives 720 x 540; a screen with 1920 x 1040
    // available gives 1728 x 936.
    const QSize available = screen ? screen->availableSize() : QSize(800, 600);
    return QSize(std::max(640, available.width() * 9 / 10), std::max(480, available.height() * 9 / 10));
}

QPushButton* CommandButton(QWidget* parent, const QString& name, Picture picture, const QString& word) {
    auto* button = new QPushButton(word, parent);
    button->setObjectName(name);
    button->setIcon(ButtonPicture(picture));
    // In a dialog a push button is an auto default one unless told otherwise, and Enter would then
    // press it.
    button->setAutoDefault(false);
    FitPictureButton(button);
    // Twips(885) by Twips(375) is the least size; a button whose picture and word need more keeps
    // its larger minimum.
    button->setFixedSize(button->minimumSize().expandedTo(QSize(Twips(885), Twips(375))));
    return button;
}

} // namespace

frmPrintPreview::frmPrintPreview(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmPrintPreview");
    setWindowTitle("Print Preview");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setResetsHelpOnClose(true);
    // Child widgets inherit this palette, so the grey also lies behind the sheet. The two bars are
    // given the application's palette again below, and the sheet a white one.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kGrey);
    setPalette(grey);
    setAutoFillBackground(true);

    spnCommand = new QFrame(this);
    spnCommand->setObjectName("spnCommand");
    spnCommand->setFrameShape(QFrame::Panel);
    spnCommand->setFrameShadow(QFrame::Raised);
    spnCommand->setAutoFillBackground(true);
    spnCommand->setPalette(QApplication::palette());
    cmdPrint = CommandButton(spnCommand, "cmdPrint", Picture::Printer, "Print");
    cmdPrevPage = CommandButton(spnCommand, "cmdPrevPage", Picture::Left, QString());
    cmdNextPage = CommandButton(spnCommand, "cmdNextPage", Picture::Right, QString());
    cmdClose = CommandButton(spnCommand, "cmdClose", Picture::Door, "Close");
    int left = Twips(120);
    for (QPushButton* button : {cmdPrint, cmdPrevPage, cmdNextPage, cmdClose}) {
        button->move(left, Twips(90));
        left += button->width() + Twips(60);
    }
    // Both arrows start disabled. EnableNextPage turns on the right one, and the left one follows
    // once a page after the first is shown.
    SetPaging(cmdPrevPage, false);
    SetPaging(cmdNextPage, false);

    spnBottom = new QFrame(this);
    spnBottom->setObjectName("spnBottom");
    spnBottom->setFrameShape(QFrame::Panel);
    spnBottom->setFrameShadow(QFrame::Raised);
    spnBottom->setAutoFillBackground(true);
    spnBottom->setPalette(QApplication::palette());
    lblNumber = new QLabel("Page ", spnBottom);
    lblNumber->setObjectName("lblNumber");

    picMain = new QFrame(this);
    picMain->setObjectName("picMain");
    picPaper = new QFrame(picMain);
    picPaper->setObjectName("picPaper");
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    picPaper->setPalette(white);
    picPaper->setAutoFillBackground(true);
    picPrint = new PictureTarget(picPaper);
    picPrint->setCursor(ZoomCursor(true));

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    // The bars count in pixels, since their value is used directly as the sheet's offset.
    for (QScrollBar* bar : {VScroll1, HScroll1}) {
        bar->setSingleStep(Twips(50));
        bar->setPageStep(Twips(200));
        bar->hide();
    }
    // Hidden until the first LayOut has given them their places, so they don't appear unplaced.
    spnCommand->hide();
    spnBottom->hide();
    picMain->hide();

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdNextPage, &QPushButton::clicked, this,
            [this] { Guarded("PrintPreview - cmdNextPage_Click", [this] { cmdNextPage_Click(); }); });
    connect(cmdPrevPage, &QPushButton::clicked, this,
            [this] { Guarded("PrintPreview - cmdPrevPage_Click", [this] { cmdPrevPage_Click(); }); });
    // Not wrapped in Guarded like the others: cmdPrint_Click catches for itself, because it has to
    // put the print target and gPrinting back before it reports the error.
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(picPrint, &PictureTarget::clicked, this, [this] { picPrint_Click(); });
    // The sheet moves against the bar: a value of 300 puts its top 300 pixels above the edge of
    // picMain, and a negative value leaves a gap above it.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { picPaper->move(picPaper->x(), -value); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) { picPaper->move(-value, picPaper->y()); });

    // A button takes the arrow keys for itself, to move the focus on.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    // Must be set before exec draws page 1, as the page label and the right arrow are reached
    // through this pointer while a page is drawn.
    gOpenPreview = this;
    Guarded("PrintPreview - Form_Load", [this] { Form_Load(); });
}

// Covers a preview destroyed without passing through done. The comparison keeps an older preview
// from clearing the pointer of a newer one.
frmPrintPreview::~frmPrintPreview() {
    if (gOpenPreview == this)
        gOpenPreview = nullptr;
}

int frmPrintPreview::exec() {
    // Page 1 is drawn before the preview shows, which counts the pages: a report that could not
    // count them has said why, and no preview opens.
    PrintVornForm(gReportNo, 1);
    // Only a report with a page print method is held to the page count; others open whatever
    // gTotalPages says. The early exit goes through done so that gPrintTarget doesn't keep
    // pointing to this preview's picture.
    if (HasPagePrintMethod(gReportNo) && gTotalPages < 1) {
        done(Rejected);
        return Rejected;
    }
    return ProgramDialog::exec();
}

void frmPrintPreview::Form_Load() {
    HourglassOn();
    setHelpId(gPrintHelpID);
    // 1 is upright, 2 is landscape, as LayOut and ZoomIn read it. Each preview starts upright and
    // is turned by RotateOrig.
    gOrientation = 1;
    m_firstLayout = true;
    m_zoomed = false;
    m_printerSize = false;
    resize(OwnSize());
    CenterForm(this);
    m_page = 1;
    gPageWidth = kPrintableWidth;
    gPageHeight = kPrintableHeight;
    // The printable share of the sheet in each direction. LayOut uses it to get from the sheet to
    // the printed area, ZoomIn to get back from the printable page to the whole sheet.
    gPaperRatioX = kPrintableWidth / kSheetWidth;
    gPaperRatioY = kPrintableHeight / kSheetHeight;
    gPageAspect = kPrintableWidth / kPrintableHeight;
    PrinterTarget& printer = Printer();
    printer.FontName = "Courier New";
    printer.FontSize = 11;
    printer.FontBold = true;
    // Zero tells LayOut that the sheet has not been measured yet.
    m_referenceHeight = 0;
    gPrintTarget = picPrint;
    setWindowState(Qt::WindowMaximized);
    HourglassOff();
}

void frmPrintPreview::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // The preview is the one window of its kind that the user sizes, minimises and maximises.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Runs before the button sees the key. A key that scrolled is swallowed here; one that did not,
// such as an arrow while its bar is hidden, goes on to the button and moves the focus as usual.
bool frmPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && ScrollByKey(static_cast<QKeyEvent*>(event)))
        return true;
    return ProgramDialog::eventFilter(watched, event);
}

void frmPrintPreview::keyPressEvent(QKeyEvent* event) {
    if (!ScrollByKey(event))
        ProgramDialog::keyPressEvent(event);
}

// Returns true only when a visible bar took the key, so the callers can pass on the rest. Keys
// held with a modifier are left alone, and Home and End work on the vertical bar only.
bool frmPrintPreview::ScrollByKey(const QKeyEvent* event) {
    const auto scroll = [](QScrollBar* bar, QAbstractSlider::SliderAction action) {
        if (!bar->isVisible())
            return false;
        bar->triggerAction(action);
        return true;
    };
    bool scrolled = false;
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
            scrolled = scroll(VScroll1, QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            scrolled = scroll(VScroll1, QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            scrolled = scroll(VScroll1, QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            scrolled = scroll(VScroll1, QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            scrolled = scroll(VScroll1, QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            scrolled = scroll(VScroll1, QAbstractSlider::SliderToMaximum);
            break;
        case Qt::Key_Left:
            scrolled = scroll(HScroll1, QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            scrolled = scroll(HScroll1, QAbstractSlider::SliderSingleStepAdd);
            break;
        default:
            break;
        }
    }
    return scrolled;
}

void frmPrintPreview::resizeEvent(QResizeEvent* event) {
    ProgramDialog::resizeEvent(event);
    Form_Resize();
}

// LayOut does nothing while the window is minimised, so the layout is made up for here when the
// window leaves that state.
void frmPrintPreview::changeEvent(QEvent* event) {
    ProgramDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized() &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        Form_Resize();
}

void frmPrintPreview::done(int result) {
    // The count is dropped so that the next preview's check in exec can't pass on the pages of
    // this report.
    gTotalPages = 0;
    gPrintTarget = nullptr;
    if (gOpenPreview == this)
        gOpenPreview = nullptr;
    ProgramDialog::done(result);
}

void frmPrintPreview::Form_Resize() {
    // The pages go to the printer meanwhile; the sheet is laid out again when they are done.
    if (gPrinting) {
        // A layout now would end in PrintVornForm and draw an extra page on the printer.
        // LayOutAfterPrinting picks up this flag.
        m_resizedWhilePrinting = true;
        return;
    }
    Guarded("PrintPreview - Form_Resize", [this] { LayOut(); });
}

// Places the bars, sizes the sheet unless a zoom has fixed its size, decides on the scroll bars,
// then fits the printed area into the sheet and draws the current page. The sheet stays hidden
// meanwhile, so no half-finished state shows.
void frmPrintPreview::LayOut() {
    if (isMinimized())
        return;
    HourglassOn();
    picPaper->hide();
    const bool landscape = gOrientation == 2;
    const int commandHeight = Twips(555);
    const int bottomHeight = Twips(375);
    spnCommand->setGeometry(0, 0, width(), commandHeight);
    spnBottom->setGeometry(0, height() - bottomHeight, width(), bottomHeight);
    lblNumber->adjustSize();
    lblNumber->move(Twips(120), (bottomHeight - lblNumber->height()) / 2);
    const int H = height() - bottomHeight - commandHeight;
    picMain->setGeometry(0, commandHeight, width() - Twips(40), H);

    if (!m_zoomed) {
        // The long side takes 95 percent of the free height in either orientation. With H = 800
        // and an aspect of 0.75 the sheet is 570 x 760 upright and 760 x 570 in landscape.
        const double longSide = 0.95 * H;
        const double shortSide = gPageAspect * longSide;
        picPaper->resize(int(landscape ? longSide : shortSide), int(landscape ? shortSide : longSide));
        // The first layout fixes the sheet's height in millimetres: 760 pixels at about 3.78 to
        // the millimetre make 201. Later layouts keep that figure however large the window gets,
        // so the page is stretched or shrunk as a whole and its contents keep their arrangement.
        if (m_referenceHeight == 0) {
            m_sheetScaleWidth = picPaper->width() / kPixelsPerMm;
            m_sheetScaleHeight = picPaper->height() / kPixelsPerMm;
            m_referenceHeight = m_sheetScaleHeight;
        } else if (landscape) {
            m_sheetScaleWidth = m_referenceHeight;
            m_sheetScaleHeight = gPageAspect * m_referenceHeight;
        } else {
            m_sheetScaleHeight = m_referenceHeight;
            m_sheetScaleWidth = gPageAspect * m_referenceHeight;
        }
    }

    const int barWidth = VScroll1->sizeHint().width();
    const int barHeight = HScroll1->sizeHint().height();
    int top, left;
    if (picMain->height() - barWidth >= picPaper->height()) {
        VScroll1->hide();
        top = (picMain->height() - picPaper->height()) / 2;
    } else {
        VScroll1->setGeometry(width() - barWidth - Twips(100), commandHeight, barWidth, H - barWidth);
        // At the lowest value the sheet starts Twips(100) below the edge of picMain; at the
        // highest its bottom ends Twips(200) above the lower edge. The horizontal bar follows the
        // same rule.
        VScroll1->setRange(-Twips(100), picPaper->height() - picMain->height() + Twips(200));
        VScroll1->setValue(-Twips(100));
        VScroll1->show();
        top = Twips(100);
    }
    if (picMain->width() - barHeight >= picPaper->width()) {
        HScroll1->hide();
        left = (picMain->width() - picPaper->width()) / 2;
    } else {
        HScroll1->setGeometry(0, picMain->y() + picMain->height() - barHeight, picMain->width() - barHeight + Twips(60),
                              barHeight);
        HScroll1->setRange(-Twips(100), picPaper->width() - picMain->width() + Twips(200));
        HScroll1->setValue(-Twips(100));
        HScroll1->show();
        left = Twips(100);
    }
    // Needed although the bars move the sheet too: they do so only when their value changes, and a
    // hidden bar's value is not set here. Each layout thus returns to the top left of the sheet.
    picPaper->move(left, top);

    const int pageWidth = int(gPaperRatioX * picPaper->width());
    const int pageHeight = int(gPaperRatioY * picPaper->height());
    // Centres the printed area, leaving equal margins on opposite sides: a sheet 600 wide with a
    // ratio of 0.95 gets an area of 570 and 15 on the left and right.
    picPrint->setGeometry((picPaper->width() - pageWidth) / 2, (picPaper->height() - pageHeight) / 2, pageWidth,
                          pageHeight);
    // At printer size the scale is the printable page itself, its sides swapped for landscape;
    // otherwise it is the printable share of the sheet's measured scale.
    if (m_printerSize)
        picPrint->SetScale(landscape ? gPageHeight : gPageWidth, landscape ? gPageWidth : gPageHeight);
    else
        picPrint->SetScale(gPaperRatioX * m_sheetScaleWidth, gPaperRatioY * m_sheetScaleHeight);

    PrintVornForm(gReportNo, m_page);
    picPaper->show();
    if (m_firstLayout) {
        spnCommand->show();
        picMain->show();
        spnBottom->show();
        m_firstLayout = false;
    }
    HourglassOff();
}

// Also called by RotateOrig at printer size, to give the sheet its turned shape. m_zoomed is set
// first because LayOut would otherwise fit the sheet to the window again.
void frmPrintPreview::ZoomIn() {
    m_zoomed = true;
    picPaper->hide();
    const bool landscape = gOrientation == 2;
    // The printer's page at its true size: the printable page widened to the sheet.
    const double sheetWidth = gPageWidth / gPaperRatioX * kPixelsPerMm;
    // For a sheet 210 mm wide the factor of about 3.78 gives 793 pixels after truncation.
    const double sheetHeight = gPageHeight / gPaperRatioY * kPixelsPerMm;
    if (5 * m_sheetScaleWidth >= (landscape ? kSheetWidth : kSheetHeight)) {
        picPaper->resize(int(landscape ? sheetHeight : sheetWidth), int(landscape ? sheetWidth : sheetHeight));
        m_sheetScaleWidth = landscape ? kSheetHeight : kSheetWidth;
        m_sheetScaleHeight = landscape ? kSheetWidth : kSheetHeight;
        m_printerSize = true;
        picPrint->setCursor(ZoomCursor(false));
    } else {
        // m_printerSize stays false here, so the cursor keeps its plus and the next click enlarges
        // again.
        picPaper->resize(picPaper->width() * 5, picPaper->height() * 5);
        picPrint->setCursor(ZoomCursor(true));
    }
    LayOut();
    picPaper->show();
}

// With both flags off, LayOut computes the sheet from the window's height and the reference height
// again, which undoes the sizes set by ZoomIn.
void frmPrintPreview::ZoomOut() {
    m_zoomed = false;
    picPaper->hide();
    picPrint->setCursor(ZoomCursor(true));
    m_printerSize = false;
    LayOut();
    picPaper->show();
}

void frmPrintPreview::picPrint_Click() {
    if (m_printerSize)
        Guarded("PrintPreview - ZoomOut", [this] { ZoomOut(); });
    else
        Guarded("PrintPreview - ZoomIn", [this] { ZoomIn(); });
}

void frmPrintPreview::SetPaging(QPushButton* button, bool enabled) {
    button->setEnabled(enabled);
    button->setFlat(!enabled);
}

// Steps on and stops at the last page: in a report of three, going from 2 to 3 turns the right
// arrow off and the left one on.
void frmPrintPreview::cmdNextPage_Click() {
    HourglassOn();
    ++m_page;
    if (m_page >= gTotalPages) {
        m_page = gTotalPages;
        SetPaging(cmdNextPage, false);
    }
    if (m_page > 1)
        SetPaging(cmdPrevPage, true);
    PrintVornForm(gReportNo, m_page);
    HourglassOff();
}

void frmPrintPreview::cmdPrevPage_Click() {
    HourglassOn();
    --m_page;
    if (m_page <= 1) {
        m_page = 1;
        SetPaging(cmdPrevPage, false);
    }
    if (m_page < gTotalPages)
        SetPaging(cmdNextPage, true);
    PrintVornForm(gReportNo, m_page);
    HourglassOff();
}

// Asks for copies and range, prints, and then returns the drawing to the screen. The range dialog
// passes its answers through gPrintCopies, gPrintFrom and gPrintTo; no copies means nothing is
// printed.
void frmPrintPreview::cmdPrint_Click() {
    try {
        {
            frmPrintSet range(this);
            range.exec();
        }
        if (gPrintCopies == 0)
            return;
        // Pages outside the report are not printed: there is no page 0 and none beyond the last.
        const int from = std::max(gPrintFrom, 1);
        // In a report of five pages, 0 to 99 becomes 1 to 5, while 7 to 9 leaves 7 to 5, an empty
        // range.
        const int to = std::min(gPrintTo, gTotalPages);
        if (from > to) {
            NothingToPrint();
            return;
        }
        if (!PrinterReady(this))
            return;
        // From here to the reset below, pages go to the printer, and gPrinting holds back layouts
        // and the page label.
        gPrintTarget = &Printer();
        gPrinting = true;
        HourglassOn();
        PrintPages(from, to);
    } catch (...) {
        Printer().KillDoc();
        gPrinting = false;
        // Target and flag are put back before the layout, which would otherwise be postponed once
        // more or draw on the printer.
        gPrintTarget = picPrint;
        LayOutAfterPrinting();
        ReportError("PrintPreview - cmdprint_Click");
        return;
    }
    gPrintTarget = picPrint;
    gPrinting = false;
    LayOutAfterPrinting();
    HourglassOff();
}

void frmPrintPreview::LayOutAfterPrinting() {
    // The flag is cleared as it is read, so several resizes during printing lead to one layout.
    if (std::exchange(m_resizedWhilePrinting, false))
        Form_Resize();
}

// Prints copy after copy, each in page order: two copies of pages 3 to 5 come out as 3 4 5 3 4 5,
// and the progress counts to 6. Every early return kills the document first; the caller restores
// the screen in all cases.
void frmPrintPreview::PrintPages(int from, int to) {
    PrinterTarget& printer = Printer();
    printer.SetOrientation(1);
    const int copies = gPrintCopies;
    PrintProgress progress(this, copies * (to - from + 1));
    int printed = 0;
    for (int copy = 1; copy <= copies; ++copy) {
        for (int page = from; page <= to; ++page) {
            if (!progress.Page(++printed)) {
                printer.KillDoc();
                return;
            }
            PrintVornForm(gReportNo, page);
            if (printer.Failed()) {
                // The failure to open the printer has been reported where it happened.
                printer.KillDoc();
                return;
            }
            printer.NewPage();
        }
    }
    if (!progress.Finished()) {
        printer.KillDoc();
        return;
    }
    // A report that drew nothing on its pages began no document.
    const bool drawn = printer.DocumentOpen();
    // DocumentOpen is asked before this call, because afterwards the document has ended and the
    // answer would no longer tell whether anything was drawn.
    printer.EndDoc();
    if (!drawn)
        NothingToPrint();
}

void frmPrintPreview::NothingToPrint() {
    HourglassOff();
    frmMsgBox box(this);
    box.Display("Nothing to print.", "Print", gPrintHelpID, false, false, false, false);
}

void frmPrintPreview::SetLblNumber(int n, int nPages) {
    Guarded("PrintPreview - SetLblNumber", [&] {
        // While printing, the label keeps the number of the page on the screen.
        if (gPrinting || !gOpenPreview)
            return;
        gOpenPreview->lblNumber->setText("Page " + QString::number(n) + " of " + QString::number(nPages));
        gOpenPreview->lblNumber->adjustSize();
    });
}

// Turns the preview's sheet; pages drawn for the printer leave gOrientation as it is. The new
// value is stored before the layout, so a repeated request for the same orientation during the
// redraw returns at once instead of laying out without end.
void frmPrintPreview::RotateOrig(int nOrig) {
    if (!gOpenPreview || (gPrintTarget && gPrintTarget->IsPrinter()))
        return;
    const int before = gOrientation;
    gOrientation = nOrig;
    if (before == nOrig)
        return;
    // LayOut keeps the size of a zoomed sheet, so at printer size only ZoomIn can swap its sides.
    if (gOpenPreview->m_printerSize)
        Guarded("PrintPreview - ZoomIn", [] { gOpenPreview->ZoomIn(); });
    else if (!gPrinting)
        gOpenPreview->Form_Resize();
}

void frmPrintPreview::EnableNextPage() {
    if (!gOpenPreview)
        return;
    gOpenPreview->SetPaging(gOpenPreview->cmdNextPage, true);
    gOpenPreview->cmdNextPage->setFixedSize(Twips(885), Twips(375));
}
