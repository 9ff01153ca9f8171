// The Leq screen of the real program fed by the instrument: entered from the menu, bars and
// maxima of both channels, readouts and the run state streamed in; a bar picked with the
// mouse; channel 2 hidden and shown again with the top-bar key; the setup dialog stepped and
// confirmed (one (9, 6) with four values) or left with Escape (none); Op, Mute and the range
// keys; Return storing the screen's keys.

#include "realrun/dialogkeys.h"
#include "realrunharness.h"

#include "screens/leq/ovkformleqsetup.h"
#include "settings/inifile.h"
#include "ui_formleq.h"
#include "ui_formmain.h"

#include <QDir>
#include <QStackedWidget>
#include <QTest>

#include <cmath>

namespace {

const QPoint kLeqButton(334, 203);

// Centres of the named widgets of a form laid out at `size`, in the form's coordinates.
template <class Ui>
QHash<QByteArray, QPoint> centresOf(QSize size, std::initializer_list<const char*> names,
                                    void (*prepare)(Ui&) = nullptr) {
    QWidget form;
    Ui ui;
    ui.setupUi(&form);
    if (prepare != nullptr) prepare(ui);
    form.resize(size);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QCoreApplication::processEvents();
    QHash<QByteArray, QPoint> out;
    for (const char* name : names)
        if (auto* w = form.findChild<QWidget*>(QString::fromLatin1(name)))
            out.insert(name, w->mapTo(&form, w->rect().center()));
    form.hide();
    return out;
}

// Eleven float64 levels, bar i at first + step * i, the overall bar at `overall`.
QByteArray levels(double first, double step, double overall) {
    QByteArray out;
    for (int i = 0; i < 11; ++i) {
        const double v = i == 10 ? overall : first + step * i;
        out += QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
    }
    return out;
}

QByteArray text10(const char* s) {
    QByteArray out(s);
    out.truncate(10);
    return out.leftJustified(10, '\0');
}

int pixelsLike(const QImage& image, const QRect& area, bool (*match)(const QColor&)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixelColor(x, y))) ++n;
    return n;
}
bool isGreen(const QColor& c) {
    return c.green() > 200 && c.red() < 80 && c.blue() < 80;
}
bool isYellow(const QColor& c) {
    return c.green() > 200 && c.red() > 200 && c.blue() < 80;
}

} // namespace

