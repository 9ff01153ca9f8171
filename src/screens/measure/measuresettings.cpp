/*
 * Saves a measurement screen's settings store and traces a failed save instead of telling the
 * user.
 */
#include "screens/measure/measuresettings.h"

#include "settings/inifile.h"

#include <QDebug>

int saveMeasureSettings(IniFile& settings, const char* path) {
    if (settings.save() == 1) return 1;
    qDebug("settings file %s not saved: its values stay in memory", path != nullptr ? path : "?");
    return -1;
}
