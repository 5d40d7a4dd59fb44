/*
 * Fills an editable combo box with the codes of a quick text library and emits the text behind the
 * code the user picks. Load keeps code and text pairs in m_rows, which GetDescription searches.
 * The event filter holds back the choice while the arrow keys browse, until Enter confirms it.
 */
#include "core/ui/QuickTextPicker.h"
#include "core/data/blanks.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/picklist.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

QuickTextPicker::QuickTextPicker(QWidget* parent) : QComboBox(parent) {
    setObjectName("cmbAdd");
    SetUpPickList(this);
    installEventFilter(this);
    // An editable combo box gives key presses to its line edit, so both are watched.
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &QuickTextPicker::cmbAdd_Click);
    FieldCheck::Install(this, [this] { return NotInList(this); });
}

void QuickTextPicker::Load(int library) {
    const QuickTextLibrary rows = QuickTextLibraryOf(library);
    const QString where = rows.condition.isEmpty() ? QString() : " where " + rows.condition;
    Recordset rs("select CODE, TEXT from " + rows.table + where + " order by CODE;");
    m_rows.clear();
    QStringList codes;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        m_rows.append({NullToEmpty(rs.field("CODE")), NullToEmpty(rs.field("TEXT"))});
        codes.append(m_rows.last().first);
    }
    clear();
    addItems(codes);
    // Adding items to an empty combo box selects the first one; -1 leaves no code chosen after
    // loading.
    setCurrentIndex(-1);
}

// Ignores case and takes the first match; an empty or unknown code gives an empty text.
QString QuickTextPicker::GetDescription(const QString& code) const {
    if (code.isEmpty())
        return {};
    for (const auto& [rowCode, rowText] : m_rows) {
        if (rowCode.compare(code, Qt::CaseInsensitive) != 0)
            continue;
        QString text = rowText;
        // Strips trailing line breaks one character at a time: "abc\r\n" becomes "abc\r", then
        // "abc".
        while (text.endsWith('\r') || text.endsWith('\n'))
            text = TrimBlanks(text.chopped(1));
        return text;
    }
    return {};
}

void QuickTextPicker::cmbAdd_Click() {
    lineEdit()->deselect();
    gQuickTextLen = 0;
    // Each arrow step also fires activated, so nothing is emitted until Enter clears the flag and
    // calls this again.
    if (m_arrowBrowse || currentText().isEmpty())
        return;
    emit chosen(GetDescription(currentText()));
}

bool QuickTextPicker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            m_arrowBrowse = true;
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_arrowBrowse) {
                m_arrowBrowse = false;
                cmbAdd_Click();
            }
            focusNextChild();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        m_arrowBrowse = false;
        break;
    default:
        break;
    }
    return QComboBox::eventFilter(watched, event);
}
