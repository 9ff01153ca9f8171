/*
 * Shared behaviour of the calibration windows. A derived window calls attach after building its
 * form, handing over the widgets, both frames and the settings file, then calls initializeCommon
 * once. While the window is active, the refresh timer calls paint: it first checks whether the
 * generator panel has closed, then runs the derived paintTick. The trim keys move each channel's
 * offset in hundredths and pass it to that channel's frame. The generator strip and its panel
 * share the waveform, level and frequency indices. Storing compares each table row, read through
 * queryCalibration, with the settings file, and writes only keys that changed.
 */
#include "calibration/calwindow.h"

#include "calibration/calframe.h"
#include "calibration/ovkframecalsave.h"
#include "generator/ovkformsg.h"
#include "generator/sgtables.h"
#include "screens/common/clipstate.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Level index 0 is the top: stepLevel never steps up past it.
constexpr int kLevelTop = 0;
// Highest sine frequency index that stepFrequency can reach.
constexpr int kLastSineFrequency = 60;
// In the two-channel layout, region 1 spans y 0 to 116, the gap frame sits at 116 and region 2
// starts at 126.
constexpr int kBothRegionHeight = 116;
constexpr int kGapHeight = 10;

// Chooses the name list by waveform: sine uses the sixth-octave list, triangle and square the tone
// list, polarity its own list, and every other waveform the filter list of filterMode. The index
// is used as given, so callers must keep it inside the chosen list.
QString frequencyName(int waveform, int filterMode, int index) {
    switch (waveform) {
    case SgSine:
        return QString::fromLatin1(sgSixthOctaveList.at(index));
    case SgTriangle:
    case SgSquare:
        return QString::fromLatin1(sgToneFrequencyList.at(index));
    case SgPolarity:
        return QString::fromLatin1(sgPolarityFrequencyList.at(index));
    default:
        return QString::fromLatin1(sgFilterFrequencyList(filterMode).at(index));
    }
}

} // namespace

// The store is built for the table kind before any frame exists; attach hands it to the frames
// later. The timer is connected here, but its interval is set in initializeCommon and it only runs
// once setActive(true) starts it.
CalWindow::CalWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                     const CalWindowConfig& config)
    : ModeWindow(parent, flags), config(config), topBar(topBar),
      store(std::make_unique<CalibrationStore>(config.tableKind)) {
    connect(&refreshTimer, &QTimer::timeout, this, &CalWindow::paint);
}

CalWindow::~CalWindow() = default;

// Both frame pointers must be non-null, since each one receives the store. The generator panel is
// created here, so setLevel, showStatus and every other use of sgDialog must come after attach.
// CalWindow never deletes the settings file.
void CalWindow::attach(const CalWindowWidgets& widgets, CalFrameBase* frame1, CalFrameBase* frame2,
                       IniFile* settings) {
    w = widgets;
    frames[0] = frame1;
    frames[1] = frame2;
    ini = settings;
    for (CalFrameBase* f : frames)
        f->setStore(store.get());
    sgDialog = new ovkFormSG(this, {}, config.settingsName, ini);
}

// Must run after attach: setActive and the pictures use the frames and widgets it stored.
void CalWindow::initializeCommon() {
    refreshTimer.setInterval(kRefreshMs);
    // A null buffer with zero sizes gives the frames nothing to draw into.
    setFrameBuffer(nullptr, 0, 0, 0);
    chShown[0] = chShown[1] = true;
    // Both channels are flagged shown, so both frames turn inactive, and the timer stops.
    setActive(false);
    offsets[0] = offsets[1] = 0;
    for (QWidget* graph : w.widgetCh)
        setBackgroundPicture(graph, QStringLiteral("001.bmp"));
    setBackgroundPicture(w.save, QStringLiteral("408.bmp"));
    setBackgroundPicture(w.strip.sg, sgWaveformIcons[SgSine]);
    setBackgroundPicture(w.op, QStringLiteral("397.bmp"));
    setBackgroundPicture(w.strip.mute, sgMuteIcons[1]);
    setBackgroundPicture(w.strip.levelUp, QStringLiteral("006.bmp"));
    setBackgroundPicture(w.strip.freqUp, QStringLiteral("006.bmp"));
    setBackgroundPicture(w.strip.levelDown, QStringLiteral("004.bmp"));
    setBackgroundPicture(w.strip.freqDown, QStringLiteral("004.bmp"));
    for (int i = 0; i < 2; ++i) {
        setBackgroundPicture(w.trimUp[i], QStringLiteral("209.bmp"));
        setBackgroundPicture(w.trimDown[i], QStringLiteral("210.bmp"));
    }
    // Top-bar keys are optional: a null key is skipped. Each present key shows its channel as
    // shown.
    if (topBar.ch1) setIconPicture(topBar.ch1, channelIcons()[channelIconIndex(1, true)]);
    if (topBar.ch2) setIconPicture(topBar.ch2, channelIcons()[channelIconIndex(2, true)]);
    // Starts panelPending fresh, so the first tick does not act on an earlier panel close.
    panelPending = PendingDialog();
    running = false;
}

