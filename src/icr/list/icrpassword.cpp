/*
 * Makes the stored value of a report password and checks typed text against it, choosing between
 * hash and older scrambled form by the prefix of the stored value.
 */
#include "icr/list/icrpassword.h"
#include "core/data/installsettings.h"
#include "core/security/cript.h"
#include "core/security/passwordhash.h"

namespace {

// The hashes that HashPassword makes; an old scrambled password has at most 7 characters.
bool IsHash(const QString& stored) {
    return stored.startsWith(QLatin1String("$argon2"));
}

} // namespace

QVariant IcrPasswordValue(const QString& password) {
    return password.isEmpty() ? QVariant() : QVariant(HashPassword(password));
}

bool IcrPasswordMatches(const QString& stored, const QString& typed) {
    if (IsHash(stored))
        return VerifyPassword(stored, typed);
    bool keySet = false;
    const int key = InstallSetting("ICR/PasswordKey", "").toInt(&keySet);
    // The conversion's success flag decides, not the number, so a key of 0 still counts as set.
    if (!keySet)
        return false;
    return CRIPT(stored, key, 0).toUpper() == typed.toUpper();
}
