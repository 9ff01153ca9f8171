/*
 * Common window of the measurement screens. It owns the settings store and the generator dialog,
 * creates the generator strip in attachFrame and drives the two MeasureChannel readouts. Each
 * timer tick calls paint(), which polls the setup and generator dialogs; when one closes, the
 * channels get their activity back. The channels' shown flags go through measureLayoutPlan, clip
 * reports through a MeasureClipFilter, and the Op key flips the run state. attachFrame must come
 * before initialize, enterScreen or any generator call, since those use the strip it makes.
 */
#include "screens/measure/measurewindow.h"

#include "generator/ovkformsg.h"
#include "screens/measure/measurechannel.h"
#include "screens/measure/measuresettings.h"
#include "screens/measure/measuresetupdialog.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

MeasureWindow::MeasureWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                             const MeasureScreenConfig& config)
    : ScreenWindow(parent, flags, topBar, nullptr), config(config),
      ini(std::make_unique<IniFile>(config.settingsPath)) {
    // The generator dialog is built here on the window's own store. The strip waits for
    // attachFrame because it needs the form's widgets.
    sgDialog = new ovkFormSG(this, {}, config.settingsPath, ini.get());
    connect(sgDialog, &ovkFormSG::setSettting, this, &MeasureWindow::setSGSettting);
    timer = new QTimer(this);
}

MeasureWindow::~MeasureWindow() {
    // The strip and the dialogs hold the settings store: they go before it does.
    delete strip;
    delete sgDialog;
    delete setupDialog;
}

void MeasureWindow::attachFrame(const MeasureFrameWidgets& widgets, MeasureChannel* ch1, MeasureChannel* ch2,
                                MeasureSetupDialog* setup) {
    frame = widgets;
    channels[0] = ch1;
    channels[1] = ch2;
    setupDialog = setup;
    // The strip shares the store and the generator dialog. Its status feeds the run-state report,
    // its touches report their region, and opening its panel quiets the channels just as the Set
    // key does.
    strip = new GeneratorStrip(this, config.strip, frame.strip, sgDialog, ini.get());
    connect(strip, &GeneratorStrip::statusReported, this,
            [this](int status) { reportRunState(running, status); });
    connect(strip, &GeneratorStrip::regionTouched, this, [this](int region) { reportRegion(region); });
    connect(strip, &GeneratorStrip::panelOpening, this, &MeasureWindow::quietChannels);
}

// ---- opening and leaving ------------------------------------------------------------------

void MeasureWindow::initialize() {
    // UniqueConnection keeps a repeated initialize from connecting paint twice, which would poll
    // the dialogs twice per tick.
    connect(timer, &QTimer::timeout, this, &MeasureWindow::paint, Qt::UniqueConnection);
    timer->start(config.refreshMs);
    ch1Enable = ch2Enable = true;
    pageStack.clear();
    // Both flags were just set, so setChannelsActive reaches both channels here.
    setActive(false);
    setupPending = PendingDialog();
    strip->reset();
    setupPictures();
    running = false;
}

void MeasureWindow::setupPictures() {
    setBackgroundPicture(frame.set, QStringLiteral("074.bmp"));
    setBackgroundPicture(frame.strip.sg, QStringLiteral("015.bmp"));
    setBackgroundPicture(frame.op, QString::fromLatin1(config.opPictures[0]));
    setBackgroundPicture(frame.strip.mute, config.strip.muteIcons[1]);
    setBackgroundPicture(frame.strip.levelUp, QStringLiteral("006.bmp"));
    setBackgroundPicture(frame.strip.levelDown, QStringLiteral("004.bmp"));
    setBackgroundPicture(frame.strip.freqUp, QStringLiteral("006.bmp"));
    setBackgroundPicture(frame.strip.freqDown, QStringLiteral("004.bmp"));
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
}

void MeasureWindow::enterScreen() {
    setSGOn(false);
    layoutChannel(1, ch1Enable);
    layoutChannel(2, ch2Enable);
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    setRunning(false);
}

void MeasureWindow::leaveScreen() {
    const char* section = config.ownSection;
    // The range goes under the current input's key, and the other input's stored range is left as
    // the file has it.
    ini->setInt(section, inputSource == 0 ? "MicRange" : "LineRange", rangeIndex);
    ini->setInt(section, "Ch1Enable", ch1Enable ? 1 : 0);
    ini->setInt(section, "Ch2Enable", ch2Enable ? 1 : 0);
    writeLeaveKeys();
    strip->setOn(false); // [SG] Status=1 with it, and the panel shows Off
    ini->setInt("SG", "Status", 1);
    // The result is not checked; a failure is only traced, and the values stay in memory.
    saveMeasureSettings(*ini, config.settingsPath);
    setRunning(false);
    reportRunState(running, strip->status());
    for (MeasureChannel* c : channels)
        if (c != nullptr) c->resetReadings();
}

