#pragma once
// What the shared layout code needs of a spectrum screen's channel graph (the RTA band graph,
// the FFT column graph): its widget, its plot area, its grid rows and its active flag.

class QWidget;

class SpectrumGraph {
  public:
    virtual ~SpectrumGraph() = default;
    virtual QWidget* graphWidget() = 0;
    // x, y, width, height: the plot inside the graph; height is the baseline.
    virtual void setPlotArea(int x, int y, int width, int height) = 0;
    virtual void setGridLines(int r1, int r2, int r3, int r4, int r5) = 0;
    virtual void setActive(bool on) = 0;
};

class QPoint;

// A graph's mouse release goes on to the main window's region hit test: a left-button release
// at `at` (in the graph's parent's parent's coordinates as the graph computes them) is sent,
// synchronously, to the graph's parent's parent and travels up from there.
void passReleaseUp(QWidget* graph, const QPoint& at);
