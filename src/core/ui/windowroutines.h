#pragma once
#include <QString>

class QWidget;

// Routines of the screen shared by every window.

// Centres the form on its screen; a form that its layout sizes takes its size first.
void CenterForm(QWidget* form);
void HourglassOn();
void HourglassOff();
// Writes the main window's message line.
void ShowStatus(const QString& text);
// True when a window of that name is open (names compared without regard to case).
bool FormOpened(const QString& name);
// Widens a control whose width would cut its text at its own font to the width the text needs;
// its left edge stays.
void WidenToText(QWidget* control);
// Widens a window so that each of its controls ends at least `margin` pixels before its right edge.
void WidenAround(QWidget* window, int margin);
// Closes a form shown as a child window of the main window together with its frame, or the form
// itself when it stands alone; false when the form refused to close.
bool CloseForm(QWidget* form);
