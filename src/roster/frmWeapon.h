#pragma once
#include "roster/RegisterWindow.h"

// The registered weapons of all persons, by registration number.
class frmWeapon : public RegisterWindow {
    Q_OBJECT
public:
    explicit frmWeapon(QWidget* parent = nullptr);
};
