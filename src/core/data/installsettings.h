#pragma once
#include <QString>

// Settings of the installation, kept in "vorna.ini" in the program folder. A setting that is not
// there has its default value.
QString InstallSetting(const QString& key, const QString& defaultValue);
