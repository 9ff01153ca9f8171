// The system functions of the main window end to end, against a fake instrument on loopback:
// each menu button's request, the report that opens its dialog, the one command that Ok sends
// and the settings it writes, Close and Escape sending and writing nothing, the factory reset's
// files, command and reloads, and the return to the shown window.

#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "app/servicetick.h"
#include "app/systemmenu.h"
#include "calculator/ovkformcalculator.h"
#include "fakeinstrument.h"
#include "system/ovkframesysbatt.h"
#include "system/ovkframesysdisplay.h"
#include "system/ovkframesysreset.h"
#include "system/ovkframesysstatus.h"
#include "system/ovkframesystime.h"
#include "systemfixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A window of the measurement page that records what the main window asks of it.
class FakeWindow : public ModeWindow {
    Q_OBJECT
  public:
    explicit FakeWindow(QWidget* parent = nullptr) : ModeWindow(parent) {}
    // Only setActive and reloadSettings are recorded, as text in calls; the other overrides answer
    // with fixed values.
    void setActive(bool active) override { calls << QStringLiteral("setActive(%1)").arg(active ? 1 : 0); }
    void leaveScreen() override {}
    int goBack() override { return -1; }
    unsigned char isChannelEnabled(int) override { return 1; }
    void setClipIndicator(int) override {}
    int isAnyDialogVisible() override { return 0; }
    int reloadSettings() override {
        calls << QStringLiteral("reloadSettings");
        return 1;
    }
    void setRunning(bool) override {}
    void setSGOn(bool) override {}
    QStringList calls;
};

// The main window in a working folder of its own (start-up writes every Param file), timers
// stopped so that only explicit ticks run the polls, and the instrument on loopback.
struct Rig {
    Rig() {
        // The fake instrument sends to a free loopback UDP port that the main window listens on.
        // The main window sends to the instrument's own port.
        port = FakeInstrument::freeUdpPort();
        inst.setProgram(QHostAddress(QHostAddress::LocalHost), port);
        w = std::make_unique<ovkFormMain>(LinkConfig::loopback(port, inst.port()));
        // With the timers stopped, polls and queued commands run only when tick() calls
        // serviceTick.
        w->stopTimers();
        packet(0, 0); // the link comes up: the menu page
    }
    ~Rig() { w.reset(); }

    SystemMenu& menu() { return w->systemMenu(); }

    // The spy is made before sending, so a datagram handled at once is not missed. Returns false
    // if SocketEven does not come within two seconds.
    bool packet(int mode, int code, const QByteArray& data = QByteArray()) {
        QSignalSpy spy(udpSocket, &UdpSocket::SocketEven);
        inst.sendPacket(mode, code, data);
        return spy.wait(2000);
    }
    // Gives datagrams in flight a moment, then counts.
    int sent(int mode, int code) {
        QTest::qWait(60);
        return int(inst.framesOf(mode, code).size());
    }
    // Polls for up to two seconds until the instrument holds at least count frames of that mode
    // and code.
    bool waitSent(int mode, int code, int count = 1) {
        return QTest::qWaitFor([&] { return inst.framesOf(mode, code).size() >= count; }, 2000);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i)
            w->serviceTick();
    }
    // Installs and opens a new FakeWindow at index, then clears its calls so only what follows is
    // recorded.
    FakeWindow* showWindow(int index) {
        auto* f = new FakeWindow;
        w->installWindow(index, f);
        w->openWindow(index);
        f->calls.clear();
        return f;
    }

    WorkFolder folder;
    FakeInstrument inst;
    quint16 port = 0;
    std::unique_ptr<ovkFormMain> w;
};

void click(QPushButton* b) {
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// 32 bytes: 2024 goes in as 24 then 20, followed by month, day, hour and minute, with the rest
// left zero.
QByteArray timeReport(int year, int month, int day, int hour, int minute) {
    QByteArray d(32, '\0');
    d[0] = char(year % 100);
    d[1] = char(year / 100);
    d[2] = char(month);
    d[3] = char(day);
    d[4] = char(hour);
    d[5] = char(minute);
    return d;
}

// Five bytes: the backlight index at byte 0 and the brightness at byte 4.
QByteArray displayReport(int backlight, int brightness) {
    return QByteArray::fromHex("0000000000")
        .replace(0, 1, QByteArray(1, char(backlight)))
        .replace(4, 1, QByteArray(1, char(brightness)));
}

// 114 bytes: the memory percent at byte 0 and the version text from byte 4.
QByteArray statusReport(int percent, const QByteArray& version) {
    QByteArray d(114, '\0');
    d[0] = char(percent);
    d.replace(4, version.size(), version);
    return d;
}

// Every Param file as it is now.
QMap<QString, QByteArray> paramFiles(const WorkFolder& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : folderEntries(folder.path("Param")))
        files[name] = readBytes(folder.path("Param/" + name));
    return files;
}

