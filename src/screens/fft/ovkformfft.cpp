/*
 * Runs the FFT measurement screen. It builds two channel graphs, a subtract/sum graph, the
 * settings store, the setup and generator dialogs, the memory road and the generator strip, and it
 * keeps the window's copy of the eight settings, the ranges, the cursors and the page. Instrument
 * packets arrive through setDeviceSettings, setDeviceStatus and the text setters; key clicks send
 * a command, then update what is shown; an 80 ms timer polls the dialogs. Each applier checks its
 * value against the setup table and leaves its part of the screen alone when the value has no
 * choice. showView swaps the channel and subtract/sum views, and viewStack records the way back.
 */
#include "screens/fft/ovkformfft.h"

#include "generator/ovkformsg.h"
#include "screens/common/generatorstrip.h"
#include "screens/common/linkcommand.h"
#include "screens/common/spectrumchannellayout.h"
#include "screens/common/spectrumregions.h"
#include "screens/fft/fftmemories.h"
#include "screens/fft/fftranges.h"
#include "screens/fft/ovkformfftsetup.h"
#include "screens/fft/ovkframefft.h"
#include "screens/fft/ovkframefftsubsum.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// One file holds the window's [Setup] and [Fft] keys and is also handed to the generator dialog by
// path and store.
constexpr char kSettingsPath[] = "Param/Fft_Setup.ini";
// Passed to the base window's config and also used to start refreshTimer in initialize.
constexpr int kRefreshMs = 80;

constexpr SpectrumWindowConfig kFftWindowConfig{
    kFftMode, 1, kRefreshMs, FftCmdOp, kFftRunGroup, FftCmdRunStart, FftCmdRunRestart,
};
constexpr int kSharedGraphWidth = 322; // each of the two channel graphs, its plot one pixel wider

// Every channel-column key sits 4 above its grid row, the unit key 9 below the last row.
constexpr AxisKeyOffsets kFftAxisKeyOffsets{-4, -4, -4, 9};
const char* const kFftFlatRangeStyle =
    "QPushButton{font-size:10px;border: 1px rgb(33,59,76);;border-width:1px;}";

// The page key of the page shown is cyan with black text, the other one plain.
const char* const kPageKeyActiveStyle =
    "QPushButton{background-color: rgb(128,255,255);font-size:8px;color:black;border: 1px outset white;"
    "border-width:1px;;border-top-color: white;border-bottom-color: gray;border-right-color: black;}";
const char* const kPageKeyInactiveStyle = "QPushButton{font-size:8px;color:white;border: 1px outset "
                                          "white;border-width:1px;;border-top-color: white;"
                                          "border-bottom-color: gray;border-right-color: black;}";

constexpr GeneratorStripConfig kFftStripConfig{
    kFftMode,
    FftCmdSgKey,
    FftCmdSgSettings,
    FftCmdMute,
    {FftCmdSgLevelUp, -1},
    {FftCmdSgLevelDown, -1},
    {FftCmdSgFreqUp, -1},
    {FftCmdSgFreqDown, -1},
    true,  // a level key at the end of its list still sends
    true,  // the level keys write [SG] Setup1
    true,  // Sine's frequency is written to [SG] Setup2
    true,  // Mute and the generator's state write [SG] Status
    true,  // the reported state takes the frequency the panel shows for its waveform
    false, // the panel keeps its own level row
    false, // the frequency text leaves the field's width alone
    sgMuteSmallIcons,
};

// Indexed by SubSum 0..2; applySubSumType checks the value before indexing.
const char* const kSubSumPictures[3] = {"076.bmp", "077.bmp", "078.bmp"};

} // namespace

// ---- construction -------------------------------------------------------------------------

