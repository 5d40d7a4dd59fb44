/*
 * Collects the user or group names of the security catalog, filtered for display, and fills a
 * drop-down list or a list box with them.
 */
#include "core/ui/accountlist.h"
#include "core/data/errorreport.h"
#include "core/security/accountnames.h"
#include "core/security/workgroup.h"

#include <QComboBox>
#include <QListWidget>

QStringList AccountList(const QString& kind) {
    QStringList names;
    if (kind == "User") {
        for (const QString& user : gCatalog->Users()) {
            // This test comes first, so an admin account is listed without IsHiddenUser being
            // asked.
            if (IsAdminAccount(user))
                names.append("Admin");
            else if (!IsHiddenUser(user))
                names.append(user);
        }
    } else if (kind == "Group") {
        for (const QString& group : gCatalog->Groups()) {
            if (!IsHiddenGroup(group))
                names.append(group);
        }
    }
    return names;
}

void ReadList(const QString& kind, QComboBox* box) {
    Guarded("DBU - ReadList", [&] {
        // Cleared before AccountList runs, so a failure there cannot leave the old entries
        // standing.
        box->clear();
        box->addItems(AccountList(kind));
        if (box->count() > 0)
            box->setCurrentIndex(0);
    });
}

void ReadList(const QString& kind, QListWidget* list) {
    Guarded("DBU - ReadList", [&] {
        list->clear();
        list->addItems(AccountList(kind));
        if (list->count() > 0)
            list->setCurrentRow(0);
    });
}
