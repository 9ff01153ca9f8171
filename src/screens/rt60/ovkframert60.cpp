/*
 * One channel's RT60 decay graph. It keeps the curve as levels, pixel values and four time values.
 * rt60MapCurve turns the levels into one vertical line per column on the current scale, and
 * paintDraw, connected to CanvasView::paintEven, draws those lines over the background picture.
 * The window's refresh tick calls paints, which picks the background from the measurement state
 * and shows the clip indicator. A change of input source, filter mode, band or time scale drops
 * the curve. Mouse presses and moves drag the two time cursors, and each release is forwarded to
 * the grandparent widget.
 */
#include "screens/rt60/ovkframert60.h"

#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr char kGridPicture[] = "rt60.png";

} // namespace

void Ui_FrameRt60::setupUi(QWidget* FrameRt60) {
    // Sets the object name only when the widget has none, so a name given by the caller stays.
    if (FrameRt60->objectName().isEmpty()) FrameRt60->setObjectName(QStringLiteral("FrameRt60"));
    FrameRt60->resize(334, 114);
    FrameRt60->setMinimumSize(320, 112);
    hboxLayout = new QHBoxLayout(FrameRt60);
    hboxLayout->setSpacing(0);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    retranslateUi(FrameRt60);
    // Connects any on_<object>_<signal> slots of the widget by their names.
    QMetaObject::connectSlotsByName(FrameRt60);
}

void Ui_FrameRt60::retranslateUi(QWidget* FrameRt60) {
    FrameRt60->setWindowTitle(QStringLiteral("Form"));
}

ovkFrameRt60::ovkFrameRt60(QWidget* parent, const char* name, Qt::WindowFlags /*flags*/, int channel, int x,
                           int y, int width, int height)
    : CanvasView(parent, name) {
    initSharedResources();
    ui.setupUi(this);
    plotX = x;
    plotY = y;
    plotW = width;
    plotH = height;
    channelNo = channel;
    // A child of the graph, centred over it: never a window of its own.
    clip = new FormClip(this);
    // Only channel 2 calls setChannel, passing 1; channel 1 keeps the indicator's own setting.
    if (channelNo == 2) clip->setChannel(1);
    clip->hide();
    // init has to run after clip exists, because it ends with centreClip, which moves the
    // indicator.
    init();
    connect(this, &CanvasView::paintEven, this, &ovkFrameRt60::paintDraw);
}

void ovkFrameRt60::init() {
    resize(324, 116);
    setBackground(imagePath(QLatin1String(kGridPicture)));
    // Levels and pixels start as the absent markers, and every line is collapsed, so nothing is
    // drawn until a curve arrives.
    levels.fill(kRt60AbsentLevel);
    pixels.fill(int16_t(kRt60AbsentValue));
    lines.fill(Rt60Line{});
    cursorB = 200;
    cursorA = 250;
    selectedPosition = 200;
    // -1 matches no state, so the first paints tick in states 1..3 always loads that state's
    // picture.
    shownPictureState = -1;
    timeValues.fill(0);
    clipStateValue = 0;
    inputSource = filterMode = filterFreq = triggerValue = 0;
    liveView = true;
    centreClip();
}

// ---- curve --------------------------------------------------------------------------------

void ovkFrameRt60::setCurve(const void* payload) {
    // A null payload leaves the graph as it is.
    if (payload == nullptr) return;
    Rt60Curve curve;
    rt60ReadCurve(static_cast<const unsigned char*>(payload), &curve);
    setCurve(curve);
}

void ovkFrameRt60::setCurve(const Rt60Curve& curve) {
    for (int i = 0; i < kRt60Columns; ++i) {
        levels[size_t(i)] = rt60Level(curve.levels[i]);
        pixels[size_t(i)] = curve.pixels[i];
    }
    // The scale is set before remapCurve, so the new lines use the packet's unit and range.
    setRange(curve.unit, curve.range);
    // State 0 makes the next paints tick show the grid picture.
    stateValue = 0;
    remapCurve();
}

void ovkFrameRt60::setRange(int unit, int range, double* top, double* bottom) {
    // When the unit or range has no scale, the scale, unit and range all stay as they were, and
    // top and bottom still report that kept scale.
    if (!rt60ScaleFor(unit, range, &scaleValue))
        qDebug("RT60 graph %d: unit %d range %d has no scale, keeping %g..%g", channelNo, unit, range,
               scaleValue.top, scaleValue.bottom);
    else {
        unitValue = unit;
        rangeValue = range;
    }
    if (top != nullptr) *top = scaleValue.top;
    if (bottom != nullptr) *bottom = scaleValue.bottom;
}