void CalWindow::setFrameBuffer(short* pixels, int device, int stride, int size) {
    for (CalFrameBase* f : frames)
        f->setFrameBuffer(pixels, device, stride, size);
}

const QString* CalWindow::channelIcons() const {
    return micChannelIcons;
}

// ---- roles --------------------------------------------------------------------------------

void CalWindow::setActive(bool active) {
    // Only shown frames receive the flag. A hidden frame stays inactive, as setChannelShown left
    // it.
    for (int i = 0; i < 2; ++i)
        if (chShown[i]) frames[i]->setActive(active);
    if (active)
        refreshTimer.start(kRefreshMs);
    else
        refreshTimer.stop();
}

// Channel 1 maps to index 0 and any other value to index 1. The result is 1 or 0.
unsigned char CalWindow::isChannelEnabled(int channel) {
    return chShown[channel == 1 ? 0 : 1] ? 1 : 0;
}

// While stopped, only state 4 gets through; a state equal to the remembered one is dropped.
// lastClipState is one static per class, so this memory carries across windows of the class.
// Example: running with 2 remembered, state 5 is stored and shows nothing; a later 2 then differs
// again and is shown on both frames.
void CalWindow::setClipIndicator(int state) {
    int& last = lastClipState();
    if (!running && state != 4) return;
    if (state == last) return;
    // 5 (the last state again) and anything else above 4 is remembered and shows nothing.
    last = state;
    // Negative states are remembered like 5 but never shown.
    if (state < 0 || state > 4) return;
    frames[0]->setClipIndicator(clipForChannel1(state));
    frames[1]->setClipIndicator(clipForChannel2(state));
}

// savePrompt is non-null only while askAndStore is running.
int CalWindow::isAnyDialogVisible() {
    return sgDialog->isVisible() || (savePrompt && savePrompt->isVisible()) ? 1 : 0;
}

// Stopped frames are put on hold (1) and running ones released (0). The Op key shows 398 while
// running and 397 when stopped.
void CalWindow::setRunning(bool run) {
    running = run;
    for (CalFrameBase* f : frames)
        f->setHold(run ? 0 : 1);
    setBackgroundPicture(w.op, run ? QStringLiteral("398.bmp") : QStringLiteral("397.bmp"));
    reportRunState(running, sgStatus);
}

// sgStatus is inverted: 0 means the generator is on and 1 that it is off.
void CalWindow::setSGOn(bool on) {
    sgStatus = on ? 0 : 1;
    showStatus();
}

// Each call records [SG] Status in the settings, tells the panel, and reports the run state.
void CalWindow::showStatus() {
    setBackgroundPicture(w.strip.mute, sgMuteIcons[sgStatus == 0 ? 0 : 1]);
    ini->setInt("SG", "Status", sgStatus);
    sgDialog->setStatusOff(sgStatus != 0);
    reportRunState(running, sgStatus);
}

// Turning the generator off before saving means the saved [SG] Status is 1 (off).
void CalWindow::leaveScreen() {
    setSGOn(false);
    ini->save();
    for (CalFrameBase* f : frames)
        f->resetLevel();
    setRunning(false);
    reportRunState(running, sgStatus);
}

// The prompt appears only when a table value differs from the file. The result is always -1.
int CalWindow::goBack() {
    if (calibrationChanged()) askAndStore();
    return -1;
}