// Opens one dialog the way the user would; `kind`: time, battery, display, status, reset.
QDialog* openDialog(Rig& r, const QString& kind) {
    // The four other dialogs open on their mode-17 report alone, with no button press.
    if (kind == QLatin1String("time")) {
        r.packet(17, 4, timeReport(2024, 3, 9, 21, 5));
        return r.menu().timeDialog();
    }
    if (kind == QLatin1String("battery")) {
        r.packet(17, 81, QByteArray(1, 2));
        return r.menu().batteryDialog();
    }
    if (kind == QLatin1String("display")) {
        r.packet(17, 85, displayReport(1, 40));
        return r.menu().displayDialog();
    }
    if (kind == QLatin1String("status")) {
        r.packet(17, 89, statusReport(30, "V1"));
        return r.menu().statusDialog();
    }
    // The reset dialog has no report, so its button opens it directly.
    click(r.w->pushButtonSysReset);
    return r.menu().resetDialog();
}

} // namespace

class TestSystemMenu : public QObject {
    Q_OBJECT
  private slots:
    void systemPageAndReturn();
    void requestsOpenNothingUntilTheReport_data();
    void requestsOpenNothingUntilTheReport();
    void clockOkSendsTheShownTime();
    void batteryOkSendsAndStores();
    void batteryBarFollowsTheMainWindow();
    void displayOkSendsAndStores();
    void statusSendsNothing();
    void closeAndEscapeSendNothing_data();
    void closeAndEscapeSendNothing();
    void resetRewritesSendsAndReloads();
    void returnRestartsTheShownWindowOnly();
    void calculatorOpensAtOnce();
    void resultIsNotLostToANewReport();
    void shortReportsAreIgnored();
};

void TestSystemMenu::systemPageAndReturn() {
    Rig r;
    // Return frames (0, 1) already sent are counted, so the Return press can be checked as exactly
    // one more.
    const int returns = r.sent(0, 1);
    click(r.w->pushButtonSystem);
    QCOMPARE(r.w->stackedWidget->currentIndex(), int(PageSystem));
    // Entering the System page sends (16, 153). Leaving it sends no second one, as the last check
    // shows.
    QVERIFY(r.waitSent(16, 153));
    click(r.w->pushButtonSystemReturn);
    QVERIFY(r.waitSent(0, 1, returns + 1));
    QCOMPARE(r.w->stackedWidget->currentIndex(), int(PageMenu));
    QCOMPARE(r.sent(16, 153), 1);
}

void TestSystemMenu::requestsOpenNothingUntilTheReport_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("report");
    QTest::addColumn<QByteArray>("data");
    // request is the mode-18 code the button sends, and report is the mode-17 code that answers
    // it. The top-bar Time and Battery buttons send the same requests as the page's buttons.
    QTest::newRow("time") << "pushButtonSysTime" << 1 << 4 << timeReport(2024, 3, 9, 21, 5);
    QTest::newRow("top-bar time") << "pushButtonTime" << 1 << 4 << timeReport(2024, 3, 9, 21, 5);
    QTest::newRow("battery") << "pushButtonSysBattery" << 82 << 81 << QByteArray(1, 4);
    QTest::newRow("top-bar battery") << "pushButtonBattery" << 82 << 81 << QByteArray(1, 4);
    QTest::newRow("display") << "pushButtonSysDisplay" << 84 << 85 << displayReport(2, 70);
    QTest::newRow("status") << "pushButtonSysStatus" << 88 << 89 << statusReport(48, "V1.5");
}

