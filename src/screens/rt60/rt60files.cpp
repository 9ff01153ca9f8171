/*
 * Carries the RT60 screen's stored results between the File key, the memory dialog road and the
 * window's graphs. fileKey opens the dialog only in measurement state 0 or 4. poll then acts once
 * on each ending: it saves the shown values as a PC copy or loads one, and it always finishes the
 * dialog with the accepted flag. A LOAD keeps one snapshot of the live view and sets storedView to
 * 1. leaveStoredView restores that snapshot, drops the curves and returns to state 4. current and
 * applyResult convert between the window's fields and an Rt60Result, which both the snapshot and
 * the PC file use.
 */
#include "screens/rt60/rt60files.h"

#include "memory/ovkframemem.h"
#include "memory/safefilename.h"
#include "screens/common/resultnotice.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rt60/ovkformrt60setup.h"
#include "screens/rt60/ovkframert60.h"
#include "screens/rt60/rt60axes.h"
#include "widgets/widgetpictures.h"

#include <QDebug>
#include <QLabel>

#include <algorithm>
#include <iterator>

namespace {

// Selects the RT60 entry of memoryFileType that the dialog road is built with.
constexpr int kRt60FileType = 2;

// The PC's copy of a stored result, when the name can be a PC path (none of the program's own
// files) and an RT60 result stands under it.
bool pcCopyReadable(const QString& name, Rt60Result* result) {
    return isPcCopyName(name) && readRt60ResultFile(name, result);
}

} // namespace

// Example: "/sd/Hall_RT60.txt" with storage 0 gives "Hall"; with storage 1 the "/sd/" stays and
// only "./" would go.
QString rt60FileLabelName(const QString& name, int storage) {
    QString out = name;
    out.remove(QStringLiteral("_RT60.txt"), Qt::CaseInsensitive);
    out.remove(storage == 0 ? QStringLiteral("/sd/") : QStringLiteral("./"), Qt::CaseInsensitive);
    return out;
}

Rt60Files::Rt60Files(ovkFormRt60& window) : QObject(&window), w(window) {
    dialogRoad = new FileDialogRoad(&window, *memoryFileType(kRt60FileType), window.mainWindow);
    connect(dialogRoad, &FileDialogRoad::opened, this, &Rt60Files::keyDone);
    // fileKey deactivated the graphs, so a given-up wait reactivates them here as well as
    // re-enabling the key.
    connect(dialogRoad, &FileDialogRoad::waitGivenUp, this, [this] {
        w.reactivateGraphs();
        keyDone();
    });
}

// ---- the File key -------------------------------------------------------------------------

void Rt60Files::fileKey() {
    // Only while nothing is being measured.
    if (w.measurementState != 0 && w.measurementState != 4) {
        // Region 5 is reported both when the key is refused and in keyDone.
        w.reportRegion(5);
        return;
    }
    // A press while the road still waits does nothing, so the graphs are not deactivated a second
    // time.
    if (dialogRoad->isWaiting()) return;
    // Stays disabled until keyDone, reached through the road's opened or waitGivenUp signal.
    w.ui.pushButtonFile->setEnabled(false);
    w.deactivateGraphs();
    dialogRoad->open(w.sdState);
}

void Rt60Files::keyDone() {
    w.reportRegion(5);
    w.ui.pushButtonFile->setEnabled(true);
}

void Rt60Files::fileList(int kind, int count) {
    dialogRoad->fileList(kind, count);
}

void Rt60Files::poll() {
    FileDialogRoad::Ending e;
    // takeEnding is false until the dialog has ended, so most ticks stop here.
    if (!dialogRoad->takeEnding(w.sdState, &e)) return;
    if (e.accepted) {
        if (e.operation == MemSave)
            savePcCopy(e.name);
        else if (e.operation == MemLoad)
            load(e.storage, e.name);
        // DELETE: the instrument's result goes; the PC's copy is left alone.
    }
    // A confirmed name ends with ok whatever the PC's copy did.
    dialogRoad->finish(e.accepted);
    // Example: a LOAD of a name with no readable PC copy still sets storedView to 1, and it is
    // left again right here; the values read into unused are thrown away.
    Rt60Result unused;
    if (w.storedView == 1 && !pcCopyReadable(loadedFileName, &unused)) leaveStoredView();
    w.reactivateGraphs();
    dialogRoad->dialog()->clearFocusHighlight();
}

