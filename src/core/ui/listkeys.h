#pragma once
#include <QList>
#include <functional>
#include <utility>

class QKeyEvent;
class QPushButton;

// The keys of a list window, pressed anywhere in it: F1 its help, Esc closes it, and a letter of
// the list without Alt clicks its button when that is enabled and shown (the letter is taken even
// when it is not). Returns whether the key was taken.
bool ListWindowKey(const QKeyEvent* event, const std::function<void()>& help, const std::function<void()>& close,
                   const QList<std::pair<int, QPushButton*>>& letters);