void TestSystemMenu::requestsOpenNothingUntilTheReport() {
    QFETCH(QString, button);
    QFETCH(int, request);
    QFETCH(int, report);
    QFETCH(QByteArray, data);
    Rig r;
    auto dialog = [&]() -> QDialog* {
        switch (report) {
        case 4:
            return r.menu().timeDialog();
        case 81:
            return r.menu().batteryDialog();
        case 85:
            return r.menu().displayDialog();
        default:
            return r.menu().statusDialog();
        }
    };
    click(r.w->findChild<QPushButton*>(button));
    QVERIFY(r.waitSent(18, request));
    // Three ticks with no report must neither open the dialog nor send the request again.
    r.tick(3);
    QVERIFY(!dialog());
    QCOMPARE(r.sent(18, request), 1);

    // The report alone opens the dialog, visible and modal.
    QVERIFY(r.packet(17, report, data));
    QDialog* d = dialog();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QVERIFY(d->isModal());
    // Centred over the main window (a test platform may add a couple of pixels of frame).
    const QPoint centre(r.w->x() + (r.w->width() - d->width()) / 2,
                        r.w->y() + (r.w->height() - d->height()) / 2);
    QVERIFY2((d->pos() - centre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(d->x()).arg(d->y())));
    // Traced values: battery index 4 shows "50 min", display index 2 shows "3 min", and the status
    // memory bar shows 48.
    switch (report) {
    case 4:
        QCOMPARE(r.menu().timeDialog()->labelY->text(), QStringLiteral("2024"));
        QCOMPARE(r.menu().timeDialog()->labelMin->text(), QStringLiteral("5"));
        break;
    case 81:
        QCOMPARE(r.menu().batteryDialog()->labelAutoPower->text(), QStringLiteral("50 min"));
        break;
    case 85:
        QCOMPARE(r.menu().displayDialog()->labelBacklight->text(), QStringLiteral("3 min"));
        QCOMPARE(r.menu().displayDialog()->labelBrightness->text(), QStringLiteral("70"));
        break;
    default:
        QCOMPARE(r.menu().statusDialog()->labelVersion->text(), QStringLiteral("V1.5"));
        QCOMPARE(r.menu().statusDialog()->progressBarMem->value(), 48);
        break;
    }
}

void TestSystemMenu::clockOkSendsTheShownTime() {
    Rig r;
    QVERIFY(r.packet(17, 4, timeReport(2024, 3, 9, 21, 4)));
    ovkFrameSysTime* d = r.menu().timeDialog();
    // Minute 4 goes up to 5. Ok only stores the result, and nothing is sent yet.
    click(d->pushButtonMinUp);
    click(d->pushButtonOk);
    QCOMPARE(r.sent(18, 2), 0); // sent on the next tick, not by the dialog
    r.tick(3);
    QVERIFY(r.waitSent(18, 2));
    const SentFrame f = r.inst.framesOf(18, 2).first();
    QCOMPARE(f.length, 48);
    // The data is 2024-03-09 21:05 as 0x18 0x14 0x03 0x09 0x15 0x05 plus 26 zeros, 32 bytes in
    // all. The frame length is 16 more, 48, as in every frame checked here: reset 16 with no data,
    // battery 20 with 4, display 24 with 8.
    QCOMPARE(f.data.toHex(), (QByteArray::fromHex("181403091505") + QByteArray(26, '\0')).toHex());
    // Further ticks do not repeat the command.
    QCOMPARE(r.sent(18, 2), 1);
}

void TestSystemMenu::batteryOkSendsAndStores() {
    Rig r;
    // autoSaveIntervalTicks(5) matches the default AutoPower index 5.
    QCOMPARE(r.w->serviceTicker().autoSaveInterval(), autoSaveIntervalTicks(5));
    QVERIFY(r.packet(17, 81, QByteArray(1, 3)));
    ovkFrameSysBatt* d = r.menu().batteryDialog();
    // Report 3, then Down to 2. Ok writes Sys.ini at once, before any tick.
    click(d->pushButtonPowerDown);
    click(d->pushButtonOk);
    QCOMPARE(r.folder.sysIni(), QByteArray("[Sys]\nAutoPower=2\nBacklight=0\nBrightness=100\n"));
    r.tick();
    QVERIFY(r.waitSent(18, 83));
    const SentFrame f = r.inst.framesOf(18, 83).first();
    QCOMPARE(f.length, 20);
    // The index goes out as four bytes, 02 00 00 00.
    QCOMPARE(f.data, QByteArray::fromHex("02000000"));
    // The idle save follows the stored choice at once.
    QCOMPARE(r.w->serviceTicker().autoSaveInterval(), autoSaveIntervalTicks(2));
    r.tick(3);
    QCOMPARE(r.sent(18, 83), 1);
}

