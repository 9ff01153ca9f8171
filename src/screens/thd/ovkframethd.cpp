/*
 * One channel's THD+N readout. It stores the value the window passes in, writes the large label
 * only when that value differs from the last one written, and shows the clip indicator. The
 * window's repaint calls paint, which while active rewrites a changed value and repeats the clip
 * indicator for a nonzero state. Level and frequency are only ever set absent here, so getReadings
 * reports -256 for both.
 */
#include "screens/thd/ovkframethd.h"

#include "screens/common/spectrumscale.h"
#include "screens/measure/measurereadout.h"
#include "screens/thd/thdtables.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

ovkFrameThd::ovkFrameThd(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width,
                         int height)
    : QWidget(parent, flags), rect(x, y, width, height), level(kAbsentValue), frequency(kAbsentValue),
      thd(kAbsentValue), shown(kThdNeverShown), channel(channel) {
    initSharedResources();
    clip = new FormClip;
    ui.setupUi(this);
    ui.labeldB->setTextFormat(Qt::PlainText);
    for (QPushButton* key : {ui.pushButtondBRangeDown, ui.pushButtondBRangeUp}) {
        connect(key, &QPushButton::released, this, &ovkFrameThd::ClearFocus);
        key->hide(); // nothing on this screen shows them
    }
    setBackgroundPicture(ui.pushButtondBRangeUp, QStringLiteral("542.bmp"));
    setBackgroundPicture(ui.pushButtondBRangeDown, QStringLiteral("541.bmp"));
    clip->setParent(this);
    if (channel == 2) clip->setChannel(1); // its picture says CH2
    // Centred using the frame's size at construction; setFrameGeometry places it again through
    // placeMeasureReadout.
    clip->move(this->width() / 2 - clip->width() / 2, this->height() / 2 - clip->height() / 2);
    clip->hide();
}

ovkFrameThd::~ovkFrameThd() = default;

// ---- layout and state ---------------------------------------------------------------------

void ovkFrameThd::setFrameGeometry(int x, int y, int width, int height) {
    // The stored rectangle is only reported by frameRect; placement uses width and height alone.
    rect = QRect(x, y, width, height);
    placeMeasureReadout(this, ui.widget, clip, width, height);
}

void ovkFrameThd::readingsAbsent() {
    level = kAbsentValue;
    frequency = kAbsentValue;
    thd = kAbsentValue;
}

void ovkFrameThd::resetReadings() {
    readingsAbsent();
}

void ovkFrameThd::setInputSource(int source) {
    if (source == inputSource) return;
    inputSource = source;
    readingsAbsent();
}

void ovkFrameThd::getReadings(double& frequencyOut, double& levelOut) const {
    frequencyOut = active ? frequency : kAbsentValue;
    levelOut = active ? level : kAbsentValue;
}

void ovkFrameThd::setClipIndicator(int state) {
    clipState = state;
    // The state is kept so that paint shows the indicator again on each tick while it stays 1 or
    // 2.
    showClip(state);
}

void ovkFrameThd::showClip(int state) {
    if (state == 1 || state == 2) clip->showClip();
}

void ovkFrameThd::ClearFocus() {
    ui.pushButtondBRangeDown->clearFocus();
    ui.pushButtondBRangeUp->clearFocus();
}

// ---- the value ----------------------------------------------------------------------------

void ovkFrameThd::setThd(double percent) {
    thd = percent;
    refreshThd();
}

void ovkFrameThd::refreshThd() {
    // The check compares the stored value with the last value written, not the label's text, so an
    // equal value costs no formatting.
    if (thdSameValue(thd, shown)) return;
    shown = thd;
    ui.labeldB->setText(thdPercentText(thd, kThdDecimals));
}

void ovkFrameThd::paint() {
    // An inactive frame is not refreshed here; setThd still writes its label directly.
    if (!active) return;
    refreshThd();
    if (clipState != 0) showClip(clipState);
}
