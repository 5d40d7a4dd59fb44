#pragma once
#include <QStringList>

// The names of the tables of the database definition (gTableDefs), in definition order.
QStringList DefinedTables();
