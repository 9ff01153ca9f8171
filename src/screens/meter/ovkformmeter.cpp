/*
 * Builds the level meter screen on the measurement frame: the form, the two channel readouts and
 * the setup dialog are created and handed to attachFrame, and from then on the main window feeds
 * settings and packet values through the setters. Five fields hold the settings (input source,
 * unit, response time, weighting, peak hold time), and applySettings pushes them to both readouts
 * and to the weighting labels. An accepted setup dialog gives its values, which are sent as
 * command 6 and then applied. Most packet setters forward to one readout or one label.
 */
#include "screens/meter/ovkformmeter.h"

#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/measure/measureoptions.h"
#include "screens/meter/metertables.h"
#include "screens/meter/ovkformmetersetup.h"
#include "screens/meter/ovkframemeter.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>

namespace {

// Nothing gives the strip's level and frequency a value before the instrument's first
// generator report (the SG key's start picture is Sine's).
constexpr GeneratorStripConfig kMeterStrip = stripWithoutStartValues(
    measureStripConfig(kMeterMode,
                       {MeterCmdSgKey, MeterCmdSgSettings, MeterCmdMute, MeterCmdSgLevelUp,
                        MeterCmdSgLevelDown, MeterCmdSgFreqUp, MeterCmdSgFreqDown},
                       sgMuteIcons),
    SgSine);

// The fields follow MeasureScreenConfig's order: mode 5, the settings path, the "Meter" section
// written on leaving, a 30 ms paint period, Op command 3 with its stopped and running pictures,
// the three flags, the layout and the strip.
constexpr MeasureScreenConfig kMeterConfig{
    kMeterMode,
    kMeterSettingsPath,
    "Meter",
    30,
    MeterCmdOp,
    {"397.bmp", "398.bmp"},
    true, // setActive writes its traces
    true, // the readouts' range keys only send while the measurement holds
    true, // the shown readouts repaint before a dialog
    kMeterLayoutGeometry,
    kMeterStrip,
};

// Each list's length bounds the values setDeviceSettings accepts. All three lists have four
// entries, so each accepts 0..3.
constexpr int kResTimes = int(std::size(meterSetupResTimeNames));
constexpr int kWeightings = int(std::size(meterSetupWeightingNames));
constexpr int kPeakHoldTimes = int(std::size(meterSetupPeakHoldTimeNames));

// Passes the value through measureChoice with the list's length and the value to keep, tagged
// "Meter" and the field name.
int choice(const char* what, int value, int count, int kept) {
    return measureChoice("Meter", what, value, count, kept);
}

} // namespace

