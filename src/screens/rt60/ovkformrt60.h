#pragma once
// The RT60 screen: the decay graphs of both channels with their Y scales and readouts, the
// time axis, the setup labels, the Set, File, Op and Mute keys and the generator strip. The
// instrument measures the reverberation time; the window shows the measurement states, curves
// and readout texts that the main window's RT60 packet handler hands it, and sends mode-3
// commands for its keys. A stored result (LOAD) is shown in place of the live view until
// Return (Rt60Files).

#include "screens/common/clipstate.h"
#include "screens/common/dialogpoll.h"
#include "screens/common/screenwindow.h"
#include "screens/rt60/rt60commands.h"
#include "screens/rt60/rt60setupoptions.h"

#include "ui_formrt60.h"

#include <memory>

class GeneratorStrip;
class IniFile;
class QLabel;
class QTimer;
class Rt60ChannelPlacer;
class Rt60Files;
class ovkFormRt60Setup;
class ovkFormSG;
class ovkFrameRt60;

class ovkFormRt60 : public ScreenWindow {
    Q_OBJECT
  public:
    // The result texts of packet 19 arrive in 8-byte fields, handed over in buffers of this size.
    static constexpr int kResultTextSize = 10;
    static constexpr int kResultTextLength = 8;

    ovkFormRt60(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar, QLabel* modeLabel);
    ~ovkFormRt60() override;

    // ---- roles ----
    void setActive(bool on) override;
    void leaveScreen() override;
    // The leaving steps while the screen stays shown (the screen's keys and the generator Off
    // saved, the Op key back to its idle picture): what is drawn stays drawn, and stays what a
    // SAVE writes. Leaving takes these steps, then clears the curves.
    void idleSave() override;
    int goBack() override;
    unsigned char isChannelEnabled(int channel) override;
    void toggleCh1() override { toggleChannel(1); }
    void toggleCh2() override { toggleChannel(2); }
    void setClipIndicator(int clip) override;
    int isAnyDialogVisible() override;
    int reloadSettings() override;
    // Only false is ever asked: the Op key back to its idle picture (not while a stored result
    // is shown).
    void setRunning(bool on) override;
    void setSGOn(bool on) override;
    void initialize() override;
    void updateRegions(int view, bool ch1, bool ch2) override;

    // ---- the opener, with what the main window kept from packets 6, 8, 15 and 68 ----
    void setSDStatus(int status) { sdState = status; }
    int sdStatus() const { return sdState; }
    void paintFrames();
    void setDeviceSettings(int inputSource, int unit, int filterMode, int filterFreq, int trigger);
    void setSGState(int waveform, int status, int filterMode, int freqIndex, int levelIndex);
    // Lays the channels out again for the two flags.
    void setDeviceStatus(int micRange, int lineRange, bool ch1, bool ch2, int timeScale);
    // Also packet 68. The instrument leaving its stored view (1 to 0) leaves the shown stored
    // result here too, sending nothing.
    void setDeviceRunState(int state, int view, bool running);
    void applySettings();
    // Back to state 4: the live curves are dropped (a stored result stays drawn).
    void resetMeasurementState();

    // ---- the RT60 packet handler ----
    void setCh1dBLText(const QString& text);
    void setCh2dBLText(const QString& text);
    // Each text up to its NUL, at most kResultTextLength characters.
    void setResultTexts(int decimals, const char* ch1dBR, const char* ch1dBL, const char* ch2dBR,
                        const char* ch2dBL, const char* ch1Time, const char* ch2Time);
    // Packet 41: loaded into the setup dialog only.
    void setSetupDialogValues(int inputSource, int unit, int filterMode, int filterFreq, int trigger);
    void showSdFileList(int count) { fileList(0, count); }
    void showMemFileList(int count) { fileList(1, count); }
    void showKmo8FileList(int count) { fileList(2, count); }
    void setBothTriggers(int value);
    // channel 1 or 2: that graph takes the trigger and shows its impulse-done message; any
    // other channel: both take it, no picture changes.
    void setTrigger(int value, int channel);
    void setChannelTrigger(int channel, int value);
    void setMeasurementState(int state);
    // channel 0 or 1; `data`: the kRt60CurveBytes bytes of packet 69 or 70.
    void setCurve(int channel, const void* data);
    void setSGFreqText(const QString& text);
    void setSGOff();
    void applySGDeviceSettings(const char* fields);

