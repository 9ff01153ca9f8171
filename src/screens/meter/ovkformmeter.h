#pragma once
// The level meter screen: per channel the RMS level, its bar, the frequency and the maximum in
// a readout, the Peak and Peak-Peak texts and the weighting beside them, the phase between the
// channels, on the measurement frame with its generator strip and Set, Op and Mute keys. The
// instrument measures; the window shows what the main window's Meter packet handler hands it.

#include "screens/measure/measurewindow.h"

#include "ui_formmeter.h"

class ovkFormMeterSetup;
class ovkFrameMeter;

class ovkFormMeter : public MeasureWindow {
    Q_OBJECT
  public:
    static constexpr int kButtonTextSize = 10;
    static constexpr int kRmsTextSize = 10;

    ovkFormMeter(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    ~ovkFormMeter() override;

    // ---- the opener, with what the main window kept from packets 6, 9, 32 and 101 ----
    // A value outside its list keeps the one shown (traced).
    void setDeviceSettings(int InputSource, int Unit, int ResTime, int Weighting, int PeakHoldTime);
    // The range is clamped to the input's list; the channel flags take effect at enterScreen.
    void setDeviceStatus(int range, bool ch1, bool ch2);
    void setPhaseText(const QString& text);
    // Each text up to its NUL, at most kButtonTextSize bytes.
    void setRangeButtonTexts(const char* downText, const char* upText);
    void applySettings();

    // ---- the Meter packet handler ----
    void setCh1PdBText(const QString& text);
    void setCh2PdBText(const QString& text);
    void setCh1P2PdBText(const QString& text);
    void setCh2P2PdBText(const QString& text);
    void setUnit(int unit);
    void setCh1Bar(int value);
    void setCh2Bar(int value);
    void setCh1Freq(double hz);
    void setCh2Freq(double hz);
    // The text up to its NUL, at most kRmsTextSize bytes; the decimals as the packet gives them.
    void setCh1Rms(const char* text, double decimals);
    void setCh2Rms(const char* text, double decimals);
    void setCh1MaxRmsText(const QString& text);
    void setCh2MaxRmsText(const QString& text);

    // ---- read-outs ----
    const Ui_FormMeter& form() const { return ui; }
    ovkFrameMeter* readout(int channel) const { return channel == 1 ? frameCh1 : frameCh2; }
    ovkFormMeterSetup* setupForm() const { return setup; }
    int unitValue() const { return unit; }
    int responseTimeValue() const { return responseTime; }
    int weightingValue() const { return weighting; }
    int peakHoldTimeValue() const { return peakHoldTime; }

  protected:
    void applySetupResult() override;
    void setupPictures() override;
    void giveRange(int range) override;

  private:
    Ui_FormMeter ui;
    ovkFrameMeter* frameCh1 = nullptr;
    ovkFrameMeter* frameCh2 = nullptr;
    ovkFormMeterSetup* setup = nullptr;
    int unit = 0;
    int responseTime = 0;
    int weighting = 0;
    int peakHoldTime = 0;
};
