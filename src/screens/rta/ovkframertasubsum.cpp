/*
 * Draws the subtract/sum RTA graph as tall strokes. paint() reads rtaCh1Bars and rebuilds only the
 * bars whose clamped value changed since the last paint. paintDraw fills the cached scene that
 * rtaSubSumScene makes from the octave and the bars. Two clip indicators, one per channel, are
 * placed by subSumClipPlacement; most other setters only store values for the window.
 */
#include "screens/rta/ovkframertasubsum.h"

#include "widgets/sharedstyles.h"
#include "screens/common/spectrumscale.h"
#include "widgets/formclip.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// Builds the empty form: a 320 by 112 minimum size and a zero-margin, zero-spacing horizontal
// layout; the default object name is set only when none is set yet.
void Ui_FrameRtaSubSum::setupUi(QWidget* FrameRtaSubSum) {
    if (FrameRtaSubSum->objectName().isEmpty())
        FrameRtaSubSum->setObjectName(QStringLiteral("FrameRtaSubSum"));
    FrameRtaSubSum->resize(320, 112);
    FrameRtaSubSum->setMinimumSize(320, 112);
    hboxLayout = new QHBoxLayout(FrameRtaSubSum);
    hboxLayout->setSpacing(0);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    retranslateUi(FrameRtaSubSum);
    QMetaObject::connectSlotsByName(FrameRtaSubSum);
}

void Ui_FrameRtaSubSum::retranslateUi(QWidget* FrameRtaSubSum) {
    FrameRtaSubSum->setWindowTitle(QStringLiteral("Form"));
}

// x and y are ignored; kind is only stored.
ovkFrameRtaSubSum::ovkFrameRtaSubSum(QWidget* parent, const char* name, Qt::WindowFlags /*flags*/, int kind,
                                     int /*x*/, int /*y*/, int width, int height)
    : CanvasView(parent, name) {
    initSharedResources();
    ui.setupUi(this);
    kindValue = kind;
    plotW = width;
    plotH = height;
    initGraph();
    clip1 = new FormClip(this);
    clip1->hide();
    clip2 = new FormClip(this);
    clip2->hide();
    // The second indicator is the one given channel 1.
    clip2->setChannel(1);
    connect(this, &CanvasView::paintEven, this, &ovkFrameRtaSubSum::paintDraw);
}

void ovkFrameRtaSubSum::initGraph() {
    // lastValue starts at 0, so an entry of 0 counts as unchanged and its bar stays the default
    // RtaBar{} rather than an empty bar at the baseline.
    lastValue.fill(0);
    bars.fill(RtaBar{});
    setBackground(imagePath(QStringLiteral("rta-sub.png")));
    baseline = kRtaSubSumBaseline;
    ch1Levels.fill(kAbsentValue);
    ch2Levels.fill(kAbsentValue);
    clipStateValue = 0;
    octaveValue = 0;
    sceneValid = false;
}

void ovkFrameRtaSubSum::paint() {
    rebuildBars();
}

void ovkFrameRtaSubSum::rebuildBars() {
    // With baseline B, a value of 40 gives a bar from B - 40 down to B, and a value of 300 is
    // clamped to 255. Only changed entries mark the scene stale; update() runs regardless.
    for (int i = 0; i < kRtaBandCount; ++i) {
        const int v = std::clamp(rtaCh1Bars[i], 0, 255);
        if (v == lastValue[i]) continue;
        lastValue[i] = v;
        bars[i] = RtaBar{baseline - v, baseline};
        sceneValid = false;
    }
    update();
}

void ovkFrameRtaSubSum::setOctave(int octave) {
    // An invalid octave is logged and ignored; a valid one marks the scene stale but leaves the
    // bars as they are.
    if (!rtaValidOctave(octave)) {
        qDebug() << "ovkFrameRtaSubSum::setOctave: octave" << octave << "ignored";
        return;
    }
    octaveValue = octave;
    sceneValid = false;
}

void ovkFrameRtaSubSum::setClipIndicator(int state) {
    clipStateValue = state;
    // Both indicators are placed from the widget size and clip1's size. Indicators already shown
    // are not hidden for other states.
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

// Only stored; the scene depends on neither value.
void ovkFrameRtaSubSum::setPlotArea(int /*x*/, int /*y*/, int width, int height) {
    plotW = width;
    plotH = height;
}

void ovkFrameRtaSubSum::setYRange(int unit, int rangeIndex) {
    unitValue = unit;
    rangeIndexValue = rangeIndex;
}

void ovkFrameRtaSubSum::setLevels(const double* ch1, const double* ch2) {
    // A null pointer leaves that channel's stored levels untouched, and likewise skips that
    // channel's copy-out.
    if (ch1) std::copy(ch1, ch1 + kRtaBandCount, ch1Levels.begin());
    if (ch2) std::copy(ch2, ch2 + kRtaBandCount, ch2Levels.begin());
}

void ovkFrameRtaSubSum::levels(double* ch1, double* ch2) const {
    if (ch1) std::copy(ch1Levels.begin(), ch1Levels.end(), ch1);
    if (ch2) std::copy(ch2Levels.begin(), ch2Levels.end(), ch2);
}

const std::vector<RtaPaintItem>& ovkFrameRtaSubSum::scene() {
    if (!sceneValid) {
        sceneItems = rtaSubSumScene(octaveValue, bars.data());
        sceneValid = true;
    }
    return sceneItems;
}

void ovkFrameRtaSubSum::paintDraw(QPainter* painter) {
    for (const RtaPaintItem& item : scene())
        painter->fillRect(item.rect, rtaColour(item.colour));
}

void ovkFrameRtaSubSum::mousePressEvent(QMouseEvent* event) {
    event->accept(); // the press stops here; the graph sends nothing
}