ovkFormFft::ovkFormFft(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                       QLabel* titleLabel)
    : SpectrumWindow(parent, flags, topBar, titleLabel, kFftWindowConfig) {
    // setupUi must run first, because every widget used below, including the graphs' parent
    // containers, comes from ui.
    ui.setupUi(this);
    // The channel graphs are 112 pixels high and the subtract/sum graph 228, all kSharedGraphWidth
    // wide.
    ch1Graph = new ovkFrameFft(ui.widgetCh1, "", {}, 1, 2, 0, kSharedGraphWidth, 112);
    ch2Graph = new ovkFrameFft(ui.widgetCh2, "", {}, 2, 2, 0, kSharedGraphWidth, 112);
    subSumGraph = new ovkFrameFftSubSum(ui.widgetCh3, "", {}, 1, 2, 0, kSharedGraphWidth, 228);
    // Hands the graphs, a channel layout built over the same ui widgets and axis keys, the Op key,
    // both containers and a timer parented to the window to SpectrumWindow.
    attachGraphs(ch1Graph, ch2Graph,
                 std::make_unique<SpectrumChannelLayout>(ChannelLayoutWidgets::of(ui), axisKeys(), ch1Graph,
                                                         ch2Graph, kSharedGraphWidth,
                                                         SpectrumChannelLayout::HiddenGraph::LeaveToFrame),
                 subSumGraph, ui.pushButtonOp, ui.widgetCh1, ui.widgetCh2, new QTimer(this));
    // Created before the dialogs and the strip, which take its raw pointer. Being a member
    // unique_ptr, it is destroyed after the destructor body has deleted them.
    iniFile = std::make_unique<IniFile>(kSettingsPath);

    sgDialog = new ovkFormSG(this, {}, kSettingsPath, iniFile.get());
    // Settings the generator dialog emits go on to setSGSettting.
    connect(sgDialog, &ovkFormSG::setSettting, this, &ovkFormFft::setSGSettting);
    setupDialog = new ovkFormFftSetup(this, {}, iniFile.get());
    // The memory road takes the window's ui keys in its constructor, so it must be made after
    // setupUi.
    memoryRoad = new FftMemories(*this);
    attachStrip(new GeneratorStrip(this, kFftStripConfig,
                                   {ui.pushButtonSG, ui.pushButtonMute, ui.pushButtonSGdBUp,
                                    ui.pushButtonSGdBDown, ui.pushButtonSGFreqUp, ui.pushButtonSGFreqDown,
                                    ui.lineEditSGdB, ui.lineEditSGFreq},
                                   sgDialog, iniFile.get()));

    // What the instrument sends is shown as it stands, never read as markup.
    readoutBoxes().usePlainText();
    if (mainModeLabel != nullptr) mainModeLabel->setTextFormat(Qt::PlainText);
}

ovkFormFft::~ovkFormFft() {
    // The dialogs and the strip hold the settings store: they go before it does.
    delete strip;
    delete sgDialog;
    delete setupDialog;
}

void ovkFormFft::initialize() {
    // UniqueConnection keeps repeated initialize calls from connecting paint twice, which would
    // poll every dialog twice per tick.
    connect(refreshTimer, &QTimer::timeout, this, &ovkFormFft::paint, Qt::UniqueConnection);
    refreshTimer->start(kRefreshMs);

    // From here the window returns to its start state: FftSetup's settings, ranges 0, both
    // channels on, no cursors, the channel view, the first page and no memory chosen.
    setup = FftSetup();
    MicRange = LineRange = 0;
    strip->reset();
    ch1Enable = ch2Enable = true;
    ch1Cursor = ch2Cursor = subSumCursor = -1;
    clip = ClipStateFilter();
    viewStack.clear();
    view = 0;
    // recallMode 0 is the live view, so titles carry no stored name.
    recallMode = 0;
    ch1Graph->setCentreMode(0);
    ch2Graph->setCentreMode(0);
    yRange = 0;
    showChannelView();
    ch1Graph->setYRange(setup[FftUnit], yRange);
    ch2Graph->setYRange(setup[FftUnit], yRange);
    setActive(false);

    const SpectrumAxisKeys keys = axisKeys();
    // Both channel key columns go to the two-graph grid rows, and both graphs draw their grid on
    // those same rows, so keys and lines stay aligned.
    keys.placeChannelKeys(1, kGridRowsBoth);
    keys.placeChannelKeys(2, kGridRowsBoth);
    for (ovkFrameFft* g : {ch1Graph, ch2Graph})
        g->setGridLines(kGridRowsBoth[0], kGridRowsBoth[1], kGridRowsBoth[2], kGridRowsBoth[3],
                        kGridRowsBoth[4]);
    xPage = 0;
    // -1 means no memory is chosen; setMemoryUsed ignores the instrument's flags until one is.
    memoryRoad->setMemoryIndex(-1);
    setBackgroundPicture(ui.pushButtonMem, QStringLiteral("008.bmp"));
    // Clears any pending setup close so pollSetupDialog does not act on a dialog opened before the
    // reset.
    setupPending = PendingDialog();
    connectExtraClicks();
    setStartPictures();

    // The subtract/sum graph gets its size and plot area here; the SubSum click sets the same
    // geometry again each time that view opens.
    subSumGraph->setGeometry(0, 0, 320, 228);
    subSumGraph->setPlotArea(2, 0, kSharedGraphWidth, 228);
    subSumGraph->setActive(false);
    running = false;
    // The page keys name the first page's edges from the start, before any status report.
    applyXPage(xPage, setup[FftFreqRange], ch1Cursor, ch2Cursor);
    // The memory list is read last, after the memory index and the Mem key picture have been
    // reset.
    memoryRoad->readMemoryList();
}

