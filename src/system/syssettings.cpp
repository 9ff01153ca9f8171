/*
 * Keeps each dialog's IniFile image of the settings file fresh, and writes [Sys] keys through it
 * only after a successful re-read.
 */
#include "system/syssettings.h"

#include "settings/inifile.h"

#include <QDebug>

bool refreshSysStore(std::unique_ptr<IniFile>& store, const QByteArray& path) {
    // An existing image is kept when its reload returns 1; any other result falls through to a
    // rebuild from path.
    if (store && store->reload() == 1) return true;
    // A store made while the file was missing never learns its path; make it anew.
    store = std::make_unique<IniFile>(path.constData());
    return store->reload() == 1;
}

int saveSysKeys(std::unique_ptr<IniFile>& store, const QByteArray& path,
                std::initializer_list<std::pair<const char*, int>> keys) {
    if (!refreshSysStore(store, path)) {
        qDebug("%s cannot be read; the settings are not saved", path.constData());
        return -1;
    }
    for (const auto& [key, value] : keys)
        if (store->setInt(kSysSection, key, value) != 1)
            qDebug("[%s] %s missing in %s", kSysSection, key, path.constData());
    return store->save();
}
