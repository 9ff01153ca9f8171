#include "screens/rta/rtamemories.h"

#include "screens/rta/ovkformrta.h"
#include "screens/rta/ovkformrtasetup.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/ovkframertasubsum.h"
#include "screens/rta/rtacommands.h"

namespace {

constexpr char kSuffix[] = "_RTA.txt";

// The Mem key sends nothing; MemUp and MemDown send after a change only; a confirmed SAVE
// writes no PC file; a memory whose file is on the PC stays marked.
constexpr StoredResultsConfig kRtaStoredResults{
    "RTA",
    0, // the memory dialog's RTA commands
    -1,
    RtaCmdMemUp,
    RtaCmdMemDown,
    false,
    -1,
    -1,
    false, // SAVE writes nothing on the PC
    false, // any digit names a memory
    false, // a memory is marked once its file is on disk
    true,  // memory files on disk and in "tmp.dat" stay marked
    false, // titles keep any folder
    true,  // a Mem recall that reads nothing is told
    &kRtaResultShape,
    // The quick memories live on the PC alone.
    "Memory%1 could not be written to %2",
};

} // namespace

QString rtaMemoryPath(int n) {
    return quickMemoryPath(n, kSuffix);
}

QString stripRtaSuffix(const QString& name) {
    return withoutSuffix(name, kSuffix);
}

void markMemoriesFromList(const QByteArray& text, bool* used, int count) {
    markMemoriesFromList(text, used, count, kSuffix);
}

int memorySlotFromName(const QString& name, int current) {
    return memoryNumberFromName(name, current, kSuffix, false);
}

RtaMemories::RtaMemories(ovkFormRta& window)
    : StoredResults(window, kRtaStoredResults,
                    {window.ui.pushButtonMem, window.ui.pushButtonFile, window.ui.pushButtonOp}),
      rta(window) {}

int RtaMemories::sdStatus() const {
    return rta.sdState;
}

RtaSnapshot RtaMemories::current() const {
    RtaSnapshot r;
    for (int s = 0; s < kRtaSettingCount; ++s)
        r.setup[s] = rta.setup[s];
    r.MicRange = rta.MicRange;
    r.LineRange = rta.LineRange;
    r.ch1Cursor = rta.ch1Cursor;
    r.ch2Cursor = rta.ch2Cursor;
    const ovkFrameRta* graphs[2] = {rta.ch1Graph, rta.ch2Graph};
    for (int c = 0; c < 2; ++c) {
        graphs[c]->levels(r.levels[c]);
        graphs[c]->sValues(r.sValues[c]);
        graphs[c]->peakLevels(r.peakLevels[c]);
        r.detectedBand[c] = graphs[c]->detectedBand();
        r.detectedLevel[c] = graphs[c]->detectedLevel();
    }
    return r;
}

bool RtaMemories::writeResultFile(const QString& path) {
    return writeRtaResultFile(path, current());
}

bool RtaMemories::readResultFile(const QString& path) {
    RtaSnapshot r = current(); // the window's values stand for keys the file lacks
    if (!readRtaResultFile(path, &r)) return false;
    applyResult(r);
    rta.setupDialog->setCombosEnabled(false);
    rta.setClipIndicator(4);
    return true;
}

void RtaMemories::takeSnapshot() {
    snapshot = current();
}

void RtaMemories::restoreSnapshot() {
    applyResult(snapshot);
}

void RtaMemories::unlockControls() {
    rta.setupDialog->setCombosEnabled(true);
    rta.setClipIndicator(5);
}

void RtaMemories::stopGraphs() {
    rta.ch1Graph->setStopped(1);
    rta.ch2Graph->setStopped(1);
    rta.subSumGraph->setStopped(1);
}

void RtaMemories::applyResult(const RtaSnapshot& r) {
    for (int s = 0; s < kRtaSettingCount; ++s)
        rta.setup[s] = r.setup[s];
    rta.MicRange = r.MicRange;
    rta.LineRange = r.LineRange;
    rta.ch1Cursor = r.ch1Cursor;
    rta.ch2Cursor = r.ch2Cursor;
    rta.applyInputSource(rta.setup[RtaInputSource]);
    rta.applyUnit(rta.setup[RtaUnit]);
    rta.applyResponseTime(rta.setup[RtaResTime]);
    rta.applyWeighting(rta.setup[RtaWeighting]);
    rta.applyOctave(rta.setup[RtaOctave]);
    rta.applyPeakHold(rta.setup[RtaPeakHold]);
    rta.ch1Graph->setFrequencyDetect(rta.setup[RtaFreqDetect]);
    rta.ch2Graph->setFrequencyDetect(rta.setup[RtaFreqDetect]);
    rta.applySubSumType(rta.setup[RtaSubSum]);
    rta.applyYRange();
    rta.ch1Graph->setCursorBand(rta.ch1Cursor);
    rta.ch2Graph->setCursorBand(rta.ch2Cursor);
    ovkFrameRta* graphs[2] = {rta.ch1Graph, rta.ch2Graph};
    for (int c = 0; c < 2; ++c)
        graphs[c]->setLevels(r.levels[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setSValues(r.sValues[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setPeakLevels(r.peakLevels[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setDetectedBand(r.detectedBand[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setDetectedLevel(r.detectedLevel[c]);
    rta.storeSetupKeys();
}
