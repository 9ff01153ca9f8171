#pragma once
// One channel's result panel of the polarity screen: the instrument's verdict as two pictures
// (a figure and a sign with its word) and the channel's clip indicator. The panel keeps the
// last verdict it was given and draws it again at the size of its height whenever it is laid
// out or repainted; before the first verdict, and after a reset, it shows no pictures.

#include "screens/measure/measurechannel.h"
#include "screens/polarity/polarityverdict.h"

#include "ui_framepolarity.h"

#include <QRect>
#include <QWidget>

class FormClip;

class ovkFramePolarity : public QWidget, public MeasureChannel {
    Q_OBJECT
  public:
    // channel: 1 or 2; (x, y, width, height): the first frame rectangle.
    ovkFramePolarity(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width,
                     int height);
    ~ovkFramePolarity() override;

    // ---- the frame's part ----
    QWidget* channelWidget() override { return this; }
    void setActive(bool on) override { active = on; }
    // Stores the state; 1 or 2 shows the clip indicator for 190 ms.
    void setClipIndicator(int state) override;
    // Keeps the rectangle, fills its host from (0, 0), centres the clip indicator and draws the
    // kept verdict at the size of the new height.
    void setFrameGeometry(int x, int y, int width, int height) override;
    // The readings become absent and the kept verdict is forgotten (no pictures).
    void resetReadings() override;

    // ---- from the window ----
    // 1..6 shows that verdict at the state's own size and keeps it; 0 and 7..255 change nothing.
    void setPolarityState(int state);
    // A new input source forgets the readings and the verdict; the same one changes nothing.
    void setInputSource(int source);
    void setUnit(int value) { unit = value; }
    void setResponseTime(int value) { responseTime = value; }
    void setRange(int value) { range = value; }
    void setStopped(bool value) { stopped = value; }
    // -256 (absent) while inactive. Nothing in the link stores a reading here (the instrument
    // sends its readouts as texts): a stored one stays until a reset or a new input source.
    void setReadings(double levelValue, double frequencyValue) {
        level = levelValue;
        frequency = frequencyValue;
    }
    double levelReading() const { return active ? level : kNoReading; }
    double frequencyReading() const { return active ? frequency : kNoReading; }

    // ---- read-outs ----
    const Ui_FramePolarity& form() const { return ui; }
    FormClip* clipPopup() const { return clip; }
    PolarityVerdict verdict() const { return kept; }
    bool isActive() const { return active; }
    bool isStopped() const { return stopped; }
    int inputSourceValue() const { return inputSource; }
    int unitValue() const { return unit; }
    int responseTimeValue() const { return responseTime; }
    int rangeValue() const { return range; }
    int clipStateValue() const { return clipState; }
    QRect frameRect() const { return rect; }
    // The picture each label shows now ("" for none).
    QString figureShown() const { return figureName; }
    QString signShown() const { return signName; }

  public slots:
    // While active: the clip indicator while a clip state is stored, else the kept verdict.
    void paint() override;

  private:
    static constexpr double kNoReading = -256;

    void showVerdict(PolarityVerdict verdict, bool large);
    void forget();

    Ui_FramePolarity ui;
    FormClip* clip = nullptr;
    QRect rect;
    PolarityVerdict kept = PolarityVerdict::None;
    QString figureName;
    QString signName;
    bool active = false;
    bool stopped = true;
    int channel;
    int inputSource = 0;
    int unit = 0;
    int responseTime = 0;
    int range = 0;
    int clipState = 0;
    double level = kNoReading;
    double frequency = kNoReading;
};
