/*
 * Draws one channel's scope graph. Ui_FrameScope gives the widget its palette and a fixed 320-wide
 * host area. ovkFrameScope paints a background picture, the short one or the tall one by plot
 * height. It keeps a clip indicator centred on the plot and draws the trace as a yellow polyline
 * whenever its paint signal fires. setTrace turns the instrument's bytes into line segments at the
 * current plot height. setFrameGeometry swaps the picture and re-centres the indicator. Both
 * readings read as absent while the graph is not active.
 */
#include "screens/scope/ovkframescope.h"

#include "screens/common/spectrumscale.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// Only a plot exactly kScopeShortPlotHeight tall uses the short picture; every other height uses
// the tall one.
constexpr char kShortPicture[] = "scop.png";
constexpr char kTallPicture[] = "scop1.png";

} // namespace

// Window is the blue in every colour group; Base is white except in the disabled group, where it
// is the blue too. The inner widget is 320 wide and may grow from 112 up to 300 tall.
void Ui_FrameScope::setupUi(QWidget* FrameScope) {
    if (FrameScope->objectName().isEmpty()) FrameScope->setObjectName(QStringLiteral("FrameScope"));
    FrameScope->resize(320, 112);
    FrameScope->setMinimumSize(320, 112);
    QPalette pal;
    const QColor blue(55, 91, 128);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Window, blue);
        pal.setColor(g, QPalette::Base, g == QPalette::Disabled ? blue : QColor(255, 255, 255));
    }
    FrameScope->setPalette(pal);
    FrameScope->setAutoFillBackground(false);
    hboxLayout = new QHBoxLayout(FrameScope);
    hboxLayout->setSpacing(0);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    widget = new QWidget(FrameScope);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumSize(320, 112);
    widget->setMaximumSize(320, 300);
    widget->setPalette(pal);
    QFont font;
    font.setPointSize(10);
    widget->setFont(font);
    widget->setAutoFillBackground(false);
    hboxLayout1 = new QHBoxLayout(widget);
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    hboxLayout->addWidget(widget);
    retranslateUi(FrameScope);
    QMetaObject::connectSlotsByName(FrameScope);
}

void Ui_FrameScope::retranslateUi(QWidget* FrameScope) {
    FrameScope->setWindowTitle(QStringLiteral("Form"));
}

ovkFrameScope::ovkFrameScope(QWidget* parent, const char* name, Qt::WindowFlags /*flags*/, int channel, int x,
                             int y, int width, int height)
    : CanvasView(parent, name), plotLeft(x), plotTop(y), plotWidth(width), plotHeight(height),
      levelReading(kAbsentValue), frequencyReading(kAbsentValue), channel(channel) {
    initSharedResources();
    // The indicator is created before setupUi but parented only afterwards, then centred on the
    // 320 by 112 size setupUi gave; a clip 100 wide would land at x = 160 - 50 = 110.
    clip = new FormClip;
    ui.setupUi(this);
    setBackground(imagePath(QLatin1String(kShortPicture)));
    clip->setParent(this);
    if (channel == 2) clip->setChannel(1); // its picture says CH2
    clip->move(this->width() / 2 - clip->width() / 2, this->height() / 2 - clip->height() / 2);
    clip->hide();
    // Painting goes through CanvasView's paintEven signal, which hands paintDraw the painter.
    connect(this, &CanvasView::paintEven, this, &ovkFrameScope::paintDraw);
}

ovkFrameScope::~ovkFrameScope() = default;

void ovkFrameScope::setFrameGeometry(int x, int y, int width, int height) {
    plotLeft = x;
    plotTop = y;
    plotWidth = width;
    plotHeight = height;
    setBackground(imagePath(QLatin1String(height == kScopeShortPlotHeight ? kShortPicture : kTallPicture)));
    // Centred on the new plot size rather than on the widget's current size.
    clip->move(width / 2 - clip->width() / 2, height / 2 - clip->height() / 2);
    update();
}

void ovkFrameScope::setTrace(const unsigned char* bytes) {
    if (bytes == nullptr) return;
    // The segments are computed at the plot height current at this call, so a trace set before a
    // geometry change keeps the old scaling until the next trace arrives.
    segments = scopeTraceSegments(bytes, plotHeight, traceSegments);
    update();
}

double ovkFrameScope::getLevelReading() const {
    // While the graph is not active, both readings report kAbsentValue whatever was stored last.
    return active ? levelReading : kAbsentValue;
}

double ovkFrameScope::getFrequencyReading() const {
    return active ? frequencyReading : kAbsentValue;
}

void ovkFrameScope::setClipIndicator(int state) {
    // Only states 1 and 2 show the indicator; no other state hides it here.
    if (state == 1 || state == 2) clip->showClip();
}

void ovkFrameScope::paintDraw(QPainter* painter) {
    if (painter == nullptr) return;
    painter->setPen(QPen(QColor(255, 255, 0), 1));
    painter->setBrush(Qt::transparent);
    if (segments == 0) return;
    // The segments join end to start: one polyline draws them all in one call.
    QPoint points[kScopeTraceBytes];
    // The polyline takes the start of each segment plus the end of the last one, so 3 segments
    // give 4 points. The segment count must stay below kScopeTraceBytes for the array to hold
    // them.
    for (int i = 0; i < segments; ++i)
        points[i] = QPoint(traceSegments[i].x1, traceSegments[i].y1);
    points[segments] = QPoint(traceSegments[segments - 1].x2, traceSegments[segments - 1].y2);
    painter->drawPolyline(points, segments + 1);
}
