#pragma once
// The part of a measurement window that every screen shares: the main window's widgets it
// sets pictures and texts on, its commands, the centring of its dialogs over the main window,
// the channel keys' pictures and its screen regions. A screen derives from it and adds its
// graphs, keys and roles.

#include "screens/common/modewindow.h"

#include <cstdint>

class QLabel;
struct ScreenLayout;

class ScreenWindow : public ModeWindow {
    Q_OBJECT
  public:
    // parent: the main window, over which the dialogs are centred; topBar and modeLabel: its
    // top-bar keys and the title line of the measurement page.
    ScreenWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar, QLabel* modeLabel);

  protected:
    // {99, mode, code, 16} alone, or followed by n data bytes.
    static void sendCommand(int mode, int code);
    static void sendCommandData(int mode, int code, const void* data, int n);

    // Modal, centred over the main window, shown, raised and activated.
    void showDialog(QWidget* dialog) const;

    // The pictures of the main window's Ch1 and Ch2 keys: the line-input set unless the input
    // is the microphone (0), each lit while its channel is shown.
    void showChannelIcons(int inputSource, bool ch1Shown, bool ch2Shown) const;

    // Writes the screen regions and reports nothing.
    static void writeRegions(const ScreenLayout* layout);

    QWidget* mainWindow;
    TopBarWidgets topBar;
    QLabel* mainModeLabel;
};
