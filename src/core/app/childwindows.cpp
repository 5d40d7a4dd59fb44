/*
 * Keeps two tables from name to function, filled by the Register functions and read by the Find
 * functions. Registering a name again replaces its entry; an unknown name gives an empty function,
 * which callers must test before calling.
 */
#include "core/app/childwindows.h"

#include <QHash>

namespace {

QHash<QString, ChildWindowFactory>& Factories() {
    // Built on first use, so registration works even while other static objects are being set up.
    static QHash<QString, ChildWindowFactory> factories;
    return factories;
}

QHash<QString, MainCommand>& Commands() {
    static QHash<QString, MainCommand> commands;
    return commands;
}

} // namespace

void RegisterChildWindow(const QString& formName, ChildWindowFactory create) {
    Factories().insert(formName, std::move(create));
}

ChildWindowFactory FindChildWindow(const QString& formName) {
    return Factories().value(formName);
}

void RegisterCommand(const QString& name, MainCommand run) {
    Commands().insert(name, std::move(run));
}

MainCommand FindCommand(const QString& name) {
    return Commands().value(name);
}
