/*
 * Pairs two pure checks, which return a message or an empty text, with functions that attach them
 * to a box. Filtering keys limits what can be typed, and the check installed through FieldCheck
 * judges the finished value.
 */
#include "core/ui/valuelimits.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Installs the check of a box whose refusals are those of refusal.
void CheckBox(QLineEdit* box, int helpId, std::function<QString(const QString&)> refusal) {
    // The check runs after this function has returned, so it owns its copy of refusal; true lets
    // the value pass.
    FieldCheck::Install(box, [box, helpId, refusal = std::move(refusal)] {
        const QString message = refusal(box->text().trimmed());
        if (message.isEmpty())
            return true;
        frmMsgBox answer(box->window());
        answer.Display(message, "Data Error", helpId, false, false, false, false);
        return false;
    });
}

} // namespace

QString NumberRefusal(const QString& name, const QString& text, qint64 maximum) {
    bool number = false;
    const qint64 n = text.trimmed().toLongLong(&number);
    // Text that is no number, or too large for 64 bits, leaves number false and is refused like -1
    // or, with maximum 32767, 32768.
    if (text.trimmed().isEmpty() || (number && n >= 0 && n <= maximum))
        return {};
    return QString("%1 must be a number from 0 to %2.").arg(name).arg(maximum);
}

QString YearMonthRefusal(const QString& name, const QString& text) {
    // The month must be 01 to 12: "0912" passes, "0900" and "0913" do not.
    static const QRegularExpression kYearMonth("^[0-9]{2}(0[1-9]|1[0-2])$");
    const QString t = text.trimmed();
    if (t.isEmpty() || kYearMonth.match(t).hasMatch())
        return {};
    return name + " must be a year and month as yymm.";
}

void NumberBox(QLineEdit* box, const QString& name, int maxLength, qint64 maximum, int helpId) {
    // The length alone is not enough: five digits allow 99999, far above kMaxInteger.
    FilterKeys(box, maxLength, true);
    CheckBox(box, helpId, [name, maximum](const QString& text) { return NumberRefusal(name, text, maximum); });
}

void YearMonthBox(QLineEdit* box, const QString& name, int helpId) {
    FilterKeys(box, 4, true);
    KeepWidthFor(box, "0000");
    CheckBox(box, helpId, [name](const QString& text) { return YearMonthRefusal(name, text); });
}
