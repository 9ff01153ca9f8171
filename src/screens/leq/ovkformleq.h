#pragma once
// The Leq window as far as the main window drives it so far: it keeps and records what the
// Leq packet handler and the opener hand it.

#include "screens/modewindowstub.h"

class QLabel;

class ovkFormLeq : public ModeWindowStub {
    Q_OBJECT
  public:
    static constexpr int kBands = 11;

    ovkFormLeq(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);

    // ---- the opener ----
    void setDeviceSettings(int hour, int minute, int second, int Weighting) {
        recordCall("setDeviceSettings", hour, minute, second, Weighting);
    }
    void setDeviceStatus(int range, int ch1, int ch2) { recordCall("setDeviceStatus", range, ch1, ch2); }
    void clearFrames() { record(QStringLiteral("clearFrames")); }

    // ---- the Leq packet handler ----
    void setElapsedTText(const QString& text) { recordCall("setElapsedTText", text); }
    // kBands values of channel 0 or 1; -256 = no value.
    void setBarValues(int channel, const double* values);
    void setMaxValues(int channel, const double* values);
};
