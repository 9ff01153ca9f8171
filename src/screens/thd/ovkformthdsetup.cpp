/*
 * Builds the THD SETUP dialog from its form and hands the title, the input-source and unit rows
 * and the two keys to MeasureSetupDialog, which does the rest.
 */
#include "screens/thd/ovkformthdsetup.h"

#include "screens/thd/thdtables.h"

ovkFormThdSetup::ovkFormThdSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : MeasureSetupDialog(parent, settings, kThdSettingsPath) {
    Q_UNUSED(flags);
    setupUi(this);
    MeasureSetupForm form;
    form.title = labelSetup;
    form.titleText = "THD SETUP";
    form.inputLabel = labelInputSource;
    form.inputSource = comboBoxInputSource;
    form.unitLabel = labelUnit;
    form.unit = comboBoxUnit;
    form.ok = pushButtonOk;
    form.close = pushButtonClose;
    attachForm(form);
}
