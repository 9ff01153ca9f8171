/*
 * Draws one channel's spectrum from the column array that the FFT packet handler fills for that
 * channel. paint() turns the array's bytes into column shapes. paintDraw() then lays a cached
 * scene (cursor, loudest-column arrow, columns) and the peak-hold points over the background
 * picture. A 100 ms timer moves the hold points, and presses move the cursor and send its column
 * in mode kFftMode. The level arrays are only stored for the window. Weighting, range and input
 * changes clear them, and peak-hold changes clear the peak levels.
 */
#include "screens/fft/ovkframefft.h"

#include "screens/common/linkcommand.h"
#include "screens/common/spectrumscale.h"
#include "screens/fft/fftcommands.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {

// Shown on the caption line until the handler sets a caption.
constexpr char kStartCaption[] = "- - - / - - -";
constexpr int kPeakTimerMs = 100;

constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGrey = qRgb(160, 160, 164);

} // namespace

ovkFrameFft::ovkFrameFft(QWidget* parent, const char* name, Qt::WindowFlags /*flags*/, int channel,
                         int xOffset, int yOffset, int xLimit, int height)
    : CanvasView(parent, name) {
    initSharedResources();
    ui.setupUi(this);
    channelNo = channel;
    plotX = xOffset;
    plotY = yOffset;
    this->xLimit = xLimit;
    plotH = height;
    initGraph();
    // Created after the form so it lies above the caption.
    clip = new FormClip(this);
    // Channel 2's graph passes 1 to its clip indicator; channel 1's graph passes nothing.
    if (channelNo == 2) clip->setChannel(1);
    // Centred on the whole widget for now; setPlotArea centres it on the plot area instead.
    clip->move(width() / 2 - clip->width() / 2, this->height() / 2 - clip->height() / 2);
    clip->hide();
    connect(this, &CanvasView::paintEven, this, &ovkFrameFft::paintDraw);
    caption.set(kStartCaption);
    caption.show(ui.label);
}

void ovkFrameFft::initGraph() {
    // Its ticks reach peakHoldTick through timerEvent; other timers go to CanvasView.
    peakTimerId = startTimer(kPeakTimerMs);
    setBackground(imagePath(QStringLiteral("fft1.png")));
    columns.fill(FftColumn{});
    peakState.clear(plotH);
    levelValues.fill(kAbsentValue);
    peakLevelValues.fill(kAbsentValue);
    cursor = -1;
    clipStateValue = 0;
    detectedBinValue = kAbsentIndex;
    detectedLevelValue = kAbsentValue;
    inputSource = frequencyRange = weighting = responseTime = peakHoldOption = 0;
    // Forces the next scene() call to rebuild from the cleared columns.
    sceneValid = false;
}

// ---- packets ----

void ovkFrameFft::paint() {
    rebuildColumns();
    caption.show(ui.label);
}

void ovkFrameFft::rebuildColumns() {
    // A hidden graph keeps what it drew last until a packet of its channel finds it shown.
    if (isVisible()) {
        const int* source = channelNo == 1 ? fftCh1Columns : fftCh2Columns;
        for (int i = 0; i < kFftColumnCount; ++i)
            columns[i] = fftShapeColumn(std::clamp(source[i], 0, 255), plotH, centreMode);
        sceneValid = false;
    }
    // Repaints even when hidden; the columns stay as they were.
    update();
}

// ---- settings ----

void ovkFrameFft::setPlotArea(int xOffset, int yOffset, int limit, int height) {
    plotX = xOffset;
    plotY = yOffset;
    xLimit = limit;
    plotH = height;
    // With the defaults (xLimit 322, plotH 112) the indicator's centre lands at (161, 56).
    clip->move(xLimit / 2 - clip->width() / 2, plotH / 2 - clip->height() / 2);
    sceneValid = false;
}

void ovkFrameFft::setGridLines(int r1, int r2, int r3, int r4, int r5) {
    gridRows = {r1, r2, r3, r4, r5};
}

void ovkFrameFft::setCursorColumn(int kind, int column, int oneBased) {
    // Kind 1 converts from one-based: oneBased 5 puts the cursor on column 4.
    cursor = kind == 1 ? oneBased - 1 : column;
    sceneValid = false;
}

// Either pointer may be null, and that part is then skipped.
void ovkFrameFft::cursorReading(int* column, double* level) const {
    if (column) *column = cursor;
    if (!level) return;
    // No cursor on the page reads nothing: the arrays are never indexed with it.
    const int index = fftLevelIndex(cursor, page2);
    *level = active && index >= 0 ? (peakHoldOption != 0 ? peakLevelValues[index] : levelValues[index])
                                  : kAbsentValue;
}

void ovkFrameFft::setClipIndicator(int state) {
    clipStateValue = state;
    // Only states 1 and 2 show the indicator; other states are stored but do not hide it.
    if (state == 1 || state == 2) clip->showClip();
}

void ovkFrameFft::setPeakHold(int option) {
    // An out-of-range option is traced and the current option kept.
    if (option < 0 || option >= kPeakHoldOptionCount) {
        qDebug() << "ovkFrameFft::setPeakHold: option" << option << "ignored";
        return;
    }
    // Re-choosing the same option keeps the held peak levels.
    if (option == peakHoldOption) return;
    peakHoldOption = option;
    peakLevelValues.fill(kAbsentValue);
}

void ovkFrameFft::setResponseTime(int option) {
    // The new time is stored either way; peak levels are cleared only when it changes while hold
    // is on.
    if (option != responseTime && peakHoldOption != 0) peakLevelValues.fill(kAbsentValue);
    responseTime = option;
}

