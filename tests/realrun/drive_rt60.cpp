// The RT60 screen of the real program, one start driving all its roads: entered from the menu,
// the measurement states of packets 67 and 68 with their pictures, the decay curves of both
// channels and their readouts, the keys' commands, the setup dialog, the File key's request and
// the instrument's lists in the memory dialog, a SAVE that writes the PC copy and a LOAD that
// shows it until Return; then Phase and Scope report their settings, and RT60 entered again
// sends its own back with an untouched Ok.

#include "realrun/dialogkeys.h"
#include "realrun/memorydialogplaces.h"
#include "realrunharness.h"

#include "ui_formmain.h"
#include "ui_formrt60.h"
#include "ui_formrt60setup.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

using namespace memoryplaces;

const QPoint kRt60Button(240, 68);
const QPoint kReturn(341, 11);

// Where the RT60 window's widgets land on the main window: the measurement page's place in the
// main form, plus the widget's place in the RT60 form (both channels shown, as the form has it).
struct Rt60Places {
    QHash<QByteArray, QRect> rects;
    QRect title;
    QPoint centre(const char* name) const { return rects.value(name).center(); }
    QRect rect(const char* name) const { return rects.value(name); }
};

Rt60Places placesOnWindow() {
    QWidget main;
    Ui_FormMain m;
    m.setupUi(&main);
    main.setAttribute(Qt::WA_DontShowOnScreen);
    main.resize(dialogkeys::kMainClient);
    main.show();
    m.stackedWidget->setCurrentIndex(1);
    m.stackedWidgetPage->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const QPoint origin = m.stackedWidget_2->mapTo(&main, QPoint(0, 0));
    Rt60Places p;
    p.title = QRect(m.labelMode_Rt60->mapTo(&main, QPoint(0, 0)), m.labelMode_Rt60->size());

    QWidget form;
    Ui_FormRt60 ui;
    ui.setupUi(&form);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QCoreApplication::processEvents();
    for (const char* name : {"pushButtonSet", "pushButtonFile", "pushButtonOp", "pushButtonTimeSUp",
                             "pushButtonCh1YMax", "widgetCh1", "widgetCh2", "frame_2", "frame_4", "framex"}) {
        if (auto* w = form.findChild<QWidget*>(QString::fromLatin1(name)))
            p.rects.insert(name, QRect(origin + w->mapTo(&form, QPoint(0, 0)), w->size()));
    }
    return p;
}

// A decay curve falling 60 dB over the plot, a little wavy, on the dB SPL scale of range 0.
QByteArray curve(double start, double phase) {
    QByteArray d;
    for (int i = 0; i < 320; ++i) {
        const double level = start - 0.17 * i + 1.5 * std::sin(i * 0.15 + phase);
        d.append(reinterpret_cast<const char*>(&level), 8);
    }
    for (int i = 0; i < 320; ++i) {
        const int16_t p = int16_t(i / 3);
        d.append(reinterpret_cast<const char*>(&p), 2);
    }
    d.append(QByteArray(3840 - d.size(), '\0'));
    return d + FakeInstrument::le32({0, 0});
}

QByteArray texts8(std::initializer_list<const char*> fields) {
    QByteArray d = FakeInstrument::le32({2});
    for (const char* f : fields) {
        QByteArray t(f);
        t.append(QByteArray(8 - t.size(), '\0'));
        d += t;
    }
    return d;
}

bool isYellow(QColor c) {
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}

