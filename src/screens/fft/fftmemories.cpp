#include "screens/fft/fftmemories.h"

#include "screens/fft/fftcommands.h"
#include "screens/fft/ovkformfft.h"
#include "screens/fft/ovkformfftsetup.h"
#include "screens/fft/ovkframefft.h"
#include "settings/inifile.h"
#include "widgets/widgetpictures.h"

namespace {

// The Mem key always sends 26; MemUp and MemDown send first, even at the ends; the overwrite
// question is answered with 36 or 37; a confirmed SAVE also writes the PC's copy; a quick
// memory the PC failed to write stays marked (the instrument stored it).
constexpr StoredResultsConfig kFftStoredResults{
    "FFT",
    1, // the memory dialog's FFT commands
    FftCmdMem,
    FftCmdMemUp,
    FftCmdMemDown,
    true,
    FftCmdOverwriteOk,
    FftCmdOverwriteNo,
    true,  // SAVE writes the PC's copy
    true,  // "Mem" and a digit name a memory
    true,  // a failed PC copy still marks
    false, // the instrument's marks replace the PC's
    true,  // titles lose "/sd/" or "./"
    false, // a Mem recall that reads nothing still names the memory
    &kFftResultShape,
    // The instrument holds the memory; the PC's file is its copy.
    "The PC copy of Memory%1 could not be written to %2",
};

} // namespace

FftMemories::FftMemories(ovkFormFft& window)
    : StoredResults(window, kFftStoredResults,
                    {window.ui.pushButtonMem, window.ui.pushButtonFile, window.ui.pushButtonOp}),
      fft(window) {}

int FftMemories::sdStatus() const {
    return fft.sdState;
}

FftSnapshot FftMemories::current() const {
    FftSnapshot r;
    for (int s = 0; s < kFftSettingCount; ++s)
        r.setup[s] = fft.setup[s];
    r.MicRange = fft.MicRange;
    r.LineRange = fft.LineRange;
    r.ch1Cursor = fft.ch1Cursor;
    r.ch2Cursor = fft.ch2Cursor;
    r.xPage = fft.xPage;
    const ovkFrameFft* graphs[2] = {fft.ch1Graph, fft.ch2Graph};
    for (int c = 0; c < 2; ++c) {
        graphs[c]->levels(r.levels[c]);
        graphs[c]->peakLevels(r.peakLevels[c]);
        r.detectedBin[c] = graphs[c]->detectedBin();
        r.detectedLevel[c] = graphs[c]->detectedLevel();
    }
    return r;
}

bool FftMemories::writeResultFile(const QString& path) {
    return writeFftResultFile(path, current());
}

bool FftMemories::readResultFile(const QString& path) {
    FftSnapshot r = current(); // the window's values stand for keys the file lacks
    if (!readFftResultFile(path, &r)) return false;
    applyResult(r);
    fft.setupDialog->setCombosEnabled(false);
    fft.setClipIndicator(4);
    lockRangeKeys(true);
    return true;
}

void FftMemories::takeSnapshot() {
    snapshot = current();
}

void FftMemories::restoreSnapshot() {
    applyResult(snapshot);
}

void FftMemories::unlockControls() {
    fft.setupDialog->setCombosEnabled(true);
    fft.setClipIndicator(5);
    lockRangeKeys(false);
}

void FftMemories::lockRangeKeys(bool locked) {
    fft.ui.pushButtonRangeUp->setEnabled(!locked);
    fft.ui.pushButtonRangeDown->setEnabled(!locked);
    setBackgroundPicture(fft.ui.pushButtonRangeUp, QLatin1String(locked ? "561.bmp" : "006.bmp"));
    setBackgroundPicture(fft.ui.pushButtonRangeDown, QLatin1String(locked ? "562.bmp" : "004.bmp"));
}

void FftMemories::applyResult(const FftSnapshot& r) {
    for (int s = 0; s < kFftSettingCount; ++s)
        fft.setup[s] = r.setup[s];
    fft.MicRange = r.MicRange;
    fft.LineRange = r.LineRange;
    fft.ch1Cursor = r.ch1Cursor;
    fft.ch2Cursor = r.ch2Cursor;
    fft.xPage = r.xPage;
    // The settings change the graphs' stored levels: the result's levels go in after them.
    fft.applySettingsToScreen();
    fft.applyYRange();
    fft.relabelChannelAxes();
    fft.ch1Graph->setCursorColumn(0, fft.ch1Cursor, 0);
    fft.ch2Graph->setCursorColumn(0, fft.ch2Cursor, 0);
    fft.applyXPage(fft.xPage, fft.setup[FftFreqRange], fft.ch1Cursor, fft.ch2Cursor);
    ovkFrameFft* graphs[2] = {fft.ch1Graph, fft.ch2Graph};
    for (int c = 0; c < 2; ++c) {
        graphs[c]->setLevels(r.levels[c]);
        graphs[c]->setPeakLevels(r.peakLevels[c]);
        graphs[c]->setDetectedBin(r.detectedBin[c]);
        graphs[c]->setDetectedLevel(r.detectedLevel[c]);
    }
    fft.storeSetupKeys();
}
