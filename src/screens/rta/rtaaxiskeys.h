#pragma once
// The keys and labels around the RTA graphs, on the window's form: the Y-axis key columns of
// the channel graphs and of the subtract/sum graph, their texts for each view, the unit
// labels and the two rows of band labels. The texts and places come from rtaaxes.h.

#include "screens/rta/rtaaxes.h"

#include <array>

class Ui_FormRta;
class QPushButton;

class RtaAxisKeys {
  public:
    explicit RtaAxisKeys(Ui_FormRta& form) : ui(form) {}

    // Y max at r1 - 4, the three grid keys at r - 3, Y min at r5 - 3, the unit key at r5 + 8.
    void placeChannelKeys(int channel, const std::array<int, 5>& gridRows);
    // The same for the seven subtract/sum keys (the unit key at y7 + 8).
    void placeSubSumKeys(const std::array<int, 7>& gridRows);

    // Normal view: both channels' keys read the scale; the four range keys are raised.
    void showChannelScale(int unit, int inputSource, int yRange);
    // EQ view: "20" .. "-20"; the four range keys are flat.
    void showEqScale();
    // The scale the subtract/sum graph draws: 10 dB between its grid rows.
    void showSubSumScale(int unit, int inputSource, int yRange);

    // The unit labels of the three readout boxes and the unit keys under the Y axes.
    void showUnit(int unit);
    // Both band-label rows for an octave 0..3; any other octave changes nothing.
    void placeBandLabels(int octave);

  private:
    std::array<QPushButton*, 4> rangeKeys() const;
    void setRangeKeysFlat(bool flat);

    Ui_FormRta& ui;
};

// The style sheets of the four range keys: raised in the normal view, flat in the others.
extern const char* const yKeyRaisedStyle;
extern const char* const yKeyFlatStyle;
