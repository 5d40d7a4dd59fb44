#pragma once
#include <QString>

class QIcon;
class QPushButton;
class QWidget;

// The buttons of a list window's button column, in their order from the top.
enum class ListButton { Add, Delete, Edit, Spell, Find, Search, Print, Help, Exit };

// The button's object name: "cmdAdd", "cmdDelete", ... "cmdExit".
QString ListButtonName(ListButton button);

// The button's emblem, for dialogs whose buttons show the same picture.
QIcon ListButtonEmblem(ListButton button);

// A picture button of the column: an emblem and its word with the key letter underlined. The
// underline is the only trace of the letter: the button has no Alt shortcut, the window's key
// handler answers the plain letter.
QPushButton* MakeListButton(QWidget* parent, ListButton button);
