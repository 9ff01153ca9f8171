#pragma once
// The generator strip of a measurement window: the SG key that opens the generator panel, the
// Mute key, the level field with its two step keys and the frequency field with its two step
// keys. It mirrors the instrument's generator: the keys send the window's commands and step a
// local copy of the state; the instrument's reports set it. The screens differ only in their
// command codes and in a few details, which GeneratorStripConfig gives.

#include "generator/sgsettings.h"

#include "screens/common/dialogpoll.h"

#include <QObject>
#include <QString>

class IniFile;
class QLineEdit;
class QPushButton;
class QWidget;
class ovkFormSG;

// One command of a step key: the code and its one data byte (-1: header only).
struct StripCommand {
    int code = 0;
    int dataByte = -1;
};

struct GeneratorStripConfig {
    int mode;         // the window's command group
    int sgKeyCode;    // SG key, before the panel opens
    int settingsCode; // the panel's eight values after Ok (32 bytes)
    int muteCode;     // Mute key (the instrument toggles its own state)
    StripCommand levelUp, levelDown, freqUp, freqDown;
    bool levelSendsAtEnds;    // the level keys send also when the level cannot move
    bool levelWritesSetup1;   // the level keys write [SG] Setup1
    bool sineWritesSetup2;    // the frequency keys write [SG] Setup2 for Sine as for the tones
    bool statusWritesKey;     // Mute and setOn write [SG] Status
    bool stateTakesPanelRows; // setState takes the frequency from the panel's rows and shows it;
                              // otherwise it only shows or hides the frequency keys
    bool stateSetsPanelLevel; // setState hands the level to the panel as well
    bool freqTextSetsWidth;   // the instrument's frequency text also sets the field's width
    const QString* muteIcons; // two pictures by status: 0 On, 1 Off
    // Mute only sends and stores the status it shows: the instrument's status report switches
    // it (the Scope screen).
    bool muteWaitsForReport = false;
    // The start state: this waveform, and level 2 and frequency 34 unless the screen gives its
    // strip no start values (Polarity): then both are unknown until the instrument reports them.
    int startWaveform = SgSine;
    bool startsUnknown = false;
};

// A screen whose strip has no start values: the given waveform, level and frequency unknown
// until the instrument's first generator report.
constexpr GeneratorStripConfig stripWithoutStartValues(GeneratorStripConfig c, int waveform) {
    c.startWaveform = waveform;
    c.startsUnknown = true;
    return c;
}

struct GeneratorStripWidgets {
    QPushButton* sg = nullptr;
    QPushButton* mute = nullptr;
    QPushButton* levelUp = nullptr;
    QPushButton* levelDown = nullptr;
    QPushButton* freqUp = nullptr;
    QPushButton* freqDown = nullptr;
    QLineEdit* levelText = nullptr;
    QLineEdit* freqText = nullptr;

    // The strip's widgets of a form that names them as the screens' forms do.
    template <class Form> static GeneratorStripWidgets of(const Form& ui) {
        return {ui.pushButtonSG,       ui.pushButtonMute,       ui.pushButtonSGdBUp, ui.pushButtonSGdBDown,
                ui.pushButtonSGFreqUp, ui.pushButtonSGFreqDown, ui.lineEditSGdB,     ui.lineEditSGFreq};
    }
};

// What the strip shows in the frequency field after a step, and the step's bounds.
struct SgFrequencyStep {
    int index;        // the frequency index after the step
    QString text;     // the field's text
    bool changesText; // false: the field keeps its text (a waveform outside 0..6)
    const char* key;  // the [SG] key written with the index, nullptr for none
};

// The frequency step of a waveform from `index` (plain logic, no widgets). An index outside
// the list is unknown (the instrument reported none the list holds): the step keeps it, shows
// nothing new and stores nothing.
SgFrequencyStep sgStepFrequency(int waveform, int filterMode, int index, bool down, bool sineWritesSetup2);

class GeneratorStrip : public QObject {
    Q_OBJECT
  public:
    GeneratorStrip(QObject* parent, const GeneratorStripConfig& config, const GeneratorStripWidgets& widgets,
                   ovkFormSG* panel, IniFile* settings);

    // Start state: the configured waveform, Off, filter Flat, level 2 and frequency 34 or both
    // unknown.
    void reset();

    int waveform() const { return sgWaveform; }
    int status() const { return sgStatus; }
    int level() const { return sgLevel; }
    int frequency() const { return sgFrequency; }
    int filterMode() const { return sgFilterMode; }
    const SgSettings& panelSettings() const { return sgSettings; }
    bool isPanelPending() const { return panelPending.isPending(); }

    // ---- keys ----
    // SG key: the command, the panel centred over `owner`, its result pending.
    void openPanel(const QWidget* owner);
    void toggleMute();
    void stepLevel(bool down);
    void stepFrequency(bool down);

    // The panel's Ok: keeps the eight values and raises the pending flag again.
    void takePanelSettings(const SgSettings& settings);
    // The poll: once the panel is hidden, sends its values when it was accepted. True when the
    // result was taken (accepted or not), so that the window makes its graphs active again.
    bool pollPanel();

    // ---- the instrument's reports ----
    // Each value on its own: a waveform outside 0..6 keeps the shown one, any status but 0 is
    // Off, a frequency or level outside its list is unknown (-1: no text, and the level keys
    // leave the stepping to the instrument), the frequency clamped where the panel clamps it.
    void setState(int waveform, int status, int filterMode, int frequency, int level);
    void setOn(bool on);
    // The level and frequency fields show the kept state (nothing for an unknown value): a
    // screen opened before any generator report shows its start state.
    void showKeptState();
    void setFrequencyText(const QString& text);
    void applyDeviceSettings(const char* fields);

    // Shows the frequency keys (every waveform but Sweep) with the field 50 wide, else hides
    // them with the field 84 wide.
    void setFrequencyKeysVisible(int waveform);

  signals:
    // The window reports kind 0 with its run state and this status.
    void statusReported(int sgStatus);
    // The window reports kind 1 with this region.
    void regionTouched(int region);
    // The panel is about to show: the window makes its graphs inactive.
    void panelOpening();

  private:
    void send(const StripCommand& command);
    void takePanelFrequency();
    void showFrequency();
    void showLevel();
    void showStatus();
    void writeKey(const char* key, int value);

    GeneratorStripConfig config;
    GeneratorStripWidgets ui;
    ovkFormSG* panel;
    IniFile* settings;
    PendingDialog panelPending;
    SgSettings sgSettings{};

    int sgWaveform = 1;
    int sgStatus = 1;
    int sgFrequency = 34;
    int sgLevel = 2;
    int sgFilterMode = 0;
};
