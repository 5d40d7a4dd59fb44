#pragma once
#include "roster/RegisterWindow.h"

// The traffic citations of all persons, the newest first.
class frmTraffic : public RegisterWindow {
    Q_OBJECT
public:
    explicit frmTraffic(QWidget* parent = nullptr);
};
