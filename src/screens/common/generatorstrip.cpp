#include "screens/common/generatorstrip.h"

#include "screens/common/linkcommand.h"
#include "widgets/widgetpictures.h"

#include "widgets/sharedstyles.h"
#include "generator/ovkformsg.h"
#include "generator/sgstate.h"
#include "settings/inifile.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kFieldNarrow = 50; // beside the two frequency keys
constexpr int kFieldWide = 84;   // the keys are hidden

// The frequency list a waveform steps through, and the key that stores its index.
struct FrequencyList {
    SgNameList list;
    const char* key;
};

FrequencyList frequencyListOf(int waveform, int filterMode, bool sineWritesSetup2) {
    switch (waveform) {
    case SgSine:
        return {sgSixthOctaveList, sineWritesSetup2 ? "Setup2" : nullptr};
    case SgTriangle:
    case SgSquare:
        return {sgToneFrequencyList, "Setup2"};
    case SgPolarity:
        return {sgPolarityFrequencyList, "Setup2"};
    case SgPinkNoise:
    case SgWhiteNoise:
        return {sgFilterFrequencyList(filterMode), "Setup5"};
    default:
        return {{}, nullptr};
    }
}

} // namespace

SgFrequencyStep sgStepFrequency(int waveform, int filterMode, int index, bool down, bool sineWritesSetup2) {
    if (!sgIsWaveform(waveform)) return {index, QString(), false, nullptr};
    if (waveform == SgSweep) return {index, QString(), true, nullptr};
    const FrequencyList f = frequencyListOf(waveform, filterMode, sineWritesSetup2);
    if (f.list.count == 0) {
        // Noise without a filter list: "Flat" for filter mode 0; any other filter mode is not
        // known here, and an unknown index is stored nowhere.
        if (filterMode != SgFilterFlat) return {index, QString(), true, nullptr};
        return {index, QStringLiteral("Flat"), true, index == kSgUnknown ? nullptr : f.key};
    }
    // A frequency the instrument did not report inside the list is not known here: the
    // instrument steps its own, and nothing is shown or stored in its place.
    if (!f.list.contains(index)) return {index, QString(), false, nullptr};
    const int last = f.list.count - 1;
    int next = index;
    if (down && next > 0)
        --next;
    else if (!down && next < last)
        ++next;
    return {next, QString::fromLatin1(f.list.at(next)), true, f.key};
}

GeneratorStrip::GeneratorStrip(QObject* parent, const GeneratorStripConfig& config,
                               const GeneratorStripWidgets& widgets, ovkFormSG* panel, IniFile* settings)
    : QObject(parent), config(config), ui(widgets), panel(panel), settings(settings) {}

void GeneratorStrip::reset() {
    sgWaveform = config.startWaveform;
    sgStatus = 1;
    sgLevel = config.startsUnknown ? kSgUnknown : 2;
    sgFrequency = config.startsUnknown ? kSgUnknown : 34;
    sgFilterMode = SgFilterFlat;
}

// ---- keys ---------------------------------------------------------------------------------

void GeneratorStrip::openPanel(const QWidget* owner) {
    sendLinkCommand(config.mode, config.sgKeyCode);
    emit panelOpening();
    panelPending.raise();
    showCentred(panel, owner);
    emit regionTouched(7);
}

void GeneratorStrip::toggleMute() {
    if (!config.muteWaitsForReport) {
        sgStatus = 1 - sgStatus;
        showStatus();
    }
    if (config.statusWritesKey) writeKey("Status", sgStatus);
    if (panel != nullptr) panel->setStatusOff(sgStatus != 0);
    emit statusReported(sgStatus);
    emit regionTouched(6);
    sendLinkCommand(config.mode, config.muteCode);
}

