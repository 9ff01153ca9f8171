/*
 * Checks generator-state and cursor-band values from packets before they are kept.
 */
#include "app/devicestate.h"

#include "generator/sgstate.h"

bool takeSgState(const int32_t reported[kSgStateCount], int32_t kept[kSgStateCount]) {
    bool allTaken = true;
    const SgReportedState s =
        sgCheckReportedState({reported[SgStateWaveform], reported[SgStateStatus], reported[SgStateSubType],
                              reported[SgStateFrequency], reported[SgStateLevel]},
                             kept[SgStateWaveform], &allTaken);
    // All five kept items are overwritten with the checked values, even when allTaken is false.
    kept[SgStateWaveform] = s.waveform;
    kept[SgStateStatus] = s.status;
    kept[SgStateSubType] = s.subType;
    kept[SgStateFrequency] = s.frequency;
    kept[SgStateLevel] = s.level;
    return allTaken;
}

bool takeCursorBand(int value, int32_t* band) {
    // 255 names no band and is stored as -1.
    if (value == reportlimits::kNoBand) {
        *band = -1;
        return true;
    }
    // A value out of range leaves *band untouched and returns false.
    if (!inCount(value, reportlimits::kRtaBands)) return false;
    *band = value;
    return true;
}
