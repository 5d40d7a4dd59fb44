#pragma once
#include <QString>

// Workgroup passwords are used in small letters: both routines lower-case the password first.
// The hash is libsodium's Argon2id string, which carries its own salt and limits.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& hash, const QString& password);
