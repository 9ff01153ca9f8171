/*
 * Runs the signal generator settings panel. A six-row model decides each row's list, selection,
 * enabled state, style, caption and visibility for the current waveform. syncRows copies the model
 * onto the boxes and labels, with syncing set so their signals don't feed back. Stored
 * per-waveform values come from the "[SG]" keys and the instrument's report, and the owner's
 * setters write rows back as keys. Ok emits the boxes' indexes, while the keypad moves a highlight
 * over visible, enabled controls.
 */
#include "generator/ovkformsg.h"

#include "widgets/sharedstyles.h"
#include "settings/inifile.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString& rowStyleSheet(SgRowStyle style) {
    return style == SgRowStyle::Locked ? comboLockedStyle : comboNormalStyle;
}

// Key codes left out here move nothing in handleKey: next stays equal to at, so it returns without
// change.
enum KeypadKey { KeyUp = 0, KeyDown = 1, KeyLeft = 2, KeyRight = 3, KeyEnter = 8 };

} // namespace

ovkFormSG::ovkFormSG(QWidget* parent, Qt::WindowFlags flags, const char* name, IniFile* settings)
    : ScreenDialog(parent), settingsStore(settings), sgStoredRows(sgStartRows()) {
    Q_UNUSED(flags);
    initSharedResources();
    setupUi(this);

    // rowBoxes and rowLabels are indexed by row, 0 to 5, the same index the row model uses.
    QComboBox* const boxes[kSgRows] = {comboBox1, comboBox2, comboBox3, comboBox4, comboBox5, comboBox6};
    QLabel* const labels[kSgRows] = {label1, label2, label3, label4, label5, label6};
    for (int r = 0; r < kSgRows; ++r) {
        rowBoxes[r] = boxes[r];
        rowLabels[r] = labels[r];
        // The user's choice in a row goes into the row model, which Ok and the keys read back.
        connect(boxes[r], &QComboBox::currentIndexChanged, this, [this, r](int index) {
            // syncing is true while syncRows sets the boxes, so only changes the user makes reach
            // the model.
            if (!syncing) rows.setCurrent(r, index);
        });
    }

    comboBoxSG->setStyleSheet(comboHighlightStyle);
    comboBoxStatus->setStyleSheet(comboNormalStyle);
    for (QComboBox* box : boxes)
        box->setStyleSheet(comboNormalStyle);
    for (QComboBox* box : findChildren<QComboBox*>())
        box->view()->verticalScrollBar()->setStyleSheet(scrollBarStyle);

    connect(pushButtonClose, &QPushButton::released, this, &ovkFormSG::ClearFocus);
    connect(pushButtonOk, &QPushButton::released, this, &ovkFormSG::ClearFocus);
    pushButtonOk->setIcon(QIcon(imagePath(QStringLiteral("278.bmp"))));
    pushButtonClose->setIcon(QIcon(imagePath(QStringLiteral("279.bmp"))));

    {
        // Signals are blocked because setupUi has already connected
        // on_comboBoxSG_currentIndexChanged. That slot would show rows and send a notice before
        // the stored rows are loaded.
        const QSignalBlocker block(comboBoxSG);
        fillWaveformList();
    }
    for (const char* status : sgStatusNames)
        comboBoxStatus->addItem(QString::fromLatin1(status));

    loadStoredRows();
    if (name != nullptr &&
        QString::fromLatin1(name).contains(QLatin1String("Polarity"), Qt::CaseInsensitive)) {
        // The Polarity window's generator only ever plays the polarity test signal.
        {
            const QSignalBlocker block(comboBoxSG);
            comboBoxSG->setCurrentIndex(SgPolarity);
        }
        comboBoxSG->setEnabled(false);
        comboBoxSG->setStyleSheet(comboLockedStyle);
        currentWaveform = SgPolarity;
        activityNotice();
    }
    // Rows from the start: Ok before the instrument's first report must not send empty rows.
    showRows(currentWaveform);
    move(40, 71);
}

// ---- taking over the instrument's state ---------------------------------------------------

