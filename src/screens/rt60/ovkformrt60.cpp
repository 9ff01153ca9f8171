/*
 * Drives the RT60 screen. The constructor builds the two channel graphs, both dialogs, the
 * generator strip and the settings store, and initialize() resets all state and wires the 20 ms
 * timer. The main window's packet handlers push settings, status, run state, curves and texts in
 * through the public setters. The key slots send mode commands and move the local copies of scale
 * and range. TimerEvent then reconciles the Op picture, the dialog and panel polls, file handling,
 * painting and readout style. While storedView is 1 a stored result is shown, and live settings
 * and status go to Rt60Files instead of overwriting what is drawn.
 */
#include "screens/rt60/ovkformrt60.h"
#include "screens/rt60/rt60strip.h"

#include "generator/ovkformsg.h"
#include "link/packetbuffers.h"
#include "screens/common/generatorstrip.h"
#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/rt60/ovkformrt60setup.h"
#include "screens/rt60/ovkframert60.h"
#include "screens/rt60/rt60axes.h"
#include "screens/rt60/rt60files.h"
#include "screens/rt60/rt60layout.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>
#include <QTimer>

#include <initializer_list>

namespace {

// Used by both the settings store and the generator dialog, and named in the message when saving
// fails.
constexpr char kSettingsPath[] = "Param/Rt60_Setup.ini";
// One tick every 20 ms, about 50 per second, for as long as the timer runs.
constexpr int kRefreshMs = 20;
const QColor kBlack(0, 0, 0);

} // namespace

// ---- construction -------------------------------------------------------------------------

ovkFormRt60::ovkFormRt60(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                         QLabel* modeLabel)
    : ScreenWindow(parent, flags, topBar, modeLabel) {
    // Must run first, because the graphs below are built inside the form's channel widgets.
    ui.setupUi(this);
    graphCh1 = new ovkFrameRt60(ui.widgetCh1, "", {}, 1, 2, 0, 320, 112);
    graphCh2 = new ovkFrameRt60(ui.widgetCh2, "", {}, 2, 2, 0, 320, 112);
    placer = std::make_unique<Rt60ChannelPlacer>(ui, graphCh1, graphCh2);
    // Created before the two dialogs and the strip because each of them is handed this raw
    // pointer. The destructor deletes those three first so that the store outlives them.
    iniFile = std::make_unique<IniFile>(kSettingsPath);
    sgDialog = new ovkFormSG(this, {}, kSettingsPath, iniFile.get());
    connect(sgDialog, &ovkFormSG::setSettting, this, &ovkFormRt60::setSGSettting);
    // Not connected or started here; initialize() does both.
    timer = new QTimer(this);
    setupDialog = new ovkFormRt60Setup(this, {}, iniFile.get());
    fileRoad = new Rt60Files(*this);

    strip = new GeneratorStrip(this, kRt60StripConfig,
                               {ui.pushButtonSG, ui.pushButtonMute, ui.pushButtonSGdBUp,
                                ui.pushButtonSGdBDown, ui.pushButtonSGFreqUp, ui.pushButtonSGFreqDown,
                                ui.lineEditSGdB, ui.lineEditSGFreq},
                               sgDialog, iniFile.get());
    // Each status report from the strip is passed on together with the screen's current running
    // flag.
    connect(strip, &GeneratorStrip::statusReported, this,
            [this](int status) { reportRunState(running, status); });
    connect(strip, &GeneratorStrip::regionTouched, this, [this](int region) { reportRegion(region); });
    // Opening the generator panel takes the graphs out of action. TimerEvent puts them back when
    // pollPanel() reports.
    connect(strip, &GeneratorStrip::panelOpening, this, &ovkFormRt60::deactivateGraphs);

    // What the instrument sends, and the names of stored results, are shown as they stand.
    for (QLabel* label :
         {ui.labelCh1dBL, ui.labelCh1dBR, ui.labelCh1Time, ui.labelCh2dBL, ui.labelCh2dBR, ui.labelCh2Time})
        label->setTextFormat(Qt::PlainText);
    // The base class may leave the mode label unset, so it is only formatted when present.
    if (mainModeLabel != nullptr) mainModeLabel->setTextFormat(Qt::PlainText);
}

ovkFormRt60::~ovkFormRt60() {
    // The dialogs and the strip hold the settings store: they go before it does.
    delete strip;
    delete sgDialog;
    delete setupDialog;
}

