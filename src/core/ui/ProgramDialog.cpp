#include "core/ui/ProgramDialog.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/help.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

ProgramDialog::ProgramDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
}

void ProgramDialog::setCancelButton(QAbstractButton* button) {
    m_cancel = button;
    FieldCheck::SkipChecks(button);
}

void ProgramDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        SetHelpID(m_helpId);
        ShowHelpTopic(m_helpId);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (m_cancel && m_cancel->isVisible()) {
            if (m_cancel->isEnabled())
                m_cancel->click();
        } else {
            close();
        }
        return;
    }
    // Enter reaches the focused button only; the dialog has no default button to press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgramDialog::closeEvent(QCloseEvent* event) {
    if (!m_closing && !closeBox()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ProgramDialog::showEvent(QShowEvent* event) {
    for (auto* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setFixedSize(size());
    QDialog::showEvent(event);
}

void ProgramDialog::done(int result) {
    m_closing = true;
    if (m_resetsHelp)
        SetHelpID(1000);
    QDialog::done(result);
    m_closing = false;
    // The window it was opened from takes the keys again, in front, whatever the window system
    // activates next: behind another window it would leave the program taking no key and no click.
    if (QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr; opener && opener->isVisible()) {
        opener->raise();
        opener->activateWindow();
    }
}
