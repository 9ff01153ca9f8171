#pragma once
// One channel's trace graph of the Scope screen: the instrument's 320 trace bytes, one per pixel
// column and already scaled to the graph's rows, drawn as a yellow line over the graticule
// picture of the view (short with two channels, tall with one), and the channel's clip
// indicator. The mapping of bytes to pixels lives in scopetables.h; this class keeps and draws.

#include "screens/measure/measurechannel.h"
#include "screens/scope/scopetables.h"
#include "widgets/canvasview.h"

class FormClip;
class QHBoxLayout;

// The graph's own small form: one empty plain widget in a layout.
class Ui_FrameScope {
  public:
    QHBoxLayout* hboxLayout = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;

    void setupUi(QWidget* FrameScope);
    void retranslateUi(QWidget* FrameScope);
};

class ovkFrameScope : public CanvasView, public MeasureChannel {
    Q_OBJECT
  public:
    // channel 1 or 2; (x, y, width, height): the plot rectangle, whose height picks the rule.
    ovkFrameScope(QWidget* parent, const char* name, Qt::WindowFlags flags, int channel, int x, int y,
                  int width, int height);
    ~ovkFrameScope() override;

    // ---- the frame's part ----
    QWidget* channelWidget() override { return this; }
    void setActive(bool on) override { active = on; }
    // 1 or 2 shows the clip indicator for 190 ms; other values change nothing.
    void setClipIndicator(int state) override;
    // The new plot rectangle: the picture and the clip indicator follow at once, the trace only
    // with the next one. The widget keeps its size (the window sizes it).
    void setFrameGeometry(int x, int y, int width, int height) override;

    // Exactly kScopeTraceBytes bytes from `bytes` (nullptr: nothing), then a repaint is asked.
    void setTrace(const unsigned char* bytes);
    // The readings the window's refresh shows, -256 (absent) while inactive. Nothing in the link
    // stores a reading on this screen, so they stay absent there.
    void setReadings(double level, double frequency) {
        levelReading = level;
        frequencyReading = frequency;
    }
    double getLevelReading() const;
    double getFrequencyReading() const;

    // ---- read-outs ----
    bool isActive() const { return active; }
    int channelNumber() const { return channel; }
    QRect plotRect() const { return QRect(plotLeft, plotTop, plotWidth, plotHeight); }
    int segmentCount() const { return segments; }
    const ScopeSegment& segment(int i) const { return traceSegments[i]; }
    FormClip* clipPopup() const { return clip; }

  public slots:
    // The graph repaints whenever a trace arrives: nothing to do on the window's tick.
    void paint() override {}
    void paintDraw(QPainter* painter);

  private:
    Ui_FrameScope ui;
    FormClip* clip = nullptr;
    bool active = false;
    int plotLeft, plotTop, plotWidth, plotHeight;
    double levelReading;
    double frequencyReading;
    int channel;
    ScopeSegments traceSegments{};
    int segments = 0;
};