void ovkFormFft::connectExtraClicks() {
    connectAxisKeyClicks(this, spectrumAxisWidgets(ui), &ovkFormFft::on_pushButtonCh1YMax_clicked,
                         &ovkFormFft::on_pushButtonCh1YMin_clicked, &ovkFormFft::on_pushButtonCh2YMax_clicked,
                         &ovkFormFft::on_pushButtonCh2YMin_clicked, &ovkFormFft::on_Region2_clicked);
}

void ovkFormFft::setStartPictures() {
    // Pairs each widget with its start picture. The loop sets them all, and then the channel icons
    // follow the current InputSource and channel enables.
    const std::pair<QWidget*, const char*> backgrounds[] = {
        {ui.widgetCh1, "001.bmp"},
        {ui.widgetCh2, "001.bmp"},
        {ui.widgetCh3, "1002.bmp"},
        {ui.pushButtonSet, "025.bmp"},
        {ui.pushButtonFile, "026.bmp"},
        {ui.pushButtonSubSum, "076.bmp"},
        {ui.pushButtonOp, "012.bmp"},
        {ui.pushButtonSG, "015.bmp"},
        {ui.pushButtonMute, "022.bmp"},
        {ui.pushButtonSGdBUp, "006.bmp"},
        {ui.pushButtonSGFreqUp, "006.bmp"},
        {ui.pushButtonMemUp, "006.bmp"},
        {ui.pushButtonRangeUp, "006.bmp"},
        {ui.pushButtonSGdBDown, "004.bmp"},
        {ui.pushButtonSGFreqDown, "004.bmp"},
        {ui.pushButtonMemDown, "004.bmp"},
        {ui.pushButtonRangeDown, "004.bmp"},
    };
    for (const auto& [widget, picture] : backgrounds)
        setBackgroundPicture(widget, QString::fromLatin1(picture));
    showChannelIcons(setup[FftInputSource], ch1Enable, ch2Enable);
}

SpectrumAxisKeys ovkFormFft::axisKeys() const {
    // Builds a new key set over the same ui widgets on each call, with the FFT offsets and the
    // flat range style.
    return SpectrumAxisKeys(spectrumAxisWidgets(ui), {kFftAxisKeyOffsets, kFftFlatRangeStyle});
}

// ---- the opener ---------------------------------------------------------------------------

void ovkFormFft::setDeviceSettings(int InputSource, int Unit, int FreqRange, int Weighting, int ResTime,
                                   int PeakHold, int FreqDetect, int SubSum) {
    // Packs the reported values in FftSettingIndex order so that one loop can check and store each
    // of them.
    const int values[kFftSettingCount] = {InputSource, Unit,     FreqRange,  Weighting,
                                          ResTime,     PeakHold, FreqDetect, SubSum};
    // Stored as reported, as the setup dialog's Ok stores its choices: the appliers and the page
    // and range texts skip a value without a choice, and an untouched Ok sends it back, never
    // the value shown before.
    for (int s = 0; s < kFftSettingCount; ++s) {
        if (!fftOptionValid(s, values[s]))
            qDebug("FFT setting %s = %d has no choice: its labels stay", fftSettings[s].key, values[s]);
        setup[s] = values[s];
    }
}

void ovkFormFft::setDeviceStatus(int micRange, int lineRange, bool ch1, bool ch2, int FreqPage, int Ch1Freq,
                                 int Ch2Freq) {
    // The ranges are stored before applyYRange, which picks the one that matches the current
    // InputSource.
    MicRange = micRange;
    LineRange = lineRange;
    applyYRange();
    ch1Enable = ch1;
    ch2Enable = ch2;
    ch1Cursor = Ch1Freq;
    // Cursor columns go to the graphs unchecked; a value outside 0..319 shows as no cursor in the
    // frequency text.
    ch1Graph->setCursorColumn(0, Ch1Freq, 0);
    ch2Cursor = Ch2Freq;
    ch2Graph->setCursorColumn(0, Ch2Freq, 0);
    // An invalid page is refused but applyXPage still runs, so the labels follow the new cursors
    // on the page already held.
    if (fftValidPage(FreqPage))
        xPage = FreqPage;
    else
        qDebug("FFT page %d out of range: keeping %d", FreqPage, xPage);
    applyXPage(xPage, setup[FftFreqRange], ch1Cursor, ch2Cursor);
}

