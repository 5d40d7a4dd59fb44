#pragma once
#include "core/data/tabledefs.h"

#include <QString>
#include <functional>
#include <optional>

// Why BuildSchema failed: the error's number and description, and the index of the table being
// brought in line (kTableCount when the failure came before or after the tables).
struct SchemaFailure {
    int number = 0;
    QString description;
    int tableIndex = kTableCount;
};

// Creates or upgrades the database file to the definitions: a backup copy of an existing database
// (gDbExisted) in VORNABAK.MDB, the earlier one kept (WriteBackup), then every table in one
// transaction on a connection that holds the file for itself, telling progress the share done.
// The caller makes sure first that no other workstation uses the database (an idle connection
// holds no lock). A failure leaves the file as it was and is returned.
std::optional<SchemaFailure> BuildSchema(const std::function<void(double)>& progress);
