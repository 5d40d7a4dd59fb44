/*
 * The message box's Cancel button serves as No here, so No returns false.
 */
#include "core/ui/discardquestion.h"
#include "core/ui/frmMsgBox.h"

bool DiscardConfirmed(QWidget* parent, int helpId) {
    frmMsgBox box(parent);
    box.Display("Discard the change?", "Warning", helpId, true, true, false, false);
    return box.ReturnMessage();
}
