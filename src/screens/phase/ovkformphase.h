#pragma once
// The Phase window as far as the main window drives it so far: it keeps and records what the
// Phase packet handler and the opener hand it.

#include "screens/modewindowstub.h"

#include <QByteArray>

class QLabel;

class ovkFormPhase : public ModeWindowStub {
    Q_OBJECT
  public:
    // The plot holds at most this many points.
    static constexpr int kMaxPoints = 51200;

    ovkFormPhase(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    // The Ch1 and Ch2 buttons only send their commands on this screen.
    void toggleCh1() override {}
    void toggleCh2() override {}

    // ---- the opener ----
    void setDeviceSettings(int InputSource, int Unit, int ResTime) {
        recordCall("setDeviceSettings", InputSource, Unit, ResTime);
    }
    void setRangeText(const QString& text) { recordCall("setRangeText", text); }
    void setDeviceStatus(int range, int zoomCh1, int zoomCh2) {
        recordCall("setDeviceStatus", range, zoomCh1, zoomCh2);
    }

    // ---- the Phase packet handler ----
    void setPhaseText(const QString& text) { recordCall("setPhaseText", text); }
    // n point bytes, two per point (x, y, signed); n of 0 or less clears the plot.
    void setPlotData(const char* bytes, int n);
    const QByteArray& plotData() const { return points; }

  private:
    QByteArray points;
};
