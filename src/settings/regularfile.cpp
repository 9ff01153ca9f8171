#include "settings/regularfile.h"

#include <QFileInfo>

bool isRegularFile(const QString& path) {
    // Follows links; pipes, sockets and devices are no files to QFileInfo.
    return !path.isEmpty() && QFileInfo(path).isFile();
}
