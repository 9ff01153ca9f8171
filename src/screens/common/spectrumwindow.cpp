/*
 * Holds the state a spectrum screen's window shares (shown channels, view, run state, recall mode)
 * and routes it to the graphs, the channel layout and the generator strip. attachGraphs and
 * attachStrip must run before the other methods, which dereference what they store. Actions change
 * a flag first, then relayout or redraw from the flags, then report the region or run state.
 */
#include "screens/common/spectrumwindow.h"

#include "generator/sgsettings.h"
#include "screens/common/generatorstrip.h"
#include "screens/common/spectrumchannellayout.h"
#include "screens/common/spectrumgraph.h"
#include "widgets/widgetpictures.h"

#include <QColor>
#include <QTimer>

SpectrumWindow::SpectrumWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                               QLabel* modeLabel, const SpectrumWindowConfig& config)
    : ScreenWindow(parent, flags, topBar, modeLabel), config(config) {}

SpectrumWindow::~SpectrumWindow() = default;

void SpectrumWindow::attachGraphs(SpectrumGraph* ch1, SpectrumGraph* ch2,
                                  std::unique_ptr<SpectrumChannelLayout> layout, SpectrumTallGraph* tall,
                                  QWidget* op, QWidget* ch1Box, QWidget* ch2Box, QTimer* timer) {
    graphs[0] = ch1;
    graphs[1] = ch2;
    channelLayout = std::move(layout);
    tallGraph = tall;
    opKey = op;
    channelBoxes[0] = ch1Box;
    channelBoxes[1] = ch2Box;
    refreshTimer = timer;
}

void SpectrumWindow::attachStrip(GeneratorStrip* generator) {
    strip = generator;
    // The strip's status is reported together with the window's own running flag as it stands when
    // the signal arrives.
    connect(strip, &GeneratorStrip::statusReported, this,
            [this](int status) { reportRunState(running, status); });
    connect(strip, &GeneratorStrip::regionTouched, this, [this](int region) { reportRegion(region); });
    // Opening the generator panel stops every graph; reactivateGraphs can restore them from the
    // view and channel flags.
    connect(strip, &GeneratorStrip::panelOpening, this, &SpectrumWindow::deactivateGraphs);
}

// ---- roles --------------------------------------------------------------------------------

void SpectrumWindow::setActive(bool on) {
    // In the tall view only the tall graph is touched; otherwise a hidden channel's graph is left
    // as it is.
    if (view == config.tallView) {
        tallGraph->setActive(on);
    } else {
        if (ch1Enable) graphs[0]->setActive(on);
        if (ch2Enable) graphs[1]->setActive(on);
    }
    if (on)
        refreshTimer->start(config.refreshMs);
    else
        refreshTimer->stop();
}

unsigned char SpectrumWindow::isChannelEnabled(int channel) {
    return channel == 1 ? ch1Enable : ch2Enable;
}

void SpectrumWindow::setClipIndicator(int state) {
    // The filter is told whether the display is live (recall mode 0 and running); when it returns
    // kNothing the indicators are left unchanged.
    const int value = clip.take(state, recallMode == 0 && running);
    if (value == ClipStateFilter::kNothing) return;
    if (view == config.tallView) {
        tallGraph->setClipIndicator(value);
    } else {
        graphs[0]->setClipIndicator(clipForChannel1(value));
        graphs[1]->setClipIndicator(clipForChannel2(value));
    }
}

void SpectrumWindow::setRunning(bool run) {
    // In recall mode 1 the run state is frozen: the flag, the graphs and the Op key all stay as
    // they are.
    if (recallMode == 1) return;
    running = run;
    const int stopped = run ? 0 : 1;
    graphs[0]->setStopped(stopped);
    graphs[1]->setStopped(stopped);
    tallGraph->setStopped(stopped);
    setBackgroundPicture(opKey, run ? QStringLiteral("013.bmp") : QStringLiteral("012.bmp"));
    reportRunState(running, strip->status());
}

void SpectrumWindow::setSGOn(bool on) {
    strip->setOn(on);
}

int SpectrumWindow::sgStatus() const {
    return strip->status();
}

// ---- channel layout -----------------------------------------------------------------------

void SpectrumWindow::applyChannelLayout(int channel, bool shown) {
    // Other channel numbers only relayout from the current flags, which serves as a plain refresh.
    if (channel == 1 || channel == 2) {
        channelLayout->showChannel(channel, shown);
        (channel == 1 ? ch1Enable : ch2Enable) = shown;
    }
    // Layout and regions are redone from both flags, not just the one that changed.
    channelLayout->layOut(ch1Enable, ch2Enable);
    updateRegions(view, ch1Enable, ch2Enable);
}

void SpectrumWindow::toggleChannel(int channel) {
    if (view == config.tallView) return; // that view has no channel graphs to show or hide
    bool& shown = channel == 1 ? ch1Enable : ch2Enable;
    shown = !shown;
    blackenChannelBoxes();
    // shown was already flipped, so applyChannelLayout stores the same value back into the flag.
    applyChannelLayout(channel, shown);
    showChannelIcons(inputSource(), ch1Enable, ch2Enable);
    reportRegion(5);
}

void SpectrumWindow::blackenChannelBoxes() {
    for (QWidget* box : channelBoxes)
        setBackgroundColour(box, QColor(0, 0, 0));
}

void SpectrumWindow::reactivateGraphs() {
    if (view == config.tallView) {
        tallGraph->setActive(true);
    } else {
        graphs[0]->setActive(ch1Enable);
        graphs[1]->setActive(ch2Enable);
    }
}

void SpectrumWindow::deactivateGraphs() {
    // Unlike setActive(false), this stops both channel graphs and the tall graph regardless of the
    // view and channel flags, and leaves the refresh timer running.
    graphs[0]->setActive(false);
    graphs[1]->setActive(false);
    tallGraph->setActive(false);
}

// ---- run state and generator keys ---------------------------------------------------------

void SpectrumWindow::on_pushButtonOp_clicked() {
    sendCommand(config.mode, config.opCode);
    running = !running;
    setRunning(running);
    reportRegion(6);
    // Only a switch to running sends the start and restart commands, in that order, after the mode
    // command.
    if (running) {
        sendCommand(config.runGroup, config.runStartCode);
        sendCommand(config.runGroup, config.runRestartCode);
    }
}

void SpectrumWindow::on_pushButtonSG_clicked() {
    strip->openPanel(mainWindow);
}

void SpectrumWindow::on_pushButtonMute_clicked() {
    strip->toggleMute();
}

void SpectrumWindow::on_pushButtonSGdBUp_clicked() {
    // stepLevel and stepFrequency take down = true; the Up keys pass false.
    strip->stepLevel(false);
}

void SpectrumWindow::on_pushButtonSGdBDown_clicked() {
    strip->stepLevel(true);
}

void SpectrumWindow::on_pushButtonSGFreqUp_clicked() {
    strip->stepFrequency(false);
}

void SpectrumWindow::on_pushButtonSGFreqDown_clicked() {
    strip->stepFrequency(true);
}

void SpectrumWindow::setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4,
                                   int Setup5, int Setup6) {
    strip->takePanelSettings(
        SgSettings::fromValues(SG, Status, Setup1, Setup2, Setup3, Setup4, Setup5, Setup6));
}