void ovkFrameRt60::remapCurve() {
    // Fills one line per column from the levels, the scale and the plot height in pixels.
    rt60MapCurve(levels.data(), scaleValue, plotH, lines.data());
    update();
}

void ovkFrameRt60::clearCurveData() {
    levels.fill(kRt60AbsentLevel);
    pixels.fill(int16_t(kRt60AbsentValue));
    // Unlike init, which zeroes the time values, this marks them absent.
    timeValues.fill(kRt60AbsentValue);
}

void ovkFrameRt60::clearCurveLines() {
    lines.fill(Rt60Line{});
    update();
}

int ovkFrameRt60::drawnLines() const {
    // A line counts unless both ends are 0, the same test paintDraw uses to skip a column.
    return int(
        std::count_if(lines.begin(), lines.end(), [](const Rt60Line& l) { return l.y1 != 0 || l.y2 != 0; }));
}

// ---- state and pictures -------------------------------------------------------------------

void ovkFrameRt60::setMeasurementState(int state) {
    stateValue = state;
    update();
}

void ovkFrameRt60::showPicture(const char* name) {
    const QString path = imagePath(QLatin1String(name));
    // Returns early when the picture is already the background, so a repeated call neither reloads
    // nor repaints.
    if (path == backgroundPath()) return;
    setBackground(path);
    update();
}

void ovkFrameRt60::setStatePicture() {
    // The picture depends on the state, the trigger and whether the plot height counts as tall.
    const char* picture = rt60StatePicture(stateValue, triggerValue, rt60TallPlot(plotH));
    if (picture == nullptr) return;
    // Entering state 1 clears the lines, so the previous curve is not drawn over the noise
    // picture.
    if (stateValue == 1) {
        clearCurveLines();
        qDebug("F3_BG,F3_BG,F3_BG,F3_BG");
    }
    showPicture(picture);
}

void ovkFrameRt60::showImpulseDone() {
    // shownPictureState is left alone, so paints replaces this picture only if it last showed a
    // state other than 2.
    stateValue = 2;
    showPicture(rt60ImpulseDonePicture(triggerValue, rt60TallPlot(plotH)));
}

void ovkFrameRt60::setPlotGeometry(int x, int y, int width, int height) {
    plotX = x;
    plotY = y;
    plotW = width;
    plotH = height;
    // The tall or short picture is chosen again at once for the new height.
    setStatePicture();
}

void ovkFrameRt60::paints() {
    switch (stateValue) {
    case 1:
    case 2:
    case 3:
        // States 1..3 load their picture only when the state has changed since the last tick.
        if (stateValue != shownPictureState) {
            shownPictureState = stateValue;
            setStatePicture();
        }
        break;
    case 0:
    case 4:
        // The grid; a change of picture repaints, nothing else needs to.
        shownPictureState = stateValue;
        // Called on every tick in states 0 and 4; showPicture returns early when the grid is
        // already shown.
        showPicture(kGridPicture);
        break;
    default:
        break;
    }
    // Clip states 1 and 2 show the indicator again on every tick.
    if (clipStateValue == 1 || clipStateValue == 2) clip->showClip();
}

