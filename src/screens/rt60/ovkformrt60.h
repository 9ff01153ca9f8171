#pragma once
// The RT60 window as far as the main window drives it so far: it keeps and records what the
// RT60 packet handler and the opener hand it.

#include "screens/modewindowstub.h"

class QLabel;

// One decay-curve packet as the graphs take it: 320 float64 levels, 320 int16, 640 bytes not
// read, then the unit and the range index as int32.
inline constexpr int kRt60CurveColumns = 320;
inline constexpr int kRt60CurveUnitOffset = 3840;
inline constexpr int kRt60CurveRangeOffset = 3844;
inline constexpr int kRt60CurveBytes = 3848;

class ovkFormRt60 : public ModeWindowStub {
    Q_OBJECT
  public:
    static constexpr int kResultTextSize = 10;

    ovkFormRt60(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar, QLabel* titleLabel);
    // The instrument's SD-card state (1 no card, 2 card present, 3 removed), for the file dialog.
    void setSDStatus(int state);
    int sdStatus() const { return sdState; }
    // Back to the idle measurement state with both decay curves cleared.
    void resetMeasurementState();
    // The RT60 screen readies itself through the hand-over alone.
    void enterScreen() override {}
    // Both graphs take the background picture of the measurement state.
    void paintFrames() { record(QStringLiteral("paintFrames")); }

    // ---- the opener ----
    void setDeviceSettings(int InputSource, int Unit, int FilterMode, int FilterFreq, int Trigger);
    void setDeviceStatus(int MicRange, int LineRange, int ch1, int ch2, int TimeScale);
    void setDeviceRunState(int measurementState, int displayMode, bool running);
    void applySettings() { record(QStringLiteral("applySettings")); }

    // ---- the RT60 packet handler ----
    void setCh1dBLText(const QString& text) { recordCall("setCh1dBLText", text); }
    void setCh2dBLText(const QString& text) { recordCall("setCh2dBLText", text); }
    // Each text is read up to its NUL, at most kResultTextSize bytes.
    void setResultTexts(int decimals, const char* t1, const char* t2, const char* t3, const char* t4,
                        const char* t5, const char* t6);
    void setSetupDialogValues(int InputSource, int Unit, int FilterMode, int FilterFreq, int Trigger);
    void showSdFileList(int count) { recordCall("showSdFileList", count); }
    void showMemFileList(int count) { recordCall("showMemFileList", count); }
    void showKmo8FileList(int count) { recordCall("showKmo8FileList", count); }
    // Set by the handler when a storage listing arrives; the File key clears it.
    bool fileListReceived = false;
    void setBothTriggers(int source) { recordCall("setBothTriggers", source); }
    void setTrigger(int source, int channel) { recordCall("setTrigger", source, channel); }
    void setChannelTrigger(int channel, int source) { recordCall("setChannelTrigger", channel, source); }
    void setMeasurementState(int state) { recordCall("setMeasurementState", state); }
    // `data`: kRt60CurveBytes bytes of a decay-curve packet.
    void setCurve(int channel, const void* data);
    const QByteArray& curve(int channel) const { return curves[channel == 0 ? 0 : 1]; }

  private:
    QLabel* titleLabel;
    int sdState = 3;
    QByteArray curves[2];
};
