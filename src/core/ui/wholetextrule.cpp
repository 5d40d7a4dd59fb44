#include "core/ui/wholetextrule.h"
#include "core/ui/childroom.h"
#include "core/ui/programrule.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolTip>

namespace {

// The pixels that a grown control keeps from its neighbours and from its parent's edge.
constexpr int kGap = 4;
// The place that the window gave the control, the place that the rule gave it, and whether the
// control's tip is the rule's.
constexpr const char* kPlaced = "wholeTextPlaced";
constexpr const char* kGrown = "wholeTextGrown";
constexpr const char* kTip = "wholeTextTip";

bool Holds(const QLayout* layout, const QWidget* w) {
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || Holds(item->layout(), w))
            return true;
    }
    return false;
}

// A control that its window placed by hand, not a layout, and not a part of another control (a
// grid's cell box).
bool PlacedByHand(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow() || Holds(parent->layout(), w))
        return false;
    for (const QWidget* p = parent; p && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p))
            return false;
    }
    return true;
}

// The width that the control needs to show its text whole; 0 for a control without text.
int NeededWidth(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty() || label->wordWrap() ? 0 : label->sizeHint().width();
    auto* box = qobject_cast<const QComboBox*>(w);
    const QString text = box->currentText();
    if (text.isEmpty())
        return 0;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const int field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    int textWidth = box->fontMetrics().size(Qt::TextShowMnemonic, text).width() + 2;
    if (const QLineEdit* line = box->lineEdit()) {
        QStyleOptionFrame frame;
        frame.initFrom(line);
        frame.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, line) : 0;
        const int contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &frame, line).width();
        const QMargins margins = line->textMargins();
        // A text box keeps two pixels on either side of its text, and one for the cursor.
        textWidth = box->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right() +
                    line->width() - contents;
    }
    return box->width() - field + textWidth;
}

// The pixels that a grown control keeps from a neighbour: two texts closer than a space read as one.
int Gap(const QWidget* w, const QWidget* other) {
    const QChar space(' ');
    return std::max({kGap, w->fontMetrics().horizontalAdvance(space), other->fontMetrics().horizontalAdvance(space)});
}

// A neighbouring label placed by hand stands in the way only where it draws its text; another
// control, where it is.
QRect Occupied(const QWidget* other) {
    const auto* label = qobject_cast<const QLabel*>(other);
    const QRect g = other->geometry();
    if (!label || label->text().isEmpty() || label->wordWrap() || label->frameShape() != QFrame::NoFrame ||
        !PlacedByHand(label))
        return g;
    const int width = std::min(label->sizeHint().width(), g.width());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignRight)
        return QRect(g.right() - width + 1, g.top(), width, g.height());
    if (align & Qt::AlignHCenter)
        return QRect(g.left() + (g.width() - width) / 2, g.top(), width, g.height());
    return QRect(g.left(), g.top(), width, g.height());
}

// How far the rectangle may grow to the right (or to the left) on its parent before it meets
// another control or the parent's edge.
int FreeRoom(const QWidget* w, const QRect& at, bool right) {
    const QWidget* parent = w->parentWidget();
    const QRect inside = ChildRoom(parent).adjusted(kGap, 0, -kGap, 0);
    int limit = right ? inside.right() : inside.left();
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == w || other->isWindow())
            continue;
        const QRect g = Occupied(other);
        if (g.top() > at.bottom() || g.bottom() < at.top())
            continue;
        if (right && g.right() > at.right())
            limit = std::min(limit, g.left() - Gap(w, other));
        else if (!right && g.left() < at.left())
            limit = std::max(limit, g.right() + Gap(w, other));
    }
    return std::max(0, right ? limit - at.right() : at.left() - limit);
}

// The neighbouring labels whose place the grown control now shares give up that part, which
// their texts leave free.
void MakeWay(const QWidget* w) {
    const QRect at = w->geometry();
    for (QObject* o : w->parentWidget()->children()) {
        auto* label = qobject_cast<QLabel*>(o);
        if (!label || label == w || Occupied(label) == label->geometry() || !label->geometry().intersects(at))
            continue;
        QRect g = label->geometry();
        if (g.left() < at.left())
            g.setRight(at.left() - Gap(w, label));
        else
            g.setLeft(at.right() + Gap(w, label));
        label->setGeometry(g);
        label->setProperty(kPlaced, g);
        label->setProperty(kGrown, g);
    }
}

QString TextOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    return static_cast<const QComboBox*>(w)->currentText();
}

// Gives the control the width that its text needs, as far as the free room beside its place goes;
// a text that the room still cuts becomes its tip.
void Fit(QWidget* w) {
    if (!w->isVisible() || !PlacedByHand(w))
        return;
    QRect placed = w->property(kPlaced).toRect();
    // A control that its window has placed anew since keeps that place.
    if (!placed.isValid() || w->geometry() != w->property(kGrown).toRect())
        placed = w->geometry();
    w->setProperty(kPlaced, placed);
    QRect at = placed;
    w->setGeometry(placed);
    const int extra = NeededWidth(w) - at.width();
    if (extra > 0) {
        Qt::Alignment align = Qt::AlignLeft;
        if (auto* label = qobject_cast<QLabel*>(w))
            align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const int left = FreeRoom(w, at, false), right = FreeRoom(w, at, true);
        // A control that the room cannot show whole keeps its place, in line with its neighbours.
        if (align & Qt::AlignHCenter) {
            const int toLeft = std::max(std::min(extra / 2, left), extra - right);
            if (left + right >= extra)
                at.adjust(-toLeft, 0, extra - toLeft, 0);
        } else if (align & Qt::AlignRight) {
            if (left >= extra)
                at.setLeft(at.left() - extra);
        } else if (right >= extra) {
            at.setRight(at.right() + extra);
        }
        if (at != placed) {
            w->setGeometry(at);
            MakeWay(w);
        }
    }
    w->setProperty(kGrown, w->geometry());
    const bool cut = NeededWidth(w) > w->width();
    const bool ownTip = w->property(kTip).toBool();
    if (cut && (ownTip || w->toolTip().isEmpty())) {
        w->setToolTip(TextOf(w));
        w->setProperty(kTip, true);
    } else if (!cut && ownTip) {
        w->setToolTip(QString());
        w->setProperty(kTip, false);
    }
}

class WholeTextRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
            if (auto* box = qobject_cast<QComboBox*>(watched))
                connect(box, &QComboBox::currentTextChanged, box, [box] { Fit(box); });
            break;
        case QEvent::Show:
            if (qobject_cast<QComboBox*>(watched) || qobject_cast<QLabel*>(watched))
                Fit(static_cast<QWidget*>(watched));
            break;
        case QEvent::LayoutRequest:
            // A label's new text asks its parent to lay it out again.
            if (auto* parent = qobject_cast<QWidget*>(watched); parent && !parent->layout()) {
                for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                    Fit(label);
            }
            break;
        case QEvent::FocusIn:
            if (auto* box = qobject_cast<QComboBox*>(watched); box && box->property(kTip).toBool()) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                    reason == Qt::ShortcutFocusReason)
                    QTimer::singleShot(0, box, [box] {
                        if (box->hasFocus() && box->property(kTip).toBool())
                            QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), box->toolTip(), box);
                    });
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void InstallWholeTextRule() {
    InstallProgramRule<WholeTextRule>();
}
