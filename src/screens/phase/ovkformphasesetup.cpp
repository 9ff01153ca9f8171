/*
 * Builds the phase setup dialog on MeasureSetupDialog: it fills a MeasureSetupForm with the title,
 * input source and unit widgets, one Response Time row stored under ResTime, and the Ok and Close
 * keys, then attaches the form.
 */
#include "screens/phase/ovkformphasesetup.h"

#include "screens/phase/phasecommands.h"

ovkFormPhaseSetup::ovkFormPhaseSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : MeasureSetupDialog(parent, settings, kPhaseSettingsPath) {
    Q_UNUSED(flags);
    setupUi(this);
    MeasureSetupForm form;
    form.title = labelSetup;
    form.titleText = "PHASE SETUP";
    form.inputLabel = labelInputSource;
    form.inputSource = comboBoxInputSource;
    form.unitLabel = labelUnit;
    form.unit = comboBoxUnit;
    form.rows = {
        {comboBoxResTime, labelResTime, "Response Time", "ResTime", measureChoices(phaseSetupResTimeNames)},
    };
    form.ok = pushButtonOk;
    form.close = pushButtonClose;
    attachForm(form);
}