void ovkFormFft::setSGState(int waveform, int status, int filterMode, int frequency, int level) {
    strip->setState(waveform, status, filterMode, frequency, level);
}

void ovkFormFft::applySettings() {
    // Redraws everything from the stored settings, then lays out the channel view's widgets, title
    // and regions.
    applySettingsToScreen();
    showChannelView();
}

void ovkFormFft::enterScreen() {
    setSGOn(false);
    blackenChannelBoxes();
    applyChannelLayout(2, ch2Enable);
    applyChannelLayout(1, ch1Enable);
    showChannelIcons(setup[FftInputSource], ch1Enable, ch2Enable);
    setRunning(false);
    if (topBar.ret != nullptr) topBar.ret->setStyleSheet(QString());
}

// ---- roles --------------------------------------------------------------------------------

void ovkFormFft::leaveScreen() {
    // yRange is written under the key of the input shown (MicRange for input 0, LineRange
    // otherwise); the other key keeps what the file held.
    iniFile->setInt("Fft", setup[FftInputSource] == 0 ? "MicRange" : "LineRange", yRange);
    iniFile->setInt("Fft", "Ch1Enable", ch1Enable ? 1 : 0);
    iniFile->setInt("Fft", "Ch2Enable", ch2Enable ? 1 : 0);
    iniFile->setInt("Fft", "Ch1Freq", ch1Cursor);
    iniFile->setInt("Fft", "Ch2Freq", ch2Cursor);
    iniFile->setInt("Fft", "FreqPage", xPage);
    strip->setOn(false); // [SG] Status=1, the Mute picture and the panel's status row
    // save() and saveSettings() report success as 1; any other value is only traced, and leaving
    // goes on.
    if (iniFile->save() != 1) qDebug("FFT settings not saved to %s", kSettingsPath);
    if (sgDialog->saveSettings() != 1) qDebug("FFT generator settings not saved to %s", kSettingsPath);
    setRunning(false);
    ch1Graph->resetLevels();
    ch2Graph->resetLevels();
    memoryRoad->cancelWait(); // a File key still waiting has nothing left to show the dialog over
}

int ovkFormFft::goBack() {
    int v = 0;
    // While a stored result is shown, the memory road decides the step back from viewStack;
    // otherwise the last view saved is popped. -1 tells the caller there is nowhere to go back to
    // in this screen.
    if (memoryRoad->isShowingStored()) {
        if (!memoryRoad->stepBack(viewStack, &v)) return -1;
    } else {
        if (viewStack.isEmpty()) return -1;
        v = viewStack.takeLast();
    }
    showView(v);
    return 0;
}

int ovkFormFft::isAnyDialogVisible() {
    // The overwrite question is not counted: the main window's clip-clearing tick goes on.
    return setupDialog->isVisible() || sgDialog->isVisible() || memoryRoad->isFileDialogVisible() ? 1 : 0;
}

int ovkFormFft::reloadSettings() {
    return iniFile->reload();
}

