#pragma once

class QPushButton;

// Enables or disables a button of a list window's button column: a disabled button is drawn flat,
// an enabled one raised; both keep the column's size of 885 x 420 twips, or the larger size that
// the button's word needs.
void SetListButtonEnabled(QPushButton* button, bool enabled);
