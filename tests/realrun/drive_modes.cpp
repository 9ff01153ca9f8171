// Entering each of the nine measurement modes from the menu of the real program: the button
// sends (m, 1), the instrument's (m, 2) brings up that mode's page with its own title picture,
// and Return goes back to the menu with (0, 1).

#include "realrunharness.h"

#include <QDir>
#include <QTest>

namespace {

struct ModeKey {
    const char* name;
    int mode;
    QPoint centre; // of the menu button, window-relative
};

// The menu's two rows of five buttons.
const ModeKey kModes[] = {
    {"rta", 1, {52, 68}},    {"fft", 2, {146, 68}},   {"rt60", 3, {240, 68}},
    {"thd", 4, {334, 68}},   {"meter", 5, {428, 68}}, {"phase", 6, {52, 203}},
    {"scope", 7, {146, 203}}, {"polarity", 8, {240, 203}}, {"leq", 9, {334, 203}},
};
const QPoint kReturn(341, 11);
const QRect kTitle(26, 0, 215, 23);

double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++differing;
    return double(differing) / (double(a.width()) * a.height());
}

bool titleDrawn(const QImage& page)
{
    const QImage title = page.copy(kTitle);
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            if (title.pixel(x, y) != title.pixel(0, 0))
                return true;
    return false;
}

} // namespace

class DriveModes : public QObject {
    Q_OBJECT

private slots:
    void enterEveryMode()
    {
        FakeInstrument* inst = makeNamespaceInstrument(this);
        PanelRun panel;
        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        QTest::qWait(300);
        const QImage menu = Xdo::grab(win);

        QList<QImage> titles;
        for (const ModeKey& m : kModes) {
            inst->frames.clear();
            QVERIFY(Xdo::click(win, m.centre.x(), m.centre.y()));
            QVERIFY2(QTest::qWaitFor([&] { return !inst->framesOf(m.mode, 1).isEmpty(); }, 3000), m.name);
            QCOMPARE(inst->framesOf(m.mode, 1).first().raw.size(), 22);

            inst->sendPacket(m.mode, 2);
            // The splash's title line is one colour; the page's holds its title picture. A busy
            // machine may take a while to build a screen the first time.
            QImage page;
            QVERIFY2(QTest::qWaitFor([&] { return titleDrawn(page = Xdo::grab(win)); }, 5000), m.name);
            QTest::qWait(300);
            page = Xdo::grab(win);
            page.save(QDir::current().filePath(QString("realrun-mode-%1.png").arg(m.name)));
            QVERIFY2(difference(page, menu) > 0.3, m.name); // the measurement page, not the menu
            titles << page.copy(kTitle);

            inst->frames.clear();
            QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
            QVERIFY2(QTest::qWaitFor([&] { return !inst->framesOf(0, 1).isEmpty(); }, 3000), m.name);
            QTest::qWait(400);
            QVERIFY2(difference(Xdo::grab(win), menu) < 0.05, m.name); // back on the menu
        }
        // Every mode shows its own title picture.
        for (int i = 0; i < titles.size(); ++i)
            for (int j = i + 1; j < titles.size(); ++j)
                QVERIFY2(difference(titles[i], titles[j]) > 0.01,
                         qPrintable(QString("%1 and %2").arg(kModes[i].name, kModes[j].name)));
    }
};

QTEST_MAIN(DriveModes)
#include "drive_modes.moc"
