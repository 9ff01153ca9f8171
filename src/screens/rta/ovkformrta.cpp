/*
 * Implements the RTA window, which shows spectra the instrument measures and sends a command for
 * each key. The constructor builds the graphs, the settings store, the generator panel, the setup
 * dialog and the RtaMemories helper. The main window then feeds in reported settings, status and
 * packets, and applySettings pushes the stored setup onto the graphs and labels. A 100 ms timer
 * drives paint, which polls each dialog and refreshes the readouts. The EQ and SubSum keys switch
 * between views 0, 1 and 2, pushing the view they leave onto viewStack, or onto recallStack while
 * recalling, so that goBack can return to it.
 */
#include "screens/rta/ovkformrta.h"

#include "screens/common/generatorstrip.h"
#include "screens/common/spectrumchannellayout.h"
#include "screens/common/linkcommand.h"
#include "widgets/widgetpictures.h"
#include "screens/rta/ovkformrtasetup.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/ovkframertasubsum.h"
#include "screens/rta/rtamemories.h"
#include "screens/rta/rtacommands.h"
#include "screens/rta/rtaregions.h"

#include "widgets/sharedstyles.h"
#include "generator/ovkformsg.h"
#include "settings/inifile.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// The one settings file, passed to the generator panel along with iniFile; the setup dialog and
// the strip share the same store.
constexpr char kSettingsPath[] = "Param/Rta_Setup.ini";
// The refresh period appears both in the window config and in the timer started by initialize, so
// both follow this value.
constexpr int kRefreshMs = 100;

constexpr SpectrumWindowConfig kRtaWindowConfig{
    kRtaMode, 2, kRefreshMs, RtaCmdOp, kRtaMode, RtaCmdRunStart, RtaCmdRunRestart,
};
constexpr int kNoBand = 255; // a band byte of the instrument that names no band

// Unlike a strip with one command per key, each pair of level or frequency keys shares one command
// here and carries its direction as a second value.
constexpr GeneratorStripConfig kRtaStripConfig{
    kRtaMode,
    RtaCmdSgKey,
    RtaCmdSgSettings,
    RtaCmdMute,
    {RtaCmdSgLevelStep, RtaStepUp},
    {RtaCmdSgLevelStep, RtaStepDown},
    {RtaCmdSgFreqStep, RtaStepUp},
    {RtaCmdSgFreqStep, RtaStepDown},
    false, // a level key at the end of its list sends nothing
    false, // the level row is stored by the panel alone
    false, // Sine's frequency is not written to [SG]
    false, // the RTA screen does not write [SG] Status
    false, // the reported frequency stands; its text comes with packet 14
    true,  // the panel follows the reported level
    true,  // packet 14 also sets the field's width
    sgMuteSmallIcons,
};

// Indexed by the SubSum setting in applySubSumType, which checks the value with rtaOptionValid
// first; the first picture is also the key's start picture.
const char* const kSubSumPictures[3] = {"076.bmp", "077.bmp", "078.bmp"};

// A cursor band as the window keeps it: -1 (none) or a band of the octave's layout.
int cursorInLayout(int octave, int band) {
    // When the octave setting has no choice, the band passes through unchanged, since there is no
    // layout to fit it into.
    return rtaValidOctave(octave) ? rtaClampCursorBand(octave, 0, band) : band;
}

// A band byte of the instrument: 255 names none (-1); 0..61 a band; anything else is refused.
bool takeBand(int value, int* band) {
    // A -1 is taken as none as well as 255, so a file value already holding -1 reads the same as
    // the instrument's byte.
    if (value == kNoBand || value == -1) {
        *band = -1;
        return true;
    }
    // Worked cases: 255 sets -1 and returns true; 10 sets 10; 300 is traced and returns false.
    if (value >= 0 && value < kRtaBandCount) {
        *band = value;
        return true;
    }
    qDebug("RTA cursor band %d out of range: ignored", value);
    // On refusal *band is left as it was, and each caller then keeps its old cursor.
    return false;
}

} // namespace

// ---- construction -------------------------------------------------------------------------

