#pragma once
// The tall graph of the RTA screen's subtract/sum view: the instrument's CH1-CH2, CH2-CH1 or
// CH1+CH2 band spectrum as wide vertical strokes over rta-sub.png, the ALL band in its own
// colour. No cursor, arrow, peak hold or caption; its heights arrive in rtaCh1Bars.

#include "screens/common/spectrumgraph.h"
#include "screens/rta/rtabands.h"
#include "widgets/canvasview.h"

#include <array>
#include <vector>

class FormClip;
class QHBoxLayout;
class QMouseEvent;

// The graph's own (empty) form.
class Ui_FrameRtaSubSum {
  public:
    QHBoxLayout* hboxLayout = nullptr;

    void setupUi(QWidget* FrameRtaSubSum);
    void retranslateUi(QWidget* FrameRtaSubSum);
};

class ovkFrameRtaSubSum : public CanvasView, public SpectrumTallGraph {
    Q_OBJECT
  public:
    // kind is kept; x and y are not used; width and height: the plot size.
    ovkFrameRtaSubSum(QWidget* parent, const char* name, Qt::WindowFlags flags, int kind, int x, int y,
                      int width, int height);

    void setOctave(int octave);
    // 1 channel 1, 2 channel 2, 3 both: the clip indicators for 190 ms; other states none.
    void setClipIndicator(int state) override;
    // Kept for the window; the graph draws the same whatever they are.
    void setActive(bool on) override { active = on; }
    void setPlotArea(int x, int y, int width, int height);
    void setView(int view) { viewValue = view; }
    void setYRange(int unit, int rangeIndex);
    void setSubSumType(int type) { subSumType = type; }
    void setStopped(int stopped) override { stoppedValue = stopped; }
    void setLevels(const double* ch1, const double* ch2);

    // ---- read-outs for the window and the tests ----
    int octave() const { return octaveValue; }
    int clipState() const { return clipStateValue; }
    bool isActive() const { return active; }
    int unit() const { return unitValue; }
    int rangeIndex() const { return rangeIndexValue; }
    const RtaBar& bar(int i) const { return bars[i]; }
    FormClip* clipIndicator(int channel) const { return channel == 2 ? clip2 : clip1; }
    void levels(double* ch1, double* ch2) const;
    // The strokes of the next paint.
    const std::vector<RtaPaintItem>& scene();

  public slots:
    void paint();
    void paintDraw(QPainter* painter);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void initGraph();
    void rebuildBars();

    Ui_FrameRtaSubSum ui;
    int octaveValue = 0;
    std::array<int, kRtaBandCount> lastValue{};
    int baseline = kRtaSubSumBaseline;
    std::array<RtaBar, kRtaBandCount> bars{};
    FormClip* clip1 = nullptr;
    FormClip* clip2 = nullptr;
    int clipStateValue = 0;
    int kindValue = 1;
    int plotW = 0, plotH = 0;
    bool active = false;
    int viewValue = 0, unitValue = 0, rangeIndexValue = 0, subSumType = 0, stoppedValue = 0;
    std::array<double, kRtaBandCount> ch1Levels{};
    std::array<double, kRtaBandCount> ch2Levels{};
    std::vector<RtaPaintItem> sceneItems;
    bool sceneValid = false;
};