    // ---- read-outs ----
    int measurement() const { return measurementState; }
    int shownView() const { return storedView; }
    bool isRunning() const { return running; }
    int sgStatus() const;
    const Rt60Setup& setupValues() const { return setup; }
    int timeScaleIndex() const { return timeScale; }
    int yRange() const { return yRangeIndex; }
    int micRangeIndex() const { return micRange; }
    int lineRangeIndex() const { return lineRange; }
    int decimals() const { return resultDecimals; }
    int clipState() const { return clip.lastState(); }
    bool isSetupPending() const { return setupPending.isPending(); }
    const Ui_FormRt60& form() const { return ui; }
    ovkFrameRt60* channelGraph(int channel) const { return channel == 1 ? graphCh1 : graphCh2; }
    ovkFormRt60Setup* setupDialogView() const { return setupDialog; }
    ovkFormSG* generatorPanel() const { return sgDialog; }
    GeneratorStrip* generatorStrip() const { return strip; }
    IniFile* settings() const { return iniFile.get(); }
    Rt60Files* files() const { return fileRoad; }

  public slots:
    // The 20 ms tick: Op picture and run state of a new measurement state, the dialog polls,
    // the graphs' pictures and the readout style.
    void TimerEvent();
    void setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4, int Setup5,
                       int Setup6);

  protected:
    // A press on the background stays here; releases go on to the main window.
    void mousePressEvent(QMouseEvent*) override {}

  private slots:
    void on_pushButtonSet_clicked();
    void on_pushButtonCh1YMax_clicked() { yRangeKey(Rt60CmdCh1YUp, false); }
    void on_pushButtonCh1YMin_clicked() { yRangeKey(Rt60CmdCh1YDown, true); }
    void on_pushButtonCh2YMax_clicked() { yRangeKey(Rt60CmdCh2YUp, false); }
    void on_pushButtonCh2YMin_clicked() { yRangeKey(Rt60CmdCh2YDown, true); }
    void on_pushButtonOp_clicked();
    void on_pushButtonTimeSDown_clicked() { timeScaleKey(Rt60CmdTimeDown, -1); }
    void on_pushButtonTimeSUp_clicked() { timeScaleKey(Rt60CmdTimeUp, 1); }
    void on_pushButtonSG_clicked();
    void on_pushButtonMute_clicked();
    void on_pushButtonSGdBUp_clicked();
    void on_pushButtonSGdBDown_clicked();
    void on_pushButtonSGFreqUp_clicked();
    void on_pushButtonSGFreqDown_clicked();
    void on_pushButtonFile_clicked();
    void on_Region2_clicked() { reportRegion(2); }

  private:
    friend class Rt60Files;

    // ---- axes, readouts and setup labels ----
    void updateTimeAxisLabels(int index);
    void applyTimeScale(int index);
    void timeScaleKey(int code, int step);
    void updateYAxisLabels();
    void applyYRange();
    void yRangeKey(int code, bool down);
    void setGraphsRange();
    void updateReadoutStyle();
    void setReadoutsVisible(int channel, bool dBL, bool dBR, bool unit, bool time, bool rt60);
    void applySetupLabels();
    void setInputSourcePicture(int value);
    void setUnitLabels(int value);
    void setFilterModeLabel(int mode);
    void setBandLabel(int band);
    void setFilterLabels(int mode, int band);
    void storeSetupToIni(const Rt60Setup& values);

    // ---- state, dialogs and layout ----
    void applyOpLook(int state);
    void pollSetupDialog();
    void reactivateGraphs();
    void deactivateGraphs();
    void toggleChannel(int channel);
    void layoutChannels();
    void initPictures();
    void connectButtons();
    void fileList(int kind, int count);

    Ui_FormRt60 ui;
    ovkFrameRt60* graphCh1 = nullptr;
    ovkFrameRt60* graphCh2 = nullptr;
    std::unique_ptr<IniFile> iniFile;
    QTimer* timer = nullptr;
    ovkFormSG* sgDialog = nullptr;
    ovkFormRt60Setup* setupDialog = nullptr;
    GeneratorStrip* strip = nullptr;
    std::unique_ptr<Rt60ChannelPlacer> placer;
    Rt60Files* fileRoad = nullptr;

    Rt60Setup setup;
    int timeScale = 0;
    int micRange = 0;
    int lineRange = 0;
    int yRangeIndex = 0;
    bool ch1Enable = true;
    bool ch2Enable = true;
    bool running = false;
    int measurementState = 4;
    int storedView = 0;
    int resultDecimals = 0;
    int sdState = 0;
    bool clearBackgroundPending = false;
    PendingDialog setupPending;
    ClipStateFilter clip;
    int lastPictureState = -2;
    int lastReadoutState = -1;
};
