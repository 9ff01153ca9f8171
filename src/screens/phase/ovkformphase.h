#pragma once
// The phase screen: the XY figure of the two channels on its plot, the level and frequency of
// each channel, the phase between them and the range as the instrument's texts, a zoom gauge
// per channel with its two keys, the range keys, and the measurement frame's generator strip
// with its Set, Op and Mute keys. The instrument measures; the window shows what the main
// window's Phase packet handler hands it. There are no channel toggles: both channels show.

#include "screens/measure/measurewindow.h"

#include "ui_formphase.h"

class QLabel;
class ovkFormPhaseSetup;
class ovkFramePhase;

class ovkFormPhase : public MeasureWindow {
    Q_OBJECT
  public:
    // The plot holds at most this many points.
    static constexpr int kMaxPoints = 51200;

    ovkFormPhase(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    ~ovkFormPhase() override;

    // The main window's Ch1 and Ch2 keys only send their commands on this screen.
    void toggleCh1() override {}
    void toggleCh2() override {}
    void initialize() override;
    void enterScreen() override;
    void leaveScreen() override;

    // ---- the opener, with what the main window kept from packets 6, 9, 23 and 40 ----
    // An input source or unit outside its list keeps the one shown (traced); the response time
    // is not kept: it travels from the setup dialog to the instrument only.
    void setDeviceSettings(int InputSource, int Unit, int ResTime);
    // The range clamped to the input's list, each zoom step to 0..9 and shown on its gauge.
    // Nothing is written to the file.
    void setDeviceStatus(int range, int zoomCh1, int zoomCh2);
    void setRangeText(const QString& text);
    void applySettings();

    // ---- the Phase packet handler ----
    void setCh1dBText(const QString& text);
    void setCh2dBText(const QString& text);
    void setCh1FreqText(const QString& text);
    void setCh2FreqText(const QString& text);
    void setPhaseText(const QString& text);
    // `n` point bytes, two per point (x, y, signed); 0 or less clears the plot.
    void setPlotData(const char* bytes, int n);

    // ---- read-outs ----
    const Ui_FormPhase& form() const { return ui; }
    ovkFramePhase* phasePlot() const { return plot; }
    ovkFormPhaseSetup* setupForm() const { return setup; }
    int unitValue() const { return unit; }
    int zoomStep(int channel) const { return channel == 1 ? zoomCh1Index : zoomCh2Index; }
    bool isBackgroundPending() const { return backgroundPending; }

  public slots:
    // The frame's polls, then the readout refresh and the plot host's black background.
    void paint() override;

  private slots:
    // Connected by name when the form is built.
    void on_pushButtonRangeUp_clicked();
    void on_pushButtonRangeDown_clicked();
    void on_pushButtonCh1Down_clicked() { zoomKey(1, false); }
    void on_pushButtonCh1Up_clicked() { zoomKey(1, true); }
    void on_pushButtonCh2Down_clicked() { zoomKey(2, false); }
    void on_pushButtonCh2Up_clicked() { zoomKey(2, true); }

  protected:
    void applySetupResult() override;
    void setupPictures() override;
    void layoutChannel(int channel, bool shown) override;
    void setChannelsActive(bool on) override;
    void quietChannels() override;
    void dialogClosed(QPushButton* key) override;
    void showClip(int value) override;

  private:
    void zoomKey(int channel, bool up);
    void showZoom(int channel, int step);
    void showFrequencyReadouts();
    void showLevelReadouts();
    void showPhaseReadout();
    // Writes each of the two values whose text differs from what was written last.
    static void showReadoutPair(const double values[2], double shown[2], QLabel* ch1, QLabel* ch2);

    Ui_FormPhase ui;
    ovkFramePhase* plot = nullptr;
    ovkFormPhaseSetup* setup = nullptr;
    int unit = 0;
    int zoomCh1Index = 0;
    int zoomCh2Index = 0;
    bool backgroundPending = false;
    // What the readout refresh wrote last: the absent values, which the labels show from the
    // start, so that the refresh never wipes a text the instrument sent before the first tick.
    double shownFreq[2];
    double shownLevel[2];
    int shownPhase;
};
