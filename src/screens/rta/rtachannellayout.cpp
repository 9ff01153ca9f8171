/*
 * Places the RTA form's frames, channel graphs and Y-axis keys for the channels shown. With both
 * or neither shown, the two graphs stack at 112 pixels each in 116-pixel regions. With one shown,
 * that graph alone gets 228 pixels in a 232-pixel region. showChannel switches one channel's
 * widgets and the graph's active flag, and layOut picks the arrangement from the two flags the
 * window passes.
 */
#include "screens/rta/rtachannellayout.h"

#include "widgets/widgetpictures.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/rtaaxiskeys.h"

#include "ui_formrta.h"

#include <initializer_list>

namespace {

constexpr int kGraphWidth = 320;
constexpr int kGraphHeightShared = 112; // each of two graphs
constexpr int kGraphHeightAlone = 228;  // one graph over the whole plot area

void setGridRows(ovkFrameRta* graph, const std::array<int, 5>& r) {
    graph->setGridLines(r[0], r[1], r[2], r[3], r[4]);
}

} // namespace

void RtaChannelLayout::showChannel(int channel, bool shown) {
    // Other channel numbers are ignored, which also keeps graphs[channel - 1] within its two
    // entries.
    if (channel != 1 && channel != 2) return;
    const bool first = channel == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{first ? ui.frameRegion1 : ui.frameRegion2,
                                                      first ? ui.widgetCh1 : ui.widgetCh2,
                                                      first ? ui.frameCh1Y : ui.frameCh2Y})
        w->setVisible(shown);
    ovkFrameRta* graph = graphs[channel - 1];
    graph->setVisible(shown);
    graph->setActive(shown);
}

void RtaChannelLayout::layOut(bool ch1Shown, bool ch2Shown) {
    // Equal flags mean both shown or both hidden, and both cases use the two-graph arrangement.
    if (ch1Shown == ch2Shown)
        layOutBoth();
    else
        layOutAlone(ch1Shown ? 1 : 2);
}

void RtaChannelLayout::layOutBoth() {
    // Both shown, or neither: the two-graph frame stays, empty when both are hidden.
    for (ovkFrameRta* graph : graphs) {
        graph->setPlotArea(2, 0, kGraphWidth, kGraphHeightShared);
        graph->setGeometry(0, 0, kGraphWidth, kGraphHeightShared);
        setGridRows(graph, kRtaGridRowsBoth);
    }
    axisKeys.placeChannelKeys(1, kRtaGridRowsBoth);
    axisKeys.placeChannelKeys(2, kRtaGridRowsBoth);
    // The regions sit at y 0 and 126, with the 10-pixel x-axis frame between them at 116.
    ui.frameRegion1->setGeometry(0, 0, 350, 116);
    ui.framex->setGeometry(0, 116, 324, 10);
    ui.frameRegion2->setGeometry(0, 126, 350, 116);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.frameRegion1, ui.frameRegion2, ui.widgetCh1,
                                                      ui.widgetCh2, ui.frameCh1Y, ui.frameCh2Y})
        w->show();
    setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
}

void RtaChannelLayout::layOutAlone(int channel) {
    const bool first = channel == 1;
    ovkFrameRta* graph = graphs[channel - 1];
    graph->setPlotArea(2, 0, kGraphWidth, kGraphHeightAlone);
    graph->setGeometry(0, 0, kGraphWidth, kGraphHeightAlone);
    setGridRows(graph, kRtaGridRowsAlone);
    axisKeys.placeChannelKeys(channel, kRtaGridRowsAlone);
    (first ? ui.frameRegion1 : ui.frameRegion2)->setGeometry(0, 0, 350, 232);
    (first ? ui.frameCh1Y : ui.frameCh2Y)->setGeometry(0, 0, 26, 232);
    ui.framex->setGeometry(0, 232, 324, 10);
    for (QWidget* w : std::initializer_list<QWidget*>{first ? ui.frameRegion2 : ui.frameRegion1,
                                                      first ? ui.widgetCh2 : ui.widgetCh1,
                                                      first ? ui.frameCh2Y : ui.frameCh1Y})
        w->hide();
    // When channel 2 stands alone, channel 1's graph is deactivated too. layOutBoth does not set
    // it active again; showChannel does.
    if (!first) graphs[0]->setActive(false);
    // The alone layout uses its own background picture in place of 001.bmp.
    setBackgroundPicture(first ? ui.widgetCh1 : ui.widgetCh2, QStringLiteral("1002.bmp"));
}
