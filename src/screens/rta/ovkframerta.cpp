/*
 * Draws one channel's RTA band graph and keeps that channel's stored readings. When paint() runs,
 * it reads bar heights from the shared rtaCh1Bars or rtaCh2Bars array and shapes them into bars.
 * paintDraw then fills a cached scene and adds the red peak-hold marks, and a 100 ms timer
 * advances the peak-hold state. The setting setters clear the stored levels only when a value
 * really changes. A mouse press moves the cursor band and sends it over the UDP link. invalidate
 * only marks the cached scene stale, so scene() rebuilds it once, on its next call.
 */
#include "screens/rta/ovkframerta.h"

#include "widgets/sharedstyles.h"
#include "link/udpsocket.h"
#include "screens/common/spectrumscale.h"
#include "widgets/formclip.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <cstring>

namespace {

// Caption shown from initGraph until setCaption replaces it.
constexpr char kStartCaption[] = "- - - / - - -";
// Each expiry of this timer calls peakHoldTick.
constexpr int kPeakTimerMs = 100;

} // namespace

// The plot rectangle is stored before initGraph runs, because initGraph clears the peak state to
// plotH.
ovkFrameRta::ovkFrameRta(QWidget* parent, const char* name, Qt::WindowFlags /*flags*/, int channel, int x,
                         int y, int width, int height)
    : CanvasView(parent, name) {
    initSharedResources();
    ui.setupUi(this);
    channelNo = channel;
    plotX = x;
    plotY = y;
    plotW = width;
    plotH = height;
    initGraph();
    // Created after the form so it lies above the caption.
    clip = new FormClip(this);
    // Only the channel-2 graph calls setChannel(1) on its indicator.
    if (channelNo == 2) clip->setChannel(1);
    // Centred in the whole widget here; placeClip later centres it in the plot size instead.
    clip->move(this->width() / 2 - clip->width() / 2, this->height() / 2 - clip->height() / 2);
    clip->hide();
    // CanvasView's paintEven is what drives every paintDraw.
    connect(this, &CanvasView::paintEven, this, &ovkFrameRta::paintDraw);
    captionText.show(ui.label);
}

// Starts the peak timer and sets every stored reading to the absent value, so cursorReading
// reports absent until levels arrive; curBand -1 means the ALL bar.
void ovkFrameRta::initGraph() {
    setBackground(imagePath(QStringLiteral("rta1.png")));
    peakTimerId = startTimer(kPeakTimerMs);
    peakHoldVisible = true;
    bars.fill(RtaBar{});
    peakState.clear(plotH);
    captionText.set(kStartCaption);
    levelValues.fill(kAbsentValue);
    eqLevelValues.fill(kAbsentValue);
    peakLevelValues.fill(kAbsentValue);
    sValueTable.fill(int16_t(kAbsentIndex));
    curBand = -1;
    // Every setting starts at option 0, the same values the setters compare against.
    inputSource = weighting = responseTime = octaveValue = peakHoldOption = eqModeValue = clipStateValue = 0;
    active = false;
    detectedBandValue = kAbsentIndex;
    detectedLevelValue = kAbsentValue;
    invalidate();
}

// ---- packets ----

void ovkFrameRta::paint() {
    rebuildBars();
    updateCaption();
}

// Picks channel 1's array when channelNo is 1 and channel 2's for any other number, clamps each
// entry to 0..255 (300 becomes 255, -5 becomes 0), shapes the heights into bars of plotH and marks
// the scene stale.
void ovkFrameRta::rebuildBars() {
    const int count = rtaBandCounts[octaveValue];
    // The EQ view has no ALL bar: its entries read 0 until a packet of the normal view.
    if (eqModeValue == 1) rtaCh1Bars[count - 1] = rtaCh2Bars[count - 1] = 0;
    // A hidden graph keeps its old bars, but update() still runs.
    if (isVisible()) {
        // The kRtaAllEntry entries are zeroed as well, but only while the graph is visible.
        if (eqModeValue == 1) rtaCh1Bars[kRtaAllEntry] = rtaCh2Bars[kRtaAllEntry] = 0;
        const int* source = channelNo == 1 ? rtaCh1Bars : rtaCh2Bars;
        int heights[kRtaBandCount];
        for (int i = 0; i < kRtaBandCount; ++i)
            heights[i] = std::clamp(source[i], 0, 255);
        rtaShapeBars(heights, eqModeValue, plotH, bars.data());
        invalidate();
    }
    update();
}

void ovkFrameRta::setCaption(const char* text) {
    captionText.set(text);
}

void ovkFrameRta::updateCaption() {
    captionText.show(ui.label);
}

// ---- view and layout ----

