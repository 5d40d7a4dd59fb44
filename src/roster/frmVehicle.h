#pragma once
#include "roster/RegisterWindow.h"

// The registered vehicles of all persons, by plate.
class frmVehicle : public RegisterWindow {
    Q_OBJECT
public:
    explicit frmVehicle(QWidget* parent = nullptr);
};