void CalWindow::paintFrames() {
    for (CalFrameBase* f : frames)
        f->paint();
}

// The panel is polled first, so its accepted result is applied before the derived tick paints.
void CalWindow::paint() {
    pollPanel();
    paintTick();
}

// ---- channels -----------------------------------------------------------------------------

void CalWindow::setChannelShown(int channel, bool shown) {
    // Any other channel number leaves every flag unchanged, but the layout below is still
    // reapplied.
    if (channel == 1 || channel == 2) {
        const int i = channel - 1;
        for (QWidget* part : {static_cast<QWidget*>(w.frameRegion[i]), w.widgetCh[i],
                              static_cast<QWidget*>(w.frameY[i]), static_cast<QWidget*>(frames[i])})
            part->setVisible(shown);
        frames[i]->setActive(shown);
        chShown[i] = shown;
    }
    // Equal flags use the two-channel layout: 320 x 112 frame rectangles and the 001 background
    // for each channel widget.
    if (chShown[0] == chShown[1]) {
        // Both shown, or none: the two-channel geometry; with none the frames stay hidden.
        w.frameRegion[0]->setGeometry(0, 0, 350, kBothRegionHeight);
        w.frameRegion[1]->setGeometry(0, kBothRegionHeight + kGapHeight, 350, kBothRegionHeight);
        w.framex->setGeometry(0, kBothRegionHeight, 324, kGapHeight);
        for (int i = 0; i < 2; ++i) {
            for (QWidget* part :
                 {static_cast<QWidget*>(w.frameRegion[i]), w.widgetCh[i], static_cast<QWidget*>(w.frameY[i])})
                part->show();
            frames[i]->setFrameRect(2, 0, 320, 112);
            setBackgroundPicture(w.widgetCh[i], QStringLiteral("001.bmp"));
        }
    } else {
        // One channel alone gets config.aloneHeight, a 320 x 228 frame rectangle at y 50 and the
        // 1002 background; the other channel's parts are hidden and its frame made inactive.
        const int shownIndex = chShown[0] ? 0 : 1;
        const int other = 1 - shownIndex;
        w.frameRegion[shownIndex]->setGeometry(0, 0, 350, config.aloneHeight);
        w.framex->setGeometry(0, config.aloneHeight, 324, kGapHeight);
        frames[shownIndex]->setFrameRect(2, 50, 320, 228);
        setBackgroundPicture(w.widgetCh[shownIndex], QStringLiteral("1002.bmp"));
        w.frameRegion[other]->hide();
        w.widgetCh[other]->hide();
        w.frameY[other]->hide();
        frames[other]->setActive(false);
    }
    w.widgetCh[0]->setUpdatesEnabled(true);
    w.widgetCh[1]->setUpdatesEnabled(true);
}

// Reapplies the current flags to both channels, for example after enterScreen has set both flags
// true, and pictures each top-bar key to match.
void CalWindow::layoutChannels() {
    for (int channel = 1; channel <= 2; ++channel) {
        setChannelShown(channel, chShown[channel - 1]);
        QPushButton* key = channel == 1 ? topBar.ch1 : topBar.ch2;
        if (key) setIconPicture(key, channelIcons()[channelIconIndex(channel, chShown[channel - 1])]);
    }
}

// Any channel other than 1 toggles channel 2.
void CalWindow::toggleChannel(int channel) {
    const int i = channel == 1 ? 0 : 1;
    setChannelShown(i + 1, !chShown[i]);
    QPushButton* key = i == 0 ? topBar.ch1 : topBar.ch2;
    if (key) setIconPicture(key, channelIcons()[channelIconIndex(i + 1, chShown[i])]);
    reportRegion(5);
}

// ---- trims --------------------------------------------------------------------------------

void CalWindow::stepOffset(int channel, bool up) {
    // The offset moves by one hundredth and must stay within ±config.trimLimit. With a limit of
    // 600 and the offset at 600, Up computes 601 and changes nothing. The frame receives the new
    // offset in units, so 123 becomes 1.23. The region is reported even when the limit blocks the
    // step.
    const int i = channel == 1 ? 0 : 1;
    const int next = offsets[i] + (up ? 1 : -1);
    if (up ? next <= config.trimLimit : next >= -config.trimLimit) {
        offsets[i] = next;
        showOffset(channel);
        frames[i]->applyOffset(next / 100.0);
    }
    reportRegion(5);
}

