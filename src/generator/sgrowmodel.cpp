/*
 * Holds the generator panel's six rows as plain state, with no widgets. show() runs build() and
 * then apply(). build() lays out one waveform from sgRowMap: visibility, captions and the fixed
 * lists, with every selection cleared. apply() then selects the stored values row by row and adds
 * the dependent rows: the sweep start and stop lists, which stay only while row 2 holds the select
 * entry; the noise filter-frequency list, which follows the filter mode; and the
 * factory-calibration locks. The highlight methods rework the same dependent rows while a list is
 * open, and select, selectText and setControlState change single rows afterwards.
 */
#include "generator/sgrowmodel.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kRowLevel = 0;
constexpr int kRowSecond = 1; // frequency, sweep frequency or noise gate time
constexpr int kRowThird = 2;  // gate time or sweep hold time
constexpr int kRowFilterMode = 3;
constexpr int kRowStart = 4; // sweep start or noise filter frequency
constexpr int kRowStop = 5;
} // namespace

std::array<int, kSgRows> SgRowModel::values() const {
    std::array<int, kSgRows> v;
    for (int r = 0; r < kSgRows; ++r)
        v[r] = rows[r].current;
    return v;
}

// apply() switches on `shown` and selects within the lists build() filled, so the two must run in
// this order.
void SgRowModel::show(int waveform, const std::array<int, kSgRows>& values, int dialogMode) {
    build(waveform);
    apply(values, dialogMode);
}

void SgRowModel::build(int waveform) {
    // A number that is not a waveform leaves every row and `shown` as they were.
    if (!sgIsWaveform(waveform)) return;
    shown = waveform;
    for (int r = 0; r < kSgRows; ++r) {
        SgRow& row = rows[r];
        empty(r);
        row.enabled = true;
        // Sweep never locks a row, so it leaves the styles as they are.
        if (waveform != SgSweep) row.style = SgRowStyle::Normal;
        const SgRowLayout& layout = sgRowMap[waveform][r];
        row.visible = layout.kind != SgRowKind::Hidden;
        if (row.visible) row.caption = layout.caption;
        // The filter frequency is filled by the applier, once the filter mode is known.
        if (layout.kind == SgRowKind::Fixed || layout.kind == SgRowKind::SweepRange) fill(r, layout.list);
    }
    // The start and stop captions turn black on every build; Sweep's apply grays them again when
    // row 2 is not on the select entry.
    rows[kRowStart].captionGray = false;
    rows[kRowStop].captionGray = false;
}

void SgRowModel::apply(const std::array<int, kSgRows>& v, int dialogMode) {
    const bool factory = dialogMode == kSgDialogModeFactory;
    switch (shown) {
    case SgSweep:
        select(kRowLevel, v[0]);
        select(kRowSecond, v[1]);
        // build() already filled rows 5 and 6 with their sweep lists, so nothing is refilled here.
        // Active keeps those lists; inactive empties them, and the selects below then find no list
        // and leave -1.
        setSweepRange(rows[kRowSecond].current == kSgSweepSelect, false);
        for (int r = kRowThird; r <= kRowStop; ++r)
            select(r, v[r]);
        break;
    case SgSine: {
        select(kRowLevel, v[0]);
        // The stored frequency counts in the full 61-entry list, whatever the box holds.
        selectText(kRowSecond, sgSixthOctaveList.contains(v[1]) ? sgSixthOctaveNames[v[1]] : nullptr);
        select(kRowThird, v[2]);
        if (factory) {
            // Calibration runs from 1 KHz up; a lower frequency falls back to 1 KHz.
            SgRow& freq = rows[kRowSecond];
            // Example: a stored index of kSgSineOneKilohertz + 3 becomes 3 in the shortened list,
            // a lower index becomes 0, and -1 stays -1.
            const int cur = freq.current;
            freq.list = sgSixthOctaveList.from(kSgSineOneKilohertz);
            freq.current = cur < 0 ? -1 : std::max(0, cur - kSgSineOneKilohertz);
            selectText(kRowLevel, "0 dBu");
            select(kRowThird, kSgGateContinuous);
            lock(kRowLevel);
            lock(kRowThird);
        }
        break;
    }
    case SgTriangle:
    case SgSquare:
        select(kRowLevel, v[0]);
        // Clamped rather than checked: -1 selects the first tone frequency and an index past the
        // end selects the last.
        select(kRowSecond, std::clamp(v[1], 0, sgToneFrequencyList.count - 1));
        select(kRowThird, v[2]);
        break;
    case SgPolarity:
        for (int r = kRowLevel; r <= kRowThird; ++r)
            select(r, v[r]);
        break;
    case SgPinkNoise:
    case SgWhiteNoise: {
        select(kRowLevel, v[0]);
        select(kRowSecond, v[1]);
        select(kRowFilterMode, v[3]);
        if (factory) {
            selectText(kRowLevel, "0 dBu");
            select(kRowSecond, kSgGateContinuous);
            select(kRowFilterMode, SgFilterFlat);
            lock(kRowLevel);
            lock(kRowSecond);
            lock(kRowFilterMode);
        }
        // Emptied first so that a mode which is neither flat nor a filter leaves the row empty;
        // the flat mode also disables it.
        empty(kRowStart);
        const int mode = rows[kRowFilterMode].current;
        if (mode == SgFilterFlat) {
            rows[kRowStart].enabled = false;
        } else if (mode == SgFilterThirdOctave || mode == SgFilterOctave) {
            const SgNameList list = sgFilterFrequencyList(mode);
            rows[kRowStart].enabled = true;
            fill(kRowStart, list);
            // Example: a stored index past the end of the filter list selects its last entry, and
            // -1 selects its first.
            select(kRowStart, std::clamp(v[4], 0, list.count - 1));
        }
        // No filter mode at all: the filter frequency stays empty.
        break;
    }
    default:
        break;
    }
}

