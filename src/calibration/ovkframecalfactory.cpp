/*
 * Drives one channel's panel of a factory calibration window. setKind picks the stacked page, and
 * for Mic and Line it selects range 0. The range buttons go through setRange, which stores the
 * index, takes that range's bar limits from the fixed tables and writes them onto the max and min
 * buttons. tableKey turns the kind, channel, range or waveform and frequency into a calibration
 * key, and offsetKey applies it to the frame's current selection.
 */
#include "calibration/ovkframecalfactory.h"

#include "generator/sgtables.h"
#include "widgets/formclip.h"

#include <QDebug>
#include <QPushButton>

namespace {

enum Page : int { PageMic = 0, PageLine = 1, PageSgFrequency = 2, PageSgLevel = 3 };

struct RangeLimits {
    double max, min;
};
// Per range index, the bar's top and bottom: Mic range 1 spans 45 to 115, and Line range 3 spans
// -85 to -20.
constexpr RangeLimits kMicLimits[ovkFrameCalFactory::kMicRanges] = {{130, 60}, {115, 45}, {100, 30}};
constexpr RangeLimits kLineLimits[ovkFrameCalFactory::kLineRanges] = {
    {25, -45}, {10, -60}, {-5, -75}, {-20, -85}};

QString limitText(double value) {
    return QString::number(value, 'g', 6);
}

} // namespace

ovkFrameCalFactory::ovkFrameCalFactory(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y,
                                       int width, int height)
    : CalFrameBase(parent, flags, channel, x, y, width, height) {
    ui.setupUi(this);
    for (int page : {PageMic, PageLine})
        for (int i = 0; i < (page == PageMic ? kMicRanges : kLineRanges); ++i)
            connect(rangeButton(page, i), &QPushButton::released, this, &ovkFrameCalFactory::ClearFocus);
    const QString none = levelText(kNoLevel, 2);
    ui.labelMicRms->setText(none);
    ui.labelLineRms->setText(none);
    ui.labelLeveldB->setText(none);
    finishSetup(ui.stackedWidget);
}

QPushButton* ovkFrameCalFactory::rangeButton(int page, int index) const {
    QPushButton* const mic[kMicRanges] = {ui.pushButtonMicRange0, ui.pushButtonMicRange1,
                                          ui.pushButtonMicRange2};
    QPushButton* const line[kLineRanges] = {ui.pushButtonLineRange0, ui.pushButtonLineRange1,
                                            ui.pushButtonLineRange2, ui.pushButtonLineRange3};
    // An index outside the page's list gives null, which setRange takes as the sign to keep the
    // previous limits.
    if (page == PageMic) return index >= 0 && index < kMicRanges ? mic[index] : nullptr;
    return index >= 0 && index < kLineRanges ? line[index] : nullptr;
}

void ovkFrameCalFactory::setKind(int newKind) {
    kind = newKind;
    switch (kind) {
    case CalTableMic:
        ui.stackedWidget->setCurrentIndex(PageMic);
        // Each kind change selects range 0, which resets the limits and the checked button. SG
        // keeps the stored ranges and limits as they were.
        on_pushButtonMicRange0_clicked();
        break;
    case CalTableLine:
        ui.stackedWidget->setCurrentIndex(PageLine);
        on_pushButtonLineRange0_clicked();
        break;
    case CalTableSG:
        ui.stackedWidget->setCurrentIndex(channel == 1 ? PageSgFrequency : PageSgLevel);
        break;
    default:
        break;
    }
}

void ovkFrameCalFactory::setMicRange(int index) {
    setRange(PageMic, index);
}

void ovkFrameCalFactory::setLineRange(int index) {
    setRange(PageLine, index);
}

