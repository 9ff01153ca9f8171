/*
 * Shared part of the measurement setup dialogs. attachForm styles and fills a derived dialog's
 * combo boxes, wires them to the activity notice and Ok/Close, then loads "[Setup]". loadSettings
 * and showChoices select stored or given values, and they rebuild the unit list for the current
 * input source first so a unit is matched against the right list. The getters turn box indices
 * back into stored values, which saveSettings writes on Ok.
 */
#include "screens/measure/measuresetupdialog.h"

#include "screens/measure/measuresettings.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr char kSetupSection[] = "Setup";

void styleBox(QComboBox* box) {
    box->setStyleSheet(comboNormalStyle);
    box->view()->verticalScrollBar()->setStyleSheet(scrollBarStyle);
}

// A missing box, or one with no current item (index -1), reads as 0, the same as its first item.
int indexOrFirst(const QComboBox* box) {
    return box != nullptr && box->currentIndex() > 0 ? box->currentIndex() : 0;
}

} // namespace

MeasureSetupDialog::MeasureSetupDialog(QWidget* parent, IniFile* settings, const char* settingsPath)
    : ScreenDialog(parent), settings(settings), settingsPath(settingsPath) {
    initSharedResources();
}

void MeasureSetupDialog::attachForm(const MeasureSetupForm& widgets) {
    form = widgets;
    styleBox(form.inputSource);
    styleBox(form.unit);
    for (const MeasureSetupRow& row : form.rows)
        styleBox(row.box);
    // Items are added before loadSettings runs at the end, so its selections land on filled lists.
    for (const char* name : meterSetupInputSourceNames)
        form.inputSource->addItem(QString::fromLatin1(name));
    for (const MeasureSetupRow& row : form.rows)
        for (int i = 0; i < row.choices.count; ++i)
            row.box->addItem(QString::fromLatin1(row.choices.names[i]));

    if (form.title != nullptr) form.title->setText(QString::fromLatin1(form.titleText));
    form.inputLabel->setText(QStringLiteral("Input Source"));
    form.unitLabel->setText(QStringLiteral("Unit"));
    for (const MeasureSetupRow& row : form.rows)
        if (row.label != nullptr) row.label->setText(QString::fromLatin1(row.caption));

    // Whatever item the signal names, the unit list follows the input source the list shows.
    auto inputTouched = [this](int) {
        // With unitFollowsChangesOnly, moving over the same input source keeps the chosen unit.
        // Otherwise every highlight or activation rebuilds the list and resets the unit to its
        // first item.
        if (!form.unitFollowsChangesOnly || inputSource() != unitListSource) fillUnitList();
        activityNotice();
    };
    connect(form.inputSource, &QComboBox::highlighted, this, inputTouched);
    connect(form.inputSource, &QComboBox::activated, this, inputTouched);
    connect(form.unit, &QComboBox::activated, this, [this](int) { activityNotice(); });
    if (form.unitHighlightIsActivity)
        connect(form.unit, &QComboBox::highlighted, this, [this](int) { activityNotice(); });
    for (const MeasureSetupRow& row : form.rows) {
        connect(row.box, &QComboBox::highlighted, this, [this](int) { activityNotice(); });
        connect(row.box, &QComboBox::activated, this, [this](int) { activityNotice(); });
    }
    // Qt calls these in connection order, so Ok saves and hides before ClearFocus drops both
    // buttons' focus.
    connect(form.ok, &QPushButton::released, this, &MeasureSetupDialog::okReleased);
    connect(form.close, &QPushButton::released, this, &MeasureSetupDialog::reject);
    connect(form.ok, &QPushButton::released, this, &MeasureSetupDialog::ClearFocus);
    connect(form.close, &QPushButton::released, this, &MeasureSetupDialog::ClearFocus);
    setBackgroundPicture(form.ok, QStringLiteral("278.bmp"));
    form.ok->setFlat(true); // not every form makes it flat
    setBackgroundPicture(form.close, QStringLiteral("279.bmp"));

    loadSettings();
    move(40, 64);
}

bool MeasureSetupDialog::storedValue(const char* key, int* value) const {
    char text[kIniTextSize];
    if (settings == nullptr || settings->getValue(kSetupSection, key, text) != 1) return false;
    bool ok = false;
    // Spaces around the number are stripped first: " 2 " gives 2, while "abc" gives -1, which
    // selectOrFirst then refuses.
    const int v = QByteArray(text).trimmed().toInt(&ok, 10);
    *value = ok ? v : -1;
    return true;
}

