#pragma once
// One channel's bar graph of the Leq screen: ten green octave-band bars and the yellow overall
// bar over the scale picture leq1.png, and a small "Max:" box with the maximum of the selected
// bar. A press on a bar selects it; the window asks every tick which bar is selected and shows
// its level and band. Levels arrive in dB; the mapping onto pixels is in leqbars.h.

#include "screens/leq/leqbars.h"
#include "widgets/canvasview.h"

#include <array>

class FormClip;
class QFrame;
class QLabel;
class QMouseEvent;
class QVBoxLayout;

// The graph's own small form: the "Max:" caption and its box.
class Ui_FrameLeq {
  public:
    QVBoxLayout* vboxLayout = nullptr;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QFrame* frame_13 = nullptr;
    QLabel* labelMax = nullptr;

    void setupUi(QWidget* FrameLeq);
    void retranslateUi(QWidget* FrameLeq);
};

// The line of one bar, from its top end y1 down to its base y2 (x is the bar's line x).
struct LeqBarLine {
    int y1 = -20;
    int y2 = -20;
};

class ovkFrameLeq : public CanvasView {
    Q_OBJECT
  public:
    // parent: the window's widgetCh1 or widgetCh2; channel 1 or 2; x, y, width, height: the plot
    // area (the window passes 2, 0, 320, 116).
    ovkFrameLeq(QWidget* parent, const char* name, Qt::WindowFlags flags, int channel, int x, int y,
                int width, int height);
    ~ovkFrameLeq() override;

    // kLeqBars levels in dB (kLeqNoValue: none; anything not finite counts as none).
    void setBarValues(const double* values);
    void setMaxValues(const double* values);
    // The 60 dB scale of a range; a type or range outside the tables keeps the scale (traced).
    // The bars keep their lines until the next levels. top and bottom may be null.
    void setRange(int scaleType, int rangeIndex, double* top = nullptr, double* bottom = nullptr);
    // The plot area; the window follows it with the widget's geometry (0, 0, width, height).
    void setPlotRect(int x, int y, int width, int height);
    void setGridRows(int r1, int r2, int r3, int r4, int r5);
    // The selected bar (kLeqDefaultBar until one was pressed, which it then becomes) and its
    // level, kLeqNoValue while the graph is inactive. Returns the bar.
    int getSelected(int* index, double* value);
    int currentBar() const { return selectedBar; }
    // mode 1: the bar under graph x (none: unchanged); any other mode: bar `index`.
    void selectBar(int mode, int index, int x);
    void setActive(bool on) { active = on; }
    // 1 or 2 show the clip indicator for 190 ms; other states show nothing.
    void setClipIndicator(int state);
    // Another weighting clears the levels; the drawn bars stay until the next levels.
    void setWeighting(int index);
    void clearValues();

    // Kept for the window; the graph draws the same whatever they are.
    void setHold(int hold) { holdValue = hold; }
    void setRunning(bool run) { runningValue = run; }
    void setScaleType(int type) { scaleTypeValue = type; }
    void setInputSource(int source) { inputSourceValue = source; }
    void setDuration(int seconds) { durationValue = seconds; }
    // The instrument keeps the elapsed time; the graph counts none.
    int elapsedSeconds() const { return 0; }

    // ---- read-outs for the window and the tests ----
    int channel() const { return channelNo; }
    bool isActive() const { return active; }
    int clipState() const { return clipStateValue; }
    int weighting() const { return weightingValue; }
    LeqScale scale() const { return scaleValue; }
    int plotHeight() const { return plotH; }
    const LeqGridRows& gridRows() const { return rows; }
    double barValue(int bar) const { return bar >= 0 && bar < kLeqBars ? barValues[bar] : kLeqNoValue; }
    double maxValue(int bar) const { return bar >= 0 && bar < kLeqBars ? maxValues[bar] : kLeqNoValue; }
    const LeqBarLine& barLine(int bar) const { return lines[bar]; }
    QLabel* maxLabel() const { return ui.labelMax; }
    FormClip* clipIndicator() const { return clip; }

  public slots:
    // While active with a clip state of 1 or 2, shows the indicator again.
    void paint();
    void paintDraw(QPainter* painter);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void init();
    void placeClip();
    void showMax();

    Ui_FrameLeq ui;
    int plotX = 2, plotY = 0, plotW = kLeqGraphWidth, plotH = kLeqGraphShared;
    std::array<double, kLeqBars> barValues{};
    std::array<double, kLeqBars> maxValues{};
    LeqScale scaleValue;
    LeqGridRows rows = kLeqRowsShared;
    int clipStateValue = 0;
    int selectedBar = -1;
    int weightingValue = 0;
    bool active = false;
    std::array<LeqBarLine, kLeqBars> lines{};
    FormClip* clip = nullptr;
    int channelNo = 1;
    int holdValue = 0;
    bool runningValue = false;
    int scaleTypeValue = 0;
    int inputSourceValue = 0;
    int durationValue = 0;
};
