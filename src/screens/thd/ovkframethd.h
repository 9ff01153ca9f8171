#pragma once
// One channel of the THD+N screen: the THD+N value in percent, large, as the instrument sends
// it, and the channel's clip indicator. The label is written only when the value changes, so
// the 100 ms repaint and repeated packets cost one comparison. Its two range keys stay hidden.

#include "screens/measure/measurechannel.h"

#include "ui_framethd.h"

#include <QRect>
#include <QWidget>

class FormClip;

class ovkFrameThd : public QWidget, public MeasureChannel {
    Q_OBJECT
  public:
    // channel: 1 or 2; (x, y, width, height): the first frame geometry (x and y are kept only).
    ovkFrameThd(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width, int height);
    ~ovkFrameThd() override;

    // ---- the frame's part ----
    QWidget* channelWidget() override { return this; }
    void setActive(bool on) override { active = on; }
    // 1 or 2 shows the clip indicator for 190 ms; 0 lets a shown one run out.
    void setClipIndicator(int state) override;
    // The frame fills its host from (0, 0); a frame taller than 227 draws its number 50 lower.
    void setFrameGeometry(int x, int y, int width, int height) override;
    // Level, frequency and THD+N value absent; the label keeps its text until the next refresh.
    void resetReadings() override;
    void setRangeLocked(int locked) override { rangeLock = locked; }

    // ---- values from the window ----
    // Stores the value and writes the label at once when it differs from the one shown, active
    // or not.
    void setThd(double percent);
    // Another input source makes every reading absent; the same one changes nothing.
    void setInputSource(int source);
    void setUnit(int value) { unit = value; }
    void setRange(int range) { rangeIndex = range; }
    int getRange() const { return rangeIndex; }
    // The level and frequency readings; -256 for both while inactive.
    void getReadings(double& frequencyOut, double& levelOut) const;
    void showClip(int state);

    // ---- read-outs ----
    const Ui_FrameThd& form() const { return ui; }
    FormClip* clipPopup() const { return clip; }
    bool isActive() const { return active; }
    int channelNumber() const { return channel; }
    int isRangeLocked() const { return rangeLock; }
    int unitIndex() const { return unit; }
    int inputSourceValue() const { return inputSource; }
    double thdValue() const { return thd; }
    double shownValue() const { return shown; }
    int clipStateValue() const { return clipState; }
    QRect frameRect() const { return rect; }

  public slots:
    // While active: the value again where it changed, and the clip indicator again while its
    // state is set.
    void paint() override;
    virtual void ClearFocus();

  private:
    void refreshThd();
    void readingsAbsent();

    Ui_FrameThd ui;
    FormClip* clip = nullptr;
    bool active = false;
    QRect rect;
    // The instrument sends no level or frequency to the readout: both stay absent.
    double level;
    double frequency;
    double thd;
    double shown;
    int rangeLock = 0;
    int clipState = 0;
    int channel;
    int rangeIndex = 0;
    int unit = 0;
    int inputSource = 0;
};