ovkFormRta::ovkFormRta(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                       QLabel* titleLabel)
    : SpectrumWindow(parent, flags, topBar, titleLabel, kRtaWindowConfig) {
    // The form must exist first: each graph below is created inside one of its container widgets.
    ui.setupUi(this);
    ch1Graph = new ovkFrameRta(ui.widgetCh1, "", {}, 1, 2, 0, 320, 112);
    ch2Graph = new ovkFrameRta(ui.widgetCh2, "", {}, 2, 2, 0, 320, 112);
    subSumGraph = new ovkFrameRtaSubSum(ui.widgetCh3, "", {}, 1, 2, 0, 320, 228);
    // The store is created before the dialogs and the strip that get its raw pointer; the
    // destructor deletes those first.
    iniFile = std::make_unique<IniFile>(kSettingsPath);

    sgDialog = new ovkFormSG(this, {}, kSettingsPath, iniFile.get());
    connect(sgDialog, &ovkFormSG::setSettting, this, &ovkFormRta::setSGSettting);
    setupDialog = new ovkFormRtaSetup(this, {}, iniFile.get());
    connect(setupDialog, &ovkFormRtaSetup::setSettting, this, &ovkFormRta::setSettting);
    // RtaMemories gets the window by reference and, as a friend, reaches its private members and
    // fileList.
    memoryRoad = new RtaMemories(*this);
    // The QTimer made here is parented to the window, so Qt frees it with the window.
    attachGraphs(ch1Graph, ch2Graph,
                 std::make_unique<SpectrumChannelLayout>(ChannelLayoutWidgets::of(ui), axisKeys.columns(),
                                                         ch1Graph, ch2Graph, 320,
                                                         SpectrumChannelLayout::HiddenGraph::Hide),
                 subSumGraph, ui.pushButtonOp, ui.widgetCh1, ui.widgetCh2, new QTimer(this));
    attachStrip(new GeneratorStrip(this, kRtaStripConfig,
                                   {ui.pushButtonSG, ui.pushButtonMute, ui.pushButtonSGdBUp,
                                    ui.pushButtonSGdBDown, ui.pushButtonSGFreqUp, ui.pushButtonSGFreqDown,
                                    ui.lineEditSGdB, ui.lineEditSGFreq},
                                   sgDialog, iniFile.get()));

    // What the instrument sends is shown as it stands, never read as markup.
    readoutBoxes().usePlainText();
}

ovkFormRta::~ovkFormRta() {
    // The dialogs and the strip hold the settings store: they go before it does.
    delete strip;
    delete sgDialog;
    delete setupDialog;
}

// Brings the screen back to its start state; Qt::UniqueConnection keeps repeated calls from
// connecting paint to the timer more than once.
void ovkFormRta::initialize() {
    connect(refreshTimer, &QTimer::timeout, this, &ovkFormRta::paint, Qt::UniqueConnection);
    refreshTimer->start(kRefreshMs);
    subSumGraph->setGeometry(0, 0, 320, 228);
    subSumGraph->setPlotArea(2, 0, 320, 228);

    // Settings, ranges, channels, cursors, view and recall state all go back to defaults before
    // the layout is redrawn.
    setup = RtaSetup();
    MicRange = LineRange = 0;
    ch1Enable = ch2Enable = true;
    ch1Cursor = ch2Cursor = -1;
    yRange = 0;
    strip->reset();
    view = 0;
    recallMode = 0;
    // A memory index of -1 selects no quick memory.
    memoryRoad->setMemoryIndex(-1);
    clip = ClipStateFilter();
    viewStack.clear();
    running = false;
    ch1Graph->setEqMode(0);
    ch2Graph->setEqMode(0);
    setActive(false);

    axisKeys.placeChannelKeys(1, kGridRowsBoth);
    axisKeys.placeChannelKeys(2, kGridRowsBoth);
    // Five horizontal grid lines, 19 pixels apart.
    for (ovkFrameRta* g : {ch1Graph, ch2Graph})
        g->setGridLines(19, 38, 57, 76, 95);
    connectExtraClicks();
    setStartPictures();

    // The bar arrays and both graphs are emptied, so no spectrum from an earlier visit appears.
    std::fill(std::begin(rtaCh1Bars), std::end(rtaCh1Bars), 0);
    std::fill(std::begin(rtaCh2Bars), std::end(rtaCh2Bars), 0);
    ch1Graph->clearBars();
    ch2Graph->clearBars();
    memoryRoad->readMemoryList();
}

