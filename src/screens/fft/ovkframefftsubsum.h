#pragma once
// The tall graph of the FFT screen's subtract/sum view: the instrument's CH1-CH2, CH2-CH1 or
// CH1+CH2 spectrum as 320 green columns over fft1.png. No cursor line, arrow, peak hold or
// caption; its heights arrive in fftCh1Columns.

#include "screens/common/spectrumgraph.h"
#include "screens/fft/fftcolumns.h"
#include "screens/fft/fftlayer.h"
#include "widgets/canvasview.h"

#include <array>
#include <vector>

class FormClip;
class QHBoxLayout;
class QMouseEvent;

// The graph's own (empty) form.
class Ui_FrameFftSubSum {
  public:
    QHBoxLayout* hboxLayout = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;

    void setupUi(QWidget* FrameFftSubSum);
    void retranslateUi(QWidget* FrameFftSubSum);
};

class ovkFrameFftSubSum : public CanvasView, public SpectrumTallGraph {
    Q_OBJECT
  public:
    // kind is kept; xOffset, yOffset, xLimit, height: the plot area.
    ovkFrameFftSubSum(QWidget* parent, const char* name, Qt::WindowFlags flags, int kind, int xOffset,
                      int yOffset, int xLimit, int height);

    // A press at x < xLimit and y < height moves the (undrawn) cursor; height is the baseline.
    void setPlotArea(int xOffset, int yOffset, int xLimit, int height);
    // 1 channel 1, 2 channel 2, 3 both: the clip indicators for 190 ms; other states none.
    void setClipIndicator(int state) override;
    // kind 1: the cursor on `other`; any other kind: on column.
    void setCursorColumn(int kind, int column, int other);
    // Kept for the window; the graph draws the same whatever they are.
    void setActive(bool on) override { active = on; }
    void setSubSumType(int type) { subSumType = type; }
    void setPage(int page) { pageValue = page; }
    void setYRange(int unit, int rangeIndex);
    void setGridLines(const std::array<int, 7>& rows) { gridRows = rows; }
    void setLevels(const double* ch1, const double* ch2);
    void setStopped(int stopped) override { stoppedValue = stopped; }

    // ---- read-outs for the window and the tests ----
    bool isActive() const { return active; }
    int cursorColumn() const { return cursor; }
    int clipState() const { return clipStateValue; }
    int unit() const { return unitValue; }
    int rangeIndex() const { return rangeIndexValue; }
    int page() const { return pageValue; }
    const FftColumn& column(int i) const { return columns[i]; }
    FormClip* clipIndicator(int channel) const { return channel == 2 ? clip2 : clip1; }
    void levels(double* ch1, double* ch2) const;
    // The green lines of the next paint.
    const std::vector<QLine>& lines();

  public slots:
    // The columns from fftCh1Columns; one repaint.
    void paint();
    void paintDraw(QPainter* painter);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void initGraph();
    void followMouse(const QPoint& at);

    Ui_FrameFftSubSum ui;
    int kindValue = 1;
    int plotX = 2, plotY = 0, xLimit = 322, plotH = 228;
    std::array<FftColumn, kFftColumnCount> columns{};
    int cursor = -1;
    FormClip* clip1 = nullptr;
    FormClip* clip2 = nullptr;
    int clipStateValue = 0;
    bool pressed = false;
    QPoint lastMouse;
    bool active = false;
    int subSumType = 0, pageValue = 0, unitValue = 0, rangeIndexValue = 0, stoppedValue = 0;
    std::array<int, 7> gridRows{};
    std::array<double, kFftBinCount> ch1Levels{};
    std::array<double, kFftBinCount> ch2Levels{};
    std::vector<QLine> lineItems;
    bool linesValid = false;
    FftLayer layer; // what paintDraw lays over the picture
};
