#pragma once
// One channel's spectrum graph of the FFT screen: 320 green columns over fft1.png, the grey
// cursor line, the yellow arrow over the loudest column and the red peak-hold points. The
// column heights arrive in pixels; the graph computes no spectrum. A press moves the cursor
// and tells the instrument the column. The column maths live in fftcolumns.h.

#include "screens/common/graphcaption.h"
#include "screens/common/peakholdmarks.h"
#include "screens/common/spectrumgraph.h"
#include "screens/fft/fftcolumns.h"
#include "screens/fft/fftlayer.h"
#include "widgets/canvasview.h"

#include <array>

class FormClip;
class QMouseEvent;
class QTimerEvent;

// The graph's own small form: the caption line at the top.
class Ui_FrameFft : public Ui_CaptionFrame {
  public:
    void setupUi(QWidget* FrameFft) { Ui_CaptionFrame::setupUi(FrameFft, "FrameFft"); }
};

class ovkFrameFft : public CanvasView, public SpectrumGraph {
    Q_OBJECT
  public:
    // channel 1 or 2; xOffset, yOffset, xLimit, height: the plot area (see setPlotArea).
    ovkFrameFft(QWidget* parent, const char* name, Qt::WindowFlags flags, int channel, int xOffset,
                int yOffset, int xLimit, int height);

    static constexpr int kCaptionLength = GraphCaption::kLength;

    // Kept; shown on the caption line by the next paint().
    void setCaption(const char* text) { caption.set(text); }
    QString captionText() const { return caption.text(); }

    // ---- the window's settings ----
    QWidget* graphWidget() override { return this; }
    // xOffset is added to the x of a release passed up; a press at x < xLimit and
    // y <= height moves the cursor; height is the columns' baseline.
    void setPlotArea(int xOffset, int yOffset, int xLimit, int height) override;
    void setGridLines(int r1, int r2, int r3, int r4, int r5) override;
    void setActive(bool on) override { active = on; }
    // kind 1: the cursor on oneBased - 1; any other kind: on column.
    void setCursorColumn(int kind, int column, int oneBased);
    int cursorColumn() const { return cursor; }
    // The cursor column and its stored level (peak-hold levels while peak hold is on); -256
    // while the graph is inactive or without a cursor on the page.
    void cursorReading(int* column, double* level) const;
    void setClipIndicator(int state) override;
    // 1: the columns stand on the middle line (the subtract/sum view is shown).
    void setCentreMode(int mode) { centreMode = mode == 1 ? 1 : 0; }
    void setPage(int page) { page2 = page == 1; }
    // A changed option clears the stored peak-hold levels (response time: only while peak
    // hold is on); weighting, range and input clear all stored levels.
    void setPeakHold(int option);
    void setResponseTime(int option);
    void setWeighting(int option);
    void setFrequencyRange(int range);
    void setInputSource(int source);
    // Kept for the window and the result files; the graph draws the same whatever they are.
    void setUnit(int value) { unit = value; }
    void setYRange(int unitValue, int rangeIndex);
    void setFrequencyDetect(int option) { frequencyDetect = option; }
    void setSubSumType(int type) { subSumType = type; }
    void setStopped(int value) override { stopped = value; }

    // ---- stored levels (427 bins, -256 absent) ----
    void setLevels(const double* values);
    void levels(double* out) const;
    void setPeakLevels(const double* values);
    void peakLevels(double* out) const;
    void setDetectedBin(int bin) { detectedBinValue = bin; }
    int detectedBin() const { return detectedBinValue; }
    void setDetectedLevel(double level) { detectedLevelValue = level; }
    double detectedLevel() const { return detectedLevelValue; }
    // Levels, peak-hold levels, detected bin and level absent; the hold points stay.
    void resetLevels();

    // ---- read-outs for the window and the tests ----
    int channel() const { return channelNo; }
    bool isActive() const { return active; }
    int peakHold() const { return peakHoldOption; }
    int centre() const { return centreMode; }
    bool onPage2() const { return page2; }
    int plotHeight() const { return plotH; }
    int clipState() const { return clipStateValue; }
    const FftColumn& column(int i) const { return columns[i]; }
    const PeakHoldMarks<kFftColumnCount>& peakHoldState() const { return peakState; }
    FormClip* clipIndicator() const { return clip; }
    QLabel* captionLabel() const { return ui.label; }
    // What the next paint draws before its peak-hold points.
    const FftScene& scene();
    // One tick of the 100 ms peak-hold timer (the timer calls it; tests may too).
    void peakHoldTick() { peakState.tick(peakHoldOption); }

  public slots:
    // The columns from the channel's array and the caption line; one repaint.
    void paint();
    void paintDraw(QPainter* painter);

  protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void initGraph();
    void rebuildColumns();
    void followMouse(const QPoint& at);
    void sendCursorColumn() const;

    GraphCaption caption;
    Ui_FrameFft ui;
    int plotX = 2, plotY = 0, xLimit = 322, plotH = 112;
    int channelNo = 1;
    int centreMode = 0;
    int cursor = -1;
    int peakHoldOption = 0;
    int inputSource = 0, frequencyRange = 0, weighting = 0, responseTime = 0;
    bool page2 = false;
    std::array<double, kFftBinCount> levelValues{};
    std::array<double, kFftBinCount> peakLevelValues{};
    int detectedBinValue = -256;
    double detectedLevelValue = -256;
    bool active = false;
    int clipStateValue = 0;
    bool pressed = false;
    QPoint lastMouse;
    std::array<FftColumn, kFftColumnCount> columns{};
    FormClip* clip = nullptr;
    PeakHoldMarks<kFftColumnCount> peakState;
    std::array<int, kFftColumnCount> markY{};
    int peakTimerId = 0;
    // Kept only for the window.
    int unit = 0, yRangeUnit = 0, yRangeIndex = 0, frequencyDetect = 0, subSumType = 0, stopped = 0;
    std::array<int, 5> gridRows{};
    FftScene sceneItems;
    bool sceneValid = false;
    FftLayer layer; // what paintDraw lays over the picture
};
