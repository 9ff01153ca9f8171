#pragma once
// How the Leq window lays out its left area for the channels shown: both graphs one above the
// other (also when neither is shown, with both areas empty), or one graph over the whole plot
// area; the Y-axis keys at the graph's grid levels, their texts for the range, the band labels
// of the X axis, and the seven screen regions of each layout.

#include "screens/common/screenregions.h"
#include "screens/leq/leqbars.h"

#include <array>

class QPushButton;
class Ui_FormLeq;
class ovkFrameLeq;

// The regions for the channels shown; "neither" is laid out as "both".
const ScreenLayout& leqRegionLayout(bool ch1, bool ch2);

class LeqChannelLayout {
  public:
    LeqChannelLayout(Ui_FormLeq& form, ovkFrameLeq* ch1Graph, ovkFrameLeq* ch2Graph)
        : ui(form), graphs{ch1Graph, ch2Graph} {}

    // Places the frames, graphs and Y keys for the flags, shows the shown channels' areas and
    // makes exactly their graphs active. Neither shown: both areas stay visible and empty.
    void layOut(bool ch1, bool ch2);

    // One channel's five grid-level keys at rows y - 4 and its unit key below the lowest.
    void placeScaleKeys(int channel, const LeqGridRows& rows);
    // The level of every grid row for a range 0..8, on both channels.
    void showScaleKeys(int rangeIndex);
    // The eleven band labels under the bars; the five spare labels hidden.
    void placeBandLabels();

  private:
    void layOutShared(bool active1, bool active2);
    void layOutAlone(int channel);
    std::array<QPushButton*, 5> levelKeys(int channel) const;

    Ui_FormLeq& ui;
    std::array<ovkFrameLeq*, 2> graphs;
};
