/*
 * Cleans, completes and checks what is typed into entry boxes. The text of a masked box goes
 * through ICR_Trim first, because the time checks choose their reading by the number of characters
 * left and the date check passes an empty text. A failed time or date check has shown its message
 * by the time it returns, so the caller has just the sentinel or false to act on. Apart from the
 * Esc filter, which lives as long as its combo, nothing is kept between calls.
 */
#include "core/ui/inputroutines.h"
#include "core/data/blanks.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The combo owns the filter, so both go together. The button is held as a plain pointer and has to
// exist for as long as the combo can receive keys.
class EscCancels : public QObject {
public:
    EscCancels(QComboBox* combo, QPushButton* cancel) : QObject(combo), m_combo(combo), m_cancel(cancel) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // While the list is open, Esc passes through, so that it closes the list and not the
        // dialog.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
            m_combo->view()->isVisible())
            return false;
        if (m_cancel->isEnabled())
            m_cancel->click();
        // Esc counts as taken even when Cancel is disabled, so the combo does not get it either
        // way.
        return true;
    }

private:
    QComboBox* m_combo;
    QPushButton* m_cancel;
};

int PieceValue(const QString& piece) {
    bool ok = false;
    const int v = piece.toInt(&ok);
    return ok ? v : 0;
}

void ShowOkMessage(const QString& message, const QString& title) {
    frmMsgBox box;
    box.Display(message, title, 1000, false, false, false, false);
}

} // namespace

bool NotExist(const QStringList& list, const QString& text) {
    return !list.contains(text, Qt::CaseInsensitive);
}

int ICR_CheckGrd(int length, int maxLength, int keyAscii, bool digitsOnly, const QString& allowed) {
    // The length is tested first, so a full field drops even the characters of allowed.
    if (length >= maxLength)
        return 0;
    if (!digitsOnly)
        return keyAscii;
    const QChar key(keyAscii);
    if (key >= '0' && key <= '9')
        return keyAscii;
    return !allowed.isEmpty() && allowed.contains(key) ? keyAscii : 0;
}

namespace {

// The length of the line break that the text starts or ends with: CR LF, a bare LF or a bare CR
// (a soft line break is kept).
int LeadingBreak(const QString& s) {
    // CR LF is tested before the single characters; otherwise its CR would match alone and the
    // pair would count as 1 instead of 2.
    return s.startsWith(gCrLf) ? 2 : s.startsWith(u'\n') || s.startsWith(u'\r') ? 1 : 0;
}
int TrailingBreak(const QString& s) {
    if (s.endsWith(gCrLf))
        return 2;
    if (s.endsWith(gSoftLineBreak))
        return 0;
    return s.endsWith(u'\n') || s.endsWith(u'\r') ? 1 : 0;
}

} // namespace

QString TrimHardReturn(const QString& text) {
    QString s = text;
    // Leading blanks go only when a line break follows them, so the first line with text keeps its
    // indent: two blanks, CR LF, two blanks and "abc" become two blanks and "abc".
    while (!s.isEmpty() && LeadingBreak(TrimBlanksLeft(s)) > 0) {
        const QString left = TrimBlanksLeft(s);
        s = left.mid(LeadingBreak(left));
    }
    s = TrimBlanksRight(s);
    if (s.size() > 2) {
        while (TrailingBreak(s) > 0)
            s = TrimBlanksRight(s.chopped(TrailingBreak(s)));
    }
    return s;
}

QString ICR_Trim(const QString& text) {
    QString s = text;
    // Blanks and "_" are removed everywhere, not just at the ends, so the digits close up: "1_3_"
    // becomes "13", which ICR_IsTime then reads as 1300.
    s.remove(' ').remove('_');
    // A mask with nothing typed leaves just its separators, which count as empty.
    if (s == gDateSep + gDateSep || s == ":")
        return QString();
    return s;
}

