#pragma once
// The RTA screen's share of the stored-results road (StoredResults): its commands and rules,
// its result file and snapshot, and what a shown result locks. The window owns one and
// forwards its Mem, MemUp, MemDown and File keys, its storage lists and its polls to it.

#include "screens/common/storedresults.h"
#include "screens/rta/rtaresultfile.h"

class ovkFormRta;

// "mem/Mem<n>_RTA.txt".
QString rtaMemoryPath(int n);
// The first of the digits 0..9 (tried in that order) in the name without "_RTA.txt";
// `current` when there is none.
int memorySlotFromName(const QString& name, int current);
QString stripRtaSuffix(const QString& name);
// Marks every memory whose file name ("Mem<n>_RTA.txt", any letter case) a line names.
void markMemoriesFromList(const QByteArray& text, bool* used, int count);

class RtaMemories : public StoredResults {
    Q_OBJECT
  public:
    explicit RtaMemories(ovkFormRta& window);

    bool writeResultFile(const QString& path) override;
    bool readResultFile(const QString& path) override;
    void takeSnapshot() override;
    void restoreSnapshot() override;

  protected:
    void unlockControls() override;
    void stopGraphs() override;
    int sdStatus() const override;

  private:
    RtaSnapshot current() const;
    void applyResult(const RtaSnapshot& r);

    ovkFormRta& rta;
    RtaSnapshot snapshot;
};
