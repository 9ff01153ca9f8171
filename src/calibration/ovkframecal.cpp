/*
 * Builds one channel's panel of the user calibration window. The range buttons carry the fixed
 * limits as their text. Each paint draws the level bar across those limits and refreshes the dB
 * readout.
 */
#include "calibration/ovkframecal.h"

ovkFrameCal::ovkFrameCal(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width,
                         int height)
    : CalFrameBase(parent, flags, channel, x, y, width, height) {
    ui.setupUi(this);
    ui.pushButtondBRangeUp->setText(QString::number(int(kRangeMax)));
    ui.pushButtondBRangeDown->setText(QString::number(int(kRangeMin)));
    // Releasing either range button drops the focus from both.
    connect(ui.pushButtondBRangeDown, &QPushButton::released, this, &ovkFrameCal::ClearFocus);
    connect(ui.pushButtondBRangeUp, &QPushButton::released, this, &ovkFrameCal::ClearFocus);
    finishSetup(ui.widget);
}

void ovkFrameCal::paint() {
    if (!active) return;
    drawBar(x + 60, y + 75, kRangeMin, kRangeMax, kLevelBarColumns);
    refreshReadout(ui.labeldB);
}

void ovkFrameCal::ClearFocus() {
    ui.pushButtondBRangeDown->clearFocus();
    ui.pushButtondBRangeUp->clearFocus();
}
