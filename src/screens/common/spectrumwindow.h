#pragma once
// What the two spectrum screens (RTA, FFT) do alike around their graphs: the run state and its
// Op key, the clip reports, the channel keys and the channel layout, which graphs are active in
// which view, and the generator strip's keys. Each screen builds its form, graphs and strip,
// hands them over with attachGraphs and attachStrip, and keeps its own views, axes, settings
// and packets. The keys' slots are named after the forms' keys, which both forms share.

#include "screens/common/clipstate.h"
#include "screens/common/screenwindow.h"

#include <QList>
#include <QString>

#include <memory>

class GeneratorStrip;
class QTimer;
class SpectrumChannelLayout;
class SpectrumGraph;
class SpectrumTallGraph;

struct SpectrumWindowConfig {
    int mode;      // the screen's command group
    int tallView;  // the view that shows the subtract/sum graph
    int refreshMs; // the poll timer's period while the window is active
    int opCode;    // the Op key's command, every press
    // Sent right after it when the display turned live: group, then two codes in order.
    int runGroup;
    int runStartCode;
    int runRestartCode;
};

class SpectrumWindow : public ScreenWindow {
    Q_OBJECT
  public:
    SpectrumWindow(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar, QLabel* modeLabel,
                   const SpectrumWindowConfig& config);
    ~SpectrumWindow() override;

    // ---- roles ----
    // The graphs of the view shown active or not (a channel graph only while its channel is
    // shown), and the poll timer running or not.
    void setActive(bool on) override;
    unsigned char isChannelEnabled(int channel) override;
    void toggleCh1() override { toggleChannel(1); }
    void toggleCh2() override { toggleChannel(2); }
    // Only clear (4) and again (5) while a stored result or a held display is shown.
    void setClipIndicator(int state) override;
    // Ignored while a stored result is shown.
    void setRunning(bool run) override;
    void setSGOn(bool on) override;

    // ---- read-outs ----
    int currentView() const { return view; }
    bool isRunning() const { return running; }
    int sgStatus() const;
    int clipState() const { return clip.lastState(); }
    GeneratorStrip* generatorStrip() const { return strip; }

  public slots:
    void setSGSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4, int Setup5,
                       int Setup6);

  protected slots:
    void on_pushButtonOp_clicked();
    void on_pushButtonSG_clicked();
    void on_pushButtonMute_clicked();
    void on_pushButtonSGdBUp_clicked();
    void on_pushButtonSGdBDown_clicked();
    void on_pushButtonSGFreqUp_clicked();
    void on_pushButtonSGFreqDown_clicked();

  protected:
    // The screen's parts, once its form is built: the channel graphs, their layout, the tall
    // graph, the Op key, the channel graphs' containers and the poll timer.
    void attachGraphs(SpectrumGraph* ch1, SpectrumGraph* ch2, std::unique_ptr<SpectrumChannelLayout> layout,
                      SpectrumTallGraph* tall, QWidget* opKey, QWidget* ch1Box, QWidget* ch2Box,
                      QTimer* timer);
    // The generator strip; its reports reach the main window from here on.
    void attachStrip(GeneratorStrip* generator);
    // The input source the channel keys' pictures follow (0 microphone).
    virtual int inputSource() const = 0;
    // The title line of view v; `name` is the stored result shown (empty while live).
    virtual void setTitle(int v, const QString& name) = 0;

    // Shows or hides a channel (0: neither changes) and lays the graphs out again.
    void applyChannelLayout(int channel, bool shown);
    void toggleChannel(int channel);
    // The graphs of the view shown active again, after a dialog; all inactive, before one.
    void reactivateGraphs();
    void deactivateGraphs();
    // The channel graphs' containers turn black: the graphs are laid over them anew.
    void blackenChannelBoxes();

    GeneratorStrip* strip = nullptr;
    std::unique_ptr<SpectrumChannelLayout> channelLayout;
    QTimer* refreshTimer = nullptr;
    int view = 0;
    int recallMode = 0;
    bool running = false;
    bool ch1Enable = true;
    bool ch2Enable = true;
    ClipStateFilter clip;
    QList<int> recallStack; // views to return to while a stored result is shown
    QString titleName;      // the stored result the title names; empty while live

  private:
    // The stored-results road steps through the recall state and the graphs of the window.
    friend class StoredResults;

    SpectrumWindowConfig config;
    SpectrumGraph* graphs[2] = {};
    SpectrumTallGraph* tallGraph = nullptr;
    QWidget* opKey = nullptr;
    QWidget* channelBoxes[2] = {};
};
