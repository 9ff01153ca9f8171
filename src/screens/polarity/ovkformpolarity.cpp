#include "screens/polarity/ovkformpolarity.h"

#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/measure/measureoptions.h"
#include "screens/polarity/ovkformpolaritysetup.h"
#include "screens/polarity/ovkframepolarity.h"
#include "screens/polarity/polaritytables.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>
#include <QPushButton>

#include <iterator>

namespace {

// Nothing gives the strip's level and frequency a value before the instrument's first
// generator report: it starts from the Polarity waveform with both unknown.
constexpr GeneratorStripConfig kPolarityStrip = stripWithoutStartValues(
    measureStripConfig(kPolarityMode,
                       {PolarityCmdSgKey, PolarityCmdSgSettings, PolarityCmdMute, PolarityCmdSgLevelUp,
                        PolarityCmdSgLevelDown, PolarityCmdSgFreqUp, PolarityCmdSgFreqDown},
                       sgMuteIcons),
    SgPolarity);

// The panels fill their host from its corner; one alone is twice as tall. With channel 2
// alone the band sits at 230 (layoutChannel), with channel 1 alone at 234.
constexpr MeasureLayoutGeometry kPolarityLayout{{2, 0, 320, 112},   {2, 0, 320, 228}, {0, 0, 350, 116},
                                                {0, 126, 350, 116}, {0, 0, 350, 230}, {0, 116, 350, 10},
                                                {0, 234, 350, 10},  QRect(),          false,
                                                "001.bmp",          "1002.bmp"};
constexpr QRect kGapCh2Alone(0, 230, 350, 10);

constexpr MeasureScreenConfig kPolarityConfig{
    kPolarityMode,
    kPolaritySettingsPath,
    "Polarity",
    30,
    PolarityCmdOp,
    {"397.bmp", "398.bmp"},
    false, // no activation traces
    false, // the run state locks no keys
    true,  // the shown panels repaint before a dialog
    kPolarityLayout,
    kPolarityStrip,
};

constexpr int kResTimes = int(std::size(polarityResTimeNames));
const QString kNoReadingText = QStringLiteral("- - -");

void traceWithoutChoice(const char* what, int value, int count) {
    if (value < 0 || value >= count) qDebug("Polarity %s %d has no choice", what, value);
}

} // namespace

