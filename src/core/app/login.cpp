/*
 * Opens the log-in window, which deletes itself when it closes.
 */
#include "core/app/login.h"
#include "core/app/frmPass.h"

void ShowLogin() {
    auto* window = new frmPass;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
