/*
 * Builds the "SCOPE SETUP" dialog's form description from its widgets and hands it to attachForm.
 * The three rows follow the Row enum's order, so rowValue(RowMode) reads the third row.
 */
#include "screens/scope/ovkformscopesetup.h"

#include "screens/scope/scopetables.h"

ovkFormScopeSetup::ovkFormScopeSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : MeasureSetupDialog(parent, settings, kScopeSettingsPath) {
    // The flags are accepted but not used.
    Q_UNUSED(flags);
    setupUi(this);
    MeasureSetupForm form;
    form.title = labelSetup;
    form.titleText = "SCOPE SETUP";
    form.inputLabel = labelInputSource;
    form.inputSource = comboBoxInputSource;
    form.unitLabel = labelUnit;
    form.unit = comboBoxUnit;
    // The row order here must match RowResTime, RowTrigger and RowMode, which index these rows.
    form.rows = {
        {comboBoxResTime, labelResTime, "Response Time", "ResTime", measureChoices(scopeSetupResTimeNames)},
        {comboBoxTrigger, labelTrigger, "Trigger", "Trigger", measureChoices(scopeSetupTriggerNames)},
        {comboBoxMode, labelMode, "Mode", "Mode", measureChoices(scopeSetupModeNames)},
    };
    form.ok = pushButtonOk;
    form.close = pushButtonClose;
    attachForm(form);
}
