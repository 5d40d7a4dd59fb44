#pragma once
#include "roster/RegisterWindow.h"

// The field interviews of all persons, the newest first.
class frmInterview : public RegisterWindow {
    Q_OBJECT
public:
    explicit frmInterview(QWidget* parent = nullptr);
};
