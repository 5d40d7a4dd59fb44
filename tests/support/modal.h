#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The one driver of modal dialogs in tests: queue what to do with the next modal dialog, then
// run the code that opens it. Message boxes, input, delete and print dialogs are all driven so.
namespace Modal {

using Action = std::function<void(QWidget* dialog)>;

// Acts on the next modal dialog that opens (one not acted on before).
void next(Action action);
// Closes the next modal dialog by pressing the button of that object name.
void press(const QString& buttonName);
// Leaves dialogs of that object name alone until reset: a dialog that opens others by itself
// (the spell pass of a log entry dialog) is never given an action meant for them.
void leaveAlone(const QString& objectName);
// Waits until every queued action has run; false on timeout.
bool allDone(int timeoutMs = 10000);
// Forgets queued actions and closes every modal dialog still open.
void reset();

// Clicks a button of the dialog by object name as a user clicks it (User::press): fails the test when
// there is none, or when it is hidden, disabled, without size, outside the dialog or covered.
void click(QWidget* dialog, const QString& buttonName);
// Sets the text of a line edit by object name.
void setText(QWidget* dialog, const QString& name, const QString& text);
// The text of a label, line edit or button by object name.
QString text(QWidget* dialog, const QString& name);
// Every label text of the dialog, in creation order.
QStringList labels(QWidget* dialog);

} // namespace Modal