// ---- SAVE and LOAD ------------------------------------------------------------------------

void Rt60Files::savePcCopy(const QString& name) {
    // The values written are those current() returns when saveResultCopy calls the writer.
    saveResultCopy(notice, &w, "RT60", name,
                   [this](const QString& path) { return writeRt60ResultFile(path, current()); });
}

void Rt60Files::load(int storage, const QString& name) {
    // The live view is kept once: a second LOAD keeps the first snapshot. A stored view the
    // instrument reported without a LOAD here still shows the live values, so they are kept.
    if (!snapshotTaken) keepLiveSnapshot();
    // Cleared first, so an unreadable copy leaves empty graphs rather than the live curve.
    w.graphCh1->clearCurveData();
    w.graphCh2->clearCurveData();
    // Keys the file lacks keep what is shown.
    Rt60Result r = current();
    if (pcCopyReadable(name, &r)) {
        // Shown as a stored result: the setup combos are disabled and the clip indicator is set to
        // 4.
        applyResult(r, false);
        w.setupDialog->setCombosEnabled(false);
        w.setClipIndicator(4);
    } else {
        qDebug() << "RT60: no PC copy of" << name << "to show";
    }
    loadedFileName = name;
    w.storedView = 1;
    // With storage 2 the label keeps its previous name.
    if (storage != 2) {
        fileLabelName = rt60FileLabelName(name, storage);
        setFileLabel(fileLabelName);
    }
    setBackgroundPicture(w.ui.pushButtonOp, QStringLiteral("084.bmp"));
    w.ui.pushButtonOp->setEnabled(false);
    // State 0 with Op disabled means no measurement can start over a stored result.
    w.measurementState = 0;
    w.graphCh1->setMeasurementState(0);
    w.graphCh2->setMeasurementState(0);
    w.updateReadoutStyle();
}

Rt60Result Rt60Files::current() const {
    Rt60Result r{};
    // The order follows Rt60ResultSetting: five setup values, then the time scale, the mic range
    // and the line range.
    const int setup[kRt60ResultSettings] = {w.setup[Rt60InputSource],
                                            w.setup[Rt60Unit],
                                            w.setup[Rt60FilterMode],
                                            w.setup[Rt60FilterFreq],
                                            w.setup[Rt60Trigger],
                                            w.timeScale,
                                            w.micRange,
                                            w.lineRange};
    std::copy(std::begin(setup), std::end(setup), r.setup);
    const ovkFrameRt60* graphs[2] = {w.graphCh1, w.graphCh2};
    for (int c = 0; c < 2; ++c) {
        // Index 0 is channel 1; each graph gives its cursors, four time values, levels and pixels.
        graphs[c]->getCursors(&r.cursors[c][Rt60Selected], &r.cursors[c][Rt60CursorA],
                              &r.cursors[c][Rt60CursorB]);
        graphs[c]->getTimeValues(&r.timeValues[c][0], &r.timeValues[c][1], &r.timeValues[c][2],
                                 &r.timeValues[c][3]);
        graphs[c]->getCurveLevels(r.levels[c]);
        graphs[c]->getCurvePixels(r.pixels[c]);
    }
    return r;
}

