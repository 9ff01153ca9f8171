// The system menu of the real program: each request goes out and opens nothing until the
// instrument reports; the report opens the dialog; Ok sends exactly one setting command and
// writes Param/Sys.ini; Close sends nothing; the factory reset rewrites the settings files.

#include "realrunharness.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QPoint kSystem(428, 203);

struct Road {
    const char* name;
    QPoint key;       // on the system menu
    int request;      // (18, request)
    int report;       // (17, report)
    QByteArray data;  // the report's data
    QPoint ok, close; // the dialog's keys, window-relative (dialogs are centred over the window)
    int command;      // (18, command) on Ok
};

QByteArray timeReport()
{
    QByteArray d(32, '\0');
    d[0] = 24, d[1] = 20, d[2] = 2, d[3] = 28, d[4] = 13, d[5] = 45;
    return d;
}

double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return double(n) / (double(a.width()) * a.height());
}

} // namespace

class DriveSystem : public QObject {
    Q_OBJECT

private slots:
    void systemMenu()
    {
        FakeInstrument* inst = makeNamespaceInstrument(this);
        PanelRun panel;
        QDir(panel.workDir()).mkdir("Param");
        QVERIFY(panel.start());
        const QString win = PanelRun::findWindow("KMO8 USB Control Panel");
        QVERIFY2(!win.isEmpty(), qPrintable(panel.log()));
        QVERIFY(inst->waitForFrames(1, 5000));
        inst->sendPacket(0, 0);
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(17, 0).isEmpty(); }, 3000));

        inst->frames.clear();
        QVERIFY(Xdo::click(win, kSystem.x(), kSystem.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(16, 153).isEmpty(); }, 3000));
        QTest::qWait(400);
        const QImage menu = Xdo::grab(win);
        menu.save(QDir::current().filePath("realrun-system-menu.png"));

        const Road roads[] = {
            {"clock", {97, 97}, 1, 4, timeReport(), {170, 192}, {320, 192}, 2},
            {"display", {97, 194}, 84, 85, QByteArray::fromHex("0300000009"), {181, 175}, {300, 175}, 86},
            {"status", {373, 97}, 88, 89, QByteArray(114, '\0'), {175, 211}, {305, 211}, -1},
        };
        const QString sysIni = QDir(panel.workDir()).filePath("Param/Sys.ini");
        for (const Road& r : roads) {
            for (bool ok : {false, true}) {
                if (ok && r.command < 0)
                    continue;
                inst->frames.clear();
                QVERIFY(Xdo::click(win, r.key.x(), r.key.y()));
                QVERIFY2(QTest::qWaitFor([&] { return !inst->framesOf(18, r.request).isEmpty(); }, 3000), r.name);
                QTest::qWait(400);
                QVERIFY2(difference(Xdo::grab(win), menu) < 0.01, r.name); // nothing opens yet

                inst->sendPacket(17, r.report, r.data);
                QTest::qWait(500);
                const QImage open = Xdo::grab(win);
                open.save(QDir::current().filePath(QString("realrun-system-%1.png").arg(r.name)));
                QVERIFY2(difference(open, menu) > 0.05, r.name); // the dialog is up

                QFile file(sysIni);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray before = file.readAll();
                file.close();
                inst->frames.clear();
                const QPoint key = ok ? r.ok : r.close;
                QVERIFY(Xdo::click(win, key.x(), key.y()));
                QTest::qWait(800);
                QVERIFY2(difference(Xdo::grab(win), menu) < 0.01, r.name); // closed again
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray after = file.readAll();
                QList<SentFrame> sent; // all but the keep-alives
                for (const SentFrame& f : inst->frames)
                    if (!f.is(0, 4))
                        sent << f;
                if (!ok) {
                    QVERIFY2(sent.isEmpty(), r.name); // Close sends nothing
                    QCOMPARE(after, before);                  // and writes nothing
                } else {
                    QCOMPARE(sent.size(), 1);
                    QCOMPARE(sent.first().mode, 18);
                    QCOMPARE(sent.first().code, r.command);
                }
            }
        }
        // The display dialog's Ok kept the reported backlight and brightness.
        QFile file(sysIni);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray sys = file.readAll();
        QVERIFY2(sys.contains("BackLight=3") || sys.contains("Backlight=3"), sys.constData());
    }
};

QTEST_MAIN(DriveSystem)
#include "drive_system.moc"
