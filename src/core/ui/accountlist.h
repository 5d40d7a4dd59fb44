#pragma once
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

// The accounts that the security windows list, in the workgroup's order: for the kind "User" the
// users, the account admin written "Admin" and the hidden accounts creator, engine and guest left
// out; for "Group" the groups except Guests and Users. Any other kind lists nothing.
QStringList AccountList(const QString& kind);

// Fills the list or drop-down list with AccountList(kind) and selects the first entry when there
// is one; an error is reported and leaves the control empty.
void ReadList(const QString& kind, QComboBox* box);
void ReadList(const QString& kind, QListWidget* list);
