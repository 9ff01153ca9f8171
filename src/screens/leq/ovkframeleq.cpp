/*
 * Draws one channel's Leq bar graph on a CanvasView background: one vertical line per bar, plus a
 * "Max:" box for the selected bar and a clip indicator centred on the plot. setBarValues turns
 * levels into line ends using the scale and grid rows held at that moment, so setRange and
 * setGridRows must come before the values they should shape. setMaxValues and a change of
 * selection refresh the "Max:" text. A press picks a bar by its x position, and getSelected
 * reports that bar with its level while the view is active.
 */
#include "screens/leq/ovkframeleq.h"

#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QFont pointFont(const QWidget* w, int points) {
    QFont font = w->font();
    font.setPointSize(points);
    return font;
}

} // namespace

void Ui_FrameLeq::setupUi(QWidget* FrameLeq) {
    if (FrameLeq->objectName().isEmpty()) FrameLeq->setObjectName(QStringLiteral("FrameLeq"));
    FrameLeq->resize(320, 112);
    FrameLeq->setMinimumSize(320, 112);
    vboxLayout = new QVBoxLayout(FrameLeq);
    vboxLayout->setSpacing(0);
    vboxLayout->setContentsMargins(0, 0, 0, 0);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    widget = new QWidget(FrameLeq);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumSize(320, 112);
    widget->setMaximumSize(320, 300);
    widget->setFont(pointFont(widget, 10));
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(3, 3, 26, 16);
    label->setFont(pointFont(label, 8));
    frame_13 = new QFrame(widget);
    frame_13->setObjectName(QStringLiteral("frame_13"));
    frame_13->setGeometry(32, 4, 56, 15);
    frame_13->setFont(pointFont(frame_13, 8));
    frame_13->setFrameShape(QFrame::StyledPanel);
    frame_13->setFrameShadow(QFrame::Raised);
    labelMax = new QLabel(frame_13);
    labelMax->setObjectName(QStringLiteral("labelMax"));
    labelMax->setGeometry(8, 0, 41, 12);
    labelMax->setFont(pointFont(labelMax, 8));
    labelMax->setAlignment(Qt::AlignCenter);
    // Both texts are the program's own (a number it formatted), coloured by markup.
    label->setTextFormat(Qt::RichText);
    labelMax->setTextFormat(Qt::RichText);
    vboxLayout->addWidget(widget);
    retranslateUi(FrameLeq);
    QMetaObject::connectSlotsByName(FrameLeq);
}

void Ui_FrameLeq::retranslateUi(QWidget* FrameLeq) {
    FrameLeq->setWindowTitle(QStringLiteral("Form"));
    label->setText(QStringLiteral("<font color=yellow>Max:"));
    labelMax->setText(QStringLiteral("<font color=yellow>- - -"));
}

ovkFrameLeq::ovkFrameLeq(QWidget* parent, const char* name, Qt::WindowFlags /*flags*/, int channel, int x,
                         int y, int width, int height)
    : CanvasView(parent, name), channelNo(channel) {
    initSharedResources();
    ui.setupUi(this);
    plotX = x;
    plotY = y;
    plotW = width;
    plotH = height;
    init();
    // Made after the form, so that it lies above the "Max:" box.
    clip = new FormClip(this);
    // Only channel 2 sets the clip's channel, to 1; any other channel keeps the clip's default.
    if (channelNo == 2) clip->setChannel(1);
    placeClip();
    clip->hide();
    // Drawing happens in paintDraw whenever the base view emits paintEven.
    connect(this, &CanvasView::paintEven, this, &ovkFrameLeq::paintDraw);
}

ovkFrameLeq::~ovkFrameLeq() = default;

// Resets to no levels, default lines, the default scale, weighting 0, clip state 0 and no
// selection; a selection of -1 means the default bar is used.
void ovkFrameLeq::init() {
    barValues.fill(kLeqNoValue);
    maxValues.fill(kLeqNoValue);
    lines.fill(LeqBarLine{});
    setBackground(imagePath(QStringLiteral("leq1.png")));
    weightingValue = 0;
    scaleValue = LeqScale{};
    clipStateValue = 0;
    selectedBar = -1;
}

void ovkFrameLeq::placeClip() {
    if (clip == nullptr) return;
    // Centres the clip in a plotW by plotH area measured from the frame's origin, not from
    // plotX/plotY: for 320 by 112 and a 100 by 40 clip it lands at (110, 36).
    clip->move(plotW / 2 - clip->width() / 2, plotH / 2 - clip->height() / 2);
}

// ---- levels -------------------------------------------------------------------------------

void ovkFrameLeq::setBarValues(const double* values) {
    if (values == nullptr) return;
    for (int i = 0; i < kLeqBars; ++i)
        barValues[i] = leqTakeLevel(values[i]);
    // The base comes from the widget's height, and each bar's height from its level, the scale
    // bottom, plotH and the grid rows; a line runs from the base up to base minus that height,
    // since y grows downward.
    const int base = leqBarBase(height());
    for (int i = 0; i < kLeqBars; ++i) {
        lines[i].y1 = base - leqBarHeight(barValues[i], scaleValue.bottom, plotH, rows);
        lines[i].y2 = base;
    }
    update();
}

