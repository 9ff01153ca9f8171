#pragma once
// The clip indicator of a channel frame: CH1 CLIPPING or CH2 CLIPPING, shown by showClip and
// hidden 190 ms after the last call, so a run of clip reports keeps it up without flicker.

#include <QWidget>

namespace Ui {
class FormClip;
}

class FormClip : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHoldMs = 190;

    explicit FormClip(QWidget* parent = nullptr);
    ~FormClip() override;

    // 1 selects the channel-2 picture, anything else the channel-1 picture.
    void setChannel(int channel);
    // Shows the indicator unless its hold already runs, then starts the 190 ms anew.
    void showClip();
    // True while the 190 ms run, that is from showClip until the indicator hides itself.
    bool isHolding() const { return timerId != -1; }

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    Ui::FormClip* form;
    int timerId = -1;
};
