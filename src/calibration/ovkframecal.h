#pragma once
// One channel's panel of the user calibration window: the level in dB SPL over the range
// limits 60 and 130, the level bar between them and the clip indicator. The channel's offset
// is the window's value of "Ch1Offset" or "Ch2Offset".

#include "calibration/calframe.h"

#include "ui_framecal.h"

class ovkFrameCal : public CalFrameBase {
    Q_OBJECT
  public:
    static constexpr double kRangeMax = 130.0;
    static constexpr double kRangeMin = 60.0;

    ovkFrameCal(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width, int height);

    // The hook of the value to be stored: the channel's offset.
    void readCalibration(double* out) const { readOffset(out); }

    const Ui_FrameCal& form() const { return ui; }

  public slots:
    void paint() override;
    void ClearFocus() override;

  protected:
    QByteArray offsetKey() const override { return userOffsetKey(channel); }

  private slots:
    void on_pushButtondBRangeDown_pressed() {}
    void on_pushButtondBRangeUp_pressed() {}

  private:
    Ui_FrameCal ui;
};
