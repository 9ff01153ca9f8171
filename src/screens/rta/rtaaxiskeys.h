#pragma once
// The keys and labels around the RTA graphs, on the window's form: the Y-axis key columns
// (shared with the FFT screen, see screens/common/spectrumaxiskeys.h) with the RTA's own EQ
// scale, and the two rows of band labels. The texts and places come from rtaaxes.h.

#include "screens/common/spectrumaxiskeys.h"
#include "screens/rta/rtaaxes.h"

#include <array>

class Ui_FormRta;

class RtaAxisKeys {
  public:
    explicit RtaAxisKeys(Ui_FormRta& form) : ui(form) {}

    // The Y-axis columns of the form; valid once the form is built.
    SpectrumAxisKeys columns() const;

    void placeChannelKeys(int channel, const std::array<int, 5>& gridRows) {
        columns().placeChannelKeys(channel, gridRows);
    }
    void placeSubSumKeys(const std::array<int, 7>& gridRows) { columns().placeSubSumKeys(gridRows); }
    // Normal view: both channels' keys read the scale; the four range keys are raised.
    void showChannelScale(int unit, int inputSource, int yRange) {
        columns().showChannelScale(unit, inputSource, yRange);
    }
    // EQ view: "20" .. "-20"; the four range keys are flat.
    void showEqScale();
    // The scale the subtract/sum graph draws: 10 dB between its grid rows.
    void showSubSumScale(int unit, int inputSource, int yRange) {
        columns().showSubSumScale(unit, inputSource, yRange);
    }
    // The unit labels of the three readout boxes and the unit keys under the Y axes.
    void showUnit(int unit) { columns().showUnit(unit); }
    // Both band-label rows for an octave 0..3; any other octave changes nothing.
    void placeBandLabels(int octave);

  private:
    Ui_FormRta& ui;
};

// The style sheet of the four range keys outside the normal view.
extern const char* const yKeyFlatStyle;
