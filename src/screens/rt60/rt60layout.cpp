/*
 * Holds the RT60 window's placement tables and applies them to the form. kRt60LayoutShared stacks
 * two 112-row plots. kRt60LayoutAlone gives the shown channel a 224-row plot. rt60RegionLayout
 * picks the seven navigation regions for the channels shown. Rt60ChannelPlacer::layOut shows or
 * hides each channel's region, container and Y column, then places its graph, grid rows, Y keys,
 * regions and time axis from the chosen table.
 */
#include "screens/rt60/rt60layout.h"

#include "screens/rt60/ovkframert60.h"
#include "widgets/widgetpictures.h"

#include "ui_formrt60.h"

#include <QDebug>

#include <initializer_list>

// Channel 2 uses the same plot, graph, grid and key rows; only its region moves 126 rows down, and
// the time axis sits at row 116 under the first area.
const Rt60ChannelLayout kRt60LayoutShared = {
    {2, 0, 320, 112}, {0, 0, 320, 112},   {19, 38, 57, 76, 95}, {19, 36, 55, 74, 95},
    {0, 0, 350, 116}, {0, 126, 350, 116}, {0, 116, 324, 11},
};

// The 224-row plot is above 223, so rt60TallPlot picks the tall pictures here; region2 is not
// used.
const Rt60ChannelLayout kRt60LayoutAlone = {
    {2, 2, 320, 224}, {0, 0, 320, 228}, {37, 75, 113, 151, 189}, {34, 74, 110, 146, 186},
    {0, 0, 350, 233}, {0, 0, 0, 0},     {0, 233, 324, 11},
};

namespace {

// {x, y, w, h, up, down, left, right}; regions 1 (top bar) to 7 (generator strip).
constexpr ScreenRegion kTopBar{0, 0, 352, 22, 0, 2, 0, 5};
// The side panel is the same in all three tables; down from it is region 6.
constexpr ScreenRegion kPanel{352, 0, 126, 158, 0, 6, 1, 0};
// Fills the slot of the hidden channel in the one-channel tables.
constexpr ScreenRegion kNone{};

// Region 3 (channel 1) lies above region 4 (channel 2): up from 3 is the top bar, down is 4, and
// up from 4 is 3.
const ScreenLayout kRegionsBoth{{
    kTopBar,
    {0, 20, 25, 251, 1, 0, 0, 3},
    {25, 20, 326, 128, 1, 4, 2, 5},
    {25, 148, 326, 123, 3, 0, 2, 6},
    kPanel,
    {352, 158, 126, 65, 5, 7, 4, 0},
    {352, 223, 126, 44, 6, 0, 4, 0},
}};
// Channel 1 alone spans the full 251 rows, and left from regions 6 and 7 now leads to 3.
const ScreenLayout kRegionsCh1{{
    kTopBar,
    {0, 20, 25, 251, 1, 0, 0, 3},
    {25, 20, 326, 251, 1, 0, 2, 5},
    kNone,
    kPanel,
    {352, 158, 126, 65, 5, 7, 3, 0},
    {352, 223, 126, 44, 6, 0, 3, 0},
}};
// Region 2's right neighbour becomes 4, the only plot shown.
const ScreenLayout kRegionsCh2{{
    kTopBar,
    {0, 20, 25, 251, 1, 0, 0, 4},
    kNone,
    {25, 20, 326, 251, 1, 0, 2, 5},
    kPanel,
    {352, 158, 126, 65, 5, 7, 4, 0},
    {352, 223, 126, 44, 6, 0, 4, 0},
}};

void place(QWidget* w, const Rt60Rect& r) {
    w->setGeometry(r.x, r.y, r.w, r.h);
}

} // namespace

const ScreenLayout& rt60RegionLayout(bool ch1Shown, bool ch2Shown) {
    // Neither shown uses the two-channel regions, as layOut keeps both areas in that case.
    if (ch1Shown == ch2Shown) return kRegionsBoth;
    return ch1Shown ? kRegionsCh1 : kRegionsCh2;
}

void Rt60ChannelPlacer::showChannel(int channel, bool shown, bool graphActive) {
    const bool first = channel == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{first ? ui.frameRegion1 : ui.frameRegion2,
                                                      first ? ui.widgetCh1 : ui.widgetCh2,
                                                      first ? ui.frameCh1Y : ui.frameCh2Y})
        w->setVisible(shown);
    // channel must be 1 or 2, as it indexes the two graphs.
    graphs[size_t(channel - 1)]->setActive(graphActive);
}

void Rt60ChannelPlacer::placeGraph(int channel, const Rt60ChannelLayout& layout) {
    ovkFrameRt60* graph = graphs[size_t(channel - 1)];
    graph->setPlotGeometry(layout.plot.x, layout.plot.y, layout.plot.w, layout.plot.h);
    place(graph, layout.graph);
    const Rt60GridRows& g = layout.gridRows;
    graph->setGridRows(g[0], g[1], g[2], g[3], g[4]);
    placeYKeys(channel, layout.yKeyRows);
}

void Rt60ChannelPlacer::layOut(bool ch1Shown, bool ch2Shown) {
    if (ch1Shown != ch2Shown) {
        const int shown = ch1Shown ? 1 : 2;
        // 3 - shown gives the other channel: 1 gives 2 and 2 gives 1.
        const int hidden = 3 - shown;
        showChannel(hidden, false, false);
        showChannel(shown, true, true);
        placeGraph(shown, kRt60LayoutAlone);
        // The alone table's region1 is used for whichever channel is shown, so channel 2 alone
        // puts frameRegion2 at the top.
        place(shown == 1 ? ui.frameRegion1 : ui.frameRegion2, kRt60LayoutAlone.region1);
        place(ui.framex, kRt60LayoutAlone.timeAxis);
        return;
    }
    // Both shown, or neither: the two areas one above the other; with neither they stay empty.
    const bool active = ch1Shown;
    // Both areas are made visible even with neither shown; only their graphs stay inactive.
    showChannel(1, true, active);
    showChannel(2, true, active);
    for (int channel : {1, 2})
        placeGraph(channel, kRt60LayoutShared);
    place(ui.frameRegion1, kRt60LayoutShared.region1);
    place(ui.frameRegion2, kRt60LayoutShared.region2);
    place(ui.framex, kRt60LayoutShared.timeAxis);
    if (active) {
        qDebug("ptCh2Enabled==true&&ptCh1Enabled==true");
    } else {
        // With neither channel shown, both containers get the blank background.
        setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
        setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
    }
}

void Rt60ChannelPlacer::placeYKeys(int channel, const Rt60GridRows& r) {
    const bool first = channel == 1;
    QPushButton* const keys[5] = {first ? ui.pushButtonCh1YMax : ui.pushButtonCh2YMax,
                                  first ? ui.pushButtonCh1Grid2 : ui.pushButtonCh2Grid2,
                                  first ? ui.pushButtonCh1Grid3 : ui.pushButtonCh2Grid3,
                                  first ? ui.pushButtonCh1Grid4 : ui.pushButtonCh2Grid4,
                                  first ? ui.pushButtonCh1YMin : ui.pushButtonCh2YMin};
    for (int k = 0; k < 5; ++k)
        keys[k]->setGeometry(0, r[size_t(k)] - 4, 26, 15);
    (first ? ui.pushButtonCh1YUnit : ui.pushButtonCh2YUnit)->setGeometry(0, r[4] + 9, 26, 15);
}
