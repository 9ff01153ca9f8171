#include "screens/rta/rtaaxiskeys.h"

#include "ui_formrta.h"

const char* const yKeyRaisedStyle =
    "QPushButton{font-size:10px;border: 1px outset white;border-width:1px;;border-top-color: gray;"
    "border-bottom-color: black;border-right-color: black;border-left-color: gray;}";
const char* const yKeyFlatStyle =
    "QPushButton{font-size:10px;border:0px outset white;border-width:0px;;border-top-color: gray;"
    "border-bottom-color: black;border-right-color: black;border-left-color: gray;}";

namespace {

constexpr int kKeyWidth = 26;
constexpr int kKeyHeight = 15;

void place(QPushButton* key, int y) {
    key->setGeometry(0, y, kKeyWidth, kKeyHeight);
}

template <std::size_t N>
void setTexts(const std::array<QPushButton*, N>& keys, const std::array<QString, N>& texts) {
    for (std::size_t i = 0; i < N; ++i)
        keys[i]->setText(texts[i]);
}

// Both channel graphs show one scale: their five scale keys carry the same texts.
void setChannelScaleTexts(Ui_FormRta& ui, const std::array<QString, 5>& texts) {
    setTexts<5>({ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3, ui.pushButtonCh1Grid4,
                 ui.pushButtonCh1YMin},
                texts);
    setTexts<5>({ui.pushButtonCh2YMax, ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4,
                 ui.pushButtonCh2YMin},
                texts);
}

} // namespace

void RtaAxisKeys::placeChannelKeys(int channel, const std::array<int, 5>& gridRows) {
    const std::array<int, 6> y = rtaChannelAxisKeyRows(gridRows);
    const std::array<QPushButton*, 6> keys =
        channel == 1
            ? std::array<QPushButton*, 6>{ui.pushButtonCh1YMax,  ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3,
                                          ui.pushButtonCh1Grid4, ui.pushButtonCh1YMin,  ui.pushButtonCh1YUnit}
            : std::array<QPushButton*, 6>{ui.pushButtonCh2YMax,  ui.pushButtonCh2Grid2,
                                          ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4,
                                          ui.pushButtonCh2YMin,  ui.pushButtonCh2YUnit};
    for (int i = 0; i < 6; ++i)
        place(keys[i], y[i]);
}

void RtaAxisKeys::placeSubSumKeys(const std::array<int, 7>& gridRows) {
    const std::array<int, 8> y = rtaSubSumAxisKeyRows(gridRows);
    const std::array<QPushButton*, 8> keys = {
        ui.pushButtonCh3YMax,  ui.pushButtonCh3Grid2, ui.pushButtonCh3Grid3, ui.pushButtonCh3Grid4,
        ui.pushButtonCh3Grid5, ui.pushButtonCh3Grid6, ui.pushButtonCh3YMin,  ui.pushButtonCh3YUnit};
    for (int i = 0; i < 8; ++i)
        place(keys[i], y[i]);
}

void RtaAxisKeys::showChannelScale(int unit, int inputSource, int yRange) {
    setChannelScaleTexts(ui, rtaChannelYKeyTexts(unit, inputSource, yRange));
    setRangeKeysFlat(false);
}

void RtaAxisKeys::showEqScale() {
    setChannelScaleTexts(ui, rtaEqYKeyTexts());
    setRangeKeysFlat(true);
}

void RtaAxisKeys::showSubSumScale(int unit, int inputSource, int yRange) {
    setTexts<7>({ui.pushButtonCh3YMax, ui.pushButtonCh3Grid2, ui.pushButtonCh3Grid3, ui.pushButtonCh3Grid4,
                 ui.pushButtonCh3Grid5, ui.pushButtonCh3Grid6, ui.pushButtonCh3YMin},
                rtaSubSumYKeyTexts(unit, inputSource, yRange));
}

void RtaAxisKeys::showUnit(int unit) {
    if (unit < 0 || unit >= kUnitCount) return;
    for (QLabel* label : {ui.labelCh1Unit, ui.labelCh2Unit, ui.labelSubSumUnit})
        label->setText(unitNames[unit]);
    for (QPushButton* key : {ui.pushButtonCh1YUnit, ui.pushButtonCh2YUnit, ui.pushButtonCh3YUnit})
        key->setText(unitKeyText(unit));
}

void RtaAxisKeys::placeBandLabels(int octave) {
    std::array<RtaXLabel, kRtaXLabelCount> labels;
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
            if (!labels[k].geometry.isNull()) {
                label->setGeometry(labels[k].geometry);
                label->setText(labels[k].text);
            }
            label->setVisible(labels[k].visible);
        }
    }
}

std::array<QPushButton*, 4> RtaAxisKeys::rangeKeys() const {
    return {ui.pushButtonCh1YMax, ui.pushButtonCh1YMin, ui.pushButtonCh2YMax, ui.pushButtonCh2YMin};
}

void RtaAxisKeys::setRangeKeysFlat(bool flat) {
    for (QPushButton* key : rangeKeys()) {
        key->setFlat(flat);
        key->setStyleSheet(QString::fromLatin1(flat ? yKeyFlatStyle : yKeyRaisedStyle));
    }
}
