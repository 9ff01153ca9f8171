#pragma once
// The FFT screen's share of the stored-results road (StoredResults): its commands and rules,
// its result file and snapshot, and what a shown result locks (the setup lists and the range
// keys). The window owns one and forwards its Mem, MemUp, MemDown and File keys, its storage
// lists and its polls to it.

#include "screens/common/storedresults.h"
#include "screens/fft/fftresultfile.h"

class ovkFormFft;

class FftMemories : public StoredResults {
    Q_OBJECT
  public:
    explicit FftMemories(ovkFormFft& window);

    bool writeResultFile(const QString& path) override;
    bool readResultFile(const QString& path) override;
    void takeSnapshot() override;
    void restoreSnapshot() override;
    // What the window shows now, as a result file would keep it.
    FftSnapshot current() const;

  protected:
    void unlockControls() override;
    int sdStatus() const override;

  private:
    void applyResult(const FftSnapshot& r);
    void lockRangeKeys(bool locked);

    ovkFormFft& fft;
    FftSnapshot snapshot;
};