void ovkFrameRta::setPeakHoldVisible(bool visible) {
    peakHoldVisible = visible;
}

// Only recentres the clip indicator; the bars and the peak state keep their old heights.
void ovkFrameRta::setPlotArea(int x, int y, int width, int height) {
    plotX = x;
    plotY = y;
    plotW = width;
    plotH = height;
    placeClip();
    invalidate();
}

void ovkFrameRta::placeClip() {
    // Centres in the plot size: with plotW 320 and a clip 40 wide, x is 140.
    clip->move(plotW / 2 - clip->width() / 2, plotH / 2 - clip->height() / 2);
}

void ovkFrameRta::setEqMode(int on) {
    // Only views 0..2 are accepted; any other value is logged and leaves the view unchanged.
    if (on < 0 || on > 2) {
        qDebug() << "ovkFrameRta::setEqMode: view" << on << "ignored";
        return;
    }
    eqModeValue = on;
    invalidate();
}

void ovkFrameRta::setOctave(int octave) {
    if (!rtaValidOctave(octave)) {
        qDebug() << "ovkFrameRta::setOctave: octave" << octave << "ignored";
        return;
    }
    // Setting the same octave again still clears the bars and peak marks below. A new octave also
    // clears every stored level and moves the cursor to the layout's last band, count - 1.
    if (octave != octaveValue) {
        octaveValue = octave;
        resetLevels();
        curBand = rtaBandCounts[octave] - 1;
    }
    bars.fill(RtaBar{});
    peakState.clear(plotH);
    invalidate();
    qDebug() << "ptSubCurSelect:" << curBand;
}

void ovkFrameRta::clearBars() {
    bars.fill(RtaBar{});
    peakState.clear(plotH);
    invalidate();
}

void ovkFrameRta::setCursorBand(int band) {
    // rtaClampCursorBand limits the band to the bars this octave and view show.
    curBand = rtaClampCursorBand(octaveValue, eqModeValue, band);
    invalidate();
}

// A cursor of -1 resolves to the ALL bar, count - 1, and is written back into curBand. The reading
// goes through rtaBandSource and is taken from the EQ levels in view 1, from the peak levels while
// peak hold is on, and from the plain levels otherwise. It stays absent while the graph is
// inactive. Either pointer may be null.
void ovkFrameRta::cursorReading(int* band, double* level) {
    const int count = rtaBandCounts[octaveValue];
    const int b = curBand == -1 ? count - 1 : curBand;
    double value = kAbsentValue;
    if (active && b >= 0 && b < count) {
        const int k = rtaBandSource(octaveValue, b);
        if (eqModeValue == 1)
            value = eqLevelValues[k];
        else if (peakHoldOption != 0)
            value = peakLevelValues[k];
        else
            value = levelValues[k];
    }
    curBand = b;
    invalidate();
    if (band) *band = b;
    if (level) *level = value;
}

void ovkFrameRta::setClipIndicator(int state) {
    clipStateValue = state;
    // States other than 1 and 2 are only stored; they do not hide an indicator already shown.
    if (state == 1 || state == 2) clip->showClip();
}

// ---- settings ----

void ovkFrameRta::setPeakHold(int option) {
    if (option < 0 || option >= kRtaPeakHoldCount) {
        qDebug() << "ovkFrameRta::setPeakHold: option" << option << "ignored";
        return;
    }
    // Choosing the same option again keeps the held peaks.
    if (option == peakHoldOption) return;
    peakHoldOption = option;
    resetPeakLevels();
}

void ovkFrameRta::setResponseTime(int option) {
    // A new response time clears the peaks only while peak hold is on; the option is stored either
    // way.
    if (option != responseTime && peakHoldOption != 0) resetPeakLevels();
    responseTime = option;
}

void ovkFrameRta::setWeighting(int option) {
    // Weighting and input source clear every stored level, but only on an actual change.
    if (option == weighting) return;
    weighting = option;
    resetLevels();
}

void ovkFrameRta::setInputSource(int option) {
    if (option == inputSource) return;
    inputSource = option;
    resetLevels();
}

void ovkFrameRta::setYRange(int unit, int rangeIndex) {
    yRangeUnit = unit;
    yRangeIndex = rangeIndex;
}

void ovkFrameRta::setGridLines(int r1, int r2, int r3, int r4, int r5) {
    gridRows = {r1, r2, r3, r4, r5};
}

// ---- stored levels ----

void ovkFrameRta::resetPeakLevels() {
    peakLevelValues.fill(kAbsentValue);
}

// Also resets the detected band and level, so the window sees no detection until new values are
// set.
void ovkFrameRta::resetLevels() {
    levelValues.fill(kAbsentValue);
    eqLevelValues.fill(kAbsentValue);
    resetPeakLevels();
    detectedBandValue = kAbsentIndex;
    detectedLevelValue = kAbsentValue;
}

