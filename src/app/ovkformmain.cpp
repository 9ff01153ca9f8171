/*
 * Runs the main window: it binds the UDP link, keeps it alive, passes received packets to the
 * dispatcher and switches the pages of its stacked widgets. Three timers drive it: a service tick
 * for clock, battery, auto-save and clip indicator, a 100 ms repaint of the THD and calibration
 * readouts, and a one-second link tick that sends keep-alives or falls back to the message page.
 * Mode windows are made on first open, installed into stackedWidget_2 and tracked by the
 * program-wide activeWindowIndex. enterMode shows a splash and sends the mode's command.
 */
#include "app/ovkformmain.h"

#include "app/keyfocus.h"
#include "app/linkwatch.h"
#include "app/modewindowfactory.h"
#include "link/packetbuffers.h"
#include "app/regiontables.h"
#include "widgets/sharedstyles.h"
#include "widgets/windowgrab.h"
#include "app/windowhandover.h"
#include "app/systemmenu.h"
#include "calibration/ovkformcal.h"
#include "calibration/ovkformcalfactory.h"
#include "screens/fft/ovkformfft.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rta/ovkformrta.h"
#include "screens/thd/ovkformthd.h"
#include "settings/atomicfile.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <iterator>

// Which window the measurement page shows, as an index of kWindowInfo; WindowNone until the first
// openWindow, and left as it is by Return.
int activeWindowIndex = WindowNone;

namespace {

constexpr int kLinkTickMs = 1000;
constexpr int kRepaintTickMs = 100;
constexpr char kMessagePageSheet[] = "background-color: rgb(0, 0, 0);";
// Timestamp down to milliseconds, 17 digits, so screenshots taken within the same second still get
// distinct names.
constexpr char kScreenshotPattern[] = "yyyyMMddhhmmsszzz";

// The last run state and generator status that any window reported.
WindowCallbackData runNotice;

} // namespace

ovkFormMain::ovkFormMain(const LinkConfig& link, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), command(std::make_unique<_StreamData>()), dispatch(*this) {
    initSharedResources();
    setupUi(this);
    systemMenuPart = new SystemMenu(*this);
    // The calibration openers sit on pages no road leads to; disabled, nothing can press them
    // (an accessibility client included). The openers are reached as functions only.
    for (QPushButton* opener : {pushButtonCali, pushButtonCalMic, pushButtonCalLine, pushButtonCalSG})
        opener->setEnabled(false);

    // Starts on the message page with the waiting text; linkTick adds dots while that label is
    // visible.
    stackedWidget->setCurrentIndex(PageMessage);
    label_Message->setText(LinkWatch::waitingText(0));
    // With linkUp at 0 and savedPage at PageMenu, the first packet's setLinkState(1) takes the up
    // branch and shows the menu.
    linkUp = 0;
    savedPage = PageMenu;

    socket = new UdpSocket(this, link);
    if (!socket->bindOk) {
        // Another copy holds the port: send nothing and start nothing.
        delete socket;
        socket = nullptr;
        bindFailed = true;
        return;
    }
    udpSocket = socket;

    // The first datagram of every run, before any timer or settings file.
    sendCommand(ModeMain, 1);

    // Each id is kept so timerEvent can route its tick and stopTimers can kill it.
    serviceTimer = startTimer(kServiceTickMs);
    repaintTimer = startTimer(kRepaintTickMs);
    linkTimer = startTimer(kLinkTickMs);
    dotCount = 0;

    // Each check runs completeSettingsFile for one file; the system file's check runs before
    // sysSettings opens and reads it below.
    checkSysSettings();
    checkLeqSettings();
    checkPolaritySettings();
    checkScopeSettings();
    checkPhaseSettings();
    checkMeterSettings();
    checkThdSettings();
    checkRt60Settings();
    checkFftSettings();
    checkRtaSettings();
    checkCalSettings();
    checkCalFactorySettings();

    activeWindowIndex = WindowNone;

    sysSettings = std::make_unique<IniFile>(kSysSettingsPath);
    readSysSettings();

    resetKeyFocus();
    setCalButtonBackground();
    // Region tables, battery report and SD state are set before the socket's signal is connected
    // below.
    initRuntimeState();

    connect(socket, &UdpSocket::SocketEven, this, &ovkFormMain::SocketEven);

    centreOnScreen();
    setWindowTitle(windowTitle() + QStringLiteral("   V ") + QLatin1String(kProgramVersion));
    linkWatchdog = 0;
}

