#pragma once
// The phase screen's XY plot: the points of the instrument's figure as yellow dots on the
// phase grid, and the two clip indicators. The instrument computes every point; the plot maps
// the byte pairs to pixels (phaseplot.h) and draws them. Its readouts stay absent: the readings
// the user sees arrive as texts, which the window shows itself.

#include "widgets/canvasview.h"

#include "ui_framephase.h"

#include <QPoint>
#include <QRect>

#include <memory>

class FormClip;

class ovkFramePhase : public CanvasView, public Ui_FramePhase {
    Q_OBJECT
  public:
    static constexpr double kAbsentLevel = -256;
    static constexpr double kAbsentPhase = 255;

    // parent: the window's plot host; (left, top, width, height): the screen region the clip
    // indicators are placed by.
    ovkFramePhase(QWidget* parent, const char* name, int left, int top, int width, int height);
    ~ovkFramePhase() override;

    // Replaces the figure by the whole byte pairs of `length` point bytes and asks for one
    // repaint. 0 or less, or no bytes, leaves no points.
    void setPlotData(const char* bytes, int length);
    void setActive(bool on) { active = on; }
    // 0 none, 1 channel 1, 2 channel 2, 3 both.
    void setClipIndicator(int state);
    // Places and shows the indicators of 1, 2 or 3; any other state shows nothing.
    void showClipIndicator(int state);

    // Nothing in the link stores a readout here (the readings arrive as texts): a stored one
    // stays until a reset or a new input source.
    void setReadouts(double level1, double level2, double freq1, double freq2, double phase);
    void levelReadouts(double* ch1, double* ch2) const;
    void frequencyReadouts(double* ch1, double* ch2) const;
    // The phase in whole degrees, 255 while absent.
    int phaseReadout() const;
    void resetReadouts();
    // A new input source makes the readouts absent; the same one changes nothing.
    void setInputSource(int source);

    // ---- read-outs ----
    int pointCount() const { return count; }
    QPoint point(int k) const { return k >= 0 && k < count ? points[k] : QPoint(); }
    bool isActive() const { return active; }
    int clipState() const { return clip; }
    FormClip* clipPopup(int channel) const { return channel == 1 ? clipCh1 : clipCh2; }

  public slots:
    // Shows the clip indicators again while the plot is active and a clip state is set.
    virtual void paint();
    void paintDraw(QPainter* painter);

  private:
    std::unique_ptr<QPoint[]> points;
    int count = 0;
    bool active = false;
    int clip = 0;
    FormClip* clipCh1 = nullptr;
    FormClip* clipCh2 = nullptr;
    QRect region;
    double ch1Level = kAbsentLevel;
    double ch2Level = kAbsentLevel;
    double ch1Freq = kAbsentLevel;
    double ch2Freq = kAbsentLevel;
    double phaseDegrees = kAbsentPhase;
    int lastInputSource = 0;
};
