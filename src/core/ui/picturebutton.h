#pragma once
#include <QPushButton>

// The program's picture buttons: an emblem and a word; none is ever a default button.
enum class ButtonFace { OK, Cancel, No, Yes, Help, Print };

QPushButton* MakePictureButton(QWidget* parent, const QString& objectName, ButtonFace face);
void SetButtonFace(QPushButton* button, ButtonFace face);
// Keeps the button at least as large as its emblem and word in its font, wherever its window's
// design places it; called again after its face changes.
void FitPictureButton(QPushButton* button);