double difference(const QImage& a, const QImage& b, const QRect& area) {
    if (a.size() != b.size() || a.isNull()) return 1;
    qint64 n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return double(n) / (double(area.width()) * area.height());
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class DriveRt60 : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;
    QString win;

    // The window as the user sees it, dialogs on top included.
    QImage screen() const { return Xdo::grab(QString::number(0)).copy(Xdo::geometry(win)); }
    void shot(const char* name) const {
        screen().save(QDir::current().filePath(QString("realrun-rt60-%1.png").arg(name)));
    }
    bool click(QPoint p) const { return Xdo::click(win, p.x(), p.y()); }
    static bool press(const char* key) { return Xdo::run({"key", key}); }
    bool waitFor(int mode, int code, int count = 1, int timeoutMs = 3000) {
        return QTest::qWaitFor([&] { return inst->framesOf(mode, code).size() >= count; }, timeoutMs);
    }
    QList<SentFrame> sentOf(int mode, int code) const { return inst->framesOf(mode, code); }
    // The mode-3 commands since the last clear, as codes.
    QList<int> rt60Codes() const {
        QList<int> out;
        for (const SentFrame& f : inst->frames)
            if (f.mode == 3) out << f.code;
        return out;
    }

    void openFileDialog(const QList<QByteArray>& kmo8Names) {
        inst->frames.clear();
        QVERIFY(click(places.centre("pushButtonFile")));
        QVERIFY(waitFor(3, 33));
        inst->sendPacket(3, 54, fileList(2, kmo8Names)); // the first list ends the wait
        inst->sendPacket(3, 54, fileList(0, {}));
        QVERIFY(waitFor(3, 50)); // each opening reports both choices
        QTest::qWait(400);
    }

    Rt60Places places;

  private slots:
    void allRoads() {
        places = placesOnWindow();
        QVERIFY(places.rect("pushButtonFile").isValid());
        inst = makeNamespaceInstrument(this);
        // The instrument answers each keep-alive, so the link stays up through the waits.
        connect(inst, &FakeInstrument::frameArrived, this, [this](const SentFrame& f) {
            if (f.is(0, 4)) inst->sendPacket(0, 0);
        });
        PanelRun panel;
        QDir(panel.workDir()).mkdir("Param");
        win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        const QRect graph1 = places.rect("widgetCh1").adjusted(2, 2, -2, -2);
        const QRect graph2 = places.rect("widgetCh2").adjusted(2, 2, -2, -2);

        // ---- entering: the instrument's settings, status and generator, then code 2 ----
        inst->frames.clear();
        QVERIFY(click(kRt60Button));
        QVERIFY(waitFor(3, 1));
        inst->sendPacket(3, 6, FakeInstrument::le32({0, 0, 4, 5, 1}));
        QByteArray status(15, '\0');
        status[0] = 2;                // microphone range 2
        status[8] = 1, status[9] = 1; // both channels
        status[14] = 3;               // time scale 50 ms
        inst->sendPacket(3, 8, status);
        inst->sendPacket(3, 15, FakeInstrument::le32({1, 0, 0, 34, 10}));
        inst->sendPacket(3, 2);
        QTest::qWait(700);
        const QImage idle = screen();
        shot("idle");
        QVERIFY2(pixelsWhere(idle, graph1, isGreen) < 10, "no curve yet");

        // ---- Op, then the states the instrument reports ----
        inst->frames.clear();
        QVERIFY(click(places.centre("pushButtonOp")));
        QVERIFY(waitFor(3, 4));
        inst->sendPacket(3, 67, FakeInstrument::le32({1}));
        QTest::qWait(500);
        const QImage noise = screen();
        shot("noise");
        QVERIFY2(pixelsWhere(noise, graph1, isYellow) > 100, "the background-noise message");
        QVERIFY2(pixelsWhere(noise, graph2, isYellow) > 100, "on both channels");
        // Packet 68 moves the run state and the Op key; the graphs take the state from 67.
        inst->sendPacket(3, 68, QByteArray::fromHex("020000000000000001"));
        inst->sendPacket(3, 67, FakeInstrument::le32({2}));
        QTest::qWait(500);
        const QImage waiting = screen();
        shot("waiting");
        QVERIFY2(difference(waiting, noise, graph1) > 0.02, "the waiting message replaces it");
        inst->sendPacket(3, 101, FakeInstrument::le32({1, 1})); // channel 1's impulse
        inst->sendPacket(3, 67, FakeInstrument::le32({3}));
        QTest::qWait(500);
        const QImage calculating = screen();
        QVERIFY2(difference(calculating, waiting, graph1) > 0.02, "calculating");

        // ---- the finished curves and readouts ----
        inst->sendPacket(3, 19, texts8({"-45.2", "-88.1", "-47.0", "-90.3", "1.25", "1.31"}));
        inst->sendPacket(3, 69, curve(128, 0));
        inst->sendPacket(3, 70, curve(124, 1));
        QTest::qWait(600);
        const QImage curves = screen();
        shot("curves");
        QVERIFY2(pixelsWhere(curves, graph1, isGreen) > 3000, "channel 1's decay curve");
        QVERIFY2(pixelsWhere(curves, graph2, isGreen) > 3000, "channel 2's decay curve");
        QVERIFY2(pixelsWhere(curves, places.rect("frame_2"), isGreen) > 20, "channel 1's decay time");

        // ---- the setup dialog: Escape sends nothing ----
        inst->frames.clear();
        QVERIFY(click(places.centre("pushButtonSet")));
        QTest::qWait(600);
        shot("setup");
        QVERIFY(difference(screen(), curves, QRect(50, 70, 380, 120)) > 0.3);
        QVERIFY(press("Escape"));
        QTest::qWait(400);
        QVERIFY(sentOf(3, 6).isEmpty());

        // ---- File: the instrument's lists in the memory dialog; SAVE of a typed name ----
        const QImage beforeDialog = screen();
        openFileDialog({"HAL_RT60.txt", "ROOM2"});
        shot("file");
        QVERIFY2(difference(screen(), beforeDialog, kDialog) > 0.3, "the dialog is up");
        QCOMPARE(sentOf(3, 49).first().data, QByteArray(1, '\0')); // "KMO8", the only place
        QCOMPARE(sentOf(3, 50).first().data, QByteArray(1, '\0')); // SAVE
        QVERIFY(click(kKeyboardButton));
        QTest::qWait(300);
        for (QPoint key : {kKeyA, kKeyB, kKey1}) {
            QVERIFY(click(key));
            QTest::qWait(150);
        }
        QVERIFY(click(kOk));
        QVERIFY(waitFor(3, 53));
        QTest::qWait(300);
        QCOMPARE(sentOf(3, 51).first().data, nameField("ab1"));
        QCOMPARE(sentOf(3, 52).size(), 0);
        const QList<int> saveCodes = rt60Codes();
        QCOMPARE(saveCodes.mid(saveCodes.size() - 2), (QList<int>{51, 53}));
        const QString saved = QDir(panel.workDir()).filePath("ab1");
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(saved); }, 3000));
        const QByteArray file = readAll(saved);
        QCOMPARE(file.count('\n'), 1302);
        QVERIFY(file.startsWith("[Setup]\nInputSource=0\nUnit=0\nFilterMode=4\nFilterFreq=5\nTrigger=1\n"));
        QVERIFY(file.contains("\n[Ch1]\n0=128.000000\n"));

        // ---- the axis keys send their commands ----
        inst->frames.clear();
        const QRect axis = places.rect("framex");
        QVERIFY(click(places.centre("pushButtonTimeSUp")));
        QVERIFY(waitFor(3, 21));
        QVERIFY(click(places.centre("pushButtonCh1YMax")));
        QVERIFY(waitFor(3, 9));
        QTest::qWait(300);
        const QImage live = screen();
        QVERIFY2(difference(live, curves, axis) > 0.05, "the time axis shows the next scale");
        QVERIFY2(pixelsWhere(live, graph1, isGreen) < 10, "a curve of the old time scale is gone");
        QCOMPARE(rt60Codes(), (QList<int>{21, 9}));

        // ---- LOAD: the PC copy shown until Return ----
        openFileDialog({"ab1", "HAL_RT60.txt"});
        QVERIFY(Xdo::run(
            {"mousemove", "--window", win, QString::number(kModeBox.x()), QString::number(kModeBox.y())}));
        QVERIFY(Xdo::run({"click", "5"})); // the wheel steps SAVE -> LOAD
        QVERIFY(waitFor(3, 50, 2));
        QCOMPARE(sentOf(3, 50).last().data, QByteArray(1, '\1'));
        QTest::qWait(300);
        QVERIFY(click(tableCell(0, 0)));
        QTest::qWait(300);
        QVERIFY(click(kOk));
        QVERIFY(waitFor(3, 53));
        QTest::qWait(600);
        QCOMPARE(sentOf(3, 51).first().data, nameField("ab1"));
        const QImage stored = screen();
        shot("stored");
        QVERIFY2(pixelsWhere(stored, graph1, isGreen) > 3000, "the stored curve is drawn");
        QVERIFY2(difference(stored, live, places.title) > 0.02, "the title names the file");

        inst->frames.clear();
        QVERIFY(click(kReturn));
        QVERIFY(waitFor(0, 1));
        QTest::qWait(600);
        const QImage back = screen();
        shot("returned");
        QVERIFY2(pixelsWhere(back, graph1, isGreen) < 10, "the stored curve is gone");
        QVERIFY2(difference(back, live, places.title) < 0.01, "the title is empty again");
        QVERIFY2(difference(back, idle, graph1) < 0.2, "still the RT60 screen, not the menu");
        QCOMPARE(sentOf(0, 1).size(), 1); // one click, one (0, 1)
        QCOMPARE(rt60Codes(), QList<int>{});

        inst->frames.clear();
        QVERIFY(click(kReturn));
        QVERIFY(waitFor(0, 1));
        QTest::qWait(500);
        QVERIFY2(difference(screen(), back, graph1) > 0.3, "the menu");

        // ---- Phase and Scope report their settings; RT60 entered again keeps its own ----
        // Phase's response time and Scope's trigger are theirs: the setup's untouched Ok sends
        // what RT60's own packet 6 reported.
        inst->sendPacket(6, 6, FakeInstrument::le32({1, 2, 3}));
        inst->sendPacket(6, 2);
        QTest::qWait(500);
        inst->sendPacket(7, 6, FakeInstrument::le32({1, 1, 2, 2, 1}));
        inst->sendPacket(7, 2);
        QTest::qWait(500);
        inst->sendPacket(3, 2);
        QTest::qWait(700);
        shot("again");
        const QHash<QByteArray, QPoint> setupKeys =
            dialogkeys::keysOnWindow<Ui_FormRt60Setup>({"pushButtonOk"});
        inst->frames.clear();
        QVERIFY(click(places.centre("pushButtonSet")));
        QTest::qWait(600);
        QVERIFY(click(setupKeys.value("pushButtonOk")));
        QVERIFY(waitFor(3, 6));
        QTest::qWait(300);
        QCOMPARE(sentOf(3, 6).size(), 1);
        QCOMPARE(sentOf(3, 6).first().data, FakeInstrument::le32({0, 0, 4, 5, 1}));
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveRt60)
#include "drive_rt60.moc"
