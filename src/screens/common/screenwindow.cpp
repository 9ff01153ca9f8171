/*
 * Delegates each screen action to a shared helper: commands go to sendLinkCommand, dialogs to
 * showCentred over the main window, the channel-key pictures to setIconPicture, and screen regions
 * to writeScreenRegions. The constructor keeps the main window and its widgets and calls
 * initSharedResources on every construction.
 */
#include "screens/common/screenwindow.h"

#include "screens/common/dialogpoll.h"
#include "screens/common/linkcommand.h"
#include "screens/common/screenregions.h"
#include "widgets/widgetpictures.h"

#include "widgets/sharedstyles.h"

#include <QDebug>
#include <QPushButton>

ScreenWindow::ScreenWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                           QLabel* modeLabel)
    : ModeWindow(parent, flags), mainWindow(parent), topBar(topBar), mainModeLabel(modeLabel) {
    initSharedResources();
}

void ScreenWindow::sendCommand(int mode, int code) {
    sendLinkCommand(mode, code);
}

void ScreenWindow::sendCommandData(int mode, int code, const void* data, int n) {
    sendLinkCommand(mode, code, data, n);
}

void ScreenWindow::showDialog(QWidget* dialog) const {
    showCentred(dialog, mainWindow);
}

void ScreenWindow::showChannelIcons(int inputSource, bool ch1Shown, bool ch2Shown) const {
    // Any source other than 0 takes the line-input set; channelIconIndex chooses each key's
    // picture from its channel number and whether it is shown.
    const QString* icons = inputSource == 0 ? micChannelIcons : lineChannelIcons;
    setIconPicture(topBar.ch1, icons[channelIconIndex(1, ch1Shown)]);
    setIconPicture(topBar.ch2, icons[channelIconIndex(2, ch2Shown)]);
}

void ScreenWindow::writeRegions(const ScreenLayout* layout) {
    // A null layout is only traced, so the region tables keep what was last written and hit tests
    // and arrow keys go on using the previous view's regions.
    if (layout == nullptr) {
        qDebug("no screen regions for this view");
        return;
    }
    writeScreenRegions(*layout);
}
