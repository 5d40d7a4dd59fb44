/*
 * Gives the security dialogs their common set-up, buttons, drop-down lists and message boxes. The
 * constructor sets the name, title and help id, and the derived dialog then adds its controls with
 * the helpers here. Filling the lists waits for the first show event, when the derived object is
 * complete and its firstActivation can be called.
 */
#include "config/SecurityDialog.h"
#include "core/data/errorreport.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/windowroutines.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

// Drops the printable keys typed into a drop-down list.
class NoTyping : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key. Arrow keys carry no text, and Enter, Tab and Backspace
    // carry control characters, so these still reach the list; a space counts as printable and is
    // dropped.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        return !text.isEmpty() && text.at(0).isPrint();
    }
};

} // namespace

SecurityDialog::SecurityDialog(const QString& formName, const QString& title, int helpId, QWidget* parent)
    : ProgramDialog(parent), m_formName(formName) {
    setObjectName("frm" + formName);
    setWindowTitle(title);
    setHelpId(helpId);
    setResetsHelpOnClose(true);
    ShowStatus("");
}

void SecurityDialog::setCloseButton(QPushButton* button) {
    setCancelButton(button);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* SecurityDialog::makeHelpButton() {
    QPushButton* button = MakePictureButton(this, "cmdHelp", ButtonFace::Help);
    connect(button, &QPushButton::clicked, this, [this] {
        // The help id is read at the click, so a later setHelpId takes effect.
        SetHelpID(helpId());
        ShowHelpTopic(helpId());
    });
    return button;
}

void SecurityDialog::makeDropDown(QComboBox* box) {
    // The box is the filter's parent and deletes it.
    box->installEventFilter(new NoTyping(box));
    EnterMovesOn(box);
}

void SecurityDialog::message(const QString& text, const QString& title) const {
    frmMsgBox box;
    box.Display(text, title, helpId(), false, false, false, false);
}

bool SecurityDialog::question(const QString& text, const QString& title) const {
    // Differs from message only in the first flag, which asks for the choice; the answer must be
    // read before the local box goes.
    frmMsgBox box;
    box.Display(text, title, helpId(), true, false, false, false);
    return box.ReturnMessage();
}

void SecurityDialog::showEvent(QShowEvent* event) {
    // A dialog can be shown more than once, for example after being hidden, but is centred and
    // filled only once. The flag is set before firstActivation, so a show event raised from inside
    // it does not start it again.
    if (!m_activated) {
        CenterForm(this);
        m_activated = true;
        firstActivation();
    }
    ProgramDialog::showEvent(event);
}
