/*
 * Tries one key press in a fixed order: help and close first, whatever the modifiers, then the
 * letters, where the first match decides.
 */
#include "core/ui/listkeys.h"

#include <QKeyEvent>
#include <QPushButton>

bool ListWindowKey(const QKeyEvent* event, const std::function<void()>& help, const std::function<void()>& close,
                   const QList<std::pair<int, QPushButton*>>& letters) {
    const int key = event->key();
    if (key == Qt::Key_F1) {
        help();
        return true;
    }
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    // Alt combinations are left untaken, so they can still serve as shortcuts elsewhere.
    if (event->modifiers() & Qt::AltModifier)
        return false;
    for (const auto& [letter, button] : letters) {
        if (key != letter)
            continue;
        if (button && button->isEnabled() && !button->isHidden())
            button->click();
        return true;
    }
    return false;
}