void ovkFormFft::updateRegions(int v, bool ch1, bool ch2) {
    // Only views 0 and 1 have region maps, so any other view writes none. The channel map depends
    // on which channels are enabled.
    if (v == 0)
        writeRegions(&spectrumChannelRegions(ch1, ch2));
    else if (v == 1)
        writeRegions(&spectrumTallRegions());
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormFft::setCh1Caption(const char* text) {
    ch1Graph->setCaption(text);
}

void ovkFormFft::setCh2Caption(const char* text) {
    ch2Graph->setCaption(text);
}

void ovkFormFft::paintChannels(int which) {
    // While the subtract/sum graph is visible, it alone is painted, whatever which asks for.
    // Otherwise which 0 paints channel 1, 3 paints both, and any other value paints channel 2.
    if (subSumGraph->isVisible()) {
        subSumGraph->paint();
        return;
    }
    if (which == 0 || which == 3) ch1Graph->paint();
    if (which != 0) ch2Graph->paint();
}

void ovkFormFft::setCh1dBText(const QString& text) {
    ui.labelCh1dB->setText(text);
}
void ovkFormFft::setCh2dBText(const QString& text) {
    ui.labelCh2dB->setText(text);
}
void ovkFormFft::setCh1FreqText(const QString& text) {
    ui.labelCh1Freq->setText(text);
}
void ovkFormFft::setCh2FreqText(const QString& text) {
    ui.labelCh2Freq->setText(text);
}
void ovkFormFft::setSubSumdBText(const QString& text) {
    ui.labelSubSumdB->setText(text);
}
void ovkFormFft::setSubSumFreqText(const QString& text) {
    ui.labelSubSumFreq->setText(text);
}

void ovkFormFft::setGraphPage(int page) {
    // stackedWidget_2 has only pages 0 and 1; anything else is traced and ignored.
    if (!fftValidPage(page)) {
        qDebug("FFT graph page %d ignored", page);
        return;
    }
    ui.stackedWidget_2->setCurrentIndex(page);
}

void ovkFormFft::setSGFreqText(const QString& text) {
    strip->setFrequencyText(text);
}

void ovkFormFft::applySGDeviceSettings(const char* fields) {
    strip->applyDeviceSettings(fields);
}

void ovkFormFft::setMemoryState(int index, int recall) {
    memoryRoad->setMemoryIndex(index);
    // Any recall value other than 1 is taken as 0.
    recallMode = recall == 1 ? 1 : 0;
}

void ovkFormFft::setMemoryUsed(const bool flags[kMemoryCount]) {
    // With no memory chosen the report's flags are not kept. Otherwise they replace the
    // window's whole: a mark of the PC's alone would answer a question the instrument never
    // asked.
    if (memoryRoad->memoryIndex() == -1 || flags == nullptr) return;
    // Reached only with a memory chosen and flags given. After the replace, showMemoryKey redraws
    // the Mem key from the new marks.
    memoryRoad->replaceUsed(flags);
    memoryRoad->showMemoryKey();
}

int ovkFormFft::memoryIndex() const {
    return memoryRoad->memoryIndex();
}

bool ovkFormFft::isMemoryUsed(int n) const {
    return memoryRoad->isMemoryUsed(n);
}

void ovkFormFft::fileList(int kind, int count) {
    memoryRoad->fileList(kind, count);
}

void ovkFormFft::on_pushButtonFile_clicked() {
    memoryRoad->fileKey();
}

void ovkFormFft::on_pushButtonMem_clicked() {
    memoryRoad->memKey();
}

void ovkFormFft::on_pushButtonMemUp_clicked() {
    memoryRoad->memUp();
}

void ovkFormFft::on_pushButtonMemDown_clicked() {
    memoryRoad->memDown();
}

// ---- the refresh tick ---------------------------------------------------------------------

void ovkFormFft::paint() {
    // Each tick first checks the setup dialog, then the file dialog, then the overwrite question.
    // The graphs are reactivated here only when the strip's poll returns true.
    pollSetupDialog();
    memoryRoad->pollFileDialog();
    memoryRoad->pollOverwritePrompt();
    if (strip->pollPanel()) reactivateGraphs();
}

// ---- setup road ---------------------------------------------------------------------------

void ovkFormFft::on_pushButtonSet_clicked() {
    // The graphs stop while the dialog is open; pollSetupDialog reactivates them once it closes,
    // whether accepted or not.
    deactivateGraphs();
    // The dialog starts from the window's values, so an Ok with no change sends these same values
    // back.
    setupDialog->loadValues(setup);
    showDialog(setupDialog);
    // Marks the dialog as waiting, so that pollSetupDialog acts on its close.
    setupPending.raise();
    reportRegion(5);
}

void ovkFormFft::pollSetupDialog() {
    // Nothing happens until setupPending reports the dialog closed.
    if (!setupPending.takeClosed(setupDialog)) return;
    if (setupDialog->isAccepted()) {
        // A choice, or the value a list had no row for, as the window handed it.
        setup = setupDialog->chosenValues();
        // The whole set of eight settings is sent in one link command before the screen follows
        // it.
        sendLinkInts(kFftMode, FftCmdSetup, setup.value, kFftSettingCount);
        applySettingsToScreen();
        applyYRange();
        // The channel view's layout is redrawn only when it is the view shown.
        if (view == 0) showChannelView();
    }
    reactivateGraphs();
}

void ovkFormFft::storeSetupKeys() {
    // Uses the settings file's keys (fftSettings), not the result file's. FftMemories calls this
    // after applying a stored result.
    for (int s = 0; s < kFftSettingCount; ++s)
        iniFile->setInt("Setup", fftSettings[s].key, setup[s]);
}

void ovkFormFft::applySettingsToScreen() {
    // Each applier checks its own value, so a setting without a choice leaves only its own part of
    // the screen unchanged.
    applyInputSource(setup[FftInputSource]);
    applyUnit(setup[FftUnit]);
    applyFrequencyRange(setup[FftFreqRange]);
    applyWeighting(setup[FftWeighting]);
    applyResponseTime(setup[FftResTime]);
    applyPeakHold(setup[FftPeakHold]);
    applyFrequencyDetect(setup[FftFreqDetect]);
    applySubSumType(setup[FftSubSum]);
}

void ovkFormFft::applyInputSource(int value) {
    if (!fftOptionValid(FftInputSource, value)) return;
    showChannelIcons(value, ch1Enable, ch2Enable);
    ch1Graph->setInputSource(value);
    ch2Graph->setInputSource(value);
}

void ovkFormFft::applyUnit(int value) {
    if (!fftOptionValid(FftUnit, value)) return;
    axisKeys().showUnit(value);
    // Readings show 3 decimals for dB SPL and 1 for the other units; showCursorReadouts uses this
    // value.
    dBDecimals = fftReadoutDecimals(value);
    ch1Graph->setUnit(value);
    ch2Graph->setUnit(value);
}

void ovkFormFft::applyFrequencyRange(int value) {
    if (!fftOptionValid(FftFreqRange, value)) return;
    ui.lineEditRange->setText(fftRangeText(value));
    // The frequency labels use the current page and cursors, so a range change relabels them at
    // once.
    ui.labelCh1Freq->setText(fftFrequencyText(xPage, value, ch1Cursor));
    ui.labelCh2Freq->setText(fftFrequencyText(xPage, value, ch2Cursor));
    ch1Graph->setFrequencyRange(value);
    ch2Graph->setFrequencyRange(value);
}

void ovkFormFft::applyWeighting(int value) {
    if (!fftOptionValid(FftWeighting, value)) return;
    readoutBoxes().showWeighting(value);
    ch1Graph->setWeighting(value);
    ch2Graph->setWeighting(value);
}

void ovkFormFft::applyResponseTime(int value) {
    if (!fftOptionValid(FftResTime, value)) return;
    ch1Graph->setResponseTime(value);
    ch2Graph->setResponseTime(value);
}

void ovkFormFft::applyPeakHold(int value) {
    if (!fftOptionValid(FftPeakHold, value)) return;
    readoutBoxes().showPeakHold(value);
    ch1Graph->setPeakHold(value);
    ch2Graph->setPeakHold(value);
}

void ovkFormFft::applyFrequencyDetect(int value) {
    if (!fftOptionValid(FftFreqDetect, value)) return;
    ch1Graph->setFrequencyDetect(value);
    ch2Graph->setFrequencyDetect(value);
}

void ovkFormFft::applySubSumType(int value) {
    if (!fftOptionValid(FftSubSum, value)) return;
    setBackgroundPicture(ui.pushButtonSubSum, QString::fromLatin1(kSubSumPictures[value]));
    ch1Graph->setSubSumType(value);
    ch2Graph->setSubSumType(value);
    subSumGraph->setSubSumType(value);
}

// ---- views and axes -----------------------------------------------------------------------

void ovkFormFft::setTitle(int v, const QString& name) {
    // With recallMode 1 the title carries the stored result's name; otherwise view 0 shows no
    // title at all.
    if (mainModeLabel != nullptr)
        mainModeLabel->setText(fftTitleText(v, setup[FftSubSum], recallMode == 1, name));
}

void ovkFormFft::relabelChannelAxes() {
    axisKeys().showChannelScale(setup[FftUnit], setup[FftInputSource], yRange);
}

void ovkFormFft::relabelSubSumAxis() {
    axisKeys().showSubSumScale(setup[FftUnit], setup[FftInputSource], yRange);
}

void ovkFormFft::showChannelView() {
    relabelChannelAxes(); // the range keys raised
    ui.stackedWidget->setCurrentIndex(0);
    // The channel view shows the memory, range, set and file keys that the subtract/sum view
    // hides; the SubSum key shows here as well.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.pushButtonMemDown, ui.pushButtonMemUp, ui.pushButtonMem, ui.pushButtonSubSum,
             ui.pushButtonRangeDown, ui.pushButtonRangeUp, ui.lineEditRange, ui.labelRange,
             ui.pushButtonCh1YLabel, ui.pushButtonSet, ui.pushButtonFile})
        w->show();
    showChannelIcons(setup[FftInputSource], ch1Enable, ch2Enable);
    setTitle(view, titleName);
    ui.stackedWidget_2->setCurrentIndex(0);
    updateRegions(0, ch1Enable, ch2Enable);
}

