#pragma once
#include <QString>

// Workgroup passwords are used in small letters: both routines lower-case the password first.
// The hash is libsodium's Argon2id string, which carries its own salt and limits.
QString HashPassword(const QString& password);
// An empty hash (an account without a password hash, or none at all) matches no password, after
// as long as a real check takes.
bool VerifyPassword(const QString& hash, const QString& password);
