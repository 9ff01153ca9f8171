#include "screens/rta/ovkformrtasetup.h"

#include "widgets/sharedstyles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QScrollBar>

ovkFormRtaSetup::ovkFormRtaSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : ScreenDialog(parent) {
    Q_UNUSED(flags);
    Q_UNUSED(settings);
    initSharedResources();
    setupUi(this);
    populate();

    QLabel* const labels[kRtaSettingCount] = {labelInputSource, labelUnit,   labelResTime,
                                              labelWeighting,   labelOctave, labelPeakHold,
                                              labelFreqDetect,  labelSubSum};
    for (int s = 0; s < kRtaSettingCount; ++s)
        labels[s]->setText(QString::fromLatin1(rtaSettingLabels[s]));

    connect(pushButtonClose, &QPushButton::released, this, &ovkFormRtaSetup::ClearFocus);
    connect(pushButtonOk, &QPushButton::released, this, &ovkFormRtaSetup::ClearFocus);
    pushButtonOk->setIcon(QIcon(imagePath(QStringLiteral("278.bmp"))));
    pushButtonClose->setIcon(QIcon(imagePath(QStringLiteral("279.bmp"))));
    move(40, 64);
}

QComboBox* ovkFormRtaSetup::comboFor(int setting) const {
    QComboBox* const boxes[kRtaSettingCount] = {comboBoxInputSource, comboBoxUnit,   comboBoxResTime,
                                                comboBoxWeighting,   comboBoxOctave, comboBoxPeakHold,
                                                comboBoxFreqDetect,  comboBoxSubSum};
    return rtaIsSetting(setting) ? boxes[setting] : nullptr;
}

void ovkFormRtaSetup::populate() {
    for (int s = 0; s < kRtaSettingCount; ++s) {
        QComboBox* box = comboFor(s);
        box->setStyleSheet(comboNormalStyle);
        box->view()->verticalScrollBar()->setStyleSheet(scrollBarStyle);
        if (s == RtaUnit) continue; // filled for the input source when values are loaded
        for (int v = 0; v < rtaOptionCounts[s]; ++v)
            box->addItem(QString::fromLatin1(rtaOptionText(s, v)));
    }
    comboBoxInputSource->setMaxVisibleItems(7);
    comboBoxInputSource->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ovkFormRtaSetup::fillUnits(int inputSource) {
    comboBoxUnit->clear();
    const RtaUnitRange units = rtaUnitsFor(inputSource);
    for (int u = units.first; u < units.first + units.count; ++u)
        comboBoxUnit->addItem(QString::fromLatin1(rtaOptionText(RtaUnit, u)), u);
    comboBoxUnit->setCurrentIndex(0);
}

void ovkFormRtaSetup::loadValues(int InputSource, int Unit, int ResTime, int Weighting, int Octave,
                                 int PeakHold, int FreqDetect, int SubSum) {
    RtaSetup setup;
    const int values[kRtaSettingCount] = {InputSource, Unit,     ResTime,    Weighting,
                                          Octave,      PeakHold, FreqDetect, SubSum};
    for (int s = 0; s < kRtaSettingCount; ++s)
        setup[s] = values[s];
    loadValues(setup);
}

void ovkFormRtaSetup::loadValues(const RtaSetup& setup) {
    loaded = setup;
    // A row number is the value; one outside the list selects nothing (-1).
    auto rowOf = [&](int s) { return rtaOptionValid(s, setup[s]) ? setup[s] : -1; };
    comboBoxInputSource->setCurrentIndex(rowOf(RtaInputSource));
    fillUnits(comboBoxInputSource->currentIndex());
    const RtaUnitRange units = rtaUnitsFor(comboBoxInputSource->currentIndex());
    comboBoxUnit->setCurrentIndex(units.contains(setup[RtaUnit]) ? setup[RtaUnit] - units.first : -1);
    for (int s = RtaResTime; s < kRtaSettingCount; ++s)
        comboFor(s)->setCurrentIndex(rowOf(s));
}

RtaSetup ovkFormRtaSetup::chosenValues() const {
    RtaSetup chosen = loaded;
    for (int s = 0; s < kRtaSettingCount; ++s) {
        const QComboBox* box = comboFor(s);
        if (box->currentIndex() < 0) continue; // nothing chosen: the loaded value stands
        chosen[s] = s == RtaUnit ? box->currentData().toInt() : box->currentIndex();
    }
    return chosen;
}

void ovkFormRtaSetup::setCombosEnabled(bool on) {
    for (int s = 0; s < kRtaSettingCount; ++s)
        comboFor(s)->setEnabled(on);
}

void ovkFormRtaSetup::inputSourceChanged() {
    // Whatever row the signal names, the Unit list follows the row shown.
    fillUnits(comboBoxInputSource->currentIndex());
    activityNotice();
}

void ovkFormRtaSetup::on_pushButtonOk_released() {
    const RtaSetup v = chosenValues();
    emit setSettting(v[RtaInputSource], v[RtaUnit], v[RtaResTime], v[RtaWeighting], v[RtaOctave],
                     v[RtaPeakHold], v[RtaFreqDetect], v[RtaSubSum]);
    acceptAndHide();
}

void ovkFormRtaSetup::on_pushButtonClose_released() {
    reject();
}

void ovkFormRtaSetup::ClearFocus() {
    pushButtonClose->clearFocus();
    pushButtonOk->clearFocus();
}

void ovkFormRtaSetup::showEvent(QShowEvent* e) {
    ScreenDialog::showEvent(e);
    ClearFocus();
}
