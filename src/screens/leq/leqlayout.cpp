/*
 * Holds the three fixed region layouts picked by the channel flags, and moves the Leq form's
 * frames, graphs, Y-axis keys and band labels into the shared or single-channel arrangement.
 * layOut is the entry point and sends equal flags to the shared layout, one flag alone to the
 * single-graph layout.
 */
#include "screens/leq/leqlayout.h"

#include "screens/leq/ovkframeleq.h"
#include "widgets/widgetpictures.h"

#include "ui_formleq.h"

#include <QLabel>

#include <initializer_list>

namespace {

// {x, y, w, h, up, down, left, right}; regions 1 (title) to 7 (generator keys).
constexpr ScreenRegion kTitle{0, 0, 352, 22, 0, 2, 0, 5};
// Regions 1 and 5 are the same in all three layouts.
constexpr ScreenRegion kKeys{352, 0, 126, 175, 0, 6, 1, 0};
constexpr ScreenRegion kNone{};

// The last four numbers of each region name its neighbours. In the single-channel layouts the
// hidden graph's slot is kNone, and its neighbours point past it: in kCh1Alone, regions 2, 6 and 7
// lead to region 3.
constexpr ScreenLayout kBoth{{kTitle,
                              {0, 20, 25, 251, 1, 0, 0, 3},
                              {25, 20, 326, 128, 1, 4, 2, 5},
                              {25, 148, 326, 123, 3, 0, 2, 6},
                              kKeys,
                              {352, 177, 126, 48, 5, 7, 4, 0},
                              {352, 223, 126, 42, 6, 0, 4, 0}}};
constexpr ScreenLayout kCh1Alone{{kTitle,
                                  {0, 20, 25, 251, 1, 0, 0, 3},
                                  {25, 20, 326, 251, 1, 0, 2, 5},
                                  kNone,
                                  kKeys,
                                  {352, 177, 126, 48, 5, 7, 3, 0},
                                  {352, 223, 126, 42, 6, 0, 3, 0}}};
constexpr ScreenLayout kCh2Alone{{kTitle,
                                  {0, 20, 25, 251, 1, 0, 0, 4},
                                  kNone,
                                  {25, 20, 326, 251, 1, 0, 2, 5},
                                  kKeys,
                                  {352, 177, 126, 48, 5, 7, 4, 0},
                                  {352, 223, 126, 42, 6, 0, 4, 0}}};

void setPlot(ovkFrameLeq* graph, int height, const LeqGridRows& rows) {
    // The plot starts 2 pixels in and spans the full graph width. The widget itself sits at its
    // parent's origin with the same height.
    graph->setPlotRect(2, 0, kLeqGraphWidth, height);
    graph->setGeometry(0, 0, kLeqGraphWidth, height);
    graph->setGridRows(rows[0], rows[1], rows[2], rows[3], rows[4]);
}

} // namespace

const ScreenLayout& leqRegionLayout(bool ch1, bool ch2) {
    // Equal flags include neither shown, which takes the two-graph regions.
    if (ch1 == ch2) return kBoth;
    return ch1 ? kCh1Alone : kCh2Alone;
}

void LeqChannelLayout::layOut(bool ch1, bool ch2) {
    if (ch1 == ch2)
        layOutShared(ch1, ch2);
    else
        layOutAlone(ch1 ? 1 : 2);
}

void LeqChannelLayout::layOutShared(bool active1, bool active2) {
    // Both graphs are resized even when neither channel is active.
    for (ovkFrameLeq* graph : graphs)
        setPlot(graph, kLeqGraphShared, kLeqRowsShared);
    placeScaleKeys(1, kLeqRowsShared);
    placeScaleKeys(2, kLeqRowsShared);
    // Each region is 116 high; the X-axis strip fills the 10 pixels between them, from y 116 to y
    // 126.
    ui.frameRegion1->setGeometry(0, 0, 350, 116);
    ui.frameRegion2->setGeometry(0, 126, 350, 116);
    ui.framex->setGeometry(0, 116, 324, 10);
    // Every area is shown again, so a return from a single-channel layout restores what that
    // layout hid.
    for (QWidget* w : std::initializer_list<QWidget*>{ui.frameRegion1, ui.frameRegion2, ui.widgetCh1,
                                                      ui.widgetCh2, ui.frameCh1Y, ui.frameCh2Y})
        w->show();
    setBackgroundPicture(ui.widgetCh1, QStringLiteral("001.bmp"));
    setBackgroundPicture(ui.widgetCh2, QStringLiteral("001.bmp"));
    // Activity follows the flags, so with neither shown both graphs go inactive while their areas
    // stay visible.
    graphs[0]->setActive(active1);
    graphs[1]->setActive(active2);
}

