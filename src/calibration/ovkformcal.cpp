/*
 * User calibration window. It builds its form and two frames, owns its settings file and hands all
 * of them to CalWindow. enterScreen resets the generator to a continuous 1 kHz sine at level 0,
 * turns it off, shows both channels and stops; it then reloads the file, loads the store and reads
 * both offsets.
 */
#include "calibration/ovkformcal.h"

#include "generator/ovkformsg.h"
#include "generator/sgtables.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"

#include <QPushButton>

namespace {

constexpr int kUserPromptPage = 0; // "Calibration Mic"
constexpr int kAloneHeight = 232;

} // namespace

ovkFormCal::ovkFormCal(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : CalWindow(parent, flags, topBar,
                {CalTableUser, kTrimLimit, kUserPromptPage, kAloneHeight,
                 settingsFileTable(SettingsFile::Cal).path}) {
    // The form must exist first, because the frames take its channel widgets as parents.
    ui.setupUi(this);
    frameCh1 = new ovkFrameCal(ui.widgetCh1, {}, 1, 2, 0, 320, 112);
    frameCh2 = new ovkFrameCal(ui.widgetCh2, {}, 2, 2, 0, 320, 112);
    // The file is opened on the same path that the generator panel is given as its settings name.
    settings = std::make_unique<IniFile>(settingsFileTable(SettingsFile::Cal).path);
    attach(calWindowWidgets(ui), frameCh1, frameCh2, settings.get());
}

ovkFormCal::~ovkFormCal() = default;

void ovkFormCal::initialize() {
    initializeCommon();
}

void ovkFormCal::enterScreen() {
    sgDialog->setWaveform(SgSine);
    waveform = SgSine;
    freqIndex = kSgSineOneKilohertz;
    sgDialog->setFrequency(SgSine, 0, freqIndex);
    setLevel(0);
    sgDialog->setGateTime(SgSine, kSgGateContinuous);
    sgDialog->getFrequency(&filterMode, &freqIndex);
    showFrequencyText();
    lockPanel();
    chShown[0] = chShown[1] = true;
    setSGOn(false);
    layoutChannels();
    setRunning(false);
    // What the steps above set in memory gives way to the file; the offsets come from it too.
    ini->reload();
    store->load(*ini);
    // Each frame reads its offset from the freshly loaded store.
    readOffset(1);
    readOffset(2);
    if (topBar.ret) topBar.ret->setStyleSheet(QString());
}

int ovkFormCal::reloadSettings() {
    return ini->reload();
}

double ovkFormCal::queryCalibration(const CalTableRow& row, double current) {
    frame(row.channel)->readCalibration(&current);
    return current;
}

// A single static shared by every instance of this class.
int& ovkFormCal::lastClipState() {
    static int last = -1;
    return last;
}
