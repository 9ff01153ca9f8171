#pragma once
// The FFT window as far as the main window drives it so far: it keeps and records what the
// FFT packet handler and the opener hand it.

#include "screens/modewindowstub.h"

class QLabel;

// Column heights (pixels, 0..255) of one spectrum page, written by the FFT packet handler:
// channel 1 and the subtract/sum spectrum go to fftCh1Columns, channel 2 to fftCh2Columns.
inline constexpr int kFftColumnCount = 320;
extern int fftCh1Columns[kFftColumnCount];
extern int fftCh2Columns[kFftColumnCount];

class ovkFormFft : public ModeWindowStub {
    Q_OBJECT
  public:
    static constexpr int kMemoryCount = 10;
    static constexpr int kCaptionLength = 20;

    ovkFormFft(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar, QLabel* titleLabel);
    // The instrument's SD-card state (1 no card, 2 card present, 3 removed), for the file dialog.
    void setSDStatus(int state);
    int sdStatus() const { return sdState; }

    // ---- the opener ----
    void setDeviceSettings(int InputSource, int Unit, int FreqRange, int Weighting, int ResTime, int PeakHold,
                           int FreqDetect, int SubSum);
    void setDeviceStatus(int MicRange, int LineRange, int ch1, int ch2, int page, int ch1Column,
                         int ch2Column);
    void applySettings() { record(QStringLiteral("applySettings")); }

    // ---- the FFT packet handler ----
    // Reads the text up to its NUL, at most kCaptionLength characters.
    void setCh1Caption(const char* text) { recordCall("setCh1Caption", captionText(text)); }
    void setCh2Caption(const char* text) { recordCall("setCh2Caption", captionText(text)); }
    // 0 channel 1, 1 channel 2, 3 both (the subtract/sum graph while it is shown).
    void paintChannels(int which) { recordCall("paintChannels", which); }
    void setSubSumdBText(const QString& text) { recordCall("setSubSumdBText", text); }
    void setSubSumFreqText(const QString& text) { recordCall("setSubSumFreqText", text); }
    void setGraphPage(int page) { recordCall("setGraphPage", page); }
    void setMemoryState(int index, int recallMode);
    void setMemoryUsed(const bool flags[kMemoryCount]);
    void showSdFileList(int count) { recordCall("showSdFileList", count); }
    void showMemFileList(int count) { recordCall("showMemFileList", count); }
    void showKmo8FileList(int count) { recordCall("showKmo8FileList", count); }
    // Set by the handler when a storage listing arrives; the File key clears it.
    bool fileListReceived = false;

    int memoryIndex() const { return memoryNumber; }

  private:
    static QString captionText(const char* text);

    QLabel* titleLabel;
    int sdState = 3;
    int memoryNumber = -1;
    int recall = 0;
    bool memoryUsed[kMemoryCount] = {};
};
