#pragma once
// The Level meter window as far as the main window drives it so far: it keeps and records
// what the Meter packet handler and the opener hand it.

#include "screens/modewindowstub.h"

class QLabel;

class ovkFormMeter : public ModeWindowStub {
    Q_OBJECT
  public:
    static constexpr int kButtonTextSize = 10;
    static constexpr int kRmsTextSize = 10;

    ovkFormMeter(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);

    // ---- the opener ----
    void setDeviceSettings(int InputSource, int Unit, int ResTime, int Weighting, int PeakHoldTime) {
        recordCall("setDeviceSettings", InputSource, Unit, ResTime, Weighting, PeakHoldTime);
    }
    void setDeviceStatus(int range, int ch1, int ch2) { recordCall("setDeviceStatus", range, ch1, ch2); }
    void setPhaseText(const QString& text) { recordCall("setPhaseText", text); }
    // Each text is read up to its NUL, at most kButtonTextSize bytes.
    void setRangeButtonTexts(const char* downText, const char* upText);

    // ---- the Meter packet handler ----
    void setCh1MaxRmsText(const QString& text) { recordCall("setCh1MaxRmsText", text); }
    void setCh2MaxRmsText(const QString& text) { recordCall("setCh2MaxRmsText", text); }
    void setCh1PdBText(const QString& text) { recordCall("setCh1PdBText", text); }
    void setCh2PdBText(const QString& text) { recordCall("setCh2PdBText", text); }
    void setCh1P2PdBText(const QString& text) { recordCall("setCh1P2PdBText", text); }
    void setCh2P2PdBText(const QString& text) { recordCall("setCh2P2PdBText", text); }
    void setUnit(int unit) { recordCall("setUnit", unit); }
    void setCh1Bar(int value) { recordCall("setCh1Bar", value); }
    void setCh2Bar(int value) { recordCall("setCh2Bar", value); }
    void setCh1Freq(double hz) { recordCall("setCh1Freq", hz); }
    void setCh2Freq(double hz) { recordCall("setCh2Freq", hz); }
    // The text is read up to its NUL, at most kRmsTextSize bytes.
    void setCh1Rms(const char* text, double decimals);
    void setCh2Rms(const char* text, double decimals);
};
