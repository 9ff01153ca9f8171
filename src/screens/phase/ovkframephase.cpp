/*
 * Builds the phase screen's XY plot and keeps its state. The constructor allocates one buffer of
 * kPhaseMaxPoints points, hides both clip indicators and hooks paintDraw to the canvas's paint
 * signal. setPlotData refills that buffer from byte pairs through phaseFillPoints and asks for a
 * repaint, in which paintDraw draws the first count points. setClipIndicator stores a clip state
 * and places the indicators by the region given at construction; paint shows them again while the
 * plot is active. The readouts are plain stored values that a new input source resets to the
 * absent constants.
 */
#include "screens/phase/ovkframephase.h"

#include "screens/phase/phaseplot.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QPainter>

// The buffer is sized once at the cap, so phaseFillPoints can write any count it returns without a
// reallocation.
ovkFramePhase::ovkFramePhase(QWidget* parent, const char* name, int left, int top, int width, int height)
    : CanvasView(parent, name), points(std::make_unique<QPoint[]>(kPhaseMaxPoints)),
      region(left, top, width, height) {
    initSharedResources();
    clipCh1 = new FormClip;
    clipCh2 = new FormClip;
    setupUi(this);
    setBackground(imagePath(QStringLiteral("phase.png")));
    setFixedSize(kPhasePlotSize, kPhasePlotSize);
    for (FormClip* c : {clipCh1, clipCh2}) {
        c->setParent(this);
        c->hide();
    }
    clipCh2->setChannel(1); // its picture says CH2
    // A direct connection runs paintDraw inside the emit, while the painter handed to it is still
    // in use.
    connect(this, &CanvasView::paintEven, this, &ovkFramePhase::paintDraw, Qt::DirectConnection);
}

ovkFramePhase::~ovkFramePhase() = default;

void ovkFramePhase::setPlotData(const char* bytes, int length) {
    count = phaseFillPoints(bytes, length, points.get());
    update();
}

void ovkFramePhase::paintDraw(QPainter* painter) {
    // The count is 0 before any data, and after null bytes or fewer than two bytes.
    if (count == 0) return;
    painter->setPen(QPen(Qt::yellow, 1));
    painter->setBrush(Qt::NoBrush);
    // One call for the whole figure: a packet carries up to 25,600 points.
    painter->drawPoints(points.get(), count);
}

// ---- clip indicators ----------------------------------------------------------------------

void ovkFramePhase::setClipIndicator(int state) {
    clip = state;
    showClipIndicator(state);
}

void ovkFramePhase::showClipIndicator(int state) {
    // All three placements use channel 1's indicator size.
    const PhaseClipPlaces at = phaseClipPlaces(region, clipCh1->width(), clipCh1->height());
    switch (state) {
    case 1:
        clipCh1->move(at.alone);
        clipCh1->showClip();
        break;
    case 2:
        clipCh2->move(at.alone);
        clipCh2->showClip();
        break;
    case 3:
        clipCh1->move(at.ch1Both);
        clipCh1->showClip();
        clipCh2->move(at.ch2Both);
        clipCh2->showClip();
        break;
    default:
        break; // a shown indicator hides by itself when its time is over
    }
}

void ovkFramePhase::paint() {
    // The stored state is shown again only while active; state 0 shows nothing.
    if (active && clip != 0) showClipIndicator(clip);
}

// ---- readouts -----------------------------------------------------------------------------

void ovkFramePhase::setReadouts(double level1, double level2, double freq1, double freq2, double phase) {
    ch1Level = level1;
    ch2Level = level2;
    ch1Freq = freq1;
    ch2Freq = freq2;
    phaseDegrees = phase;
}

void ovkFramePhase::levelReadouts(double* ch1, double* ch2) const {
    *ch1 = ch1Level;
    *ch2 = ch2Level;
}

void ovkFramePhase::frequencyReadouts(double* ch1, double* ch2) const {
    *ch1 = ch1Freq;
    *ch2 = ch2Freq;
}

int ovkFramePhase::phaseReadout() const {
    // The conversion truncates toward zero: 45.9 gives 45, and the absent 255 stays 255.
    return int(phaseDegrees);
}

void ovkFramePhase::resetReadouts() {
    ch1Level = ch2Level = kAbsentLevel;
    ch1Freq = ch2Freq = kAbsentLevel;
    phaseDegrees = kAbsentPhase;
}

void ovkFramePhase::setInputSource(int source) {
    if (source == lastInputSource) return;
    lastInputSource = source;
    resetReadouts();
}
