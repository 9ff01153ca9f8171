#pragma once
// The generator state the instrument reports in its state packets: waveform, status, sub-type
// (the noise filter mode), frequency index and level index. Each value is checked on its own,
// so a bad one never takes the good ones with it, and none is ever replaced by an older one:
// a frequency or level the lists cannot show is unknown (-1), and a strip that shows an unknown
// value shows nothing and hands nothing on in its place.

#include <cstdint>

inline constexpr int kSgUnknown = -1;

// Generator status: 0 is On, anything else Off.
constexpr int sgStatusOf(int reported) {
    return reported == 0 ? 0 : 1;
}

// The level index if the waveform's level list holds it, else kSgUnknown.
int sgCheckedLevel(int waveform, int level);

// The frequency index for the waveform's list: clamped where the generator panel's rows clamp
// (Triangle and Square 0..40, the noise filter frequency 0..30 or 0..9), kept when inside the
// list elsewhere (Sine and Sweep 0..60, Polarity 0..20, noise without a filter list 0..60),
// else kSgUnknown. A noise filter mode outside 0..2 makes the frequency unknown.
int sgCheckedFrequency(int waveform, int filterMode, int frequency);

struct SgReportedState {
    int32_t waveform, status, subType, frequency, level;
};

// One reported state checked value by value against the state kept so far: a waveform
// outside 0..6 keeps the kept one (and leaves frequency and level unknown, having no list to
// check them against); the status is On or Off; a noise filter mode outside 0..2 is unknown.
// `*allTaken` (may be null) is false when any value was not taken as reported.
SgReportedState sgCheckReportedState(const SgReportedState& reported, int keptWaveform, bool* allTaken);