void ovkFrameCalFactory::setRange(int page, int index) {
    (page == PageMic ? micRange : lineRange) = index;
    if (QPushButton* button = rangeButton(page, index)) {
        // For example, setRange(PageLine, 2) sets rangeMax to -5 and rangeMin to -75 and checks
        // pushButtonLineRange2.
        const RangeLimits& limits = page == PageMic ? kMicLimits[index] : kLineLimits[index];
        rangeMax = limits.max;
        rangeMin = limits.min;
        button->setChecked(true);
    } else {
        qDebug("calibration frame: range %d is not on page %d; the limits stay", index, page);
    }
    // The limit buttons are rewritten in both cases, so a bad index shows the limits that were
    // kept.
    showLimits(page);
}

void ovkFrameCalFactory::showLimits(int page) {
    QPushButton* max = page == PageMic ? ui.pushButtonMicRangeMax : ui.pushButtonLineRangeMax;
    QPushButton* min = page == PageMic ? ui.pushButtonMicRangeMin : ui.pushButtonLineRangeMin;
    max->setText(limitText(rangeMax));
    min->setText(limitText(rangeMin));
}

void ovkFrameCalFactory::setSGFrequency(int index) {
    sgFrequency = index;
    // The index is kept for every kind, but only SG channel 1 shows a frequency.
    if (kind != CalTableSG || channel != 1) return;
    // A noise waveform blanks the label, a sine shows the list's name for the index, and other
    // waveforms leave the label as it was.
    if (sgIsNoise(sgWaveform))
        ui.labelFreq->setText(QString());
    else if (sgWaveform == SgSine)
        ui.labelFreq->setText(QString::fromLatin1(sgSixthOctaveList.at(index)));
}

void ovkFrameCalFactory::paint() {
    if (!active) return;
    switch (kind) {
    case CalTableMic:
    case CalTableLine:
        // The bar sits at fixed offsets from the frame's origin and spans kBarColumns columns
        // between the current range's limits.
        drawBar(x + 148, y + 70, rangeMin, rangeMax, kBarColumns);
        refreshReadout(kind == CalTableMic ? ui.labelMicRms : ui.labelLineRms);
        break;
    case CalTableSG:
        if (channel == 2) refreshReadout(ui.labelLeveldB);
        break;
    default:
        break;
    }
    // Clip states 1 and 2 show the clip mark; other values leave it as it is.
    if (clipState == 1 || clipState == 2) clip->showClip();
}

void ovkFrameCalFactory::ClearFocus() {
    for (int page : {PageMic, PageLine})
        for (int i = 0; i < (page == PageMic ? kMicRanges : kLineRanges); ++i)
            rangeButton(page, i)->clearFocus();
}

QByteArray ovkFrameCalFactory::tableKey(int rangeIndex, int frequencyIndex) const {
    switch (kind) {
    case CalTableMic:
        return micRangeKey(rangeIndex, channel);
    case CalTableLine:
        return lineRangeKey(rangeIndex, channel);
    case CalTableSG:
        // Only channel 1 names SG keys. Channel 2, and a sine frequency missing from the list,
        // give an empty key.
        if (channel != 1) return {};
        if (sgWaveform == SgSine)
            return sgSixthOctaveList.contains(frequencyIndex) ? sineFrequencyKey(frequencyIndex)
                                                              : QByteArray();
        if (sgWaveform == SgPinkNoise) return "Pink_Noise";
        if (sgWaveform == SgWhiteNoise) return "White_Noise";
        return {};
    default:
        return {};
    }
}

QByteArray ovkFrameCalFactory::offsetKey() const {
    switch (kind) {
    case CalTableMic:
        // Uses the frame's own selection; for example, a Line frame on range 2 asks for
        // tableKey(2, 0). Mic and Line ignore the frequency index.
        return tableKey(micRange, 0);
    case CalTableLine:
        return tableKey(lineRange, 0);
    case CalTableSG:
        return tableKey(0, sgFrequency);
    default:
        return {};
    }
}

void ovkFrameCalFactory::readCalibration(int rangeIndex, int frequencyIndex, double* out) const {
    // Reads the key for the given pair rather than for the frame's current selection.
    readKey(tableKey(rangeIndex, frequencyIndex), out);
}