void LeqChannelLayout::layOutAlone(int channel) {
    const bool first = channel == 1;
    // Only 1 or 2 is valid, since the channel indexes graphs as channel - 1.
    setPlot(graphs[channel - 1], kLeqGraphAlone, kLeqRowsAlone);
    placeScaleKeys(channel, kLeqRowsAlone);
    QWidget* region = first ? ui.frameRegion1 : ui.frameRegion2;
    QWidget* axis = first ? ui.frameCh1Y : ui.frameCh2Y;
    QWidget* plot = first ? ui.widgetCh1 : ui.widgetCh2;
    // The region is 232 high, the axis 234, and the X-axis strip moves down to y 232.
    region->setGeometry(0, 0, 350, 232);
    axis->setGeometry(0, 0, 26, 234);
    ui.framex->setGeometry(0, 232, 324, 10);
    // The shown channel's area is made visible whatever an earlier layout left hidden.
    for (QWidget* w : {region, axis, plot})
        w->show();
    // The other channel's region, plot and axis are hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{first ? ui.frameRegion2 : ui.frameRegion1,
                                                      first ? ui.widgetCh2 : ui.widgetCh1,
                                                      first ? ui.frameCh2Y : ui.frameCh1Y})
        w->hide();
    // The single graph takes the tall picture 1002.bmp in place of the shared 001.bmp.
    setBackgroundPicture(plot, QStringLiteral("1002.bmp"));
    graphs[channel - 1]->setActive(true);
    graphs[first ? 1 : 0]->setActive(false);
}

// The keys run top to bottom, Y max to Y min, matching rows[0]..rows[4]. Any channel other than 1
// gets channel 2's keys.
std::array<QPushButton*, 5> LeqChannelLayout::levelKeys(int channel) const {
    if (channel == 1)
        return {ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3, ui.pushButtonCh1Grid4,
                ui.pushButtonCh1YMin};
    return {ui.pushButtonCh2YMax, ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4,
            ui.pushButtonCh2YMin};
}

void LeqChannelLayout::placeScaleKeys(int channel, const LeqGridRows& rows) {
    const std::array<QPushButton*, 5> keys = levelKeys(channel);
    for (int i = 0; i < 5; ++i)
        keys[i]->setGeometry(0, rows[i] - 4, 26, 15);
    (channel == 1 ? ui.pushButtonCh1YUnit : ui.pushButtonCh2YUnit)->setGeometry(0, rows[4] + 9, 26, 15);
}

void LeqChannelLayout::showScaleKeys(int rangeIndex) {
    // Both channels share one range, so they show the same five texts.
    const std::array<QString, 5> texts = leqScaleKeyTexts(rangeIndex);
    for (int channel : {1, 2}) {
        const std::array<QPushButton*, 5> keys = levelKeys(channel);
        for (int i = 0; i < 5; ++i)
            keys[i]->setText(texts[i]);
    }
}

void LeqChannelLayout::placeBandLabels() {
    QLabel* const labels[16] = {ui.labelXGrid1,  ui.labelXGrid2,  ui.labelXGrid3,  ui.labelXGrid4,
                                ui.labelXGrid5,  ui.labelXGrid6,  ui.labelXGrid7,  ui.labelXGrid8,
                                ui.labelXGrid9,  ui.labelXGrid10, ui.labelXGrid11, ui.labelXGrid12,
                                ui.labelXGrid13, ui.labelXGrid14, ui.labelXGrid15, ui.labelXGrid16};
    for (int i = 0; i < kLeqBars; ++i) {
        labels[i]->setText(QString::fromLatin1(leqBandLabels[i]));
        // For example, bar 0's label goes to 33 - 2 = 31 and the overall bar's to 323 - 4 = 319.
        const int shift = i == kLeqOverallBar ? 4 : 2;
        labels[i]->setGeometry(leqBandLabelX[i] - shift, 0, 24, 10);
    }
    // The form has 16 labels; the five beyond the eleven bars are hidden.
    for (int i = kLeqBars; i < 16; ++i)
        labels[i]->hide();
}
