/*
 * Draws the FFT screen's tall subtract/sum graph as green columns over a background picture.
 * paint() reads the heights in fftCh1Columns, clamps each to 0..255, turns them into columns of
 * the plot height, marks the cached lines stale and asks for a repaint. CanvasView's paintEven
 * then reaches paintDraw, which rebuilds the lines through lines() only when stale and lays them
 * over the picture. The setters only store values for the read-outs, the two clip indicators are
 * placed and shown on request, and presses inside the plot area move an undrawn cursor.
 */
#include "screens/fft/ovkframefftsubsum.h"

#include "screens/common/spectrumgraph.h"
#include "screens/common/spectrumscale.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

void Ui_FrameFftSubSum::setupUi(QWidget* FrameFftSubSum) {
    if (FrameFftSubSum->objectName().isEmpty())
        FrameFftSubSum->setObjectName(QStringLiteral("FrameFftSubSum"));
    FrameFftSubSum->resize(320, 112);
    FrameFftSubSum->setMinimumSize(320, 112);
    hboxLayout = new QHBoxLayout(FrameFftSubSum);
    hboxLayout->setSpacing(0);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    widget = new QWidget(FrameFftSubSum);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMaximumSize(320, 300);
    QFont font = widget->font();
    font.setPointSize(10);
    widget->setFont(font);
    hboxLayout1 = new QHBoxLayout(widget);
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    hboxLayout->addWidget(widget);
    // connectSlotsByName wires slots named after objects and signals, so it runs last, after every
    // object name above is set.
    retranslateUi(FrameFftSubSum);
    QMetaObject::connectSlotsByName(FrameFftSubSum);
}

void Ui_FrameFftSubSum::retranslateUi(QWidget* FrameFftSubSum) {
    FrameFftSubSum->setWindowTitle(QStringLiteral("Form"));
}

ovkFrameFftSubSum::ovkFrameFftSubSum(QWidget* parent, const char* name, Qt::WindowFlags /*flags*/, int kind,
                                     int xOffset, int yOffset, int xLimit, int height)
    : CanvasView(parent, name) {
    initSharedResources();
    ui.setupUi(this);
    kindValue = kind;
    // The plot area is stored before initGraph and before any paint, because paint() shapes the
    // columns with plotH and followMouse bounds presses with xLimit and plotH.
    setPlotArea(xOffset, yOffset, xLimit, height);
    initGraph();
    // Both indicators start hidden; only setClipIndicator moves and shows them. clip2 is switched
    // to channel 1 and clip1 keeps the channel FormClip starts with.
    clip1 = new FormClip(this);
    clip1->hide();
    clip2 = new FormClip(this);
    clip2->hide();
    clip2->setChannel(1);
    // Without this connection no paint event would reach paintDraw, and the graph would show
    // nothing.
    connect(this, &CanvasView::paintEven, this, &ovkFrameFftSubSum::paintDraw);
}

// Back to the start state: both level tables missing, no cursor, no clip state, empty columns.
// linesValid is false, so the first lines() call builds the lines from these columns.
void ovkFrameFftSubSum::initGraph() {
    setBackground(imagePath(QStringLiteral("fft1.png")));
    ch1Levels.fill(kAbsentValue);
    ch2Levels.fill(kAbsentValue);
    cursor = -1;
    clipStateValue = 0;
    columns.fill(FftColumn{});
    linesValid = false;
}

void ovkFrameFftSubSum::paint() {
    // Its caller shows it only while it is visible; the columns are taken whatever it is.
    for (int i = 0; i < kFftColumnCount; ++i)
        columns[i] = fftShapeColumn(std::clamp(fftCh1Columns[i], 0, 255), plotH, 0);
    // The old lines no longer match the new columns. Clearing the flag makes the next lines()
    // rebuild them, and update() schedules the single repaint that will call it.
    linesValid = false;
    update();
}

