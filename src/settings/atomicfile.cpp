#include "settings/atomicfile.h"

#include <QDebug>
#include <QSaveFile>

bool writeWholeFile(const QString& path, const QByteArray& content, bool textMode) {
    QSaveFile file(path);
    const QIODevice::OpenMode mode = textMode ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
    if (!file.open(mode)) {
        qDebug() << "cannot write" << path << file.errorString();
        return false;
    }
    // A short write (file size limit, full disk) shows only in the write count and the
    // flush; commit would rename the truncated file over the old one regardless.
    if (file.write(content) != content.size() || !file.flush()) {
        qDebug() << "writing" << path << "stopped short; the old file stays";
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    if (!file.commit()) {
        qDebug() << "writing" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}