// Only the shared pointer is cleared here, and only while it still names this socket.
ovkFormMain::~ovkFormMain() {
    if (udpSocket == socket) udpSocket = nullptr;
}

// The 1 becomes main's exit code.
int ovkFormMain::showAlreadyRunning(QWidget* parent) {
    QMessageBox::warning(parent, tr("KMO8 client"), tr("Program has been running !!"), QMessageBox::Ok);
    return 1;
}

// A 480-pixel-wide window on an 800-pixel-wide screen goes to x = 160; with no primary screen the
// position stays.
void ovkFormMain::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desk = screen->geometry();
    move((desk.width() - width()) / 2, (desk.height() - height()) / 2);
}

void ovkFormMain::checkSysSettings() {
    completeSettingsFile(SettingsFile::Sys);
}
void ovkFormMain::checkLeqSettings() {
    completeSettingsFile(SettingsFile::Leq);
}
void ovkFormMain::checkPolaritySettings() {
    completeSettingsFile(SettingsFile::Polarity);
}
void ovkFormMain::checkScopeSettings() {
    completeSettingsFile(SettingsFile::Scope);
}
void ovkFormMain::checkPhaseSettings() {
    completeSettingsFile(SettingsFile::Phase);
}
void ovkFormMain::checkMeterSettings() {
    completeSettingsFile(SettingsFile::Meter);
}
void ovkFormMain::checkThdSettings() {
    completeSettingsFile(SettingsFile::Thd);
}
void ovkFormMain::checkRt60Settings() {
    completeSettingsFile(SettingsFile::Rt60);
}
void ovkFormMain::checkFftSettings() {
    completeSettingsFile(SettingsFile::Fft);
}
void ovkFormMain::checkRtaSettings() {
    completeSettingsFile(SettingsFile::Rta);
}
void ovkFormMain::checkCalSettings() {
    completeSettingsFile(SettingsFile::Cal);
}
void ovkFormMain::checkCalFactorySettings() {
    completeSettingsFile(SettingsFile::CalFactory);
}

// ---- commands -----------------------------------------------------------------------------

void ovkFormMain::sendCommand(int mode, int code) {
    sendCommandData(mode, code, nullptr, 0);
}

// With no socket (binding failed) nothing is sent. Each call refills the one command buffer and
// sends the size fillCommand returns.
void ovkFormMain::sendCommandData(int mode, int code, const void* data, int n) {
    if (!socket) return;
    const int size = fillCommand(*command, mode, code, data, n);
    socket->sendMessage(reinterpret_cast<unsigned char*>(command.get()), size);
}

// ---- timers -------------------------------------------------------------------------------

void ovkFormMain::stopTimers() {
    // Zeroing each id lets a second call skip killTimer; timerEvent sends id 0 to the base class,
    // so a zeroed field never matches.
    for (int* id : {&serviceTimer, &repaintTimer, &linkTimer}) {
        if (*id) killTimer(*id);
        *id = 0;
    }
}

void ovkFormMain::timerEvent(QTimerEvent* e) {
    const int id = e->timerId();
    if (id == 0) {
        QWidget::timerEvent(e);
    } else if (id == serviceTimer) {
        serviceTick();
    } else if (id == repaintTimer) {
        repaintReadouts();
    } else if (id == linkTimer) {
        linkTick();
    } else {
        QWidget::timerEvent(e);
    }
}

// System-menu dialogs are polled first; the ticker then says which periodic steps are due, while
// the clip indicator is cleared on every tick.
void ovkFormMain::serviceTick() {
    systemMenuPart->pollDialogs();
    const ServiceTicker::Steps steps = ticker.tick();
    if (steps.refreshClock) updateClock();
    if (steps.autoSave) autoPowerSave();
    clearClipIndicator();
    if (steps.updateBattery) updateBatteryIcon();
}

void ovkFormMain::updateClock() {
    showClockText();
}

void ovkFormMain::autoPowerSave() {
    if (ModeWindow* w = windowAt(activeWindowIndex)) w->idleSave();
}

void ovkFormMain::clearClipIndicator() {
    // Cleared only on the measurement page with no dialog open; the dialog check also refreshes
    // lastDialogAnswer.
    if (stackedWidget->currentIndex() == PageMeasure && !isDialogOpen()) forwardClipState(0);
}

