/*
 * Runs the Scope screen on top of MeasureWindow. The constructor builds the two channel graphs and
 * the setup dialog and attaches them to the frame. The opener passes in the instrument's state
 * through setDeviceSettings and setDeviceStatus, then calls applySettings to show it. The packet
 * handler pushes texts and traces through the setters. Each paint tick refreshes the channel-1
 * readouts from its graph. The keys send commands and track the range index and the vertical steps
 * locally; those steps and the channel flags decide the gauge pictures and the layout.
 */
#include "screens/scope/ovkformscope.h"

#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/measure/measurewindow.h"
#include "screens/measure/measureoptions.h"
#include "screens/scope/ovkformscopesetup.h"
#include "screens/scope/ovkframescope.h"
#include "screens/scope/scopelayout.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>

namespace {

// Mute only sends: the instrument's status report (packet 67) switches it.
// Nothing gives the strip's level and frequency a value before the instrument's first
// generator report (the SG key's start picture is Sine's).
constexpr GeneratorStripConfig kScopeStrip = stripWithoutStartValues(
    measureStripConfig(kScopeMode,
                       {ScopeCmdSgKey, ScopeCmdSgSettings, ScopeCmdMute, ScopeCmdSgLevelUp,
                        ScopeCmdSgLevelDown, ScopeCmdSgFreqUp, ScopeCmdSgFreqDown},
                       sgMuteSmallIcons, true),
    SgSine);

constexpr MeasureScreenConfig kScopeConfig{
    kScopeMode,
    kScopeSettingsPath,
    "Scope",
    30,
    ScopeCmdOp,
    {"012.bmp", "013.bmp"},
    false, // setActive writes no traces
    false, // the run state locks nothing
    false, // the graphs are not repainted before a dialog
    kScopeLayoutGeometry,
    kScopeStrip,
};

constexpr char kAbsentText[] = "- - -";

// Exact comparison works because a graph hands back the constant kAbsentValue itself when it has
// no reading; any other value shows with one decimal, so -12.345 becomes "-12.3".
QString readoutText(double value) {
    return value == kAbsentValue ? QString::fromLatin1(kAbsentText) : QString::number(value, 'f', 1);
}

} // namespace

// The shown values start as kAbsentValue, matching the labels' starting "- - -", so the first
// refresh with no reading rewrites nothing.
ovkFormScope::ovkFormScope(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : MeasureWindow(parent, flags, topBar, kScopeConfig), shownLevel(kAbsentValue),
      shownFrequency(kAbsentValue) {
    ui.setupUi(this);
    // Channel 1 and channel 2 graphs, each with its plot at (2, 0) and 320 by 112, the short plot
    // size.
    frameCh1 = new ovkFrameScope(ui.widgetCh1, "", {}, 1, 2, 0, 320, 112);
    frameCh2 = new ovkFrameScope(ui.widgetCh2, "", {}, 2, 2, 0, 320, 112);
    // The dialog works on the same settings store as the window.
    setup = new ovkFormScopeSetup(this, {}, settings());

    // Called only once both graphs and the dialog exist, since it receives all three.
    attachFrame(measureFrameWidgets(ui), frameCh1, frameCh2, setup);

    // What the instrument sends is shown as it stands, never read as markup; the readouts
    // start without a reading.
    for (QLabel* label : {ui.labelCh1dB, ui.labelCh2dB, ui.labelCh1Freq, ui.labelCh2Freq}) {
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromLatin1(kAbsentText));
    }
    // The unit labels get their names from applySettings.
    ui.labelCh1Unit->setTextFormat(Qt::PlainText);
    ui.labelCh2Unit->setTextFormat(Qt::PlainText);
}

ovkFormScope::~ovkFormScope() = default;

// ---- opening and leaving ------------------------------------------------------------------

void ovkFormScope::initialize() {
    // The vertical steps go back to 0 before the base class's opening sequence runs.
    verticalCh1 = verticalCh2 = 0;
    MeasureWindow::initialize();
}

// The three up keys share one picture and the three down keys another; the channel step keys have
// their own pair.
void ovkFormScope::setupPictures() {
    MeasureWindow::setupPictures();
    for (QPushButton* up : {ui.pushButtonRangeUp, ui.pushButtonTriggerUp, ui.pushButtonXZoomUp})
        setBackgroundPicture(up, QStringLiteral("006.bmp"));
    for (QPushButton* down : {ui.pushButtonRangeDown, ui.pushButtonTriggerDown, ui.pushButtonXZoomDown})
        setBackgroundPicture(down, QStringLiteral("004.bmp"));
    setBackgroundPicture(ui.pushButtonCh1Up, QStringLiteral("092-2.bmp"));
    setBackgroundPicture(ui.pushButtonCh2Up, QStringLiteral("092-2.bmp"));
    setBackgroundPicture(ui.pushButtonCh1Down, QStringLiteral("091-1.bmp"));
    setBackgroundPicture(ui.pushButtonCh2Down, QStringLiteral("091-1.bmp"));
}

