/*
 * A dialog that shows and edits the five RT60 settings as combo boxes. setValues loads the rows,
 * building the unit list from the chosen input source and the band list from the chosen filter
 * mode. The highlighted and activated slots rebuild those dependent lists while the user moves
 * through the popups. Ok reads the rows through chosenValues, writes them into the Setup section
 * of the settings store and saves it; Close rejects. Every per-setting loop here uses the comboFor
 * order: input source, unit, filter mode, band, trigger.
 */
#include "screens/rt60/ovkformrt60setup.h"

#include "screens/common/spectrumscale.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDebug>
#include <QIcon>
#include <QScrollBar>

#include <iterator>

namespace {

// Adds each string of a fixed C array as one item, in array order; N comes from the array, so no
// count is passed.
template <std::size_t N> void fill(QComboBox* box, const char* const (&items)[N]) {
    for (const char* item : items)
        box->addItem(QString::fromLatin1(item));
}

} // namespace

ovkFormRt60Setup::ovkFormRt60Setup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : ScreenDialog(parent), iniFile(settings) {
    Q_UNUSED(flags);
    initSharedResources();
    setupUi(this);
    // Styles each combo box and the scroll bar of its popup list alike.
    for (int s = 0; s < kRt60SettingCount; ++s) {
        QComboBox* box = comboFor(s);
        box->setStyleSheet(comboNormalStyle);
        box->view()->verticalScrollBar()->setStyleSheet(scrollBarStyle);
    }
    // The unit list is not filled here; fillUnits builds it once setValues knows the input source.
    fill(comboBoxInputSource, rt60InputSourceNames);
    fill(comboBoxFilterMode, rt60FilterModeItems);
    fill(comboBoxFilterFreq, rt60OctaveBands);
    fill(comboBoxTrigger, rt60TriggerNames);

    labelSetup->setText(QStringLiteral("RT60 SETUP"));
    // Listed in the same order as comboFor, so label s sits beside combo box s.
    QLabel* const labels[kRt60SettingCount] = {labelInputSource, labelUnit, labelFilterMode, labelFilterFreq,
                                               labelTrigger};
    for (int s = 0; s < kRt60SettingCount; ++s)
        labels[s]->setText(QString::fromLatin1(rt60SettingLabels[s]));

    // Both buttons drop their focus on release, so neither keeps a focus frame once the dialog is
    // used again.
    connect(pushButtonClose, &QPushButton::released, this, &ovkFormRt60Setup::ClearFocus);
    connect(pushButtonOk, &QPushButton::released, this, &ovkFormRt60Setup::ClearFocus);
    pushButtonOk->setIcon(QIcon(imagePath(QStringLiteral("278.bmp"))));
    pushButtonClose->setIcon(QIcon(imagePath(QStringLiteral("279.bmp"))));
    pushButtonOk->setFlat(true);
    move(40, 64);
}

QComboBox* ovkFormRt60Setup::comboFor(int setting) const {
    QComboBox* const boxes[kRt60SettingCount] = {comboBoxInputSource, comboBoxUnit, comboBoxFilterMode,
                                                 comboBoxFilterFreq, comboBoxTrigger};
    // Returns null for a setting outside 0..kRt60SettingCount-1.
    return setting >= 0 && setting < kRt60SettingCount ? boxes[setting] : nullptr;
}

void ovkFormRt60Setup::fillUnits(int inputSource) {
    comboBoxUnit->clear();
    const Rt60UnitList units = rt60UnitsFor(inputSource);
    // Each item carries its unit code as data, from units.first to units.first + count - 1; Ok
    // stores that code rather than the row.
    for (int u = units.first; u < units.first + units.count; ++u)
        comboBoxUnit->addItem(unitNames[u], u);
    comboBoxUnit->setCurrentIndex(0);
}

void ovkFormRt60Setup::fillBands(bool octave) {
    comboBoxFilterFreq->clear();
    if (octave) fill(comboBoxFilterFreq, rt60OctaveBands);
    // The label turns grey whenever the band list is left empty, which is every mode but one
    // octave.
    QPalette palette = labelFilterFreq->palette();
    palette.setColor(labelFilterFreq->foregroundRole(), octave ? Qt::black : Qt::gray);
    labelFilterFreq->setPalette(palette);
}

