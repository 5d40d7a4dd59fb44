/*
 * Opens a new log-in window that deletes itself when it is closed.
 */
#include "core/login.h"
#include "core/frmPass.h"

void ShowLogin() {
    auto* window = new frmPass;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