void ovkFormSG::applyDeviceSettings(const char* data) {
    if (data == nullptr) return;
    applyDeviceSettings(SgDeviceSettings::fromBytes(data));
}

void ovkFormSG::applyDeviceSettings(const SgDeviceSettings& record) {
    // An unreadable waveform or status goes in as -1. selectWaveform then keeps currentWaveform
    // and leaves the status list without a selection.
    sgStoredRows = sgRowsFromRecord(record.rowValues(), record.rowsReadable());
    selectWaveform(record.readable[0] ? record.waveform() : -1, record.readable[1] ? record.status() : -1);
}

void ovkFormSG::selectWaveform(int waveform, int status) {
    if (!sgIsWaveform(waveform)) {
        qDebug("generator waveform %d out of range, keeping %d", waveform, currentWaveform);
        waveform = currentWaveform;
    }
    {
        const QSignalBlocker block(comboBoxSG);
        fillWaveformList();
        // Lookups go by name, since factory mode lists only three waveforms. There, asking for
        // Square finds no entry and falls back to the current waveform's entry, or to entry 0.
        int entry = comboBoxSG->findText(sgWaveformNames[waveform]);
        if (entry < 0) {
            qDebug("generator waveform %d is not offered in mode %d", waveform, dialogMode);
            entry = qMax(0, comboBoxSG->findText(tableEntry(sgWaveformNames, currentWaveform)));
        }
        comboBoxSG->setCurrentIndex(entry);
    }
    // Any status but On and Off leaves the list without a selection: the panel reports Off,
    // and Ok sends -1 rather than a status the instrument did not report.
    if (status != 0 && status != 1) qDebug("generator status %d out of range: no selection", status);
    comboBoxStatus->setCurrentIndex(status == 0 || status == 1 ? status : -1);
    // currentWaveform is read back from the entry actually chosen, so a fallback decides which
    // rows show.
    currentWaveform = waveformIndexOf(comboBoxSG->currentText());
    showRows(currentWaveform);
    // The waveform list was filled anew: a change of waveform, made here rather than by the user.
    activityNotice();
}

void ovkFormSG::fillWaveformList() {
    // clear() resets the selection; both callers block the list's signals around this call.
    comboBoxSG->clear();
    if (dialogMode == kSgDialogModeFactory) {
        for (int w : {SgSine, SgPinkNoise, SgWhiteNoise})
            comboBoxSG->addItem(sgWaveformNames[w]);
    } else {
        for (const QString& n : sgWaveformNames)
            comboBoxSG->addItem(n);
    }
}

void ovkFormSG::loadStoredRows() {
    if (settingsStore == nullptr) return;
    int32_t values[kSgStoredRows];
    for (int w = 0; w < kSgWaveforms; ++w) {
        const SgWaveformSlots& s = sgWaveformSlots[w];
        for (int k = 0; k < s.count; ++k) {
            const int slot = s.firstStored + k;
            values[slot] = sgStoredRows[slot]; // a key the file lacks keeps the start value
            char text[kIniTextSize] = {};
            // Any result other than 1 skips the key, leaving the value written above.
            if (settingsStore->getValue(kSgSection, s.keys[k], text) != 1) continue;
            bool ok = false;
            const int v = QByteArray(text).trimmed().toInt(&ok);
            // For example, " 7 " trims to 7, while "7a" is not a number and becomes -1.
            values[slot] = ok ? v : -1; // not a number: rejected by the range check below
        }
    }
    // The merge result replaces sgStoredRows as a whole; the loop itself filters nothing.
    sgStoredRows = sgMergeStoredRows(sgStoredRows, values, nullptr);
}

// ---- rows ---------------------------------------------------------------------------------

void ovkFormSG::showRows(int waveform) {
    // The model is rebuilt from the waveform's stored values and the dialog mode, then the widgets
    // follow.
    rows.show(waveform, sgRowValues(sgStoredRows, waveform), dialogMode);
    syncRows();
}

