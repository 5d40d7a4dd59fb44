#pragma once
#include <QString>

// The accounts that the security windows and the workgroup's administration treat apart, and the
// names of new accounts. Names are compared without regard to case.

// The built-in administrator account admin.
bool IsAdminAccount(const QString& name);
// The built-in users creator, engine and guest, which are never listed and never sign on.
bool IsHiddenUser(const QString& name);
// The groups Users and Guests, which are never listed, so that nobody joins or leaves them there.
bool IsHiddenGroup(const QString& name);
// The groups that cannot be deleted: Admins, Users, Guests, Dispatch, Pass&ID, Officers, Supervisors.
bool IsProtectedGroup(const QString& name);
// A name a new user or group may have: 4 to 7 of the letters A to Z, a to z and the digits 0 to 9.
bool IsNewAccountName(const QString& name);

// The password of every new user: the setting Workgroup/InitialUserPassword, four digits.
QString InitialUserPassword();
