#pragma once
// The FFT screen: the two channel spectrum graphs, the subtract/sum graph, the readouts and
// keys of its form, its frequency ranges and pages, its setup dialog and its generator strip.
// The instrument measures; the window shows what the main window's FFT packet handler hands
// it and sends mode-2 commands for its keys. The views are the two channel graphs (0) and the
// subtract/sum graph (1).

#include "screens/common/dialogpoll.h"
#include "screens/common/spectrumwindow.h"
#include "screens/common/spectrumaxiskeys.h"
#include "screens/common/spectrumreadouts.h"
#include "screens/fft/fftcolumns.h"
#include "screens/fft/fftcommands.h"
#include "screens/fft/fftsetupoptions.h"

#include "ui_formfft.h"

#include <QList>
#include <QString>

#include <memory>

class GeneratorStrip;
class IniFile;
class QLabel;
class QTimer;
class SpectrumChannelLayout;
class FftMemories;
class ovkFormFftSetup;
class ovkFormSG;
class ovkFrameFft;
class ovkFrameFftSubSum;

class ovkFormFft : public SpectrumWindow {
    Q_OBJECT
  public:
    static constexpr int kMemoryCount = 10;
    static constexpr int kCaptionLength = 20;

    ovkFormFft(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar, QLabel* titleLabel);
    ~ovkFormFft() override;

    // ---- roles (the others: SpectrumWindow) ----
    // Writes the screen's "[Fft]" keys and "[SG] Status=1" and saves the settings file; the
    // generator goes Off and the display held.
    void leaveScreen() override;
    int goBack() override;
    int isAnyDialogVisible() override;
    int reloadSettings() override;
    void initialize() override;
    void enterScreen() override;
    void updateRegions(int view, bool ch1, bool ch2) override;

    // ---- the opener, with what the main window kept from packets 6, 8 and 15 ----
    // Stored as reported; a setting outside its choices is traced and shown by no label.
    void setDeviceSettings(int InputSource, int Unit, int FreqRange, int Weighting, int ResTime, int PeakHold,
                           int FreqDetect, int SubSum);
    // Y ranges, shown channels, page and the two cursor columns (outside 0..319: no cursor);
    // a page outside 0..1 keeps the window's page.
    void setDeviceStatus(int MicRange, int LineRange, bool ch1, bool ch2, int FreqPage, int Ch1Freq,
                         int Ch2Freq);
    void setSGState(int waveform, int status, int filterMode, int frequency, int level);
    void applySettings();
    // The instrument's SD-card state (1 no card, 2 card present, 3 removed), for the file dialog.
    void setSDStatus(int status) { sdState = status; }
    int sdStatus() const { return sdState; }

    // ---- the FFT packet handler ----
    // Kept in the graph and shown on its caption line at its next paint.
    void setCh1Caption(const char* text);
    void setCh2Caption(const char* text);
    // 0 channel 1, 3 both, anything else channel 2; the subtract/sum graph while it is shown.
    void paintChannels(int which);
    void setCh1dBText(const QString& text);
    void setCh2dBText(const QString& text);
    void setCh1FreqText(const QString& text);
    void setCh2FreqText(const QString& text);
    void setSubSumdBText(const QString& text);
    void setSubSumFreqText(const QString& text);
    // Packet 32: the page of the graph stack (0 the channel graphs, 1 the subtract/sum graph).
    void setGraphPage(int page);
    void setSGFreqText(const QString& text);
    void setSGOff() { setSGOn(false); }
    void applySGDeviceSettings(const char* fields);
    // The instrument's quick-memory report: the memory number (-1 none) and its memory mode
    // (1: it recalls), then its used marks, which replace the window's unless no memory is
    // chosen.
    void setMemoryState(int index, int recallMode);
    void setMemoryUsed(const bool flags[kMemoryCount]);
    // Storage listings for the memory dialog, which the File key creates.
    void showSdFileList(int count) { fileList(0, count); }
    void showMemFileList(int count) { fileList(1, count); }
    void showKmo8FileList(int count) { fileList(2, count); }