void ovkFormRt60::initialize() {
    // UniqueConnection keeps repeated initialize() calls from connecting TimerEvent more than
    // once. connectButtons relies on the same guard.
    connect(timer, &QTimer::timeout, this, &ovkFormRt60::TimerEvent, Qt::UniqueConnection);
    timer->start(kRefreshMs);
    // Both graphs drop any frame buffer they held.
    graphCh1->setFrameBuffer(nullptr, 0, 0, 0);
    graphCh2->setFrameBuffer(nullptr, 0, 0, 0);
    yRangeIndex = 0;
    ch1Enable = ch2Enable = true;
    running = false;
    // State 4 is the one that resetMeasurementState and setCurve return to. Every reset path
    // starts from it.
    measurementState = 4;
    storedView = 0;
    setup = Rt60Setup();
    timeScale = micRange = lineRange = 0;
    strip->reset();
    graphCh1->setMeasurementState(4);
    graphCh2->setMeasurementState(4);
    setActive(false);
    // Every readout on both channels stays hidden until updateReadoutStyle shows the ones the
    // current state calls for.
    setReadoutsVisible(1, false, false, false, false, false);
    setReadoutsVisible(2, false, false, false, false, false);
    placer->placeYKeys(1, kRt60LayoutShared.yKeyRows);
    placer->placeYKeys(2, kRt60LayoutShared.yKeyRows);
    for (ovkFrameRt60* g : {graphCh1, graphCh2}) {
        const Rt60GridRows& r = kRt60LayoutShared.gridRows;
        g->setGridRows(r[0], r[1], r[2], r[3], r[4]);
    }
    connectButtons();
    initPictures();
    // Drops any pending setup dialog so that pollSetupDialog cannot apply a result left over from
    // before the reset.
    setupPending = PendingDialog();
    clearBackgroundPending = false;
}

void ovkFormRt60::connectButtons() {
    // The channel label above a Y axis steps the scale up like its top key, the unit key below
    // it down like its bottom key; the inner keys only report their region.
    const auto unique = Qt::UniqueConnection;
    connect(ui.pushButtonCh1YLabel, &QPushButton::clicked, this, &ovkFormRt60::on_pushButtonCh1YMax_clicked,
            unique);
    connect(ui.pushButtonCh1YUnit, &QPushButton::clicked, this, &ovkFormRt60::on_pushButtonCh1YMin_clicked,
            unique);
    connect(ui.pushButtonCh2YLabel, &QPushButton::clicked, this, &ovkFormRt60::on_pushButtonCh2YMax_clicked,
            unique);
    connect(ui.pushButtonCh2YUnit, &QPushButton::clicked, this, &ovkFormRt60::on_pushButtonCh2YMin_clicked,
            unique);
    // The three inner Y keys of each channel only report region 2 and change no scale.
    for (QPushButton* key : {ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3, ui.pushButtonCh1Grid4,
                             ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4})
        connect(key, &QPushButton::clicked, this, &ovkFormRt60::on_Region2_clicked, unique);
}

void ovkFormRt60::initPictures() {
    setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.pushButtonSet, QStringLiteral("025.bmp"));
    setBackgroundPicture(ui.pushButtonFile, QStringLiteral("026.bmp"));
    setBackgroundPicture(ui.pushButtonSG, QStringLiteral("015.bmp"));
    setBackgroundPicture(ui.pushButtonOp, QStringLiteral("397.bmp"));
    setBackgroundPicture(ui.pushButtonMute, QStringLiteral("022.bmp"));
    for (QPushButton* b : {ui.pushButtonSGdBUp, ui.pushButtonSGFreqUp})
        setBackgroundPicture(b, QStringLiteral("006.bmp"));
    for (QPushButton* b : {ui.pushButtonSGdBDown, ui.pushButtonSGFreqDown})
        setBackgroundPicture(b, QStringLiteral("004.bmp"));
    for (QPushButton* b :
         {ui.pushButtonTimeSDown, ui.pushButtonTimeSGrid1, ui.pushButtonTimeSGrid2, ui.pushButtonTimeSGrid3,
          ui.pushButtonTimeSGrid4, ui.pushButtonTimeSGrid5, ui.pushButtonTimeSGrid6, ui.pushButtonTimeSGrid7,
          ui.pushButtonTimeSGrid8, ui.pushButtonTimeSUp})
        setBackgroundPicture(b, QStringLiteral("404.bmp"));
    // The channel icons depend on the input source and both enable flags, so they are refreshed
    // after the pictures are set.
    showChannelIcons(setup[Rt60InputSource], ch1Enable, ch2Enable);
}

