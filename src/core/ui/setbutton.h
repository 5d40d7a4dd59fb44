#pragma once
#include <QString>

class QWidget;

// Applies a rights string to a list window's buttons, found by their object names: an "f" as
// letter 1 disables cmdAdd (the registers of weapons, vehicles, traffic citations and field
// interviews have none), letter 2 cmdDelete, letter 3 cmdEdit and, on the two log windows,
// cmdSpell. Letter 4 and every other letter change nothing; a button is never enabled. A window
// that lacks a button its string names is reported as an error.
void setButton(QWidget* window, const QString& perm);
