#pragma once
#include <QHash>
#include <QString>

// The number of each offense code among the offenses of the incident: that of the first offense
// holding the code (0 where its number is empty).
QHash<QString, int> OffenseNumbers(qint64 incidID);
