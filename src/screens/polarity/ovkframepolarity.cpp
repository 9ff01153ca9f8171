/*
 * Implements one channel's polarity result panel. The constructor builds the form, creates a
 * hidden clip indicator centred in the panel and clears any verdict. showVerdict turns a verdict
 * into picture names and label rectangles through polarityPictures. setPolarityState,
 * setFrameGeometry and paint all redraw through it. setPolarityState uses the size the state
 * names; the other two use the size polarityLargeFor picks for the height. forget is shared by the
 * constructor, resetReadings and a new input source.
 */
#include "screens/polarity/ovkframepolarity.h"

#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QPixmap>

ovkFramePolarity::ovkFramePolarity(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y,
                                   int width, int height)
    : QWidget(parent, flags), rect(x, y, width, height), channel(channel) {
    initSharedResources();
    ui.setupUi(this);
    clip = new FormClip;
    clip->setParent(this);
    if (channel == 2) clip->setChannel(1); // its picture says CH2
    clip->move(this->width() / 2 - clip->width() / 2, this->height() / 2 - clip->height() / 2);
    clip->hide();
    // No verdict yet: the labels would show as empty white boxes.
    forget();
}

ovkFramePolarity::~ovkFramePolarity() = default;

void ovkFramePolarity::setFrameGeometry(int x, int y, int width, int height) {
    rect = QRect(x, y, width, height);
    // The indicator is centred on the new width and height given here, because the panel's own
    // geometry only changes on the next line.
    clip->move(width / 2 - clip->width() / 2, height / 2 - clip->height() / 2);
    setGeometry(0, 0, width, height);
    showVerdict(kept, polarityLargeFor(height));
}

void ovkFramePolarity::setPolarityState(int state) {
    const PolarityStateView view = polarityStateView(state);
    // A state outside 1..6 maps to None and leaves the previous verdict in place.
    if (view.verdict == PolarityVerdict::None) return;
    kept = view.verdict;
    // The state names its size; the panel's height is not asked (a large state on a short panel
    // is cut at its lower edge until the next layout or repaint).
    showVerdict(kept, view.large);
}

void ovkFramePolarity::paint() {
    if (!active) return;
    // A stored clip state takes precedence: paint re-shows the indicator and skips the verdict. A
    // stored state other than 1 or 2 shows nothing at all.
    if (clipState != 0) {
        setClipIndicator(clipState);
        return;
    }
    showVerdict(kept, polarityLargeFor(rect.height()));
}

void ovkFramePolarity::setClipIndicator(int state) {
    clipState = state;
    if (state == 1 || state == 2) clip->showClip();
}

void ovkFramePolarity::setInputSource(int source) {
    if (source == inputSource) return;
    inputSource = source;
    forget();
}

void ovkFramePolarity::resetReadings() {
    forget();
}

void ovkFramePolarity::forget() {
    level = kNoReading;
    frequency = kNoReading;
    kept = PolarityVerdict::None;
    showVerdict(kept, false);
}

void ovkFramePolarity::showVerdict(PolarityVerdict verdict, bool large) {
    const PolarityPictures p = polarityPictures(verdict, large);
    // With no figure picture, both labels are cleared and hidden and the stored names become
    // empty, so figureShown and signShown report "".
    if (p.figure == nullptr) {
        figureName.clear();
        signName.clear();
        ui.labelPeople->clear();
        ui.labelPolarity->clear();
        ui.labelPeople->hide();
        ui.labelPolarity->hide();
        return;
    }
    figureName = QString::fromLatin1(p.figure);
    signName = QString::fromLatin1(p.mark);
    ui.labelPeople->setGeometry(p.people);
    ui.labelPeople->setPixmap(QPixmap(imagePath(figureName)));
    ui.labelPolarity->setGeometry(p.sign);
    ui.labelPolarity->setPixmap(QPixmap(imagePath(signName)));
    ui.labelPeople->show();
    ui.labelPolarity->show();
}
