/*
 * One factory calibration window whose kind (Mic, Line or SG) is fixed at construction and steers
 * every hook. The settings file is shared and not owned. For Mic and Line, each refresh tick keeps
 * both channels on one range, and Line also sets the level from that range. SG works through frame
 * 1, switches which channel's trims are enabled, and hides channel 2 while the window is active.
 * Writing a Mic table resets the user offsets to 0.
 */
#include "calibration/ovkformcalfactory.h"

#include "generator/ovkformsg.h"
#include "generator/sgtables.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QPushButton>

namespace {

constexpr int kAloneHeight = 234;

} // namespace

ovkFormCalFactory::ovkFormCalFactory(QWidget* parent, Qt::WindowFlags flags, int kind,
                                     const TopBarWidgets& topBar, IniFile* sharedSettings)
    : CalWindow(parent, flags, topBar,
                {kind, kTrimLimit, kind, kAloneHeight, settingsFileTable(SettingsFile::CalFactory).path}),
      calKind(kind) {
    ui.setupUi(this);
    frameCh1 = new ovkFrameCalFactory(ui.widgetCh1, {}, 1, 2, 0, 320, 112);
    frameCh2 = new ovkFrameCalFactory(ui.widgetCh2, {}, 2, 2, 0, 320, 112);
    attach(calWindowWidgets(ui), frameCh1, frameCh2, sharedSettings);
    if (calKind == CalFactorySG) sgDialog->setMode(kSgDialogModeFactory);
    frameCh1->setKind(calKind);
    frameCh2->setKind(calKind);
}

ovkFormCalFactory::~ovkFormCalFactory() = default;

const QString* ovkFormCalFactory::channelIcons() const {
    return calKind == CalFactoryLine ? lineChannelIcons : micChannelIcons;
}

int& ovkFormCalFactory::lastClipState() {
    static int last = -1; // one for the three kinds
    return last;
}

void ovkFormCalFactory::initialize() {
    initializeCommon();
    // All three range fields start at 0.
    range1 = range2 = syncedRange = 0;
}

// The generator is turned off and stopped, then the store is loaded from the file before the
// kind-specific set-up.
void ovkFormCalFactory::enterScreen() {
    setSGOn(false);
    setRunning(false);
    chShown[0] = chShown[1] = true;
    sgDialog->setWaveform(SgSine);
    waveform = SgSine;
    freqIndex = kSgSineOneKilohertz;
    sgDialog->setFrequency(SgSine, 0, freqIndex);
    store->load(*ini);
    switch (calKind) {
    case CalFactoryMic:
    case CalFactoryLine: {
        const bool mic = calKind == CalFactoryMic;
        if (mic) setLevel(0);
        sgDialog->setGateTime(SgSine, kSgGateContinuous);
        sgDialog->getFrequency(&filterMode, &freqIndex);
        showFrequencyText();
        // Calls the base version, which locks controls 0 and 4 only and not the Line kind's extra
        // controls 2 and 3.
        CalWindow::lockPanel();
        layoutChannels();
        if (mic) {
            frameCh1->prepareMicCalibration();
            frameCh2->prepareMicCalibration();
        }
        // Each frame's current range becomes the starting point for syncRanges.
        range1 = rangeOf(frameCh1);
        range2 = rangeOf(frameCh2);
        if (mic) {
            frameCh1->setMicRange(range1);
            frameCh2->setMicRange(range2);
        } else {
            frameCh1->setLineRange(range1);
            frameCh2->setLineRange(range2);
            syncedRange = range1;
            // Only ranges 0 to 3 set a level, taken from lineLevelByRange; any other range leaves
            // the level unchanged.
            if (syncedRange >= 0 && syncedRange < 4) setLevel(lineLevelByRange[syncedRange]);
        }
        break;
    }
    case CalFactorySG:
        sgDialog->setGateTime(SgSine, kSgGateContinuous);
        sgDialog->getFrequency(&filterMode, &freqIndex);
        showFrequencyText();
        frameCh1->setSGWaveform(waveform);
        frameCh1->setSGFrequency(freqIndex);
        setGeneratorChannel(1);
        if (topBar.ch1) setIconPicture(topBar.ch1, QStringLiteral("219.bmp"));
        setLevel(kSgStartLevel);
        // Channel 2 is hidden at entry; setActive keeps it hidden while the screen runs.
        showChannelTwo(false);
        break;
    default:
        break;
    }
    readOffset(1);
    readOffset(2);
    if (topBar.ret) topBar.ret->setStyleSheet(QString());
}

// Enables the trims of the chosen channel and disables the other's. Example: channel 2 first
// disables channel 1's trims, then enables channel 2's. Both frames stay flagged shown and active.
void ovkFormCalFactory::setGeneratorChannel(int channel) {
    // The order of the two calls is the instrument's: the other channel first.
    for (int c : {3 - channel, channel}) {
        const bool on = c == channel;
        QPushButton* up = c == 1 ? ui.pushButtonCh1Up : ui.pushButtonCh2Up;
        QPushButton* down = c == 1 ? ui.pushButtonCh1Down : ui.pushButtonCh2Down;
        up->setEnabled(on);
        down->setEnabled(on);
    }
    chShown[0] = chShown[1] = true;
    frameCh1->setActive(true);
    frameCh2->setActive(true);
}

