#pragma once
// The memory dialog in a real run: where its parts land on the main window (the dialog,
// 400 x 213, is centred over the 480 x 272 window, so its origin is (40, 29)), and the file
// lists and name fields the instrument sends and expects. Shared by the screens with stored
// results.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace memoryplaces {

inline const QPoint kDialogOrigin(40, 29);
inline const QRect kDialog(kDialogOrigin, QSize(400, 213));
inline const QPoint kModeBox = kDialogOrigin + QPoint(89, 16);
inline const QPoint kKeyboardButton = kDialogOrigin + QPoint(375, 44);
inline const QPoint kOk = kDialogOrigin + QPoint(120, 197);
inline const QPoint kClose = kDialogOrigin + QPoint(276, 197);
inline const QPoint kKeyA = kDialogOrigin + QPoint(25, 106);
inline const QPoint kKeyB = kDialogOrigin + QPoint(57, 106);
inline const QPoint kKey1 = kDialogOrigin + QPoint(25, 80);
// The dialog's own overwrite question (250 x 100) over the dialog.
inline const QPoint kDialogQuestionOk = kDialogOrigin + QPoint(75 + 65, 56 + 85);
// A quick memory's overwrite question (250 x 100) over the window.
inline const QRect kMemQuestion(115, 86, 250, 100);
inline const QPoint kMemQuestionOk(115 + 65, 86 + 85), kMemQuestionClose(115 + 181, 86 + 85);

// A cell of a file table: 4 columns of 92, rows of 23 from the viewport at (10, 67).
inline QPoint tableCell(int row, int column) {
    return kDialogOrigin + QPoint(10 + 46 + 92 * column, 67 + 11 + 23 * row);
}

inline QByteArray nameField(const char* name) {
    QByteArray b(name);
    b.append(QByteArray(12 - b.size(), '\0'));
    return b;
}

// A file list: count, kind, then 12-byte names.
inline QByteArray fileList(int kind, const QList<QByteArray>& names) {
    QByteArray d;
    d.append(char(names.size()));
    d.append(char(kind));
    for (const QByteArray& n : names)
        d.append(nameField(n.constData()));
    return d;
}

// Pixels of `area` that pass `test`: a quick memory's key is red while used, green while free.
inline int pixelsWhere(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}
inline bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}
inline bool isGreen(QColor c) {
    return c.green() > 200 && c.red() < 80 && c.blue() < 80;
}

} // namespace memoryplaces