bool SgRowModel::highlightSweepFrequency(int index) {
    // Any waveform other than Sweep changes nothing.
    if (shown != SgSweep) return false;
    // A start or stop already chosen survives a second pass over "Select".
    setSweepRange(index == kSgSweepSelect, true);
    return true;
}

bool SgRowModel::highlightFilterMode(int mode) {
    if (!sgIsNoise(shown)) return false;
    SgRow& freq = rows[kRowStart];
    // Unlike apply(), no earlier value is restored: a mode with a list starts on its first entry,
    // and a mode without one disables the row.
    empty(kRowStart);
    const SgNameList list = sgFilterFrequencyList(mode);
    freq.enabled = list.count > 0;
    if (freq.enabled) fill(kRowStart, list);
    return true;
}

void SgRowModel::select(int row, int index) {
    if (row < 0 || row >= kSgRows) return;
    rows[row].current = rows[row].list.contains(index) ? index : -1;
}

void SgRowModel::selectText(int row, const char* text) {
    if (row < 0 || row >= kSgRows) return;
    SgRow& r = rows[row];
    // Cleared first, so nullptr or a text found in no entry leaves the row without a selection.
    r.current = -1;
    if (text == nullptr) return;
    for (int i = 0; i < r.list.count; ++i) {
        if (std::strcmp(r.list.names[i], text) == 0) {
            r.current = i;
            return;
        }
    }
}

void SgRowModel::setControlState(int row, int state) {
    if (row < 0 || row >= kSgRows) return;
    SgRow& r = rows[row];
    if (state == 0) {
        empty(row);
        r.enabled = false;
        r.style = SgRowStyle::Normal;
        r.captionGray = true;
    } else if (state == 1) {
        r.enabled = false;
        r.style = SgRowStyle::Locked;
        r.captionGray = false;
    } else {
        r.enabled = true;
        r.style = SgRowStyle::Normal;
        r.captionGray = false;
    }
}

void SgRowModel::fill(int row, SgNameList list) {
    rows[row].list = list;
    // An empty list leaves the row at -1.
    rows[row].current = list.count > 0 ? 0 : -1;
}

void SgRowModel::empty(int row) {
    rows[row].list = SgNameList{};
    rows[row].current = -1;
}

void SgRowModel::lock(int row) {
    rows[row].enabled = false;
    rows[row].style = SgRowStyle::Locked;
}

void SgRowModel::setSweepRange(bool active, bool refill) {
    // Active enables rows 5 and 6 with black captions; inactive disables them, grays the captions
    // and drops their lists.
    for (int r : {kRowStart, kRowStop}) {
        SgRow& row = rows[r];
        row.enabled = active;
        row.captionGray = !active;
        if (!active)
            empty(r);
        else if (refill && row.list != sgSixthOctaveList)
            fill(r, sgSixthOctaveList);
    }
}