void ovkFrameLeq::setMaxValues(const double* values) {
    if (values == nullptr) return;
    for (int i = 0; i < kLeqBars; ++i)
        maxValues[i] = leqTakeLevel(values[i]);
    showMax();
}

void ovkFrameLeq::showMax() {
    // With no selection, the default bar's maximum is shown, the same bar that getSelected and
    // selectBar treat as selected.
    const int bar = selectedBar >= 0 ? selectedBar : kLeqDefaultBar;
    ui.labelMax->setText(leqMaxText(maxValues[bar]));
}

void ovkFrameLeq::setRange(int scaleType, int rangeIndex, double* top, double* bottom) {
    // After a failed lookup, the trace shows the scale held afterwards; lines already computed
    // keep the old scale until the next setBarValues.
    if (!leqScaleFor(scaleType, rangeIndex, &scaleValue))
        qDebug("Leq scale type %d range %d out of range: keeping %g..%g", scaleType, rangeIndex,
               scaleValue.bottom, scaleValue.top);
    if (top != nullptr) *top = scaleValue.top;
    if (bottom != nullptr) *bottom = scaleValue.bottom;
}

void ovkFrameLeq::setPlotRect(int x, int y, int width, int height) {
    plotX = x;
    plotY = y;
    plotW = width;
    plotH = height;
    placeClip();
}

void ovkFrameLeq::setGridRows(int r1, int r2, int r3, int r4, int r5) {
    // The rows take effect at the next setBarValues; nothing is redrawn here.
    rows = {r1, r2, r3, r4, r5};
}

void ovkFrameLeq::clearValues() {
    // Neither the lines, the "Max:" text nor the screen are refreshed here; the drawn bars stay
    // until the next setBarValues.
    barValues.fill(kLeqNoValue);
    maxValues.fill(kLeqNoValue);
}

void ovkFrameLeq::setWeighting(int index) {
    // Sending the same weighting again keeps the levels; a different one discards bar and maximum
    // levels.
    if (index == weightingValue) return;
    weightingValue = index;
    clearValues();
}

// ---- selection ----------------------------------------------------------------------------

int ovkFrameLeq::getSelected(int* index, double* value) {
    // On the first query with no selection, the default bar becomes the selection, so the returned
    // index is within 0..kLeqBars-1; while inactive the level reads as kLeqNoValue.
    if (selectedBar < 0) selectedBar = kLeqDefaultBar;
    if (index != nullptr) *index = selectedBar;
    if (value != nullptr) *value = active ? barValues[selectedBar] : kLeqNoValue;
    return selectedBar;
}

void ovkFrameLeq::selectBar(int mode, int index, int x) {
    // Mode 1 hit-tests the x position against the bars, offset by plotX; any other mode takes
    // index as given.
    const int bar = mode == 1 ? leqHitBar(x, plotX) : index;
    if (bar < 0 || bar >= kLeqBars) {
        // A press outside every bar is ignored without a trace; only an out-of-range explicit
        // index is traced.
        if (mode != 1) qDebug("Leq bar %d out of range: keeping %d", index, selectedBar);
        return;
    }
    // Compared with the effective selection, so picking the default bar while none is set does not
    // rewrite the label.
    const bool changed = bar != (selectedBar >= 0 ? selectedBar : kLeqDefaultBar);
    selectedBar = bar;
    // "Max:" names the bar the level and band name, from the press on.
    if (changed) showMax();
}

void ovkFrameLeq::mousePressEvent(QMouseEvent* event) {
    selectBar(1, 0, int(event->position().x()));
}

void ovkFrameLeq::mouseMoveEvent(QMouseEvent* event) {
    Q_UNUSED(event);
}

// ---- clip indicator -----------------------------------------------------------------------

void ovkFrameLeq::setClipIndicator(int state) {
    clipStateValue = state;
    // States other than 1 and 2 are only stored and do not hide an indicator already shown.
    if (state == 1 || state == 2) clip->showClip();
}

void ovkFrameLeq::paint() {
    if (active && (clipStateValue == 1 || clipStateValue == 2)) clip->showClip();
}

// ---- drawing ------------------------------------------------------------------------------

void ovkFrameLeq::paintDraw(QPainter* painter) {
    QPen pen(Qt::green);
    pen.setWidth(kLeqBarWidth);
    pen.setCapStyle(Qt::SquareCap);
    painter->setPen(pen);
    painter->setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    for (int i = 0; i < kLeqBars; ++i) {
        // The pen is not switched back, so every bar from kLeqOverallBar on is drawn yellow.
        if (i == kLeqOverallBar) {
            pen.setColor(Qt::yellow);
            painter->setPen(pen);
        }
        const double x = leqBarLineX(i);
        painter->drawLine(QLineF(x, lines[i].y1, x, lines[i].y2));
    }
}
