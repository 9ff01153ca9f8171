#pragma once
// Where the keys of a system dialog land on the main window, taken from the dialog's own form
// rather than measured by hand: the program centres every system dialog over its 480 x 272
// client area, so a key's place on the window is that offset plus its place on the form.
// Also a stamp of a file that tells a rewrite with the same bytes from no write at all.

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <initializer_list>
#include <sys/stat.h>

namespace dialogkeys {

inline const QSize kMainClient(480, 272);

// Centres of the named widgets of form `Ui`, relative to the main window's client area.
template <class Ui> QHash<QByteArray, QPoint> keysOnWindow(std::initializer_list<const char*> names) {
    QDialog dialog; // the bare form: none of the dialog's own show-time work (keyboard grab)
    Ui ui;
    ui.setupUi(&dialog);
    const QSize size = dialog.size(); // what the program centres by, taken before any show
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show(); // lays the form out without mapping a window
    QCoreApplication::processEvents();
    const QPoint origin((kMainClient.width() - size.width()) / 2, (kMainClient.height() - size.height()) / 2);
    QHash<QByteArray, QPoint> keys;
    for (const char* name : names)
        if (auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(name)))
            keys.insert(name, origin + w->mapTo(&dialog, w->rect().center()));
    dialog.hide();
    return keys;
}

// Share of the pixels of `area` that differ between two pictures of one size (1: no match).
inline double difference(const QImage& a, const QImage& b, const QRect& area) {
    if (a.size() != b.size() || a.isNull() || !a.rect().contains(area)) return 1;
    qint64 n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (a.pixel(x, y) & 0xffffffu) != (b.pixel(x, y) & 0xffffffu);
    return double(n) / (double(area.width()) * area.height());
}

inline double difference(const QImage& a, const QImage& b) {
    return difference(a, b, a.rect());
}

// Bytes, inode and modification time: a file saved again (temp file + rename, or in place)
// differs in one of them even when its text is the same.
struct FileStamp {
    QByteArray bytes;
    qint64 inode = -1;
    qint64 mtimeNs = -1;
    bool operator==(const FileStamp& o) const {
        return bytes == o.bytes && inode == o.inode && mtimeNs == o.mtimeNs;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

inline FileStamp stampOf(const QString& path) {
    FileStamp s;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) s.bytes = f.readAll();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        s.inode = qint64(st.st_ino);
        s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return s;
}

} // namespace dialogkeys
