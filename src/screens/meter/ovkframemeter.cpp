/*
 * Shows one channel's level readout: the RMS text, bar, frequency, unit and range-key texts that
 * the screen passes in. It also keeps the last level, frequency and maximum, and sends the
 * channel's range, RMS-max and unit keys as meter commands that carry the channel number. A clip
 * indicator sits centred over the readout and shows for clip states 1 and 2. Changing the input
 * source or the weighting marks the held readings absent, and paint acts only while the readout is
 * active.
 */
#include "screens/meter/ovkframemeter.h"

#include "link/streamdata.h"
#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/measure/measureoptions.h"
#include "screens/measure/measurereadout.h"
#include "screens/meter/metertables.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>

// The readings start absent (kAbsentValue), so the first packets fill them.
ovkFrameMeter::ovkFrameMeter(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width,
                             int height)
    : QWidget(parent, flags), rect(x, y, width, height), level(kAbsentValue), frequency(kAbsentValue),
      maximum(kAbsentValue), channel(channel) {
    initSharedResources();
    clip = new FormClip;
    ui.setupUi(this);
    // What the instrument sends is shown as it stands, never read as markup.
    ui.labelRms->setTextFormat(Qt::PlainText);
    ui.labelMaxRms->setTextFormat(Qt::PlainText);
    ui.labelFreq->setTextFormat(Qt::PlainText);
    for (QPushButton* key : {ui.pushButtondBRangeDown, ui.pushButtondBRangeUp, ui.pushButtonUnit})
        connect(key, &QPushButton::released, this, &ovkFrameMeter::ClearFocus);
    setBackgroundPicture(ui.pushButtonUnit, QStringLiteral("543.bmp"));
    // The style draws a raised key over its background: the chevron goes on as its icon too.
    setIconPicture(ui.pushButtonUnit, QStringLiteral("543.bmp"));
    ui.labelFreq->setText(QStringLiteral("1.00KHz"));
    clip->setParent(this);
    if (channel == 2) clip->setChannel(1); // its picture says CH2
    // Centred on this widget's size at construction; setFrameGeometry passes the clip to
    // placeMeasureReadout again.
    clip->move(this->width() / 2 - clip->width() / 2, this->height() / 2 - clip->height() / 2);
    clip->hide();
}

ovkFrameMeter::~ovkFrameMeter() = default;

// ---- layout and state ---------------------------------------------------------------------

void ovkFrameMeter::setFrameGeometry(int x, int y, int width, int height) {
    rect = QRect(x, y, width, height);
    placeMeasureReadout(this, ui.widget, clip, width, height);
}

void ovkFrameMeter::readingsAbsent() {
    level = kAbsentValue;
    frequency = kAbsentValue;
    maximum = kAbsentValue;
}

// Same as readingsAbsent: the bar, the texts and the clip are left as they are.
void ovkFrameMeter::resetReadings() {
    readingsAbsent();
}

// The state is kept so that each paint() shows the indicator again while the state is non-zero.
// Only states 1 and 2 reach clip->showClip().
void ovkFrameMeter::setClipIndicator(int state) {
    clipState = state;
    showClip(state);
}

void ovkFrameMeter::showClip(int state) {
    if (state == 1 || state == 2) clip->showClip();
}

// A readout made inactive, as happens while a dialog is shown, skips this step. An active readout
// in state 3 stays unchanged because showClip ignores that state.
void ovkFrameMeter::paint() {
    if (!active) return;
    if (clipState != 0) showClip(clipState);
}

// Connected to the released signal of the three keys, so none of them keeps the focus after a
// press.
void ovkFrameMeter::ClearFocus() {
    ui.pushButtondBRangeDown->clearFocus();
    ui.pushButtondBRangeUp->clearFocus();
    ui.pushButtonUnit->clearFocus();
}

// ---- values -------------------------------------------------------------------------------

