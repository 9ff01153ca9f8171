#pragma once
// What the instrument last reported in the settings, status and generator packets of every
// mode, kept by the main window so that a mode window opened later starts from it. Each mode
// keeps its own record; only the generator state is one for all, as the generator is.
// Every value that later indexes a table is checked here, where it comes in from a packet,
// unless the window's own rule decides (then it is kept as it came).

#include "app/modewindowtable.h"

#include <cstdint>

inline constexpr int kSetupValueCount = 10;
inline constexpr int kExtraValueCount = 6;
inline constexpr int kScaleValueCount = 3;
inline constexpr int kSgStateCount = 5;
inline constexpr int kKeptTextSize = 20;
inline constexpr int kExtraTextSize = 12; // 10 used
inline constexpr int kRtaMemoryCount = 10;

// Items of sgState, in the order of the generator state packets.
enum SgStateItem : int { SgStateWaveform = 0, SgStateStatus, SgStateSubType, SgStateFrequency, SgStateLevel };

// What one mode's own settings, status and text packets reported, kept for its next opening.
// Each mode has its own record, in the layout the packets name (see each handler): no packet of
// another mode writes it, so a screen is never handed another mode's value. Where a window has
// start values of its own (RTA's and RT60's settings, FFT's settings and status), the record
// reaches it only once the packet came, so that zeros never replace them.
struct ModeReport {
    // [0] InputSource, [1] Unit, then the mode's own settings in packet order.
    int32_t setupValues[kSetupValueCount] = {};
    int32_t micRange = 0;   // microphone range; the THD+N range
    int32_t lineRange = 0;  // line range
    int32_t rangeIndex = 0; // the range of Meter, Phase, Scope, Polarity
    int32_t timeScale = 0;  // RT60
    // [0] RT60 FilterMode / Phase ResTime, [1] RT60 FilterFreq (-1 none), [2] Trigger (RT60,
    // Scope), [3] Scope Mode / Meter PeakHoldTime, [4] and [5] Phase zooms.
    int32_t extraValues[kExtraValueCount] = {};
    char rangeText[kKeptTextSize] = {};         // Phase, Scope, Polarity range; Meter range-down key
    char triggerText[kKeptTextSize] = {};       // Scope trigger; Meter range-up key
    char horizonText[kKeptTextSize] = {};       // Scope time base
    char extraText[kExtraTextSize] = {};        // Leq elapsed time; Meter phase
    int32_t scaleValues[kScaleValueCount] = {}; // Scope horizontal, vertical 1, 2
    uint8_t ch1Enabled = 0;
    uint8_t ch2Enabled = 0;
    bool settingsReceived = false; // RTA, FFT, RT60: the mode's settings packet came
    bool statusReceived = false;   // FFT: its status packet came
};

// What the FFT packets 6 and 8 report beyond the common record: the frequency range, the page
// and the two cursor columns (-1 none).
struct FftDeviceState {
    int32_t freqRange = 0;
    int32_t freqPage = 0;
    int32_t ch1Freq = -1;
    int32_t ch2Freq = -1;
};

// The Leq screen's own reports: the setup of packet 6 and the range and channels of packet 14,
// each handed to the Leq window only once its packet has arrived. The duration fields are kept
// as reported (they index no table); the range and the weighting too, and the window's own rule
// decides what it does with a value it has no entry for.
struct LeqDeviceState {
    int32_t durationHour = 0;
    int32_t durationMinute = 0;
    int32_t durationSecond = 0;
    int32_t weighting = 0;
    bool settingsReceived = false;
    int32_t rangeIndex = 7;
    bool ch1Enabled = true;
    bool ch2Enabled = true;
    bool statusReceived = false;
};

// What the RT60 packets alone report beyond the common record: its measurement state and stored
// view (packet 68), the decimals of its results (packet 19) and byte 10 of its status (packet 8,
// not used).
struct Rt60DeviceState {
    int32_t measurementState = 4;
    int32_t storedView = 0;
    bool running = false;
    int32_t decimals = 0;
    uint8_t statusByte10 = 0;
};

struct DeviceState {
    ModeReport modes[kModeCount]; // by window index, RTA .. Leq
    // The instrument has one generator: every mode's generator report writes this one state.
    int32_t sgState[kSgStateCount] = {}; // waveform, status 0 On / 1 Off, sub-type, frequency, level
    // Set by the first generator-state packet of any mode that names a waveform. Until then
    // sgState holds zeros, which would show Sweep, on the Polarity screen too, whose generator is
    // fixed to its own waveform.
    bool sgStateReceived = false;
    int32_t memoryIndex = 0; // RTA quick memory, -1 none
    uint8_t rtaMemoryUsed[kRtaMemoryCount] = {};
    FftDeviceState fft;
    LeqDeviceState leq;
    Rt60DeviceState rt60;

    // The record of the mode shown in window `index` (WindowRta .. WindowLeq).
    ModeReport& mode(int index) { return modes[index]; }
    const ModeReport& mode(int index) const { return modes[index]; }
};

// How many choices each reported value has: a value outside 0 .. count - 1 is refused.
namespace reportlimits {
inline constexpr int kInputSources = 2;
inline constexpr int kUnits = 4; // dB SPL, dBu, dBV, Volt
inline constexpr int kResponseTimes = 4;
inline constexpr int kWeightings = 4;
inline constexpr int kMicRanges = 9;
inline constexpr int kLineRanges = 11;
inline constexpr int kRtaBands = 62;
inline constexpr int kNoBand = 255; // a band byte that names no band (cursor) or ALL (readout)
inline constexpr int kNoMemory = 255;
inline constexpr int kFftPages = 2;
inline constexpr int kFftColumns = 320;
inline constexpr int kFftViews = 2;
inline constexpr int kRecallModes = 2;
inline constexpr int kRt60FilterModes = 5;
inline constexpr int kRt60FilterFreqs = 10;
inline constexpr int kRt60Triggers = 2;
inline constexpr int kRt60TimeScales = 13;
inline constexpr int kRt60States = 5;
inline constexpr int kRt60DisplayModes = 2;
inline constexpr int kMeterPeakHoldTimes = 4;
inline constexpr int kMeterBarMax = 200;
inline constexpr int kScopeTriggers = 3;
inline constexpr int kScopeModes = 2;
inline constexpr int kScopeTimeBases = 14;
inline constexpr int kVerticalSteps = 10; // Scope vertical steps, Phase zooms
inline constexpr int kPolarityStates = 7;
inline constexpr int kClipStates = 6;
inline constexpr int kSdStateFirst = 1; // 1 no card, 2 present, 3 removed
inline constexpr int kSdStateLast = 3;
} // namespace reportlimits

constexpr bool inCount(int value, int count) {
    return value >= 0 && value < count;
}

// Takes a reported generator state {waveform, status, sub-type, frequency index, level index}
// into `kept` value by value (generator/sgstate.h): a bad level or frequency is unknown (-1)
// without costing the waveform or the status. False when any value was not taken as reported.
bool takeSgState(const int32_t reported[kSgStateCount], int32_t kept[kSgStateCount]);
// A band byte of the instrument: 0..61 a band, 255 none. Taken as the band or -1; false else.
bool takeCursorBand(int value, int32_t* band);
