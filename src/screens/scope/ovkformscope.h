#pragma once
// The Scope screen: per channel the instrument's trace on a graticule with its vertical-scale
// gauge and keys, the range, trigger and time-base texts with their keys, each channel's level
// and frequency readout, on the measurement frame with its generator strip and Set, Op and Mute
// keys. The instrument scales the traces and answers every key with new texts and traces; the
// window computes nothing from the samples.

#include "screens/measure/measurewindow.h"
#include "screens/scope/scopetables.h"

#include "ui_formscope.h"

class ovkFormScopeSetup;
class ovkFrameScope;

class ovkFormScope : public MeasureWindow {
    Q_OBJECT
  public:
    static constexpr int kTraceColumns = kScopeTraceBytes;

    ovkFormScope(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    ~ovkFormScope() override;

    // ---- roles where the Scope departs ----
    void initialize() override;
    void enterScreen() override;
    void updateRegions(int view, bool ch1Shown, bool ch2Shown) override;

    // ---- the opener, with what the main window kept from packets 6, 8, 9, 23, 24 and 40 ----
    // Stored only (a unit outside its list keeps the one shown, traced); applySettings shows them.
    void setDeviceSettings(int InputSource, int Unit, int ResTime, int Trigger, int Mode);
    // The range clamped to the input's list, the time base shown by its name (none outside the
    // table), the channel flags for enterScreen, the vertical steps clamped to 0..9 with their
    // gauges.
    void setDeviceStatus(int range, int horizon, bool ch1, bool ch2, int verticalCh1, int verticalCh2);
    void applySettings();

    // ---- the Scope packet handler ----
    void setRangeText(const QString& text);
    void setTriggerText(const QString& text);
    void setHorizonText(const QString& text);
    void setCh1dBText(const QString& text);
    void setCh2dBText(const QString& text);
    void setCh1FreqText(const QString& text);
    void setCh2FreqText(const QString& text);
    // kTraceColumns bytes, one per pixel column; channel 0 is channel 1's trace, any other
    // channel 2's.
    void setTrace(int channel, const unsigned char* trace);

    // ---- read-outs ----
    const Ui_FormScope& form() const { return ui; }
    ovkFrameScope* channelGraph(int channel) const { return channel == 1 ? frameCh1 : frameCh2; }
    ovkFormScopeSetup* setupForm() const { return setup; }
    int unitValue() const { return unit; }
    int responseTimeValue() const { return responseTime; }
    int triggerValue() const { return trigger; }
    int modeValue() const { return mode; }
    int horizonValue() const { return horizon; }
    int verticalValue(int channel) const { return channel == 1 ? verticalCh1 : verticalCh2; }

  public slots:
    // The frame's polls, then the channel-1 readout refresh.
    void paint() override;

  private slots:
    void on_pushButtonRangeUp_clicked();
    void on_pushButtonRangeDown_clicked();
    void on_pushButtonTriggerUp_clicked();
    void on_pushButtonTriggerDown_clicked();
    void on_pushButtonCh1Down_clicked();
    void on_pushButtonCh1Up_clicked();
    void on_pushButtonCh2Down_clicked();
    void on_pushButtonCh2Up_clicked();
    void on_pushButtonXZoomDown_clicked();
    void on_pushButtonXZoomUp_clicked();

  protected:
    void applySetupResult() override;
    void setupPictures() override;
    void writeLeaveKeys() override;
    void layoutChannel(int channel, bool shown) override;

  private:
    void stepVertical(int channel, bool up);
    void showGauges();
    void refreshReadout();

    Ui_FormScope ui;
    ovkFrameScope* frameCh1 = nullptr;
    ovkFrameScope* frameCh2 = nullptr;
    ovkFormScopeSetup* setup = nullptr;
    int unit = 1;
    int responseTime = 1;
    int trigger = 2;
    int mode = 0;
    int horizon = 0;
    int verticalCh1 = 0;
    int verticalCh2 = 0;
    // What the refresh last wrote into labelCh1dB and labelCh1Freq: the labels start with the
    // absent value's "- - -", so a text of packet 10 stays until a reading changes.
    double shownLevel;
    double shownFrequency;
};
