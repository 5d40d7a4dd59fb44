/*
 * Asks for one dictionary word in a modal dialog and keeps the result for the caller. Display
 * loads the starting word and runs the dialog; Validate refuses inner spaces, and Keep replaces
 * the stored word with the typed one. The caller reads ReturnWord after Display returns.
 */
#include "config/frmAddDictionary.h"
#include "core/data/blanks.h"
#include "core/data/errorreport.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/windowroutines.h"

#include <QLineEdit>

namespace {
constexpr int kHelpId = 6100;
}

frmAddDictionary::frmAddDictionary(QWidget* parent)
    : SingleEntryDialog({QSize(4935, 1740), "picAdd", QRect(180, 60, 4575, 915), "lblAdd_2",
                         "Word:", QRect(180, 360, 1050, 285), true, "txtAdd_0", QRect(1320, 360, 3075, 285), 30,
                         // The file holds 8-bit text: a character it cannot hold is not taken.
                         QRegularExpression("[\\x{20}-\\x{ff}]*"), 1140, 1320, 2700},
                        parent) {
    setObjectName("frmAddDictionary");
    setWindowTitle("Word");
    setHelpId(kHelpId);
    setResetsHelpOnClose(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    SelectAllOnFocus(m_box);
}

void frmAddDictionary::Display(const QString& sWordEditing, int addflag) {
    Guarded("AddDictionary - Form_Load", [&] {
        // Stored before the dialog runs, so the given word is the result unless Keep replaces it.
        m_returnWord = sWordEditing;
        mMode = addflag;
        CenterForm(this);
        setWindowTitle(mMode == 1 ? "New Entry" : "Edit");
        m_box->setText(m_returnWord);
        // Cleared after the box is filled, so that the filling does not stay counted as a change.
        mDirty = false;
        mCancelled = false;
        m_box->setFocus();
    });
    // Outside the guarded block, so only loading is covered by its error tag.
    exec();
}

bool frmAddDictionary::Validate() {
    // Outer spaces are ignored: " alpha " passes, "al pha" does not. An empty box passes too, so
    // the caller can receive an empty word.
    if (!TrimBlanks(m_box->text()).contains(' '))
        return true;
    frmMsgBox box;
    box.Display("Words cannot contain spaces.", "Dictionary Error", kHelpId, false, false, false, false);
    m_box->setFocus();
    return false;
}

void frmAddDictionary::Keep() {
    // Trims again, since Validate tested only a trimmed copy and left the box as typed.
    Guarded("AddDictionary - WriteBackData", [this] { m_returnWord = TrimBlanks(m_box->text()); });
}
