/*
 * Implements the status dialog. The constructor builds the form, the keypad table and the button
 * pictures, places the dialog, and starts a timer that calls CheckStatus. applyReport fills the
 * ten DSP version labels and the main version label from fields of the instrument's text, probes
 * the SD card again and sets the memory bar. CheckStatus asks the current SD card probe whether to
 * show the SD bar's text or empty the bar.
 */
#include "system/ovkframesysstatus.h"

#include "widgets/sharedstyles.h"

#include <QDebug>
#include <QTimer>

namespace {

constexpr int kStatusMs = 5000;

} // namespace

ovkFrameSysStatus::ovkFrameSysStatus(QWidget* parent, Qt::WindowFlags, const char*)
    : SystemDialog(parent, {buttonRaisedStyle, buttonRaisedStyle, true}) {
    setupUi(this);
    setHighlightStart(pushButtonClose);
    keypad().setTable({
        {pushButtonClose, nullptr, nullptr, pushButtonOk, nullptr},
        {pushButtonOk, nullptr, nullptr, nullptr, pushButtonClose},
    });
    statusTimer = new QTimer(this);
    connect(statusTimer, &QTimer::timeout, this, &ovkFrameSysStatus::CheckStatus);
    statusTimer->start(kStatusMs);
    clearFocusOnRelease({pushButtonClose, pushButtonOk});
    setButtonPicture(pushButtonClose, "279.bmp");
    setButtonPicture(pushButtonOk, "278.bmp");
    move(99, 44);
}

// The number is 1-based, and anything outside 1..kStatusDspCount gives null; applyReport only asks
// for numbers inside that range.
QLabel* ovkFrameSysStatus::dspVersionLabel(int n) const {
    QLabel* const labels[kStatusDspCount] = {labelDSPVF1, labelDSPVF2, labelDSPVF3, labelDSPVF4,
                                             labelDSPVF5, labelDSPVF6, labelDSPVF7, labelDSPVF8,
                                             labelDSPVF9, labelDSPVF10};
    return n >= 1 && n <= kStatusDspCount ? labels[n - 1] : nullptr;
}

void ovkFrameSysStatus::setSdCardProbe(SdCardProbe probe) {
    // An empty probe falls back to pcSdCardProbe, so setting one never leaves CheckStatus with
    // nothing to call.
    sdCardProbe = probe ? std::move(probe) : SdCardProbe(&pcSdCardProbe);
}

void ovkFrameSysStatus::applyReport(int memoryPercent, const char* texts) {
    for (int n = 1; n <= kStatusDspCount; ++n) {
        dspVersionLabel(n)->clear();
        // Fields 1 to 10 are the DSP versions; field 0 is the main version, set below.
        dspVersionLabel(n)->setText(statusField(texts, n));
    }
    CheckStatus();
    labelVersion->setText(statusField(texts, 0));
    progressBarMem->setTextVisible(true);
    // A percent outside the range is logged, and the bar keeps its previous value.
    if (isPercent(memoryPercent))
        progressBarMem->setValue(memoryPercent);
    else
        qDebug("memory use %d%% from the instrument ignored", memoryPercent);
}

void ovkFrameSysStatus::CheckStatus() {
    // With a card present, the bar's value is left as it was; without one, the text is hidden and
    // the bar is zeroed.
    if (sdCardProbe()) {
        progressBarSD->setTextVisible(true);
    } else {
        progressBarSD->setTextVisible(false);
        progressBarSD->setValue(0);
    }
}
