#pragma once
// The Y-axis key columns of a spectrum screen (RTA, FFT): the two channel columns and the
// subtract/sum column, their places for the grid rows, their scale texts, the raised or flat
// look of the four range keys, and the unit labels of the three readout boxes. The screens'
// forms carry the same keys under the same names; each screen says where its keys sit and how
// its flat range keys look.

#include "screens/common/spectrumscale.h"

#include <QPushButton>

#include <array>

class QLabel;

struct SpectrumAxisWidgets {
    // YMax, Grid2, Grid3, Grid4, YMin, then the unit key.
    std::array<QPushButton*, 6> ch1{};
    std::array<QPushButton*, 6> ch2{};
    // YMax, Grid2 .. Grid6, YMin, then the unit key.
    std::array<QPushButton*, 8> subSum{};
    // The unit labels of the channel-1, channel-2 and subtract/sum readout boxes.
    std::array<QLabel*, 3> unitLabels{};
    // The "CH1" and "CH2" keys above the channel columns.
    QPushButton* ch1Label = nullptr;
    QPushButton* ch2Label = nullptr;
};

// The columns of a form that names its keys as both spectrum forms do.
template <class Form> SpectrumAxisWidgets spectrumAxisWidgets(const Form& ui) {
    SpectrumAxisWidgets w;
    w.ch1 = {ui.pushButtonCh1YMax,  ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3,
             ui.pushButtonCh1Grid4, ui.pushButtonCh1YMin,  ui.pushButtonCh1YUnit};
    w.ch2 = {ui.pushButtonCh2YMax,  ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3,
             ui.pushButtonCh2Grid4, ui.pushButtonCh2YMin,  ui.pushButtonCh2YUnit};
    w.subSum = {ui.pushButtonCh3YMax,  ui.pushButtonCh3Grid2, ui.pushButtonCh3Grid3, ui.pushButtonCh3Grid4,
                ui.pushButtonCh3Grid5, ui.pushButtonCh3Grid6, ui.pushButtonCh3YMin,  ui.pushButtonCh3YUnit};
    w.unitLabels = {ui.labelCh1Unit, ui.labelCh2Unit, ui.labelSubSumUnit};
    w.ch1Label = ui.pushButtonCh1YLabel;
    w.ch2Label = ui.pushButtonCh2YLabel;
    return w;
}

// A channel column's label key acts as its YMax key and its unit key as its YMin key; the
// grid keys between only report region 2. Connected once (a repeated call adds nothing).
template <class Window>
void connectAxisKeyClicks(Window* window, const SpectrumAxisWidgets& w, void (Window::*ch1Max)(),
                          void (Window::*ch1Min)(), void (Window::*ch2Max)(), void (Window::*ch2Min)(),
                          void (Window::*region2)()) {
    const auto unique = Qt::UniqueConnection;
    QObject::connect(w.ch1Label, &QPushButton::clicked, window, ch1Max, unique);
    QObject::connect(w.ch1[5], &QPushButton::clicked, window, ch1Min, unique);
    QObject::connect(w.ch2Label, &QPushButton::clicked, window, ch2Max, unique);
    QObject::connect(w.ch2[5], &QPushButton::clicked, window, ch2Min, unique);
    for (QPushButton* key : {w.ch1[1], w.ch1[2], w.ch1[3], w.ch2[1], w.ch2[2], w.ch2[3]})
        QObject::connect(key, &QPushButton::clicked, window, region2, unique);
}

struct SpectrumAxisConfig {
    AxisKeyOffsets channelKeys; // where a channel column's keys sit on their grid rows
    const char* flatRangeStyle; // the four range keys' style outside the channel view
};

// The style of the four range keys in the channel view, on both screens.
extern const char* const yKeyRaisedStyle;

class SpectrumAxisKeys {
  public:
    SpectrumAxisKeys(const SpectrumAxisWidgets& widgets, const SpectrumAxisConfig& config)
        : w(widgets), config(config) {}

    void placeChannelKeys(int channel, const std::array<int, 5>& gridRows) const;
    void placeSubSumKeys(const std::array<int, 7>& gridRows) const;

    // Both channels' five scale keys read the same texts.
    void setChannelScaleTexts(const std::array<QString, kChannelYKeyCount>& texts) const;
    // The channel scale for the unit, input and range, with the range keys raised.
    void showChannelScale(int unit, int inputSource, int yRange) const;
    void showSubSumScale(int unit, int inputSource, int yRange) const;
    // The range keys (channel 1 and 2, YMax and YMin) raised or flat.
    void setRangeKeysFlat(bool flat) const;
    // The unit labels and the three unit keys; a unit outside 0..3 changes nothing.
    void showUnit(int unit) const;

  private:
    SpectrumAxisWidgets w;
    SpectrumAxisConfig config;
};