int MeasureWindow::goBack() {
    // Returns -1 when there is no page to go back to; otherwise it drops the top page and returns
    // 0.
    if (pageStack.isEmpty()) return -1;
    pageStack.removeLast();
    return 0;
}

int MeasureWindow::reloadSettings() {
    return ini->reload();
}

// ---- activation and channels --------------------------------------------------------------

void MeasureWindow::setActive(bool on) {
    if (config.activationTraces) qDebug("123");
    setChannelsActive(on);
    if (on)
        timer->start(config.refreshMs);
    else
        timer->stop();
    if (config.activationTraces) qDebug("456");
}

bool MeasureWindow::isTimerActive() const {
    return timer->isActive();
}

void MeasureWindow::setChannelsActive(bool on) {
    // Only shown channels are touched, so a hidden channel stays inactive when the window becomes
    // active.
    if (ch1Enable && channels[0] != nullptr) channels[0]->setActive(on);
    if (ch2Enable && channels[1] != nullptr) channels[1]->setActive(on);
}

unsigned char MeasureWindow::isChannelEnabled(int channel) {
    return channel == 1 ? ch1Enable : ch2Enable;
}

void MeasureWindow::toggleChannel(int n) {
    bool& shown = n == 1 ? ch1Enable : ch2Enable;
    // !shown is read before layoutChannel rewrites the flag, so a shown channel 1 (ch1Enable true)
    // gets hidden.
    layoutChannel(n, !shown);
    showChannelIcons(inputSource, ch1Enable, ch2Enable);
    reportRegion(5);
}

void MeasureWindow::layoutChannel(int n, bool shown) {
    // Any other n skips this part and only re-applies the plan for the flags as they stand.
    if (n == 1 || n == 2) {
        const int i = n - 1;
        QWidget* region = n == 1 ? frame.frameRegion1 : frame.frameRegion2;
        QWidget* host = n == 1 ? frame.widgetCh1 : frame.widgetCh2;
        QWidget* tag = n == 1 ? frame.frameCh1Y : frame.frameCh2Y;
        region->setVisible(shown);
        if (channels[i] != nullptr) channels[i]->setActive(shown);
        (n == 1 ? ch1Enable : ch2Enable) = shown;
        host->setVisible(shown);
        tag->setVisible(shown);
        if (channels[i] != nullptr) channels[i]->channelWidget()->setVisible(shown);
    }

    // The plan then overrides visibility and activity. With neither channel shown, it leaves shown
    // true, so regions, hosts and tags reappear as empty two-channel areas while the readouts are
    // switched off.
    const ChannelLayoutPlan plan = measureLayoutPlan(config.layout, ch1Enable, ch2Enable);
    QWidget* const regions[2] = {frame.frameRegion1, frame.frameRegion2};
    QWidget* const hosts[2] = {frame.widgetCh1, frame.widgetCh2};
    QWidget* const tags[2] = {frame.frameCh1Y, frame.frameCh2Y};
    for (int i = 0; i < 2; ++i) {
        const ChannelPlacement& p = plan.channel[i];
        MeasureChannel* c = channels[i];
        // An empty rectangle or a null picture in the plan means the widget is left as it is, so
        // every step is guarded.
        if (c != nullptr && !p.frame.isEmpty())
            c->setFrameGeometry(p.frame.x(), p.frame.y(), p.frame.width(), p.frame.height());
        if (c != nullptr && !p.plain.isEmpty()) c->channelWidget()->setGeometry(p.plain);
        if (!p.region.isEmpty()) regions[i]->setGeometry(p.region);
        if (!p.host.isEmpty()) hosts[i]->setGeometry(p.host);
        if (p.background != nullptr) setBackgroundPicture(hosts[i], QString::fromLatin1(p.background));
        for (QWidget* w : {regions[i], hosts[i], tags[i]})
            w->setVisible(p.shown);
        if (c != nullptr && p.active != ActiveChange::Keep) c->setActive(p.active == ActiveChange::On);
    }
    frame.framex->setGeometry(plan.gap);
    frame.widgetCh1->setUpdatesEnabled(true);
    frame.widgetCh2->setUpdatesEnabled(true);
}

void MeasureWindow::quietChannels() {
    // With dialogsRepaintChannels, shown channels draw once more first. Then every channel, shown
    // or not, is made inactive while a dialog is open.
    if (config.dialogsRepaintChannels) {
        if (ch1Enable && channels[0] != nullptr) channels[0]->paint();
        if (ch2Enable && channels[1] != nullptr) channels[1]->paint();
    }
    for (MeasureChannel* c : channels)
        if (c != nullptr) c->setActive(false);
}

void MeasureWindow::dialogClosed(QPushButton* key) {
    // Each channel goes back to its shown flag, so a hidden one stays inactive.
    if (channels[0] != nullptr) channels[0]->setActive(ch1Enable);
    if (channels[1] != nullptr) channels[1]->setActive(ch2Enable);
    if (key != nullptr) key->clearFocus();
}

