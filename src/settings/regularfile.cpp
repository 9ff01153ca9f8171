#include "settings/regularfile.h"

#include <QFileInfo>

bool isRegularFile(const QString& path) {
    // Follows links; pipes, sockets and devices are no files to QFileInfo.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool mayWriteFileAt(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile()) return true;
    // exists() follows links: a dangling one shows only as a link.
    return !path.isEmpty() && !info.exists() && !info.isSymLink();
}
