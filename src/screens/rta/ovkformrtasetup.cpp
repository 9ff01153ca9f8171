/*
 * Connects the RTA setup dialog's eight lists and their labels to the shared spectrum setup
 * dialog. When Ok is chosen, it reads the chosen values once and emits all eight through
 * setSettting in the signal's parameter order.
 */
#include "screens/rta/ovkformrtasetup.h"

ovkFormRtaSetup::ovkFormRtaSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : SpectrumSetupDialog(parent, kRtaSetupTable) {
    Q_UNUSED(flags);
    Q_UNUSED(settings);
    setupUi(this);
    // The lists and the labels are passed in matching order, with Ok and Close after them.
    attachForm({comboBoxInputSource, comboBoxUnit, comboBoxResTime, comboBoxWeighting, comboBoxOctave,
                comboBoxPeakHold, comboBoxFreqDetect, comboBoxSubSum},
               {labelInputSource, labelUnit, labelResTime, labelWeighting, labelOctave, labelPeakHold,
                labelFreqDetect, labelSubSum},
               pushButtonOk, pushButtonClose);
}

void ovkFormRtaSetup::okChosen() {
    const RtaSetup v = chosenValues();
    emit setSettting(v[RtaInputSource], v[RtaUnit], v[RtaResTime], v[RtaWeighting], v[RtaOctave],
                     v[RtaPeakHold], v[RtaFreqDetect], v[RtaSubSum]);
}
