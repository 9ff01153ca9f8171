/*
 * Arranges a spectrum screen's two channel graphs. layOut uses the shared layout when both
 * channels or neither is shown, and the full-height layout for one channel alone. Each path sets a
 * graph's plot area, widget size and five grid rows, the matching axis-key places, the frame
 * geometry and the background picture, so the graph, its grid lines and its keys stay aligned.
 * showChannel only toggles visibility and whether a graph is active; it changes no geometry, so
 * layOut must run for sizes to follow.
 */
#include "screens/common/spectrumchannellayout.h"

#include "screens/common/spectrumgraph.h"
#include "widgets/widgetpictures.h"

#include <QWidget>

#include <initializer_list>

namespace {

void setGridRows(SpectrumGraph* graph, const std::array<int, 5>& r) {
    graph->setGridLines(r[0], r[1], r[2], r[3], r[4]);
}

} // namespace

void SpectrumChannelLayout::showChannel(int channel, bool shown) {
    // Any other number is ignored, which keeps graphs[channel - 1] in range.
    if (channel != 1 && channel != 2) return;
    const bool first = channel == 1;
    for (QWidget* w : {first ? ui.frameRegion1 : ui.frameRegion2, first ? ui.widgetCh1 : ui.widgetCh2,
                       first ? ui.frameCh1Y : ui.frameCh2Y})
        w->setVisible(shown);
    SpectrumGraph* graph = graphs[channel - 1];
    // The graph widget is hidden only when hideGraphs is set; otherwise it stays visible and only
    // its active state follows `shown`.
    if (hideGraphs) graph->graphWidget()->setVisible(shown);
    graph->setActive(shown);
}

void SpectrumChannelLayout::layOut(bool ch1Shown, bool ch2Shown) {
    if (ch1Shown == ch2Shown)
        layOutBoth();
    else
        layOutAlone(ch1Shown ? 1 : 2);
}

void SpectrumChannelLayout::layOutBoth() {
    // Both shown, or neither: the two-graph frame stays.
    for (SpectrumGraph* graph : graphs) {
        // Both graphs get the same sharedWidth by kSharedHeight plot area starting at x 2, and the
        // same grid rows.
        graph->setPlotArea(2, 0, sharedWidth, kSharedHeight);
        graph->graphWidget()->setGeometry(0, 0, sharedWidth, kSharedHeight);
        setGridRows(graph, kGridRowsBoth);
    }
    axisKeys.placeChannelKeys(1, kGridRowsBoth);
    axisKeys.placeChannelKeys(2, kGridRowsBoth);
    // Each region is 116 pixels high, with the 10-pixel x-axis strip at y 116 between them, so the
    // second region starts at 116 + 10 = 126.
    ui.frameRegion1->setGeometry(0, 0, 350, 116);
    ui.framex->setGeometry(0, 116, 324, 10);
    ui.frameRegion2->setGeometry(0, 126, 350, 116);
    for (QWidget* w :
         {ui.frameRegion1, ui.frameRegion2, ui.widgetCh1, ui.widgetCh2, ui.frameCh1Y, ui.frameCh2Y})
        w->show();
    setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
}

void SpectrumChannelLayout::layOutAlone(int channel) {
    const bool first = channel == 1;
    SpectrumGraph* graph = graphs[channel - 1];
    graph->setPlotArea(2, 0, kAloneWidth, kAloneHeight);
    graph->graphWidget()->setGeometry(0, 0, kAloneWidth, kAloneHeight);
    setGridRows(graph, kGridRowsAlone);
    axisKeys.placeChannelKeys(channel, kGridRowsAlone);
    (first ? ui.frameRegion1 : ui.frameRegion2)->setGeometry(0, 0, 350, 232);
    (first ? ui.frameCh1Y : ui.frameCh2Y)->setGeometry(0, 0, 26, 232);
    // The lone region is 232 pixels high, so the x-axis strip moves to y 232 and ends at 242, the
    // same bottom edge as 126 + 116 in the shared layout.
    ui.framex->setGeometry(0, 232, 324, 10);
    for (QWidget* w : {first ? ui.frameRegion2 : ui.frameRegion1, first ? ui.widgetCh2 : ui.widgetCh1,
                       first ? ui.frameCh2Y : ui.frameCh1Y})
        w->hide();
    // layOut reaches this path without calling showChannel, so the other graph is made inactive
    // here too.
    graphs[first ? 1 : 0]->setActive(false);
    setBackgroundPicture(first ? ui.widgetCh1 : ui.widgetCh2, QStringLiteral("1002.bmp"));
}
