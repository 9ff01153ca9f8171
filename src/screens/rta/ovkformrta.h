#pragma once
// The RTA screen: the two channel band graphs, the subtract/sum graph, the readouts and keys
// of its form, its setup dialog and its generator strip. The instrument measures; the window
// shows what the main window's RTA packet handler hands it and sends mode-1 commands for its
// keys. The views are normal (0), EQ (1) and subtract/sum (2).

#include "screens/common/dialogpoll.h"
#include "screens/common/spectrumwindow.h"
#include "screens/common/spectrumreadouts.h"
#include "screens/rta/rtaaxiskeys.h"
#include "screens/rta/rtareadouts.h"
#include "screens/rta/rtasetupoptions.h"

#include "ui_formrta.h"

#include <QList>
#include <QString>

#include <memory>

class GeneratorStrip;
class IniFile;
class QLabel;
class QTimer;
class SpectrumChannelLayout;
class RtaMemories;
class ovkFormRtaSetup;
class ovkFormSG;
class ovkFrameRta;
class ovkFrameRtaSubSum;

class ovkFormRta : public SpectrumWindow {
    Q_OBJECT
  public:
    static constexpr int kMemoryCount = 10;

    ovkFormRta(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar, QLabel* titleLabel);
    ~ovkFormRta() override;

    // ---- roles (the others: SpectrumWindow) ----
    void leaveScreen() override {} // the RTA screen keeps and saves nothing on leaving
    int goBack() override;
    int isAnyDialogVisible() override;
    int reloadSettings() override;
    void initialize() override;
    void enterScreen() override;
    void updateRegions(int view, bool ch1, bool ch2) override;

    // ---- the opener, with what the main window kept from packets 6, 8 and 15 ----
    // The eight settings as reported (a value outside its choices is stored, traced and shown
    // by no label) and the two cursor bands (255: none; anything else outside 0..61 keeps the
    // old band).
    void setDeviceSettings(int InputSource, int Unit, int ResTime, int Weighting, int Octave, int PeakHold,
                           int FreqDetect, int SubSum, int ch1CursorBand, int ch2CursorBand);
    void setDeviceStatus(int MicRange, int LineRange, bool ch1, bool ch2);
    void setSGState(int waveform, int status, int filterMode, int frequency, int level);
    // The quick-memory used flags (10) and number (255 or anything outside 0..9: none). A
    // memory whose result the PC holds stays marked whatever the instrument reports.
    void setMemoryState(const bool* used, int number);
    void applySettings();
    void setSDStatus(int status) { sdState = status; }
    int sdStatus() const { return sdState; }

    // ---- the RTA packet handler ----
    void setCh1Caption(const char* text);
    void setCh2Caption(const char* text);
    void setPeakHoldVisible(int flag);
    // 0 channel 1, 3 both, anything else channel 2; the subtract/sum graph while it is shown.
    void paintChannels(int which);
    // Reads the text up to its first NUL, at most kSgFreqTextMax characters.
    void setSGFreqText(const char* text);
    static constexpr int kSgFreqTextMax = 20;
    void applySGDeviceSettings(const char* fields);
    // Storage listings for the memory dialog, which the File key creates.
    void showSdFileList(int count) { fileList(0, count); }
    void showMemFileList(int count) { fileList(1, count); }
    void showKmo8FileList(int count) { fileList(2, count); }

    // ---- read-outs ----
    const RtaSetup& setupValues() const { return setup; }
    int yRangeIndex() const { return yRange; }
    int micRange() const { return MicRange; }
    int lineRange() const { return LineRange; }
    int cursorBand(int channel) const { return channel == 1 ? ch1Cursor : ch2Cursor; }
    int memoryNumber() const;
    bool isSetupPending() const { return setupPending.isPending(); }
    const Ui_FormRta& form() const { return ui; }
    ovkFrameRta* channelGraph(int channel) const { return channel == 1 ? ch1Graph : ch2Graph; }
    ovkFrameRtaSubSum* subSumGraphView() const { return subSumGraph; }
    ovkFormRtaSetup* setupDialogView() const { return setupDialog; }
    ovkFormSG* generatorPanel() const { return sgDialog; }
    IniFile* settings() const { return iniFile.get(); }
    RtaMemories* memories() const { return memoryRoad; }
    bool isMemoryUsed(int n) const;
    int isRecalling() const { return recallMode; }
    const QString& recallTitle() const { return titleName; }

  public slots:
    void paint();
    void setSettting(int InputSource, int Unit, int ResTime, int Weighting, int Octave, int PeakHold,
                     int FreqDetect, int SubSum);

  private slots:
    void on_pushButtonSet_clicked();
    void on_pushButtonCh1YMax_clicked() { yRangeKey(9, false); }
    void on_pushButtonCh1YMin_clicked() { yRangeKey(10, true); }
    void on_pushButtonCh2YMax_clicked() { yRangeKey(11, false); }
    void on_pushButtonCh2YMin_clicked() { yRangeKey(12, true); }
    void on_pushButtonEQ_clicked();
    void on_pushButtonSubSum_clicked();
    // Stored results and quick memories: RtaMemories.
    void on_pushButtonFile_clicked();
    void on_pushButtonMemUp_clicked();
    void on_pushButtonMemDown_clicked();
    void on_pushButtonMem_clicked();
    void on_Region2_clicked() { reportRegion(2); }

  private:
    friend class RtaMemories;
    void fileList(int kind, int count);

    // ---- views and axes ----
    void showChannelView();
    void showEqView();
    void showSubSumView();
    void showView(int v);
    void setTitle(int v, const QString& name) override;
    void yRangeKey(int code, bool down);
    void applyYRange();
    void showCursorReadouts();

    // ---- settings ----
    void applySettingsToScreen();
    void applyInputSource(int value);
    void applyUnit(int value);
    void applyResponseTime(int value);
    void applyWeighting(int value);
    void applyOctave(int value);
    void applyPeakHold(int value);
    void applySubSumType(int value);
    void loadCursorBands();
    void pollSetupDialog();
    void storeSetupKeys();

    // ---- layout ----
    int inputSource() const override { return setup[RtaInputSource]; }
    void setStartPictures();
    void connectExtraClicks();
    SpectrumReadouts readoutBoxes() const { return SpectrumReadouts::of(ui); }

    Ui_FormRta ui;
    RtaAxisKeys axisKeys{ui};
    ovkFrameRta* ch1Graph = nullptr;
    ovkFrameRta* ch2Graph = nullptr;
    ovkFrameRtaSubSum* subSumGraph = nullptr;
    std::unique_ptr<IniFile> iniFile;
    ovkFormSG* sgDialog = nullptr;
    ovkFormRtaSetup* setupDialog = nullptr;
    RtaMemories* memoryRoad = nullptr;
    QList<int> viewStack; // views to return to while live data is shown

    RtaSetup setup;
    int yRange = 0;
    int ch1Cursor = -1;
    int ch2Cursor = -1;
    bool cursorsReported = false; // a cursor band came from the instrument: the [Rta] keys no longer count
    int MicRange = 0;
    int LineRange = 0;
    int readoutDecimals = 1;
    int sdState = 0;
    PendingDialog setupPending;
    RtaReadouts readouts{ui};
};
