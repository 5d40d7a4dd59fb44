#include "core/ui/screenfit.h"
#include "core/ui/keyboardrule.h"
#include "core/ui/programrule.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

// Set on a dialog that the rule shrank.
constexpr char kShrunk[] = "screenFitShrunk";

// Puts the dialog's controls on a page of their own, scrolled inside the dialog. The control that
// had the focus keeps it.
void ScrollControls(QWidget* dialog) {
    const QPointer<QWidget> focus = dialog->focusWidget();
    auto* page = new QWidget;
    page->setObjectName("screenPage");
    const QSize size = dialog->size();
    if (QLayout* layout = dialog->layout())
        page->setLayout(layout);
    for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const bool shown = !control->isHidden();
        control->setParent(page);
        control->setVisible(shown);
    }
    const QSize whole = size.expandedTo(page->minimumSizeHint());
    page->resize(whole);
    page->setMinimumSize(whole);
    auto* area = new QScrollArea(dialog);
    area->setObjectName("screenArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    area->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}


// Centred with its frame on the free area.
void Centre(QWidget* dialog, const QRect& area, const QMargins& frame) {
    dialog->move(area.x() + (area.width() - dialog->width() - frame.left() - frame.right()) / 2,
                 area.y() + (area.height() - dialog->height() - frame.top() - frame.bottom()) / 2);
}

void FitToScreen(QWidget* dialog) {
    const QScreen* screen = dialog->screen();
    if (!screen)
        return;
    const QMargins frame = dialog->windowHandle() ? dialog->windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry();
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = dialog->size();
    if (size.width() <= room.width() && size.height() <= room.height()) {
        if (dialog->property(kShrunk).toBool() && !area.contains(dialog->frameGeometry()))
            Centre(dialog, area, frame);
        return;
    }
    // A layout that can give its controls less room scrolls them itself.
    QLayout* layout = dialog->layout();
    const bool scrollsItself = layout && layout->minimumSize().width() <= room.width() &&
                               layout->minimumSize().height() <= room.height();
    if (!scrollsItself)
        ScrollControls(dialog);
    const int bar = dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dialog);
    const bool tall = size.height() > room.height();
    const bool wide = size.width() > room.width();
    const QSize fit(std::min(size.width() + (tall && !scrollsItself ? bar : 0), room.width()),
                    std::min(size.height() + (wide && !scrollsItself ? bar : 0), room.height()));
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog->resize(fit);
    dialog->setFixedSize(fit);
    Centre(dialog, area, frame);
    // A window system that frames the dialog only after it has shown tells its frame late: the
    // dialog is fitted once more then, so that its title bar does not lie above the screen.
    if (frame.isNull() && !dialog->property(kShrunk).toBool()) {
        QPointer<QWidget> framed(dialog);
        QTimer::singleShot(250, dialog, [framed] {
            if (framed)
                FitToScreen(framed);
        });
    }
    dialog->setProperty(kShrunk, true);
    // Once its panes have the smaller size.
    QPointer<QWidget> shrunk(dialog);
    QMetaObject::invokeMethod(
        dialog,
        [shrunk] {
            if (shrunk && shrunk->focusWidget())
                RevealFocus(shrunk->focusWidget());
        },
        Qt::QueuedConnection);
}

class ScreenFitRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Move) || !watched->isWidgetType())
            return false;
        auto* dialog = static_cast<QWidget*>(watched);
        // A window that can be maximised is sized by the user and the window system.
        if (!dialog->isWindow() || dialog->windowType() != Qt::Dialog ||
            (dialog->windowFlags() & Qt::WindowMaximizeButtonHint) || !dialog->isVisible())
            return false;
        // A window system that frames the dialog only after it has shown (its title bar then above
        // the screen's top edge) has it fitted again, to the frame it now knows.
        if (event->type() == QEvent::Move && (!dialog->property(kShrunk).toBool() || !dialog->screen() ||
                                              dialog->screen()->availableGeometry().contains(dialog->frameGeometry())))
            return false;
        // Once the dialog has taken the size it shows at.
        QPointer<QWidget> shown(dialog);
        QMetaObject::invokeMethod(
            dialog,
            [shown] {
                if (shown)
                    FitToScreen(shown);
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void InstallScreenFitRule() {
    InstallProgramRule<ScreenFitRule>();
}
