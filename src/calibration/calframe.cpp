/*
 * Implements the state that calibration level frames share: their placement, clip indicator, level
 * readout and bar, and the offset hooks. finishSetup must run after the subclass builds its form,
 * because it adopts the clip indicator that the constructor creates with no parent and records the
 * body that setFrameRect moves.
 */
#include "calibration/calframe.h"

#include "widgets/formclip.h"

#include <QLabel>

CalFrameBase::CalFrameBase(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width,
                           int height)
    : QWidget(parent, flags), x(x), y(y), width(width), height(height), channel(channel),
      clip(new FormClip(nullptr)) {}

void CalFrameBase::finishSetup(QWidget* frameBody) {
    body = frameBody;
    clip->setParent(this);
    if (channel == 2) clip->setChannel(1);
    // QWidget::width() and height() give the widget's present size, not the int members of the
    // same names.
    clip->move(QWidget::width() / 2 - clip->width() / 2, QWidget::height() / 2 - clip->height() / 2);
    clip->hide();
}

void CalFrameBase::setFrameBuffer(short* pixels, int device, int stride, int size) {
    frameBuffer = {pixels, device, stride, size};
}

void CalFrameBase::setClipIndicator(int state) {
    clipState = state;
    if (state == 1 || state == 2) clip->showClip();
}

void CalFrameBase::setFrameRect(int newX, int newY, int newWidth, int newHeight) {
    x = newX, y = newY, width = newWidth, height = newHeight;
    if (body) body->setGeometry(0, height > 227 ? 50 : 0, width, height);
    setGeometry(0, 0, width, height);
}

void CalFrameBase::applyOffset(double offset) {
    const QByteArray key = offsetKey();
    // Nothing happens without a store or a key. An offset of 1.234 is stored as 123 hundredths.
    if (store && !key.isEmpty()) store->setValue(key, hundredthsFromDouble(offset));
}

void CalFrameBase::readOffset(double* out) const {
    readKey(offsetKey(), out);
}

// A stored 123 comes back as 1.23, and *out is left unchanged on every early return.
void CalFrameBase::readKey(const QByteArray& key, double* out) const {
    if (!out || !store || key.isEmpty() || !store->has(key)) return;
    *out = store->value(key) / 100.0;
}

void CalFrameBase::refreshReadout(QLabel* label) {
    // levelShown makes the first refresh run even when the level happens to equal shownLevel's
    // initial 0.
    if (levelShown && level == shownLevel) return;
    levelShown = true;
    shownLevel = level;
    label->setText(levelText(level, 2));
}

void CalFrameBase::drawBar(int barX, int barY, double min, double max, int columns) {
    drawLevelBar(frameBuffer, barX, barY, levelBarLength(level, min, max, columns), columns);
}
