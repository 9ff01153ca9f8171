#pragma once
// What the instrument last reported in the settings, status and generator packets of every
// mode, kept by the main window so that a mode window opened later starts from it. The slots
// are shared by all modes: a packet of one mode overwrites what another mode wrote there.
// Every value that later indexes a table is checked here, where it comes in from a packet.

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

// What the FFT packets 6 and 8 report that no other mode may overwrite: the frequency range,
// the page and the two cursor columns (-1 none). Until the first packet 6 or 8 the FFT window
// keeps its own start values.
struct FftDeviceState {
    int32_t freqRange = 0;
    int32_t freqPage = 0;
    int32_t ch1Freq = -1;
    int32_t ch2Freq = -1;
    bool settingsReceived = false; // an FFT packet 6 came
    bool statusReceived = false;   // an FFT packet 8 came
};

// The Leq screen's own reports, apart from the shared slots that FFT and Scope also write: the
// setup of packet 6 and the range and channels of packet 14, each handed to the Leq window only
// once its packet has arrived.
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

// What the RT60 packets alone report: its measurement state and stored view (packet 68), the
// decimals of its results (packet 19) and byte 10 of its status (packet 8, not used). Kept apart,
// so that another mode's packets never reach the RT60 screen through shared slots.
struct Rt60DeviceState {
    int32_t measurementState = 4;
    int32_t storedView = 0;
    bool running = false;
    int32_t decimals = 0;
    uint8_t statusByte10 = 0;
};

struct DeviceState {
    // [0] InputSource, [1] Unit, [2] ResTime, [3] Weighting, [4] RTA Octave / FFT ResTime,
    // [5] PeakHold, [6] FreqDetect, [7] SubSum, [8] and [9] the RTA cursor bands (-1 none).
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
    int32_t sgState[kSgStateCount] = {}; // waveform, status 0 On / 1 Off, sub-type, frequency, level
    // Set by the first generator-state packet of any mode. Until then sgState holds zeros, which
    // would show Sweep on the Polarity screen, whose generator is fixed to its own waveform.
    bool sgStateReceived = false;
    int32_t memoryIndex = 0; // RTA quick memory, -1 none
    uint8_t rtaMemoryUsed[kRtaMemoryCount] = {};
    // Set by the first RTA settings packet (code 6). Until then setupValues hold no RTA
    // settings, and the RTA window keeps its own start values and the cursor bands of its
    // settings file instead of zeros.
    bool rtaSettingsReceived = false;
    FftDeviceState fft;
    LeqDeviceState leq;
    Rt60DeviceState rt60;
};

// How many choices each reported value has: a value outside 0 .. count - 1 is refused.
namespace reportlimits {
inline constexpr int kInputSources = 2;
inline constexpr int kUnits = 4; // dB SPL, dBu, dBV, Volt
inline constexpr int kResponseTimes = 4;
inline constexpr int kWeightings = 4;
inline constexpr int kRtaSettings[8] = {2, 4, 4, 4, 4, 6, 2, 3};
inline constexpr int kFftSettings[8] = {2, 4, 13, 4, 4, 6, 2, 3}; // [2] FreqRange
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
inline constexpr int kLevelRanges = 4; // THD+N, Meter, Phase, Scope, Polarity: 0..2 Mic, 0..3 Line
inline constexpr int kMeterPeakHoldTimes = 4;
inline constexpr int kMeterBarMax = 200;
inline constexpr int kScopeTriggers = 3;
inline constexpr int kScopeModes = 2;
inline constexpr int kScopeTimeBases = 14;
inline constexpr int kVerticalSteps = 10; // Scope vertical steps, Phase zooms
inline constexpr int kLeqRanges = 9;
inline constexpr int kLeqHours = 49;
inline constexpr int kMinutes = 60;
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
