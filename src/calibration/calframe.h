#pragma once
// What the level frames of the user and factory calibration windows share: one channel's panel
// with its active and hold flags, its reading (absent on the PC), the placement of its level bar
// in the instrument's frame buffer, its clip indicator and the hooks through which the window
// reads and applies the channel's calibration values. On the instrument the hooks reach its
// calibration; here they read and write the window's CalibrationStore.

#include "calibration/calibrationtable.h"
#include "calibration/levelbar.h"

#include <QWidget>

class FormClip;

class CalFrameBase : public QWidget {
    Q_OBJECT
  public:
    CalFrameBase(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width, int height);

    void setFrameBuffer(short* pixels, int device, int stride, int size);
    void setActive(bool on) { active = on; }
    bool isActive() const { return active; }
    void setHold(int on) { hold = on; }
    int holdValue() const { return hold; }
    void resetLevel() { level = kNoLevel; }
    int channelNumber() const { return channel; }
    // Keeps the state; 1 or 2 shows the clip indicator (again), anything else nothing more.
    void setClipIndicator(int state);
    int clipStateValue() const { return clipState; }
    FormClip* clipIndicator() const { return clip; }
    // Keeps the placement; a height above 227 (one channel alone) puts the body 50 lower.
    void setFrameRect(int x, int y, int width, int height);

    // The values the hooks work on; the window owns the store.
    void setStore(CalibrationStore* values) { store = values; }
    // The hooks: the value the frame is on takes `offset` (rounded to hundredths); the read
    // gives it back, leaving *out as it was where the frame is on no key.
    void applyOffset(double offset);
    void readOffset(double* out) const;

  public slots:
    virtual void paint() = 0;
    virtual void ClearFocus() = 0;

  protected:
    // The key the frame is on now; empty where it is on none.
    virtual QByteArray offsetKey() const = 0;
    // The store's value of `key` into *out; nothing for an empty or unknown key.
    void readKey(const QByteArray& key, double* out) const;
    // After the form is built: the body that setFrameRect moves, the clip indicator centred.
    void finishSetup(QWidget* body);
    // Refreshes `label` with the level when it changed since the last refresh.
    void refreshReadout(class QLabel* label);
    void drawBar(int barX, int barY, double min, double max, int columns);

    bool active = false;
    int x, y, width, height;
    double level = kNoLevel;
    int hold = 0;
    FrameBufferDesc frameBuffer;
    int channel;
    int clipState = 0;
    FormClip* clip;

  private:
    QWidget* body = nullptr;
    CalibrationStore* store = nullptr;
    double shownLevel = 0.0;
    bool levelShown = false;
};