class DriveLeq : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;
    QString win;
    QPoint page; // the measurement page's origin on the main window
    QHash<QByteArray, QPoint> leqKeys;
    QHash<QByteArray, QPoint> mainKeys;

    bool click(const QByteArray& name) {
        const QPoint p = leqKeys.contains(name) ? page + leqKeys.value(name) : mainKeys.value(name);
        return Xdo::click(win, p.x(), p.y());
    }
    bool clickAt(QPoint p) { return Xdo::click(win, p.x(), p.y()); }
    QList<SentFrame> waitFor(int mode, int code, int count = 1) {
        (void)QTest::qWaitFor([&] { return inst->framesOf(mode, code).size() >= count; }, 5000);
        return inst->framesOf(mode, code);
    }
    void stream(int packets, int phase) {
        for (int i = 0; i < packets; ++i) {
            const double wobble = 3 * std::sin((i + phase) * 0.3);
            inst->sendPacket(9, 99, levels(62 + wobble, 3, 92 + wobble));
            inst->sendPacket(9, 100, levels(75 - wobble, -2, 84 - wobble));
            inst->sendPacket(9, 101, levels(70, 3, 99.5));
            inst->sendPacket(9, 102, levels(80, -2, 90.25));
            const QByteArray elapsed = QString::asprintf("00:00:%02d", (i / 10) % 60).toLatin1();
            inst->sendPacket(9, 7,
                             text10("99.9") + text10("88.8") + text10("ALLHz") + text10("63Hz") +
                                 text10(elapsed.constData()));
            QTest::qWait(20);
        }
        QTest::qWait(300);
    }
    QImage shot(const char* name) {
        QImage image = Xdo::grab(win);
        image.save(QDir::current().filePath(QStringLiteral("realrun-leq-%1.png").arg(QLatin1String(name))));
        return image;
    }
    // The whole screen cut to the main window: a dialog over it is a window of its own.
    void screenShot(const char* name) {
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0))
            .copy(frame)
            .save(QDir::current().filePath(QStringLiteral("realrun-leq-%1.png").arg(QLatin1String(name))));
    }

  private slots:
    void initTestCase() {
        leqKeys =
            centresOf<Ui_FormLeq>(QSize(480, 249), {"pushButtonSet", "pushButtonOp", "pushButtonMute",
                                                    "pushButtonCh1YMin", "widgetCh1", "widgetCh2",
                                                    "pushButtonSGdBDown", "labelCh1Freq", "labelCh2Freq"});
        mainKeys =
            centresOf<Ui_FormMain>(QSize(480, 272), {"pushButtonCh2", "pushButtonReturn", "stackedWidget_2"},
                                   [](Ui_FormMain& ui) { ui.stackedWidget->setCurrentIndex(1); });
        // The page's centre less the centre of a 480 x 249 rectangle.
        page = mainKeys.value("stackedWidget_2") - QRect(0, 0, 480, 249).center();
    }

    void liveScreen() {
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("Param")));
        inst = makeNamespaceInstrument(this);
        PanelRun panel;
        win = panel.startConnected(inst, work.path());
        QVERIFY(!win.isEmpty());

        // ---- entering: the instrument reports its Leq setup and status, then enters ----
        QVERIFY(Xdo::click(win, kLeqButton.x(), kLeqButton.y()));
        QVERIFY(!waitFor(9, 1).isEmpty());
        inst->sendPacket(9, 6, FakeInstrument::le32({0, 5, 0, 1}));              // 00:05:00, A weighting
        inst->sendPacket(9, 14, FakeInstrument::le32({4}) + QByteArray("\1\1")); // range 4, both channels
        inst->sendPacket(9, 40, FakeInstrument::le32({1, 0, 0, 34, 10}));        // Sine 1 kHz, on
        inst->sendPacket(9, 2);
        QTest::qWait(500);
        inst->sendPacket(9, 15, FakeInstrument::le32({1})); // running
        inst->sendPacket(9, 67, FakeInstrument::le32({0})); // generator on
        stream(100, 0);

        const QImage normal = shot("normal");
        // The graphs stand at the top-left of their 324 x 116 containers.
        const QPoint toCorner = QRect(0, 0, 324, 116).center();
        const QRect graph1(page + leqKeys.value("widgetCh1") - toCorner, QSize(320, 116));
        const QRect graph2(page + leqKeys.value("widgetCh2") - toCorner, QSize(320, 116));
        QVERIFY2(pixelsLike(normal, graph1, isGreen) > 1500, "channel-1 bars");
        QVERIFY2(pixelsLike(normal, graph2, isGreen) > 1500, "channel-2 bars");
        QVERIFY2(pixelsLike(normal, graph1, isYellow) > 200, "channel-1 overall bar");
        QVERIFY2(pixelsLike(normal, graph2, isYellow) > 200, "channel-2 overall bar");

        // ---- a bar picked on channel 1: the readouts follow it, not the readout packet ----
        // The band labels show fixed names ("1KHz" for the first bar 5, "250Hz" for bar 3), so
        // their pixels tell which bar each channel's readouts name.
        auto band = [&](const QImage& image, const char* label) {
            return image.copy(QRect(page + leqKeys.value(label) - QPoint(20, 6), QSize(41, 13)));
        };
        QVERIFY(clickAt(graph1.topLeft() + QPoint(100, 80))); // bar 3
        stream(20, 5);
        const QImage selected = shot("selected");
        QVERIFY2(band(selected, "labelCh1Freq") != band(normal, "labelCh1Freq"), "channel 1 names bar 3");
        QVERIFY2(band(selected, "labelCh2Freq") == band(normal, "labelCh2Freq"), "channel 2 keeps bar 5");
        QVERIFY(clickAt(graph1.topLeft() + QPoint(160, 80))); // bar 5 again
        stream(10, 7);
        QVERIFY2(band(shot("reselected"), "labelCh1Freq") == band(normal, "labelCh1Freq"),
                 "channel 1 names bar 5 again");

        // ---- channel 2 hidden with the top-bar key: channel 1 alone and tall ----
        inst->frames.clear();
        QVERIFY(click("pushButtonCh2"));
        QVERIFY(!waitFor(0, 3).isEmpty());
        stream(30, 10);
        const QImage single = shot("single");
        const QRect tall(graph1.topLeft(), QSize(320, 228));
        QVERIFY2(pixelsLike(single, tall.adjusted(0, 130, 0, 0), isGreen) > 1500,
                 "the tall graph's lower half");
        QVERIFY(click("pushButtonCh2"));
        QVERIFY(!waitFor(0, 3, 2).isEmpty() && inst->framesOf(0, 3).size() == 2);
        stream(10, 20);

        // ---- keys: Op stops, Mute, the range key at its end still sends ----
        inst->frames.clear();
        QVERIFY(click("pushButtonOp"));
        QVERIFY(!waitFor(9, 3).isEmpty());
        QVERIFY(click("pushButtonMute"));
        QVERIFY(!waitFor(9, 8).isEmpty());
        QVERIFY(click("pushButtonSGdBDown"));
        QVERIFY(!waitFor(9, 37).isEmpty());
        for (int i = 0; i < 5; ++i)
            QVERIFY(click("pushButtonCh1YMin"));
        QCOMPARE(waitFor(9, 11, 5).size(), 5);
        inst->sendPacket(9, 15, FakeInstrument::le32({0}));

        // ---- the setup dialog: Escape sends nothing, Ok one (9, 6) with four values ----
        const QHash<QByteArray, QPoint> setup = dialogkeys::keysOnWindow<Ui_FormLeqSetup>(
            {"pushButtonOk", "pushButtonClose", "pushButtonHourUp", "pushButtonSecondDown", "frame_3"});
        // The dialog's light grey title strip, where the screen behind it is mostly dark.
        auto dialogShown = [&] {
            const QImage screen = Xdo::grab(QString::number(0)).copy(Xdo::geometry(win));
            const QRect strip(setup.value("frame_3") - QPoint(150, 5), QSize(300, 10));
            return pixelsLike(screen, strip, [](const QColor& c) {
                       return c.red() > 200 && c.green() > 200 && c.blue() > 200;
                   }) > 1500;
        };
        inst->frames.clear();
        QVERIFY(click("pushButtonSet"));
        QVERIFY(QTest::qWaitFor(dialogShown, 5000));
        QVERIFY(clickAt(setup.value("pushButtonHourUp")));
        QVERIFY(Xdo::run({"key", "Escape"})); // the dialog holds the keyboard
        QVERIFY(QTest::qWaitFor([&] { return !dialogShown(); }, 5000));
        QTest::qWait(300); // a tick of the window's poll
        QVERIFY(inst->framesOf(9, 6).isEmpty());

        QVERIFY(click("pushButtonSet"));
        QVERIFY(QTest::qWaitFor(dialogShown, 5000));
        QVERIFY(clickAt(setup.value("pushButtonHourUp")));
        QVERIFY(clickAt(setup.value("pushButtonSecondDown")));
        QTest::qWait(200);
        screenShot("setup");
        QVERIFY(clickAt(setup.value("pushButtonOk")));
        const QList<SentFrame> sent = waitFor(9, 6);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().length, 32);
        QCOMPARE(sent.first().data, FakeInstrument::le32({1, 1, 5, 59}));
        QTest::qWait(300);
        QCOMPARE(inst->framesOf(9, 6).size(), 1);

        // ---- Return: the screen's keys and the generator Off stored ----
        inst->frames.clear();
        QVERIFY(click("pushButtonReturn"));
        QVERIFY(!waitFor(0, 1).isEmpty());
        QTest::qWait(300);
        IniFile ini(
            QDir(work.path()).filePath(QStringLiteral("Param/Leq_Setup.ini")).toLocal8Bit().constData());
        QCOMPARE(ini.getInt("Leq", "MicRange", -1), 8);
        QCOMPARE(ini.getInt("Leq", "Ch2Enable", -1), 1);
        QCOMPARE(ini.getInt("SG", "Status", -1), 1);
        QCOMPARE(ini.getString("Setup", "Duration_Hour"), QStringLiteral("01"));
        QCOMPARE(ini.getString("Setup", "Duration_Second"), QStringLiteral("59"));
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveLeq)
#include "drive_leq.moc"
