#pragma once
// The texts and places around the RTA graphs, as plain functions the window calls: the band
// labels under the graphs, the band names of the readouts, the title, the Y-axis keys of the
// channel graphs, the EQ view and the subtract/sum graph, and the readout decimals.

#include "screens/common/spectrumscale.h"

#include <QRect>
#include <QString>

#include <array>

// ---- X axis: band labels ------------------------------------------------------------------

// Labels of one row under a graph: labelXGrid1 .. labelXGrid15, then labelXGridAll.
inline constexpr int kRtaXLabelCount = 16;
inline constexpr int kRtaXLabelAll = kRtaXLabelCount - 1; // index of labelXGridAll

struct RtaXLabel {
    bool visible = false;
    QRect geometry; // in the label row, y 0 .. 9
    QString text;
};

// Geometry, text and visibility of the sixteen labels (index k - 1 for labelXGridk, 15 for
// the ALL label) for an octave 0..3; false and nothing written for any other octave.
bool rtaXLabels(int octave, std::array<RtaXLabel, kRtaXLabelCount>* labels);

// ---- band names ---------------------------------------------------------------------------

// The readout name of a band of the octave's layout ("1KHz", "ALLHz" for the ALL bar); band
// -1 gives "ALL". An empty string for an octave outside 0..3 or a band outside the layout.
QString rtaBandName(int octave, int band);

// ---- title --------------------------------------------------------------------------------

// The measurement page's title: view 0 "file:" + name while a stored result is shown; view 1
// "EQ Setting"; view 2 "CH1-CH2", "CH2-CH1" or "CH1+CH2" by SubSum; in views 1 and 2 ":" + name
// follows while a stored result is shown. Empty otherwise.
QString rtaTitleText(int view, int subSum, bool recallMode, const QString& name);

// ---- Y axis -------------------------------------------------------------------------------

// Five keys of each channel graph, top to bottom, for the window's Unit, InputSource and yRange.
inline std::array<QString, kChannelYKeyCount> rtaChannelYKeyTexts(int unit, int inputSource, int yRange) {
    return channelYKeyTexts(unit, inputSource, yRange);
}
// The EQ view's keys: "20", "10", "0", "-10", "-20".
inline std::array<QString, kEqYKeyCount> rtaEqYKeyTexts() {
    return eqYKeyTexts();
}
// The seven subtract/sum keys, top to bottom (pushButtonCh3YMax, Grid2 .. Grid6, YMin): the
// scale of the subtract/sum graph, 10 dB between its grid rows kSubSumGridRows.
inline std::array<QString, kSubSumYKeyCount> rtaSubSumYKeyTexts(int unit, int inputSource, int yRange) {
    return subSumYKeyTexts(unit, inputSource, yRange);
}

// Where the RTA screen puts a channel column's keys: YMax at r1 - 4, the three grid keys at
// r - 3, YMin at r5 - 3 and the unit key at r5 + 8.
inline constexpr AxisKeyOffsets kRtaAxisKeyOffsets{-4, -3, -3, 8};

// ---- readouts -----------------------------------------------------------------------------

// Decimals of stored readings: 3 for Unit 3 (Volt), 1 otherwise.
constexpr int rtaReadoutDecimals(int unit) {
    return unit == 3 ? 3 : 1;
}
