#include "core/ui/inputbox.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/boxrule.h"
#include "core/ui/inputroutines.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <functional>

namespace {

// An event filter of one box, given as a function that answers whether it took the event.
class BoxFilter : public QObject {
public:
    BoxFilter(QWidget* box, std::function<bool(QEvent*)> filter) : QObject(box), m_filter(std::move(filter)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_filter(event); }

private:
    std::function<bool(QEvent*)> m_filter;
};

// A masked box's mask in Qt's terms: "#" is an optional digit, other characters are literals.
QString QtMask(const QString& vbMask) {
    QString mask;
    for (const QChar ch : vbMask) {
        if (ch == '#')
            mask += '0';
        else if (QStringLiteral("AaNnXx90DdHhBb><![]{}\\;").contains(ch))
            mask += QString('\\') + ch;
        else
            mask += ch;
    }
    return mask + ";_";
}

// Puts a checked text back into its box. The box tells of a change only when what it shows
// changed: a check that leaves a box as it was is no edit.
void Rewrite(QLineEdit* box, const QString& text) {
    const QString before = box->displayText();
    {
        const QSignalBlocker quiet(box);
        box->setText(text);
    }
    if (box->displayText() != before)
        emit box->textChanged(box->text());
}

} // namespace

void SelectAllOnFocus(QLineEdit* box) {
    new BoxFilter(box, [box](QEvent* event) {
        // Selected once the focus has settled, unless it has moved on meanwhile.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                box,
                [box] {
                    // The focus of its window, which need not be the active one yet.
                    const QWidget* focus = box->window()->focusWidget();
                    if (focus && (focus == box || focus == box->parentWidget()))
                        box->selectAll();
                },
                Qt::QueuedConnection);
        return false;
    });
}

namespace {

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void EnterMovesOn(QWidget* box) {
    new BoxFilter(box, [box](QEvent* event) {
        if (!IsEnter(event))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &tab);
        return true;
    });
}

void EnterPresses(QWidget* box, QAbstractButton* button) {
    new BoxFilter(box, [button](QEvent* event) {
        if (!IsEnter(event))
            return false;
        button->click();
        return true;
    });
}

void TypeUpperCase(QLineEdit* box) {
    BoxRuleValidator::Of(box)->setUpperCase();
}

void FilterKeys(QLineEdit* box, int maxLength, bool digitsOnly, const QString& allowed) {
    BoxRuleValidator* rule = BoxRuleValidator::Of(box);
    rule->setCharacters(digitsOnly, allowed);
    rule->setMaxLength(maxLength);
    // A full box takes no typed key, even over a selection.
    const auto full = [box, rule](QEvent* event) {
        if (event->type() != QEvent::KeyPress || box->text().size() < rule->maxLength())
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return !typed.isEmpty() && typed.at(0).unicode() >= 32;
    };
    new BoxFilter(box, full);
    // An editable combo takes the keys typed into its box and hands them on past the box's filters.
    if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget()); combo && combo->lineEdit() == box)
        new BoxFilter(combo, full);
}

void KeepWidthFor(QLineEdit* box, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    // The box keeps two pixels on either side of its text, and one for the cursor.
    const int width = box->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right();
    const int need =
        box->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, box->fontMetrics().height()), box)
            .width();
    if (box->minimumWidth() < need)
        box->setMinimumWidth(need);
}

namespace {

// A masked box keeps at least the width that its mask filled with digits needs.
void SetMask(QLineEdit* box, const QString& mask) {
    box->setInputMask(QtMask(mask));
    KeepWidthFor(box, QString(mask).replace('#', '0'));
}

} // namespace

void SetDateMask(QLineEdit* box) {
    SetMask(box, gDateMask);
}

void SetTimeMask(QLineEdit* box) {
    SetMask(box, "####");
}

void SetLongTimeMask(QLineEdit* box) {
    SetMask(box, "######");
}

QString MaskedText(const QLineEdit* box) {
    return box->displayText();
}

bool CheckDateBox(QLineEdit* box) {
    const QString date = ICR_Trim(MaskedText(box));
    if (!ICR_DateCheckLong(date))
        return false;
    Rewrite(box, date.isEmpty() ? QString() : FormatNew(date, gDateFormat));
    return true;
}

bool CheckTimeBox(QLineEdit* box) {
    const QString time = ICR_IsTime(ICR_Trim(MaskedText(box)));
    if (time == "9999")
        return false;
    Rewrite(box, time);
    return true;
}

bool CheckLongTimeBox(QLineEdit* box) {
    const QString time = IsTime(ICR_Trim(MaskedText(box)));
    if (time == "999999")
        return false;
    Rewrite(box, time == "______" ? QString() : time);
    return true;
}
