// The main window in-process, talking to a fake instrument on loopback: start-up, the waiting
// page, link loss and return, the mode buttons, Return and the channel keys, the battery
// picture, the clock text, the idle auto-save and the F1 screenshot.

#include "app/keyfocus.h"
#include "app/linkwatch.h"
#include "app/ovkformmain.h"
#include "app/systemmenu.h"
#include "system/ovkframesystime.h"
#include "widgets/sharedstyles.h"
#include "screens/common/screenregions.h"
#include "settings/filebytes.h"
#include "fakeinstrument.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A window of the measurement page that only records what the main window asks of it.
class FakeWindow : public ModeWindow {
    Q_OBJECT
  public:
    // Records nothing and sets up no state of its own, so every recorded call comes from the main
    // window under test.
    explicit FakeWindow(QWidget* parent = nullptr) : ModeWindow(parent) {}

    // Logs the flag as 1 or 0, so tests can compare exact sequences such as setActive(0) followed
    // by setActive(1) when switching to the same window.
    void setActive(bool active) override { calls << QStringLiteral("setActive(%1)").arg(active ? 1 : 0); }
    void leaveScreen() override { calls << QStringLiteral("leaveScreen"); }
    void idleSave() override { calls << QStringLiteral("idleSave"); }
    // Pops scripted results in order and returns -1 once goBackResults is empty. With {0, 0}, the
    // first two Return clicks keep the measurement page, and the third gets -1 and the window is
    // left.
    int goBack() override {
        calls << QStringLiteral("goBack");
        return goBackResults.isEmpty() ? -1 : goBackResults.takeFirst();
    }
    // Channel 1 reads shown[0] and any other channel number reads shown[1]. The result is 1 or 0,
    // so channelKeys can read back ch1Shown and ch2Shown after a toggle.
    unsigned char isChannelEnabled(int channel) override { return shown[channel == 1 ? 0 : 1] ? 1 : 0; }
    // Flipping the flag makes isChannelEnabled(1) report 0 after one Ch1 click, which channelKeys
    // then sees as ch1Shown == 0.
    void toggleCh1() override {
        calls << QStringLiteral("toggleCh1");
        shown[0] = !shown[0];
    }
    void toggleCh2() override {
        calls << QStringLiteral("toggleCh2");
        shown[1] = !shown[1];
    }
    // lastClip is updated for every state, including 0, so the clip test can see the tick's reset
    // even though zero is kept out of calls.
    void setClipIndicator(int state) override {
        if (state != 0) // the per-tick reset would drown everything else
            calls << QStringLiteral("setClipIndicator(%1)").arg(state);
        lastClip = state;
    }
    // The clip test sets dialogVisible to 1 to check that an open dialog keeps the clip state
    // through a service tick.
    int isAnyDialogVisible() override { return dialogVisible; }
    // Always reports success. The run and signal-generator setters below are accepted and ignored.
    int reloadSettings() override { return 1; }
    void setRunning(bool) override {}
    void setSGOn(bool) override {}
    void enterScreen() override { calls << QStringLiteral("enterScreen"); }
    // The arguments are dropped; only the fact that a refill was asked for is logged.
    void updateRegions(int, bool, bool) override { calls << QStringLiteral("updateRegions"); }

    // Ordered log of what the main window asked. Tests clear it after openWindow so that only the
    // steps under test remain.
    QStringList calls;
    // Scripted return values for goBack, consumed front first.
    QList<int> goBackResults;
    // Both channels start shown; index 0 is channel 1 and index 1 is channel 2.
    bool shown[2] = {true, true};
    int dialogVisible = 0;
    // Stays at -1 until the first setClipIndicator call.
    int lastClip = -1;
};

// The main window in a folder of its own with a Param folder, and the instrument on loopback.
struct Rig {
    // The rig changes the process's current folder before building the window, so the relative
    // Param paths and the screenshots land in the temporary folder. Sys.ini is written only when
    // sysIni is non-empty, otherwise the window creates its own. Unless keepTimers is set, the
    // timers are stopped so that tests drive linkTick and serviceTick by hand, and timing does not
    // depend on the clock.
    explicit Rig(const QByteArray& sysIni = QByteArray(), bool keepTimers = false) {
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Param"));
        if (!sysIni.isEmpty()) {
            QFile f(QStringLiteral("Param/Sys.ini"));
            if (f.open(QIODevice::WriteOnly)) f.write(sysIni);
        }
        // The instrument is told the window's port before the window exists, so that it can answer
        // the window's first frame.
        port = FakeInstrument::freeUdpPort();
        inst.setProgram(QHostAddress(QHostAddress::LocalHost), port);
        w = std::make_unique<ovkFormMain>(LinkConfig::loopback(port, inst.port()));
        // With the timers stopped, each linkTick or serviceTick call stands for one timer firing.
        if (!keepTimers) w->stopTimers();
    }
    // The window is destroyed while the temporary folder is still current, then the old folder is
    // restored. dir is declared first, so it is removed last, after the instrument.
    ~Rig() {
        w.reset();
        QDir::setCurrent(oldDir);
    }

    // Sends one packet and waits until the main window has handled it.
    bool packet(int mode, int code, const QByteArray& data = QByteArray()) {
        // The spy is attached to the global udpSocket before sending, so the emission cannot be
        // missed. wait returns false after 2000 ms without it.
        QSignalSpy spy(udpSocket, &UdpSocket::SocketEven);
        inst.sendPacket(mode, code, data);
        return spy.wait(2000);
    }
    // A first good packet, which tests rely on to put the window on the menu page.
    bool bringUp() { return packet(0, 0); }

