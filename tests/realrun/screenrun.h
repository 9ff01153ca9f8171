#pragma once
// What the real runs of the measurement screens share: the instrument's packet fields, a pixel
// count over an area of a screen grab, and the table check of the keys' commands.

#include "realrunharness.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <initializer_list>

namespace screenrun {

// A text field of `size` bytes, cut there and filled with NULs.
inline QByteArray text(const char* t, int size) {
    QByteArray b(t);
    b.truncate(size);
    return b.leftJustified(size, '\0');
}
inline QByteArray text10(const char* t) {
    return text(t, 10);
}
inline QByteArray f64(double v) {
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}
inline QByteArray le32(std::initializer_list<int32_t> v) {
    return FakeInstrument::le32(v);
}

// Pixels of `area` (the part inside the image) that `match` accepts.
inline int countPixels(const QImage& image, const QRect& area, bool (*match)(const QColor&)) {
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixelColor(x, y))) ++n;
    return n;
}

// Frames of `mode` since the last clear: the link's keep-alive (0, 4) may arrive in between.
inline QList<SentFrame> framesOfMode(const FakeInstrument& inst, int mode) {
    QList<SentFrame> out;
    for (const SentFrame& f : inst.frames)
        if (f.mode == mode) out << f;
    return out;
}

// A key and the command it sends in the screen's group, under a header length of 16.
struct KeyCommand {
    const char* key;
    int code;
    QByteArray data = {};
};

// Clicks each key in turn; each sends exactly one frame of `mode`, as its row says. On a
// mismatch the test fails (QTest::currentTestFailed()) and the check stops.
inline void checkKeyCommands(FakeInstrument* inst, const QString& win, const QHash<QByteArray, QPoint>& keys,
                             int mode, std::initializer_list<KeyCommand> rows) {
    for (const KeyCommand& row : rows) {
        inst->frames.clear();
        const QPoint at = keys.value(row.key);
        QVERIFY2(Xdo::click(win, at.x(), at.y()), row.key);
        QVERIFY2(QTest::qWaitFor([&] { return !framesOfMode(*inst, mode).isEmpty(); }, 3000), row.key);
        QTest::qWait(150);
        const QList<SentFrame> sent = framesOfMode(*inst, mode);
        QVERIFY2(sent.size() == 1, row.key);
        const SentFrame& f = sent.first();
        QVERIFY2(f.is(mode, row.code), row.key);
        QVERIFY2(f.data == row.data, row.key);
        QVERIFY2(f.length == 16, row.key);
        QVERIFY2(f.raw.size() == 5 + 16 + row.data.size() + 1, row.key);
    }
}

} // namespace screenrun