ovkFormPolarity::ovkFormPolarity(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : MeasureWindow(parent, flags, topBar, kPolarityConfig), shownLevel{kAbsentValue, kAbsentValue},
      shownFrequency{kAbsentValue, kAbsentValue} {
    ui.setupUi(this);
    ch1Panel = new ovkFramePolarity(ui.widgetCh1, {}, 1, 2, 0, 320, 112);
    ch2Panel = new ovkFramePolarity(ui.widgetCh2, {}, 2, 2, 0, 320, 112);
    setup = new ovkFormPolaritySetup(this, {}, settings());

    attachFrame(measureFrameWidgets(ui), ch1Panel, ch2Panel, setup);

    // What the instrument sends is shown as it stands, never read as markup.
    for (QLabel* label : {ui.labelCh1dB, ui.labelCh2dB, ui.labelCh1Freq, ui.labelCh2Freq}) {
        label->setTextFormat(Qt::PlainText);
        label->setText(kNoReadingText);
    }
    ui.lineEditRange->clear();
    ui.lineEditSGFreq->clear();
    setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
}

ovkFormPolarity::~ovkFormPolarity() = default;

// ---- opening ------------------------------------------------------------------------------

void ovkFormPolarity::initialize() {
    MeasureWindow::initialize();
    rangeIndex = 7; // no range until the opener's status clamps one
}

void ovkFormPolarity::setupPictures() {
    MeasureWindow::setupPictures();
    setBackgroundPicture(ui.pushButtonRangeUp, QStringLiteral("006.bmp"));
    setBackgroundPicture(ui.pushButtonRangeDown, QStringLiteral("004.bmp"));
}

void ovkFormPolarity::enterScreen() {
    MeasureWindow::enterScreen();
    // No key carries the keypad highlight on entry.
    if (topBar.ret != nullptr) topBar.ret->setStyleSheet(QString());
}

void ovkFormPolarity::setDeviceSettings(int InputSource, int Unit, int ResTime) {
    // Stored as reported, never the value shown before in place of one without a choice: the
    // unit labels skip it, any source but 0 counts as line input, and the setup dialog opens
    // such a list on its first item.
    traceWithoutChoice("InputSource", InputSource, kMeasureInputSources);
    traceWithoutChoice("Unit", Unit, kMeasureUnits);
    traceWithoutChoice("ResTime", ResTime, kResTimes);
    inputSource = InputSource;
    unit = Unit;
    responseTime = ResTime;
    ch1Panel->setResponseTime(responseTime);
    ch2Panel->setResponseTime(responseTime);
}

void ovkFormPolarity::setDeviceStatus(int range, bool ch1, bool ch2) {
    setRangeIndex(range);
    ch1Enable = ch1;
    ch2Enable = ch2;
}

void ovkFormPolarity::giveRange(int range) {
    // The instrument's next range text fills the field again.
    ui.lineEditRange->clear();
    ch1Panel->setRange(range);
    ch2Panel->setRange(range);
}

void ovkFormPolarity::applySettings() {
    ch1Panel->setInputSource(inputSource);
    ch2Panel->setInputSource(inputSource);
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    if (measureUnitValid(unit)) {
        const QString name = QString::fromLatin1(meterSetupUnitNames[unit]);
        ui.labelCh1Unit->setText(name);
        ui.labelCh2Unit->setText(name);
    }
    ch1Panel->setUnit(unit);
    ch2Panel->setUnit(unit);
}

// ---- setup dialog -------------------------------------------------------------------------

void ovkFormPolarity::prepareSetupDialog() {
    // The dialog opens with what the screen shows, not with the file's last Ok.
    setup->showChoices(inputSource, unit, {responseTime});
}

void ovkFormPolarity::applySetupResult() {
    inputSource = setup->inputSource();
    unit = setup->unit();
    responseTime = setup->rowValue(ovkFormPolaritySetup::RowResTime);
    const int32_t values[3] = {inputSource, unit, responseTime};
    sendLinkInts(kPolarityMode, PolarityCmdSetup, values, 3);
    applySettings();
    ch1Panel->setResponseTime(responseTime);
    ch2Panel->setResponseTime(responseTime);
    setRangeIndex(rangeIndex);
}

// ---- keys ---------------------------------------------------------------------------------

void ovkFormPolarity::on_pushButtonRangeUp_clicked() {
    stepRange(false);
}

void ovkFormPolarity::on_pushButtonRangeDown_clicked() {
    stepRange(true);
}

void ovkFormPolarity::stepRange(bool down) {
    // The key sends even where the range cannot move: the instrument keeps its own.
    if (down && rangeIndex < measureRangeLimit(inputSource))
        ++rangeIndex;
    else if (!down && rangeIndex > 0)
        --rangeIndex;
    setRangeIndex(rangeIndex);
    reportRegion(5);
    sendCommand(kPolarityMode, down ? PolarityCmdRangeDown : PolarityCmdRangeUp);
}

void ovkFormPolarity::setRunning(bool run) {
    MeasureWindow::setRunning(run);
    ch1Panel->setStopped(!run);
    ch2Panel->setStopped(!run);
}

// ---- layout -------------------------------------------------------------------------------

void ovkFormPolarity::layoutChannel(int channel, bool shown) {
    MeasureWindow::layoutChannel(channel, shown);
    if (!ch1Enable && ch2Enable) ui.framex->setGeometry(kGapCh2Alone);
}

// ---- refresh ------------------------------------------------------------------------------

void ovkFormPolarity::paint() {
    MeasureWindow::paint();
    mirrorReadings();
}

void ovkFormPolarity::mirrorReadings() {
    QLabel* const levels[2] = {ui.labelCh1dB, ui.labelCh2dB};
    QLabel* const frequencies[2] = {ui.labelCh1Freq, ui.labelCh2Freq};
    for (int i = 0; i < 2; ++i) {
        const ovkFramePolarity* p = i == 0 ? ch1Panel : ch2Panel;
        const double level = p->levelReading();
        if (level != shownLevel[i]) {
            shownLevel[i] = level;
            levels[i]->setText(formatReading(level, 1));
        }
        const double frequency = p->frequencyReading();
        if (frequency != shownFrequency[i]) {
            shownFrequency[i] = frequency;
            frequencies[i]->setText(formatReading(frequency, 1));
        }
    }
}

// ---- packets ------------------------------------------------------------------------------

void ovkFormPolarity::setRangeText(const QString& text) {
    ui.lineEditRange->setText(text);
}

void ovkFormPolarity::setCh1dBText(const QString& text) {
    ui.labelCh1dB->setText(text);
}

void ovkFormPolarity::setCh2dBText(const QString& text) {
    ui.labelCh2dB->setText(text);
}

void ovkFormPolarity::setCh1FreqText(const QString& text) {
    ui.labelCh1Freq->setText(text);
}

void ovkFormPolarity::setCh2FreqText(const QString& text) {
    ui.labelCh2Freq->setText(text);
}

void ovkFormPolarity::setCh1PolarityState(int state) {
    ch1Panel->setPolarityState(state);
}

void ovkFormPolarity::setCh2PolarityState(int state) {
    ch2Panel->setPolarityState(state);
}