void ovkFormRta::connectExtraClicks() {
    // Wires the four y-range keys and region 2 to their slots through the shared axis widget set.
    connectAxisKeyClicks(this, spectrumAxisWidgets(ui), &ovkFormRta::on_pushButtonCh1YMax_clicked,
                         &ovkFormRta::on_pushButtonCh1YMin_clicked, &ovkFormRta::on_pushButtonCh2YMax_clicked,
                         &ovkFormRta::on_pushButtonCh2YMin_clicked, &ovkFormRta::on_Region2_clicked);
}

void ovkFormRta::setStartPictures() {
    const std::pair<QWidget*, const char*> backgrounds[] = {
        {ui.widgetCh1, "001.bmp"},       {ui.widgetCh2, "001.bmp"},         {ui.pushButtonSet, "025.bmp"},
        {ui.pushButtonFile, "026.bmp"},  {ui.pushButtonEQ, "224.bmp"},      {ui.pushButtonSubSum, "076.bmp"},
        {ui.pushButtonOp, "012.bmp"},    {ui.pushButtonSG, "015.bmp"},      {ui.pushButtonMute, "022.bmp"},
        {ui.pushButtonMemUp, "006.bmp"}, {ui.pushButtonMemDown, "004.bmp"}, {ui.pushButtonMem, "008.bmp"},
    };
    for (const auto& [widget, picture] : backgrounds)
        setBackgroundPicture(widget, QString::fromLatin1(picture));
    // The arrow keys take their pictures as icons, not as backgrounds.
    const std::pair<QAbstractButton*, const char*> icons[] = {
        {ui.pushButtonSGdBUp, "006.bmp"},
        {ui.pushButtonSGFreqUp, "006.bmp"},
        {ui.pushButtonSGdBDown, "004.bmp"},
        {ui.pushButtonSGFreqDown, "004.bmp"},
    };
    for (const auto& [button, picture] : icons)
        setIconPicture(button, QString::fromLatin1(picture));
    showChannelIcons(setup[RtaInputSource], ch1Enable, ch2Enable);
}

// ---- the opener ---------------------------------------------------------------------------

void ovkFormRta::setDeviceSettings(int InputSource, int Unit, int ResTime, int Weighting, int Octave,
                                   int PeakHold, int FreqDetect, int SubSum, int ch1CursorBand,
                                   int ch2CursorBand) {
    // The values in setting-index order, so s runs over the same order as rtaSettings and the
    // setup command.
    const int values[kRtaSettingCount] = {InputSource, Unit,     ResTime,    Weighting,
                                          Octave,      PeakHold, FreqDetect, SubSum};
    // Stored as reported, as the setup dialog's Ok stores its choices: the appliers skip a value
    // without a choice, and an untouched Ok sends it back, never the value shown before.
    for (int s = 0; s < kRtaSettingCount; ++s) {
        if (!rtaOptionValid(s, values[s]))
            qDebug("RTA setting %s = %d has no choice: its labels stay", rtaSettings[s].key, values[s]);
        setup[s] = values[s];
    }
    // One variable serves both channels, because takeBand writes it only on success.
    int band = -1;
    // Example: 255 sets the cursor to -1 and counts as reported; 300 keeps the old cursor and
    // leaves cursorsReported as it was.
    if (takeBand(ch1CursorBand, &band)) {
        ch1Cursor = band;
        // From here on loadCursorBands returns at once, so the file's bands no longer replace the
        // reported ones.
        cursorsReported = true;
    }
    if (takeBand(ch2CursorBand, &band)) {
        ch2Cursor = band;
        cursorsReported = true;
    }
    // Both graphs get their cursor even when it is unchanged or the band was refused.
    ch1Graph->setCursorBand(ch1Cursor);
    ch2Graph->setCursorBand(ch2Cursor);
}

