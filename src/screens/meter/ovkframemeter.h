#pragma once
// One channel of the level meter: the RMS level with its unit, the frequency, the maximum, the
// range keys' texts and the level bar, all as the instrument sends them, and the channel's clip
// indicator. Its four keys send mode-5 commands that carry the channel number.

#include "screens/measure/measurechannel.h"

#include "ui_framemeter.h"

#include <QRect>
#include <QWidget>

class FormClip;

class ovkFrameMeter : public QWidget, public MeasureChannel {
    Q_OBJECT
  public:
    // channel: 1 or 2; (x, y, width, height): the first frame geometry (x and y are kept only).
    ovkFrameMeter(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width, int height);
    ~ovkFrameMeter() override;

    // ---- the frame's part ----
    QWidget* channelWidget() override { return this; }
    void setActive(bool on) override { active = on; }
    // 1 or 2 shows the clip indicator for 190 ms; 0 lets a shown one run out.
    void setClipIndicator(int state) override;
    // The frame fills its host from (0, 0); a frame taller than 227 draws its readout 50 lower.
    void setFrameGeometry(int x, int y, int width, int height) override;
    void resetReadings() override;
    void setRangeLocked(int locked) override { rangeLock = locked; }

    // ---- values from the window ----
    // 0..200; anything else leaves the bar as it was.
    void setBar(int value);
    void setFreq(double hz);
    // text: up to its NUL, at most 10 bytes; decimals: see meterDecimals().
    void setRms(const char* text, double decimals);
    void setMaxRmsText(const QString& text);
    void setRangeButtonTexts(const char* downText, const char* upText);
    // 0 dB SPL .. 3 Volt; another value keeps the shown name (traced).
    void setUnit(int unit);
    void setInputSource(int source);
    void setWeighting(int weighting);
    void setResponseTime(int) {}
    void setPeakHoldTime(int) {}
    void setRange(int range) { rangeIndex = range; }
    void showClip(int state);

    // ---- read-outs ----
    const Ui_FrameMeter& form() const { return ui; }
    FormClip* clipPopup() const { return clip; }
    bool isActive() const { return active; }
    int channelNumber() const { return channel; }
    int range() const { return rangeIndex; }
    int isRangeLocked() const { return rangeLock; }
    int unitIndex() const { return unit; }
    int decimalsCount() const { return decimals; }
    int inputSourceValue() const { return inputSource; }
    double frequencyReading() const { return frequency; }
    double shownFrequencyValue() const { return shownFrequency; }
    double maxReading() const { return maximum; }
    int clipStateValue() const { return clipState; }
    QRect frameRect() const { return rect; }

  public slots:
    // While active, shows the clip indicator again while its state is set.
    void paint() override;
    virtual void ClearFocus();

  private slots:
    void on_pushButtondBRangeDown_pressed();
    void on_pushButtondBRangeUp_pressed();
    void on_pushButtonUnit_pressed();
    void on_pushButtonRmsMax_clicked();

  private:
    void send(int code) const;
    void readingsAbsent();

    Ui_FrameMeter ui;
    FormClip* clip = nullptr;
    bool active = false;
    QRect rect;
    int unit = 0;
    int rangeIndex = 0;
    double level;
    double frequency;
    double shownFrequency = -257; // no reading equals it: the first frequency is always written
    double maximum;
    int rangeLock = 0;
    int inputSource = 0;
    int clipState = 0;
    int channel;
    int decimals = 0;
    int weighting = 0;
};