void ovkFormFft::showSubSumView() {
    // The range keys go flat because in this view yRangeKey sends its command but leaves the scale
    // alone.
    axisKeys().setRangeKeysFlat(true);
    ui.stackedWidget->setCurrentIndex(1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.pushButtonMemDown, ui.pushButtonMemUp, ui.pushButtonMem, ui.pushButtonRangeDown,
             ui.pushButtonRangeUp, ui.lineEditRange, ui.labelRange, ui.pushButtonCh1YLabel, ui.pushButtonSet,
             ui.pushButtonFile})
        w->hide();
    // Both channels take part in the difference or sum, whatever is shown in the other view.
    showChannelIcons(setup[FftInputSource], true, true);
    setTitle(view, titleName);
    ui.stackedWidget_2->setCurrentIndex(1);
    readoutBoxes().showChannelLevelsGreen();
    updateRegions(1, ch1Enable, ch2Enable);
}

void ovkFormFft::on_pushButtonSubSum_clicked() {
    sendCommand(kFftMode, FftCmdSubSum);
    reportRegion(5);
    // Pressing the key again in the subtract/sum view goes back instead; the command is sent
    // either way.
    if (view == 1) {
        goBack();
        return;
    }
    // While a stored result is shown, the view goes on recallStack, otherwise on viewStack. Only
    // the live path passes the last clip state to the subtract/sum graph.
    if (recallMode == 1) {
        recallStack.append(view);
    } else {
        viewStack.append(view);
        subSumGraph->setClipIndicator(clip.lastState());
    }
    view = 1;
    // The subtract/sum graph starts from the channel graphs' current levels, copied into local
    // arrays of kFftBinCount entries each.
    double ch1[kFftBinCount];
    double ch2[kFftBinCount];
    ch1Graph->levels(ch1);
    ch2Graph->levels(ch2);
    subSumGraph->setLevels(ch1, ch2);
    subSumGraph->setActive(true);
    subSumGraph->setGeometry(0, 0, 320, 228);
    // The grid and the key rows use the same kSubSumGridRows, so the keys line up with the lines.
    subSumGraph->setGridLines(kSubSumGridRows);
    axisKeys().placeSubSumKeys(kSubSumGridRows);
    subSumGraph->setYRange(setup[FftUnit], yRange);
    ch1Graph->setActive(false);
    ch2Graph->setActive(false);
    showSubSumView();
    relabelSubSumAxis();
    // The graph's container goes black behind it; update() draws the new view once.
    setBackgroundColour(ui.widgetCh3, QColor(0, 0, 0));
    // The subtract/sum cursor sits on the channels' column only when both cursors agree, otherwise
    // on column 0. Example: cursors 40 and 40 give 40; 40 and -1 give 0.
    subSumGraph->setCursorColumn(0, ch1Cursor == ch2Cursor ? ch1Cursor : 0, 0);
}

