/*
 * Registers a modal message box as the presenter of reported errors; the hourglass goes off first,
 * because exec then waits for the user.
 */
#include "core/ui/errorbox.h"
#include "core/data/errorreport.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowErrorBox(const QString& message) {
    HourglassOff();
    QMessageBox box(QMessageBox::NoIcon, "Error", message, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName("ErrorBox");
    box.exec();
}

} // namespace

void InstallErrorBox() {
    SetErrorPresenter(ShowErrorBox);
}