void ovkFormRta::setDeviceStatus(int micRange, int lineRange, bool ch1, bool ch2) {
    MicRange = micRange;
    LineRange = lineRange;
    // Must follow storing both ranges: applyYRange picks one of them by the current input source.
    applyYRange();
    applyChannelLayout(1, ch1);
    applyChannelLayout(2, ch2);
}

void ovkFormRta::setSGState(int waveform, int status, int filterMode, int frequency, int level) {
    strip->setState(waveform, status, filterMode, frequency, level);
}

// The used flags go in before the number, so the selected memory is shown against the flags it
// belongs to.
void ovkFormRta::setMemoryState(const bool* used, int number) {
    memoryRoad->replaceUsed(used);
    memoryRoad->setMemoryIndex(number);
}

// Labels and graphs take the setup first. File cursors are then read against the octave just
// applied, and only after that are the normal view and the memory key drawn.
void ovkFormRta::applySettings() {
    applySettingsToScreen();
    loadCursorBands();
    showChannelView();
    memoryRoad->showMemoryKey();
}

void ovkFormRta::loadCursorBands() {
    // The bands the instrument reports are the ones shown; the file's only stand in before.
    if (cursorsReported) return;
    // INT_MIN marks a missing key, so a stored -1 still reads as a real value meaning none.
    constexpr int kMissing = INT_MIN;
    int band = -1;
    const int ch1 = iniFile->getInt("Rta", "Ch1Freq", kMissing);
    if (ch1 != kMissing && takeBand(ch1, &band)) {
        // A file band is clamped to the current octave's layout, as applyOctave does for a
        // reported one.
        ch1Cursor = cursorInLayout(setup[RtaOctave], band);
        ch1Graph->setCursorBand(ch1Cursor);
    }
    const int ch2 = iniFile->getInt("Rta", "Ch2Freq", kMissing);
    if (ch2 != kMissing && takeBand(ch2, &band)) {
        ch2Cursor = cursorInLayout(setup[RtaOctave], band);
        ch2Graph->setCursorBand(ch2Cursor);
    }
}

// Entering the screen turns the generator off, blanks the channel boxes, stops running and clears
// any style left on the return key.
void ovkFormRta::enterScreen() {
    setSGOn(false);
    blackenChannelBoxes();
    showChannelIcons(setup[RtaInputSource], ch1Enable, ch2Enable);
    setRunning(false);
    if (topBar.ret != nullptr) topBar.ret->setStyleSheet(QString());
}

// ---- roles --------------------------------------------------------------------------------

// The overwrite question is not counted: the clip indicator keeps being cleared under it.
int ovkFormRta::isAnyDialogVisible() {
    // Returns 1 while the setup, generator or file dialog is shown, otherwise 0.
    return setupDialog->isVisible() || sgDialog->isVisible() || memoryRoad->isFileDialogVisible() ? 1 : 0;
}

int ovkFormRta::reloadSettings() {
    return iniFile->reload();
}

void ovkFormRta::updateRegions(int v, bool ch1, bool ch2) {
    writeRegions(rtaRegionLayout(v, ch1, ch2));
}