void ovkFrameFftSubSum::setPlotArea(int xOffset, int yOffset, int limit, int height) {
    plotX = xOffset;
    plotY = yOffset;
    xLimit = limit;
    plotH = height;
}

void ovkFrameFftSubSum::setClipIndicator(int state) {
    clipStateValue = state;
    // Both positions come from the widget's size and clip1's size, so both indicators are taken to
    // be the same size. Only the flagged ones are moved and shown; nothing here hides a clip that
    // is already showing.
    const SubSumClipPlacement at =
        subSumClipPlacement(state, width(), height(), clip1->width(), clip1->height());
    if (at.showCh1) {
        clip1->move(at.ch1);
        clip1->showClip();
    }
    if (at.showCh2) {
        clip2->move(at.ch2);
        clip2->showClip();
    }
}

void ovkFrameFftSubSum::setCursorColumn(int kind, int column, int other) {
    // For example, (1, 10, 40) puts the cursor on 40, and (0, 10, 40) or (2, 10, 40) put it on 10.
    cursor = kind == 1 ? other : column;
}

void ovkFrameFftSubSum::setYRange(int unit, int rangeIndex) {
    unitValue = unit;
    rangeIndexValue = rangeIndex;
}

void ovkFrameFftSubSum::setLevels(const double* ch1, const double* ch2) {
    // Exactly kFftBinCount values are read from each array that is given. A null pointer leaves
    // that channel's stored levels as they were.
    if (ch1) std::copy(ch1, ch1 + kFftBinCount, ch1Levels.begin());
    if (ch2) std::copy(ch2, ch2 + kFftBinCount, ch2Levels.begin());
}

void ovkFrameFftSubSum::levels(double* ch1, double* ch2) const {
    // Each non-null destination must have room for kFftBinCount values.
    if (ch1) std::copy(ch1Levels.begin(), ch1Levels.end(), ch1);
    if (ch2) std::copy(ch2Levels.begin(), ch2Levels.end(), ch2);
}

const std::vector<QLine>& ovkFrameFftSubSum::lines() {
    // The lines are rebuilt only after paint() or initGraph has cleared the flag. Calls in between
    // return the same vector, and the reference stays tied to lineItems, which the next rebuild
    // overwrites.
    if (!linesValid) {
        fftColumnLines(columns.data(), &lineItems);
        linesValid = true;
    }
    return lineItems;
}

void ovkFrameFftSubSum::paintDraw(QPainter* painter) {
    // The layer restarts every paint from the widget size and the background. Each cached line
    // becomes one green column at its x1, from y1 to y2, before the result is drawn on the
    // painter.
    layer.begin(size(), backgroundPath());
    const QRgb green = qRgb(0, 255, 0);
    for (const QLine& line : lines())
        layer.column(line.x1(), line.y1(), line.y2(), green);
    layer.drawOn(painter);
}

// ---- mouse: the cursor moves but is not drawn, and nothing is sent ----

void ovkFrameFftSubSum::followMouse(const QPoint& at) {
    // The last position is kept even when it falls outside the plot.
    lastMouse = at;
    // With xLimit 322 and plotH 228, (100, 50) puts the cursor on 100, while (330, 50) or (100,
    // 228) leave it where it was. The cursor takes the widget x as it stands, not shifted by
    // plotX.
    if (at.x() >= 0 && at.x() < xLimit && at.y() >= 0 && at.y() < plotH) cursor = at.x();
}

void ovkFrameFftSubSum::mousePressEvent(QMouseEvent* event) {
    pressed = true;
    followMouse(event->position().toPoint());
    event->accept();
}

void ovkFrameFftSubSum::mouseMoveEvent(QMouseEvent* event) {
    // A move counts only after a press has set pressed.
    if (pressed) followMouse(event->position().toPoint());
    event->accept();
}

void ovkFrameFftSubSum::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed) followMouse(event->position().toPoint());
    event->accept();
    // The event is accepted here, and the release point is still handed on through passReleaseUp.
    passReleaseUp(this, event->position().toPoint());
}
