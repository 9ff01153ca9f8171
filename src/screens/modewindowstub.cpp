/*
 * A placeholder mode window that keeps only the state the main window reads back: active, running,
 * generator status, last clip state and which channel is shown. Each entry point first appends its
 * call to the bounded log through record or recordCall, then updates its flag. setRunning,
 * setSGOn, setSGState and setSGOff each report the running flag together with the generator status
 * through reportRunState. The refresh timer runs only between setActive(true) and
 * setActive(false), and its ticks reach paint, which does nothing.
 */
#include "screens/modewindowstub.h"

#include "link/packetbuffers.h"
#include "screens/common/screenregions.h"
#include "widgets/sharedstyles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ModeWindowStub::ModeWindowStub(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                               const ModeWindowStubConfig& config)
    : ModeWindow(parent, flags), topBar(topBar), config(config) {
    // A null settingsPath leaves settings empty, and reloadSettings then returns -1 instead of
    // reloading.
    if (config.settingsPath) settings = std::make_unique<IniFile>(config.settingsPath);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    auto* title = new QLabel(QString::fromLatin1(config.title), this);
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: white; font-size: 18px;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    // Connected once here; setActive only starts and stops the timer, so paint never gets a second
    // connection.
    connect(&refreshTimer, &QTimer::timeout, this, &ModeWindowStub::paint);
}

ModeWindowStub::~ModeWindowStub() = default;

void ModeWindowStub::initialize() {
    record(QStringLiteral("initialize"));
    refreshTimer.setInterval(config.refreshMs);
    active = false;
    // Both channels count as shown again, so isChannelEnabled returns 1 for each until a toggle.
    channelShown[0] = channelShown[1] = true;
}

void ModeWindowStub::setActive(bool on) {
    record(QStringLiteral("setActive(%1)").arg(on ? 1 : 0));
    active = on;
    if (on)
        refreshTimer.start(config.refreshMs);
    else
        refreshTimer.stop();
}

void ModeWindowStub::leaveScreen() {
    record(QStringLiteral("leaveScreen"));
    // With leaveKeepsState the generator and run state survive leaving; otherwise both go off,
    // each call reporting the run state once.
    if (config.leaveKeepsState) return;
    setSGOn(false);
    setRunning(false);
}

int ModeWindowStub::goBack() {
    record(QStringLiteral("goBack"));
    return -1;
}

unsigned char ModeWindowStub::isChannelEnabled(int channel) {
    // Any channel number other than 1 reads the second flag, so 0 or 3 behave like 2.
    return channelShown[channel == 1 ? 0 : 1] ? 1 : 0;
}

void ModeWindowStub::toggleCh1() {
    record(QStringLiteral("toggleCh1"));
    toggleChannel(1);
}

void ModeWindowStub::toggleCh2() {
    record(QStringLiteral("toggleCh2"));
    toggleChannel(2);
}

void ModeWindowStub::toggleChannel(int channel) {
    bool& shown = channelShown[channel == 1 ? 0 : 1];
    shown = !shown;
    showChannelIcon(channel);
    // Region tables are rewritten only when the config asks for it, while region 5 is reported on
    // every toggle.
    if (config.placesRegions) updateRegions(0, channelShown[0], channelShown[1]);
    reportRegion(5);
}

void ModeWindowStub::showChannelIcon(int channel) {
    QPushButton* button = channel == 1 ? topBar.ch1 : topBar.ch2;
    if (button) button->setIcon(QIcon(micChannelIcons[channelIconIndex(channel, isChannelEnabled(channel))]));
}

void ModeWindowStub::setClipIndicator(int state) {
    record(QStringLiteral("setClipIndicator(%1)").arg(state));
    // While not running only state 4 passes. A repeat of the stored state is dropped, e.g. running
    // with stored 2: a second 2 changes nothing and 3 is stored.
    if (!running && state != 4) return;
    if (state == lastClipState) return;
    lastClipState = state;
}

int ModeWindowStub::isAnyDialogVisible() {
    return 0;
}

int ModeWindowStub::reloadSettings() {
    record(QStringLiteral("reloadSettings"));
    return settings ? settings->reload() : -1;
}

void ModeWindowStub::setRunning(bool on) {
    recordCall("setRunning", on);
    running = on;
    reportRunState(running, generatorStatus);
}

void ModeWindowStub::setSGOn(bool on) {
    recordCall("setSGOn", on);
    // The status is inverted against the flag: on stores 0 and off stores 1, the same 0 On / 1 Off
    // that setSGState takes.
    generatorStatus = on ? 0 : 1;
    reportRunState(running, generatorStatus);
}

void ModeWindowStub::enterScreen() {
    record(QStringLiteral("enterScreen"));
    // Generator first, then running: two run-state reports, and the second carries running false
    // with status 1.
    setSGOn(false);
    setRunning(false);
    // Icons are refreshed after the state reset; a missing top bar key is skipped.
    showChannelIcon(1);
    showChannelIcon(2);
}

void ModeWindowStub::updateRegions(int view, bool ch1Shown, bool ch2Shown) {
    Q_UNUSED(view);
    writeStandardRegions(false, ch1Shown, ch2Shown);
}

void ModeWindowStub::paint() {}

// ---- values handed by the packet handlers and openers -------------------------------------

void ModeWindowStub::setSGState(int waveform, int status, int subType, int freqIndex, int levelIndex) {
    recordCall("setSGState", waveform, status, subType, freqIndex, levelIndex);
    // A status other than 0 or 1 keeps the stored one, but the run state is still reported.
    if (status == 0 || status == 1) generatorStatus = status;
    reportRunState(running, generatorStatus);
}

void ModeWindowStub::setSGFreqText(const QString& text) {
    recordCall("setSGFreqText", text);
}

void ModeWindowStub::setSGOff() {
    record(QStringLiteral("setSGOff"));
    generatorStatus = 1;
    reportRunState(running, generatorStatus);
}

void ModeWindowStub::applySGDeviceSettings(const char* values) {
    constexpr int kSgDeviceSettingsSize = 112;
    if (!values) return;
    // Exactly 112 bytes are copied whatever their contents, NULs included, so the caller's buffer
    // must hold at least that many.
    lastSgDeviceSettings = QByteArray(values, kSgDeviceSettingsSize);
    // The first field is enough to tell one record from another.
    recordCall("applySGDeviceSettings", fieldText(values, 4));
}