// ---- roles --------------------------------------------------------------------------------

void ovkFormRt60::setActive(bool on) {
    // Only enabled channels are switched; a disabled graph is left in whatever state it has.
    if (ch1Enable) graphCh1->setActive(on);
    if (ch2Enable) graphCh2->setActive(on);
    // The refresh tick runs only while the screen is active.
    if (on)
        timer->start(kRefreshMs);
    else
        timer->stop();
}

void ovkFormRt60::leaveScreen() {
    // Saving comes first, while the curves that a SAVE would write are still present.
    idleSave();
    // Nothing is drawn that a SAVE would not write.
    for (ovkFrameRt60* g : {graphCh1, graphCh2}) {
        g->clearCurveData();
        g->clearCurveLines();
    }
}

void ovkFormRt60::idleSave() {
    // The live view's values, also while a stored result hides it: the settings file keeps the
    // screen's own settings, never those of a result that happens to be shown.
    const Rt60Result live = fileRoad->liveValues();
    const int liveInput = live.setup[Rt60ResInputSource];
    // For example, while a stored result is shown from a snapshot with live input 0, the
    // snapshot's mic range is saved. Otherwise yRangeIndex is saved, which applyYRange last took
    // from micRange or lineRange.
    const int liveRange = storedView == 1 && fileRoad->holdsSnapshot()
                              ? (liveInput == 0 ? live.setup[Rt60ResMicRange] : live.setup[Rt60ResLineRange])
                              : yRangeIndex;
    // Each save writes only one of the two range keys, chosen by the live input source; the other
    // key keeps its old value.
    iniFile->setInt("Rt60", liveInput == 0 ? "MicRange" : "LineRange", liveRange);
    iniFile->setInt("Rt60", "Ch1Enable", ch1Enable ? 1 : 0);
    iniFile->setInt("Rt60", "Ch2Enable", ch2Enable ? 1 : 0);
    iniFile->setInt("Rt60", "TimeScale", live.setup[Rt60ResTimeScale]);
    // The Setup section is rewritten from the snapshot only while a stored result is shown.
    // Otherwise it holds whatever was last stored there.
    if (storedView == 1 && fileRoad->holdsSnapshot()) {
        Rt60Setup liveSetup;
        for (int s = 0; s < kRt60SettingCount; ++s)
            liveSetup[s] = live.setup[s];
        storeSetupToIni(liveSetup);
    }
    strip->setOn(false);
    // A result other than 1 counts as a failed write. It is only logged, and leaving goes on.
    if (iniFile->save() != 1) qDebug("RT60: %s not written", kSettingsPath);
    // setRunning(false) does nothing while a stored view is shown, so the report that follows then
    // carries the unchanged running flag.
    setRunning(false);
    reportRunState(running, strip->status());
}

int ovkFormRt60::goBack() {
    // -1 means the live view is shown and there is nothing to go back from. 0 means the stored
    // view was left.
    if (storedView == 0) return -1;
    fileRoad->leaveStoredView();
    return 0;
}

unsigned char ovkFormRt60::isChannelEnabled(int channel) {
    return (channel == 1 ? ch1Enable : ch2Enable) ? 1 : 0;
}

void ovkFormRt60::setClipIndicator(int state) {
    // The second argument is true only for a running live view. take() decides what to show, and
    // kNothing leaves both indicators as they were.
    const int shown = clip.take(state, storedView != 1 && running);
    if (shown == ClipStateFilter::kNothing) return;
    graphCh1->setClipIndicator(clipForChannel1(shown));
    graphCh2->setClipIndicator(clipForChannel2(shown));
}

int ovkFormRt60::isAnyDialogVisible() {
    // Returns 1 if the setup dialog, the generator dialog or a file dialog is visible, and 0
    // otherwise.
    return setupDialog->isVisible() || sgDialog->isVisible() || fileRoad->isDialogVisible() ? 1 : 0;
}

int ovkFormRt60::reloadSettings() {
    return iniFile->reload();
}

void ovkFormRt60::setRunning(bool on) {
    if (on) {
        // A request to start is only logged; nothing changes.
        qDebug("RT60: a run key is not handled on the PC");
        return;
    }
    // While a stored view is shown, its Op picture and run state are kept.
    if (storedView == 1) return;
    running = false;
    setBackgroundPicture(ui.pushButtonOp, QStringLiteral("397.bmp"));
    reportRunState(running, strip->status());
}