void ovkFormMain::updateBatteryIcon() {
    const BatteryLevel level = batteryLevelFor(batteryReport);
    batteryPercent = level.percent;
    batteryState = level.state;
    if (level.state == BatteryLow) {
        // Low blinks: half a second on, half a second off.
        shownBatteryPicture = -1;
        blinkPhase = !blinkPhase;
        pushButtonBattery->setIcon(blinkPhase ? QIcon(batteryIcons[kBatteryPictureLow]) : QIcon());
        return;
    }
    if (level.picture == shownBatteryPicture) return;
    pushButtonBattery->setIcon(QIcon(tableEntry(batteryIcons, level.picture)));
    shownBatteryPicture = level.picture;
}

void ovkFormMain::repaintReadouts() {
    // Only THD and the two calibration windows repaint here, and only on the measurement page; the
    // casts skip a window not yet made.
    if (stackedWidget->currentIndex() != PageMeasure) return;
    switch (activeWindowIndex) {
    case WindowThd:
        if (auto* w = qobject_cast<ovkFormThd*>(windowAt(WindowThd))) w->paintFrames();
        break;
    case WindowCal:
        if (auto* w = qobject_cast<ovkFormCal*>(windowAt(WindowCal))) w->paintFrames();
        break;
    case WindowCalFactory:
        if (auto* w = qobject_cast<ovkFormCalFactory*>(windowAt(WindowCalFactory))) w->paintFrames();
        break;
    default:
        break;
    }
}

void ovkFormMain::linkTick() {
    // Dots advance only while the waiting label is visible, so they stop once the link is up and
    // the label hidden.
    if (label_Message->isVisibleTo(this)) {
        dotCount = LinkWatch::nextDotCount(dotCount);
        label_Message->setText(LinkWatch::waitingText(dotCount));
    }
    // While lost, every tick reports Lost again, setLinkState ignores the repeats, and no
    // keep-alive goes out. From enterMode's -15, twenty ticks reach 5 with keep-alives; the 21st
    // reaches 6 and drops the link.
    if (LinkWatch::tick(linkWatchdog) == LinkWatch::Tick::Lost)
        setLinkState(0);
    else
        sendCommand(ModeMain, 4);
}

void ovkFormMain::setLinkState(int up) {
    const unsigned char flag = up != 0 ? 1 : 0;
    if (flag == linkUp) return;
    if (!flag) {
        page_16->setStyleSheet(QLatin1String(kMessagePageSheet));
        // Lost on the measurement page, this stores 1; when the link returns, page 1 is shown
        // again.
        savedPage = stackedWidget->currentIndex();
        stackedWidget->setCurrentIndex(PageMessage);
        label_Message->setText(LinkWatch::lostText());
        label_Message->show();
    } else {
        // Without the sheet the page can show the splash pictures of the mode buttons.
        page_16->setStyleSheet(QString());
        label_Message->hide();
        // The message page itself (a splash left waiting) is never what comes back.
        stackedWidget->setCurrentIndex(savedPage == PageMessage ? PageMenu : savedPage);
        sendCommand(ModeSysReport, 0);
    }
    linkUp = flag;
}

void ovkFormMain::readSysSettings() {
    char value[kIniTextSize] = {};
    // A missing settings object or key returns early and keeps the interval set before.
    if (!sysSettings || sysSettings->getValue("Sys", "AutoPower", value) == -1) return;
    // A leading number as atoi takes it; no number, or one out of range (overflow included),
    // is "off".
    char* end = nullptr;
    // "3" gives 3, kept only if autoPowerMinutes has more than three entries; "-2" or "x" give 0,
    // auto-save off.
    const long index = std::strtol(value, &end, 10);
    const bool inRange = end != value && index >= 0 && index < long(std::size(autoPowerMinutes));
    ticker.setAutoSaveInterval(inRange ? autoSaveIntervalTicks(int(index)) : 0);
}

