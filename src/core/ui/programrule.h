#pragma once
#include <QApplication>
#include <QPointer>

// Installs a rule of the whole program, an event filter on the application that watches every
// widget, once: later calls find it installed.
template <class Rule> void InstallProgramRule() {
    static QPointer<Rule> rule;
    if (rule)
        return;
    rule = new Rule;
    rule->setParent(qApp);
    qApp->installEventFilter(rule);
}
