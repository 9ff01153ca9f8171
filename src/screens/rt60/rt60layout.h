#pragma once
// Where the RT60 window puts its channel areas for the channels shown (both, one alone, or
// none), and the seven screen regions it reports for them: plain tables that the window's
// channel layout applies and the tests read.

#include "screens/common/screenregions.h"
#include "screens/rt60/rt60decay.h"

#include <array>

class QWidget;
class Ui_FormRt60;
class ovkFrameRt60;

struct Rt60Rect {
    int x, y, w, h;
};

// One channel arrangement. Channel-specific rows are given for channel 1 (or the channel shown
// alone); the window mirrors them for channel 2.
struct Rt60ChannelLayout {
    Rt60Rect plot;         // the graph's plot geometry
    Rt60Rect graph;        // the graph widget in its container
    Rt60GridRows gridRows; // grid rows handed to the graph
    Rt60GridRows yKeyRows; // rows of the five Y keys
    Rt60Rect region1;      // frameRegion1 (two channels) or the shown channel's region (alone)
    Rt60Rect region2;      // frameRegion2 (two channels only)
    Rt60Rect timeAxis;     // framex
};

// Both channels shown, or neither (same places).
extern const Rt60ChannelLayout kRt60LayoutShared;
// One channel shown alone over the whole plot area.
extern const Rt60ChannelLayout kRt60LayoutAlone;

// The regions of the channels shown (both or neither alike).
const ScreenLayout& rt60RegionLayout(bool ch1Shown, bool ch2Shown);

// Applies a channel arrangement to the window's form and graphs. The window keeps which
// channels are shown; this moves, sizes and shows what they need.
class Rt60ChannelPlacer {
  public:
    Rt60ChannelPlacer(Ui_FormRt60& form, ovkFrameRt60* ch1Graph, ovkFrameRt60* ch2Graph)
        : ui(form), graphs{ch1Graph, ch2Graph} {}

    // Lays out for the pair of flags. A shown channel's region, container, Y column and graph
    // are made visible and its graph active; a hidden channel's are hidden and its graph
    // inactive. With neither shown both areas stay, empty and inactive.
    void layOut(bool ch1Shown, bool ch2Shown);
    // The five Y keys of a channel at the grid rows (the label key keeps its place at the top).
    void placeYKeys(int channel, const Rt60GridRows& rows);

  private:
    void showChannel(int channel, bool shown, bool active);
    void placeGraph(int channel, const Rt60ChannelLayout& layout);

    Ui_FormRt60& ui;
    std::array<ovkFrameRt60*, 2> graphs;
};
