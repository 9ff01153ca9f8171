#pragma once
// The THD+N window as far as the main window drives it so far: it keeps and records what the
// THD+N packet handler and the opener hand it.

#include "screens/modewindowstub.h"

class QLabel;

class ovkFormThd : public ModeWindowStub {
    Q_OBJECT
  public:
    ovkFormThd(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    // Redraws the readout frames; the main window's repaint timer calls it.
    void paintFrames();

    // ---- the opener ----
    void setDeviceSettings(int InputSource, int Unit, int ResTime) {
        recordCall("setDeviceSettings", InputSource, Unit, ResTime);
    }
    void setDeviceStatus(int range, int ch1, int ch2) { recordCall("setDeviceStatus", range, ch1, ch2); }

    // ---- the THD+N packet handler ----
    // THD+N in percent; -256 when there is none.
    void setCh1Thd(double percent) { recordCall("setCh1Thd", percent); }
    void setCh2Thd(double percent) { recordCall("setCh2Thd", percent); }
};
