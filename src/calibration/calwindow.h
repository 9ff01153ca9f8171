#pragma once
// What the user and the factory calibration windows share: the two channel frames and their
// layouts, the offset trims, the Op and Mute keys, the generator strip with the window's own
// generator panel, the clip state, and the question before changed calibration values are
// stored. The windows send nothing to the instrument; they keep their values in the settings
// file, through a CalibrationStore that the frames' hooks read and write.

#include "calibration/calibrationtable.h"
#include "screens/common/dialogpoll.h"
#include "screens/common/generatorstrip.h"
#include "screens/common/modewindow.h"

#include <QTimer>

#include <memory>

class CalFrameBase;
class IniFile;
class QFrame;
class QLabel;
class ovkFormSG;
class ovkFrameCalSave;

// The widgets of either form that the shared behaviour works on.
struct CalWindowWidgets {
    QFrame* frameRegion[2] = {};
    QFrame* frameY[2] = {};
    QWidget* widgetCh[2] = {};
    QFrame* framex = nullptr;
    QLabel* factor[2] = {};
    QPushButton* trimUp[2] = {};
    QPushButton* trimDown[2] = {};
    QPushButton* save = nullptr;
    QPushButton* op = nullptr;
    GeneratorStripWidgets strip;
};

// The widgets of either form, which names them alike.
template <class Ui> CalWindowWidgets calWindowWidgets(const Ui& ui) {
    CalWindowWidgets w;
    w.frameRegion[0] = ui.frameRegion1;
    w.frameRegion[1] = ui.frameRegion2;
    w.frameY[0] = ui.frameCh1Y;
    w.frameY[1] = ui.frameCh2Y;
    w.widgetCh[0] = ui.widgetCh1;
    w.widgetCh[1] = ui.widgetCh2;
    w.framex = ui.framex;
    w.factor[0] = ui.labelCh1Factor;
    w.factor[1] = ui.labelCh2Factor;
    w.trimUp[0] = ui.pushButtonCh1Up;
    w.trimUp[1] = ui.pushButtonCh2Up;
    w.trimDown[0] = ui.pushButtonCh1Down;
    w.trimDown[1] = ui.pushButtonCh2Down;
    w.save = ui.pushButtonSave;
    w.op = ui.pushButtonOp;
    w.strip = GeneratorStripWidgets::of(ui);
    return w;
}

struct CalWindowConfig {
    int tableKind;            // CalTableUser or the factory kind
    int trimLimit;            // hundredths either side of 0: 600 user, 300 factory
    int promptPage;           // title of the save prompt: 0 Mic, 1 Line, 2 SG
    int aloneHeight;          // height of a channel region shown alone
    const char* settingsName; // handed to the generator panel
};

class CalWindow : public ModeWindow {
    Q_OBJECT
  public:
    static constexpr int kRefreshMs = 30;

    CalWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
              const CalWindowConfig& config);
    ~CalWindow() override;

    // ---- roles of the main window ----
    void setActive(bool active) override;
    void leaveScreen() override;
    int goBack() override;
    unsigned char isChannelEnabled(int channel) override;
    void setClipIndicator(int state) override;
    int isAnyDialogVisible() override;
    void setRunning(bool running) override;
    void setSGOn(bool on) override;
    bool isRunning() const { return running; }
    int isSGOn() const { return sgStatus == 0 ? 1 : 0; }
    // The main window's repaint tick: paint() of frame 1, then of frame 2.
    void paintFrames();
    void setFrameBuffer(short* pixels, int device, int stride, int size);

    // ---- read-outs ----
    const CalibrationStore& values() const { return *store; }
    ovkFormSG* generatorPanel() const { return sgDialog; }
    // The save question while it runs, else nullptr.
    ovkFrameCalSave* savePromptWidget() const { return savePrompt; }
    bool isTimerActive() const { return refreshTimer.isActive(); }
    int sgStatusValue() const { return sgStatus; }
    int frequencyIndex() const { return freqIndex; }
    IniFile* settingsStore() const { return ini; }

  public slots:
    void paint();

  protected:
    // The derived window's constructor, after its form: the widgets, the frames, the store.
    void attach(const CalWindowWidgets& widgets, CalFrameBase* frame1, CalFrameBase* frame2,
                IniFile* settings);
    // One-time set-up shared by both windows (timer interval, frame buffer, flags, pictures).
    void initializeCommon();

    // ---- hooks of the derived windows ----
    // The value the frame of `row` reports for it; `current` is the one query value, kept where
    // the frame names no such key.
    virtual double queryCalibration(const CalTableRow& row, double current) = 0;
    // After every row was queried (the generator frame takes its waveform back).
    virtual void endTableQuery() {}
    // After the table was written into the store (the Mic table resets the user offsets).
    virtual void afterTableWritten() {}
    virtual const QString* channelIcons() const;
    // The clip state shared by all windows of the class.
    virtual int& lastClipState() = 0;
    virtual bool levelKeysWork() const { return true; }
    virtual bool frequencyKeysWork() const { return true; }
    virtual int lowestFrequency() const { return 0; }
    // A frequency step or the panel's result changed the frequency.
    virtual void frequencyChanged() {}
    // The panel's rows before the frequency is read back from it.
    virtual void beforePanelFrequency() {}
    virtual void lockPanel();
    // Every refresh tick, after the generator panel was polled.
    virtual void paintTick() {}

    // ---- shared steps ----
    void setChannelShown(int channel, bool shown);
    void toggleChannel(int channel);
    // Both channels laid out by their shown flags, the top bar's channel keys pictured alike.
    void layoutChannels();
    void setLevel(int index);
    void showLevelText(int index);
    void showFrequencyText();
    void showOffset(int channel);
    // readOffset of the channel's frame into the shown offset.
    void readOffset(int channel);
    void showStatus();
    bool calibrationChanged();
    void writeCalibration();
    // Both frames inactive, the question, the writing and saving on Ok, the frames back.
    void askAndStore();
    void paintShownFrames();
    void restoreFramesActive();
    const char* sectionName() const { return calibrationSection(config.tableKind); }

    CalWindowConfig config;
    CalWindowWidgets w;
    TopBarWidgets topBar;
    CalFrameBase* frames[2] = {};
    IniFile* ini = nullptr;
    std::unique_ptr<CalibrationStore> store;
    ovkFormSG* sgDialog = nullptr;
    ovkFrameCalSave* savePrompt = nullptr;
    QTimer refreshTimer;
    bool chShown[2] = {true, true};
    bool running = false;
    int waveform = 1;
    int sgStatus = 1;
    int freqIndex = 34;
    int levelIndex = 0;
    int filterMode = 0;
    int offsets[2] = {0, 0};
    PendingDialog panelPending;

  private slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonOp_clicked();
    void on_pushButtonSG_clicked();
    void on_pushButtonMute_clicked();
    void on_pushButtonSGdBUp_clicked() { stepLevel(false); }
    void on_pushButtonSGdBDown_clicked() { stepLevel(true); }
    void on_pushButtonSGFreqUp_clicked() { stepFrequency(true); }
    void on_pushButtonSGFreqDown_clicked() { stepFrequency(false); }
    void on_pushButtonCh1Down_clicked() { stepOffset(1, false); }
    void on_pushButtonCh1Up_clicked() { stepOffset(1, true); }
    void on_pushButtonCh2Down_clicked() { stepOffset(2, false); }
    void on_pushButtonCh2Up_clicked() { stepOffset(2, true); }

  private:
    void stepOffset(int channel, bool up);
    void stepLevel(bool down);
    void stepFrequency(bool up);
    void pollPanel();
    void applyPanelResult();
};
