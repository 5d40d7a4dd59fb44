#pragma once
#include "config/ReferenceEditor.h"

// The record dialog of the location codes: a code of up to three capitals and a place.
class frmAddLocation : public ReferenceEditor {
    Q_OBJECT
public:
    explicit frmAddLocation(QWidget* parent = nullptr);
};