// Returns -1 when there is no earlier view and 0 after showing one. A stored result steps back
// through RtaMemories, live data pops viewStack.
int ovkFormRta::goBack() {
    int v = 0;
    if (memoryRoad->isShowingStored()) {
        if (!memoryRoad->stepBack(viewStack, &v)) return -1;
    } else {
        if (viewStack.isEmpty()) return -1;
        v = viewStack.takeLast();
    }
    showView(v);
    return 0;
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormRta::setCh1Caption(const char* text) {
    ch1Graph->setCaption(text);
}

void ovkFormRta::setCh2Caption(const char* text) {
    ch2Graph->setCaption(text);
}

void ovkFormRta::setPeakHoldVisible(int flag) {
    ch1Graph->setPeakHoldVisible(flag != 0);
    ch2Graph->setPeakHoldVisible(flag != 0);
}

// While the subtract/sum graph is visible it is painted instead, whatever the caller asked for.
void ovkFormRta::paintChannels(int which) {
    if (subSumGraph->isVisible()) {
        subSumGraph->paint();
        return;
    }
    if (which == 3) {
        ch1Graph->paint();
        ch2Graph->paint();
        return;
    }
    QWidget* container = which == 0 ? ui.widgetCh1 : ui.widgetCh2;
    // The EQ key turns updates off on both containers; the first single-channel paint turns them
    // back on for that container only.
    if (!container->updatesEnabled()) container->setUpdatesEnabled(true);
    (which == 0 ? ch1Graph : ch2Graph)->paint();
}

void ovkFormRta::setSGFreqText(const char* text) {
    if (text == nullptr) return;
    // The search for a NUL never goes past kSgFreqTextMax bytes. Example: "1000 Hz" followed by
    // NUL gives 7 characters; 20 bytes without a NUL give all 20.
    const void* nul = std::memchr(text, 0, kSgFreqTextMax);
    const int n = nul != nullptr ? int(static_cast<const char*>(nul) - text) : kSgFreqTextMax;
    strip->setFrequencyText(QString::fromLatin1(text, n));
}

void ovkFormRta::applySGDeviceSettings(const char* fields) {
    strip->applyDeviceSettings(fields);
}

// ---- the refresh tick ---------------------------------------------------------------------

void ovkFormRta::paint() {
    // Each tick polls, in order, the setup dialog, the generator panel, the file dialog and the
    // overwrite question, then redraws the readouts for the view and octave.
    pollSetupDialog();
    // Graphs switched off while the panel was up are switched on again when pollPanel returns
    // true.
    if (strip->pollPanel()) reactivateGraphs();
    memoryRoad->pollFileDialog();
    memoryRoad->pollOverwritePrompt();
    readouts.show(view, setup[RtaOctave]);
}

// ---- setup road ---------------------------------------------------------------------------

void ovkFormRta::on_pushButtonSet_clicked() {
    // The graphs stay inactive while the dialog is shown; pollSetupDialog reactivates them once it
    // closes.
    deactivateGraphs();
    setupDialog->loadValues(setup);
    showDialog(setupDialog);
    // The raised flag is what lets pollSetupDialog act on this dialog's close.
    setupPending.raise();
    reportRegion(5);
}

// Takes the dialog's eight choices as they are; the appliers skip any that has no choice when they
// run.
void ovkFormRta::setSettting(int InputSource, int Unit, int ResTime, int Weighting, int Octave, int PeakHold,
                             int FreqDetect, int SubSum) {
    const int values[kRtaSettingCount] = {InputSource, Unit,     ResTime,    Weighting,
                                          Octave,      PeakHold, FreqDetect, SubSum};
    for (int s = 0; s < kRtaSettingCount; ++s)
        setup[s] = values[s];
    setupPending.raise();
}

void ovkFormRta::pollSetupDialog() {
    // Nothing happens until takeClosed reports the pending setup dialog closed.
    if (!setupPending.takeClosed(setupDialog)) return;
    // Only an accepted dialog sends the setup and redraws; a cancelled one still reactivates the
    // graphs and clears the bars.
    if (setupDialog->isAccepted()) {
        // The whole setup goes out as kRtaSettingCount integers in setting-index order.
        sendLinkInts(kRtaMode, RtaCmdSetup, setup.value, kRtaSettingCount);
        applySettingsToScreen();
        // The input source may have changed, so the y range is picked again from the Mic or Line
        // range.
        applyYRange();
        // The EQ view (1) keeps its own scale and is not redrawn here.
        if (view == 0)
            showChannelView();
        else if (view == 2)
            axisKeys.showSubSumScale(setup[RtaUnit], setup[RtaInputSource], yRange);
    }
    reactivateGraphs();
    ch1Graph->clearBars();
    ch2Graph->clearBars();
}

// Writes each setting under [Setup], using the keys from rtaSettings.
void ovkFormRta::storeSetupKeys() {
    for (int s = 0; s < kRtaSettingCount; ++s)
        iniFile->setInt("Setup", rtaSettings[s].key, setup[s]);
}

// Each applier ignores a value without a choice, so that setting's labels and graphs keep what
// they showed.
void ovkFormRta::applySettingsToScreen() {
    applyInputSource(setup[RtaInputSource]);
    applyUnit(setup[RtaUnit]);
    applyResponseTime(setup[RtaResTime]);
    applyWeighting(setup[RtaWeighting]);
    applyOctave(setup[RtaOctave]);
    applyPeakHold(setup[RtaPeakHold]);
    applySubSumType(setup[RtaSubSum]);
    // The cursors go out after applyOctave may have clamped them to the new layout.
    ch1Graph->setCursorBand(ch1Cursor);
    ch2Graph->setCursorBand(ch2Cursor);
}

void ovkFormRta::applyInputSource(int value) {
    if (!rtaOptionValid(RtaInputSource, value)) return;
    showChannelIcons(value, ch1Enable, ch2Enable);
    ch1Graph->setInputSource(value);
    ch2Graph->setInputSource(value);
}

void ovkFormRta::applyUnit(int value) {
    if (!rtaOptionValid(RtaUnit, value)) return;
    axisKeys.showUnit(value);
    // Later cursor readouts use this count of decimals.
    readoutDecimals = rtaReadoutDecimals(value);
}

void ovkFormRta::applyResponseTime(int value) {
    if (!rtaOptionValid(RtaResTime, value)) return;
    ch1Graph->setResponseTime(value);
    ch2Graph->setResponseTime(value);
}

void ovkFormRta::applyWeighting(int value) {
    if (!rtaOptionValid(RtaWeighting, value)) return;
    readoutBoxes().showWeighting(value);
    ch1Graph->setWeighting(value);
    ch2Graph->setWeighting(value);
}

void ovkFormRta::applyOctave(int value) {
    if (!rtaOptionValid(RtaOctave, value)) return;
    axisKeys.placeBandLabels(value);
    ch1Graph->setOctave(value);
    ch2Graph->setOctave(value);
    subSumGraph->setOctave(value);
    // A cursor past the new layout's bars moves onto its last bar.
    ch1Cursor = cursorInLayout(value, ch1Cursor);
    ch2Cursor = cursorInLayout(value, ch2Cursor);
}

void ovkFormRta::applyPeakHold(int value) {
    if (!rtaOptionValid(RtaPeakHold, value)) return;
    readoutBoxes().showPeakHold(value);
    ch1Graph->setPeakHold(value);
    ch2Graph->setPeakHold(value);
}

void ovkFormRta::applySubSumType(int value) {
    if (!rtaOptionValid(RtaSubSum, value)) return;
    setBackgroundPicture(ui.pushButtonSubSum, QString::fromLatin1(kSubSumPictures[value]));
}

// ---- views and axes -----------------------------------------------------------------------

void ovkFormRta::setTitle(int v, const QString& name) {
    // The title depends on the view, the SubSum type, whether a memory is being recalled and the
    // recalled name.
    if (mainModeLabel != nullptr)
        mainModeLabel->setText(rtaTitleText(v, setup[RtaSubSum], recallMode == 1, name));
}

// The normal view shows every key the EQ and subtract/sum views hide, and it uses the y range
// stepped by the range keys.
void ovkFormRta::showChannelView() {
    axisKeys.showChannelScale(setup[RtaUnit], setup[RtaInputSource], yRange);
    ui.stackedWidget->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.pushButtonMemDown, ui.pushButtonMemUp,
                                                      ui.pushButtonMem, ui.pushButtonSubSum, ui.pushButtonEQ,
                                                      ui.pushButtonSet, ui.pushButtonFile, ui.labelXGridAll})
        w->show();
    showChannelIcons(setup[RtaInputSource], ch1Enable, ch2Enable);
    setTitle(view, titleName);
    ui.stackedWidget_2->setCurrentIndex(0);
    updateRegions(0, ch1Enable, ch2Enable);
}

