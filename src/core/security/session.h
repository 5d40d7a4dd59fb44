#pragma once
#include <QString>

// The signed-on session of this workstation: the workgroup account (gCatalog), this workstation's
// presence in the program folder and the shared connection, on which every read and write of a
// table is checked against the rights that the account held when it signed on. The password serves
// the sign-on only and is not kept: the workgroup keeps the sign-on password's hash for the
// password change (gCatalog's SignOnPasswordIs and ChangeOwnPassword), and the connection is
// reopened as the signed-on account without it.

// Signs on to the workgroup file and opens the shared connection. AppError 3028 (workgroup file
// unusable), 3029 (user name or password refused), 3356 (the database is held exclusively by
// another workstation), 70 (database file locked), 3049 (database corrupt), 3024 (no database
// file). After an error nothing of the session is open.
void OpenSession(const QString& loginName, const QString& password);
// Opens the shared connection again in the shared mode as the signed-on account.
void ReopenSharedConnection();
// Closes the shared connection and the workgroup and leaves the workstations using the database.
void CloseSession();
