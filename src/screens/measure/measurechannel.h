#pragma once
// What the measurement frame asks of a channel's readout or graph (the level meter's and
// THD+N's readouts, the scope's traces). The frame lays the channels out, switches them
// active around its dialogs, passes them the clip state and the run state.

class QWidget;

class MeasureChannel {
  public:
    virtual ~MeasureChannel() = default;

    virtual QWidget* channelWidget() = 0;
    // An inactive channel does not redraw its clip indicator on paint().
    virtual void setActive(bool on) = 0;
    virtual void paint() = 0;
    // 0 none, or the channel's own clip value (1 for channel 1, 2 for channel 2).
    virtual void setClipIndicator(int state) = 0;
    // The place of the readout in its host, by the screen's layout.
    virtual void setFrameGeometry(int x, int y, int width, int height) = 0;
    // The readings become absent; the shown texts stay.
    virtual void resetReadings() {}
    // Non-zero while the measurement holds: the range keys then only send.
    virtual void setRangeLocked(int locked) { (void)locked; }
};
