/*
 * Sets the texts and colours of the three readout boxes, indexed 0 for channel 1, 1 for channel 2
 * and 2 for subtract/sum, using the shared weighting names, reading format and label styles.
 */
#include "screens/common/spectrumreadouts.h"

#include "screens/common/spectrumscale.h"
#include "widgets/sharedstyles.h"

#include <QLabel>

void SpectrumReadouts::usePlainText() const {
    for (const auto& row : {dB, freq})
        for (QLabel* label : row)
            label->setTextFormat(Qt::PlainText);
}

void SpectrumReadouts::showWeighting(int value) const {
    if (value < 0 || value >= kWeightingCount) return;
    for (QLabel* label : weighting)
        label->setText(weightingShortNames[value]);
}

void SpectrumReadouts::showPeakHold(int peakHold) const {
    const QString& style = peakHold == 0 ? labelGreenStyle : labelRedStyle;
    dB[0]->setStyleSheet(style);
    dB[1]->setStyleSheet(style);
    dB[2]->setStyleSheet(labelGreenStyle);
}

void SpectrumReadouts::showChannelLevelsGreen() const {
    dB[0]->setStyleSheet(labelGreenStyle);
    dB[1]->setStyleSheet(labelGreenStyle);
}

void SpectrumReadouts::showReading(int channel, double level, int decimals, const QString& frequency) const {
    // Any channel other than 1 writes the channel 2 box; the subtract/sum box is never written
    // here.
    const int i = channel == 1 ? 0 : 1;
    dB[i]->setText(formatReading(level, decimals));
    freq[i]->setText(frequency);
}
