#pragma once
// The frame of the measurement windows (Meter, THD+N, Phase, Scope): its settings file, the
// generator panel and strip, the Set, Op and Mute keys, the setup dialog and its poll, the one-
// and two-channel layouts, the clip indicator, and the roles the main window plays it by.
// A screen derives from it, builds its form and channel readouts, hands them over with
// attachFrame() and adds its own values, packets and keys. What it does otherwise it overrides:
// the virtual steps below are the places where the screens depart.

#include "screens/common/dialogpoll.h"
#include "screens/common/generatorstrip.h"
#include "screens/common/screenwindow.h"
#include "screens/measure/measurelogic.h"

#include <QList>

#include <memory>

class IniFile;
class MeasureChannel;
class MeasureSetupDialog;
class QPushButton;
class QTimer;
class ovkFormSG;

struct MeasureScreenConfig {
    int mode;                    // the command group: 5 Meter, 4 THD+N, 6 Phase, 7 Scope
    const char* settingsPath;    // "Param/Meter_Setup.ini"
    const char* ownSection;      // written on leaving: "Meter"
    int refreshMs;               // period of paint()
    int opCode;                  // the Op key's command
    const char* opPictures[2];   // Op key: stopped, running
    bool activationTraces;       // setActive writes its two traces (the level meter)
    bool runLocksRange;          // the run state locks the readouts' range keys
    bool dialogsRepaintChannels; // Set and SG repaint the shown channels before they go inactive
    MeasureLayoutGeometry layout;
    GeneratorStripConfig strip;
};

// The command codes of a measurement screen's generator strip.
struct MeasureStripCodes {
    int sgKey, sgSettings, mute, levelUp, levelDown, freqUp, freqDown;
};

// The measurement screens' strip: the level keys send also at the ends of their list, the keys
// and Mute write "[SG]", the panel's rows give the reported frequency. The screens differ in
// their codes, Mute's pictures and whether Mute waits for the instrument's report (Scope).
constexpr GeneratorStripConfig measureStripConfig(int mode, const MeasureStripCodes& c,
                                                  const QString* muteIcons, bool muteWaitsForReport = false) {
    GeneratorStripConfig s{};
    s.mode = mode;
    s.sgKeyCode = c.sgKey;
    s.settingsCode = c.sgSettings;
    s.muteCode = c.mute;
    s.levelUp = {c.levelUp, -1};
    s.levelDown = {c.levelDown, -1};
    s.freqUp = {c.freqUp, -1};
    s.freqDown = {c.freqDown, -1};
    s.levelSendsAtEnds = true;
    s.levelWritesSetup1 = true;
    s.sineWritesSetup2 = true;
    s.statusWritesKey = true;
    s.stateTakesPanelRows = true;
    s.stateSetsPanelLevel = false;
    s.freqTextSetsWidth = false;
    s.muteIcons = muteIcons;
    s.muteWaitsForReport = muteWaitsForReport;
    return s;
}

// The frame's widgets on a screen's form.
struct MeasureFrameWidgets {
    QWidget* widgetCh1 = nullptr;
    QWidget* widgetCh2 = nullptr;
    QWidget* frameRegion1 = nullptr;
    QWidget* frameRegion2 = nullptr;
    QWidget* framex = nullptr;
    QWidget* frameCh1Y = nullptr;
    QWidget* frameCh2Y = nullptr;
    QPushButton* set = nullptr;
    QPushButton* op = nullptr;
    GeneratorStripWidgets strip;
};

// The frame's widgets of a form that names them as the measurement forms do.
template <class Form> MeasureFrameWidgets measureFrameWidgets(const Form& ui) {
    MeasureFrameWidgets w;
    w.widgetCh1 = ui.widgetCh1;
    w.widgetCh2 = ui.widgetCh2;
    w.frameRegion1 = ui.frameRegion1;
    w.frameRegion2 = ui.frameRegion2;
    w.framex = ui.framex;
    w.frameCh1Y = ui.frameCh1Y;
    w.frameCh2Y = ui.frameCh2Y;
    w.set = ui.pushButtonSet;
    w.op = ui.pushButtonOp;
    w.strip = GeneratorStripWidgets::of(ui);
    return w;
}