// One or two digits are hours, three are h and mm, four are hh and mm: "7" becomes "0700" and
// "930" becomes "0930". The "9999" of a failure cannot be mistaken for a time, since hours end at
// 23.
QString ICR_IsTime(const QString& text) {
    const QString t = text.trimmed();
    int hours = 0, minutes = 0;
    QString completed;
    switch (t.size()) {
    case 0:
        return QStringLiteral("____");
    case 1:
        hours = PieceValue(t);
        completed = "0" + t + "00";
        break;
    case 2:
        hours = PieceValue(t);
        completed = t + "00";
        break;
    case 3:
        hours = PieceValue(t.left(1));
        minutes = PieceValue(t.right(2));
        completed = "0" + t;
        break;
    case 4:
        hours = PieceValue(t.left(2));
        minutes = PieceValue(t.right(2));
        completed = t;
        break;
    default:
        // A negative hour makes a longer text fail the range check below.
        hours = -1;
    }
    if (hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59)
        return completed;
    ShowOkMessage("Invalid time or format.  Please input as hhmm.", "Time Error");
    return QStringLiteral("9999");
}

bool ICR_DateCheckLong(const QString& text) {
    if (text.isEmpty() || IsDate(text))
        return true;
    QApplication::beep();
    ShowOkMessage("Incorrect date or format.  Please input as yyyy" + gDateSep + "mm" + gDateSep + "dd", "Date Error");
    return false;
}

void OnlyThree(const QList<QCheckBox*>& boxes, int index, int last, int maximum) {
    // value() gives null for an index outside the list, so such an index is ignored like a missing
    // box.
    QCheckBox* clicked = boxes.value(index);
    if (!clicked || !clicked->isChecked())
        return;
    int ticked = 0;
    for (int i = 0; i <= last && i < boxes.size(); ++i) {
        if (boxes[i] && boxes[i]->isChecked())
            ++ticked;
    }
    // The new tick is already in the count: with a maximum of 3, the fourth tick makes 4 and is
    // taken back. Unticking emits toggled again, but a call made from that signal returns at the
    // first check.
    if (ticked > maximum)
        clicked->setChecked(false);
}

std::optional<QString> GetUIC(Recordset& rs, const QString& dutyStation, const QString& errorTag) {
    try {
        if (rs.RecordCount() == 0)
            return std::nullopt;
        rs.MoveFirst();
        if (!rs.Find("DUTYSTN", Recordset::FindOp::Equal, dutyStation))
            return std::nullopt;
        return NullToEmpty(rs.field("UIC"));
    } catch (...) {
        // To the caller, a failed look-up is the same as no matching row; the report alone tells
        // them apart.
        ReportError(errorTag);
        return std::nullopt;
    }
}

// An odd number of digits means a one-digit hour: "93015" is read as 9, 30 and 15 and becomes
// "093015", while "930" becomes "093000". Unlike ICR_IsTime, this does not trim blanks, so they
// count towards the length.
QString IsTime(const QString& digits) {
    const QString t = digits;
    auto num = [&](int from, int len) {
        bool ok = false;
        const int v = t.mid(from, len).toInt(&ok);
        return ok ? v : 0;
    };
    int h = 0, m = 0, s = 0;
    QString completed;
    switch (t.size()) {
    case 0:
        return QStringLiteral("______");
    case 1:
        h = num(0, 1), completed = "0" + t + "0000";
        break;
    case 2:
        h = num(0, 2), completed = t + "0000";
        break;
    case 3:
        h = num(0, 1), m = num(1, 2), completed = "0" + t + "00";
        break;
    case 4:
        h = num(0, 2), m = num(2, 2), completed = t + "00";
        break;
    case 5:
        h = num(0, 1), m = num(1, 2), s = num(3, 2), completed = "0" + t;
        break;
    case 6:
        h = num(0, 2), m = num(2, 2), s = num(4, 2), completed = t;
        break;
    default:
        h = -1;
    }
    if (h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59)
        return completed;
    QApplication::beep();
    frmMsgBox box;
    box.Display("Invalid time or format.  Please input as hhmmss.", "Time Error", 1000, false, false, false, false);
    return QStringLiteral("999999");
}

void EscPressesCancel(QComboBox* combo, QPushButton* cancel) {
    auto* esc = new EscCancels(combo, cancel);
    combo->installEventFilter(esc);
    // In an editable combo the edit box has the keyboard, so the filter watches it too. An edit
    // box that the combo gets after this call is not covered.
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(esc);
}
