#pragma once
// The main window: the menu of measurement modes, the measurement page that shows the mode
// windows, the link supervision and the commands of its own. It wires and routes; the
// packets are routed by PacketDispatch and each screen's logic lives in its own window.

#include "app/batterylevel.h"
#include "app/devicestate.h"
#include "screens/common/modewindow.h"
#include "app/modewindowtable.h"
#include "app/packetdispatch.h"
#include "app/servicetick.h"
#include "link/udpsocket.h"

#include "ui_formmain.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class IniFile;
class SystemMenu;

// Index of the window last switched in on the measurement page (-1: none yet).
extern int activeWindowIndex;

inline constexpr char kProgramVersion[] = "0.47";
inline constexpr char kSysSettingsPath[] = "Param/Sys.ini";

class ovkFormMain : public QWidget, public Ui_FormMain {
    Q_OBJECT
  public:
    // `link`: where the instrument is; the program passes LinkConfig::instrument().
    explicit ovkFormMain(const LinkConfig& link, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ovkFormMain() override;

    // True when another copy of the program holds the link's port: nothing was sent and
    // the window must not be shown; the creator tells the user (showAlreadyRunning) and ends.
    bool startRefused() const { return bindFailed; }
    // The warning for a second copy; returns the exit code of the program.
    static int showAlreadyRunning(QWidget* parent);

    // ---- commands of the main window ----
    void sendCommand(int mode, int code);
    void sendCommandData(int mode, int code, const void* data, int n);

    // ---- timers: the timer events call these; tests call them directly ----
    void serviceTick();
    void repaintReadouts();
    void linkTick();
    // Stops the three timers, so that only explicit ticks move the clocks.
    void stopTimers();
    bool timersRunning() const { return serviceTimer != 0 && repaintTimer != 0 && linkTimer != 0; }

    // ---- link supervision, clock, idle and battery ----
    void setLinkState(int up);
    bool linkIsUp() const { return linkUp != 0; }
    void readSysSettings();
    // Re-reads "Param/Sys.ini" into the window's own image, then readSysSettings.
    void reloadSysSettings();
    SystemMenu& systemMenu() const { return *systemMenuPart; }
    void updateClock();
    void autoPowerSave();
    void clearClipIndicator();
    void updateBatteryIcon();
    const ServiceTicker& serviceTicker() const { return ticker; }

    // ---- navigation ----
    void switchMode(int* current, int next);
    void showClockText();
    void initRuntimeState();
    void setCalButtonBackground();
    bool isDialogOpen();
    void fillRegionTables(int index, bool ch1, bool ch2);
    void resetKeyFocus();
    // Where every window sends its notices.
    static void windowCallback(WindowCallbackData data);
    // The last run state and generator status a window reported (kind 0).
    static WindowCallbackData lastRunNotice();

    // ---- the windows of the measurement page ----
    // The window of index 0..10 (10: the factory calibration instance of calFactoryKind).
    ModeWindow* windowAt(int index) const;
    // Creates the window on first use and shows it on the measurement page.
    void openWindow(int index);
    // Puts a ready-made window in the slot of `index`, as its first opening would (tests).
    void installWindow(int index, ModeWindow* window);

    // The openers, run by the packet dispatch when the instrument has entered a mode.
    void on_pushButtonRta1_released() { openWindow(WindowRta); }
    void on_pushButtonFft1_released() { openWindow(WindowFft); }
    void on_pushButtonRt601_released() { openWindow(WindowRt60); }
    void on_pushButtonThd1_released() { openWindow(WindowThd); }
    void on_pushButtonMeter1_released() { openWindow(WindowMeter); }
    void on_pushButtonPhase1_released() { openWindow(WindowPhase); }
    void on_pushButtonScope1_released() { openWindow(WindowScope); }
    void on_pushButtonPolarity1_released() { openWindow(WindowPolarity); }
    void on_pushButtonLeq1_released() { openWindow(WindowLeq); }

    // ---- reports that the packet dispatch hands on ----
    void forwardSdCardState();
    void forwardClipState(int state);

    // F1: saves what the user sees of the window, open dialogs included, as
    // <working dir>/<yyyyMMddhhmmsszzz>.png; the path.
    QString saveScreenshot();
    // The clock that names screenshots (tests pin it).
    void setClock(std::function<QDateTime()> now) { clock = std::move(now); }

    // ---- state kept from the instrument's reports ----
    // What the settings, status and generator packets of every mode last reported; each
    // opener hands it to its window.
    DeviceState deviceState;
    BatteryReport batteryReport;
    int32_t batteryPercent = 0;
    int32_t batteryState = BatteryLow;
    int sdCardState = 3;
    char clockText[10] = {};

    // ---- state of the navigation ----
    int pendingRelease = -1;
    unsigned char ch1Shown = 1;
    unsigned char ch2Shown = 1;
    int calFactoryKind = 0;

  public slots:
    void SocketEven(_StreamData* packet);

    void on_pushButtonRta_pressed() { enterMode(WindowRta); }
    void on_pushButtonFft_pressed() { enterMode(WindowFft); }
    void on_pushButtonRt60_pressed() { enterMode(WindowRt60); }
    void on_pushButtonThd_pressed() { enterMode(WindowThd); }
    void on_pushButtonMeter_pressed() { enterMode(WindowMeter); }
    void on_pushButtonPhase_pressed() { enterMode(WindowPhase); }
    void on_pushButtonScope_pressed() { enterMode(WindowScope); }
    void on_pushButtonPolarity_pressed() { enterMode(WindowPolarity); }
    void on_pushButtonLeq_pressed() { enterMode(WindowLeq); }
    void on_pushButtonRt60_released();

    void on_pushButtonReturn_clicked();
    void on_pushButtonCh1_clicked() { channelClicked(1); }
    void on_pushButtonCh2_clicked() { channelClicked(2); }

    // The calibration pages' buttons; no page of this program leads to them.
    void on_pushButtonCali_released() { openWindow(WindowCal); }
    void on_pushButtonCalMic_released() { openCalFactory(0); }
    void on_pushButtonCalLine_released() { openCalFactory(1); }
    void on_pushButtonCalSG_released() { openCalFactory(2); }

  protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void checkSysSettings();
    void checkLeqSettings();
    void checkPolaritySettings();
    void checkScopeSettings();
    void checkPhaseSettings();
    void checkMeterSettings();
    void checkThdSettings();
    void checkRt60Settings();
    void checkFftSettings();
    void checkRtaSettings();
    void checkCalSettings();
    void checkCalFactorySettings();

    void enterMode(int index);
    void channelClicked(int channel);
    void openCalFactory(int kind);
    ModeWindow* createWindow(int index);
    void centreOnScreen();

    UdpSocket* socket = nullptr;
    bool bindFailed = false;
    std::unique_ptr<_StreamData> command; // the record every command is built in
    PacketDispatch dispatch;

    int serviceTimer = 0;
    int repaintTimer = 0;
    int linkTimer = 0;

    unsigned char linkUp = 0;
    int savedPage = PageMenu;
    int dotCount = 0;
    ServiceTicker ticker;
    int shownBatteryPicture = -1;
    bool blinkPhase = false;
    int lastDialogAnswer = 0;
    int lastSdForwarded = -1; // the first SD-card report always goes on

    ModeWindow* windows[kWindowIndexCount - 1] = {}; // indexes 0..9
    ModeWindow* calFactoryWindows[kCalFactoryKindCount] = {};
    std::unique_ptr<IniFile> calFactorySettings;
    std::unique_ptr<IniFile> sysSettings;

    // The system menu, the top bar's dialogs and their polls; owns the system dialogs.
    SystemMenu* systemMenuPart = nullptr;

    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};
