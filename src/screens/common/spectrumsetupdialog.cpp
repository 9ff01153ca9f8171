/*
 * Wires a screen's eight lists to its setup table and moves values between the window and those
 * lists. attachForm must run first, since every other method indexes combos. It fills each list
 * except Unit with one row per option, carrying the value as item data. loadValues then fills Unit
 * for the input source before selecting values, and chosenValues reads the item data back, falling
 * back to the loaded values for lists without a selection.
 */
#include "screens/common/spectrumsetupdialog.h"

#include "widgets/sharedstyles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

SpectrumSetupDialog::SpectrumSetupDialog(QWidget* parent, const SetupTable& table)
    : ScreenDialog(parent), table(table) {
    initSharedResources();
}

void SpectrumSetupDialog::attachForm(const std::array<QComboBox*, kSetupSettingCount>& lists,
                                     const std::array<QLabel*, kSetupSettingCount>& labels, QPushButton* ok,
                                     QPushButton* close) {
    combos = lists;
    okKey = ok;
    closeKey = close;
    for (int s = 0; s < kSetupSettingCount; ++s) {
        QComboBox* box = combos[s];
        box->setStyleSheet(comboNormalStyle);
        box->view()->verticalScrollBar()->setStyleSheet(scrollBarStyle);
        labels[s]->setText(QString::fromLatin1(table[s].label));
        // Moving through a list or choosing in it tells the main window that the user is busy.
        const bool source = s == table.inputSource;
        // Both highlighting and choosing a row count as activity; the input source list also
        // refills the Unit list each time.
        for (auto signal : {&QComboBox::highlighted, &QComboBox::activated}) {
            if (source)
                connect(box, signal, this, &SpectrumSetupDialog::inputSourceChanged);
            else
                connect(box, signal, this, &SpectrumSetupDialog::activityNotice);
        }
        if (s == table.unit) continue; // filled for the input source when values are loaded
        const bool reversed = s == table.reversedSetting;
        for (int row = 0; row < table[s].count; ++row) {
            // In the reversed setting the rows run from the last value down to 0, so row 0 of a
            // four-choice list holds value 3; the item data keeps the value whatever the row.
            const int v = reversed ? table[s].count - 1 - row : row;
            box->addItem(QString::fromLatin1(table[s].texts[v]), v);
        }
    }
    QComboBox* source = combos[table.inputSource];
    source->setMaxVisibleItems(7);
    source->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(closeKey, &QPushButton::released, this, &SpectrumSetupDialog::ClearFocus);
    connect(okKey, &QPushButton::released, this, &SpectrumSetupDialog::ClearFocus);
    okKey->setIcon(QIcon(imagePath(QStringLiteral("278.bmp"))));
    closeKey->setIcon(QIcon(imagePath(QStringLiteral("279.bmp"))));
    move(40, 64);
}

QComboBox* SpectrumSetupDialog::comboFor(int setting) const {
    return setupIsSetting(setting) ? combos[setting] : nullptr;
}

void SpectrumSetupDialog::fillUnits(int inputSource) {
    QComboBox* box = combos[table.unit];
    box->clear();
    const UnitRange units = unitsFor(inputSource);
    // Only this source's unit range is listed, so row 0 holds the range's first unit, not unit 0.
    for (int u = units.first; u < units.first + units.count; ++u)
        box->addItem(QString::fromLatin1(setupOptionText(table, table.unit, u)), u);
    box->setCurrentIndex(0);
}

void SpectrumSetupDialog::selectValue(int setting, int value) {
    // The row holding the value; a value without one selects nothing (-1).
    combos[setting]->setCurrentIndex(combos[setting]->findData(value));
}

void SpectrumSetupDialog::loadValues(const SetupValues& values) {
    loaded = values;
    selectValue(table.inputSource, values[table.inputSource]);
    // The input source is taken from the row shown, not from the loaded value; with no matching
    // row this is -1.
    const int source = combos[table.inputSource]->currentIndex();
    fillUnits(source);
    // An input source of one unit (Mic in: dB SPL) shows it whatever unit the window held.
    const bool oneUnit = unitsFor(source).count == 1;
    for (int s = 0; s < kSetupSettingCount; ++s)
        if (s != table.inputSource && !(s == table.unit && oneUnit)) selectValue(s, values[s]);
}

void SpectrumSetupDialog::loadValues(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
    loadValues(SetupValues{{v0, v1, v2, v3, v4, v5, v6, v7}});
}

SetupValues SpectrumSetupDialog::chosenValues() const {
    SetupValues chosen = loaded;
    for (int s = 0; s < kSetupSettingCount; ++s) {
        const QComboBox* box = combos[s];
        if (box->currentIndex() < 0) continue; // nothing chosen: the loaded value stands
        chosen[s] = box->currentData().toInt();
    }
    return chosen;
}

void SpectrumSetupDialog::setCombosEnabled(bool on) {
    enabled = on;
    for (QComboBox* box : combos)
        box->setEnabled(on);
}

void SpectrumSetupDialog::inputSourceChanged() {
    // Whatever row the signal names, the Unit list follows the row shown.
    fillUnits(combos[table.inputSource]->currentIndex());
    activityNotice();
}

void SpectrumSetupDialog::on_pushButtonOk_released() {
    // okChosen runs while the lists still hold the choices, before the dialog hides.
    okChosen();
    acceptAndHide();
}

void SpectrumSetupDialog::on_pushButtonClose_released() {
    reject();
}

void SpectrumSetupDialog::ClearFocus() {
    if (closeKey != nullptr) closeKey->clearFocus();
    if (okKey != nullptr) okKey->clearFocus();
}

void SpectrumSetupDialog::showEvent(QShowEvent* e) {
    ScreenDialog::showEvent(e);
    // Focus is cleared after the base show, so neither key holds focus when the dialog appears.
    ClearFocus();
}