void ovkFormRt60::setSGOn(bool on) {
    strip->setOn(on);
}

int ovkFormRt60::sgStatus() const {
    return strip->status();
}

void ovkFormRt60::updateRegions(int view, bool ch1, bool ch2) {
    // The layout depends only on the two channel flags.
    Q_UNUSED(view);
    writeRegions(&rt60RegionLayout(ch1, ch2));
}

// ---- the opener ---------------------------------------------------------------------------

void ovkFormRt60::paintFrames() {
    graphCh1->paints();
    graphCh2->paints();
}

void ovkFormRt60::setDeviceSettings(int inputSource, int unit, int filterMode, int filterFreq, int trigger) {
    Rt60Setup reported;
    // The values fill the setup slots in this order, so slot s takes the s-th argument.
    const int values[kRt60SettingCount] = {inputSource, unit, filterMode, filterFreq, trigger};
    for (int s = 0; s < kRt60SettingCount; ++s)
        reported[s] = values[s];
    // A stored result shown keeps its own settings; the live ones wait in its snapshot.
    if (storedView == 1 && fileRoad->takeLiveSetup(reported)) return;
    // Only the stored copy changes here. Labels and graphs follow when applySettings or the setup
    // dialog applies them.
    setup = reported;
}

void ovkFormRt60::setSGState(int waveform, int status, int filterMode, int freqIndex, int levelIndex) {
    strip->setState(waveform, status, filterMode, freqIndex, levelIndex);
}

void ovkFormRt60::setDeviceStatus(int micRangeIndex, int lineRangeIndex, bool ch1, bool ch2,
                                  int timeScaleIndex) {
    // The channel flags always take effect, even while a stored result is shown, and the layout is
    // redone straight away.
    ch1Enable = ch1;
    ch2Enable = ch2;
    layoutChannels();
    // When the snapshot takes the ranges and time scale, the stored result keeps its own scale and
    // Y range.
    if (storedView == 1 && fileRoad->takeLiveStatus(micRangeIndex, lineRangeIndex, timeScaleIndex)) return;
    // An invalid index keeps the previous time scale, but the ranges below are still taken.
    if (rt60TimeScaleValid(timeScaleIndex)) {
        timeScale = timeScaleIndex;
        applyTimeScale(timeScale);
    } else {
        qDebug("RT60 time scale %d out of range: keeping %d", timeScaleIndex, timeScale);
    }
    micRange = micRangeIndex;
    lineRange = lineRangeIndex;
    // Applied only if both ranges and the one the input source selects are valid for the unit.
    applyYRange();
}

void ovkFormRt60::setDeviceRunState(int state, int view, bool on) {
    // Tested before storedView is overwritten, because the check needs the old view. A change from
    // 1 to 0 leaves the stored result.
    if (storedView == 1 && view == 0) fileRoad->leaveStoredView();
    measurementState = state;
    storedView = view;
    running = on;
    qDebug("bOp_On=%d", on ? 1 : 0);
    // Runs the tick at once, so the Op picture and readouts follow the new state without waiting
    // up to 20 ms.
    TimerEvent();
}

void ovkFormRt60::applySettings() {
    applySetupLabels();
    updateYAxisLabels();
}

