#pragma once
// The Scope window as far as the main window drives it so far: it keeps and records what the
// Scope packet handler and the opener hand it.

#include "screens/modewindowstub.h"

#include <QByteArray>

class QLabel;

class ovkFormScope : public ModeWindowStub {
    Q_OBJECT
  public:
    static constexpr int kTraceColumns = 320;

    ovkFormScope(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);

    // ---- the opener ----
    void setDeviceSettings(int InputSource, int Unit, int ResTime, int Trigger, int Mode) {
        recordCall("setDeviceSettings", InputSource, Unit, ResTime, Trigger, Mode);
    }
    void setDeviceStatus(int range, int horizon, int ch1, int ch2, int verticalCh1, int verticalCh2) {
        recordCall("setDeviceStatus", range, horizon, ch1, ch2, verticalCh1, verticalCh2);
    }
    void setRangeText(const QString& text) { recordCall("setRangeText", text); }
    void setTriggerText(const QString& text) { recordCall("setTriggerText", text); }
    void setHorizonText(const QString& text) { recordCall("setHorizonText", text); }
    void applySettings() { record(QStringLiteral("applySettings")); }

    // ---- the Scope packet handler ----
    // kTraceColumns bytes, one per pixel column; channel 0 is channel 1's trace.
    void setTrace(int channel, const unsigned char* trace);
    const QByteArray& trace(int channel) const { return traces[channel == 0 ? 0 : 1]; }

  private:
    QByteArray traces[2];
};