// The caller must supply kRtaBandCount values; the same holds for every copy-in and copy-out
// below.
void ovkFrameRta::setLevels(const double* values) {
    std::copy(values, values + kRtaBandCount, levelValues.begin());
}

void ovkFrameRta::levels(double* out) const {
    std::copy(levelValues.begin(), levelValues.end(), out);
}

void ovkFrameRta::setPeakLevels(const double* values) {
    std::copy(values, values + kRtaBandCount, peakLevelValues.begin());
}

void ovkFrameRta::peakLevels(double* out) const {
    std::copy(peakLevelValues.begin(), peakLevelValues.end(), out);
}

void ovkFrameRta::setSValues(const int16_t* values) {
    std::copy(values, values + kRtaBandCount, sValueTable.begin());
    // After the copy, each band with no level also loses its EQ level.
    for (int i = 0; i < kRtaBandCount; ++i)
        if (levelValues[i] == kAbsentValue) eqLevelValues[i] = kAbsentValue;
}

void ovkFrameRta::sValues(int16_t* out) const {
    std::copy(sValueTable.begin(), sValueTable.end(), out);
}

// ---- drawing ----

const std::vector<RtaPaintItem>& ovkFrameRta::scene() {
    // Rebuilt only after an invalidate, so repeated paints reuse one list.
    if (!sceneValid) {
        sceneItems = rtaBandScene(octaveValue, eqModeValue, plotH, curBand, bars.data());
        sceneValid = true;
    }
    return sceneItems;
}

// Marker items are drawn with drawPeakMarker in yellow, and every other item is filled in its own
// colour. Then the top of each shown bar feeds the peak state, and if step reports marks, a red
// line w + 1 wide and 1 pixel tall is drawn at each band that has one.
void ovkFrameRta::paintDraw(QPainter* painter) {
    for (const RtaPaintItem& item : scene()) {
        if (item.kind == RtaPaintItem::Marker)
            drawPeakMarker(painter, item.rect.x(), item.rect.y(), rtaColour(RtaColour::Yellow));
        else
            painter->fillRect(item.rect, rtaColour(item.colour));
    }
    const int n = rtaShownBars(octaveValue, eqModeValue);
    for (int i = 0; i < n; ++i)
        peakState.noteTop(i, bars[i].top);

    std::array<int, kRtaBandCount> markY;
    const int count = rtaBandCounts[octaveValue];
    // Views 1 and 2 both count as EQ for the peak marks.
    if (!peakState.step(peakHoldVisible, peakHoldOption, eqModeValue != 0, count, plotH, &markY)) return;
    const int w = rtaBarWidths[octaveValue];
    for (int i = 0; i < count; ++i)
        if (markY[i] != RtaPeakMarks::kNoMark)
            painter->fillRect(QRect(rtaBarLeft(octaveValue, i), markY[i], w + 1, 1),
                              rtaColour(RtaColour::Red));
}

void ovkFrameRta::peakHoldTick() {
    peakState.tick(peakHoldOption);
}

void ovkFrameRta::timerEvent(QTimerEvent* event) {
    // Timers other than the peak timer go to CanvasView.
    if (event->timerId() != peakTimerId) {
        CanvasView::timerEvent(event);
        return;
    }
    peakHoldTick();
}

// ---- mouse ----

void ovkFrameRta::mousePressEvent(QMouseEvent* event) {
    // A press that hits no band keeps the old cursor, but the current band is still sent.
    const int band = rtaHitBand(octaveValue, eqModeValue, int(event->position().x()));
    if (band >= 0) {
        curBand = band;
        invalidate(); // shown with the next paint
    }
    sendCursorBand();
    event->accept();
}

void ovkFrameRta::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

bool ovkFrameRta::eventFilter(QObject* watched, QEvent* event) {
    return CanvasView::eventFilter(watched, event);
}

// Sends a 24-byte record of six little-endian 32-bit words: the stream head, ModeRta, 99, the
// record length, the cursor band and the channel. Without a socket it only logs.
void ovkFrameRta::sendCursorBand() {
    if (!udpSocket) {
        qDebug() << "ovkFrameRta: no link, cursor band" << curBand << "not sent";
        return;
    }
    unsigned char record[24];
    writeLe32(record, kStreamHead);
    writeLe32(record + 4, ModeRta);
    writeLe32(record + 8, 99);
    writeLe32(record + 12, int32_t(sizeof record));
    writeLe32(record + 16, curBand);
    writeLe32(record + 20, channelNo);
    udpSocket->sendMessage(record, int(sizeof record));
}
