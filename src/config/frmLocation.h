#pragma once
#include "core/ui/ListWindow.h"

// The list of the general location codes, by code.
class frmLocation : public ListWindow {
    Q_OBJECT
public:
    explicit frmLocation(QWidget* parent = nullptr);
};