void ovkFormRt60::resetMeasurementState() {
    measurementState = 4;
    for (ovkFrameRt60* g : {graphCh1, graphCh2}) {
        g->setMeasurementState(4);
        if (storedView == 1) {
            // A shown stored result is redrawn on the current scale instead of being dropped.
            g->remapCurve();
        } else {
            // Nothing is drawn that a SAVE would not write.
            g->clearCurveData();
            g->clearCurveLines();
        }
    }
    // Restyles the readouts only if state 4 differs from the last state styled.
    updateReadoutStyle();
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormRt60::setCh1dBLText(const QString& text) {
    ui.labelCh1dBL->setText(text);
}

void ovkFormRt60::setCh2dBLText(const QString& text) {
    ui.labelCh2dBL->setText(text);
}

void ovkFormRt60::setResultTexts(int decimals, const char* ch1dBR, const char* ch1dBL, const char* ch2dBR,
                                 const char* ch2dBL, const char* ch1Time, const char* ch2Time) {
    resultDecimals = decimals;
    // A null field blanks its label instead of leaving the old text in place.
    auto text = [](const char* t) { return t ? fieldText(t, kResultTextLength) : QString(); };
    ui.labelCh1dBL->setText(text(ch1dBL));
    ui.labelCh1dBR->setText(text(ch1dBR));
    ui.labelCh1Time->setText(text(ch1Time));
    ui.labelCh2dBL->setText(text(ch2dBL));
    ui.labelCh2dBR->setText(text(ch2dBR));
    ui.labelCh2Time->setText(text(ch2Time));
}

void ovkFormRt60::setSetupDialogValues(int inputSource, int unit, int filterMode, int filterFreq,
                                       int trigger) {
    setupDialog->setValues(inputSource, unit, filterMode, filterFreq, trigger);
}

void ovkFormRt60::setBothTriggers(int value) {
    graphCh1->setTrigger(value);
    graphCh2->setTrigger(value);
}

void ovkFormRt60::setTrigger(int value, int channel) {
    // Only 0 and 1 are accepted; any other value leaves both graphs unchanged.
    if (value != 0 && value != 1) {
        qDebug("RT60 trigger %d out of range: ignored", value);
        return;
    }
    if (channel == 1 || channel == 2) {
        ovkFrameRt60* g = channelGraph(channel);
        g->setTrigger(value);
        g->showImpulseDone();
    } else {
        setBothTriggers(value);
    }
}

void ovkFormRt60::setChannelTrigger(int channel, int value) {
    (channel == 1 ? graphCh1 : graphCh2)->setTrigger(value);
}

void ovkFormRt60::setMeasurementState(int state) {
    measurementState = state;
    graphCh1->setMeasurementState(state);
    graphCh2->setMeasurementState(state);
}

void ovkFormRt60::setCurve(int channel, const void* data) {
    // A null curve is ignored entirely. Here channel is 0-based: 0 selects graphCh1 and any other
    // value selects graphCh2, unlike channelGraph.
    if (data == nullptr) return;
    (channel == 0 ? graphCh1 : graphCh2)->setCurve(data);
    // A finished curve puts the Op key back to its idle picture and the state back to 4.
    setBackgroundPicture(ui.pushButtonOp, QStringLiteral("397.bmp"));
    measurementState = 4;
    updateReadoutStyle();
}

void ovkFormRt60::setSGFreqText(const QString& text) {
    strip->setFrequencyText(text);
}

void ovkFormRt60::setSGOff() {
    strip->setOn(false);
}

void ovkFormRt60::applySGDeviceSettings(const char* fields) {
    strip->applyDeviceSettings(fields);
}

void ovkFormRt60::fileList(int kind, int count) {
    fileRoad->fileList(kind, count);
}

// ---- the tick -----------------------------------------------------------------------------

void ovkFormRt60::applyOpLook(int state) {
    const Rt60OpLook look = rt60OpLook(state);
    // lastPictureState starts at -2, so the first state that has a picture always applies. After
    // that, a state is applied only when it changes.
    if (look.picture == nullptr || state == lastPictureState) return;
    lastPictureState = state;
    // A stored result keeps its own Op picture and run state.
    if (state == 0 && storedView == 1) return;
    setBackgroundPicture(ui.pushButtonOp, QLatin1String(look.picture));
    // The running flag follows the picture's look, so the flag and the Op key stay in step.
    running = look.running;
    reportRunState(running, strip->status());
}

void ovkFormRt60::TimerEvent() {
    applyOpLook(measurementState);
    pollSetupDialog();
    // Graphs taken out of action when the generator panel opened are switched back on when
    // pollPanel() returns true.
    if (strip->pollPanel()) reactivateGraphs();
    fileRoad->poll();
    // Painting is skipped while the window is hidden; the other steps still run.
    if (isVisible()) paintFrames();
    updateReadoutStyle();
    // The request is handled once: both channel backgrounds turn black and the flag is cleared.
    if (clearBackgroundPending) {
        setBackgroundColour(ui.widgetCh1, kBlack);
        setBackgroundColour(ui.widgetCh2, kBlack);
        clearBackgroundPending = false;
    }
}

// ---- axes, readouts and setup labels ------------------------------------------------------

void ovkFormRt60::updateTimeAxisLabels(int index) {
    // An invalid index is ignored here without a message; applyTimeScale logs it instead.
    if (!rt60TimeScaleValid(index)) return;
    const Rt60TimeAxis axis = rt60TimeAxis(index);
    ui.labelSec->setText(axis.unit);
    QPushButton* const keys[kRt60TimeKeys] = {
        ui.pushButtonTimeSDown,  ui.pushButtonTimeSGrid1, ui.pushButtonTimeSGrid2, ui.pushButtonTimeSGrid3,
        ui.pushButtonTimeSGrid4, ui.pushButtonTimeSGrid5, ui.pushButtonTimeSGrid6, ui.pushButtonTimeSGrid7,
        ui.pushButtonTimeSGrid8, ui.pushButtonTimeSUp};
    // The keys are listed from Down through Grid1 to Grid8 and then Up, matching the order of
    // axis.keys.
    for (int k = 0; k < kRt60TimeKeys; ++k)
        keys[k]->setText(axis.keys[size_t(k)]);
}

void ovkFormRt60::applyTimeScale(int index) {
    if (!rt60TimeScaleValid(index)) {
        qDebug("RT60 time scale %d out of range: ignored", index);
        return;
    }
    graphCh1->setTimeScale(index);
    graphCh2->setTimeScale(index);
    updateTimeAxisLabels(index);
}

void ovkFormRt60::timeScaleKey(int code, int step) {
    // The command is always sent. The local scale moves only in the live view and only to a valid
    // index, so at either end of the range, or during a stored view, the graphs stay as they are.
    sendLinkCommand(kRt60Mode, code);
    const int next = timeScale + step;
    if (storedView != 1 && rt60TimeScaleValid(next)) {
        timeScale = next;
        graphCh1->setTimeScale(timeScale);
        graphCh2->setTimeScale(timeScale);
        updateTimeAxisLabels(timeScale);
    }
    // Region 4 is reported when only channel 2 is shown, and region 3 otherwise.
    reportRegion(!ch1Enable && ch2Enable ? 4 : 3);
}

void ovkFormRt60::updateYAxisLabels() {
    for (QPushButton* b :
         {ui.pushButtonCh1YMax, ui.pushButtonCh1YMin, ui.pushButtonCh2YMax, ui.pushButtonCh2YMin})
        b->setFlat(false);
    std::array<int, kRt60YKeys> labels{};
    // When the unit and range have no labels, the keys keep their previous texts.
    if (rt60YAxisLabels(setup[Rt60Unit], yRangeIndex, &labels)) {
        QPushButton* const ch1[kRt60YKeys] = {ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2,
                                              ui.pushButtonCh1Grid3, ui.pushButtonCh1Grid4,
                                              ui.pushButtonCh1YMin};
        QPushButton* const ch2[kRt60YKeys] = {ui.pushButtonCh2YMax, ui.pushButtonCh2Grid2,
                                              ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4,
                                              ui.pushButtonCh2YMin};
        for (int k = 0; k < kRt60YKeys; ++k) {
            // Both channels show the same scale, so each label goes on the matching key of both.
            const QString text = QString::number(labels[size_t(k)]);
            ch1[k]->setText(text);
            ch2[k]->setText(text);
        }
    } else {
        qDebug("RT60 Y range %d has no labels for unit %d", yRangeIndex, setup[Rt60Unit]);
    }
    showChannelIcons(setup[Rt60InputSource], ch1Enable, ch2Enable);
}

void ovkFormRt60::setGraphsRange() {
    graphCh1->setRange(setup[Rt60Unit], yRangeIndex);
    graphCh2->setRange(setup[Rt60Unit], yRangeIndex);
    // A stored result is drawn on the scale the keys move.
    if (storedView == 1) {
        graphCh1->remapCurve();
        graphCh2->remapCurve();
    }
}

void ovkFormRt60::applyYRange() {
    // A nonzero input source uses the line range, and 0 uses the mic range.
    const int index = setup[Rt60InputSource] != 0 ? lineRange : micRange;
    // If any check fails, yRangeIndex, the graphs and the labels are left as they were.
    if (!rt60RangeValid(0, micRange) || !rt60RangeValid(1, lineRange) ||
        !rt60RangeValid(setup[Rt60Unit], index)) {
        qDebug("RT60 ranges %d/%d have no scale for unit %d: keeping %d", micRange, lineRange,
               setup[Rt60Unit], yRangeIndex);
        return;
    }
    yRangeIndex = index;
    setGraphsRange();
    updateYAxisLabels();
}

void ovkFormRt60::yRangeKey(int code, bool down) {
    sendLinkCommand(kRt60Mode, code);
    // Stepping down raises the index. The last index is 8 for unit 0 and 10 otherwise; for
    // example, unit 0 at index 8 does not move down, and index 0 does not move up.
    const int last = setup[Rt60Unit] == 0 ? 8 : 10;
    const bool moves = down ? yRangeIndex < last : yRangeIndex > 0;
    if (moves) {
        // The new index is stored back into micRange for unit 0 and into lineRange otherwise.
        yRangeIndex += down ? 1 : -1;
        setGraphsRange();
        (setup[Rt60Unit] == 0 ? micRange : lineRange) = yRangeIndex;
    }
    updateYAxisLabels();
    reportRegion(2);
}

void ovkFormRt60::updateReadoutStyle() {
    // lastReadoutState starts at -1, so the first call always styles. The state is recorded before
    // the applies check, so a state without a look is not retried.
    if (measurementState == lastReadoutState) return;
    lastReadoutState = measurementState;
    const Rt60ReadoutLook look = rt60ReadoutLook(measurementState);
    if (!look.applies) return;
    for (QLabel* l : {ui.labelCh1dBL, ui.labelCh2dBL})
        l->setStyleSheet(rt60ReadoutStyle(look.leftColour));
    for (QLabel* l : {ui.labelCh1dBR, ui.labelCh2dBR})
        l->setStyleSheet(rt60ReadoutStyle(look.rightColour));
    for (int channel : {1, 2})
        setReadoutsVisible(channel, look.levelLeft, look.levelRight, look.unit, look.time, look.rt60);
}

// The rt60 flag shows or hides both the RT60 label and its time-unit label.
void ovkFormRt60::setReadoutsVisible(int channel, bool dBL, bool dBR, bool unit, bool time, bool rt60) {
    const bool first = channel == 1;
    (first ? ui.labelCh1dBL : ui.labelCh2dBL)->setVisible(dBL);
    (first ? ui.labelCh1dBR : ui.labelCh2dBR)->setVisible(dBR);
    (first ? ui.labelCh1Unit : ui.labelCh2Unit)->setVisible(unit);
    (first ? ui.labelCh1Time : ui.labelCh2Time)->setVisible(time);
    (first ? ui.labelCh1Rt60 : ui.labelCh2Rt60)->setVisible(rt60);
    (first ? ui.labelCh1TimeUnit : ui.labelCh2TimeUnit)->setVisible(rt60);
}

void ovkFormRt60::applySetupLabels() {
    // Each setter ignores an invalid value on its own. The filter mode is set before the band,
    // because setFilterModeLabel clears the band label outside octave mode.
    setInputSourcePicture(setup[Rt60InputSource]);
    setUnitLabels(setup[Rt60Unit]);
    setFilterModeLabel(setup[Rt60FilterMode]);
    setBandLabel(setup[Rt60FilterFreq]);
    setFilterLabels(setup[Rt60FilterMode], setup[Rt60FilterFreq]);
    // The graphs' own rule, not packet 101's: any trigger but 0 shows the External pictures.
    setBothTriggers(setup[Rt60Trigger]);
}

void ovkFormRt60::setInputSourcePicture(int value) {
    // An invalid value changes neither the graphs nor the icons.
    if (!rt60OptionValid(Rt60InputSource, value)) return;
    graphCh1->setInputSource(value);
    graphCh2->setInputSource(value);
    showChannelIcons(value, ch1Enable, ch2Enable);
}

void ovkFormRt60::setUnitLabels(int value) {
    if (!rt60OptionValid(Rt60Unit, value)) return;
    ui.labelCh1Unit->setText(unitNames[value]);
    ui.labelCh2Unit->setText(unitNames[value]);
    graphCh1->setUnit(value);
    graphCh2->setUnit(value);
}

void ovkFormRt60::setFilterModeLabel(int mode) {
    if (!rt60OptionValid(Rt60FilterMode, mode)) return;
    ui.labelFilterMode->setText(filterModeNames[mode]);
    // Outside octave mode the band label is cleared, and setFilterLabels does not set a band.
    if (mode != kRt60OctaveMode) ui.labelFreq->clear();
    graphCh1->setFilterMode(mode);
    graphCh2->setFilterMode(mode);
}

void ovkFormRt60::setBandLabel(int band) {
    if (!rt60OptionValid(Rt60FilterFreq, band)) return;
    ui.labelFreq->setText(rt60BandLabel(band));
    graphCh1->setFilterFreq(band);
    graphCh2->setFilterFreq(band);
}

void ovkFormRt60::setFilterLabels(int mode, int band) {
    setFilterModeLabel(mode);
    if (mode == kRt60OctaveMode) setBandLabel(band);
}

void ovkFormRt60::storeSetupToIni(const Rt60Setup& values) {
    // Each slot is written under the Setup section with its key from rt60SettingKeys.
    for (int s = 0; s < kRt60SettingCount; ++s)
        iniFile->setInt("Setup", rt60SettingKeys[s], values[s]);
}

// ---- dialogs ------------------------------------------------------------------------------

void ovkFormRt60::on_pushButtonSet_clicked() {
    // The graphs stay out of action while the dialog is open. pollSetupDialog puts them back when
    // it closes, whatever the answer.
    deactivateGraphs();
    setupDialog->setValues(setup[Rt60InputSource], setup[Rt60Unit], setup[Rt60FilterMode],
                           setup[Rt60FilterFreq], setup[Rt60Trigger]);
    showDialog(setupDialog);
    // Marks the dialog as pending, so every tick checks whether it has closed.
    setupPending.raise();
    reportRegion(5);
}

void ovkFormRt60::pollSetupDialog() {
    // Goes on only once the pending dialog has closed.
    if (!setupPending.takeClosed(setupDialog)) return;
    if (setupDialog->isAccepted()) {
        setup = setupDialog->chosenValues();
        // On acceptance the new setup is sent to the instrument, then labels and Y range are
        // applied again. A rejected dialog only puts the graphs back.
        sendLinkInts(kRt60Mode, Rt60CmdSetup, setup.value, kRt60SettingCount);
        applySetupLabels();
        applyYRange();
    }
    reactivateGraphs();
}

void ovkFormRt60::reactivateGraphs() {
    // Each graph is switched on again only if its channel is enabled.
    graphCh1->setActive(ch1Enable);
    graphCh2->setActive(ch2Enable);
}

void ovkFormRt60::deactivateGraphs() {
    graphCh1->setActive(false);
    graphCh2->setActive(false);
}

// ---- keys ---------------------------------------------------------------------------------

void ovkFormRt60::on_pushButtonOp_clicked() {
    // Only sends the command. The Op picture changes when the resulting measurement state reaches
    // applyOpLook.
    sendLinkCommand(kRt60Mode, Rt60CmdOp);
    reportRegion(6);
}

void ovkFormRt60::on_pushButtonSG_clicked() {
    strip->openPanel(mainWindow);
}

void ovkFormRt60::on_pushButtonMute_clicked() {
    strip->toggleMute();
}

void ovkFormRt60::on_pushButtonSGdBUp_clicked() {
    // The flag gives the direction: false steps up and true steps down. The frequency keys below
    // use the same rule.
    strip->stepLevel(false);
}

void ovkFormRt60::on_pushButtonSGdBDown_clicked() {
    strip->stepLevel(true);
}

void ovkFormRt60::on_pushButtonSGFreqUp_clicked() {
    strip->stepFrequency(false);
}

void ovkFormRt60::on_pushButtonSGFreqDown_clicked() {
    strip->stepFrequency(true);
}

void ovkFormRt60::setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4,
                                int Setup5, int Setup6) {
    // The eight values from the generator dialog are packed into one settings value for the strip.
    strip->takePanelSettings(
        SgSettings::fromValues(SG, Status, Setup1, Setup2, Setup3, Setup4, Setup5, Setup6));
}

void ovkFormRt60::on_pushButtonFile_clicked() {
    fileRoad->fileKey();
}

// ---- channels -----------------------------------------------------------------------------

void ovkFormRt60::layoutChannels() {
    // measurementState goes to updateRegions as the view, which ignores it; only the flags shape
    // the regions.
    placer->layOut(ch1Enable, ch2Enable);
    updateRegions(measurementState, ch1Enable, ch2Enable);
}

void ovkFormRt60::toggleChannel(int channel) {
    // Flips the enable flag of the chosen channel in place. Channel 1 selects the first flag, and
    // any other value selects the second.
    bool& shown = channel == 1 ? ch1Enable : ch2Enable;
    shown = !shown;
    layoutChannels();
    showChannelIcons(setup[Rt60InputSource], ch1Enable, ch2Enable);
    reportRegion(5);
}
