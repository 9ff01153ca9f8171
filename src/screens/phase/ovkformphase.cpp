/*
 * The phase screen built on MeasureWindow: the constructor places the plot in the first channel's
 * host, makes the setup dialog, hands Set, Op and the generator strip to the frame and writes the
 * no-reading dashes into every readout. Packets write label texts straight away, while each
 * refresh tick reads the plot's frequency, level and phase readouts and rewrites a label only when
 * its value changed since the previous tick. Range and zoom keys send their command first and then
 * adjust the local index. The setup dialog's result is sent as three ints and then applied to the
 * plot and labels.
 */
#include "screens/phase/ovkformphase.h"

#include "screens/common/linkcommand.h"
#include "screens/measure/measureoptions.h"
#include "screens/phase/ovkformphasesetup.h"
#include "screens/phase/ovkframephase.h"
#include "screens/phase/phasecommands.h"
#include "screens/phase/phaseplot.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>

namespace {

// Nothing gives the strip's level and frequency a value before the instrument's first
// generator report (the SG key's start picture is Sine's).
constexpr GeneratorStripConfig kPhaseStrip = stripWithoutStartValues(
    measureStripConfig(kPhaseMode,
                       {PhaseCmdSgKey, PhaseCmdSgSettings, PhaseCmdMute, PhaseCmdSgLevelUp,
                        PhaseCmdSgLevelDown, PhaseCmdSgFreqUp, PhaseCmdSgFreqDown},
                       sgMuteSmallIcons),
    SgSine);

constexpr MeasureScreenConfig kPhaseConfig{
    kPhaseMode,
    kPhaseSettingsPath,
    "Phase",
    30,
    PhaseCmdOp,
    {"012.bmp", "013.bmp"},
    false,                // setActive writes no traces
    false,                // the range keys act whether or not the screen runs
    false,                // the plot, not the frame, decides what repaints before a dialog
    kMeterLayoutGeometry, // not used: the phase screen has one layout
    kPhaseStrip,
};

// The plot's place: the screen region its clip indicators are laid out by.
constexpr int kPlotRegion[4] = {23, 26, 325, 242};

// Both the start text of every readout and the text for a value equal to its absent marker.
const QString kNoReading = QStringLiteral("- - -");

// `value` when it is one of `count` choices, else `kept` (traced).
int choice(const char* what, int value, int count, int kept) {
    // E.g. choice("Unit", 5, 4, 1): 5 is not below 4, so the trace is written and 1 is kept; -1
    // likewise keeps 1.
    if (value >= 0 && value < count) return value;
    qDebug("Phase %s %d out of range: keeping %d", what, value, kept);
    return kept;
}

QString readoutText(double value, double absent) {
    // Exact equality against the marker; any other value gets one decimal, so 1000.04 shows as
    // "1000.0".
    return value == absent ? kNoReading : QString::number(value, 'f', 1);
}

} // namespace

