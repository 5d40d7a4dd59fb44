#pragma once
#include <QString>
#include <QVariant>

// The password of a report (tblICR.Password) is stored as a one-way hash of the password, letter
// case folded. Reports written by earlier editions, and copied by the ICR export and import as
// stored, hold the password scrambled by CRIPT under the installation's ICR password key
// (setting "ICR/PasswordKey" of vorna.ini); such a value is still accepted while the key is set.

// The value to store for a password: Null for none, else its hash.
QVariant IcrPasswordValue(const QString& password);
// True when the typed text is the stored password, without regard to letter case.
bool IcrPasswordMatches(const QString& stored, const QString& typed);
