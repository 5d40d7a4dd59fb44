#pragma once
#include <QStringList>

// The names of the 40 tables of the database definition, in definition order.
const QStringList& DefinedTables();