void ovkFrameRt60::paintDraw(QPainter* painter) {
    std::vector<QLineF> drawn;
    drawn.reserve(kRt60Columns);
    for (int i = 0; i < kRt60Columns; ++i) {
        const Rt60Line& l = lines[size_t(i)];
        if (l.y1 == 0 && l.y2 == 0) continue; // collapsed
        // Column i is drawn at x = i, from y1 to y2.
        drawn.emplace_back(i, l.y1, i, l.y2);
    }
    if (drawn.empty()) return;
    // A one-pixel pure green pen with no fill.
    painter->setPen(QPen(QColor(0, 255, 0), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawLines(drawn.data(), int(drawn.size()));
}

// ---- settings that make the data stale ----------------------------------------------------

void ovkFrameRt60::setTimeScale(int index) {
    // Setting the same value again keeps the curve.
    if (index == timeScaleValue) return;
    timeScaleValue = index;
    dropStaleCurve();
}

void ovkFrameRt60::setInputSource(int value) {
    if (value == inputSource) return;
    inputSource = value;
    dropStaleCurve();
}

void ovkFrameRt60::setFilterMode(int value) {
    if (value == filterMode) return;
    filterMode = value;
    dropStaleCurve();
}

void ovkFrameRt60::setFilterFreq(int value) {
    if (value == filterFreq) return;
    filterFreq = value;
    dropStaleCurve();
}

void ovkFrameRt60::dropStaleCurve() {
    // A curve measured with other settings is neither kept nor drawn: a SAVE writes what is shown.
    clearCurveData();
    clearCurveLines();
}

// ---- stored values ------------------------------------------------------------------------

void ovkFrameRt60::getCursors(int* selected, int* a, int* b) const {
    *selected = selectedPosition;
    *a = cursorA;
    *b = cursorB;
}

void ovkFrameRt60::setCursors(int selected, int a, int b) {
    selectedPosition = selected;
    cursorA = a;
    cursorB = b;
}

void ovkFrameRt60::getCurveLevels(double* out) const {
    // out must hold kRt60Columns values.
    std::copy(levels.begin(), levels.end(), out);
}

void ovkFrameRt60::setCurveLevels(const double* in) {
    // Stored levels pass through rt60Level, the same as a packet's levels in setCurve.
    for (int i = 0; i < kRt60Columns; ++i)
        levels[size_t(i)] = rt60Level(in[i]);
}

void ovkFrameRt60::getCurvePixels(int16_t* out) const {
    std::copy(pixels.begin(), pixels.end(), out);
}

void ovkFrameRt60::setCurvePixels(const int16_t* in) {
    // Reads exactly kRt60Columns values from in.
    std::copy(in, in + kRt60Columns, pixels.begin());
}

void ovkFrameRt60::getTimeValues(int* t0, int* t1, int* t2, int* t3) const {
    *t0 = timeValues[0];
    *t1 = timeValues[1];
    *t2 = timeValues[2];
    *t3 = timeValues[3];
}

void ovkFrameRt60::setTimeValues(int t0, int t1, int t2, int t3) {
    timeValues = {t0, t1, t2, t3};
}

void ovkFrameRt60::setFrameBuffer(short*, int, int, int) {
    // Nothing draws into the instrument's frame buffer on the PC.
}

// ---- time cursors -------------------------------------------------------------------------

void ovkFrameRt60::mousePressEvent(QMouseEvent* event) {
    const int x = int(event->position().x());
    // The grabbed cursor's old position becomes the selected position, and the cursor jumps to the
    // press x.
    switch (rt60GrabCursor(x, cursorA, cursorB)) {
    case Rt60Grab::CursorA:
        draggingA = true;
        selectedPosition = cursorA;
        cursorA = x;
        break;
    case Rt60Grab::CursorB:
        // B is not grabbed while a drag of A is still flagged.
        if (draggingA) break;
        draggingB = true;
        selectedPosition = cursorB;
        cursorB = x;
        break;
    case Rt60Grab::None:
        break;
    }
}

void ovkFrameRt60::mouseMoveEvent(QMouseEvent* event) {
    const int x = int(event->position().x());
    // Positions outside 0..plotW-1 are ignored, so a dragged cursor stays at its last x inside the
    // plot.
    if (x < 0 || x >= plotW) return;
    if (draggingA)
        cursorA = x;
    else if (draggingB)
        cursorB = x;
}

void ovkFrameRt60::mouseReleaseEvent(QMouseEvent* event) {
    // Each release ends both drags, whatever was dragged.
    draggingA = draggingB = false;
    // The release goes on from the channel's region, where the main window looks for the
    // screen region it hit.
    QWidget* target = parentWidget() != nullptr ? parentWidget()->parentWidget() : nullptr;
    if (target == nullptr) return;
    // x is shifted by the plot's x offset and y is left as is; the event is sent as a left-button
    // release with no buttons still held.
    const QPointF at(event->position().x() + plotX, event->position().y());
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void ovkFrameRt60::resizeEvent(QResizeEvent* event) {
    CanvasView::resizeEvent(event);
    centreClip();
}

void ovkFrameRt60::centreClip() {
    // Centres the indicator; for example a graph 324 wide and an indicator 100 wide give x = 162 -
    // 50 = 112.
    clip->move(width() / 2 - clip->width() / 2, height() / 2 - clip->height() / 2);
}