void ovkFormScope::enterScreen() {
    MeasureWindow::enterScreen();
    // Clamped again after the base entry so the gauge pictures drawn next always come from an
    // in-range step.
    verticalCh1 = scopeClampVertical(verticalCh1);
    verticalCh2 = scopeClampVertical(verticalCh2);
    showGauges();
}

void ovkFormScope::writeLeaveKeys() {
    // The index of the last opening: the zoom keys only ask the instrument.
    settings()->setInt("Scope", "Horizon", horizon);
}

void ovkFormScope::updateRegions(int view, bool ch1Shown, bool ch2Shown) {
    Q_UNUSED(view);
    // The view is ignored: the Scope's regions depend only on which channels are shown. The layout
    // is copied to a local and its address is passed.
    const ScreenLayout layout = scopeRegionLayout(ch1Shown, ch2Shown);
    writeRegions(&layout);
}

// ---- the instrument's state ---------------------------------------------------------------

void ovkFormScope::setDeviceSettings(int InputSource, int Unit, int ResTime, int Trigger, int Mode) {
    inputSource = InputSource;
    // Only the unit is checked here; the source, response time, trigger and mode are stored as
    // given.
    if (measureUnitValid(Unit))
        unit = Unit;
    else
        qDebug("Scope unit %d out of range: keeping %d", Unit, unit);
    responseTime = ResTime;
    trigger = Trigger;
    mode = Mode;
}

void ovkFormScope::setDeviceStatus(int range, int horizonIndex, bool ch1, bool ch2, int vertical1,
                                   int vertical2) {
    setRangeIndex(range);
    horizon = horizonIndex;
    const QString time = scopeTimeBaseText(horizon);
    // An unnamed time base is traced but still shown, as an empty name followed by "/Div" in the
    // edit.
    if (time.isEmpty()) qDebug("Scope time base %d has no name", horizon);
    ui.labelHOR->setText(scopeHorizonRichText(time));
    ui.lineEditH->setText(time + QStringLiteral("/Div"));
    ch1Enable = ch1;
    ch2Enable = ch2;
    verticalCh1 = scopeClampVertical(vertical1);
    verticalCh2 = scopeClampVertical(vertical2);
    // Both the reported and the stored pairs are traced whenever scopeClampVertical changed either
    // step.
    if (verticalCh1 != vertical1 || verticalCh2 != vertical2)
        qDebug("Scope vertical steps %d, %d taken as %d, %d", vertical1, vertical2, verticalCh1, verticalCh2);
    showGauges();
}

void ovkFormScope::applySettings() {
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    // A unit outside its list falls back to name 0 on both labels instead of indexing past the
    // table.
    const QString name = QString::fromLatin1(meterSetupUnitNames[measureUnitValid(unit) ? unit : 0]);
    ui.labelCh1Unit->setText(name);
    ui.labelCh2Unit->setText(name);
}

void ovkFormScope::applySetupResult() {
    inputSource = setup->inputSource();
    unit = setup->unit();
    mode = setup->rowValue(ovkFormScopeSetup::RowMode);
    // Sent, not kept: the instrument reports them back at the next opening.
    const int resTime = setup->rowValue(ovkFormScopeSetup::RowResTime);
    const int triggerSource = setup->rowValue(ovkFormScopeSetup::RowTrigger);
    // Mode goes third here, ahead of the response time and the trigger, unlike the dialog's row
    // order.
    const int32_t values[5] = {inputSource, unit, mode, resTime, triggerSource};
    sendLinkInts(kScopeMode, ScopeCmdSetup, values, 5);
    applySettings();
    // Re-applies the current range index now that the input source may have changed.
    setRangeIndex(rangeIndex);
}

// ---- texts and traces ---------------------------------------------------------------------

void ovkFormScope::setRangeText(const QString& text) {
    ui.lineEditRange->setText(text);
}

void ovkFormScope::setTriggerText(const QString& text) {
    ui.lineEditTrigger->setText(text);
}

void ovkFormScope::setHorizonText(const QString& text) {
    ui.lineEditH->setText(text);
}

// These labels were set to plain text in the constructor, so a text from the packet shows as it
// stands.
void ovkFormScope::setCh1dBText(const QString& text) {
    ui.labelCh1dB->setText(text);
}

void ovkFormScope::setCh2dBText(const QString& text) {
    ui.labelCh2dB->setText(text);
}

void ovkFormScope::setCh1FreqText(const QString& text) {
    ui.labelCh1Freq->setText(text);
}

void ovkFormScope::setCh2FreqText(const QString& text) {
    ui.labelCh2Freq->setText(text);
}

// Channel 0 selects channel 1's graph and any other value selects channel 2's; the graph ignores a
// null trace.
void ovkFormScope::setTrace(int channel, const unsigned char* trace) {
    (channel == 0 ? frameCh1 : frameCh2)->setTrace(trace);
}

