#pragma once
// The readout boxes of a spectrum screen (RTA, FFT): channel 1, channel 2 and subtract/sum,
// each with its level, frequency and weighting labels. What the instrument sends is shown as
// plain text; the level labels turn red while peak hold is on.

#include <QString>

#include <array>

class QLabel;

struct SpectrumReadouts {
    std::array<QLabel*, 3> dB{};        // labelCh1dB, labelCh2dB, labelSubSumdB
    std::array<QLabel*, 3> freq{};      // labelCh1Freq, labelCh2Freq, labelSubSumFreq
    std::array<QLabel*, 3> weighting{}; // labelCh1Weighting, labelCh2Weighting, labelSubSumWeighting

    // The labels of a form that names them as both spectrum forms do.
    template <class Form> static SpectrumReadouts of(const Form& ui) {
        return {{ui.labelCh1dB, ui.labelCh2dB, ui.labelSubSumdB},
                {ui.labelCh1Freq, ui.labelCh2Freq, ui.labelSubSumFreq},
                {ui.labelCh1Weighting, ui.labelCh2Weighting, ui.labelSubSumWeighting}};
    }

    // Level and frequency texts are never read as markup.
    void usePlainText() const;
    // The short weighting name on all three boxes; a value outside 0..3 changes nothing.
    void showWeighting(int weighting) const;
    // The channel levels red while peak hold is on (PeakHold not 0), else green; the
    // subtract/sum level always green.
    void showPeakHold(int peakHold) const;
    // Both channel levels green (the views without peak hold).
    void showChannelLevelsGreen() const;
    // A stored reading of channel 1 or 2 and the frequency (or band) it belongs to.
    void showReading(int channel, double level, int decimals, const QString& frequency) const;
};