void ovkFrameMeter::setBar(int value) {
    // For example, 250 is traced and the bar keeps its value.
    if (value < 0 || value > 200) {
        qDebug("meter bar %d out of range: keeping %d", value, ui.progressBar->value());
        return;
    }
    ui.progressBar->setValue(value);
    ui.progressBar->update();
}

// frequency always stores the new value, but the label is rewritten only when the value differs
// from the last one shown. The absent value shows "- - -".
void ovkFrameMeter::setFreq(double hz) {
    frequency = hz;
    if (hz == shownFrequency) return;
    shownFrequency = hz;
    ui.labelFreq->setText(meterFrequencyText(hz));
}

// decimals is kept for setUnit, which uses it to reformat the held level. The label is set only
// when the text changes.
void ovkFrameMeter::setRms(const char* text, double count) {
    decimals = meterDecimals(count, decimals);
    const QString shown = meterFieldText(text);
    if (ui.labelRms->text() != shown) ui.labelRms->setText(shown);
}

void ovkFrameMeter::setMaxRmsText(const QString& text) {
    ui.labelMaxRms->setText(text);
}

// Each text stops at its NUL or after 10 bytes, so a field without a NUL is still bounded.
void ovkFrameMeter::setRangeButtonTexts(const char* downText, const char* upText) {
    ui.pushButtondBRangeDown->setText(meterFieldText(downText));
    ui.pushButtondBRangeUp->setText(meterFieldText(upText));
}

// A unit that fails measureUnitValid is traced and dropped before meterSetupUnitNames is indexed
// with it.
void ovkFrameMeter::setUnit(int value) {
    if (!measureUnitValid(value)) {
        qDebug("meter unit %d has no name: keeping %d", value, unit);
        return;
    }
    unit = value;
    ui.labelUnit->setText(QString::fromLatin1(meterSetupUnitNames[unit]));
    // The level reading is absent here: the next RMS packet writes the level again.
    ui.labelRms->setText(formatReading(level, decimals));
}

// The readings go absent only when the source changes, but the unit key and the label width are
// always applied again. Input 0 hides the unit key and widens the label to 90; any other input
// shows the key and a 70-wide label.
void ovkFrameMeter::setInputSource(int source) {
    if (source != inputSource) {
        inputSource = source;
        readingsAbsent();
    }
    const bool line = inputSource != 0;
    ui.pushButtonUnit->setVisible(line);
    ui.labelUnit->setFixedWidth(line ? 70 : 90);
}

// An unchanged weighting keeps the held readings.
void ovkFrameMeter::setWeighting(int value) {
    if (value == weighting) return;
    weighting = value;
    readingsAbsent();
}

// ---- keys ---------------------------------------------------------------------------------

void ovkFrameMeter::send(int code) const {
    // The payload is the channel as a little-endian int32, sent with header length 16 like every
    // readout command.
    unsigned char data[4];
    writeLe32(data, channel);
    sendLinkCommandWithLength(kMeterMode, code, data, 4, kMeterReadoutLength);
}

// The command is sent even while the range is locked; only the local index then stays put. Up
// moves toward index 0: 2 becomes 1, and 0 stays 0.
void ovkFrameMeter::on_pushButtondBRangeUp_pressed() {
    send(MeterCmdRangeUp);
    rangeIndex = meterRangeStep(rangeIndex, inputSource, false, rangeLock != 0);
}

// Down raises the index until it reaches the input's last range from measureRangeLimit.
void ovkFrameMeter::on_pushButtondBRangeDown_pressed() {
    send(MeterCmdRangeDown);
    rangeIndex = meterRangeStep(rangeIndex, inputSource, true, rangeLock != 0);
}

// Clears only the held maximum. The shown text changes with the next setMaxRmsText.
void ovkFrameMeter::on_pushButtonRmsMax_clicked() {
    send(MeterCmdRmsMax);
    maximum = kAbsentValue;
}

// Only sends the command: nothing local changes until the screen's setUnit passes a unit on.
void ovkFrameMeter::on_pushButtonUnit_pressed() {
    send(MeterCmdUnit);
}