void ovkFormRt60Setup::setValues(int inputSource, int unit, int filterMode, int filterFreq, int trigger) {
    // A value without a row selects nothing (-1).
    auto row = [](int setting, int value) { return rt60OptionValid(setting, value) ? value : -1; };
    comboBoxInputSource->setCurrentIndex(row(Rt60InputSource, inputSource));
    fillUnits(comboBoxInputSource->currentIndex());
    // The unit of row 0 is left as fillUnits chose it. Other sources take a stored unit only when
    // the settings file holds a Unit key: codes 1..3 map to rows 0..2 (unit 2 selects row 1), and
    // any other code selects nothing.
    if (comboBoxInputSource->currentIndex() != 0) {
        char stored[kIniTextSize];
        if (iniFile != nullptr && iniFile->getValue("Setup", "Unit", stored) != -1)
            comboBoxUnit->setCurrentIndex(unit >= 1 && unit <= 3 ? unit - 1 : -1);
    }
    comboBoxFilterMode->setCurrentIndex(row(Rt60FilterMode, filterMode));
    // The band list is built for the mode first, so that a one-octave setup always has a band.
    const bool octave = comboBoxFilterMode->currentIndex() == kRt60OctaveMode;
    fillBands(octave);
    // A filterFreq that rt60Band rejects falls back to the first band.
    if (octave) comboBoxFilterFreq->setCurrentIndex(rt60Band(filterFreq) >= 0 ? filterFreq : 0);
    comboBoxTrigger->setCurrentIndex(row(Rt60Trigger, trigger));
}

Rt60Setup ovkFormRt60Setup::chosenValues() const {
    Rt60Setup v;
    v[Rt60InputSource] = comboBoxInputSource->currentIndex();
    // Mic in (row 0) keeps its row. Other sources add 1, so row 0 gives 1, and no selection (-1)
    // gives 0.
    v[Rt60Unit] = comboBoxUnit->currentIndex() + (v[Rt60InputSource] != 0 ? 1 : 0);
    v[Rt60FilterMode] = comboBoxFilterMode->currentIndex();
    v[Rt60FilterFreq] = comboBoxFilterFreq->currentIndex();
    v[Rt60Trigger] = comboBoxTrigger->currentIndex();
    return v;
}

void ovkFormRt60Setup::setCombosEnabled(bool on) {
    // Kept for combosEnabled, which reports the last value set here.
    combosOn = on;
    for (int s = 0; s < kRt60SettingCount; ++s)
        comboFor(s)->setEnabled(on);
}

void ovkFormRt60Setup::inputSourceChanged() {
    // Whatever row the signal names, the unit list follows the row shown.
    fillUnits(comboBoxInputSource->currentIndex());
    activityNotice();
}

void ovkFormRt60Setup::on_comboBoxFilterMode_highlighted(int index) {
    // Unlike the input source, this uses the highlighted row, so the band list follows the row
    // under the pointer before it is chosen.
    fillBands(index == kRt60OctaveMode);
    activityNotice();
}

void ovkFormRt60Setup::on_pushButtonOk_released() {
    if (iniFile != nullptr) {
        const Rt60Setup v = chosenValues();
        // The unit is stored as the code of the item shown (0 when none is).
        iniFile->setInt("Setup", "InputSource", v[Rt60InputSource]);
        // With no unit selected, currentData is an empty QVariant and toInt gives 0.
        iniFile->setInt("Setup", "Unit", comboBoxUnit->currentData().toInt());
        iniFile->setInt("Setup", "FilterMode", v[Rt60FilterMode]);
        iniFile->setInt("Setup", "FilterFreq", v[Rt60FilterFreq]);
        iniFile->setInt("Setup", "Trigger", v[Rt60Trigger]);
        // A failed save is only logged; the dialog still closes.
        if (iniFile->save() != 1) qDebug("RT60 setup: the settings file was not written");
    }
    acceptAndHide();
}

void ovkFormRt60Setup::on_pushButtonClose_released() {
    reject();
}

void ovkFormRt60Setup::ClearFocus() {
    pushButtonClose->clearFocus();
    pushButtonOk->clearFocus();
}

void ovkFormRt60Setup::showEvent(QShowEvent* e) {
    ScreenDialog::showEvent(e);
    // Runs after the base class so that no button appears focused on each showing.
    ClearFocus();
}