// ---- clip indicator -----------------------------------------------------------------------

void MeasureWindow::setClipIndicator(int state) {
    // The filter drops repeats and, while the measurement is stopped, everything but 4. For
    // example, 3 lights both indicators, and 4 gives 0, which clears both.
    const int value = clip.take(state, running);
    if (value != MeasureClipFilter::kNothing) showClip(value);
}

void MeasureWindow::showClip(int value) {
    // Each channel gets its own clip value or 0: value 1 lights only channel 1, 2 only channel 2,
    // and 3 both.
    if (channels[0] != nullptr) channels[0]->setClipIndicator(value == 1 || value == 3 ? 1 : 0);
    if (channels[1] != nullptr) channels[1]->setClipIndicator(value == 2 || value == 3 ? 2 : 0);
}

int MeasureWindow::isAnyDialogVisible() {
    return (setupDialog != nullptr && setupDialog->isVisible()) || sgDialog->isVisible() ? 1 : 0;
}

// ---- range --------------------------------------------------------------------------------

void MeasureWindow::setRangeIndex(int range) {
    // For example, the microphone (limit 2) with range 3 stores 2 and traces it, and a negative
    // range becomes 0.
    rangeIndex = measureClampRange(inputSource, range);
    if (rangeIndex != range) qDebug("range index %d taken as %d", range, rangeIndex);
    giveRange(rangeIndex);
}

// ---- the refresh tick and the setup dialog ------------------------------------------------

void MeasureWindow::paint() {
    pollSetupDialog();
    pollGeneratorDialog();
}

void MeasureWindow::on_pushButtonSet_clicked() {
    quietChannels();
    // "[Setup]" is reloaded into the dialog before each showing, so a choice left from a cancelled
    // earlier opening gives way to the file's values.
    prepareSetupDialog();
    showDialog(setupDialog);
    setupPending.raise();
    reportRegion(5);
}

void MeasureWindow::prepareSetupDialog() {
    if (setupDialog != nullptr) setupDialog->loadSettings();
}

void MeasureWindow::pollSetupDialog() {
    // The result is read only once setupPending reports this dialog closed. An accepted dialog is
    // applied, and channels and the Set key are restored either way.
    if (!setupPending.takeClosed(setupDialog)) return;
    if (setupDialog != nullptr && setupDialog->isAccepted()) applySetupResult();
    dialogClosed(frame.set);
}

// ---- run state and generator --------------------------------------------------------------

void MeasureWindow::on_pushButtonOp_clicked() {
    // The command goes out before the state flips; the Op picture and the run report then follow
    // the new state.
    sendCommand(config.mode, config.opCode);
    setRunning(!running);
    reportRegion(6);
}

void MeasureWindow::setRunning(bool run) {
    running = run;
    if (config.runLocksRange)
        for (MeasureChannel* c : channels)
            if (c != nullptr) c->setRangeLocked(run ? 0 : 1);
    setBackgroundPicture(frame.op, QString::fromLatin1(config.opPictures[run ? 1 : 0]));
    reportRunState(running, strip->status());
}

void MeasureWindow::setSGOn(bool on) {
    strip->setOn(on);
}

bool MeasureWindow::isSGOn() const {
    // Strip status 0 counts as on; any other status is off.
    return strip->status() == 0;
}

void MeasureWindow::setSGState(int waveform, int status, int filterMode, int frequency, int level) {
    strip->setState(waveform, status, filterMode, frequency, level);
}

void MeasureWindow::setSGFreqText(const QString& text) {
    strip->setFrequencyText(text);
}

void MeasureWindow::applySGDeviceSettings(const char* fields) {
    strip->applyDeviceSettings(fields);
}

void MeasureWindow::setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4,
                                  int Setup5, int Setup6) {
    // The panel's eight values are packed into one SgSettings for the strip.
    strip->takePanelSettings(
        SgSettings::fromValues(SG, Status, Setup1, Setup2, Setup3, Setup4, Setup5, Setup6));
}

void MeasureWindow::pollGeneratorDialog() {
    // When pollPanel reports true, the channels get their activity back and the SG key loses its
    // focus.
    if (strip->pollPanel()) dialogClosed(frame.strip.sg);
}

void MeasureWindow::on_pushButtonSG_clicked() {
    strip->openPanel(mainWindow);
}

void MeasureWindow::on_pushButtonMute_clicked() {
    strip->toggleMute();
}

void MeasureWindow::on_pushButtonSGdBUp_clicked() {
    // stepLevel(false) steps up and stepLevel(true) steps down; the frequency keys follow the same
    // pattern.
    strip->stepLevel(false);
}

void MeasureWindow::on_pushButtonSGdBDown_clicked() {
    strip->stepLevel(true);
}

void MeasureWindow::on_pushButtonSGFreqUp_clicked() {
    strip->stepFrequency(false);
}

void MeasureWindow::on_pushButtonSGFreqDown_clicked() {
    strip->stepFrequency(true);
}
