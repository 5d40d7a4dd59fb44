/*
 * Builds a QSettings object for each call and gives the value found as text.
 */
#include "core/data/installsettings.h"
#include "core/data/general.h"

#include <QSettings>

QString InstallSetting(const QString& key, const QString& defaultValue) {
    const QSettings settings(ProgramFile("vorna.ini"), QSettings::IniFormat);
    return settings.value(key, defaultValue).toString();
}