    // Waits until `count` frames of (mode, code) have arrived.
    bool waitSent(int mode, int code, int count = 1) {
        // qWaitFor keeps processing events until at least count matching frames have arrived. It
        // returns false after 2000 ms.
        return QTest::qWaitFor([&] { return inst.framesOf(mode, code).size() >= count; }, 2000);
    }
    // Gives datagrams in flight a moment, then counts.
    int settledCount(int mode, int code) {
        // The short pause lets late datagrams land, so an equal count proves that no more frames
        // were sent. For example, settledCount(0, 4) == 5 shows that keep-alives stopped while the
        // link was lost.
        QTest::qWait(60);
        return int(inst.framesOf(mode, code).size());
    }

    // Tests that click with the mouse or grab pixels need the window exposed first.
    bool show() {
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }

    // The main window receives the fake, and the raw pointer is handed back so the test can read
    // and script its calls.
    FakeWindow* install(int index) {
        auto* f = new FakeWindow;
        w->installWindow(index, f);
        return f;
    }

    // Compared against the Page enumerators.
    int page() const { return w->stackedWidget->currentIndex(); }
    // Calls a member such as serviceTick or linkTick n times, standing in for n timer firings.
    void ticks(int n, void (ovkFormMain::*step)()) {
        for (int i = 0; i < n; ++i)
            (w.get()->*step)();
    }

    // Declared first so that it outlives the window and the instrument.
    QTemporaryDir dir;
    QString oldDir;
    FakeInstrument inst;
    quint16 port = 0;
    std::unique_ptr<ovkFormMain> w;
};

// Renders at a fixed 20×10 size so two icons can be compared pixel by pixel. A null icon gives a
// null image.
QImage iconImage(const QIcon& icon) {
    return icon.isNull() ? QImage() : icon.pixmap(QSize(20, 10)).toImage();
}

// The texture of the background brush, used to compare the splash set on page_16 against the file
// it came from.
QImage brushImage(const QWidget* w) {
    return w->palette().brush(w->backgroundRole()).textureImage();
}

} // namespace

class TstOvkFormMain : public QObject {
    Q_OBJECT

  private slots:
    // Shared resources must exist before any window is built.
    void initTestCase() { initSharedResources(); }

    // Runs with the real timers. The only frame in the first 100 ms is the start frame, and the
    // window sits on the waiting page with one dot.
    void startsInOrderAndWaitsForTheInstrument() {
        // A Sys.ini lacking two keys: completed first (keeping its value), then read.
        Rig r("[Sys]\nAutoPower=0\n", /*keepTimers=*/true);
        QVERIFY(!r.w->startRefused());
        // The start frame is compared byte for byte.
        QVERIFY(r.inst.waitForFrames(1));
        QCOMPARE(r.inst.frames.first().raw.toHex(),
                 QByteArray("ff100000006300000000000000010000001000000072"));
        QTest::qWait(100);
        QCOMPARE(r.inst.frames.size(), 1); // nothing before the first second
        QVERIFY(r.w->timersRunning());

        // Every global the main window drives starts in its idle state: no active window, focus
        // mode 1, watchdog 0, a socket, and no pending release.
        QCOMPARE(r.page(), int(PageMessage));
        QCOMPARE(r.w->label_Message->text(), QStringLiteral("Wait for connect ."));
        QVERIFY(!r.w->linkIsUp());
        QCOMPARE(r.w->windowTitle(), QStringLiteral("KMO8 USB Control Panel   V 0.47"));
        QCOMPARE(r.w->minimumSize(), QSize(480, 272));
        QCOMPARE(r.w->maximumSize(), QSize(480, 272));
        QCOMPARE(activeWindowIndex, -1);
        QCOMPARE(keyFocusMode, 1);
        QCOMPARE(linkWatchdog, 0);
        QVERIFY(udpSocket != nullptr);
        QCOMPARE(r.w->pendingRelease, -1);
        // The form's own time text stays until a clock report or the 12-second refresh replaces
        // it.
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("14:20"));
        QVERIFY(r.w->pushButtonBattery->icon().isNull());