void CalWindow::showOffset(int channel) {
    const int i = channel == 1 ? 0 : 1;
    w.factor[i]->setText(QString::fromLatin1(hundredthsText(offsets[i])));
}

// The current offset goes in as units (123 gives 1.23). The frame may overwrite it, and the result
// is converted back to hundredths before it is shown.
void CalWindow::readOffset(int channel) {
    const int i = channel == 1 ? 0 : 1;
    double value = offsets[i] / 100.0;
    frames[i]->readOffset(&value);
    offsets[i] = hundredthsFromDouble(value);
    showOffset(channel);
}

// ---- generator strip ----------------------------------------------------------------------

void CalWindow::setLevel(int index) {
    levelIndex = index;
    showLevelText(index);
    ini->setInt("SG", "Setup1", index);
    sgDialog->setLevel(index);
}

// Unknown waveform indices leave the text unchanged. The index must lie inside that waveform's
// level table.
void CalWindow::showLevelText(int index) {
    if (sgIsWaveform(waveform))
        w.strip.levelText->setText(QString::fromLatin1(sgLevelTables[waveform].at(index)));
}

// Sweep hides the frequency keys and shows an empty 84-wide text. Flat noise hides the keys too
// and shows "Flat". Noise with any filter mode other than flat, third-octave or octave returns
// before touching the strip. Every other case shows both keys and a 50-wide name.
void CalWindow::showFrequencyText() {
    if (!sgIsWaveform(waveform)) return;
    const bool keys = waveform != SgSweep && !(sgIsNoise(waveform) && filterMode == SgFilterFlat);
    if (sgIsNoise(waveform) && filterMode != SgFilterFlat && filterMode != SgFilterThirdOctave &&
        filterMode != SgFilterOctave)
        return;
    w.strip.freqDown->setVisible(keys);
    w.strip.freqUp->setVisible(keys);
    w.strip.freqText->setFixedWidth(keys ? 50 : 84);
    if (waveform == SgSweep)
        w.strip.freqText->setText(QString());
    else if (sgIsNoise(waveform) && filterMode == SgFilterFlat)
        w.strip.freqText->setText(QStringLiteral("Flat"));
    else
        w.strip.freqText->setText(frequencyName(waveform, filterMode, freqIndex));
}

// A higher index is a step down. The bound is always the sine maximum, whatever the waveform: with
// a maximum of 10, Down works from 9 but not from 10. Up stops at index 0.
void CalWindow::stepLevel(bool down) {
    if (!levelKeysWork()) return;
    if (down ? levelIndex <= sgMaxLevelIndex[SgSine] - 1 : levelIndex > kLevelTop)
        setLevel(levelIndex + (down ? 1 : -1));
    reportRegion(7);
}

// Always addresses the sine setting and the sixth-octave names. Up stops at index 60 and Down at
// lowestFrequency(). Channel 1's offset is read back after the derived hook has handed the
// frequency over.
void CalWindow::stepFrequency(bool up) {
    if (!frequencyKeysWork()) return;
    if (up ? freqIndex + 1 <= kLastSineFrequency : freqIndex > lowestFrequency()) {
        freqIndex += up ? 1 : -1;
        sgDialog->setFrequency(SgSine, 0, freqIndex);
        w.strip.freqText->setText(QString::fromLatin1(sgSixthOctaveList.at(freqIndex)));
        frequencyChanged();
        readOffset(1);
    }
    reportRegion(7);
}

// Sets controls 0 and 4 of the panel to state 1.
void CalWindow::lockPanel() {
    sgDialog->setControlState(0, 1);
    sgDialog->setControlState(4, 1);
}

// Both frames are paused while the panel is open. pollPanel later sees the close and restores them
// to their shown flags.
void CalWindow::on_pushButtonSG_clicked() {
    paintShownFrames();
    frames[0]->setActive(false);
    frames[1]->setActive(false);
    lockPanel();
    showCentred(sgDialog, window());
    panelPending.raise();
    reportRegion(7);
}

