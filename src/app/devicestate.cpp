#include "app/devicestate.h"

#include "generator/sgtables.h"

namespace {

// The frequency list a reported frequency index points into; Sweep and flat noise have none
// of their own and are held to the longest list.
int frequencyCount(int waveform, int subType) {
    switch (waveform) {
    case SgTriangle:
    case SgSquare:
        return sgToneFrequencyList.count;
    case SgPolarity:
        return sgPolarityFrequencyList.count;
    case SgPinkNoise:
    case SgWhiteNoise:
        if (const SgNameList list = sgFilterFrequencyList(subType); list.count > 0) return list.count;
        return sgSixthOctaveList.count;
    default:
        return sgSixthOctaveList.count;
    }
}

} // namespace

bool sgStateValid(const int32_t s[kSgStateCount]) {
    const int waveform = s[SgStateWaveform];
    if (!sgIsWaveform(waveform)) return false;
    if (!inCount(s[SgStateStatus], reportlimits::kSgStatuses)) return false;
    // The sub-type is a filter mode only for the noises.
    if (sgIsNoise(waveform) && !inCount(s[SgStateSubType], sgNoiseFilterModeList.count)) return false;
    if (!inCount(s[SgStateFrequency], frequencyCount(waveform, s[SgStateSubType]))) return false;
    return s[SgStateLevel] >= 0 && s[SgStateLevel] <= sgMaxLevelIndex[waveform];
}

bool takeCursorBand(int value, int32_t* band) {
    if (value == reportlimits::kNoBand) {
        *band = -1;
        return true;
    }
    if (!inCount(value, reportlimits::kRtaBands)) return false;
    *band = value;
    return true;
}
