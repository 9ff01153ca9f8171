/*
 * Places, labels and styles the Y-axis key columns held in a SpectrumAxisWidgets. placeKeys sets
 * each key of a column at x 0 on the rows worked out from the graph's grid rows, and setTexts
 * fills a column's first keys with scale texts. The range keys switch between the raised style and
 * the screen's own flat style. showChannelScale always raises the range keys after setting the
 * texts, so a screen that wants them flat must call setRangeKeysFlat(true) after it.
 */
#include "screens/common/spectrumaxiskeys.h"

#include <QLabel>
#include <QPushButton>

const char* const yKeyRaisedStyle =
    "QPushButton{font-size:10px;border: 1px outset white;border-width:1px;;border-top-color: gray;"
    "border-bottom-color: black;border-right-color: black;border-left-color: gray;}";

namespace {

// Each axis key is 26 by 15 pixels, the same width as a channel's Y frame in the lone layout.
constexpr int kKeyWidth = 26;
constexpr int kKeyHeight = 15;

template <std::size_t N>
void placeKeys(const std::array<QPushButton*, N>& keys, const std::array<int, N>& y) {
    for (std::size_t i = 0; i < N; ++i)
        keys[i]->setGeometry(0, y[i], kKeyWidth, kKeyHeight);
}

// The first `texts.size()` keys of a column get the texts.
template <std::size_t K, std::size_t N>
void setTexts(const std::array<QPushButton*, K>& keys, const std::array<QString, N>& texts) {
    // A text array longer than the column would index past its keys. A shorter one leaves the last
    // keys, such as the unit key, as they were.
    static_assert(N <= K, "a text per key");
    for (std::size_t i = 0; i < N; ++i)
        keys[i]->setText(texts[i]);
}

} // namespace

void SpectrumAxisKeys::placeChannelKeys(int channel, const std::array<int, 5>& gridRows) const {
    placeKeys(channel == 1 ? w.ch1 : w.ch2, channelAxisKeyRows(gridRows, config.channelKeys));
}

void SpectrumAxisKeys::placeSubSumKeys(const std::array<int, 7>& gridRows) const {
    placeKeys(w.subSum, subSumAxisKeyRows(gridRows));
}

void SpectrumAxisKeys::setChannelScaleTexts(const std::array<QString, kChannelYKeyCount>& texts) const {
    setTexts(w.ch1, texts);
    setTexts(w.ch2, texts);
}

void SpectrumAxisKeys::showChannelScale(int unit, int inputSource, int yRange) const {
    setChannelScaleTexts(channelYKeyTexts(unit, inputSource, yRange));
    setRangeKeysFlat(false);
}

void SpectrumAxisKeys::showSubSumScale(int unit, int inputSource, int yRange) const {
    setTexts(w.subSum, subSumYKeyTexts(unit, inputSource, yRange));
}

void SpectrumAxisKeys::setRangeKeysFlat(bool flat) const {
    const QString style = QString::fromLatin1(flat ? config.flatRangeStyle : yKeyRaisedStyle);
    // Indexes 0 and 4 are YMax and YMin of each channel column. The subtract/sum column's keys
    // keep their look.
    for (QPushButton* key : {w.ch1[0], w.ch1[4], w.ch2[0], w.ch2[4]}) {
        key->setFlat(flat);
        key->setStyleSheet(style);
    }
}

void SpectrumAxisKeys::showUnit(int unit) const {
    if (unit < 0 || unit >= kUnitCount) return;
    for (QLabel* label : w.unitLabels)
        label->setText(unitNames[unit]);
    for (QPushButton* key : {w.ch1[5], w.ch2[5], w.subSum[7]})
        key->setText(unitKeyText(unit));
}