// ---- the refresh tick ---------------------------------------------------------------------

void ovkFormScope::paint() {
    // The base polls come first; the readout refresh then reads the graph's state as it stands
    // after them.
    MeasureWindow::paint();
    refreshReadout();
}

void ovkFormScope::refreshReadout() {
    // A label is written only when its reading changed: the steady tick costs no update.
    const double level = frameCh1->getLevelReading();
    if (level != shownLevel) {
        shownLevel = level;
        ui.labelCh1dB->setText(readoutText(level));
    }
    const double frequency = frameCh1->getFrequencyReading();
    if (frequency != shownFrequency) {
        shownFrequency = frequency;
        ui.labelCh1Freq->setText(readoutText(frequency));
    }
}

// ---- keys ---------------------------------------------------------------------------------

void ovkFormScope::on_pushButtonRangeUp_clicked() {
    // Up lowers the index, stopping at 0, while the command goes out even at that end; the
    // instrument tracks the range itself.
    sendCommand(kScopeMode, ScopeCmdRangeUp);
    if (rangeIndex > 0) --rangeIndex;
    reportRegion(5);
}

void ovkFormScope::on_pushButtonRangeDown_clicked() {
    sendCommand(kScopeMode, ScopeCmdRangeDown);
    // Down raises the index up to the current input's limit from measureRangeLimit.
    if (rangeIndex < measureRangeLimit(inputSource)) ++rangeIndex;
    reportRegion(5);
}

// The trigger and time-base keys only ask: the instrument answers with its texts and traces.
void ovkFormScope::on_pushButtonTriggerUp_clicked() {
    sendCommand(kScopeMode, ScopeCmdTriggerUp);
}

void ovkFormScope::on_pushButtonTriggerDown_clicked() {
    sendCommand(kScopeMode, ScopeCmdTriggerDown);
}

void ovkFormScope::on_pushButtonXZoomUp_clicked() {
    sendCommand(kScopeMode, ScopeCmdXZoomUp);
}

void ovkFormScope::on_pushButtonXZoomDown_clicked() {
    sendCommand(kScopeMode, ScopeCmdXZoomDown);
}

void ovkFormScope::on_pushButtonCh1Up_clicked() {
    stepVertical(1, true);
}

void ovkFormScope::on_pushButtonCh1Down_clicked() {
    stepVertical(1, false);
}

void ovkFormScope::on_pushButtonCh2Up_clicked() {
    stepVertical(2, true);
}

void ovkFormScope::on_pushButtonCh2Down_clicked() {
    stepVertical(2, false);
}

// The command always goes out; the local step, the stored key and the gauges change only when
// scopeStepVertical, which also takes the running state into account, returns a different step.
void ovkFormScope::stepVertical(int channel, bool up) {
    const bool one = channel == 1;
    sendCommand(kScopeMode,
                one ? (up ? ScopeCmdCh1Up : ScopeCmdCh1Down) : (up ? ScopeCmdCh2Up : ScopeCmdCh2Down));
    int& step = one ? verticalCh1 : verticalCh2;
    const int next = scopeStepVertical(step, up, running);
    if (next != step) {
        step = next;
        // In memory: the file is saved once, on leaving.
        settings()->setInt("Scope", one ? "VerticalCh1" : "VerticalCh2", step);
        showGauges();
    }
    reportRegion(2);
}

// ---- channel layout -----------------------------------------------------------------------

void ovkFormScope::showGauges() {
    // Each gauge picture depends on its channel's step and on both channel flags, so a change to
    // either flag needs both redrawn.
    ui.label->setPixmap(QPixmap(scopeGaugePicture(verticalCh1, ch1Enable, ch2Enable)));
    ui.label_11->setPixmap(QPixmap(scopeGaugePicture(verticalCh2, ch1Enable, ch2Enable)));
}

void ovkFormScope::layoutChannel(int channel, bool shown) {
    MeasureWindow::layoutChannel(channel, shown);
    // Alone means exactly one channel is enabled; both or neither use the short layout.
    const bool alone = ch1Enable != ch2Enable;
    // The graphs stay shown inside their hosts, which the frame shows or hides.
    for (ovkFrameScope* graph : {frameCh1, frameCh2}) {
        graph->setGeometry(alone ? kScopeGraphTall : kScopeGraphShort);
        graph->show();
    }
    if (alone) {
        // With one channel alone, only the enabled channel's gauge is given the tall size.
        QLabel* gauge = ch1Enable ? ui.label : ui.label_11;
        gauge->setFixedSize(kScopeGaugeTall);
    } else {
        ui.label->setFixedSize(kScopeGaugeShort);
        ui.label_11->setFixedSize(kScopeGaugeShort);
    }
    showGauges();
    // The new layout is painted with the next frame, not here.
    ui.widgetCh1->update();
    ui.widgetCh2->update();
    // The view argument is 0 because updateRegions ignores it.
    updateRegions(0, ch1Enable, ch2Enable);
}
