/*
 * Fills the host with the readout and centres the clip popup. A host taller than 112 puts the
 * popup 53 lower, and one taller than 227 also draws the contents 50 lower.
 */
#include "screens/measure/measurereadout.h"

#include <QWidget>

void placeMeasureReadout(QWidget* readout, QWidget* inner, QWidget* popup, int width, int height) {
    const int popupY =
        height <= 112 ? height / 2 - popup->height() / 2 : height / 2 + 53 - popup->height() / 2;
    popup->move(width / 2 - popup->width() / 2, popupY);
    inner->setGeometry(0, height > 227 ? 50 : 0, width, height);
    readout->setGeometry(0, 0, width, height);
}
