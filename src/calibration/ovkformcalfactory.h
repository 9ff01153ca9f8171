#pragma once
// A factory calibration window, one per kind: Mic (the microphone input ranges), Line (the line
// input ranges) or SG (the generator output). Each channel's frame shows the page of the kind;
// the trims set the value of the table key the frame is on; Save and Return compare the kind's
// table with "Param/CalFactory_Setup.ini" and, on Ok, write what changed. It sends nothing to
// the instrument. No page of the program opens it; the main window's openers do.

#include "calibration/calwindow.h"
#include "calibration/ovkframecalfactory.h"

#include "ui_formcalfactory.h"

enum CalFactoryKind : int { CalFactoryMic = 0, CalFactoryLine = 1, CalFactorySG = 2 };

class ovkFormCalFactory : public CalWindow {
    Q_OBJECT
  public:
    static constexpr int kTrimLimit = 300;
    // The generator level of the Line kind for line ranges 0 to 3 ("4 dBu" .. "-30 dBu").
    static constexpr int lineLevelByRange[4] = {0, 4, 19, 34};
    static constexpr int kSgStartLevel = 4; // "0 dBu"

    // The three instances share one store on "Param/CalFactory_Setup.ini", owned by the main window.
    ovkFormCalFactory(QWidget* parent, Qt::WindowFlags flags, int kind, const TopBarWidgets& topBar,
                      IniFile* sharedSettings);
    ~ovkFormCalFactory() override;

    int kind() const { return calKind; }
    void initialize() override;
    void enterScreen() override;
    // The SG kind hides the main window's Ch2 key and the channel-2 trims while it runs, also
    // when a dialog's close restarts it; stopping it any way shows them again.
    void setActive(bool active) override;
    int goBack() override;
    void toggleCh1() override { toggle(1); }
    void toggleCh2() override { toggle(2); }
    void focusCalculatorButton() { reportRegion(1); }

    const Ui_FormCalFactory& form() const { return ui; }
    ovkFrameCalFactory* frame(int channel) const { return channel == 1 ? frameCh1 : frameCh2; }
    int syncedRangeValue() const { return syncedRange; }

  protected:
    double queryCalibration(const CalTableRow& row, double current) override;
    void endTableQuery() override;
    void afterTableWritten() override;
    const QString* channelIcons() const override;
    int& lastClipState() override;
    bool levelKeysWork() const override { return calKind == CalFactoryMic; }
    bool frequencyKeysWork() const override { return calKind != CalFactoryLine; }
    int lowestFrequency() const override;
    void frequencyChanged() override;
    void beforePanelFrequency() override;
    void lockPanel() override;
    void paintTick() override;

  private:
    void toggle(int channel);
    // SG: only the trim keys of the channel move; both frames stay as laid out.
    void setGeneratorChannel(int channel);
    // The main window's Ch2 key and the channel-2 trim panel.
    void showChannelTwo(bool shown);
    // Mic and Line: a range chosen on one frame is taken by the other within a tick.
    void syncRanges();
    int rangeOf(const ovkFrameCalFactory* f) const;

    Ui_FormCalFactory ui;
    int calKind;
    ovkFrameCalFactory* frameCh1 = nullptr;
    ovkFrameCalFactory* frameCh2 = nullptr;
    int range1 = 0;
    int range2 = 0;
    int syncedRange = 0;
};