void TestSystemMenu::batteryBarFollowsTheMainWindow() {
    Rig r;
    r.w->batteryState = 3;
    r.w->batteryPercent = 52;
    QVERIFY(r.packet(17, 81, QByteArray(1, 5)));
    ovkFrameSysBatt* d = r.menu().batteryDialog();
    // The bar takes batteryState and batteryPercent from the main window when the dialog opens.
    QCOMPARE(d->progressBarBatt->value(), 52);
    r.w->batteryState = 1;
    r.w->batteryPercent = 0;
    // A tick carries the main window's new charging state into the open dialog.
    r.tick();
    QCOMPARE(d->progressBarBatt->format(), QStringLiteral("Battery Charging"));
    QCOMPARE(d->progressBarBatt->value(), 0);
}

void TestSystemMenu::displayOkSendsAndStores() {
    Rig r;
    QVERIFY(r.packet(17, 85, displayReport(0, 100)));
    ovkFrameSysDisplay* d = r.menu().displayDialog();
    // Backlight goes from 0 to 1, and brightness from 100 to 99, which is 0x63.
    click(d->pushButtonBacklightUp);
    click(d->pushButtonBrightnessDown);
    click(d->pushButtonOk);
    QCOMPARE(r.folder.sysIni(), QByteArray("[Sys]\nAutoPower=5\nBacklight=1\nBrightness=99\n"));
    r.tick();
    QVERIFY(r.waitSent(18, 86));
    const SentFrame f = r.inst.framesOf(18, 86).first();
    QCOMPARE(f.length, 24);
    // Backlight and brightness go out as two four-byte fields, 01 00 00 00 and 63 00 00 00.
    QCOMPARE(f.data, QByteArray::fromHex("0100000063000000"));
    r.tick(3);
    QCOMPARE(r.sent(18, 86), 1);
}

void TestSystemMenu::statusSendsNothing() {
    Rig r;
    QVERIFY(r.packet(17, 89, statusReport(20, "V")));
    click(r.menu().statusDialog()->pushButtonOk);
    r.tick(3);
    QVERIFY(r.packet(17, 89, statusReport(20, "V")));
    click(r.menu().statusDialog()->pushButtonClose);
    r.tick(3);
    // Waits for stray frames. Then no frame in the whole run may be mode 18, whether the dialog
    // ended with Ok or with Close.
    QTest::qWait(60);
    for (const SentFrame& f : r.inst.frames)
        QVERIFY2(f.mode != 18, qPrintable(QStringLiteral("(18, %1) sent").arg(f.code)));
}

void TestSystemMenu::closeAndEscapeSendNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("escape");
    for (const char* kind : {"time", "battery", "display", "status", "reset"}) {
        QTest::addRow("%s close", kind) << kind << false;
        QTest::addRow("%s escape", kind) << kind << true;
    }
}

void TestSystemMenu::closeAndEscapeSendNothing() {
    QFETCH(QString, kind);
    QFETCH(bool, escape);
    Rig r;
    // An earlier Ok of the same dialog must not answer for this showing.
    QDialog* d = openDialog(r, kind);
    QVERIFY(d);
    // This first Ok's command goes out on the tick, and frames and files are noted only after it,
    // so only the second showing is judged.
    click(d->findChild<QPushButton*>("pushButtonOk"));
    r.tick();
    QTest::qWait(60);
    const int before = int(r.inst.frames.size());
    const QMap<QString, QByteArray> files = paramFiles(r.folder);

    d = openDialog(r, kind);
    QVERIFY(d->isVisible());
    // Battery and display get a value changed before leaving, so a write or send caused by that
    // change would show up.
    if (kind == QLatin1String("battery") || kind == QLatin1String("display"))
        click(d->findChild<QPushButton*>(kind == QLatin1String("battery") ? "pushButtonPowerDown"
                                                                          : "pushButtonBrightnessUp"));
    if (escape)
        QTest::keyClick(d, Qt::Key_Escape);
    else
        click(d->findChild<QPushButton*>("pushButtonClose"));
    QVERIFY(!d->isVisible());
    r.tick(3);
    QTest::qWait(60);
    // Only frames sent after the count taken above are checked for mode 18.
    for (int i = before; i < r.inst.frames.size(); ++i)
        QVERIFY2(r.inst.frames[i].mode != 18,
                 qPrintable(QStringLiteral("(18, %1) sent").arg(r.inst.frames[i].code)));
    // Every Param file must match the earlier copy byte for byte.
    QCOMPARE(paramFiles(r.folder), files);
}

