/*
 * Runs the Leq screen. It owns two ovkFrameLeq graphs, the LeqChannelLayout that arranges them, a
 * GeneratorStrip, the setup and generator dialogs, and the IniFile they all share. Instrument
 * reports arrive through setDeviceSettings, setDeviceStatus, setBarValues and setMaxValues, while
 * key presses send mode 9 commands and update local state. A 30 ms timer drives paint(), which
 * polls the setup dialog and the generator panel and refreshes each channel's readout from its
 * graph's selected bar. initialize() must run before the screen is used; leaveScreen() stores the
 * range and channel flags and saves the file.
 */
#include "screens/leq/ovkformleq.h"

#include "screens/common/clipstate.h"
#include "screens/common/generatorstrip.h"
#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/leq/leqlayout.h"
#include "screens/leq/ovkformleqsetup.h"
#include "screens/leq/ovkframeleq.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include "generator/ovkformsg.h"
#include "settings/inifile.h"

#include <QDebug>
#include <QTimer>

#include <utility>

namespace {

// One file serves the generator dialog, the setup dialog and the strip through the shared iniFile.
constexpr char kSettingsPath[] = "Param/Leq_Setup.ini";
constexpr int kLeqMode = 9;
// The same period is used wherever the timer is started: in initialize and in setActive(true).
constexpr int kRefreshMs = 30;

// Commands of the screen's own keys; the scale keys send 10 to 13.
enum LeqCommand : int { LeqCmdOp = 3, LeqCmdSetup = 6 };

// Nothing gives the strip's level and frequency a value before the instrument's first
// generator report (the SG key's start picture is Sine's).
constexpr GeneratorStripConfig kLeqStripConfig = stripWithoutStartValues(
    GeneratorStripConfig{
        kLeqMode,
        96, // SG key
        41, // the panel's values
        8,  // Mute
        {36, -1},
        {37, -1},
        {38, -1},
        {39, -1},
        true,  // a level key sends also at the end of its list
        true,  // the level keys write [SG] Setup1
        true,  // Sine's frequency is written to [SG] Setup2 as the tones' is
        true,  // Mute and the reports write [SG] Status
        true,  // packet 40 takes the frequency from the panel's rows and shows it
        false, // the panel keeps its own level
        false, // packet 42 changes only the text
        sgMuteSmallIcons,
    },
    SgSine);

const QColor kBlack(0, 0, 0);

} // namespace

// ---- construction -------------------------------------------------------------------------