// The EQ view hides the setup, file, memory and subtract/sum keys, and its scale ignores the unit
// and range.
void ovkFormRta::showEqView() {
    axisKeys.showEqScale();
    ui.stackedWidget->setCurrentIndex(2);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.pushButtonSet, ui.pushButtonFile, ui.pushButtonMemDown, ui.pushButtonMemUp, ui.pushButtonMem,
             ui.pushButtonSubSum, ui.labelXGridAll})
        w->hide();
    setTitle(view, titleName);
    showChannelIcons(setup[RtaInputSource], ch1Enable, ch2Enable);
    ui.stackedWidget_2->setCurrentIndex(0);
    readoutBoxes().showChannelLevelsGreen();
    updateRegions(1, ch1Enable, ch2Enable);
}

void ovkFormRta::showSubSumView() {
    ui.stackedWidget->setCurrentIndex(1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui.pushButtonMemDown, ui.pushButtonMemUp, ui.pushButtonMem,
                                         ui.pushButtonEQ, ui.pushButtonSet, ui.pushButtonFile})
        w->hide();
    // Both channels take part in the difference or sum, whatever is shown in the normal view.
    showChannelIcons(setup[RtaInputSource], true, true);
    setTitle(view, titleName);
    axisKeys.showSubSumScale(setup[RtaUnit], setup[RtaInputSource], yRange);
    ui.stackedWidget_2->setCurrentIndex(1);
    readoutBoxes().showChannelLevelsGreen();
    updateRegions(2, ch1Enable, ch2Enable);
}

