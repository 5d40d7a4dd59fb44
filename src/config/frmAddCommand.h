#pragma once
#include "config/ReferenceEditor.h"

// The record dialog of the commands: a duty station and its UIC in capitals.
class frmAddCommand : public ReferenceEditor {
    Q_OBJECT
public:
    explicit frmAddCommand(QWidget* parent = nullptr);
};
