#pragma once
// What the shared screen code needs of a spectrum screen's graphs (the RTA band graphs, the
// FFT column graphs): a channel graph's widget, plot area, grid rows, active and stopped flags
// and clip indicator; of the tall subtract/sum graph its flags and clip indicators.

class QPoint;
class QWidget;

class SpectrumTallGraph {
  public:
    virtual ~SpectrumTallGraph() = default;
    virtual void setActive(bool on) = 0;
    // 1 while the display is held.
    virtual void setStopped(int stopped) = 0;
    // 0 none, 1 channel 1, 2 channel 2, 3 both.
    virtual void setClipIndicator(int state) = 0;
};

class SpectrumGraph : public SpectrumTallGraph {
  public:
    virtual QWidget* graphWidget() = 0;
    // x, y, width, height: the plot inside the graph; height is the baseline.
    virtual void setPlotArea(int x, int y, int width, int height) = 0;
    virtual void setGridLines(int r1, int r2, int r3, int r4, int r5) = 0;
};

// A graph's mouse release goes on to the main window's region hit test: a left-button release
// at `at` (in the graph's parent's parent's coordinates as the graph computes them) is sent,
// synchronously, to the graph's parent's parent and travels up from there.
void passReleaseUp(QWidget* graph, const QPoint& at);