void TestSystemMenu::resetRewritesSendsAndReloads() {
    Rig r;
    FakeWindow* rta = r.showWindow(WindowRta);
    QVERIFY(r.packet(17, 81, QByteArray(1, 1))); // a battery dialog exists and holds the file
    click(r.menu().batteryDialog()->pushButtonClose);
    r.tick();
    rta->calls.clear();

    const QByteArray calFactory = "[CalFactory]\nMicRange0Ch1=1.50\n";
    QVERIFY(writeBytes(r.folder.path("Param/CalFactory_Setup.ini"), calFactory));
    QVERIFY(writeBytes(r.folder.path("Param/Sys.ini"), "[Sys]\nAutoPower=0\nBacklight=4\nBrightness=10\n"));
    QVERIFY(writeBytes(r.folder.path("Param/Rta_Setup.ini"), "[Setup]\nstale=1\n"));
    // Sys.ini gets non-default values and reloadSysSettings takes them up, so before the reset the
    // interval follows index 0.
    r.w->reloadSysSettings();
    QCOMPARE(r.w->serviceTicker().autoSaveInterval(), autoSaveIntervalTicks(0));

    // Two rounds show that each Ok sends its own command once: the count of (18, 87) frames goes
    // from round - 1 to round.
    for (int round = 1; round <= 2; ++round) {
        click(r.w->pushButtonSysReset);
        ovkFrameSysReset* d = r.menu().resetDialog();
        QVERIFY(d->isVisible());
        QCOMPARE(r.sent(18, 87), round - 1); // nothing asked of the instrument to open it
        click(d->pushButtonOk);
        // The files are written by Ok itself; the command and the reloads follow on the tick.
        QCOMPARE(r.folder.sysIni(), kDefaultSysIni);
        QCOMPARE(r.sent(18, 87), round - 1);
        r.tick();
        QVERIFY(r.waitSent(18, 87, round));
        // The reset command carries no data, so its frame is 16 bytes.
        QCOMPARE(r.inst.framesOf(18, 87).last().length, 16);
        r.tick(2);
        QCOMPARE(r.sent(18, 87), round);
    }
    for (int i = 0; i < kSettingsFileCount; ++i) {
        const SettingsFileTable& t = settingsFileTables()[i];
        const QByteArray bytes = readBytes(r.folder.path(QLatin1String(t.path)));
        QCOMPARE(bytes,
                 t.id == SettingsFile::CalFactory ? calFactory : settingsFileContent(t.reset, t.count));
    }
    // The shown Rta window reloaded once per round.
    QCOMPARE(rta->calls, (QStringList{"reloadSettings", "reloadSettings"}));
    // After the reset, the interval follows the rewritten Sys.ini's AutoPower, the same 5 as at
    // start-up.
    QCOMPARE(r.w->serviceTicker().autoSaveInterval(), autoSaveIntervalTicks(5));
    // The battery dialog re-read the new file: its Ok keeps the reset's Backlight.
    QVERIFY(r.packet(17, 81, QByteArray(1, 3)));
    click(r.menu().batteryDialog()->pushButtonOk);
    QCOMPARE(r.folder.sysIni(), QByteArray("[Sys]\nAutoPower=3\nBacklight=0\nBrightness=100\n"));
}

void TestSystemMenu::returnRestartsTheShownWindowOnly() {
    Rig r;
    FakeWindow* rta = r.showWindow(WindowRta);
    // -1 means no window has been recorded yet.
    QCOMPARE(r.menu().dialogReturnMode, -1);

    // Opened by a report with no top-bar press: the shown window restarts, nothing else moves.
    QVERIFY(r.packet(17, 4, timeReport(2024, 1, 1, 0, 0)));
    click(r.menu().timeDialog()->pushButtonClose);
    r.tick();
    // The shown window is deactivated and then reactivated, in that order, and activeWindowIndex
    // still names Rta.
    QCOMPARE(rta->calls, (QStringList{"setActive(0)", "setActive(1)"}));
    QCOMPARE(activeWindowIndex, int(WindowRta));

    // The top-bar Battery records the shown window.
    rta->calls.clear();
    click(r.w->pushButtonBattery);
    // The top-bar press records Rta before any report arrives.
    QCOMPARE(r.menu().dialogReturnMode, int(WindowRta));
    QVERIFY(r.packet(17, 81, QByteArray(1, 0)));
    click(r.menu().batteryDialog()->pushButtonOk);
    r.tick();
    QCOMPARE(rta->calls, (QStringList{"setActive(0)", "setActive(1)"}));

    // Off the measurement page nothing is switched.
    r.w->stackedWidget->setCurrentIndex(PageSystem);
    rta->calls.clear();
    QVERIFY(r.packet(17, 4, timeReport(2024, 1, 1, 0, 0)));
    click(r.menu().timeDialog()->pushButtonOk);
    r.tick();
    QVERIFY(rta->calls.isEmpty());
}