// A second press of EQ while in the EQ view goes back to the view it left.
void ovkFormRta::on_pushButtonEQ_clicked() {
    // Until each channel's next packet, its container keeps what it showed.
    ui.widgetCh1->setUpdatesEnabled(false);
    ui.widgetCh2->setUpdatesEnabled(false);
    // The bar arrays are emptied before the command, so stale bars are not drawn in the new view.
    std::fill(std::begin(rtaCh1Bars), std::end(rtaCh1Bars), 0);
    std::fill(std::begin(rtaCh2Bars), std::end(rtaCh2Bars), 0);
    sendCommand(kRtaMode, RtaCmdEq);
    reportRegion(5);
    if (view == 1) {
        goBack();
        return;
    }
    (recallMode == 1 ? recallStack : viewStack).append(view);
    // The view is set after the previous one is stacked, so goBack returns to that one.
    view = 1;
    if (!(recallMode == 0 && running)) {
        // A held or stored display: each graph marks its EQ levels absent where it has no level.
        for (ovkFrameRta* g : {ch1Graph, ch2Graph}) {
            int16_t values[kRtaBandCount];
            g->sValues(values);
            g->setSValues(values);
        }
    }
    // Both graphs switch to EQ mode with the current unit and y range.
    for (ovkFrameRta* g : {ch1Graph, ch2Graph}) {
        g->setYRange(setup[RtaUnit], yRange);
        g->setEqMode(1);
    }
    showEqView();
}

// Pressing the key again while in view 2 goes back to the view it left, as the EQ key does.
void ovkFormRta::on_pushButtonSubSum_clicked() {
    sendCommand(kRtaMode, RtaCmdSubSum);
    std::fill(std::begin(rtaCh1Bars), std::end(rtaCh1Bars), 0);
    std::fill(std::begin(rtaCh2Bars), std::end(rtaCh2Bars), 0);
    reportRegion(5);
    if (view == 2) {
        goBack();
        return;
    }
    // While recalling, the view goes onto recallStack and the clip indicator is left as it is;
    // with live data it shows the last clip state.
    if (recallMode == 1) {
        recallStack.append(view);
    } else {
        viewStack.append(view);
        subSumGraph->setClipIndicator(clip.lastState());
    }
    view = 2;
    // The subtract/sum graph starts from the levels both channel graphs hold now.
    double ch1[kRtaBandCount];
    double ch2[kRtaBandCount];
    ch1Graph->levels(ch1);
    ch2Graph->levels(ch2);
    subSumGraph->setLevels(ch1, ch2);
    subSumGraph->setGeometry(0, 0, 320, 228);
    subSumGraph->setActive(true);
    axisKeys.placeSubSumKeys(kSubSumGridRows);
    subSumGraph->setOctave(setup[RtaOctave]);
    subSumGraph->setYRange(setup[RtaUnit], yRange);
    subSumGraph->setView(2);
    // Only the subtract/sum graph stays active; both channel graphs stop drawing.
    ch1Graph->setActive(false);
    ch2Graph->setActive(false);
    showSubSumView();
}

