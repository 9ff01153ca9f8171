#pragma once
// One channel's band graph of the RTA screen: green band bars, the yellow ALL bar, the grey
// cursor column under a red cursor bar, the arrow over the loudest band and the red peak-hold
// marks, over the picture rta1.png. The bar heights arrive in pixels; the graph computes no
// spectrum. The band maths live in rtabands.h; this class keeps state and draws.

#include "screens/common/graphcaption.h"
#include "screens/common/spectrumgraph.h"
#include "screens/rta/rtabands.h"
#include "widgets/canvasview.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FormClip;
class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QTimerEvent;

// The graph's own small form: the caption line at the top.
class Ui_FrameRta : public Ui_CaptionFrame {
  public:
    void setupUi(QWidget* FrameRta) { Ui_CaptionFrame::setupUi(FrameRta, "FrameRta"); }
};

class ovkFrameRta : public CanvasView, public SpectrumGraph {
    Q_OBJECT
  public:
    // channel 1 or 2; x, y, width, height: the plot area (height is the bars' baseline).
    ovkFrameRta(QWidget* parent, const char* name, Qt::WindowFlags flags, int channel, int x, int y,
                int width, int height);

    static constexpr int kCaptionLength = GraphCaption::kLength;

    void setCaption(const char* text);
    QString caption() const { return captionText.text(); }
    void setPeakHoldVisible(bool visible);
    QWidget* graphWidget() override { return this; }
    void setPlotArea(int x, int y, int width, int height) override;
    // 0 normal view, 1 EQ view, 2 shaped as EQ while the subtract/sum view hides the graph.
    void setEqMode(int on);
    void setOctave(int octave);
    void clearBars();
    // Limited to the bars the view shows (the last shown for a band past them); negative: none.
    void setCursorBand(int band);
    int cursorBand() const { return curBand; }
    // The cursor band (the ALL bar when none) and its stored reading for the view.
    void cursorReading(int* band, double* level);
    void setActive(bool on) override { active = on; }
    void setClipIndicator(int state) override;
    void setPeakHold(int option);
    void setResponseTime(int option);
    void setWeighting(int option);
    void setInputSource(int option);
    void resetPeakLevels();
    void resetLevels();
    void setLevels(const double* values);
    void levels(double* out) const;
    void setPeakLevels(const double* values);
    void peakLevels(double* out) const;
    void setSValues(const int16_t* values);
    void sValues(int16_t* out) const;
    void setDetectedBand(int band) { detectedBandValue = band; }
    int detectedBand() const { return detectedBandValue; }
    void setDetectedLevel(double level) { detectedLevelValue = level; }
    double detectedLevel() const { return detectedLevelValue; }
    // Kept for the window; the graph draws the same whatever they are.
    void setUnit(int unit) { unitValue = unit; }
    void setFrequencyDetect(int option) { frequencyDetect = option; }
    void setSubSumType(int type) { subSumType = type; }
    void setYRange(int unit, int rangeIndex);
    void setStopped(int stopped) override { stoppedValue = stopped; }
    void setGridLines(int r1, int r2, int r3, int r4, int r5) override;

    // ---- read-outs for the window and the tests ----
    int channel() const { return channelNo; }
    int octave() const { return octaveValue; }
    int eqMode() const { return eqModeValue; }
    int peakHold() const { return peakHoldOption; }
    bool isActive() const { return active; }
    bool peakHoldShown() const { return peakHoldVisible; }
    int plotHeight() const { return plotH; }
    int clipState() const { return clipStateValue; }
    const RtaBar& bar(int i) const { return bars[i]; }
    const RtaPeakMarks& peakHoldState() const { return peakState; }
    FormClip* clipIndicator() const { return clip; }
    QLabel* captionLabel() const { return ui.label; }
    // The fills of the next paint (bars, cursor column, arrow), in drawing order.
    const std::vector<RtaPaintItem>& scene();
    // One tick of the 100 ms peak-hold timer (the timer calls it; tests may too).
    void peakHoldTick();

  public slots:
    void paint();
    void paintDraw(QPainter* painter);

  protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void initGraph();
    void rebuildBars();
    void updateCaption();
    void placeClip();
    void sendCursorBand();
    void invalidate() { sceneValid = false; }

    GraphCaption captionText;
    bool peakHoldVisible = true;
    int curBand = -1;
    Ui_FrameRta ui;
    int plotX = 0, plotY = 0, plotW = 0, plotH = 0;
    std::array<double, kRtaBandCount> levelValues{};
    std::array<double, kRtaBandCount> eqLevelValues{};
    std::array<double, kRtaBandCount> peakLevelValues{};
    std::array<int16_t, kRtaBandCount> sValueTable{};
    int eqModeValue = 0;
    int channelNo = 1;
    int inputSource = 0, weighting = 0, responseTime = 0;
    int octaveValue = 0;
    int detectedBandValue = -256;
    double detectedLevelValue = -256;
    int peakHoldOption = 0;
    int clipStateValue = 0;
    bool active = false;
    FormClip* clip = nullptr;
    std::array<RtaBar, kRtaBandCount> bars{};
    RtaPeakMarks peakState;
    int peakTimerId = 0;
    // Kept only for the window.
    int unitValue = 0, frequencyDetect = 0, subSumType = 0, yRangeUnit = 0, yRangeIndex = 0, stoppedValue = 0;
    std::array<int, 5> gridRows{};
    // What paint draws, rebuilt once after any change.
    std::vector<RtaPaintItem> sceneItems;
    bool sceneValid = false;
};