void MeasureSetupDialog::selectOrFirst(QComboBox* box, int value, const char* key) {
    // For example, value 5 in a box of 3 items, or -1 from an unreadable text, is traced and index
    // 0 is selected.
    if (value < 0 || value >= box->count()) {
        qDebug("[Setup] %s=%d is not one of its %d choices: the first is shown", key, value,
               int(box->count()));
        value = 0;
    }
    box->setCurrentIndex(value);
}

void MeasureSetupDialog::loadSettings() {
    int value = 0;
    if (storedValue("InputSource", &value)) selectOrFirst(form.inputSource, value, "InputSource");
    // The list is rebuilt for the source just selected before a unit is applied. A missing
    // InputSource key still refills it for whatever the box shows.
    fillUnitList();
    if (inputSource() != 0 && storedValue("Unit", &value)) {
        const MeasureUnitRange units = measureUnitsFor(inputSource());
        // A unit number becomes a list index by subtracting the range's first. With line input,
        // Unit=2 (dBV) selects item 1, and Unit=0 lies outside 1..3, so it gives -1 and the first
        // item, dBu.
        selectOrFirst(form.unit, units.contains(value) ? value - units.first : -1, "Unit");
    }
    for (const MeasureSetupRow& row : form.rows)
        if (storedValue(row.key, &value)) selectOrFirst(row.box, value, row.key);
}

void MeasureSetupDialog::showChoices(int source, int unit, const QList<int>& rows) {
    selectOrFirst(form.inputSource, source, "InputSource");
    fillUnitList();
    const MeasureUnitRange units = measureUnitsFor(inputSource());
    if (inputSource() != 0) selectOrFirst(form.unit, units.contains(unit) ? unit - units.first : -1, "Unit");
    // Surplus entries in `rows` are ignored, and rows without an entry keep their selection.
    for (int r = 0; r < rowCount() && r < rows.size(); ++r)
        selectOrFirst(form.rows[r].box, rows[r], form.rows[r].key);
}

// unitListSource is recorded first so inputTouched can tell whether the source changed. Each item
// carries its unit number as data.
void MeasureSetupDialog::fillUnitList() {
    unitListSource = inputSource();
    form.unit->clear();
    const MeasureUnitRange units = measureUnitsFor(inputSource());
    for (int u = units.first; u < units.first + units.count; ++u)
        form.unit->addItem(QString::fromLatin1(meterSetupUnitNames[u]), u);
    form.unit->setCurrentIndex(0);
}

int MeasureSetupDialog::inputSource() const {
    return indexOrFirst(form.inputSource);
}

int MeasureSetupDialog::unit() const {
    // For example, line input (first 1) with item 2 selected gives 3, Volt; the microphone gives
    // 0.
    return measureUnitsFor(inputSource()).first + indexOrFirst(form.unit);
}

int MeasureSetupDialog::rowValue(int row) const {
    return indexOrFirst(rowBox(row));
}

QComboBox* MeasureSetupDialog::rowBox(int row) const {
    return row >= 0 && row < form.rows.size() ? form.rows[row].box : nullptr;
}

int MeasureSetupDialog::saveSettings() {
    if (settings == nullptr) return -1;
    settings->setInt(kSetupSection, "InputSource", inputSource());
    // Unit is written with the microphone too, as 0; loadSettings does not read it back then.
    settings->setInt(kSetupSection, "Unit", unit());
    for (int r = 0; r < rowCount(); ++r)
        settings->setInt(kSetupSection, form.rows[r].key, rowValue(r));
    // The choices stay in the store even when the save fails; the return value only tells 1 or -1.
    return saveMeasureSettings(*settings, settingsPath);
}

void MeasureSetupDialog::okReleased() {
    saveSettings();
    acceptAndHide();
}

void MeasureSetupDialog::ClearFocus() {
    form.ok->clearFocus();
    form.close->clearFocus();
}

// Focus is cleared after the base class shows the dialog, so neither button starts out focused.
void MeasureSetupDialog::showEvent(QShowEvent* e) {
    ScreenDialog::showEvent(e);
    ClearFocus();
}
