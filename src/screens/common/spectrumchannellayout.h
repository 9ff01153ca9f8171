#pragma once
// How a spectrum screen (RTA, FFT) lays out its two channel graphs: one above the other (also
// when neither is shown), or one graph alone over the whole plot area. It moves the frames,
// graphs and axis keys of the form; the window keeps which channels are shown.
// With neither channel shown both frames stay: the RTA screen leaves them empty, hiding a
// hidden channel's graph with its frame; the FFT screen leaves its graphs to their frames, so
// both stay in view and keep drawing.

#include "screens/common/spectrumaxiskeys.h"

#include <array>

class QWidget;
class SpectrumGraph;

struct ChannelLayoutWidgets {
    QWidget* frameRegion1 = nullptr;
    QWidget* frameRegion2 = nullptr;
    QWidget* widgetCh1 = nullptr;
    QWidget* widgetCh2 = nullptr;
    QWidget* frameCh1Y = nullptr;
    QWidget* frameCh2Y = nullptr;
    QWidget* framex = nullptr;

    // The widgets of a form that names them as both spectrum forms do.
    template <class Form> static ChannelLayoutWidgets of(const Form& ui) {
        return {ui.frameRegion1, ui.frameRegion2, ui.widgetCh1, ui.widgetCh2,
                ui.frameCh1Y,    ui.frameCh2Y,    ui.framex};
    }
};

class SpectrumChannelLayout {
  public:
    enum class HiddenGraph { Hide, LeaveToFrame };

    // sharedWidth: each graph's width (and plot width) while the two share the area.
    SpectrumChannelLayout(const ChannelLayoutWidgets& widgets, const SpectrumAxisKeys& axisKeys,
                          SpectrumGraph* ch1Graph, SpectrumGraph* ch2Graph, int sharedWidth,
                          HiddenGraph hiddenGraph)
        : ui(widgets), axisKeys(axisKeys), graphs{ch1Graph, ch2Graph}, sharedWidth(sharedWidth),
          hideGraphs(hiddenGraph == HiddenGraph::Hide) {}

    static constexpr int kAloneWidth = 320;
    static constexpr int kSharedHeight = 112; // each of two graphs
    static constexpr int kAloneHeight = 228;  // one graph over the whole plot area

    // Shows or hides one channel's region, container and Y-axis column (and its graph, where
    // hidden graphs are hidden), and makes the graph active or not.
    void showChannel(int channel, bool shown);
    // Places everything for the channels shown.
    void layOut(bool ch1Shown, bool ch2Shown);

  private:
    void layOutBoth();
    void layOutAlone(int channel);

    ChannelLayoutWidgets ui;
    SpectrumAxisKeys axisKeys;
    std::array<SpectrumGraph*, 2> graphs;
    int sharedWidth;
    bool hideGraphs;
};
