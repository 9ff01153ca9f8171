#pragma once
// The one interface through which the main window drives every window of its measurement
// page: the nine mode windows and the calibration windows. The main window calls these roles
// by window index; everything else a window offers is reached through its own class.

#include "widgets/windowcallback.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The main window's top-bar widgets that every window sets pictures and texts on.
struct TopBarWidgets {
    QPushButton* ch1 = nullptr;
    QPushButton* ch2 = nullptr;
    QPushButton* cal = nullptr;
    QPushButton* time = nullptr;
    QPushButton* battery = nullptr;
    QPushButton* ret = nullptr;
};

class ModeWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ModeWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {}) : QWidget(parent, flags) {}

    // ---- roles the main window calls by window index ----
    // true: start the refresh timer and mark the shown graphs active; false: stop them.
    virtual void setActive(bool active) = 0;
    // Store the screen's keys, switch the generator off, save the settings file, stop running.
    virtual void leaveScreen() = 0;
    // The main window's idle auto-save: the leaving steps while the screen stays shown.
    virtual void idleSave() { leaveScreen(); }
    // Unwind one level (sub-view, shown stored file); -1 when nothing is left to unwind.
    virtual int goBack() = 0;
    // 1 when that channel's graph is shown; any channel but 1 means channel 2.
    virtual unsigned char isChannelEnabled(int channel) = 0;
    // Show or hide a channel and lay the screen out again. A window without channel
    // toggles (Phase) keeps these.
    virtual void toggleCh1() {}
    virtual void toggleCh2() {}
    // 0 none, 1 channel 1, 2 channel 2, 3 both, 4 clear (5: the last state again, where kept).
    virtual void setClipIndicator(int state) = 0;
    // 1 while one of the window's own dialogs is visible.
    virtual int isAnyDialogVisible() = 0;
    // Re-read the settings file (1, or -1 when it is missing). The factory calibration
    // windows have nothing to re-read and keep this.
    virtual int reloadSettings() { return -1; }
    virtual void setRunning(bool running) = 0;
    virtual void setSGOn(bool on) = 0;
    // Both only report region 1.
    void focusTimeButton() { reportRegion(1); }
    void focusBatteryButton() { reportRegion(1); }

    // ---- steps of the openers ----
    // One-time set-up after construction.
    virtual void initialize() {}
    // Readies the screen for a new visit (generator Off, run state off, layout, icons).
    virtual void enterScreen() {}
    // Windows that place their own screen regions write regionRects and regionNavTable here.
    virtual void updateRegions(int view, bool ch1Shown, bool ch2Shown) {
        Q_UNUSED(view);
        Q_UNUSED(ch1Shown);
        Q_UNUSED(ch2Shown);
    }

    void setWindowCallback(WindowCallback callback) { notice = callback; }

  protected:
    // Kind 0: the run state and generator status, sent whenever either is set.
    void reportRunState(bool running, int sgStatus) {
        callbackData.kind = NoticeRunState;
        callbackData.runState = running ? 1 : 0;
        callbackData.sgStatus = sgStatus;
        send();
    }
    // Kind 1: a screen region took the focus.
    void reportRegion(int region) {
        callbackData.kind = NoticeRegion;
        callbackData.region = region;
        send();
    }

    WindowCallbackData callbackData;

  private:
    void send() const {
        if (notice) notice(callbackData);
    }

    WindowCallback notice = nullptr;
};