void ovkFormSG::syncRows() {
    syncing = true;
    for (int r = 0; r < kSgRows; ++r) {
        const SgRow& row = rows.row(r);
        QComboBox* box = rowBoxes[r];
        QLabel* label = rowLabels[r];
        // A box is refilled only when its list differs from the one last shown, since clear()
        // would drop its selection.
        if (row.list != shownLists[r]) {
            box->clear();
            for (int i = 0; i < row.list.count; ++i)
                box->addItem(QString::fromLatin1(row.list.names[i]));
            shownLists[r] = row.list;
        }
        box->setCurrentIndex(row.current);
        box->setEnabled(row.enabled);
        if (row.style != shownStyles[r]) {
            box->setStyleSheet(rowStyleSheet(row.style));
            shownStyles[r] = row.style;
        }
        // A null caption keeps the label's text.
        if (row.caption != nullptr) label->setText(QString::fromLatin1(row.caption));
        if (shownGray[r] != int(row.captionGray)) {
            setCaptionGray(label, row.captionGray);
            shownGray[r] = int(row.captionGray);
        }
        box->setVisible(row.visible);
        label->setVisible(row.visible);
    }
    syncing = false;
}

void ovkFormSG::setCaptionGray(QLabel* label, bool gray) {
    QPalette p = label->palette();
    p.setBrush(QPalette::All, label->foregroundRole(), QBrush(gray ? Qt::gray : Qt::black));
    label->setPalette(p);
}

void ovkFormSG::on_comboBoxSG_currentIndexChanged(int index) {
    // Only the user gets here: the panel's own changes of the list block its signals and send
    // the activity notice themselves.
    currentWaveform = waveformIndexOf(comboBoxSG->itemText(index));
    showRows(currentWaveform);
    activityNotice();
}

void ovkFormSG::on_comboBox2_highlighted(int index) {
    // The widgets are resynced only when the model reports that the highlight changed it.
    if (rows.highlightSweepFrequency(index)) syncRows();
    activityNotice();
}

void ovkFormSG::on_comboBox4_highlighted(int index) {
    if (rows.highlightFilterMode(index)) syncRows();
    activityNotice();
}

void ovkFormSG::activityNotice() {
    sendActivityPress(this);
}

// ---- operations of the owners ---------------------------------------------------------------

void ovkFormSG::setStatusOff(bool off) {
    comboBoxStatus->setCurrentIndex(off ? 1 : 0);
}

int ovkFormSG::isStatusOff() const {
    // Any index but 0, the -1 of no selection included, counts as off.
    return comboBoxStatus->currentIndex() != 0 ? 1 : 0;
}

void ovkFormSG::setLevel(int index) {
    // Row 0 holds the level. storeCurrentRow then writes every row of the current waveform to its
    // keys.
    rows.select(0, index);
    syncRows();
    storeCurrentRow();
}

int ovkFormSG::levelIndex() const {
    return comboBox1->currentIndex();
}

void ovkFormSG::setFrequency(int waveform, int filterMode, int index) {
    // Sine picks the entry by its sixth-octave name, as the box may hold a shorter list.
    // SgTriangle to SgPolarity pick row 1 by position. Noise picks row 4 only with third-octave or
    // octave filtering. Any other case changes no row, yet the rows are still synced and stored.
    if (waveform == SgSine) {
        if (sgSixthOctaveList.contains(index))
            rows.selectText(1, sgSixthOctaveNames[index]);
        else
            qDebug("generator sine frequency %d out of range", index);
    } else if (waveform >= SgTriangle && waveform <= SgPolarity) {
        rows.select(1, index);
    } else if (sgIsNoise(waveform) && (filterMode == SgFilterThirdOctave || filterMode == SgFilterOctave)) {
        rows.select(4, index);
    }
    syncRows();
    storeCurrentRow();
}

