/*
 * Checks a generator state reported by the instrument against the tables: its waveform, status,
 * noise filter mode, frequency and level. sgCheckReportedState combines the single checks and can
 * tell whether every field came through unchanged.
 */
#include "generator/sgstate.h"

#include "generator/sgtables.h"

#include <algorithm>

int sgCheckedLevel(int waveform, int level) {
    if (!sgIsWaveform(waveform)) return kSgUnknown;
    // Valid levels run from 0 to sgMaxLevelIndex of the waveform; any other value gives
    // kSgUnknown.
    return level >= 0 && level <= sgMaxLevelIndex[waveform] ? level : kSgUnknown;
}

int sgCheckedFrequency(int waveform, int filterMode, int frequency) {
    SgNameList list;
    bool clamps = false;
    switch (waveform) {
    case SgTriangle:
    case SgSquare:
        list = sgToneFrequencyList;
        clamps = true;
        break;
    case SgPolarity:
        list = sgPolarityFrequencyList;
        break;
    case SgPinkNoise:
    case SgWhiteNoise:
        // A noise waveform with a filter mode outside the mode list has no frequency to check
        // against.
        if (filterMode < 0 || filterMode >= sgNoiseFilterModeList.count) return kSgUnknown;
        list = sgFilterFrequencyList(filterMode);
        clamps = list.count > 0;
        // With the flat mode the frequency is checked, not clamped, against the sixth-octave list.
        if (!clamps) list = sgSixthOctaveList; // "Flat" shows no frequency
        break;
    case SgSweep:
    case SgSine:
        list = sgSixthOctaveList;
        break;
    default:
        return kSgUnknown;
    }
    // Example: -1 becomes 0 and a value past the end becomes list.count - 1.
    if (clamps) return std::clamp(frequency, 0, list.count - 1);
    return list.contains(frequency) ? frequency : kSgUnknown;
}

SgReportedState sgCheckReportedState(const SgReportedState& r, int keptWaveform, bool* allTaken) {
    SgReportedState s = r;
    s.waveform = sgIsWaveform(r.waveform) ? r.waveform : keptWaveform;
    s.status = sgStatusOf(r.status);
    if (sgIsNoise(s.waveform) && (r.subType < 0 || r.subType >= sgNoiseFilterModeList.count))
        s.subType = kSgUnknown;
    const bool waveformTaken = s.waveform == r.waveform;
    // When keptWaveform replaced the reported waveform, the reported frequency and level are not
    // checked and become unknown.
    s.frequency = waveformTaken ? sgCheckedFrequency(s.waveform, s.subType, r.frequency) : kSgUnknown;
    s.level = waveformTaken ? sgCheckedLevel(s.waveform, r.level) : kSgUnknown;
    // True only when no check changed any field.
    if (allTaken != nullptr)
        *allTaken = waveformTaken && s.status == r.status && s.subType == r.subType &&
                    s.frequency == r.frequency && s.level == r.level;
    return s;
}