void Rt60Files::applyResult(const Rt60Result& r, bool live) {
    // The first kRt60SettingCount result settings go into w.setup index for index; the rest fill
    // the three separate fields.
    for (int s = 0; s < kRt60SettingCount; ++s)
        w.setup[s] = r.setup[s];
    w.timeScale = r.setup[Rt60ResTimeScale];
    w.micRange = r.setup[Rt60ResMicRange];
    w.lineRange = r.setup[Rt60ResLineRange];
    ovkFrameRt60* graphs[2] = {w.graphCh1, w.graphCh2};
    for (ovkFrameRt60* g : graphs)
        g->setLiveView(live);
    w.setInputSourcePicture(w.setup[Rt60InputSource]);
    w.setUnitLabels(w.setup[Rt60Unit]);
    w.applyYRange();
    w.setFilterLabels(w.setup[Rt60FilterMode], w.setup[Rt60FilterFreq]);
    // The graphs' own rule, as on the setup road: any trigger but 0 is External.
    w.setBothTriggers(w.setup[Rt60Trigger]);
    w.applyTimeScale(w.timeScale);
    for (int c = 0; c < 2; ++c) {
        ovkFrameRt60* g = graphs[c];
        g->setCurveLevels(r.levels[c]);
        g->setCurvePixels(r.pixels[c]);
        g->setCursors(r.cursors[c][Rt60Selected], r.cursors[c][Rt60CursorA], r.cursors[c][Rt60CursorB]);
        const int32_t* t = r.timeValues[c];
        g->setTimeValues(t[0], t[1], t[2], t[3]);
        // Drawn on the scale just set.
        g->remapCurve();
    }
    // A loaded or restored setup is also stored to the ini.
    w.storeSetupToIni(w.setup);
}

// ---- the live snapshot --------------------------------------------------------------------

void Rt60Files::keepLiveSnapshot() {
    snapshot = current();
    snapshotTaken = true;
}

void Rt60Files::restoreLiveSnapshot() {
    // Without a snapshot the shown values stay, but the graphs, combos and clip indicator still go
    // back to live.
    if (snapshotTaken) applyResult(snapshot, true);
    w.graphCh1->setLiveView(true);
    w.graphCh2->setLiveView(true);
    w.setupDialog->setCombosEnabled(true);
    w.setClipIndicator(5);
}

Rt60Result Rt60Files::liveValues() const {
    // While a stored result is shown without a snapshot, what is shown is returned.
    return w.storedView == 1 && snapshotTaken ? snapshot : current();
}

bool Rt60Files::takeLiveSetup(const Rt60Setup& setup) {
    // Nothing is stored without a snapshot, and false tells the caller so.
    if (!snapshotTaken) return false;
    for (int s = 0; s < kRt60SettingCount; ++s)
        snapshot.setup[s] = setup[s];
    return true;
}

bool Rt60Files::takeLiveStatus(int micRange, int lineRange, int timeScale) {
    if (!snapshotTaken) return false;
    snapshot.setup[Rt60ResMicRange] = micRange;
    snapshot.setup[Rt60ResLineRange] = lineRange;
    // An invalid time scale keeps the snapshot's own; the two ranges are taken as given.
    if (rt60TimeScaleValid(timeScale)) snapshot.setup[Rt60ResTimeScale] = timeScale;
    return true;
}

void Rt60Files::leaveStoredView() {
    // Cleared before setFileLabel, which then empties the mode label instead of showing "file:".
    w.storedView = 0;
    w.ui.pushButtonOp->setEnabled(true);
    w.setRunning(false);
    restoreLiveSnapshot();
    // Dropped after restoring, so the next LOAD takes a fresh snapshot.
    snapshotTaken = false;
    snapshot = Rt60Result{};
    // What is shown is what a SAVE would write: no curve.
    for (ovkFrameRt60* g : {w.graphCh1, w.graphCh2}) {
        g->clearCurveData();
        g->clearCurveLines();
        g->setMeasurementState(4);
    }
    w.measurementState = 4;
    w.updateReadoutStyle();
    fileLabelName.clear();
    setFileLabel(fileLabelName);
    w.clearBackgroundPending = true;
}

void Rt60Files::setFileLabel(const QString& name) {
    // Without a mode label the name is kept only in fileLabelName.
    if (w.mainModeLabel == nullptr) return;
    if (w.storedView == 1)
        w.mainModeLabel->setText(QStringLiteral("file:") + name);
    else
        w.mainModeLabel->clear();
}