// Nothing happens until panelPending reports that the panel has closed. The frames return to their
// shown flags whether or not the panel was accepted.
void CalWindow::pollPanel() {
    if (!panelPending.takeClosed(sgDialog)) return;
    if (sgDialog->isAccepted()) applyPanelResult();
    restoreFramesActive();
}

// Order matters: beforePanelFrequency may reset the panel's frequency before it is read back, and
// frequencyChanged runs only after the text shows the new value. The mute picture follows the
// panel's status flag (off gives 1). The level is read last.
void CalWindow::applyPanelResult() {
    waveform = sgDialog->waveform();
    if (sgIsWaveform(waveform)) setBackgroundPicture(w.strip.sg, sgWaveformIcons[waveform]);
    sgStatus = sgDialog->isStatusOff();
    setBackgroundPicture(w.strip.mute, sgMuteIcons[sgStatus == 0 ? 0 : 1]);
    reportRunState(running, sgStatus);
    beforePanelFrequency();
    sgDialog->getFrequency(&filterMode, &freqIndex);
    showFrequencyText();
    frequencyChanged();
    levelIndex = sgDialog->levelIndex();
    showLevelText(levelIndex);
}

// Flips sgStatus between 0 and 1, then records and pictures it.
void CalWindow::on_pushButtonMute_clicked() {
    sgStatus = 1 - sgStatus;
    showStatus();
    reportRegion(6);
}

void CalWindow::on_pushButtonOp_clicked() {
    setRunning(!running);
    reportRegion(6);
}

// ---- storing ------------------------------------------------------------------------------

bool CalWindow::calibrationChanged() {
    double value = 0.0;
    bool changed = false;
    for (const CalTableRow& row : calibrationTable(config.tableKind)) {
        int stored = 0;
        if (!readHundredths(*ini, sectionName(), row.key, &stored)) continue; // a missing key is unchanged
        // The previous row's value goes in and is kept when the frame has no such key.
        value = queryCalibration(row, value);
        if (hundredthsFromDouble(value) != stored) changed = true;
    }
    endTableQuery();
    return changed;
}

// Unlike calibrationChanged, every row is queried before its key is looked up, so the value
// carried into each query comes from the previous row even when that row's key is missing.
void CalWindow::writeCalibration() {
    double value = 0.0;
    for (const CalTableRow& row : calibrationTable(config.tableKind)) {
        value = queryCalibration(row, value);
        const int shown = hundredthsFromDouble(value);
        int stored = 0;
        // A key whose number did not change keeps its text; a missing one is not added.
        if (!readHundredths(*ini, sectionName(), row.key, &stored) || stored == shown) continue;
        // Stores the hundredths as text, for example 126 as the text hundredthsText makes of it.
        ini->setValue(sectionName(), row.key.constData(), hundredthsText(shown).constData());
    }
    endTableQuery();
    // Runs after all rows are written and before any save.
    afterTableWritten();
}

// savePrompt is set only for the duration of ask, which is what lets isAnyDialogVisible see it.
// The file is saved only on Accepted. The prompt is deleted either way and the frames return to
// their shown flags.
void CalWindow::askAndStore() {
    frames[0]->setActive(false);
    frames[1]->setActive(false);
    savePrompt = new ovkFrameCalSave(this, {}, config.promptPage);
    if (savePrompt->ask() == QDialog::Accepted) {
        writeCalibration();
        ini->save();
    }
    delete savePrompt;
    savePrompt = nullptr;
    restoreFramesActive();
}

// When nothing changed, askAndStore is skipped, so the final restore is the only thing that brings
// the paused frames back.
void CalWindow::on_pushButtonSave_clicked() {
    reportRegion(5);
    paintShownFrames();
    frames[0]->setActive(false);
    frames[1]->setActive(false);
    if (calibrationChanged()) askAndStore();
    restoreFramesActive();
}

// Hidden channels are not painted.
void CalWindow::paintShownFrames() {
    for (int i = 0; i < 2; ++i)
        if (chShown[i]) frames[i]->paint();
}

void CalWindow::restoreFramesActive() {
    frames[0]->setActive(chShown[0]);
    frames[1]->setActive(chShown[1]);
}
