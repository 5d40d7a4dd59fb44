/*
 * Enables or disables a list button, drawn flat while disabled, at a size fixed in twips.
 */
#include "core/listbutton.h"
#include "core/twips.h"

#include <QPushButton>

void SetListButtonEnabled(QPushButton* button, bool enabled) {
    button->setEnabled(enabled);
    button->setFlat(!enabled);
    button->setFixedSize(Twips(885), Twips(420));
}