void ovkFormFft::showView(int v) {
    // View 0 puts both graphs back in centre mode 0 with the current unit and Y range before the
    // layout; view 1 switches them to centre mode 1. Any other value is traced and changes
    // nothing.
    if (v == 0) {
        view = 0;
        subSumGraph->setActive(false);
        for (ovkFrameFft* g : {ch1Graph, ch2Graph}) {
            g->setCentreMode(0);
            g->setYRange(setup[FftUnit], yRange);
        }
        showChannelView();
        readoutBoxes().showPeakHold(setup[FftPeakHold]);
        blackenChannelBoxes();
        applyChannelLayout(2, ch2Enable);
        applyChannelLayout(1, ch1Enable);
        showCursorReadouts();
    } else if (v == 1) {
        view = 1;
        ch1Graph->setCentreMode(1);
        ch2Graph->setCentreMode(1);
        showSubSumView();
    } else {
        qDebug("FFT view %d: nothing to show", v);
    }
}

void ovkFormFft::showCursorReadouts() {
    const int range = setup[FftFreqRange];
    double level = kAbsentValue;
    // cursorReading writes through both pointers, so the window's cursor and the level come from
    // the graph. The frequency text then uses that cursor.
    ch1Graph->cursorReading(&ch1Cursor, &level);
    readoutBoxes().showReading(1, level, dBDecimals, fftFrequencyText(xPage, range, ch1Cursor));
    ch2Graph->cursorReading(&ch2Cursor, &level);
    readoutBoxes().showReading(2, level, dBDecimals, fftFrequencyText(xPage, range, ch2Cursor));
}

