/*
 * Supplies only labels, lengths and columns; ReferenceEditor builds and binds the boxes.
 */
#include "config/frmAddCommand.h"

frmAddCommand::frmAddCommand(QWidget* parent)
    : ReferenceEditor("AddCommand", "Command / UIC", 7160, {"Duty Station:", 50, "DUTYSTN", false},
                      {"UIC/RUC:", 5, "UIC", true}, parent) {}