// Shows a view without sending any command; goBack uses it to return. Any value other than 1 or 2
// shows the normal view.
void ovkFormRta::showView(int v) {
    if (v == 1) {
        view = 1;
        for (ovkFrameRta* g : {ch1Graph, ch2Graph}) {
            g->setEqMode(1);
            g->setYRange(setup[RtaUnit], yRange);
        }
        subSumGraph->setActive(false);
        showEqView();
    } else if (v == 2) {
        view = 2;
        // In the subtract/sum view both channel graphs run in mode 2.
        ch1Graph->setEqMode(2);
        ch2Graph->setEqMode(2);
        showSubSumView();
    } else {
        view = 0;
        subSumGraph->setActive(false);
        for (ovkFrameRta* g : {ch1Graph, ch2Graph}) {
            g->setEqMode(0);
            g->setYRange(setup[RtaUnit], yRange);
        }
        showChannelView();
        readoutBoxes().showPeakHold(setup[RtaPeakHold]);
        blackenChannelBoxes();
        // The channel layout is applied after the normal view and the blanked boxes, channel 2
        // first.
        applyChannelLayout(2, ch2Enable);
        applyChannelLayout(1, ch1Enable);
        showCursorReadouts();
    }
}

// The window adopts the band each graph reports, then shows that channel's level with its band
// name in the current octave layout.
void ovkFormRta::showCursorReadouts() {
    int band = -1;
    double level = kAbsentValue;
    ch1Graph->cursorReading(&band, &level);
    ch1Cursor = band;
    readoutBoxes().showReading(1, level, readoutDecimals, rtaBandName(setup[RtaOctave], ch1Cursor));
    ch2Graph->cursorReading(&band, &level);
    ch2Cursor = band;
    readoutBoxes().showReading(2, level, readoutDecimals, rtaBandName(setup[RtaOctave], ch2Cursor));
}

// The key's command is always sent; only the normal view (0) steps the range and redraws the
// graphs.
void ovkFormRta::yRangeKey(int code, bool down) {
    sendCommand(kRtaMode, code);
    if (view != 0) return; // the EQ and subtract/sum scales do not follow the range keys
    const int before = yRange;
    yRange = steppedRangeIndex(yRange, down, setup[RtaInputSource]);
    // The new range is also stored as the Mic or Line range for the current source, so applyYRange
    // restores it after a source change.
    if (yRange != before) {
        ch1Graph->setYRange(setup[RtaUnit], yRange);
        ch2Graph->setYRange(setup[RtaUnit], yRange);
        (setup[RtaInputSource] == 0 ? MicRange : LineRange) = yRange;
    }
    // The channel view is redrawn even when the range stayed at its end.
    showChannelView();
    reportRegion(2);
}

void ovkFormRta::applyYRange() {
    pickRangeIndex(MicRange, LineRange, setup[RtaInputSource], &yRange);
}

// ---- stored results and quick memories (RtaMemories) --------------------------------------

void ovkFormRta::fileList(int kind, int count) {
    // The kind selects the listing: 0 storage card, 1 memory, 2 the third list, matching the three
    // show*FileList calls.
    memoryRoad->fileList(kind, count);
}
int ovkFormRta::memoryNumber() const {
    return memoryRoad->memoryIndex();
}
bool ovkFormRta::isMemoryUsed(int n) const {
    return memoryRoad->isMemoryUsed(n);
}
// The file and memory keys only forward to RtaMemories, which holds the whole stored-result and
// quick-memory logic.
void ovkFormRta::on_pushButtonFile_clicked() {
    memoryRoad->fileKey();
}
void ovkFormRta::on_pushButtonMemUp_clicked() {
    memoryRoad->memUp();
}
void ovkFormRta::on_pushButtonMemDown_clicked() {
    memoryRoad->memDown();
}
void ovkFormRta::on_pushButtonMem_clicked() {
    memoryRoad->memKey();
}