        // All twelve settings files are written into Param at start.
        for (const char* name :
             {"Sys", "Leq_Setup", "Polarity_Setup", "Scope_Setup", "Phase_Setup", "Meter_Setup", "Thd_Setup",
              "Rt60_Setup", "Fft_Setup", "Rta_Setup", "Cal_Setup", "CalFactory_Setup"})
            QVERIFY2(QFile::exists(QStringLiteral("Param/%1.ini").arg(QLatin1String(name))), name);
        QFile sys(QStringLiteral("Param/Sys.ini"));
        QVERIFY(sys.open(QIODevice::ReadOnly));
        const QByteArray content = sys.readAll();
        // The existing AutoPower value survives while the missing Backlight key is added.
        QVERIFY(content.contains("AutoPower=0\n"));
        QVERIFY(content.contains("Backlight="));
        // AutoPower=0 gives 6000 service ticks. The data of idleAutoSaveInterval names this ten
        // minutes, so one tick is 100 ms.
        QCOMPARE(r.w->serviceTicker().autoSaveInterval(), 6000);
    }

    // The second window is built while the first is alive, on the same ports. It must refuse,
    // start no timers, and leave the global udpSocket pointing at the first one, both while it
    // lives and after it is destroyed. No extra frame reaches the instrument.
    void secondCopyIsRefusedAndSendsNothing() {
        Rig r;
        QVERIFY(r.inst.waitForFrames(1));
        UdpSocket* first = udpSocket;
        {
            ovkFormMain second(LinkConfig::loopback(r.port, r.inst.port()));
            QVERIFY(second.startRefused());
            QVERIFY(!second.timersRunning());
            QCOMPARE(udpSocket, first);
        }
        QCOMPARE(udpSocket, first);
        QTest::qWait(100);
        QCOMPARE(r.inst.frames.size(), 1);
    }

    // Each linkTick adds one dot, and the count wraps from thirteen dots back to one. Starting
    // from one dot, tick 0 shows two, tick 11 shows thirteen, and tick 12 shows one again.
    // Keep-alives (0, 4) stop after five even though 14 ticks run, and no (17, 0) is sent while
    // the link has never come up.
    void waitingPageRunsItsDotsAndKeepsAliveFiveTimes() {
        Rig r;
        QStringList texts;
        for (int i = 0; i < 14; ++i) {
            r.w->linkTick();
            texts << r.w->label_Message->text();
        }
        QCOMPARE(texts.at(0), QStringLiteral("Wait for connect .."));
        QCOMPARE(texts.at(11), QStringLiteral("Wait for connect ............."));
        QCOMPARE(texts.at(12), QStringLiteral("Wait for connect ."));
        QCOMPARE(texts.at(13), QStringLiteral("Wait for connect .."));
        // Waiting for five frames and then settling proves there are exactly five.
        QVERIFY(r.waitSent(0, 4, 5));
        QCOMPARE(r.settledCount(0, 4), 5);
        QCOMPARE(r.page(), int(PageMessage));
        QCOMPARE(r.inst.framesOf(17, 0).size(), 0);
        // The waiting page is painted black.
        QCOMPARE(r.w->page_16->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
    }

    // The page shown when the link went is the page the link's return brings back.
    void linkIsLostAfterSixSilentSecondsAndComesBackWithAPacket_data() {
        // Each row names the page to show before the link goes, and the page expected back.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("page");
        QTest::newRow("the menu") << "menu" << int(PageMenu);
        QTest::newRow("a measurement page") << "meter" << int(PageMeasure);
        QTest::newRow("the system menu") << "system" << int(PageSystem);
    }
    // Five silent ticks keep the page and send five keep-alives. The sixth shows the waiting page
    // at thirteen dots, and the dots then wrap. Any good packet restores the page shown before,
    // including the same Meter window, and a second (17, 0) frame follows.
    void linkIsLostAfterSixSilentSecondsAndComesBackWithAPacket() {
        QFETCH(QString, shown);
        QFETCH(int, page);
        Rig r;
        FakeWindow* meter = r.install(WindowMeter);
        QVERIFY(r.bringUp());
        QVERIFY(r.waitSent(17, 0));
        QCOMPARE(r.page(), int(PageMenu));
        QVERIFY(r.w->page_16->styleSheet().isEmpty());
        QVERIFY(r.w->label_Message->isHidden());
        // The meter row enters Meter by packet, and the system row opens the system menu by
        // button.
        if (shown == "meter") QVERIFY(r.packet(5, 2));
        if (shown == "system") r.w->pushButtonSystem->click();
        QCOMPARE(r.page(), page);

        r.ticks(5, &ovkFormMain::linkTick);
        QCOMPARE(r.page(), page);
        QVERIFY(r.waitSent(0, 4, 5));
        r.w->linkTick(); // the sixth silent second
        QCOMPARE(r.page(), int(PageMessage));
        QCOMPARE(r.w->label_Message->text(), QStringLiteral("Wait for connect ............."));
        QVERIFY(!r.w->label_Message->isHidden());
        QCOMPARE(r.w->page_16->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
        r.w->linkTick();
        QCOMPARE(r.w->label_Message->text(), QStringLiteral("Wait for connect .."));
        r.w->linkTick();
        QCOMPARE(r.settledCount(0, 4), 5); // silence while lost

        QVERIFY(r.packet(3, 77)); // any good packet
        QCOMPARE(r.page(), page);
        if (shown == "meter") QCOMPARE(r.w->stackedWidget_2->currentWidget(), meter);
        // The first (17, 0) was sent after bringUp; the second follows the link's return.
        QVERIFY(r.waitSent(17, 0, 2));
        QCOMPARE(r.settledCount(17, 0), 2);
        // The returning packet also resets the watchdog.
        QCOMPARE(linkWatchdog, 0);
    }

    // Clicking RTA before its window exists shows the splash and sets the watchdog to the
    // first-open grace. Twenty silent ticks still leave the splash with the label hidden, the
    // twenty-first shows the waiting text, and no keep-alive follows it.
    void newWindowGrantsTwentyOneSecondsAndLossNeverRestoresTheSplash() {
        Rig r;
        QVERIFY(r.show());
        QVERIFY(r.bringUp());
        QTest::mouseClick(r.w->pushButtonRta, Qt::LeftButton);
        QVERIFY(r.waitSent(1, 1));
        // kFirstOpenGrace is set only because the RTA window does not exist yet.
        QCOMPARE(linkWatchdog, LinkWatch::kFirstOpenGrace);
        QCOMPARE(r.page(), int(PageMessage));

        r.ticks(20, &ovkFormMain::linkTick);
        QVERIFY(r.waitSent(0, 4, 20));
        QVERIFY(r.w->label_Message->isHidden()); // still the splash, no waiting text
        r.w->linkTick();
        QCOMPARE(r.w->label_Message->text(), QStringLiteral("Wait for connect ............."));
        QCOMPARE(r.settledCount(0, 4), 20);

        // The instrument comes back without having entered the mode: the menu, not the splash.
        QVERIFY(r.packet(9, 5));
        QCOMPARE(r.page(), int(PageMenu));
    }

    // The very first packet can open a window, and it goes straight from the waiting page to Meter
    // rather than through the menu. Title page 4 is Meter's.
    void firstGoodPacketThatOpensAWindowKeepsItsPage() {
        Rig r;
        FakeWindow* meter = r.install(WindowMeter);
        QVERIFY(r.packet(5, 2)); // the first packet after start enters Meter
        QVERIFY(r.waitSent(17, 0));
        QCOMPARE(r.page(), int(PageMeasure));
        QCOMPARE(r.w->stackedWidget_2->currentWidget(), meter);
        QCOMPARE(r.w->stackedWidgetPage->currentIndex(), 4);
        QCOMPARE(activeWindowIndex, int(WindowMeter));
        QCOMPARE(meter->calls, (QStringList{"setActive(1)", "enterScreen"}));
        // The Meter window leaves its regions to the main window.
        QCOMPARE(regionRects[1][2], 480);
    }

    // Mode m maps to window index m - 1, and each row is named after that window in kWindowInfo.
    void eachModeOpensItsOwnWindowOnce_data() {
        QTest::addColumn<int>("mode");
        for (int m = 1; m <= 9; ++m)
            QTest::newRow(kWindowInfo[m - 1].name) << m;
    }

    // A second (mode, 2) packet reuses the same window object rather than building a new one. A
    // packet-opened window leaves pendingRelease at -1, unlike a button click.
    void eachModeOpensItsOwnWindowOnce() {
        QFETCH(int, mode);
        const int index = mode - 1;
        Rig r;
        QVERIFY(r.bringUp());
        QVERIFY(r.packet(mode, 2));
        ModeWindow* first = r.w->windowAt(index);
        QVERIFY(first);
        QVERIFY(r.packet(mode, 2));
        QCOMPARE(r.w->windowAt(index), first);
        QCOMPARE(activeWindowIndex, index);
        QCOMPARE(r.page(), int(PageMeasure));
        QCOMPARE(r.w->stackedWidget_2->currentWidget(), first);
        QCOMPARE(r.w->stackedWidgetPage->currentIndex(), kWindowInfo[index].titlePage);
        QCOMPARE(r.w->pendingRelease, -1);
    }

    // Mode 16 code 2 opens the FFT window. Other codes of group 16 neither reopen it nor call
    // enterScreen again.
    void fftEntryFromTheSystemGroupOpensTheFftWindow() {
        Rig r;
        FakeWindow* fft = r.install(WindowFft);
        QVERIFY(r.packet(16, 2));
        QCOMPARE(activeWindowIndex, int(WindowFft));
        QCOMPARE(r.w->stackedWidget_2->currentWidget(), fft);
        QVERIFY(r.packet(16, 3)); // other codes of the group change nothing
        QCOMPARE(fft->calls.count(QStringLiteral("enterScreen")), 1);
    }

    // names runs in mode order, so "Rt60" is mode 3 and its button is pushButtonRt60.
    void modeButtonSendsItsCommandAndShowsItsSplash_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mode");
        const char* names[] = {"Rta", "Fft", "Rt60", "Thd", "Meter", "Phase", "Scope", "Polarity", "Leq"};
        for (int m = 1; m <= 9; ++m)
            QTest::newRow(names[m - 1])
                << QStringLiteral("pushButton%1").arg(QLatin1String(names[m - 1])) << m;
    }

    // A click sends exactly one 16-byte (mode, 1) frame and shows that window's splash from
    // kWindowInfo on the waiting page. It also records the window in pendingRelease and grants the
    // first-open grace. Once the window is installed, a further click sends again but leaves the
    // watchdog at 3.
    void modeButtonSendsItsCommandAndShowsItsSplash() {
        QFETCH(QString, button);
        QFETCH(int, mode);
        const int index = mode - 1;
        Rig r;
        QVERIFY(r.show());
        QVERIFY(r.bringUp());
        auto* key = r.w->findChild<QPushButton*>(button);
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton);
        QVERIFY(r.waitSent(mode, 1));
        QCOMPARE(r.settledCount(mode, 1), 1);
        QCOMPARE(r.inst.frames.last().length, 16);
        QCOMPARE(r.page(), int(PageMessage));
        const QImage splash = QPixmap(imagePath(QLatin1String(kWindowInfo[index].splash))).toImage();
        QVERIFY(!splash.isNull());
        QCOMPARE(brushImage(r.w->page_16), splash);
        QVERIFY(r.w->page_16->autoFillBackground());
        QCOMPARE(r.w->pendingRelease, index);
        QCOMPARE(linkWatchdog, LinkWatch::kFirstOpenGrace);

        // Once the window exists the button leaves the watchdog alone.
        r.install(index);
        // A value distinct from both 0 and the grace, so any write to the watchdog would show.
        linkWatchdog = 3;
        QTest::mouseClick(key, Qt::LeftButton);
        QVERIFY(r.waitSent(mode, 1, 2));
        QCOMPARE(linkWatchdog, 3);
    }

    // clockText is copied into the button only by the RTA click; the FFT click leaves the form's
    // text. qstrncpy keeps the copy within the array.
    void onlyTheRtaButtonRefreshesTheClockText() {
        Rig r;
        QVERIFY(r.show());
        QVERIFY(r.bringUp());
        qstrncpy(r.w->clockText, "09:41", sizeof(r.w->clockText));
        QTest::mouseClick(r.w->pushButtonFft, Qt::LeftButton);
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("14:20"));
        QTest::mouseClick(r.w->pushButtonRta, Qt::LeftButton);
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("09:41"));
    }

    // goBack holds the scripted results for the clicks that stay on the page. clearsClip says
    // whether the final click resets the clip indicator with state 4.
    void returnUnwindsThroughGoBack_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("goBack");
        QTest::addColumn<int>("returnPage");
        QTest::addColumn<bool>("clearsClip");
        QTest::newRow("RTA with a sub-view") << int(WindowRta) << QList<int>{0} << int(PageMenu) << true;
        QTest::newRow("RT60 with two levels") << int(WindowRt60) << QList<int>{0, 0} << int(PageMenu) << true;
        QTest::newRow("Meter: no clip call") << int(WindowMeter) << QList<int>{} << int(PageMenu) << false;
        QTest::newRow("Leq") << int(WindowLeq) << QList<int>{} << int(PageMenu) << true;
        QTest::newRow("user calibration") << int(WindowCal) << QList<int>{} << int(PageCal) << true;
    }

    // Each scripted 0 keeps the measurement page after one goBack call. The final click finds the
    // script empty, gets -1, and leaves the window: optionally setClipIndicator(4), then
    // setActive(0) and leaveScreen. Every click sends a (0, 1) frame, which comes on top of one
    // already sent at start.
    void returnUnwindsThroughGoBack() {
        QFETCH(int, index);
        QFETCH(QList<int>, goBack);
        QFETCH(bool, clearsClip);
        Rig r;
        QVERIFY(r.show());
        QVERIFY(r.bringUp());
        FakeWindow* win = r.install(index);
        win->goBackResults = goBack;
        // Opened directly without a packet, and the opening calls are cleared so that only the
        // Return steps are compared.
        r.w->openWindow(index);
        win->calls.clear();

        for (int level = 0; level < goBack.size(); ++level) {
            QTest::mouseClick(r.w->pushButtonReturn, Qt::LeftButton);
            QVERIFY(r.waitSent(0, 1, level + 2)); // (0, 1) at start, then one per click
            QCOMPARE(win->calls, QStringList{"goBack"});
            QCOMPARE(r.page(), int(PageMeasure));
            win->calls.clear();
        }
        QTest::mouseClick(r.w->pushButtonReturn, Qt::LeftButton);
        QVERIFY(r.waitSent(0, 1, int(goBack.size()) + 2));
        QStringList expected{"goBack"};
        if (clearsClip) expected << "setClipIndicator(4)";
        expected << "setActive(0)"
                 << "leaveScreen";
        QCOMPARE(win->calls, expected);
        QTEST(r.page(), "returnPage");
        QCOMPARE(activeWindowIndex, index); // still names the window left
    }

    // With no window open, Return and the channel keys only send their frames, (0, 1), (0, 2) and
    // (0, 3), and the menu stays. Two (0, 1) frames are counted because one was already sent at
    // start.
    void returnAndChannelKeysBeforeAnyWindowOnlySend() {
        Rig r;
        QVERIFY(r.bringUp());
        r.w->on_pushButtonReturn_clicked();
        r.w->on_pushButtonCh1_clicked();
        r.w->on_pushButtonCh2_clicked();
        // Waiting for the last frame, (0, 3), covers the two sent before it.
        QVERIFY(r.waitSent(0, 3));
        QCOMPARE(r.settledCount(0, 1), 2);
        QCOMPARE(r.inst.framesOf(0, 2).size(), 1);
        QCOMPARE(r.page(), int(PageMenu));
    }

    // toggles says whether the window is asked to flip a channel. mainFillsRegions says whether
    // the main window rewrites regionRects after the flip.
    void channelKeys_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("toggles");
        QTest::addColumn<bool>("mainFillsRegions");
        QTest::newRow("RTA places its own regions") << int(WindowRta) << true << false;
        QTest::newRow("THD+N") << int(WindowThd) << true << true;
        QTest::newRow("Polarity") << int(WindowPolarity) << true << true;
        QTest::newRow("Phase only hears the commands") << int(WindowPhase) << false << false;
    }

    // Ch1 sends only (0, 2) and never (0, 3). A toggling window then reports channel 1 hidden,
    // read back as ch1Shown == 0. Phase gets no toggle call and keeps both channels at 1. The
    // marker shows whether the main window refilled the regions.
    void channelKeys() {
        QFETCH(int, index);
        QFETCH(bool, toggles);
        QFETCH(bool, mainFillsRegions);
        Rig r;
        QVERIFY(r.show());
        QVERIFY(r.bringUp());
        FakeWindow* win = r.install(index);
        r.w->openWindow(index);
        win->calls.clear();
        // A value no refill would write, so it survives unless regionRects is recomputed.
        regionRects[3][2] = 12345; // a marker only a refill replaces

        QTest::mouseClick(r.w->pushButtonCh1, Qt::LeftButton);
        QVERIFY(r.waitSent(0, 2));
        QCOMPARE(r.settledCount(0, 2), 1);
        QCOMPARE(r.inst.framesOf(0, 3).size(), 0);
        QCOMPARE(win->calls, toggles ? QStringList{"toggleCh1"} : QStringList{});
        QCOMPARE(int(r.w->ch1Shown), toggles ? 0 : 1);
        if (mainFillsRegions)
            QCOMPARE(regionRects[3][2], 0); // channel 1 hidden: its region is gone
        else
            QCOMPARE(regionRects[3][2], 12345);

        win->calls.clear();
        QTest::mouseClick(r.w->pushButtonCh2, Qt::LeftButton);
        QVERIFY(r.waitSent(0, 3));
        QCOMPARE(r.inst.framesOf(0, 2).size(), 1);
        QCOMPARE(win->calls, toggles ? QStringList{"toggleCh2"} : QStringList{});
        QCOMPARE(int(r.w->ch2Shown), toggles ? 0 : 1);
    }

    // Each row gives the voltage, charging and external flags of a report, and the expected
    // picture index and percent. Without charging or external power: 797 gives picture 6 and 99 %,
    // 740 gives 3 and 43 %, and 708 gives 1 and 11 %. Charging gives picture 8 and 0 %. External
    // power below 30 gives 7, while 30 and above gives 8, with 900 reading 100 %.
    void batteryPictureFollowsVoltageReports_data() {
        QTest::addColumn<int>("voltage");
        QTest::addColumn<int>("charging");
        QTest::addColumn<int>("external");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("percent");
        QTest::newRow("797: full picture") << 797 << 0 << 0 << 6 << 99;
        QTest::newRow("708: lowest level") << 708 << 0 << 0 << 1 << 11;
        QTest::newRow("740: level 3") << 740 << 0 << 0 << 3 << 43;
        QTest::newRow("charging") << 720 << 1 << 0 << 8 << 0;
        QTest::newRow("external, no battery") << 29 << 0 << 1 << 7 << 0;
        QTest::newRow("external, 30") << 30 << 0 << 1 << 8 << 0;
        QTest::newRow("external, 900") << 900 << 0 << 1 << 8 << 100;
    }

    // The report is three little-endian 32-bit values. The picture is applied only on the fifth
    // service tick, so four ticks leave the icon null. Ten further ticks keep the same cacheKey,
    // showing that an unchanged picture is not set again.
    void batteryPictureFollowsVoltageReports() {
        QFETCH(int, voltage);
        QFETCH(int, charging);
        QFETCH(int, external);
        QFETCH(int, picture);
        Rig r;
        QVERIFY(r.packet(17, 1, FakeInstrument::le32({voltage, charging, external})));
        r.ticks(4, &ovkFormMain::serviceTick);
        QVERIFY(r.w->pushButtonBattery->icon().isNull()); // the picture moves every fifth tick
        r.w->serviceTick();
        QCOMPARE(iconImage(r.w->pushButtonBattery->icon()), iconImage(QIcon(batteryIcons[picture])));
        QTEST(int(r.w->batteryPercent), "percent");

        // The same picture is not set again.
        const qint64 key = r.w->pushButtonBattery->icon().cacheKey();
        r.ticks(10, &ovkFormMain::serviceTick);
        QCOMPARE(r.w->pushButtonBattery->icon().cacheKey(), key);
    }

    // 707 is below the lowest level row (708), so the state is BatteryLow. The picture blinks,
    // alternating on each fifth tick: four rounds of five give lit, dark, lit, dark. Picture 0
    // itself is not null, so the dark phase is a null icon rather than an empty picture.
    void lowBatteryBlinksAndShortReportsAreIgnored() {
        Rig r;
        QVERIFY(r.packet(17, 1, FakeInstrument::le32({707, 0, 0})));
        QList<bool> lit;
        for (int i = 0; i < 4; ++i) {
            r.ticks(5, &ovkFormMain::serviceTick);
            lit << !r.w->pushButtonBattery->icon().isNull();
        }
        QCOMPARE(lit, (QList<bool>{true, false, true, false}));
        QCOMPARE(iconImage(QIcon(batteryIcons[0])).isNull(), false);
        QCOMPARE(int(r.w->batteryState), int(BatteryLow));

        // A report of one value is shorter than three, and the stored voltage stays 707.
        QVERIFY(r.packet(17, 1, FakeInstrument::le32({790}))); // too short: the report stays
        QCOMPARE(r.w->batteryReport.voltage, 707);
    }

    // The clock text is refreshed every 120 service ticks, that is 12 s at 100 ms. Before any
    // report the stored text is empty, so the refresh blanks the button. A report shows its first
    // five characters, "12:34" of "12:34:56", right away, and the refresh puts them back over a
    // manual "x".
    void clockTextIsShownOnReportAndRefreshedEveryTwelveSeconds() {
        Rig r;
        r.ticks(119, &ovkFormMain::serviceTick);
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("14:20"));
        r.w->serviceTick(); // 12 s: the (still empty) clock text replaces the form's
        QCOMPARE(r.w->pushButtonTime->text(), QString());

        QVERIFY(r.packet(17, 2, QByteArray("12:34:56")));
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("12:34"));
        r.w->pushButtonTime->setText(QStringLiteral("x"));
        r.ticks(119, &ovkFormMain::serviceTick);
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("x"));
        r.w->serviceTick();
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("12:34"));

        QVERIFY(r.packet(17, 2, QByteArray("7:")));
        // A shorter report replaces the whole text rather than only its start, so no "7:34" is
        // left.
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("7:")); // nothing left of the last text
    }

    // AutoPower 0 gives 6000 ticks and 1 gives 12000. 5, 9, -2 and a non-number all give 0, which
    // means off.
    void idleAutoSaveInterval_data() {
        QTest::addColumn<QByteArray>("sysIni");
        QTest::addColumn<int>("interval");
        QTest::newRow("10 min") << QByteArray("[Sys]\nAutoPower=0\nBacklight=0\nBrightness=80\n") << 6000;
        QTest::newRow("20 min") << QByteArray("[Sys]\nAutoPower=1\nBacklight=0\nBrightness=80\n") << 12000;
        QTest::newRow("off") << QByteArray("[Sys]\nAutoPower=5\nBacklight=0\nBrightness=80\n") << 0;
        QTest::newRow("out of range: off")
            << QByteArray("[Sys]\nAutoPower=9\nBacklight=0\nBrightness=80\n") << 0;
        QTest::newRow("negative: off")
            << QByteArray("[Sys]\nAutoPower=-2\nBacklight=0\nBrightness=80\n") << 0;
        QTest::newRow("no number: off")
            << QByteArray("[Sys]\nAutoPower=abc\nBacklight=0\nBrightness=80\n") << 0;
    }

    // With an interval of 0, even 40000 ticks save nothing. Otherwise the first save comes on tick
    // interval + 1 after opening. A foreign timer event does not restart the count, so the second
    // save still arrives. A key press does restart it: after the key, interval ticks give no save
    // and one more gives the third. Each save goes through idleSave and the window stays shown.
    void idleAutoSaveInterval() {
        QFETCH(QByteArray, sysIni);
        QFETCH(int, interval);
        Rig r(sysIni);
        QCOMPARE(r.w->serviceTicker().autoSaveInterval(), interval);
        FakeWindow* win = r.install(WindowRta);
        r.w->openWindow(WindowRta);
        win->calls.clear();
        // The idle save, never the leave of Return: the window stays shown.
        const auto saves = [win] { return win->calls.count(QStringLiteral("idleSave")); };

        if (interval == 0) {
            r.ticks(40000, &ovkFormMain::serviceTick);
            QCOMPARE(saves(), 0);
            return;
        }
        r.ticks(interval, &ovkFormMain::serviceTick);
        QCOMPARE(saves(), 0);
        r.w->serviceTick();
        QCOMPARE(saves(), 1);

        // Timer events are not activity; input is, and the count starts over.
        r.ticks(interval / 2, &ovkFormMain::serviceTick);
        // An arbitrary timer id that is not one of the window's own timers.
        QTimerEvent foreign(987654);
        QApplication::sendEvent(r.w.get(), &foreign);
        r.ticks(interval / 2, &ovkFormMain::serviceTick);
        QCOMPARE(saves(), 2);
        r.ticks(interval / 2, &ovkFormMain::serviceTick);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(r.w.get(), &key);
        r.ticks(interval, &ovkFormMain::serviceTick);
        QCOMPARE(saves(), 2);
        r.w->serviceTick();
        QCOMPARE(saves(), 3);
        QVERIFY(!win->calls.contains(QStringLiteral("leaveScreen")));
        QCOMPARE(r.w->stackedWidget_2->currentWidget(), win);
    }

    // Clip reports (17, 112) carry one byte. With no window open the report is dropped. With Scope
    // shown the state reaches it, and the next service tick resets it to 0, unless the window
    // reports a dialog visible, in which case the state stays at 1.
    void clipStateReachesOnlyTheShownWindowAndTheTickClearsIt() {
        Rig r;
        QVERIFY(r.bringUp());
        QVERIFY(r.packet(17, 112, QByteArray(1, '\x02'))); // no window yet: nothing to do
        FakeWindow* win = r.install(WindowScope);
        r.w->openWindow(WindowScope);
        QVERIFY(r.packet(17, 112, QByteArray(1, '\x03')));
        QCOMPARE(win->lastClip, 3);
        r.w->serviceTick();
        QCOMPARE(win->lastClip, 0);

        // A dialog of the window keeps the clip state.
        win->dialogVisible = 1;
        QVERIFY(r.packet(17, 112, QByteArray(1, '\x01')));
        r.w->serviceTick();
        QCOMPARE(win->lastClip, 1);
        QVERIFY(r.w->isDialogOpen());
    }

    // For groups 0, 10, 15, 18 and -1, a packet resets the watchdog from 4 to 0 but changes
    // neither the page nor the active window.
    void packetsOfOtherGroupsOnlyFeedTheWatchdog() {
        Rig r;
        QVERIFY(r.bringUp());
        for (int mode : {0, 10, 15, 18, -1}) {
            linkWatchdog = 4;
            QVERIFY(r.packet(mode, 2));
            QCOMPARE(linkWatchdog, 0);
            QCOMPARE(r.page(), int(PageMenu));
            QCOMPARE(activeWindowIndex, -1);
        }
    }

    // Switching to the window already active runs setActive(0) then setActive(1), without
    // leaveScreen or enterScreen. With -1 as the current index there is nothing to deactivate, and
    // 42 is only stored through the pointer.
    void switchModeToTheSameWindowRestartsIt() {
        Rig r;
        FakeWindow* win = r.install(WindowLeq);
        r.w->switchMode(&activeWindowIndex, WindowLeq);
        win->calls.clear();
        r.w->switchMode(&activeWindowIndex, WindowLeq);
        QCOMPARE(win->calls, (QStringList{"setActive(0)", "setActive(1)"}));
        int none = -1;
        r.w->switchMode(&none, 42); // nothing to switch
        QCOMPARE(none, 42);
    }

    void noticesAndReleasesChangeNoFocus() {
        Rig r;
        QVERIFY(r.bringUp());
        FakeWindow* win = r.install(WindowThd);
        r.w->openWindow(WindowThd);
        // Region, brightness and an unknown notice code 77 leave both focus regions at 0.
        ovkFormMain::windowCallback({NoticeRegion, 0, 1, 5, 0});
        ovkFormMain::windowCallback({NoticeBrightness, 0, 1, 0, 9});
        ovkFormMain::windowCallback({77, 0, 1, 0, 0});
        QCOMPARE(keyFocusState.currentRegion, 0);
        QCOMPARE(keyFocusState.chosenRegion, 0);
        // The second and third fields of a run-state notice are stored as runState and sgStatus.
        ovkFormMain::windowCallback({NoticeRunState, 1, 0, 0, 0});
        QCOMPARE(ovkFormMain::lastRunNotice().runState, 1);
        QCOMPARE(ovkFormMain::lastRunNotice().sgStatus, 0);

        // A mouse release while a window is pending clears pendingRelease to -1, moves no focus,
        // keeps the measurement page, and makes no call on the window.
        r.w->pendingRelease = WindowThd;
        win->calls.clear();
        QTest::mouseRelease(r.w.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
        QCOMPARE(r.w->pendingRelease, -1);
        QCOMPARE(keyFocusState.currentRegion, 0);
        QCOMPARE(r.page(), int(PageMeasure));
        QVERIFY(win->calls.isEmpty());
    }

    // The picture's name comes from the injected clock down to the millisecond, so a fixed clock
    // gives a known name and a second F1 overwrites the first file. F2 writes nothing.
    void f1SavesTheWindowAsAPng() {
        Rig r;
        r.w->setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(21, 5, 1, 234)); });
        QTest::keyClick(r.w.get(), Qt::Key_F2);
        QVERIFY(QDir().entryList({"*.png"}).isEmpty());
        QTest::keyClick(r.w.get(), Qt::Key_F1);
        const QString name = QStringLiteral("20240309210501234.png");
        QVERIFY(QFile::exists(name));
        QCOMPARE(QImage(name).size(), QSize(480, 272));
        // Twice in the same millisecond: the second picture replaces the first.
        QTest::keyClick(r.w.get(), Qt::Key_F1);
        QCOMPARE(QDir().entryList({"*.png"}).size(), 1);
    }

    // A disk that fills up half-way through the picture: nothing cut short is left under the
    // picture's name (nor a temporary file beside it), and the program goes on; with room again,
    // the next F1 writes one whole picture.
    void f1OnAFullDiskLeavesNoCutShortPicture() {
        Rig r;
        r.w->setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(21, 5, 3, 0)); });
        const QString name = QStringLiteral("20240309210503000.png");
        const QStringList before = folderEntries(QDir::currentPath());
        {
            // The limit lasts only for this block. 512 bytes is too small for a 480×272 picture,
            // so the write fails part-way.
            FileSizeLimit limit(512);
            QVERIFY(limit.active);
            QTest::keyClick(r.w.get(), Qt::Key_F1);
        }
        // The folder must match its listing from before: no partial picture and no leftover
        // temporary file.
        QCOMPARE(folderEntries(QDir::currentPath()), before);
        QVERIFY(r.bringUp());
        QTest::keyClick(r.w.get(), Qt::Key_F1);
        QCOMPARE(QImage(name).size(), QSize(480, 272));
        QStringList after = folderEntries(QDir::currentPath());
        // After a successful F1, the only new entry is the picture itself.
        QVERIFY(after.removeOne(name));
        QCOMPARE(after, before);
    }

    // F1 saves what the user sees: the clock dialog open over the menu is in the picture, at its
    // place. (Offscreen there is no screen to grab: the window's picture and the dialog's are
    // put together.)
    void f1WithADialogOpenShowsTheDialog() {
        // The page is grabbed before the dialog opens, so pixels inside the dialog's rectangle can
        // be compared with both the page and the dialog.
        Rig r;
        QVERIFY(r.show());
        r.w->setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(21, 5, 2, 0)); });
        QVERIFY(r.bringUp());
        const QImage page = r.w->grab().toImage();
        // A (17, 4) report opens the time dialog of the system menu. Its 32-byte payload is the
        // six given bytes followed by zeros.
        QVERIFY(r.packet(17, 4, QByteArray::fromHex("181403091505") + QByteArray(26, '\0')));
        QDialog* dialog = r.w->systemMenu().timeDialog();
        QVERIFY(dialog && dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_F1); // the dialog holds the keyboard and passes F1 on
        const QImage shot(QStringLiteral("20240309210502000.png"));
        QCOMPARE(shot.size(), QSize(480, 272));

        // The dialog's rectangle in window coordinates, taken as the difference of the two global
        // positions.
        const QRect at(dialog->mapToGlobal(QPoint(0, 0)) - r.w->mapToGlobal(QPoint(0, 0)), dialog->size());
        QVERIFY(QRect(0, 0, 480, 272).contains(at));
        const QImage drawn = dialog->grab().toImage();
        // Only colour is compared; alpha is masked off.
        const auto rgb = [](QRgb p) { return p & 0xffffffu; };
        int differentFromDialog = 0, differentFromPage = 0, outsideChanged = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = rgb(shot.pixel(x, y));
                if (!at.contains(x, y)) {
                    outsideChanged += p != rgb(page.pixel(x, y));
                } else {
                    differentFromDialog += p != rgb(drawn.pixel(x - at.x(), y - at.y()));
                    differentFromPage += p != rgb(page.pixel(x, y));
                }
            }
        const int area = at.width() * at.height();
        QCOMPARE(differentFromDialog, 0);
        // More than half the dialog area must differ from the page, so the dialog really was drawn
        // over it.
        QVERIFY2(differentFromPage > area / 2, qPrintable(QString::number(differentFromPage)));
        // Outside the dialog, fewer than one pixel in a hundred may differ from the page grabbed
        // before.
        QVERIFY2(outsideChanged < 480 * 272 / 100, qPrintable(QString::number(outsideChanged)));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT classes are defined in this .cpp.
QTEST_MAIN(TstOvkFormMain)
#include "tst_ovkformmain.moc"
