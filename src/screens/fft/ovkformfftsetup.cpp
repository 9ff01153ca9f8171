/*
 * Builds the FFT setup dialog from its form and passes its eight lists, their eight labels and the
 * Ok and Close keys to SpectrumSetupDialog, which runs them with kFftSetupTable.
 */
#include "screens/fft/ovkformfftsetup.h"

ovkFormFftSetup::ovkFormFftSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : SpectrumSetupDialog(parent, kFftSetupTable) {
    Q_UNUSED(flags);
    Q_UNUSED(settings);
    setupUi(this);
    attachForm({comboBoxInputSource, comboBoxUnit, comboBoxFreqRange, comboBoxWeighting, comboBoxResTime,
                comboBoxPeakHold, comboBoxFreqDetect, comboBoxSubSum},
               {labelInputSource, labelUnit, labelFreqRange, labelWeighting, labelResTime, labelPeakHold,
                labelFreqDetect, labelSubSum},
               pushButtonOk, pushButtonClose);
}
