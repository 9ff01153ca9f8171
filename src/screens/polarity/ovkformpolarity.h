#pragma once
// The polarity screen: per channel the instrument's verdict (positive, negative, no lock) as
// pictures in a result panel, the level and frequency texts it sends, the range keys and range
// text, on the measurement frame with its generator strip (fixed to the polarity waveform) and
// Set, Op and Mute keys. The instrument measures; the window shows what the main window's
// Polarity packet handler hands it.

#include "screens/measure/measurewindow.h"

#include "ui_formpolarity.h"

class ovkFormPolaritySetup;
class ovkFramePolarity;

class ovkFormPolarity : public MeasureWindow {
    Q_OBJECT
  public:
    ovkFormPolarity(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    ~ovkFormPolarity() override;

    // ---- roles where the screen departs from the frame ----
    void initialize() override;
    void enterScreen() override;
    void setRunning(bool run) override;

    // ---- the opener, with what the main window kept from packets 6, 8, 9 and 40 ----
    // Stored as reported; a value outside its list is traced and shows no unit name.
    void setDeviceSettings(int InputSource, int Unit, int ResTime);
    // The range is clamped to the input's list; the channel flags take effect at enterScreen.
    void setDeviceStatus(int range, bool ch1, bool ch2);
    void setRangeText(const QString& text);
    void applySettings();

    // ---- the Polarity packet handler ----
    void setCh1dBText(const QString& text);
    void setCh2dBText(const QString& text);
    void setCh1FreqText(const QString& text);
    void setCh2FreqText(const QString& text);
    // 1..6 a verdict for the channel's panel; anything else changes nothing.
    void setCh1PolarityState(int state);
    void setCh2PolarityState(int state);

    // ---- read-outs ----
    const Ui_FormPolarity& form() const { return ui; }
    ovkFramePolarity* panel(int channel) const { return channel == 1 ? ch1Panel : ch2Panel; }
    ovkFormPolaritySetup* setupForm() const { return setup; }
    int unitValue() const { return unit; }
    int responseTimeValue() const { return responseTime; }

  public slots:
    // The dialog polls, then the readout mirror.
    void paint() override;

  private slots:
    void on_pushButtonRangeUp_clicked();
    void on_pushButtonRangeDown_clicked();

  protected:
    void applySetupResult() override;
    void prepareSetupDialog() override;
    void setupPictures() override;
    void layoutChannel(int channel, bool shown) override;
    void giveRange(int range) override;

  private:
    void stepRange(bool down);
    void mirrorReadings();

    Ui_FormPolarity ui;
    ovkFramePolarity* ch1Panel = nullptr;
    ovkFramePolarity* ch2Panel = nullptr;
    ovkFormPolaritySetup* setup = nullptr;
    int unit = 0;
    int responseTime = 0;
    // The reading each readout label shows: the labels start as "- - -", the absent reading,
    // so the mirror never writes over a text the instrument sent.
    double shownLevel[2];
    double shownFrequency[2];
};