void ovkFormMain::reloadSysSettings() {
    if (sysSettings) sysSettings->reload();
    readSysSettings();
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormMain::SocketEven(_StreamData* packet) {
    if (!packet) return;
    // Up first: a page that the packet's handler shows must not be covered by the page the
    // returning link restores.
    linkWatchdog = 0;
    setLinkState(1);
    // The byte count goes only with the window's own receive buffer; any other packet is
    // dispatched with 0 bytes.
    dispatch.dispatchPacket(*packet, packet == &receivedPacket ? receivedDataBytes : 0);
}

void ovkFormMain::forwardSdCardState() {
    // Forwarded only on change; a window made later gets the state in createWindow instead, since
    // this call would skip an unchanged value.
    if (sdCardState == lastSdForwarded) return;
    lastSdForwarded = sdCardState;
    if (auto* w = qobject_cast<ovkFormRta*>(windowAt(WindowRta))) w->setSDStatus(sdCardState);
    if (auto* w = qobject_cast<ovkFormFft*>(windowAt(WindowFft))) w->setSDStatus(sdCardState);
    if (auto* w = qobject_cast<ovkFormRt60*>(windowAt(WindowRt60))) w->setSDStatus(sdCardState);
}

void ovkFormMain::forwardClipState(int state) {
    if (ModeWindow* w = windowAt(activeWindowIndex)) w->setClipIndicator(state);
}

// ---- the windows --------------------------------------------------------------------------

ModeWindow* ovkFormMain::windowAt(int index) const {
    // Index 10 resolves through calFactoryKind, e.g. kind 2 gives calFactoryWindows[2]; 0..9 read
    // windows, and any other index, WindowNone included, gives nullptr.
    if (index == WindowCalFactory) {
        if (calFactoryKind < 0 || calFactoryKind >= kCalFactoryKindCount) return nullptr;
        return calFactoryWindows[calFactoryKind];
    }
    if (index < 0 || index >= WindowCalFactory) return nullptr;
    return windows[index];
}

ModeWindow* ovkFormMain::createWindow(int index) {
    // One settings file, opened for the first factory window, serves all three kinds.
    if (index == WindowCalFactory && !calFactorySettings)
        calFactorySettings = std::make_unique<IniFile>(settingsFileTable(SettingsFile::CalFactory).path);
    ModeWindowParts parts;
    parts.parent = this;
    parts.topBar = {pushButtonCh1,  pushButtonCh2,     pushButtonCal,
                    pushButtonTime, pushButtonBattery, pushButtonReturn};
    parts.rtaTitle = labelMode;
    parts.fftTitle = labelMode_Fft;
    parts.rt60Title = labelMode_Rt60;
    parts.calFactoryKind = calFactoryKind;
    parts.calFactorySettings = calFactorySettings.get();
    ModeWindow* w = createModeWindow(index, parts);
    if (!w) return nullptr;
    // Installed before initialize, so the window already has its callback and its place in
    // stackedWidget_2 when it starts.
    installWindow(index, w);
    w->initialize();
    // forwardSdCardState sends only changes, so a window made after the last change would
    // otherwise never get the SD state; RT60 also paints its frames at once.
    if (index == WindowRta || index == WindowFft || index == WindowRt60) {
        if (auto* rta = qobject_cast<ovkFormRta*>(w))
            rta->setSDStatus(sdCardState);
        else if (auto* fft = qobject_cast<ovkFormFft*>(w))
            fft->setSDStatus(sdCardState);
        else if (auto* rt60 = qobject_cast<ovkFormRt60*>(w)) {
            rt60->setSDStatus(sdCardState);
            rt60->paintFrames();
        }
    }
    return w;
}

void ovkFormMain::installWindow(int index, ModeWindow* w) {
    if (!w || !isWindowIndex(index)) return;
    if (index == WindowCalFactory) {
        if (calFactoryKind < 0 || calFactoryKind >= kCalFactoryKindCount) return;
        calFactoryWindows[calFactoryKind] = w;
    } else {
        windows[index] = w;
    }
    w->setWindowCallback(&ovkFormMain::windowCallback);
    stackedWidget_2->addWidget(w);
}

void ovkFormMain::openWindow(int index) {
    if (!isWindowIndex(index)) return;
    // Cleared first, so a later mouse release can't replay the entry action once the window is
    // open.
    pendingRelease = -1;
    ModeWindow* w = windowAt(index);
    if (!w) w = createWindow(index);
    if (!w) return;
    // Every opening starts from what the instrument last reported.
    handOverDeviceState(index, w, deviceState);
    const WindowInfo& info = kWindowInfo[index];
    resetKeyFocus();
    // RTA and FFT stay on the current page until after enterScreen; every other window is already
    // on the measurement page when it enters.
    if (index != WindowRta && index != WindowFft) stackedWidget->setCurrentIndex(PageMeasure);
    stackedWidget_2->setCurrentWidget(w);
    switchMode(&activeWindowIndex, index);
    // Factory calibration adds its kind: title page 10 plus kind 2 gives page 12.
    stackedWidgetPage->setCurrentIndex(info.titlePage + (index == WindowCalFactory ? calFactoryKind : 0));
    w->enterScreen();
    if (index == WindowPolarity) setUpdatesEnabled(true);
    stackedWidget->setCurrentIndex(PageMeasure);
    w->show();
    // Channel flags are read after show; windows with ownsRegions then write their own regions,
    // the others take the main window's tables for those flags.
    ch1Shown = w->isChannelEnabled(1);
    ch2Shown = w->isChannelEnabled(2);
    if (info.ownsRegions)
        w->updateRegions(0, ch1Shown, ch2Shown);
    else
        fillRegionTables(index, ch1Shown, ch2Shown);
}

void ovkFormMain::openCalFactory(int kind) {
    if (kind < 0 || kind >= kCalFactoryKindCount) return;
    // Another instance going out of sight must stop before the kind names the new one.
    if (activeWindowIndex == WindowCalFactory && kind != calFactoryKind) {
        // Without this, switchMode would look up index 10 through the new kind and leave the old
        // instance active.
        if (ModeWindow* old = windowAt(WindowCalFactory)) old->setActive(false);
    }
    calFactoryKind = kind;
    openWindow(WindowCalFactory);
}

void ovkFormMain::switchMode(int* current, int next) {
    if (!current) return;
    if (ModeWindow* old = windowAt(*current)) old->setActive(false);
    if (ModeWindow* w = windowAt(next)) w->setActive(true);
    *current = next;
}

void ovkFormMain::showClockText() {
    pushButtonTime->setText(fieldText(clockText, int(sizeof(clockText))));
}

void ovkFormMain::initRuntimeState() {
    pendingRelease = -1;
    fillRegionTables(1, true, true);
    batteryReport = BatteryReport();
    sdCardState = 3;
}

void ovkFormMain::setCalButtonBackground() {
    QPalette pal = pushButtonCal->palette();
    pal.setBrush(pushButtonCal->backgroundRole(), QBrush(QPixmap(imagePath(QStringLiteral("002.bmp")))));
    pushButtonCal->setPalette(pal);
}

// lastDialogAnswer is refreshed only while a window is active; with none, the last window's answer
// still counts.
bool ovkFormMain::isDialogOpen() {
    const bool systemDialogShown = systemMenuPart->isDialogOpen();
    if (ModeWindow* w = windowAt(activeWindowIndex)) lastDialogAnswer = w->isAnyDialogVisible();
    return lastDialogAnswer != 0 || systemDialogShown;
}

void ovkFormMain::fillRegionTables(int index, bool ch1, bool ch2) {
    ::fillRegionTables(index, ch1, ch2);
}

void ovkFormMain::resetKeyFocus() {
    ::resetKeyFocus();
}

// Reads and writes only the file-level runNotice and the key focus.
void ovkFormMain::windowCallback(WindowCallbackData data) {
    switch (data.kind) {
    case NoticeRunState:
        // Stored only when the run state or generator status differs from the last notice, so
        // repeats change nothing.
        if (data.runState != runNotice.runState || data.sgStatus != runNotice.sgStatus) runNotice = data;
        break;
    case NoticeRegion:
        takeRegionFocus(data.region);
        break;
    default:
        // Brightness and unknown kinds change nothing on this side.
        break;
    }
}

WindowCallbackData ovkFormMain::lastRunNotice() {
    return runNotice;
}

// ---- buttons ------------------------------------------------------------------------------

void ovkFormMain::enterMode(int index) {
    if (!isModeIndex(index)) return;
    const WindowInfo& info = kWindowInfo[index];
    // The mode's splash fills the message page while the instrument switches; pendingRelease holds
    // the index for the next mouse release.
    stackedWidget->setCurrentIndex(PageMessage);
    page_16->setAutoFillBackground(true);
    QPalette pal = page_16->palette();
    pal.setBrush(page_16->backgroundRole(), QBrush(QPixmap(imagePath(QLatin1String(info.splash)))));
    page_16->setPalette(pal);
    pendingRelease = index;
    sendCommand(info.commandMode, 1);
    if (index == WindowRta) showClockText();
    // A window made for the first time takes the instrument a while: allow 21 silent seconds.
    if (!windowAt(index)) linkWatchdog = LinkWatch::kFirstOpenGrace;
}

void ovkFormMain::on_pushButtonRt60_released() {
    if (auto* w = qobject_cast<ovkFormRt60*>(windowAt(WindowRt60))) w->resetMeasurementState();
}

void ovkFormMain::on_pushButtonReturn_clicked() {
    sendCommand(ModeMain, 1);
    QThread::msleep(10);
    qDebug("ptiCurPage[%d]", activeWindowIndex);
    ModeWindow* w = windowAt(activeWindowIndex);
    // goBack returning -1 means the window has nothing left to unwind; the main window then shows
    // the return page, deactivates and leaves it, while activeWindowIndex still names it.
    if (w && w->goBack() == -1) {
        const WindowInfo& info = kWindowInfo[activeWindowIndex];
        if (info.clearClipOnReturn) w->setClipIndicator(4);
        stackedWidget->setCurrentIndex(info.returnPage);
        w->setActive(false);
        w->leaveScreen();
        resetKeyFocus();
    }
    qDebug("ptiCurPage[%d] over", activeWindowIndex);
}

void ovkFormMain::channelClicked(int channel) {
    // The command goes out even with no window or no channel toggles: channel 1 sends code 2, any
    // other channel code 3.
    sendCommand(ModeMain, channel == 1 ? 2 : 3);
    ModeWindow* w = windowAt(activeWindowIndex);
    if (!w || !kWindowInfo[activeWindowIndex].hasChannelToggles) return;
    if (channel == 1) {
        w->toggleCh1();
        ch1Shown = w->isChannelEnabled(1);
    } else {
        w->toggleCh2();
        ch2Shown = w->isChannelEnabled(2);
    }
    // Only windows without ownsRegions get the main window's tables refilled for the new channel
    // flags.
    if (!kWindowInfo[activeWindowIndex].ownsRegions) fillRegionTables(activeWindowIndex, ch1Shown, ch2Shown);
}

// ---- events -------------------------------------------------------------------------------

bool ovkFormMain::event(QEvent* e) {
    const QEvent::Type type = e->type();
    // Timer ticks and repaint requests bypass ticker.activity(); every other event reaches it,
    // hover events included, before those are ignored.
    if (type == QEvent::Timer || type == QEvent::UpdateRequest) return QWidget::event(e);
    ticker.activity();
    if (type == QEvent::HoverEnter || type == QEvent::HoverLeave || type == QEvent::HoverMove) {
        e->ignore();
        return false;
    }
    return QWidget::event(e);
}

void ovkFormMain::mousePressEvent(QMouseEvent*) {
    // Swallowed: regions are hit on release.
}

void ovkFormMain::mouseReleaseEvent(QMouseEvent* e) {
    // The entry action runs once and is cleared: 2 resets RT60, 9 runs the calibration release,
    // 10..12 open factory kinds 0..2; other modes do nothing.
    if (pendingRelease != -1) {
        const int action = pendingRelease;
        pendingRelease = -1;
        switch (action) {
        case WindowRt60:
            on_pushButtonRt60_released();
            break;
        case 9:
            on_pushButtonCali_released();
            break;
        case 10:
        case 11:
        case 12:
            openCalFactory(action - 10);
            break;
        default:
            break;
        }
    }
    // Regions are hit-tested only on the measurement page; each region under the point takes focus
    // in id order, which with no key focus changes nothing.
    if (stackedWidget->currentIndex() != PageMeasure) return;
    const QPoint at = e->position().toPoint();
    for (int region : regionsAt(at.x(), at.y()))
        takeRegionFocus(region);
}

void ovkFormMain::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) saveScreenshot();
}

void ovkFormMain::keyReleaseEvent(QKeyEvent*) {
    // Taken without effect and not passed on.
}

void ovkFormMain::showEvent(QShowEvent*) {}

QString ovkFormMain::saveScreenshot() {
    // Written to the working directory; the path is returned whether or not the file was written.
    const QString path =
        QDir::currentPath() + QLatin1Char('/') + clock().toString(QLatin1String(kScreenshotPattern)) + ".png";
    // What the user sees: an open dialog is in the picture too. Encoded in memory and written
    // whole, so a full disk leaves no cut-short picture under the name.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !grabAsSeen(this).save(&buffer, "PNG") ||
        !writeWholeFile(path, png))
        qDebug("screenshot %s not written", qPrintable(path));
    return path;
}
