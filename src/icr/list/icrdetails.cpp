/*
 * Keeps a table from form names to functions that open dialogs, filled by registration and looked
 * up without regard to case.
 */
#include "icr/list/icrdetails.h"

#include <QHash>

namespace {

// Created at the first call, so registration works even during static initialization.
QHash<QString, IcrDetailOpener>& Openers() {
    static QHash<QString, IcrDetailOpener> openers;
    return openers;
}

} // namespace

void RegisterIcrDetail(const QString& formName, IcrDetailOpener opener) {
    // Registering a name again replaces its earlier opener.
    Openers().insert(formName.toLower(), std::move(opener));
}

bool OpenIcrDetail(const QString& formName, const IcrDetailCall& call) {
    const auto opener = Openers().constFind(formName.toLower());
    // An empty function counts as not registered, since calling it would throw.
    if (opener == Openers().constEnd() || !*opener)
        return false;
    (*opener)(call);
    return true;
}
