#pragma once
// The Leq screen: per channel eleven bars (ten octave bands and the overall level) with their
// maxima, the level and band of the selected bar, the weighting, the measuring time and the
// instrument's elapsed time, the keys Op, Mute and Set and the generator strip. The instrument
// measures; the window shows what the main window's Leq packet handler hands it and sends
// mode-9 commands for its keys.

#include "screens/common/dialogpoll.h"
#include "screens/common/screenwindow.h"
#include "screens/leq/leqbars.h"
#include "screens/leq/leqduration.h"

#include "ui_formleq.h"

#include <memory>
#include <optional>

class GeneratorStrip;
class IniFile;
class LeqChannelLayout;
class QTimer;
class ovkFormLeqSetup;
class ovkFormSG;
class ovkFrameLeq;

class ovkFormLeq : public ScreenWindow {
    Q_OBJECT
  public:
    static constexpr int kBands = kLeqBars;

    ovkFormLeq(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    ~ovkFormLeq() override;

    // ---- roles ----
    void setActive(bool on) override;
    void leaveScreen() override;
    int goBack() override { return -1; } // no inner views: Return leaves the screen
    unsigned char isChannelEnabled(int channel) override;
    void toggleCh1() override { toggleChannel(1); }
    void toggleCh2() override { toggleChannel(2); }
    void setClipIndicator(int state) override;
    int isAnyDialogVisible() override;
    int reloadSettings() override;
    void setRunning(bool run) override;
    void setSGOn(bool on) override;
    void initialize() override;
    void enterScreen() override;
    void updateRegions(int view, bool ch1, bool ch2) override;

    // ---- the opener, with what the main window kept from Leq packets 6, 14 and 40 ----
    // A weighting outside 0..3 or a field outside 0..48 / 0..59 keeps the window's own (traced).
    void setDeviceSettings(int hour, int minute, int second, int weighting);
    // A range outside 0..8 keeps the window's own (traced); the flags wait for enterScreen.
    void setDeviceStatus(int rangeIndex, bool ch1, bool ch2);
    void setSGState(int waveform, int status, int filterMode, int freqIndex, int levelIndex);
    void clearFrames();

    // ---- the Leq packet handler ----
    // The instrument's elapsed time, at most kTextMax characters of plain text.
    void setElapsedTText(const QString& text);
    // kBands levels of channel 0 or 1 in dB; -256 or anything not finite: none.
    void setBarValues(int channel, const double* values);
    void setMaxValues(int channel, const double* values);
    void setSGFreqText(const QString& text);
    void applySGDeviceSettings(const char* fields);
    static constexpr int kTextMax = 10;

    // ---- read-outs ----
    bool isRunning() const { return running; }
    bool isSGOn() const;
    int sgStatus() const;
    int rangeIndex() const { return range; }
    int weighting() const { return weightingIndex; }
    const LeqDuration& duration() const { return durationValue; }
    int durationSeconds() const { return durationValue.total(); }
    int selectedBar(int channel) const { return channel == 1 ? selectedBarCh1 : selectedBarCh2; }
    int clipState() const { return lastClipState; }
    bool isSetupPending() const { return setupPending.isPending(); }
    const Ui_FormLeq& form() const { return ui; }
    ovkFrameLeq* channelGraph(int channel) const { return channel == 1 ? frameCh1 : frameCh2; }
    ovkFormLeqSetup* setupDialogView() const { return setupDialog; }
    ovkFormSG* generatorPanel() const { return sgDialog; }
    GeneratorStrip* generatorStrip() const { return strip; }
    IniFile* settings() const { return iniFile.get(); }
    bool refreshTimerRunning() const;

  public slots:
    // Every 30 ms while active: the dialogs' results, the selected bars' readouts and the
    // black graph areas after a layout change.
    void paint();
    void setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4, int Setup5,
                       int Setup6);

  private slots:
    void on_pushButtonSet_clicked();
    void on_pushButtonOp_clicked();
    void on_pushButtonCh1YMax_clicked() { rangeKey(10, false); }
    void on_pushButtonCh1YMin_clicked() { rangeKey(11, true); }
    void on_pushButtonCh2YMax_clicked() { rangeKey(12, false); }
    void on_pushButtonCh2YMin_clicked() { rangeKey(13, true); }
    void on_pushButtonSG_clicked();
    void on_pushButtonMute_clicked();
    void on_pushButtonSGdBUp_clicked();
    void on_pushButtonSGdBDown_clicked();
    void on_pushButtonSGFreqUp_clicked();
    void on_pushButtonSGFreqDown_clicked();
    void on_Region2_clicked() { reportRegion(2); }

  private:
    // One channel's readout memory: what its two labels show, so they are written on change only.
    struct ShownReadout {
        std::optional<double> value;
        int bar = -1;
    };

    void applySetup();
    void applyRange();
    void pollSetupDialog();
    void showReadout(ovkFrameLeq* graph, ShownReadout& shown, QLabel* valueLabel, QLabel* bandLabel,
                     int* selected);
    void layoutChannels(int which, bool shown);
    void toggleChannel(int channel);
    void rangeKey(int code, bool down);
    void reactivateGraphs();
    void deactivateGraphs();
    void setStartPictures();
    void connectExtraClicks();

    Ui_FormLeq ui;
    ovkFrameLeq* frameCh1 = nullptr;
    ovkFrameLeq* frameCh2 = nullptr;
    std::unique_ptr<LeqChannelLayout> channelLayout;
    std::unique_ptr<IniFile> iniFile;
    QTimer* timer = nullptr;
    ovkFormSG* sgDialog = nullptr;
    ovkFormLeqSetup* setupDialog = nullptr;
    GeneratorStrip* strip = nullptr;

    bool ch1Enable = true;
    bool ch2Enable = true;
    int scaleType = 0;   // dB SPL, the only unit of the screen
    int inputSource = 0; // the microphone, the only input of the screen
    int range = kLeqStartRange;
    bool running = false;
    LeqDuration durationValue;
    int weightingIndex = 0;
    int selectedBarCh1 = -1;
    int selectedBarCh2 = -1;
    ShownReadout shownCh1;
    ShownReadout shownCh2;
    PendingDialog setupPending;
    bool backgroundPending = false;
    int lastClipState = -1;
};