void ovkFormSG::getFrequency(int* filterMode, int* index) const {
    switch (currentWaveform) {
    case SgSine:
        if (index) *index = sineFrequencyIndex(comboBox2->currentText());
        break;
    case SgTriangle:
    case SgSquare:
    case SgPolarity:
        if (index) *index = comboBox2->currentIndex();
        break;
    case SgPinkNoise:
    case SgWhiteNoise:
        // Noise gives the filter mode from row 3 and the index from row 4; waveforms not listed
        // leave both outputs unchanged.
        if (filterMode) *filterMode = comboBox4->currentIndex();
        if (index) *index = comboBox5->currentIndex();
        break;
    default:
        break;
    }
}

int ovkFormSG::filterMode() const {
    // Decided from the list's text, not currentWaveform; the result is -1 for any waveform other
    // than noise.
    return sgIsNoise(sgWaveformIndexOf(comboBoxSG->currentText())) ? comboBox4->currentIndex() : -1;
}

void ovkFormSG::setGateTime(int waveform, int index) {
    // Gate time is row 2 for SgSine to SgPolarity and row 1 for noise.
    if (waveform >= SgSine && waveform <= SgPolarity)
        rows.select(2, index);
    else if (sgIsNoise(waveform))
        rows.select(1, index);
    syncRows();
    storeCurrentRow();
}

void ovkFormSG::setWaveform(int waveform) {
    if (!sgIsWaveform(waveform)) {
        qDebug("generator waveform %d out of range, keeping %d", waveform, currentWaveform);
    } else {
        const int entry = comboBoxSG->findText(sgWaveformNames[waveform]);
        if (entry < 0) {
            qDebug("generator waveform %d is not offered in mode %d", waveform, dialogMode);
        } else if (entry != comboBoxSG->currentIndex() || currentWaveform != waveform) {
            {
                const QSignalBlocker block(comboBoxSG);
                comboBoxSG->setCurrentIndex(entry);
            }
            currentWaveform = waveform;
            showRows(currentWaveform);
            activityNotice();
        }
    }
    // The "SG" key is written with currentWaveform in every case, so a refused request stores the
    // kept waveform.
    setKey("SG", currentWaveform);
}

int ovkFormSG::waveform() const {
    return waveformIndexOf(comboBoxSG->currentText());
}

void ovkFormSG::setControlState(int control, int state) {
    if (control == 0 || control == 1) {
        QComboBox* box = control == 0 ? comboBoxSG : comboBoxStatus;
        // State 0 empties and disables the list, and state 1 locks it, disabled and in the locked
        // style. Any other value enables it with the normal style.
        if (state == 0) {
            {
                const QSignalBlocker block(box);
                box->clear();
            }
            box->setEnabled(false);
            // An empty waveform list reads as Sine, whose rows then show.
            if (control == 0) {
                currentWaveform = waveformIndexOf(QString());
                showRows(currentWaveform);
                activityNotice();
            }
        } else {
            box->setEnabled(state != 1);
            box->setStyleSheet(state == 1 ? comboLockedStyle : comboNormalStyle);
        }
    } else if (control >= 2 && control < 2 + kSgRows) {
        // Controls 2 to 7 map to rows 0 to 5; for example, control 4 is row 2.
        rows.setControlState(control - 2, state);
        syncRows();
    }
}

SgSettings ovkFormSG::currentSettings() const {
    // Every field is a list position. The waveform's position differs from its index in factory
    // mode, which is why saveSettings stores waveform() instead.
    return SgSettings::fromValues(comboBoxSG->currentIndex(), comboBoxStatus->currentIndex(),
                                  comboBox1->currentIndex(), comboBox2->currentIndex(),
                                  comboBox3->currentIndex(), comboBox4->currentIndex(),
                                  comboBox5->currentIndex(), comboBox6->currentIndex());
}

// ---- the "[SG]" keys ----------------------------------------------------------------------

void ovkFormSG::setKey(const char* key, int value) {
    if (settingsStore == nullptr) return;
    // A key the file lacks is not added; the start-up completion makes them all present.
    settingsStore->setValue(kSgSection, key, QByteArray::number(value).constData());
}

void ovkFormSG::storeCurrentRow() {
    storeRows(currentWaveform);
}

