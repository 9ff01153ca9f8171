#pragma once
// The user calibration window: the user trims the level reading of each input channel by an
// offset of -6.00 to +6.00 dB, in 0.01 dB steps, with the generator on a 1 kHz sine, and stores
// the two offsets as [Cal] Ch1Offset and Ch2Offset of "Param/Cal_Setup.ini". It sends nothing to
// the instrument. No page of the program opens it; the main window's opener does.

#include "calibration/calwindow.h"
#include "calibration/ovkframecal.h"

#include "ui_formcal.h"

class ovkFormCal : public CalWindow {
    Q_OBJECT
  public:
    static constexpr int kTrimLimit = 600;

    ovkFormCal(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    ~ovkFormCal() override;

    void initialize() override;
    void enterScreen() override;
    void toggleCh1() override { toggleChannel(1); }
    void toggleCh2() override { toggleChannel(2); }
    int reloadSettings() override;

    const Ui_FormCal& form() const { return ui; }
    ovkFrameCal* frame(int channel) const { return channel == 1 ? frameCh1 : frameCh2; }

  protected:
    double queryCalibration(const CalTableRow& row, double current) override;
    int& lastClipState() override;

  private:
    Ui_FormCal ui;
    std::unique_ptr<IniFile> settings;
    ovkFrameCal* frameCh1 = nullptr;
    ovkFrameCal* frameCh2 = nullptr;
};
