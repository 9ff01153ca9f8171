#pragma once
// The Polarity window as far as the main window drives it so far: it keeps and records what
// the Polarity packet handler and the opener hand it.

#include "screens/modewindowstub.h"

class QLabel;

class ovkFormPolarity : public ModeWindowStub {
    Q_OBJECT
  public:
    ovkFormPolarity(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);

    // ---- the opener ----
    void setDeviceSettings(int InputSource, int Unit, int ResTime) {
        recordCall("setDeviceSettings", InputSource, Unit, ResTime);
    }
    void setDeviceStatus(int range, int ch1, int ch2) { recordCall("setDeviceStatus", range, ch1, ch2); }
    void setRangeText(const QString& text) { recordCall("setRangeText", text); }
    void applySettings() { record(QStringLiteral("applySettings")); }

    // ---- the Polarity packet handler ----
    // 1, 2 positive, 3, 4 negative, 5, 6 no lock; 0 none.
    void setCh1PolarityState(int state) { recordCall("setCh1PolarityState", state); }
    void setCh2PolarityState(int state) { recordCall("setCh2PolarityState", state); }
};
