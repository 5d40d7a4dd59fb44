#pragma once
#include <QPushButton>

// The program's picture buttons: an emblem and a word; none is ever a default button.
enum class ButtonFace { OK, Cancel, No, Yes, Help };

QPushButton* MakePictureButton(QWidget* parent, const QString& objectName, ButtonFace face);
void SetButtonFace(QPushButton* button, ButtonFace face);