// The order matters: setupUi must run before the readouts are built on ui.widgetCh1 and
// ui.widgetCh2, and attachFrame needs both readouts and the setup dialog. The dialog reads the
// same settings store the base class opened.
ovkFormMeter::ovkFormMeter(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : MeasureWindow(parent, flags, topBar, kMeterConfig) {
    ui.setupUi(this);
    frameCh1 = new ovkFrameMeter(ui.widgetCh1, {}, 1, 2, 0, 320, 112);
    frameCh2 = new ovkFrameMeter(ui.widgetCh2, {}, 2, 2, 0, 320, 112);
    setup = new ovkFormMeterSetup(this, {}, settings());

    attachFrame(measureFrameWidgets(ui), frameCh1, frameCh2, setup);

    // What the instrument sends is shown as it stands, never read as markup.
    for (QLabel* label : {ui.labelCh1PdB, ui.labelCh2PdB, ui.labelCh1P2PdB, ui.labelCh2P2PdB, ui.labelPhase})
        label->setTextFormat(Qt::PlainText);
}

ovkFormMeter::~ovkFormMeter() = default;

// Both channel areas get their background before the base class sets the keys' pictures.
void ovkFormMeter::setupPictures() {
    setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
    MeasureWindow::setupPictures();
}

// ---- settings -----------------------------------------------------------------------------

void ovkFormMeter::setDeviceSettings(int InputSource, int Unit, int ResTime, int Weighting,
                                     int PeakHoldTime) {
    // Each value is checked on its own, so a bad field keeps only that setting. For example,
    // ResTime 4 keeps the current response time while the other four still change.
    inputSource = choice("InputSource", InputSource, kMeasureInputSources, inputSource);
    unit = choice("Unit", Unit, kMeasureUnits, unit);
    responseTime = choice("ResTime", ResTime, kResTimes, responseTime);
    weighting = choice("Weighting", Weighting, kWeightings, weighting);
    peakHoldTime = choice("PeakHoldTime", PeakHoldTime, kPeakHoldTimes, peakHoldTime);
    applySettings();
}

void ovkFormMeter::setDeviceStatus(int range, bool ch1, bool ch2) {
    setRangeIndex(range);
    ch1Enable = ch1;
    ch2Enable = ch2;
}

// Both readouts get the same index, because the frame keeps one rangeIndex for both channels.
void ovkFormMeter::giveRange(int range) {
    frameCh1->setRange(range);
    frameCh2->setRange(range);
}

// Pushes every stored setting to both readouts. setInputSource and setWeighting clear a readout's
// readings only when the value changes, so a repeat call with the same values keeps them.
void ovkFormMeter::applySettings() {
    frameCh1->setInputSource(inputSource);
    frameCh2->setInputSource(inputSource);
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    frameCh1->setUnit(unit);
    frameCh2->setUnit(unit);
    frameCh1->setResponseTime(responseTime);
    frameCh2->setResponseTime(responseTime);
    const QString& name = tableEntry(weightingShortNames, weighting);
    ui.labelCh1Weighting->setText(name);
    ui.labelCh2Weighting->setText(name);
    for (ovkFrameMeter* f : {frameCh1, frameCh2}) {
        f->setWeighting(weighting);
        f->setPeakHoldTime(peakHoldTime);
    }
}

// Takes the dialog's five choices, sends them and then shows them locally.
void ovkFormMeter::applySetupResult() {
    inputSource = setup->inputSource();
    unit = setup->unit();
    responseTime = setup->rowValue(ovkFormMeterSetup::RowResTime);
    weighting = setup->rowValue(ovkFormMeterSetup::RowWeighting);
    peakHoldTime = setup->rowValue(ovkFormMeterSetup::RowPeakHoldTime);
    // The array order must match the fields of command 6: input source, unit, response time,
    // weighting, peak hold time.
    const int32_t values[5] = {inputSource, unit, responseTime, weighting, peakHoldTime};
    sendLinkInts(kMeterMode, MeterCmdSetup, values, 5);
    applySettings();
    // Clamps the current index again, because the new input source may have a shorter range list.
    setRangeIndex(rangeIndex);
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormMeter::setPhaseText(const QString& text) {
    ui.labelPhase->setText(text);
}

void ovkFormMeter::setRangeButtonTexts(const char* downText, const char* upText) {
    frameCh1->setRangeButtonTexts(downText, upText);
    frameCh2->setRangeButtonTexts(downText, upText);
}

void ovkFormMeter::setCh1PdBText(const QString& text) {
    ui.labelCh1PdB->setText(text);
}

void ovkFormMeter::setCh2PdBText(const QString& text) {
    ui.labelCh2PdB->setText(text);
}

void ovkFormMeter::setCh1P2PdBText(const QString& text) {
    ui.labelCh1P2PdB->setText(text);
}

void ovkFormMeter::setCh2P2PdBText(const QString& text) {
    ui.labelCh2P2PdB->setText(text);
}

// An invalid unit is traced and dropped without touching either readout. A valid unit goes to both
// readouts, and each redraws its level text in that unit.
void ovkFormMeter::setUnit(int value) {
    if (!measureUnitValid(value)) {
        qDebug("Meter unit %d out of range: keeping %d", value, unit);
        return;
    }
    unit = value;
    frameCh1->setUnit(unit);
    frameCh2->setUnit(unit);
}

// The readout traces and ignores values outside 0..200.
void ovkFormMeter::setCh1Bar(int value) {
    frameCh1->setBar(value);
}

void ovkFormMeter::setCh2Bar(int value) {
    frameCh2->setBar(value);
}

void ovkFormMeter::setCh1Freq(double hz) {
    frameCh1->setFreq(hz);
}

void ovkFormMeter::setCh2Freq(double hz) {
    frameCh2->setFreq(hz);
}

// Inside the readout, the text is cut at its NUL or at kMeterTextSize bytes, and a bad decimals
// count keeps the previous one.
void ovkFormMeter::setCh1Rms(const char* text, double decimals) {
    frameCh1->setRms(text, decimals);
}

void ovkFormMeter::setCh2Rms(const char* text, double decimals) {
    frameCh2->setRms(text, decimals);
}

void ovkFormMeter::setCh1MaxRmsText(const QString& text) {
    frameCh1->setMaxRmsText(text);
}

void ovkFormMeter::setCh2MaxRmsText(const QString& text) {
    frameCh2->setMaxRmsText(text);
}
