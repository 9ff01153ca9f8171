/*
 * Builds the THD+N window on the shared measurement window: two readout frames, the setup dialog
 * and the strip and screen configuration. It then routes settings, setup results and packet values
 * to the frames and labels. Settings are range-checked, then go to both frames and to the unit
 * labels, and a setup result is also sent to the instrument as command 8. The window's repaint
 * first runs the shared paint, then rewrites only those readout labels whose reading changed since
 * the last write.
 */
#include "screens/thd/ovkformthd.h"

#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/measure/measureoptions.h"
#include "screens/thd/ovkformthdsetup.h"
#include "screens/thd/ovkframethd.h"
#include "screens/thd/thdtables.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

namespace {

// The generator strip of mode 4, built from this screen's own command codes and the shared mute
// icons.
constexpr GeneratorStripConfig kThdStrip =
    measureStripConfig(kThdMode,
                       {ThdCmdSgKey, ThdCmdSgSettings, ThdCmdMute, ThdCmdSgLevelUp, ThdCmdSgLevelDown,
                        ThdCmdSgFreqUp, ThdCmdSgFreqDown},
                       sgMuteIcons);

constexpr MeasureScreenConfig kThdConfig{
    kThdMode,
    kThdSettingsPath,
    "Thd",
    30,
    ThdCmdOp,
    {"397.bmp", "398.bmp"},
    false, // setActive writes no traces
    true,  // the readouts' range lock follows the run state
    true,  // the shown readouts repaint before a dialog
    kThdLayoutGeometry,
    kThdStrip,
};

// The length of the response-time list that setDeviceSettings checks ResTime against.
constexpr int kResTimes = 4;

int choice(const char* what, int value, int count, int kept) {
    return measureChoice("THD+N", what, value, count, kept);
}

} // namespace

ovkFormThd::ovkFormThd(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : MeasureWindow(parent, flags, topBar, kThdConfig) {
    ui.setupUi(this);
    // Both frames start with the short plot rectangle at (2, 0); only their channel number tells
    // them apart.
    frameCh1 = new ovkFrameThd(ui.widgetCh1, {}, 1, 2, 0, 320, 112);
    frameCh2 = new ovkFrameThd(ui.widgetCh2, {}, 2, 2, 0, 320, 112);
    setup = new ovkFormThdSetup(this, {}, settings());

    attachFrame(measureFrameWidgets(ui), frameCh1, frameCh2, setup);

    // What the instrument sends is shown as it stands, never read as markup; until it sends
    // anything the four labels say there is no reading.
    for (QLabel* label : {ui.labelCh1dB, ui.labelCh1Freq, ui.labelCh2dB, ui.labelCh2Freq}) {
        label->setTextFormat(Qt::PlainText);
        label->setText(formatReading(kAbsentValue, 0));
    }
    // These match the labels' absent text, so a label is written again only once a frame reports a
    // different reading.
    for (double& r : labelReadings)
        r = kAbsentValue;
}

ovkFormThd::~ovkFormThd() = default;

void ovkFormThd::initialize() {
    MeasureWindow::initialize();
    setRangeIndex(0);
}

void ovkFormThd::setupPictures() {
    setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
    MeasureWindow::setupPictures();
}

// ---- settings -----------------------------------------------------------------------------

void ovkFormThd::setDeviceSettings(int InputSource, int Unit, int ResTime) {
    // A value outside its count keeps the current one. ResTime is only stored here and is passed
    // neither to the frames nor to the instrument.
    inputSource = choice("InputSource", InputSource, kMeasureInputSources, inputSource);
    unit = choice("Unit", Unit, kMeasureUnits, unit);
    responseTime = choice("ResTime", ResTime, kResTimes, responseTime);
    applySettings();
}

void ovkFormThd::setDeviceStatus(int range, bool ch1, bool ch2) {
    setRangeIndex(range);
    ch1Enable = ch1;
    ch2Enable = ch2;
}

// Both channels share one range.
void ovkFormThd::giveRange(int range) {
    frameCh1->setRange(range);
    frameCh2->setRange(range);
}

void ovkFormThd::applySettings() {
    frameCh1->setInputSource(inputSource);
    frameCh2->setInputSource(inputSource);
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    const QString name = QString::fromLatin1(meterSetupUnitNames[unit]);
    ui.labelCh1Unit->setText(name);
    ui.labelCh2Unit->setText(name);
    frameCh1->setUnit(unit);
    frameCh2->setUnit(unit);
}

void ovkFormThd::applySetupResult() {
    inputSource = setup->inputSource();
    unit = setup->unit();
    // Two int32 values, input source then unit, as ThdCmdSetup expects. The range index is applied
    // again afterwards so that it is clamped to the new input's list.
    const int32_t values[2] = {inputSource, unit};
    sendLinkInts(kThdMode, ThdCmdSetup, values, 2);
    applySettings();
    setRangeIndex(rangeIndex);
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormThd::setCh1Thd(double percent) {
    frameCh1->setThd(percent);
}

void ovkFormThd::setCh2Thd(double percent) {
    frameCh2->setThd(percent);
}

void ovkFormThd::setCh1dBText(const QString& text) {
    ui.labelCh1dB->setText(text);
}

void ovkFormThd::setCh2dBText(const QString& text) {
    ui.labelCh2dB->setText(text);
}

void ovkFormThd::setCh1FreqText(const QString& text) {
    ui.labelCh1Freq->setText(text);
}

void ovkFormThd::setCh2FreqText(const QString& text) {
    ui.labelCh2Freq->setText(text);
}

// ---- refresh ------------------------------------------------------------------------------

void ovkFormThd::paintFrames() {
    // Channel 1 first, then channel 2; each frame returns at once while it is inactive.
    frameCh1->paint();
    frameCh2->paint();
}

void ovkFormThd::paint() {
    MeasureWindow::paint();
    refreshReadoutLabels();
}

void ovkFormThd::refreshReadoutLabels() {
    double readings[4];
    // getReadings fills the frequency first, so slot 0 gets channel 1's level and slot 1 its
    // frequency, matching the label order below.
    frameCh1->getReadings(readings[1], readings[0]);
    frameCh2->getReadings(readings[3], readings[2]);
    QLabel* const labels[4] = {ui.labelCh1dB, ui.labelCh1Freq, ui.labelCh2dB, ui.labelCh2Freq};
    for (int i = 0; i < 4; ++i) {
        // Unchanged readings are skipped; the first change away from -256 writes the label with
        // one decimal.
        if (thdSameValue(readings[i], labelReadings[i])) continue;
        labelReadings[i] = readings[i];
        labels[i]->setText(formatReading(readings[i], 1));
    }
}