ovkFormLeq::ovkFormLeq(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ScreenWindow(parent, flags, topBar, nullptr) {
    ui.setupUi(this);
    // Both graphs begin at the shared height with the plot starting 2 pixels in, as kind 1 and
    // kind 2.
    frameCh1 = new ovkFrameLeq(ui.widgetCh1, "", {}, 1, 2, 0, kLeqGraphWidth, kLeqGraphShared);
    frameCh2 = new ovkFrameLeq(ui.widgetCh2, "", {}, 2, 2, 0, kLeqGraphWidth, kLeqGraphShared);
    channelLayout = std::make_unique<LeqChannelLayout>(ui, frameCh1, frameCh2);
    iniFile = std::make_unique<IniFile>(kSettingsPath);
    sgDialog = new ovkFormSG(this, {}, kSettingsPath, iniFile.get());
    connect(sgDialog, &ovkFormSG::setSettting, this, &ovkFormLeq::setSGSettting);
    timer = new QTimer(this);
    setupDialog = new ovkFormLeqSetup(this, {}, iniFile.get());

    strip = new GeneratorStrip(this, kLeqStripConfig,
                               {ui.pushButtonSG, ui.pushButtonMute, ui.pushButtonSGdBUp,
                                ui.pushButtonSGdBDown, ui.pushButtonSGFreqUp, ui.pushButtonSGFreqDown,
                                ui.lineEditSGdB, ui.lineEditSGFreq},
                               sgDialog, iniFile.get());
    // Each generator status is reported together with the current run state.
    connect(strip, &GeneratorStrip::statusReported, this,
            [this](int status) { reportRunState(running, status); });
    connect(strip, &GeneratorStrip::regionTouched, this, [this](int region) { reportRegion(region); });
    // The generator panel opening deactivates both graphs. paint() reactivates them once pollPanel
    // reports the panel done.
    connect(strip, &GeneratorStrip::panelOpening, this, &ovkFormLeq::deactivateGraphs);

    // The elapsed time comes from the instrument: shown as it stands, never read as markup.
    ui.labelElapsedT->setTextFormat(Qt::PlainText);
}

ovkFormLeq::~ovkFormLeq() {
    // The dialogs and the strip hold the settings store: they go before it does.
    delete strip;
    delete sgDialog;
    delete setupDialog;
}

void ovkFormLeq::initialize() {
    // UniqueConnection keeps a repeated initialize from connecting the tick twice. The
    // setActive(false) below stops the timer again, so initialize ends with it stopped.
    connect(timer, &QTimer::timeout, this, &ovkFormLeq::paint, Qt::UniqueConnection);
    timer->start(kRefreshMs);
    // Both flags are set before setActive(false), so both graphs are made inactive.
    ch1Enable = ch2Enable = true;
    setActive(false);
    selectedBarCh1 = selectedBarCh2 = -1;
    range = kLeqStartRange;
    channelLayout->placeScaleKeys(1, kLeqRowsShared);
    channelLayout->placeScaleKeys(2, kLeqRowsShared);
    channelLayout->placeBandLabels();
    // Any earlier setup-dialog wait is forgotten.
    setupPending = PendingDialog();
    connectExtraClicks();
    setStartPictures();
    running = false;
    strip->reset();
    // Until the instrument reports its setup and range, the screen shows its own start values
    // on graphs and keys that agree with each other.
    weightingIndex = 0;
    durationValue = LeqDuration();
    // applySetup runs first because it sets scaleType, which applyRange passes to both graphs.
    applySetup();
    applyRange();
}

void ovkFormLeq::connectExtraClicks() {
    // The channel label above a Y axis acts as its Y max key, the unit key below it as Y min.
    const auto unique = Qt::UniqueConnection;
    connect(ui.pushButtonCh1YLabel, &QPushButton::clicked, this, &ovkFormLeq::on_pushButtonCh1YMax_clicked,
            unique);
    connect(ui.pushButtonCh1YUnit, &QPushButton::clicked, this, &ovkFormLeq::on_pushButtonCh1YMin_clicked,
            unique);
    connect(ui.pushButtonCh2YLabel, &QPushButton::clicked, this, &ovkFormLeq::on_pushButtonCh2YMax_clicked,
            unique);
    connect(ui.pushButtonCh2YUnit, &QPushButton::clicked, this, &ovkFormLeq::on_pushButtonCh2YMin_clicked,
            unique);
    // The three inner grid keys of both channels share one handler.
    for (QPushButton* key : {ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3, ui.pushButtonCh1Grid4,
                             ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4})
        connect(key, &QPushButton::clicked, this, &ovkFormLeq::on_Region2_clicked, unique);
}

void ovkFormLeq::setStartPictures() {
    const std::pair<QWidget*, const char*> pictures[] = {
        {ui.widgetCh1, "001.bmp"},          {ui.widgetCh2, "001.bmp"},
        {ui.pushButtonSet, "074.bmp"},      {ui.pushButtonSG, "015.bmp"},
        {ui.pushButtonOp, "012.bmp"},       {ui.pushButtonMute, "022.bmp"},
        {ui.pushButtonSGdBUp, "006.bmp"},   {ui.pushButtonSGFreqUp, "006.bmp"},
        {ui.pushButtonSGdBDown, "004.bmp"}, {ui.pushButtonSGFreqDown, "004.bmp"},
    };
    for (const auto& [widget, picture] : pictures)
        setBackgroundPicture(widget, QString::fromLatin1(picture));
    // The icons follow the current input source and channel flags.
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
}

// ---- the opener ---------------------------------------------------------------------------

void ovkFormLeq::setDeviceSettings(int hour, int minute, int second, int weighting) {
    // For example, a reported weighting of 4 is logged and the previous index stays. This keeps
    // weightingIndex inside the name table.
    if (weighting >= 0 && weighting < kLeqWeightingCount)
        weightingIndex = weighting;
    else
        qDebug("Leq weighting %d out of range: keeping %d", weighting, weightingIndex);
    // The fields index no table: shown and sent back as reported, never mixed with older ones.
    durationValue = {hour, minute, second};
    applySetup();
}

void ovkFormLeq::setDeviceStatus(int rangeIndex, bool ch1, bool ch2) {
    // A range outside 0..8 is logged and the old one kept; the range is applied to graphs and keys
    // either way. The channel flags are only stored here, and they take effect at the next layout.
    if (rangeIndex >= 0 && rangeIndex < kLeqRangeCount)
        range = rangeIndex;
    else
        qDebug("Leq range %d out of range: keeping %d", rangeIndex, range);
    applyRange();
    ch1Enable = ch1;
    ch2Enable = ch2;
}

void ovkFormLeq::setSGState(int waveform, int status, int filterMode, int freqIndex, int levelIndex) {
    strip->setState(waveform, status, filterMode, freqIndex, levelIndex);
}

void ovkFormLeq::clearFrames() {
    frameCh1->clearValues();
    frameCh2->clearValues();
}

void ovkFormLeq::enterScreen() {
    // The generator is switched off on every entry.
    setSGOn(false);
    // Both reported flags lay the screen out, each shown channel with its own area visible.
    layoutChannels(1, ch1Enable);
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    setRunning(false);
    ui.labelElapsedT->setText(QStringLiteral("00:00:00"));
    // The next tick paints the plot backgrounds black.
    backgroundPending = true;
    if (topBar.ret != nullptr) topBar.ret->setStyleSheet(QString());
}

void ovkFormLeq::applySetup() {
    // Input source and scale type are reset to 0 on every apply, so the unit labels always read
    // unitNames[0].
    inputSource = 0;
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    scaleType = 0;
    ui.labelCh1Unit->setText(unitNames[scaleType]);
    ui.labelCh2Unit->setText(unitNames[scaleType]);
    const QString weightingName = weightingShortNames[weightingIndex];
    ui.labelDurationT->setText(leqDurationText(durationValue));
    ui.labelCh1Weighting->setText(weightingName);
    ui.labelCh2Weighting->setText(weightingName);
    for (ovkFrameLeq* graph : {frameCh1, frameCh2}) {
        graph->setInputSource(inputSource);
        graph->setScaleType(scaleType);
        // The graphs get the duration as total seconds.
        graph->setDuration(durationValue.total());
        graph->setWeighting(weightingIndex); // another weighting clears the levels
    }
}

void ovkFormLeq::applyRange() {
    frameCh1->setRange(scaleType, range);
    frameCh2->setRange(scaleType, range);
    // The key texts follow the range, after both graphs have it.
    channelLayout->showScaleKeys(range);
}

// ---- roles --------------------------------------------------------------------------------

void ovkFormLeq::setActive(bool on) {
    // Only enabled channels' graphs change; a disabled channel's graph keeps its state. The
    // refresh timer follows the same switch.
    if (ch1Enable) frameCh1->setActive(on);
    if (ch2Enable) frameCh2->setActive(on);
    if (on)
        timer->start(kRefreshMs);
    else
        timer->stop();
}

bool ovkFormLeq::refreshTimerRunning() const {
    return timer->isActive();
}

unsigned char ovkFormLeq::isChannelEnabled(int channel) {
    return channel == 1 ? ch1Enable : ch2Enable;
}

void ovkFormLeq::setClipIndicator(int state) {
    // While stopped, only state 4 gets through. A repeat of the last state is dropped, and the
    // state is recorded before the 0..4 check, so a repeated out-of-range state is dropped too.
    if (!running && state != 4) return;
    if (state == lastClipState) return;
    lastClipState = state;
    if (state < 0 || state > 4) return;
    // State 4 is passed on as 0. For example, state 2 while running goes to clipForChannel1(2) and
    // clipForChannel2(2).
    const int value = state == 4 ? 0 : state;
    frameCh1->setClipIndicator(clipForChannel1(value));
    frameCh2->setClipIndicator(clipForChannel2(value));
}

int ovkFormLeq::isAnyDialogVisible() {
    // Returns 1 when either the setup or the generator dialog is showing, else 0.
    return setupDialog->isVisible() || sgDialog->isVisible() ? 1 : 0;
}

int ovkFormLeq::reloadSettings() {
    return iniFile->reload();
}

void ovkFormLeq::leaveScreen() {
    iniFile->setInt("Leq", "MicRange", range);
    iniFile->setInt("Leq", "Ch1Enable", ch1Enable ? 1 : 0);
    iniFile->setInt("Leq", "Ch2Enable", ch2Enable ? 1 : 0);
    // The strip is switched off before the save, so the stored state is Off.
    strip->setOn(false); // the generator is left Off, and so stored
    // Any result from save() other than 1 is logged as a failure.
    if (iniFile->save() != 1) qDebug("Leq: the settings file was not saved");
    setRunning(false);
    clearFrames();
}

void ovkFormLeq::setRunning(bool run) {
    running = run;
    for (ovkFrameLeq* graph : {frameCh1, frameCh2}) {
        // A stopped graph holds (1); a running one does not (0).
        graph->setHold(run ? 0 : 1);
        graph->setRunning(run);
    }
    // 013.bmp marks the run key as running, 012.bmp as stopped.
    setBackgroundPicture(ui.pushButtonOp, run ? QStringLiteral("013.bmp") : QStringLiteral("012.bmp"));
    reportRunState(running, strip->status());
}

void ovkFormLeq::setSGOn(bool on) {
    strip->setOn(on);
}

bool ovkFormLeq::isSGOn() const {
    // A strip status of 0 counts as on.
    return strip->status() == 0;
}

int ovkFormLeq::sgStatus() const {
    return strip->status();
}

// ---- channel layout -----------------------------------------------------------------------

void ovkFormLeq::updateRegions(int view, bool ch1, bool ch2) {
    // The regions depend only on the two flags.
    Q_UNUSED(view);
    writeRegions(&leqRegionLayout(ch1, ch2));
}

void ovkFormLeq::layoutChannels(int which, bool shown) {
    backgroundPending = true;
    (which == 1 ? ch1Enable : ch2Enable) = shown;
    // The layout runs after the flag is stored and before the regions, because both read the new
    // pair of flags.
    channelLayout->layOut(ch1Enable, ch2Enable);
    updateRegions(0, ch1Enable, ch2Enable);
}

void ovkFormLeq::toggleChannel(int channel) {
    // For example, with channel 2 shown, toggleChannel(2) hides it and the screen switches to
    // channel 1 alone (or to the empty two-graph layout if channel 1 is hidden too).
    const bool shown = !(channel == 1 ? ch1Enable : ch2Enable);
    layoutChannels(channel, shown);
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    reportRegion(5);
}

void ovkFormLeq::rangeKey(int code, bool down) {
    // The instrument hears every press, also one that cannot move the range any further.
    sendCommand(kLeqMode, code);
    const int before = range;
    // An Up key (down false) lowers the index. For example, range 7 becomes 6, and range 0 stays 0
    // after its command is sent.
    if (!down && range > 0)
        --range;
    else if (down && range < kLeqRangeCount - 1)
        ++range;
    // The graphs hear of the range only when it moved; the key texts are refreshed on every press.
    if (range != before) {
        frameCh1->setRange(scaleType, range);
        frameCh2->setRange(scaleType, range);
    }
    channelLayout->showScaleKeys(range);
    reportRegion(2);
}

void ovkFormLeq::reactivateGraphs() {
    frameCh1->setActive(ch1Enable);
    frameCh2->setActive(ch2Enable);
}

void ovkFormLeq::deactivateGraphs() {
    frameCh1->setActive(false);
    frameCh2->setActive(false);
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormLeq::setElapsedTText(const QString& text) {
    // A reported text longer than kTextMax characters is cut to that length.
    ui.labelElapsedT->setText(text.left(kTextMax));
}

void ovkFormLeq::setBarValues(int channel, const double* values) {
    // Channels here are indices 0 and 1, not the 1 and 2 used elsewhere in the window.
    if (channel != 0 && channel != 1) {
        qDebug("Leq bars of channel index %d: ignored", channel);
        return;
    }
    (channel == 0 ? frameCh1 : frameCh2)->setBarValues(values);
}

void ovkFormLeq::setMaxValues(int channel, const double* values) {
    if (channel != 0 && channel != 1) {
        qDebug("Leq maxima of channel index %d: ignored", channel);
        return;
    }
    (channel == 0 ? frameCh1 : frameCh2)->setMaxValues(values);
}

void ovkFormLeq::setSGFreqText(const QString& text) {
    strip->setFrequencyText(text);
}

void ovkFormLeq::applySGDeviceSettings(const char* fields) {
    strip->applyDeviceSettings(fields);
}

// ---- the refresh tick ---------------------------------------------------------------------

void ovkFormLeq::paint() {
    // Each tick checks the setup dialog first, then the generator panel, then the readouts, and
    // the black background is painted at most once per pending request.
    pollSetupDialog();
    if (strip->pollPanel()) {
        reactivateGraphs();
        ui.pushButtonSG->clearFocus();
    }
    showReadout(frameCh1, shownCh1, ui.labelCh1dB, ui.labelCh1Freq, &selectedBarCh1);
    showReadout(frameCh2, shownCh2, ui.labelCh2dB, ui.labelCh2Freq, &selectedBarCh2);
    if (backgroundPending) {
        setBackgroundColour(ui.widgetCh1, kBlack);
        setBackgroundColour(ui.widgetCh2, kBlack);
        backgroundPending = false;
    }
}

void ovkFormLeq::showReadout(ovkFrameLeq* graph, ShownReadout& shown, QLabel* valueLabel, QLabel* bandLabel,
                             int* selected) {
    // The graph's selected bar is the one source of the level, the band and its "Max:" box.
    double value = kLeqNoValue;
    // The value starts as the missing marker, so a level the graph leaves unwritten shows as
    // missing.
    const int bar = graph->getSelected(selected, &value);
    // Labels are rewritten only when the level or the bar changes. The first tick always writes
    // the level, since nothing has been shown yet.
    if (!shown.value || *shown.value != value) {
        shown.value = value;
        valueLabel->setText(leqLevelText(value));
    }
    if (bar != shown.bar) {
        shown.bar = bar;
        bandLabel->setText(leqBandName(bar));
    }
}

// ---- setup road ---------------------------------------------------------------------------

void ovkFormLeq::on_pushButtonSet_clicked() {
    // The graphs stay inactive while the dialog is open; pollSetupDialog reactivates them when it
    // closes.
    deactivateGraphs();
    setupDialog->setValues(weightingIndex, durationValue.hour, durationValue.minute, durationValue.second);
    showDialog(setupDialog);
    // Marks the dialog as awaited, so a later tick's takeClosed can see it close.
    setupPending.raise();
    reportRegion(5);
}

void ovkFormLeq::pollSetupDialog() {
    if (!setupPending.takeClosed(setupDialog)) return;
    if (setupDialog->isAccepted()) {
        const int chosen = setupDialog->chosenWeighting();
        // An out-of-range weighting keeps the old one, while the duration is taken as chosen. Both
        // are sent as four ints under command 6 before the screen applies them.
        if (chosen >= 0 && chosen < kLeqWeightingCount) weightingIndex = chosen;
        durationValue = setupDialog->chosenDuration();
        const int32_t values[4] = {weightingIndex, durationValue.hour, durationValue.minute,
                                   durationValue.second};
        sendLinkInts(kLeqMode, LeqCmdSetup, values, 4);
        applySetup();
        // applyRange follows applySetup, which has just reset scaleType.
        applyRange();
    }
    // The graphs come back whether the dialog was accepted or dismissed.
    reactivateGraphs();
    ui.pushButtonSet->clearFocus();
}

// ---- run state and generator keys ---------------------------------------------------------

void ovkFormLeq::on_pushButtonOp_clicked() {
    // The command goes out before the local run state flips and the run key and status follow it.
    sendCommand(kLeqMode, LeqCmdOp);
    setRunning(!running);
    reportRegion(6);
}

void ovkFormLeq::on_pushButtonSG_clicked() {
    strip->openPanel(mainWindow);
}

void ovkFormLeq::on_pushButtonMute_clicked() {
    strip->toggleMute();
}

void ovkFormLeq::on_pushButtonSGdBUp_clicked() {
    // Up keys pass false and Down keys true, for both level and frequency.
    strip->stepLevel(false);
}

void ovkFormLeq::on_pushButtonSGdBDown_clicked() {
    strip->stepLevel(true);
}

void ovkFormLeq::on_pushButtonSGFreqUp_clicked() {
    strip->stepFrequency(false);
}

void ovkFormLeq::on_pushButtonSGFreqDown_clicked() {
    strip->stepFrequency(true);
}

void ovkFormLeq::setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4, int Setup5,
                               int Setup6) {
    // The dialog's eight values are packed into one SgSettings for the strip.
    strip->takePanelSettings(
        SgSettings::fromValues(SG, Status, Setup1, Setup2, Setup3, Setup4, Setup5, Setup6));
}