void ovkFormFft::yRangeKey(int code, bool down) {
    sendCommand(kFftMode, code);
    if (view != 0) return; // the subtract/sum view's scale does not follow the range keys
    const int before = yRange;
    // steppedRangeIndex steps within the current input's limits. An unchanged index leaves the
    // graphs and the stored ranges alone, but the view is still redrawn.
    yRange = steppedRangeIndex(yRange, down, setup[FftInputSource]);
    if (yRange != before) {
        ch1Graph->setYRange(setup[FftUnit], yRange);
        ch2Graph->setYRange(setup[FftUnit], yRange);
        (setup[FftInputSource] == 0 ? MicRange : LineRange) = yRange;
    }
    showChannelView();
    reportRegion(2);
}

void ovkFormFft::applyYRange() {
    // pickRangeIndex picks MicRange or LineRange by InputSource into yRange. When it answers
    // false, nothing here changes, not even the page keys.
    if (!pickRangeIndex(MicRange, LineRange, setup[FftInputSource], &yRange)) return;
    ch1Graph->setYRange(setup[FftUnit], yRange);
    ch2Graph->setYRange(setup[FftUnit], yRange);
    refreshXPageKeys();
}

void ovkFormFft::pageKey(int code, int page, bool subSumStrip) {
    sendCommand(kFftMode, code);
    xPage = page;
    // The screen shows the new page's edges at once, its columns when its packets arrive.
    const bool channels = view == 0;
    // In the subtract/sum view both columns are subSumCursor, so both frequency labels show its
    // frequency.
    applyXPage(xPage, setup[FftFreqRange], channels ? ch1Cursor : subSumCursor,
               channels ? ch2Cursor : subSumCursor);
    // The region reported is 4 only from the channel strip with channel 1 off and channel 2 on,
    // and 3 in every other case.
    reportRegion(!subSumStrip && !ch1Enable && ch2Enable ? 4 : 3);
}

void ovkFormFft::refreshXPageKeys() {
    showPageKeys(xPage, setup[FftFreqRange]);
}

void ovkFormFft::showPageKeys(int page, int range) {
    // Both keys name the edges of the page shown; the key of that page is the lit one.
    const bool first = page == 0;
    // Page 0 lights the left keys and page 1 the right ones. Both keys of each side get the same
    // text and style.
    const QString leftStyle = QString::fromLatin1(first ? kPageKeyActiveStyle : kPageKeyInactiveStyle);
    const QString rightStyle = QString::fromLatin1(first ? kPageKeyInactiveStyle : kPageKeyActiveStyle);
    for (QPushButton* key : {ui.pushButtonXPage1, ui.pushButtonXPage1_2}) {
        // Example: range 0, page 0 gives left "46.9Hz" and right "15.0KHz".
        key->setText(fftPageKeyText(page, range, false));
        key->setStyleSheet(leftStyle);
    }
    for (QPushButton* key : {ui.pushButtonXPage2, ui.pushButtonXPage2_2}) {
        key->setText(fftPageKeyText(page, range, true));
        key->setStyleSheet(rightStyle);
    }
}

void ovkFormFft::applyXPage(int page, int range, int ch1Column, int ch2Column) {
    // page and range are not checked here; fftPageKeyText and fftFrequencyText answer empty or " "
    // for bad values.
    showPageKeys(page, range);
    // All three graphs switch page together, so their columns stay on the same bins.
    ch1Graph->setPage(page);
    ch2Graph->setPage(page);
    subSumGraph->setPage(page);
    ui.labelCh1Freq->setText(fftFrequencyText(page, range, ch1Column));
    ui.labelCh2Freq->setText(fftFrequencyText(page, range, ch2Column));
    ui.labelSubSumFreq->setText(fftFrequencyText(page, range, ch2Column));
}

void ovkFormFft::rangeKey(bool down) {
    sendCommand(kFftMode, down ? FftCmdRangeDown : FftCmdRangeUp);
    // From the range shown: the dialog's Ok and the instrument's settings change it too.
    int& range = setup[FftFreqRange];
    const int before = range;
    // Down moves toward the narrowest span (12) and up toward the widest (0), stopping at the
    // ends. The command is sent even at an end.
    if (down && range + 1 < kFftRangeCount)
        ++range;
    else if (!down && range > 0)
        --range;
    // The range is written to [Setup] FreqRange even when unchanged. The screen is relabelled only
    // when it changed, but the page keys always refresh.
    iniFile->setInt("Setup", "FreqRange", range);
    if (range != before) applyFrequencyRange(range);
    refreshXPageKeys();
    reportRegion(5);
}
