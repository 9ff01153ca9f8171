/*
 * Builds the polarity setup dialog. It gathers its widgets into a MeasureSetupForm, with one extra
 * row for the response time under the key "ResTime", and hands the form to MeasureSetupDialog.
 */
#include "screens/polarity/ovkformpolaritysetup.h"

#include "screens/polarity/polaritytables.h"

ovkFormPolaritySetup::ovkFormPolaritySetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : MeasureSetupDialog(parent, settings, kPolaritySettingsPath) {
    Q_UNUSED(flags);
    setupUi(this);
    MeasureSetupForm form;
    form.title = labelSetup;
    form.titleText = "POLARITY SETUP";
    form.inputLabel = labelInputSource;
    form.inputSource = comboBoxInputSource;
    form.unitLabel = labelUnit;
    form.unit = comboBoxUnit;
    form.rows = {
        {comboBoxResTime, labelResTime, "Response Time", "ResTime", measureChoices(polarityResTimeNames)},
    };
    form.ok = pushButtonOk;
    form.close = pushButtonClose;
    form.unitFollowsChangesOnly = true;
    // This must come after setupUi, because the form's pointers are the widgets that setupUi
    // creates.
    attachForm(form);
}
