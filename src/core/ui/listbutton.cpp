/*
 * Sets a button's enabled state and relief together, then fixes its size from its current minimum.
 */
#include "core/ui/listbutton.h"
#include "core/ui/twips.h"

#include <QPushButton>

void SetListButtonEnabled(QPushButton* button, bool enabled) {
    button->setEnabled(enabled);
    button->setFlat(!enabled);
    button->setFixedSize(button->minimumSize().expandedTo(QSize(Twips(885), Twips(420))));
}
