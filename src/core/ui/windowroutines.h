#pragma once
#include <QString>

class QWidget;

// Routines of the screen shared by every window.

void CenterForm(QWidget* form);
void HourglassOn();
void HourglassOff();
// Writes the main window's message line.
void ShowStatus(const QString& text);
// True when a window of that name is open (names compared without regard to case).
bool FormOpened(const QString& name);
