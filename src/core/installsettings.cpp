/*
 * Looks up one setting in vorna.ini of the program folder, opening the file's settings at each
 * call.
 */
#include "core/installsettings.h"
#include "core/general.h"

#include <QSettings>

QString InstallSetting(const QString& key, const QString& defaultValue) {
    const QSettings settings(ProgramFile("vorna.ini"), QSettings::IniFormat);
    return settings.value(key, defaultValue).toString();
}
