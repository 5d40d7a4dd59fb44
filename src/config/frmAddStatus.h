#pragma once
#include "config/ReferenceEditor.h"

// The record dialog of the ICR status codes: a code letter and its description.
class frmAddStatus : public ReferenceEditor {
    Q_OBJECT
public:
    explicit frmAddStatus(QWidget* parent = nullptr);
};
