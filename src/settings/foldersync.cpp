/*
 * Flushes the folder that holds a path: it opens the folder as a directory descriptor, fsyncs it
 * and closes it.
 */
#include "settings/foldersync.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool syncFolderOf(const QString& filePath) {
    const QString folder = QFileInfo(filePath).absolutePath();
    const QByteArray name = QFile::encodeName(folder);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qDebug("cannot open folder %s to sync it: %s", name.constData(), std::strerror(errno));
        return false;
    }
    // The descriptor is closed whether or not fsync succeeded; errno is traced before close can
    // change it.
    const bool synced = ::fsync(fd) == 0;
    if (!synced) qDebug("cannot sync folder %s: %s", name.constData(), std::strerror(errno));
    ::close(fd);
    return synced;
}
