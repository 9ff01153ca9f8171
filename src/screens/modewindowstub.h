#pragma once
// The common behaviour of a measurement or calibration window that does no more than the
// main window needs of it yet: it keeps its flags, runs its refresh timer while active,
// reports its run state and regions, and records the roles it was asked to play and the
// values the packet handlers and openers handed it.

#include "screens/common/modewindow.h"
#include "settings/inifile.h"

#include <QByteArray>
#include <QStringList>
#include <QTimer>

#include <memory>

struct ModeWindowStubConfig {
    const char* title;        // shown in the middle of the window
    const char* settingsPath; // its settings file, e.g. "Param/Rta_Setup.ini"; nullptr: none
    int refreshMs;            // period of the refresh timer while active
    bool leaveKeepsState;     // leaveScreen does nothing (the RTA window)
    bool placesRegions;       // writes the region tables itself on layout changes
};

class ModeWindowStub : public ModeWindow {
    Q_OBJECT
  public:
    ModeWindowStub(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                   const ModeWindowStubConfig& config);
    ~ModeWindowStub() override;

    void setActive(bool active) override;
    void leaveScreen() override;
    int goBack() override;
    unsigned char isChannelEnabled(int channel) override;
    void toggleCh1() override;
    void toggleCh2() override;
    void setClipIndicator(int state) override;
    int isAnyDialogVisible() override;
    int reloadSettings() override;
    void setRunning(bool running) override;
    void setSGOn(bool on) override;
    void initialize() override;
    void enterScreen() override;
    void updateRegions(int view, bool ch1Shown, bool ch2Shown) override;

    bool isActive() const { return active; }
    bool isRunning() const { return running; }
    int sgStatus() const { return generatorStatus; }
    int clipState() const { return lastClipState; }
    bool refreshTimerRunning() const { return refreshTimer.isActive(); }
    // The latest roles asked of the window, oldest first ("setActive(1)", "goBack", ...). Only
    // the last kKeptCalls are kept: the program runs with these windows for hours.
    static constexpr int kKeptCalls = 512;
    const QStringList& calls() const { return callLog; }
    void clearCalls() { callLog.clear(); }

    // ---- what the packet handlers and openers hand every measurement window ----
    // The instrument's generator state {waveform, status 0 On / 1 Off, sub-type, frequency
    // index, level index}.
    void setSGState(int waveform, int status, int subType, int freqIndex, int levelIndex);
    void setSGFreqText(const QString& text);
    void setSGOff();
    // The 112 bytes of the instrument's stored generator rows.
    void applySGDeviceSettings(const char* values);
    const QByteArray& sgDeviceSettings() const { return lastSgDeviceSettings; }
    // The four readout texts of a readout packet.
    void setCh1dBText(const QString& text) { recordCall("setCh1dBText", text); }
    void setCh2dBText(const QString& text) { recordCall("setCh2dBText", text); }
    void setCh1FreqText(const QString& text) { recordCall("setCh1FreqText", text); }
    void setCh2FreqText(const QString& text) { recordCall("setCh2FreqText", text); }

  public slots:
    void paint();

  protected:
    void record(const QString& call) {
        if (callLog.size() >= kKeptCalls) callLog.removeFirst();
        callLog << call;
    }
    // Records "name(arg,arg,...)": numbers as they are, texts in double quotes.
    template <typename... Args> void recordCall(const char* name, const Args&... args) {
        QStringList parts;
        (parts << ... << callArg(args));
        record(QLatin1String(name) + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    static QString callArg(int value) { return QString::number(value); }
    static QString callArg(bool value) { return QString::number(value ? 1 : 0); }
    static QString callArg(double value) { return QString::number(value, 'g', 12); }
    static QString callArg(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
    void toggleChannel(int channel);
    void showChannelIcon(int channel);

    TopBarWidgets topBar;

  private:
    ModeWindowStubConfig config;
    std::unique_ptr<IniFile> settings;
    QTimer refreshTimer;
    QStringList callLog;
    bool active = false;
    bool running = false;
    int generatorStatus = 1;
    int lastClipState = 0;
    bool channelShown[2] = {true, true};
    QByteArray lastSgDeviceSettings;
};