class MeasureWindow : public ScreenWindow {
    Q_OBJECT
  public:
    // Opens the settings store and creates the generator panel and the refresh timer; the
    // screen then builds its form, readouts and setup dialog and calls attachFrame().
    MeasureWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                  const MeasureScreenConfig& config);
    ~MeasureWindow() override;

    // ---- roles ----
    void setActive(bool on) override;
    void leaveScreen() override;
    int goBack() override;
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

    // ---- the generator strip, from the instrument's reports ----
    void setSGState(int waveform, int status, int filterMode, int frequency, int level);
    void setSGFreqText(const QString& text);
    void setSGOff() { setSGOn(false); }
    void applySGDeviceSettings(const char* fields);

    // ---- read-outs ----
    bool isRunning() const { return running; }
    bool isSGOn() const;
    int inputSourceValue() const { return inputSource; }
    int rangeValue() const { return rangeIndex; }
    int clipState() const { return clip.lastState(); }
    bool isSetupPending() const { return setupPending.isPending(); }
    bool isTimerActive() const;
    IniFile* settings() const { return ini.get(); }
    ovkFormSG* generatorPanel() const { return sgDialog; }
    GeneratorStrip* generatorStrip() const { return strip; }
    MeasureSetupDialog* setupDialogView() const { return setupDialog; }
    const MeasureScreenConfig& screenConfig() const { return config; }

  public slots:
    // Every refreshMs while active: the setup dialog's poll, then the generator panel's.
    virtual void paint();
    void setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4, int Setup5,
                       int Setup6);

  private slots:
    // Connected by name when the screen's form is built.
    void on_pushButtonSet_clicked();
    void on_pushButtonOp_clicked();
    void on_pushButtonSG_clicked();
    void on_pushButtonMute_clicked();
    void on_pushButtonSGdBUp_clicked();
    void on_pushButtonSGdBDown_clicked();
    void on_pushButtonSGFreqUp_clicked();
    void on_pushButtonSGFreqDown_clicked();

  protected:
    // Once, from the screen's constructor, after its form and readouts exist.
    void attachFrame(const MeasureFrameWidgets& widgets, MeasureChannel* ch1, MeasureChannel* ch2,
                     MeasureSetupDialog* setup);

    // ---- where the screens depart ----
    // The accepted setup dialog: take its choices, send them and show them.
    virtual void applySetupResult() = 0;
    // Before the setup dialog shows: it loads "[Setup]" of the settings file.
    virtual void prepareSetupDialog();
    // The pictures set once by initialize(): Set, SG, Op, Mute, the strip's keys, the top bar's
    // channel keys.
    virtual void setupPictures();
    // Keys of the own section written on leaving after Ch1Enable and Ch2Enable (Scope: Horizon).
    virtual void writeLeaveKeys() {}
    // Shows or hides channel 1 or 2 (any other value: none) and lays both out again.
    virtual void layoutChannel(int channel, bool shown);
    // setActive: the shown channels take the flag; a hidden one keeps its own.
    virtual void setChannelsActive(bool on);
    // A dialog is about to show: the shown channels repaint, then both go inactive.
    virtual void quietChannels();
    // A dialog's result was taken: each channel's active flag becomes its shown flag, and the
    // key that opened it loses the focus.
    virtual void dialogClosed(QPushButton* key);
    // A clip value 0..3 taken by the clip filter.
    virtual void showClip(int value);

    // The range index clamped to the input's list and stored; the readouts take it.
    void setRangeIndex(int range);
    virtual void giveRange(int range) { (void)range; }
    MeasureChannel* channel(int n) const { return n == 1 ? channels[0] : n == 2 ? channels[1] : nullptr; }
    const MeasureFrameWidgets& frameWidgets() const { return frame; }

    MeasureScreenConfig config;
    bool ch1Enable = true;
    bool ch2Enable = true;
    bool running = false;
    int inputSource = 0;
    int rangeIndex = 0;
    QList<int> pageStack; // sub-pages Return closes first; none on the level meter

  private:
    void toggleChannel(int channel);
    void pollSetupDialog();
    void pollGeneratorDialog();

    MeasureFrameWidgets frame;
    MeasureChannel* channels[2] = {nullptr, nullptr};
    std::unique_ptr<IniFile> ini;
    QTimer* timer = nullptr;
    ovkFormSG* sgDialog = nullptr;
    MeasureSetupDialog* setupDialog = nullptr;
    GeneratorStrip* strip = nullptr;
    PendingDialog setupPending;
    MeasureClipFilter clip;
};
