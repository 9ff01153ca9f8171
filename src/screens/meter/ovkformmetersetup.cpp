/*
 * Fills the shared setup dialog with the meter's form: setupUi builds the widgets, which are
 * gathered into a MeasureSetupForm and handed to attachForm.
 */
#include "screens/meter/ovkformmetersetup.h"

#include "screens/meter/metertables.h"

ovkFormMeterSetup::ovkFormMeterSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : MeasureSetupDialog(parent, settings, kMeterSettingsPath) {
    Q_UNUSED(flags);
    setupUi(this);
    MeasureSetupForm form;
    form.title = labelSetup;
    form.titleText = "METER SETUP";
    form.inputLabel = labelInputSource;
    form.inputSource = comboBoxInputSource;
    form.unitLabel = labelUnit;
    form.unit = comboBoxUnit;
    // The rows must follow Row's order (ResTime, Weighting, PeakHoldTime), because
    // applySetupResult reads them by those indexes. Each row pairs a combo box and label with its
    // title, its settings key and its choice names.
    form.rows = {
        {comboBoxResTime, labelResTime, "Response Time", "ResTime", measureChoices(meterSetupResTimeNames)},
        {comboBoxWeighting, labelWeighting, "Weighting", "Weighting",
         measureChoices(meterSetupWeightingNames)},
        {comboBoxPeakHoldTime, labelPeakHoldTime, "Peak Hold Time", "PeakHoldTime",
         measureChoices(meterSetupPeakHoldTimeNames)},
    };
    form.ok = pushButtonOk;
    form.close = pushButtonClose;
    form.unitHighlightIsActivity = false;
    attachForm(form);
}