void GeneratorStrip::stepLevel(bool down) {
    if (sgLevel == kSgUnknown) {
        // The instrument steps the level it holds; no local value stands in for it.
        send(down ? config.levelDown : config.levelUp);
        emit regionTouched(7);
        return;
    }
    const int last = sgIsWaveform(sgWaveform) ? sgMaxLevelIndex[sgWaveform] : 0;
    const bool moves = down ? sgLevel < last : sgLevel > 0;
    const StripCommand& command = down ? config.levelDown : config.levelUp;
    if (config.levelSendsAtEnds) send(command);
    if (moves) {
        sgLevel = std::clamp(sgLevel + (down ? 1 : -1), 0, last);
        showLevel();
        if (config.levelWritesSetup1) writeKey("Setup1", sgLevel);
        // As it is: a level the panel's shown waveform has no row for empties the row, so that
        // its Ok sends -1, never an older choice.
        if (panel != nullptr) panel->setLevel(sgLevel);
        if (!config.levelSendsAtEnds) send(command);
    }
    emit regionTouched(7);
}

void GeneratorStrip::stepFrequency(bool down) {
    const SgFrequencyStep step =
        sgStepFrequency(sgWaveform, sgFilterMode, sgFrequency, down, config.sineWritesSetup2);
    sgFrequency = step.index;
    if (step.changesText && ui.freqText != nullptr) ui.freqText->setText(step.text);
    if (step.key != nullptr) writeKey(step.key, sgFrequency);
    // An unknown frequency is the instrument's to step; a known one goes to the panel as it is
    // (no row for it: the row is emptied, its Ok sends -1).
    if (step.changesText && panel != nullptr) panel->setFrequency(sgWaveform, sgFilterMode, sgFrequency);
    emit regionTouched(7);
    send(down ? config.freqDown : config.freqUp);
}

void GeneratorStrip::takePanelSettings(const SgSettings& settings) {
    sgSettings = settings;
    panelPending.raise();
}

bool GeneratorStrip::pollPanel() {
    if (!panelPending.takeClosed(panel)) return false;
    if (panel != nullptr && panel->isAccepted()) {
        const int32_t values[8] = {sgSettings.SG,     sgSettings.Status, sgSettings.Setup1,
                                   sgSettings.Setup2, sgSettings.Setup3, sgSettings.Setup4,
                                   sgSettings.Setup5, sgSettings.Setup6};
        sendLinkInts(config.mode, config.settingsCode, values, 8);
    }
    return true;
}

// ---- the instrument's reports -------------------------------------------------------------

void GeneratorStrip::setState(int waveform, int status, int filterMode, int frequency, int level) {
    // The pictures and lists hold seven waveforms and two states: anything else is kept out.
    if (sgIsWaveform(waveform))
        sgWaveform = waveform;
    else
        qDebug("generator waveform %d out of range, keeping %d", waveform, sgWaveform);
    setFrequencyKeysVisible(sgWaveform);
    setBackgroundPicture(ui.sg, tableEntry(sgWaveformIcons, sgWaveform));

    sgStatus = sgStatusOf(status);
    showStatus();
    emit statusReported(sgStatus);

    // A frequency or level outside its list is unknown: never an older one in its place.
    sgFilterMode = filterMode;
    sgFrequency = sgCheckedFrequency(sgWaveform, filterMode, frequency);
    sgLevel = sgCheckedLevel(sgWaveform, level);
    if (sgFrequency != frequency || sgLevel != level)
        qDebug("generator frequency %d and level %d taken as %d and %d", frequency, level, sgFrequency,
               sgLevel);

    if (config.stateTakesPanelRows && panel != nullptr) {
        takePanelFrequency();
        showFrequency();
    }
    showLevel();
    if (config.stateSetsPanelLevel && panel != nullptr) {
        // As it is: an unknown level, or one the panel's shown waveform has no row for, empties
        // the row, so that its Ok never sends an older, maybe louder one.
        panel->setLevel(sgLevel);
    }
}

void GeneratorStrip::showKeptState() {
    showLevel();
    if (ui.freqText == nullptr) return;
    // at() gives "" for an unknown index or one outside the list.
    ui.freqText->setText(
        QString::fromLatin1(frequencyListOf(sgWaveform, sgFilterMode, true).list.at(sgFrequency)));
}

void GeneratorStrip::setOn(bool on) {
    sgStatus = on ? 0 : 1;
    showStatus();
    if (config.statusWritesKey) writeKey("Status", sgStatus);
    if (panel != nullptr) panel->setStatusOff(sgStatus != 0);
    emit statusReported(sgStatus);
}

