/*
 * Carries the report windows from construction to closing. The base constructor makes the frame
 * and buttons and registers the page method; the derived constructor adds its own controls and
 * then calls Load, which places the buttons, installs the key filter and reads the defaults. Print
 * checks the fields, builds the report and opens the preview, whose pages come back to PrintPage
 * through the report number.
 */
#include "reports/ICRReportWindow.h"
#include "core/data/errorreport.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "print/frmPrintPreview.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>

ICRReportWindow::ICRReportWindow(ICRReportDesign design, QWidget* parent)
    : QWidget(parent), m_design(std::move(design)) {
    setObjectName(m_design.formName);
    setWindowTitle(m_design.caption);
    picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    picAdd->resize(Twips(m_design.frame.width()), Twips(m_design.frame.height()));
    resize(picAdd->width() + Twips(200), picAdd->height() + Twips(400));
    cmdHelp = MakePictureButton(picAdd, "cmdHelp", ButtonFace::Help);
    cmdPrint = new QPushButton("&Print", picAdd);
    cmdPrint->setObjectName("cmdPrint");
    cmdPrint->setAutoDefault(false);
    cmdCancel = MakePictureButton(picAdd, "cmdCancel", ButtonFace::Cancel);
    // Cancel is exempt from the field checks, so the window can be left while a box holds a value
    // that would be refused.
    FieldCheck::SkipChecks(cmdCancel);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Form_KeyDown(Qt::Key_F1); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    RegisterPagePrintMethod(m_design.reportNo, [this](int nPage1, int nPage2) { PrintPage(nPage1, nPage2); }, this);
}

ICRReportWindow::~ICRReportWindow() {
    // The registered callback holds a plain pointer to this window, so it has to go before the
    // window does.
    UnregisterPagePrintMethod(m_design.reportNo, this);
}

// Must be called at the end of the derived constructor: ReadDefault is virtual and would not reach
// the derived class from the base constructor, and the key filter is put only on controls that
// exist by now. Each button is centred in a third of the frame: a width of 6900 gives thirds of
// 2300 and left edges at 542, 2842 and 5142.
void ICRReportWindow::Load(int buttonTop) {
    const int third = m_design.frame.width() / 3;
    cmdHelp->setGeometry(Twips((third - 1215) / 2), Twips(buttonTop), Twips(1215), Twips(435));
    cmdPrint->setGeometry(Twips(third + (third - 1215) / 2), Twips(buttonTop), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(2 * third + (third - 1215) / 2), Twips(buttonTop), Twips(1215), Twips(435));
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    Guarded(tag("Form_Load"), [this] {
        ShowStatus("");
        HourglassOn();
        const auto hourglass = qScopeGuard([] { HourglassOff(); });
        CenterForm(this);
        ReadDefault();
    });
}

void ICRReportWindow::InputBox(QLineEdit* box) {
    SelectAllOnFocus(box);
    EnterMovesOn(box);
}

void ICRReportWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Guarded(tag("Form_Resize"), [this] { Form_Resize(); });
}

void ICRReportWindow::Form_Resize() {
    // Inside an MDI area the surrounding subwindow is what gets minimized and resized; standing
    // alone, the widget is its own window.
    QWidget* frameWindow = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (frameWindow->isMinimized())
        return;
    // Hiding the panel while it moves takes the focus from its box: the box gets it back.
    const QPointer<QWidget> focus =
        picAdd->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    picAdd->hide();
    // Growth is worked out only for a side on which the panel does not fit. A panel of 500 pixels
    // in a window of 450 adds the missing 50 plus a margin of 200 twips.
    const int wider = picAdd->width() > width() ? picAdd->width() + Twips(200) - width() : 0;
    const int taller = picAdd->height() > height() ? picAdd->height() + Twips(400) - height() : 0;
    if (wider > 0 || taller > 0)
        frameWindow->resize(frameWindow->width() + wider, frameWindow->height() + taller);
    picAdd->move((width() - picAdd->width()) / 2, (height() - picAdd->height()) / 2 - Twips(200));
    picAdd->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (m_firstResize) {
        // The flag is cleared before the window is shown, since showing can bring another resize
        // event and re-enter this method.
        m_firstResize = false;
        setVisible(true);
    }
}

// Sees the key presses of the child controls before they do. F1 and Esc stop here; other keys and
// events go on to the control.
bool ICRReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        bool handled = false;
        Guarded(tag("Form_KeyPress"), [&] { handled = Form_KeyDown(static_cast<QKeyEvent*>(event)->key()); });
        if (handled)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Handles keys that arrive at the window itself, without passing a child's filter.
void ICRReportWindow::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    Guarded(tag("Form_KeyPress"), [&] { handled = Form_KeyDown(event->key()); });
    if (!handled)
        QWidget::keyPressEvent(event);
}

// Returns true when the key is used up. The Help button calls this with F1, so button and key
// share one path.
bool ICRReportWindow::Form_KeyDown(int key) {
    if (key == Qt::Key_F1) {
        SetHelpID(m_design.helpId);
        ShowHelpTopic(m_design.helpId);
        return true;
    }
    if (key == Qt::Key_Escape) {
        closeWindow();
        return true;
    }
    return false;
}

// m_closing stops a second request while a close is running. It stays set once the window has
// closed and is cleared when the close was refused, so the user can try again. In an MDI area the
// subwindow is closed, as closing only the widget would leave its frame behind.
void ICRReportWindow::closeWindow() {
    if (m_closing)
        return;
    m_closing = true;
    const bool closed = [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            return sub->close();
        return close();
    }();
    m_closing = closed;
}

void ICRReportWindow::closeEvent(QCloseEvent* event) {
    Guarded(tag("Form_Unload"), [this] {
        SetHelpID(1000);
        Form_Unload();
    });
    QWidget::closeEvent(event);
}

void ICRReportWindow::cmdPrint_Click() {
    Guarded(tag("cmdprint_Click"), [this] {
        if (!FieldCheck::Passes(this))
            return;
        {
            // The hourglass lasts for this inner block only, so it is gone before the modal
            // preview opens, and the guard removes it on the early return too.
            HourglassOn();
            const auto hourglass = qScopeGuard([] { HourglassOff(); });
            if (m_design.previewHelpId != 0)
                gPrintHelpID = m_design.previewHelpId;
            gReportNo = m_design.reportNo;
            if (!BuildReport())
                return;
        }
        // Set up only after a successful build: AfterPreview then runs however the preview ends,
        // but not after a failed build.
        const auto afterPreview = qScopeGuard([this] { AfterPreview(); });
        // Set once more so that the preview starts with this window's number, whatever BuildReport
        // left in the global.
        gReportNo = m_design.reportNo;
        frmPrintPreview preview(this);
        preview.exec();
    });
}
