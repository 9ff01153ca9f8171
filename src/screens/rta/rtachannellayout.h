#pragma once
// How the RTA window lays out its channel graphs: both graphs one above the other (also when
// neither is shown), or one graph alone over the whole plot area. It moves the frames, graphs
// and axis keys of the form; the window keeps which channels are shown.

#include <array>

class QWidget;
class RtaAxisKeys;
class Ui_FormRta;
class ovkFrameRta;

class RtaChannelLayout {
  public:
    RtaChannelLayout(Ui_FormRta& form, RtaAxisKeys& axisKeys, ovkFrameRta* ch1Graph, ovkFrameRta* ch2Graph)
        : ui(form), axisKeys(axisKeys), graphs{ch1Graph, ch2Graph} {}

    // Shows or hides one channel's region, container, Y-axis column and graph, and makes the
    // graph active or not.
    void showChannel(int channel, bool shown);
    // Places everything for the channels shown.
    void layOut(bool ch1Shown, bool ch2Shown);

  private:
    void layOutBoth();
    void layOutAlone(int channel);

    Ui_FormRta& ui;
    RtaAxisKeys& axisKeys;
    std::array<ovkFrameRta*, 2> graphs;
};
