/*
 * Sorts accounts by name alone, through fixed lists compared without regard to case, and tests the
 * form of new names. Nothing here asks the workgroup whether an account exists.
 */
#include "core/security/accountnames.h"
#include "core/data/installsettings.h"

#include <QRegularExpression>

namespace {

bool OneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool IsAdminAccount(const QString& name) {
    return OneOf(name, {"admin"});
}

bool IsHiddenUser(const QString& name) {
    return OneOf(name, {"creator", "engine", "guest"});
}

bool IsHiddenGroup(const QString& name) {
    return OneOf(name, {"users", "guests"});
}

bool IsProtectedGroup(const QString& name) {
    return OneOf(name, {"admins", "users", "guests", "dispatch", "pass&id", "officers", "supervisors"});
}

bool IsNewAccountName(const QString& name) {
    // The anchored pattern has to match the whole name: "abc" is too short, "abcdefgh" too long,
    // and a blank or "&" anywhere fails.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern("[A-Za-z0-9]{4,7}"));
    return rule.match(name).hasMatch();
}

QString InitialUserPassword() {
    return InstallSetting("Workgroup/InitialUserPassword", "2468");
}
