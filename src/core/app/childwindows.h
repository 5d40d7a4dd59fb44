#pragma once
#include <QString>
#include <functional>

class QWidget;

// The windows, dialogs and routines that the main window's menus and icon bar open. The areas that
// build them register them at program start, under the form name ("frmCommunication", "frmUtExCL")
// or the routine name ("mnuToolsCompact_Click"); a menu item whose target is not registered does
// nothing.

// Creates a child window (the widget that the main window shows as one of its child windows); the
// widget carries the form name as its object name.
using ChildWindowFactory = std::function<QWidget*()>;
void RegisterChildWindow(const QString& formName, ChildWindowFactory create);
ChildWindowFactory FindChildWindow(const QString& formName);

// Shows a modal dialog and returns when it has closed, or runs a routine.
using MainCommand = std::function<void()>;
void RegisterCommand(const QString& name, MainCommand run);
MainCommand FindCommand(const QString& name);
