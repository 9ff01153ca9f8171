#pragma once
// One channel's decay graph of the RT60 screen: over a grid picture, the finished decay curve
// as 320 green vertical lines, or a message picture while the instrument measures the
// background noise, waits for the impulse or calculates. It keeps the curve in the form the
// result files store, two time cursors the user drags, and its clip indicator. The maths
// live in rt60decay.h; this class keeps state and draws.

#include "screens/rt60/rt60decay.h"
#include "widgets/canvasview.h"

#include <array>
#include <cstdint>

class FormClip;
class QHBoxLayout;
class QMouseEvent;

// The graph's own small form: an empty layout.
class Ui_FrameRt60 {
  public:
    QHBoxLayout* hboxLayout = nullptr;

    void setupUi(QWidget* FrameRt60);
    void retranslateUi(QWidget* FrameRt60);
};

class ovkFrameRt60 : public CanvasView {
    Q_OBJECT
  public:
    // channel 1 or 2; x, y, width, height: the plot (its height is the pixel scale).
    ovkFrameRt60(QWidget* parent, const char* name, Qt::WindowFlags flags, int channel, int x, int y,
                 int width, int height);

    // ---- curve ----
    // The kRt60CurveBytes bytes of packet 69 or 70: copied, put on the packet's scale (the
    // scale stays for a unit or range outside the tables) and drawn; the graph's state is 0.
    void setCurve(const void* payload);
    void setCurve(const Rt60Curve& curve);
    // Sets the scale of a unit and range and gives its top and bottom (either may be null);
    // a unit or range outside the tables keeps the current scale.
    void setRange(int unit, int range, double* top = nullptr, double* bottom = nullptr);
    // Draws the stored levels on the current scale (a stored result, or a new scale for it).
    void remapCurve();
    // Levels, pixel values and time values absent; the drawn lines stay.
    void clearCurveData();
    // Every line collapsed (nothing drawn), repainted.
    void clearCurveLines();

    // ---- state and pictures ----
    void setMeasurementState(int state);
    // State 2 with the impulse-done message until the next state's picture.
    void showImpulseDone();
    void setTrigger(int trigger) { triggerValue = trigger; }
    // Plot origin and size; the picture follows the height at once.
    void setPlotGeometry(int x, int y, int width, int height);
    // 0 none, 1 channel 1 clips, 2 channel 2 clips: the indicator shows on each refresh tick.
    void setClipIndicator(int state) { clipStateValue = state; }

    // ---- settings whose change makes the curve stale: its data and lines go ----
    void setTimeScale(int index);
    void setInputSource(int value);
    void setFilterMode(int value);
    void setFilterFreq(int value);

    // ---- what the result files store ----
    void getCursors(int* selected, int* a, int* b) const;
    void setCursors(int selected, int a, int b);
    void getCurveLevels(double* out) const;
    void setCurveLevels(const double* in);
    void getCurvePixels(int16_t* out) const;
    void setCurvePixels(const int16_t* in);
    void getTimeValues(int* t0, int* t1, int* t2, int* t3) const;
    void setTimeValues(int t0, int t1, int t2, int t3);

    // ---- kept for the window only ----
    void setActive(bool on) { active = on; }
    void setLiveView(bool on) { liveView = on; }
    void setUnit(int unit) { unitValue = unit; }
    void setGridRows(int r1, int r2, int r3, int r4, int r5) { gridRows = {r1, r2, r3, r4, r5}; }
    void setFrameBuffer(short* pixels, int a, int b, int c);

    // ---- read-outs for the window and the tests ----
    int channel() const { return channelNo; }
    int measurementState() const { return stateValue; }
    int trigger() const { return triggerValue; }
    bool isActive() const { return active; }
    bool isLiveView() const { return liveView; }
    int clipState() const { return clipStateValue; }
    int plotHeight() const { return plotH; }
    int plotWidth() const { return plotW; }
    Rt60Scale scale() const { return scaleValue; }
    int timeScale() const { return timeScaleValue; }
    const Rt60GridRows& gridRowsValue() const { return gridRows; }
    const Rt60Line& line(int column) const { return lines[size_t(column)]; }
    // Green lines that draw something (not collapsed to 0, 0).
    int drawnLines() const;
    FormClip* clipIndicator() const { return clip; }

  public slots:
    // The window's refresh tick: the picture of the state, and the clip indicator.
    virtual void paints();
    void paintDraw(QPainter* painter);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void init();
    void setStatePicture();
    void dropStaleCurve();
    void showPicture(const char* name);
    void centreClip();

    Ui_FrameRt60 ui;
    int plotX = 2, plotY = 0, plotW = kRt60Columns, plotH = 112;
    std::array<double, kRt60Columns> levels{};
    std::array<int16_t, kRt60Columns> pixels{};
    Rt60Scale scaleValue;
    std::array<int, 4> timeValues{};
    int stateValue = 4;
    int unitValue = 0, rangeValue = 0;
    int channelNo = 1;
    Rt60GridRows gridRows{};
    int timeScaleValue = 0;
    int shownPictureState = -1;
    int clipStateValue = 0;
    bool active = false;
    int selectedPosition = 200, cursorB = 200, cursorA = 250;
    bool draggingA = false, draggingB = false;
    int inputSource = 0, filterMode = 0, filterFreq = 0;
    int triggerValue = 0;
    bool liveView = true;
    FormClip* clip = nullptr;
    std::array<Rt60Line, kRt60Columns> lines{};
};