void ovkFrameFft::setWeighting(int option) {
    // An unchanged weighting keeps the stored levels; a change clears them all.
    if (option == weighting) return;
    weighting = option;
    resetLevels();
}

void ovkFrameFft::setFrequencyRange(int range) {
    if (range == frequencyRange) return;
    frequencyRange = range;
    resetLevels();
}

void ovkFrameFft::setInputSource(int source) {
    if (source == inputSource) return;
    inputSource = source;
    resetLevels();
}

void ovkFrameFft::setYRange(int unitValue, int rangeIndex) {
    yRangeUnit = unitValue;
    yRangeIndex = rangeIndex;
}

// ---- stored levels ----

void ovkFrameFft::setLevels(const double* values) {
    // Reads exactly kFftBinCount values, so the caller must supply that many; the getters below
    // write as many to out.
    std::copy(values, values + kFftBinCount, levelValues.begin());
}

void ovkFrameFft::levels(double* out) const {
    std::copy(levelValues.begin(), levelValues.end(), out);
}

void ovkFrameFft::setPeakLevels(const double* values) {
    std::copy(values, values + kFftBinCount, peakLevelValues.begin());
}

void ovkFrameFft::peakLevels(double* out) const {
    std::copy(peakLevelValues.begin(), peakLevelValues.end(), out);
}

void ovkFrameFft::resetLevels() {
    levelValues.fill(kAbsentValue);
    peakLevelValues.fill(kAbsentValue);
    detectedBinValue = kAbsentIndex;
    detectedLevelValue = kAbsentValue;
}

// ---- drawing ----

const FftScene& ovkFrameFft::scene() {
    // Rebuilt only after sceneValid is cleared by new columns, a plot area change or a cursor
    // move, so repeated paints reuse it.
    if (!sceneValid) {
        fftColumnScene(columns.data(), plotH, cursor, &sceneItems);
        sceneValid = true;
    }
    return sceneItems;
}

void ovkFrameFft::paintDraw(QPainter* painter) {
    FftLayer& pixels = layer;
    // The layer starts over each paint at the widget's size on the background picture.
    pixels.begin(size(), backgroundPath());
    const FftScene& s = scene();
    auto drawCursor = [&] {
        if (s.cursorX >= 0) pixels.column(s.cursorX, 0, plotH, kGrey);
    };
    auto drawMarker = [&] {
        if (!s.hasMarker) return;
        for (int r = 0; r < kPeakMarkerRows; ++r)
            for (int c = 0; c < kPeakMarkerColumns; ++c)
                if (fftPeakMarkerBitmap[r * kPeakMarkerColumns + c])
                    pixels.point(s.marker.x() + c, s.marker.y() + r, kYellow);
    };
    // The cursor line and the arrow go under the columns.
    if (s.markerFirst) {
        // markerFirst decides which of the arrow and cursor is drawn last and so wins where they
        // overlap.
        drawMarker();
        drawCursor();
    } else {
        drawCursor();
        drawMarker();
    }
    for (const QLine& line : s.columns)
        pixels.column(line.x1(), line.y1(), line.y2(), kGreen);
    // Column tops are fed to the hold state on every paint, even with hold off.
    for (int i = 0; i < kFftColumnCount; ++i)
        peakState.noteTop(i, columns[i].top);

    peakState.takeReset(plotH);
    // move() fills markY and returns whether there are points to draw; column i's point goes at x
    // i + 1, like the cursor's one-pixel offset.
    if (peakHoldOption != 0 && peakState.move(kFftColumnCount, plotH, false, &markY)) {
        for (int i = 0; i < kFftColumnCount; ++i)
            if (markY[i] != PeakHoldMarks<kFftColumnCount>::kNoMark) pixels.point(i + 1, markY[i], kRed);
    }
    pixels.drawOn(painter);
}

void ovkFrameFft::timerEvent(QTimerEvent* event) {
    if (event->timerId() != peakTimerId) {
        CanvasView::timerEvent(event);
        return;
    }
    peakHoldTick();
}

// ---- mouse ----

bool ovkFrameFft::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        // Hover events are reported unhandled without reaching CanvasView.
        return false;
    default:
        return CanvasView::event(e);
    }
}

void ovkFrameFft::followMouse(const QPoint& at) {
    lastMouse = at;
    if (fftPressMovesCursor(at.x(), at.y(), xLimit, plotH)) {
        // The one-pixel offset maps x 1 to column 0.
        cursor = at.x() - 1; // shown with the next paint
        sceneValid = false;
    }
}

void ovkFrameFft::mousePressEvent(QMouseEvent* event) {
    pressed = true;
    followMouse(event->position().toPoint());
    // Inside or not, the instrument hears the cursor column (a press below the plot repeats it).
    sendCursorColumn();
    event->accept();
}

void ovkFrameFft::mouseMoveEvent(QMouseEvent* event) {
    if (pressed) followMouse(event->position().toPoint());
    event->accept();
}

void ovkFrameFft::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed) followMouse(event->position().toPoint());
    event->accept();
    // Passed up in the parent's coordinates from the last followed point, not the release
    // position: lastMouse (10, 5) with plotX 2 gives (12, 5).
    passReleaseUp(this, QPoint(lastMouse.x() + plotX, lastMouse.y()));
}

void ovkFrameFft::sendCursorColumn() const {
    // The cursor may be -1 when no column is chosen.
    const int32_t values[2] = {cursor, channelNo};
    sendLinkInts(kFftMode, FftCmdCursor, values, 2);
}
