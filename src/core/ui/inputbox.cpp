#include "core/ui/inputbox.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/inputroutines.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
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

const QKeyEvent* TypedKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return nullptr;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->text().isEmpty() || key->text().at(0).unicode() < 32 ? nullptr : key;
}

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

} // namespace

void SelectAllOnFocus(QLineEdit* box) {
    new BoxFilter(box, [box](QEvent* event) {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    });
}

void EnterMovesOn(QWidget* box) {
    new BoxFilter(box, [box](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &tab);
        return true;
    });
}

void TypeUpperCase(QLineEdit* box) {
    new BoxFilter(box, [box](QEvent* event) {
        const QKeyEvent* key = TypedKey(event);
        if (!key || key->text() == key->text().toUpper())
            return false;
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), key->text().toUpper(), key->isAutoRepeat(),
                        ushort(key->count()));
        QCoreApplication::sendEvent(box, &upper);
        return true;
    });
}

void FilterKeys(QLineEdit* box, int maxLength, bool digitsOnly, const QString& allowed) {
    new BoxFilter(box, [=](QEvent* event) {
        const QKeyEvent* key = TypedKey(event);
        if (!key)
            return false;
        return ICR_CheckGrd(box->text().size(), maxLength, key->text().at(0).unicode(), digitsOnly, allowed) == 0;
    });
}

void SetDateMask(QLineEdit* box) {
    box->setInputMask(QtMask(gDateMask));
}

void SetTimeMask(QLineEdit* box) {
    box->setInputMask(QtMask("####"));
}

void SetLongTimeMask(QLineEdit* box) {
    box->setInputMask(QtMask("######"));
}

QString MaskedText(const QLineEdit* box) {
    return box->displayText();
}

bool CheckDateBox(QLineEdit* box) {
    const QString date = ICR_Trim(MaskedText(box));
    if (!ICR_DateCheckLong(date))
        return false;
    if (date.isEmpty())
        box->clear();
    else
        box->setText(FormatNew(date, gDateFormat));
    return true;
}

bool CheckTimeBox(QLineEdit* box) {
    const QString time = ICR_IsTime(ICR_Trim(MaskedText(box)));
    if (time == "9999")
        return false;
    box->setText(time);
    return true;
}

bool CheckLongTimeBox(QLineEdit* box) {
    const QString time = IsTime(ICR_Trim(MaskedText(box)));
    if (time == "999999")
        return false;
    box->setText(time == "______" ? QString() : time);
    return true;
}