void ovkFormCalFactory::showChannelTwo(bool shown) {
    if (topBar.ch2) topBar.ch2->setVisible(shown);
    ui.frameCh2->setVisible(shown);
}

void ovkFormCalFactory::setActive(bool active) {
    CalWindow::setActive(active);
    // No calibration key stands behind channel 2 of the generator: hidden whenever the screen
    // starts, also when a system dialog's close stops and restarts it; back for any other.
    if (calKind == CalFactorySG) showChannelTwo(!active);
}

// Any prompt runs first; channel 2 is then made visible again.
int ovkFormCalFactory::goBack() {
    CalWindow::goBack();
    showChannelTwo(true);
    return -1;
}

// In SG, choosing channel 2 forces the panel back to a 1 kHz sine, while channel 1 keeps the
// current frequency. In both cases frame 1 gets the frequency and channel 1's offset is reread.
void ovkFormCalFactory::toggle(int channel) {
    if (calKind != CalFactorySG) {
        toggleChannel(channel);
        return;
    }
    setGeneratorChannel(channel);
    if (channel == 1) {
        if (topBar.ch1) setIconPicture(topBar.ch1, QStringLiteral("219.bmp"));
    } else {
        sgDialog->setFrequency(SgSine, 0, kSgSineOneKilohertz);
        sgDialog->getFrequency(&filterMode, &freqIndex);
        showFrequencyText();
    }
    frameCh1->setSGFrequency(freqIndex);
    readOffset(1);
    reportRegion(5);
}

// SG cannot step below 1 kHz; the other kinds can go down to index 0.
int ovkFormCalFactory::lowestFrequency() const {
    return calKind == CalFactorySG ? kSgSineOneKilohertz : 0;
}

void ovkFormCalFactory::frequencyChanged() {
    if (calKind == CalFactorySG) frameCh1->setSGWaveform(waveform);
    frameCh1->setSGFrequency(freqIndex);
    if (calKind == CalFactorySG) readOffset(1);
}

// Line resets the panel to 1 kHz before applyPanelResult reads it back, so Line always continues
// at 1 kHz.
void ovkFormCalFactory::beforePanelFrequency() {
    if (calKind == CalFactoryLine) sgDialog->setFrequency(SgSine, 0, kSgSineOneKilohertz);
}

// Line additionally locks controls 2 and 3.
void ovkFormCalFactory::lockPanel() {
    if (calKind == CalFactorySG) return; // the panel's own mode fixes its rows
    CalWindow::lockPanel();
    if (calKind == CalFactoryLine) {
        sgDialog->setControlState(2, 1);
        sgDialog->setControlState(3, 1);
    }
}

int ovkFormCalFactory::rangeOf(const ovkFrameCalFactory* f) const {
    return calKind == CalFactoryMic ? f->micRangeIndex() : f->lineRangeIndex();
}

void ovkFormCalFactory::paintTick() {
    if (calKind == CalFactoryMic || calKind == CalFactoryLine) syncRanges();
}

// Syncs only when exactly one channel has left the shared range. Example: shared range 1, channel
// 1 moves to 2, channel 2 still 1: both become 2, the frames are set, offsets reread, and for Line
// the level follows. If neither or both changed, nothing happens. An out-of-bounds range is not
// applied to the frames, but offsets are still reread.
void ovkFormCalFactory::syncRanges() {
    range1 = rangeOf(frameCh1);
    range2 = rangeOf(frameCh2);
    if (range1 != syncedRange && range2 == syncedRange)
        syncedRange = range2 = range1;
    else if (range1 == syncedRange && range2 != syncedRange)
        syncedRange = range1 = range2;
    else
        return;
    const int ranges =
        calKind == CalFactoryMic ? ovkFrameCalFactory::kMicRanges : ovkFrameCalFactory::kLineRanges;
    if (syncedRange >= 0 && syncedRange < ranges) {
        for (ovkFrameCalFactory* f : {frameCh1, frameCh2}) {
            if (calKind == CalFactoryMic)
                f->setMicRange(syncedRange);
            else
                f->setLineRange(syncedRange);
        }
    }
    readOffset(1);
    readOffset(2);
    if (calKind == CalFactoryLine && syncedRange >= 0 && syncedRange < 4)
        setLevel(lineLevelByRange[syncedRange]);
}

// A row with a waveform (0 or above) sets frame 1's generator waveform before the read;
// endTableQuery restores the window's own waveform.
double ovkFormCalFactory::queryCalibration(const CalTableRow& row, double current) {
    if (row.waveform >= 0) frameCh1->setSGWaveform(row.waveform);
    frame(row.channel)->readCalibration(row.range, row.frequency, &current);
    return current;
}

void ovkFormCalFactory::endTableQuery() {
    if (calKind == CalFactorySG) frameCh1->setSGWaveform(waveform);
}

void ovkFormCalFactory::afterTableWritten() {
    if (calKind != CalFactoryMic) return;
    // A new microphone table makes the user's offsets meaningless: they start again from 0.
    IniFile user(settingsFileTable(SettingsFile::Cal).path);
    for (int channel = 1; channel <= 2; ++channel)
        user.setValue("Cal", userOffsetKey(channel).constData(), hundredthsText(0).constData());
    user.save();
}