ovkFormPhase::ovkFormPhase(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : MeasureWindow(parent, flags, topBar, kPhaseConfig), shownFreq{ovkFramePhase::kAbsentLevel,
                                                                    ovkFramePhase::kAbsentLevel},
      shownLevel{ovkFramePhase::kAbsentLevel, ovkFramePhase::kAbsentLevel},
      shownPhase(int(ovkFramePhase::kAbsentPhase)) {
    ui.setupUi(this);
    plot = new ovkFramePhase(ui.widgetChanel1, "", kPlotRegion[0], kPlotRegion[1], kPlotRegion[2],
                             kPlotRegion[3]);
    setup = new ovkFormPhaseSetup(this, {}, settings());

    MeasureFrameWidgets w;
    w.set = ui.pushButtonSet;
    w.op = ui.pushButtonOp;
    w.strip = GeneratorStripWidgets::of(ui);
    attachFrame(w, nullptr, nullptr, setup);

    // What the instrument sends is shown as it stands, never read as markup.
    for (QLabel* label : {ui.labelCh1dB, ui.labelCh2dB, ui.labelCh1Freq, ui.labelCh2Freq})
        label->setTextFormat(Qt::PlainText);
    // The dashes match the absent values the shown arrays start with, so the first tick writes
    // nothing until the plot's readouts differ from them.
    for (QLabel* label : {ui.labelCh1dB, ui.labelCh2dB, ui.labelCh1Freq, ui.labelCh2Freq})
        label->setText(kNoReading);
    ui.lineEditPhase->setText(kNoReading);
}

ovkFormPhase::~ovkFormPhase() = default;

// ---- opening and leaving ------------------------------------------------------------------

void ovkFormPhase::initialize() {
    MeasureWindow::initialize();
    // Both gauges start at step 0; setDeviceStatus later replaces them with the instrument's
    // steps.
    showZoom(1, 0);
    showZoom(2, 0);
}

void ovkFormPhase::setupPictures() {
    setBackgroundPicture(ui.widgetChanel, QStringLiteral("1001.bmp"));
    setBackgroundPicture(ui.pushButtonRangeUp, QStringLiteral("006.bmp"));
    setBackgroundPicture(ui.pushButtonRangeDown, QStringLiteral("004.bmp"));
    setBackgroundPicture(ui.pushButtonCh1Up, QStringLiteral("627.bmp"));
    setBackgroundPicture(ui.pushButtonCh2Up, QStringLiteral("627.bmp"));
    setBackgroundPicture(ui.pushButtonCh1Down, QStringLiteral("626.bmp"));
    setBackgroundPicture(ui.pushButtonCh2Down, QStringLiteral("626.bmp"));
    MeasureWindow::setupPictures();
}

void ovkFormPhase::enterScreen() {
    MeasureWindow::enterScreen();
    // The plot host's black background is set by the next paint tick, not here.
    backgroundPending = true;
    if (topBar.ret != nullptr) topBar.ret->setStyleSheet(QString());
}

void ovkFormPhase::leaveScreen() {
    MeasureWindow::leaveScreen();
    plot->resetReadouts();
}

// ---- the opener's values ------------------------------------------------------------------

void ovkFormPhase::setDeviceSettings(int InputSource, int Unit, int ResTime) {
    Q_UNUSED(ResTime);
    // Out-of-list values keep the current choice, so the plot and labels are never given a bad
    // index.
    inputSource = choice("InputSource", InputSource, kMeasureInputSources, inputSource);
    unit = choice("Unit", Unit, kMeasureUnits, unit);
    applySettings();
}

void ovkFormPhase::setDeviceStatus(int range, int zoomCh1, int zoomCh2) {
    setRangeIndex(range);
    for (int ch : {1, 2}) {
        const int step = ch == 1 ? zoomCh1 : zoomCh2;
        const int shown = phaseClampZoom(step);
        // The gauge shows the clamped step, e.g. a step of 12 is traced and shown as 9 under the
        // 0..9 limit.
        if (shown != step) qDebug("Phase zoom step %d of channel %d taken as %d", step, ch, shown);
        showZoom(ch, shown);
    }
}

void ovkFormPhase::applySettings() {
    plot->setInputSource(inputSource);
    showChannelIcons(inputSource, true, true);
    // unit indexes the name table directly; setDeviceSettings keeps it inside kMeasureUnits, while
    // applySetupResult takes the dialog's value as it is.
    const QString name = QString::fromLatin1(meterSetupUnitNames[unit]);
    ui.labelCh1Unit->setText(name);
    ui.labelCh2Unit->setText(name);
}

void ovkFormPhase::applySetupResult() {
    inputSource = setup->inputSource();
    unit = setup->unit();
    // Sent in the order input source, unit, response time; the response time goes to the
    // instrument and is not stored in the window.
    const int32_t values[3] = {inputSource, unit, setup->rowValue(ovkFormPhaseSetup::RowResTime)};
    sendLinkInts(kPhaseMode, PhaseCmdSetup, values, 3);
    applySettings();
    // The current range is applied again, so it is checked against the list of the input source
    // that may just have changed.
    setRangeIndex(rangeIndex);
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormPhase::setCh1dBText(const QString& text) {
    // Packet texts are written at once; the refresh tick overwrites a label only when the plot's
    // own readout changes.
    ui.labelCh1dB->setText(text);
}

void ovkFormPhase::setCh2dBText(const QString& text) {
    ui.labelCh2dB->setText(text);
}

void ovkFormPhase::setCh1FreqText(const QString& text) {
    ui.labelCh1Freq->setText(text);
}

void ovkFormPhase::setCh2FreqText(const QString& text) {
    ui.labelCh2Freq->setText(text);
}

void ovkFormPhase::setPhaseText(const QString& text) {
    ui.lineEditPhase->setText(text);
}

void ovkFormPhase::setRangeText(const QString& text) {
    ui.lineEditRange->setText(text);
}

void ovkFormPhase::setPlotData(const char* bytes, int n) {
    plot->setPlotData(bytes, n);
}

// ---- keys ---------------------------------------------------------------------------------

void ovkFormPhase::on_pushButtonRangeUp_clicked() {
    // The command is sent even at the end of the range. Up lowers the index toward 0, e.g. index 0
    // stays 0.
    sendLinkCommand(kPhaseMode, PhaseCmdRangeUp);
    if (rangeIndex > 0) --rangeIndex;
    reportRegion(5);
}

void ovkFormPhase::on_pushButtonRangeDown_clicked() {
    sendLinkCommand(kPhaseMode, PhaseCmdRangeDown);
    // Down raises the index up to measureRangeLimit for the current input source.
    if (rangeIndex < measureRangeLimit(inputSource)) ++rangeIndex;
    reportRegion(5);
}

void ovkFormPhase::zoomKey(int channel, bool up) {
    const int code = channel == 1 ? (up ? PhaseCmdCh1ZoomUp : PhaseCmdCh1ZoomDown)
                                  : (up ? PhaseCmdCh2ZoomUp : PhaseCmdCh2ZoomDown);
    sendLinkCommand(kPhaseMode, code);
    // While the screen holds the step stays: the instrument zooms only a running figure.
    const int step = zoomStep(channel);
    // E.g. running at step 3 going up takes phaseZoomStep(3, true); while held the step stays 3
    // and neither settings nor gauge change.
    const int next = running ? phaseZoomStep(step, up) : step;
    if (next != step) {
        // In memory: the file gets it with the next save (Return, or the setup dialog's Ok).
        settings()->setInt("Phase", channel == 1 ? "ZoomCh1" : "ZoomCh2", next);
        showZoom(channel, next);
    }
    // Region 3 is reported even when the step did not change.
    reportRegion(3);
}

// The step is used as the stacked widget's page without a check, so callers pass clamped or
// stepped values.
void ovkFormPhase::showZoom(int channel, int step) {
    (channel == 1 ? zoomCh1Index : zoomCh2Index) = step;
    (channel == 1 ? ui.stackedWidgetCh1 : ui.stackedWidgetCh2)->setCurrentIndex(step);
}

// ---- the plot in the frame's places -------------------------------------------------------

void ovkFormPhase::layoutChannel(int channel, bool shown) {
    // One layout: both channels always show on the one plot.
    Q_UNUSED(channel);
    Q_UNUSED(shown);
}

void ovkFormPhase::setChannelsActive(bool on) {
    plot->setActive(on);
}

void ovkFormPhase::quietChannels() {
    // The generator panel lets the plot show its clip indicators once more; Set does not.
    if (sender() == generatorStrip()) plot->paint();
    // Made inactive whichever key opened the dialog; dialogClosed makes it active again.
    plot->setActive(false);
}

void ovkFormPhase::dialogClosed(QPushButton* key) {
    // The keys keep their focus here.
    Q_UNUSED(key);
    plot->setActive(true);
}

void ovkFormPhase::showClip(int value) {
    // Every clip value goes to the plot; the window keeps no copy.
    plot->setClipIndicator(value);
}

// ---- the refresh tick ---------------------------------------------------------------------

void ovkFormPhase::paint() {
    // The base tick runs first, then the readouts are compared with what was written last.
    MeasureWindow::paint();
    showFrequencyReadouts();
    showLevelReadouts();
    showPhaseReadout();
    // Runs once after each enterScreen, on the first tick that follows.
    if (backgroundPending) {
        setBackgroundColour(ui.widgetChanel1, Qt::black);
        backgroundPending = false;
    }
}

void ovkFormPhase::showFrequencyReadouts() {
    double hz[2];
    plot->frequencyReadouts(&hz[0], &hz[1]);
    showReadoutPair(hz, shownFreq, ui.labelCh1Freq, ui.labelCh2Freq);
}

void ovkFormPhase::showLevelReadouts() {
    double level[2];
    plot->levelReadouts(&level[0], &level[1]);
    showReadoutPair(level, shownLevel, ui.labelCh1dB, ui.labelCh2dB);
}

void ovkFormPhase::showReadoutPair(const double values[2], double shown[2], QLabel* ch1, QLabel* ch2) {
    QLabel* labels[2] = {ch1, ch2};
    for (int i = 0; i < 2; ++i)
        if (values[i] != shown[i]) {
            // Stored before the label is written, so an unchanged value, e.g. 50.0 against 50.0,
            // skips the write next time.
            shown[i] = values[i];
            labels[i]->setText(readoutText(values[i], ovkFramePhase::kAbsentLevel));
        }
}

void ovkFormPhase::showPhaseReadout() {
    const int degrees = plot->phaseReadout();
    // An unchanged phase, the absent one included, writes nothing.
    if (degrees == shownPhase) return;
    shownPhase = degrees;
    ui.lineEditPhase->setText(readoutText(degrees, ovkFramePhase::kAbsentPhase));
}