void ovkFormSG::storeRows(int waveform) {
    if (!sgIsWaveform(waveform)) return;
    const SgWaveformSlots& s = sgWaveformSlots[waveform];
    for (int k = 0; k < s.count; ++k) {
        QComboBox* box = rowBoxes[s.rows[k]];
        // The Sine frequency is kept as its place among all 61, whatever list the box holds.
        const bool sineFrequency = waveform == SgSine && s.rows[k] == 1;
        setKey(s.keys[k], sineFrequency ? sineFrequencyIndex(box->currentText()) : box->currentIndex());
    }
}

int ovkFormSG::saveSettings() {
    const SgSettings now = currentSettings();
    // The order follows sgShownKeys: waveform, status, then rows 1 to 6 as list positions.
    const int values[2 + kSgRows] = {waveform(), now.Status, now.Setup1, now.Setup2,
                                     now.Setup3, now.Setup4, now.Setup5, now.Setup6};
    for (int i = 0; i < 2 + kSgRows; ++i)
        setKey(sgShownKeys[i], values[i]);
    storeCurrentRow();
    return settingsStore != nullptr ? settingsStore->save() : -1;
}

// ---- Ok, Close and the keyboard ----------------------------------------------------------

void ovkFormSG::on_pushButtonOk_pressed() {
    const SgSettings s = currentSettings();
    // The settings are emitted from the boxes as they stand, before the panel hides.
    emit setSettting(s.SG, s.Status, s.Setup1, s.Setup2, s.Setup3, s.Setup4, s.Setup5, s.Setup6);
    acceptAndHide();
    close();
}

void ovkFormSG::on_pushButtonClose_pressed() {
    close();
    reject();
}

void ovkFormSG::ClearFocus() {
    pushButtonClose->clearFocus();
    pushButtonOk->clearFocus();
}

// ---- keypad -------------------------------------------------------------------------------

void ovkFormSG::setInitialFocus() {
    // The previous highlight gets its saved style back first. keyHighlightStyle then keeps
    // comboBoxSG's own style, to restore when the highlight moves on.
    if (keyHighlight != nullptr) keyHighlight->setStyleSheet(keyHighlightStyle);
    keyHighlight = comboBoxSG;
    keyHighlightStyle = comboBoxSG->styleSheet();
    comboBoxSG->setStyleSheet(comboFocusStyle);
}

void ovkFormSG::handleKey(int key) {
    if (keyHighlight == nullptr) return;
    QList<QWidget*> order = {comboBoxSG, comboBoxStatus};
    for (QComboBox* box : rowBoxes)
        order << box;
    order << pushButtonOk << pushButtonClose;
    // Hidden or disabled widgets drop out except the highlighted one, so its position can still be
    // found after it was disabled.
    order.erase(std::remove_if(
                    order.begin(), order.end(),
                    [this](QWidget* w) { return w != keyHighlight && (w->isHidden() || !w->isEnabled()); }),
                order.end());
    const int at = order.indexOf(keyHighlight);
    // Enter acts on the highlight: it presses Ok or Close, or opens a combo box's list.
    if (key == KeyEnter) {
        if (keyHighlight == pushButtonOk)
            on_pushButtonOk_pressed();
        else if (keyHighlight == pushButtonClose)
            on_pushButtonClose_pressed();
        else if (auto* box = qobject_cast<QComboBox*>(keyHighlight))
            box->showPopup();
        return;
    }
    int next = at;
    if (key == KeyUp || key == KeyLeft) next = at - 1;
    if (key == KeyDown || key == KeyRight) next = at + 1;
    // Moves stop at both ends without wrapping; for example, Down on Close, the last entry, does
    // nothing.
    if (at < 0 || next < 0 || next >= order.size() || next == at) return;
    keyHighlight->setStyleSheet(keyHighlightStyle);
    keyHighlight = order[next];
    keyHighlightStyle = keyHighlight->styleSheet();
    keyHighlight->setStyleSheet(
        qobject_cast<QComboBox*>(keyHighlight) ? comboFocusStyle : keyHighlightStyle + buttonFocusStyle);
}