void TestSystemMenu::calculatorOpensAtOnce() {
    Rig r;
    FakeWindow* fft = r.showWindow(WindowFft);
    // Counted beforehand, so the last check shows the calculator sent no (0, 1) frame.
    const int framesBefore = r.sent(0, 1);
    click(r.w->pushButtonCal);
    ovkFormCalculator* c = r.menu().calculator();
    QVERIFY(c);
    QVERIFY(c->isVisible());
    // The calculator opens at once with no request, and records the shown Fft window.
    QCOMPARE(r.menu().dialogReturnMode, int(WindowFft));
    r.tick(2);
    QVERIFY(fft->calls.isEmpty()); // the window runs on while the calculator is open
    click(c->keyFor("4"));
    click(c->pushButtonClose);
    r.tick();
    // Closing it restarts that window on the next tick.
    QCOMPARE(fft->calls, (QStringList{"setActive(0)", "setActive(1)"}));
    click(r.w->pushButtonCal);
    QCOMPARE(r.menu().calculator(), c); // one calculator, its state kept
    QCOMPARE(c->lineEditResult->text(), QStringLiteral("4"));
    QCOMPARE(r.sent(0, 1), framesBefore);
}

void TestSystemMenu::resultIsNotLostToANewReport() {
    Rig r;
    QVERIFY(r.packet(17, 4, timeReport(2024, 3, 9, 21, 5)));
    click(r.menu().timeDialog()->pushButtonHUp);
    // Hour 21 goes up to 22, then Ok.
    click(r.menu().timeDialog()->pushButtonOk);
    // A new report before the tick: the Ok already given is still sent, once.
    QVERIFY(r.packet(17, 4, timeReport(2025, 1, 2, 3, 4)));
    QVERIFY(r.waitSent(18, 2));
    // The frame carries hour 22 (0x16) from the Ok, not the new report's 2025 values, and goes out
    // with no tick called.
    QCOMPARE(r.inst.framesOf(18, 2).first().data.left(6), QByteArray::fromHex("181403091605"));
    // The new report still refreshes the open dialog, which now shows 2025.
    QVERIFY(r.menu().timeDialog()->isVisible());
    QCOMPARE(r.menu().timeDialog()->labelY->text(), QStringLiteral("2025"));
    r.tick(2);
    QCOMPARE(r.sent(18, 2), 1);
}

void TestSystemMenu::shortReportsAreIgnored() {
    Rig r;
    const QByteArray zeros(200, '\0');
    const auto* d = reinterpret_cast<const unsigned char*>(zeros.constData());
    // A time report of 5 bytes, a battery report of 0, a display report of 4 and a status report
    // of 0 are all dropped, as is a null time report of full length, so no dialog opens.
    r.menu().onTimeReport(d, 5);
    r.menu().onBatteryReport(d, 0);
    r.menu().onDisplayReport(d, 4);
    r.menu().onStatusReport(d, 0); // a shorter status report opens with what came (dispatch table)
    r.menu().onTimeReport(nullptr, 32);
    QVERIFY(!r.menu().timeDialog());
    QVERIFY(!r.menu().batteryDialog());
    QVERIFY(!r.menu().displayDialog());
    QVERIFY(!r.menu().statusDialog());
    // A battery index out of range is sent back as it came, never an older one.
    QVERIFY(r.packet(17, 81, QByteArray(1, char(9))));
    // Index 9 lies past the top index 5, yet it is kept and sent back as 09 00 00 00.
    QCOMPARE(r.menu().batteryDialog()->autoPowerIndex, 9);
    click(r.menu().batteryDialog()->pushButtonOk);
    r.tick();
    QVERIFY(r.waitSent(18, 83));
    QCOMPARE(r.inst.framesOf(18, 83).first().data, QByteArray::fromHex("09000000"));
}

QTEST_MAIN(TestSystemMenu)
#include "tst_systemmenu.moc"
