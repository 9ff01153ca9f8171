/*
 * Builds the Y-axis key columns of the RTA form and fills in the two rows of band labels under the
 * graphs. Each method makes a new SpectrumAxisKeys through columns(), using the form's axis
 * widgets, the RTA offset table and the flat range-key style. The class keeps no state apart from
 * its form reference.
 */
#include "screens/rta/rtaaxiskeys.h"

#include "ui_formrta.h"

const char* const yKeyFlatStyle =
    "QPushButton{font-size:10px;border:0px outset white;border-width:0px;;border-top-color: gray;"
    "border-bottom-color: black;border-right-color: black;border-left-color: gray;}";

SpectrumAxisKeys RtaAxisKeys::columns() const {
    return SpectrumAxisKeys(spectrumAxisWidgets(ui), {kRtaAxisKeyOffsets, yKeyFlatStyle});
}

void RtaAxisKeys::showEqScale() {
    const SpectrumAxisKeys keys = columns();
    // The EQ view uses the fixed EQ texts in place of the unit-based scale.
    keys.setChannelScaleTexts(rtaEqYKeyTexts());
    keys.setRangeKeysFlat(true);
}

void RtaAxisKeys::placeBandLabels(int octave) {
    std::array<RtaXLabel, kRtaXLabelCount> labels;
    // An octave that rtaXLabels rejects returns before any label is touched.
    if (!rtaXLabels(octave, &labels)) return;
    const std::array<QLabel*, kRtaXLabelCount> row1 = {
        ui.labelXGrid1,  ui.labelXGrid2,  ui.labelXGrid3,  ui.labelXGrid4,  ui.labelXGrid5,  ui.labelXGrid6,
        ui.labelXGrid7,  ui.labelXGrid8,  ui.labelXGrid9,  ui.labelXGrid10, ui.labelXGrid11, ui.labelXGrid12,
        ui.labelXGrid13, ui.labelXGrid14, ui.labelXGrid15, ui.labelXGridAll};
    const std::array<QLabel*, kRtaXLabelCount> row2 = {
        ui.labelXGrid1_2,  ui.labelXGrid2_2,  ui.labelXGrid3_2,  ui.labelXGrid4_2,
        ui.labelXGrid5_2,  ui.labelXGrid6_2,  ui.labelXGrid7_2,  ui.labelXGrid8_2,
        ui.labelXGrid9_2,  ui.labelXGrid10_2, ui.labelXGrid11_2, ui.labelXGrid12_2,
        ui.labelXGrid13_2, ui.labelXGrid14_2, ui.labelXGrid15_2, ui.labelXGridAll_2};
    for (int k = 0; k < kRtaXLabelCount; ++k) {
        for (QLabel* label : {row1[k], row2[k]}) {
            // A null geometry leaves the label's place and text as they are, but its visibility is
            // still set. Both rows get the same geometry, text and visibility.
            if (!labels[k].geometry.isNull()) {
                label->setGeometry(labels[k].geometry);
                label->setText(labels[k].text);
            }
            label->setVisible(labels[k].visible);
        }
    }
}