void GeneratorStrip::setFrequencyText(const QString& text) {
    if (config.freqTextSetsWidth)
        ui.freqText->setFixedWidth(ui.freqDown->isHidden() ? kFieldWide : kFieldNarrow);
    ui.freqText->setText(text);
}

void GeneratorStrip::applyDeviceSettings(const char* fields) {
    if (panel != nullptr && fields != nullptr) panel->applyDeviceSettings(fields);
}

void GeneratorStrip::setFrequencyKeysVisible(int waveform) {
    const bool keys = waveform != SgSweep;
    ui.freqDown->setVisible(keys);
    ui.freqUp->setVisible(keys);
    ui.freqText->setFixedWidth(keys ? kFieldNarrow : kFieldWide);
}

// ---- helpers ------------------------------------------------------------------------------

void GeneratorStrip::takePanelFrequency() {
    // The panel's rows know the frequency the user last chose; they stand for the reported
    // waveform only where they are of its kind and inside its list (Sine, Triangle, Square and
    // Polarity share the sixth-octave list, the noises the filter lists).
    const int shown = panel->shownWaveform();
    if (!sgIsWaveform(shown) || shown == SgSweep || sgWaveform == SgSweep) return;
    int mode = sgFilterMode;
    int index = sgFrequency;
    panel->getFrequency(&mode, &index);
    if (sgIsNoise(shown) != sgIsNoise(sgWaveform)) {
        qDebug("generator panel shows waveform %d, the instrument %d: keeping frequency %d", shown,
               sgWaveform, sgFrequency);
        return;
    }
    if (sgIsNoise(sgWaveform)) {
        if (!sgNoiseFilterModeList.contains(mode)) {
            qDebug("generator panel filter mode %d out of range: keeping %d", mode, sgFilterMode);
            return;
        }
        const SgNameList list = sgFilterFrequencyList(mode);
        if (list.count > 0 && !list.contains(index)) {
            qDebug("generator panel filter frequency %d out of range: keeping %d", index, sgFrequency);
            return;
        }
        sgFilterMode = mode;
        // Flat has no filter frequency: the reported index stays.
        if (list.count > 0) sgFrequency = index;
        return;
    }
    if (!frequencyListOf(sgWaveform, sgFilterMode, true).list.contains(index)) {
        qDebug("generator panel frequency %d outside the list of waveform %d: keeping %d", index, sgWaveform,
               sgFrequency);
        return;
    }
    sgFrequency = index;
}

void GeneratorStrip::showFrequency() {
    const bool noise = sgIsNoise(sgWaveform);
    if (noise && sgFilterMode != SgFilterFlat && sgFilterFrequencyList(sgFilterMode).count == 0)
        return; // no list and no name for that filter mode: the field stays as it is
    const bool flatNoise = noise && sgFilterMode == SgFilterFlat;
    const bool keys = sgWaveform != SgSweep && !flatNoise;
    ui.freqDown->setVisible(keys);
    ui.freqUp->setVisible(keys);
    ui.freqText->setFixedWidth(keys ? kFieldNarrow : kFieldWide);
    if (!keys) {
        ui.freqText->setText(flatNoise ? QStringLiteral("Flat") : QString());
        return;
    }
    const SgNameList list = frequencyListOf(sgWaveform, sgFilterMode, true).list;
    if (!list.contains(sgFrequency)) qDebug("generator frequency %d has no name", sgFrequency);
    ui.freqText->setText(QString::fromLatin1(list.at(sgFrequency)));
}

void GeneratorStrip::send(const StripCommand& command) {
    if (command.dataByte < 0)
        sendLinkCommand(config.mode, command.code);
    else
        sendLinkByte(config.mode, command.code, uint8_t(command.dataByte));
}

void GeneratorStrip::showLevel() {
    if (ui.levelText != nullptr)
        ui.levelText->setText(QString::fromLatin1(sgLevelTables[sgWaveform].at(sgLevel)));
}

void GeneratorStrip::showStatus() {
    if (config.muteIcons != nullptr) setBackgroundPicture(ui.mute, config.muteIcons[sgStatus != 0 ? 1 : 0]);
}

void GeneratorStrip::writeKey(const char* key, int value) {
    if (settings != nullptr) settings->setInt("SG", key, value);
}
