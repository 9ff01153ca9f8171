#pragma once
// The THD+N screen: per channel the THD+N value in percent in a large readout, and the level
// and frequency texts the instrument sends in the readout column, with the unit of the chosen
// input, on the measurement frame with its generator strip and Set, Op and Mute keys. The
// instrument measures; the window shows what the main window's THD+N packet handler hands it.

#include "screens/measure/measurewindow.h"

#include "ui_formthd.h"

class ovkFormThdSetup;
class ovkFrameThd;

class ovkFormThd : public MeasureWindow {
    Q_OBJECT
  public:
    ovkFormThd(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    ~ovkFormThd() override;

    void initialize() override;

    // ---- the opener, with what the main window kept from packets 8, 9 and 33 ----
    // A value outside its list keeps the one shown (traced).
    void setDeviceSettings(int InputSource, int Unit, int ResTime);
    // The range is clamped to the input's list; the channel flags take effect at enterScreen.
    void setDeviceStatus(int range, bool ch1, bool ch2);
    void applySettings();

    // ---- the THD+N packet handler ----
    // THD+N in percent; -256 when there is none.
    void setCh1Thd(double percent);
    void setCh2Thd(double percent);
    void setCh1dBText(const QString& text);
    void setCh2dBText(const QString& text);
    void setCh1FreqText(const QString& text);
    void setCh2FreqText(const QString& text);

    // The main window's 100 ms repaint while the screen is shown: channel 1's readout, then 2's.
    void paintFrames();

    // ---- read-outs ----
    const Ui_FormThd& form() const { return ui; }
    ovkFrameThd* readout(int channel) const { return channel == 1 ? frameCh1 : frameCh2; }
    ovkFormThdSetup* setupForm() const { return setup; }
    int unitValue() const { return unit; }
    int responseTimeValue() const { return responseTime; }

  public slots:
    // The frame's dialog polls, then the readout column's level and frequency labels.
    void paint() override;

  protected:
    void applySetupResult() override;
    void setupPictures() override;
    void giveRange(int range) override;

  private:
    // Offers each channel's level and frequency readings to its labels; a label is written only
    // when its reading differs from the one last written into it.
    void refreshReadoutLabels();

    Ui_FormThd ui;
    ovkFrameThd* frameCh1 = nullptr;
    ovkFrameThd* frameCh2 = nullptr;
    ovkFormThdSetup* setup = nullptr;
    int unit = 0;
    int responseTime = 0;
    // Per label (channel 1 level, its frequency, channel 2 level, its frequency): the reading
    // last written. The labels start with "- - -", which is the absent reading's text.
    double labelReadings[4];
};