    // ---- read-outs ----
    const FftSetup& setupValues() const { return setup; }
    int yRangeIndex() const { return yRange; }
    int micRange() const { return MicRange; }
    int lineRange() const { return LineRange; }
    int cursorColumn(int channel) const { return channel == 1 ? ch1Cursor : ch2Cursor; }
    int page() const { return xPage; }
    int memoryIndex() const;
    int reportedMemoryMode() const { return recallMode; }
    bool isMemoryUsed(int n) const;
    int isRecalling() const { return recallMode; }
    const QString& recallTitle() const { return titleName; }
    FftMemories* memories() const { return memoryRoad; }
    bool isSetupPending() const { return setupPending.isPending(); }
    const Ui_FormFft& form() const { return ui; }
    ovkFrameFft* channelGraph(int channel) const { return channel == 1 ? ch1Graph : ch2Graph; }
    ovkFrameFftSubSum* subSumGraphView() const { return subSumGraph; }
    ovkFormFftSetup* setupDialogView() const { return setupDialog; }
    ovkFormSG* generatorPanel() const { return sgDialog; }
    IniFile* settings() const { return iniFile.get(); }

  public slots:
    void paint();

  private slots:
    void on_pushButtonSet_clicked();
    void on_pushButtonSubSum_clicked();
    void on_pushButtonCh1YMax_clicked() { yRangeKey(FftCmdCh1YMax, false); }
    void on_pushButtonCh1YMin_clicked() { yRangeKey(FftCmdCh1YMin, true); }
    void on_pushButtonCh2YMax_clicked() { yRangeKey(FftCmdCh2YMax, false); }
    void on_pushButtonCh2YMin_clicked() { yRangeKey(FftCmdCh2YMin, true); }
    void on_pushButtonXPage1_clicked() { pageKey(FftCmdXPage1, 0, false); }
    void on_pushButtonXPage2_clicked() { pageKey(FftCmdXPage2, 1, false); }
    void on_pushButtonXPage1_2_clicked() { pageKey(FftCmdSubSumXPage1, 0, true); }
    void on_pushButtonXPage2_2_clicked() { pageKey(FftCmdSubSumXPage2, 1, true); }
    void on_pushButtonRangeUp_clicked() { rangeKey(false); }
    void on_pushButtonRangeDown_clicked() { rangeKey(true); }
    // Stored results and quick memories: FftMemories.
    void on_pushButtonFile_clicked();
    void on_pushButtonMem_clicked();
    void on_pushButtonMemUp_clicked();
    void on_pushButtonMemDown_clicked();
    void on_Region2_clicked() { reportRegion(2); }

  private:
    friend class FftMemories;
    void fileList(int kind, int count);

    // ---- views and axes ----
    void showChannelView();
    void showSubSumView();
    void showView(int v);
    void setTitle(int v, const QString& name) override;
    void relabelChannelAxes();
    void relabelSubSumAxis();
    void yRangeKey(int code, bool down);
    void applyYRange();
    void pageKey(int code, int page, bool subSumStrip);
    void applyXPage(int page, int range, int ch1Column, int ch2Column);
    void refreshXPageKeys();
    void showPageKeys(int page, int range);
    void rangeKey(bool down);
    void showCursorReadouts();
    SpectrumAxisKeys axisKeys() const;
    SpectrumReadouts readoutBoxes() const { return SpectrumReadouts::of(ui); }

    // ---- settings ----
    void applySettingsToScreen();
    void applyInputSource(int value);
    void applyUnit(int value);
    void applyFrequencyRange(int value);
    void applyWeighting(int value);
    void applyResponseTime(int value);
    void applyPeakHold(int value);
    void applyFrequencyDetect(int value);
    void applySubSumType(int value);
    void pollSetupDialog();
    void storeSetupKeys();

    // ---- layout ----
    int inputSource() const override { return setup[FftInputSource]; }
    void setStartPictures();
    void connectExtraClicks();

    Ui_FormFft ui;
    ovkFrameFft* ch1Graph = nullptr;
    ovkFrameFft* ch2Graph = nullptr;
    ovkFrameFftSubSum* subSumGraph = nullptr;
    std::unique_ptr<IniFile> iniFile;
    ovkFormSG* sgDialog = nullptr;
    ovkFormFftSetup* setupDialog = nullptr;
    FftMemories* memoryRoad = nullptr;
    QList<int> viewStack; // views to return to while live data is shown

    FftSetup setup;
    int yRange = 0;
    int ch1Cursor = -1;
    int ch2Cursor = -1;
    int subSumCursor = -1;
    int xPage = 0;
    int MicRange = 0;
    int LineRange = 0;
    int dBDecimals = 3;
    int sdState = 3;
    PendingDialog setupPending;
};
