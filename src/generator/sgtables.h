#pragma once
// The generator's option tables and the layout of its six rows per waveform. Plain constant
// data: the panel, its row logic and the mode windows' generator strips all read these.

#include <QString>

// The seven waveforms, numbered as the instrument numbers them.
enum SgWaveform : int {
    SgSweep = 0,
    SgSine = 1,
    SgTriangle = 2,
    SgSquare = 3,
    SgPolarity = 4,
    SgPinkNoise = 5,
    SgWhiteNoise = 6,
};
inline constexpr int kSgWaveforms = 7;
inline constexpr int kSgRows = 6;               // comboBox1 .. comboBox6
inline constexpr int kSgStoredRows = 26;        // the row values of all waveforms in one record
inline constexpr int kSgDialogModeFactory = 12; // factory calibration of the generator output

constexpr bool sgIsWaveform(int waveform) {
    return waveform >= 0 && waveform < kSgWaveforms;
}
constexpr bool sgIsNoise(int waveform) {
    return waveform == SgPinkNoise || waveform == SgWhiteNoise;
}

// A run of entries of one of the name arrays below. Every list a row shows is such a run,
// so a row never owns a copy of its texts.
struct SgNameList {
    const char* const* names = nullptr;
    int count = 0;

    constexpr bool contains(int index) const { return index >= 0 && index < count; }
    // Checked read: an index outside the list gives "".
    constexpr const char* at(int index) const { return contains(index) ? names[index] : ""; }
    constexpr SgNameList first(int n) const { return {names, n}; }
    constexpr SgNameList from(int n) const { return {names + n, count - n}; }
    constexpr bool operator==(const SgNameList& o) const { return names == o.names && count == o.count; }
    constexpr bool operator!=(const SgNameList& o) const { return !(*this == o); }
};

template <int N> constexpr SgNameList sgList(const char* const (&names)[N]) {
    return {names, N};
}

// ---- option tables ------------------------------------------------------------------------

// Levels in 1 dB steps, index 0 the highest.
inline constexpr const char* sgLevelNames[45] = {
    "4 dBu",   "3 dBu",   "2 dBu",   "1 dBu",   "0 dBu",   "-1 dBu",  "-2 dBu",  "-3 dBu",  "-4 dBu",
    "-5 dBu",  "-6 dBu",  "-7 dBu",  "-8 dBu",  "-9 dBu",  "-10 dBu", "-11 dBu", "-12 dBu", "-13 dBu",
    "-14 dBu", "-15 dBu", "-16 dBu", "-17 dBu", "-18 dBu", "-19 dBu", "-20 dBu", "-21 dBu", "-22 dBu",
    "-23 dBu", "-24 dBu", "-25 dBu", "-26 dBu", "-27 dBu", "-28 dBu", "-29 dBu", "-30 dBu", "-31 dBu",
    "-32 dBu", "-33 dBu", "-34 dBu", "-35 dBu", "-36 dBu", "-37 dBu", "-38 dBu", "-39 dBu", "-40 dBu"};
inline constexpr SgNameList sgLevel45List = sgList(sgLevelNames);
inline constexpr SgNameList sgLevel41List = sgLevel45List.from(4); // "0 dBu" .. "-40 dBu"

// The level list of each waveform.
inline constexpr SgNameList sgLevelTables[kSgWaveforms] = {
    sgLevel45List, sgLevel45List, sgLevel41List, sgLevel45List, sgLevel41List, sgLevel41List, sgLevel45List};
inline constexpr int sgMaxLevelIndex[kSgWaveforms] = {44, 44, 40, 44, 40, 40, 44};

// Sixth-octave frequencies: Sine, Sweep Start and Stop; their first 41 are the Triangle and
// Square frequencies, their first 21 the Polarity frequencies.
inline constexpr const char* sgSixthOctaveNames[61] = {
    "20 Hz",    "22.5 Hz",  "25 Hz",    "28 Hz",    "31.5 Hz",  "35.5 Hz",  "40 Hz",   "45 Hz",   "50 Hz",
    "56 Hz",    "63 Hz",    "71 Hz",    "80 Hz",    "90 Hz",    "100 Hz",   "112 Hz",  "125 Hz",  "140 Hz",
    "160 Hz",   "180 Hz",   "200 Hz",   "224 Hz",   "250 Hz",   "280 Hz",   "315 Hz",  "355 Hz",  "400 Hz",
    "450 Hz",   "500 Hz",   "560 Hz",   "630 Hz",   "710 Hz",   "800 Hz",   "900 Hz",  "1 KHz",   "1.12 KHz",
    "1.25 KHz", "1.4 KHz",  "1.6 KHz",  "1.8 KHz",  "2.0 KHz",  "2.24 KHz", "2.5 KHz", "2.8 KHz", "3.15 KHz",
    "3.55 KHz", "4.0 KHz",  "4.5 KHz",  "5.0 KHz",  "5.6 KHz",  "6.3 KHz",  "7.1 KHz", "8.0 KHz", "9.0 KHz",
    "10.0 KHz", "11.2 KHz", "12.5 KHz", "14.0 KHz", "16.0 KHz", "18.0 KHz", "20 KHz"};
inline constexpr SgNameList sgSixthOctaveList = sgList(sgSixthOctaveNames);
inline constexpr SgNameList sgToneFrequencyList = sgSixthOctaveList.first(41);     // Triangle, Square
inline constexpr SgNameList sgPolarityFrequencyList = sgSixthOctaveList.first(21); // Polarity
inline constexpr int kSgSineOneKilohertz = 34; // "1 KHz", where the factory-calibration list starts

// Noise filter frequencies: third octaves (filter mode 1) and octaves (filter mode 2).
inline constexpr const char* sgThirdOctaveNames[31] = {
    "20 Hz",   "25 Hz",   "31.5 Hz",  "40 Hz",    "50 Hz",    "63 Hz",    "80 Hz",    "100 Hz",
    "125 Hz",  "160 Hz",  "200 Hz",   "250 Hz",   "315 Hz",   "400 Hz",   "500 Hz",   "630 Hz",
    "800 Hz",  "1 KHz",   "1.25 KHz", "1.6 KHz",  "2.0 KHz",  "2.5 KHz",  "3.15 KHz", "4.0 KHz",
    "5.0 KHz", "6.3 KHz", "8.0 KHz",  "10.0 KHz", "12.5 KHz", "16.0 KHz", "20 KHz"};
inline constexpr const char* sgOctaveNames[10] = {"31.5 Hz", "63 Hz",   "125 Hz",  "250 Hz",  "500 Hz",
                                                  "1 KHz",   "2.0 KHz", "4.0 KHz", "8.0 KHz", "16.0 KHz"};
inline constexpr SgNameList sgThirdOctaveList = sgList(sgThirdOctaveNames);
inline constexpr SgNameList sgOctaveList = sgList(sgOctaveNames);

// "500 ms " ends in a blank, as the instrument shows it.
inline constexpr const char* sgGateTimeNames[8] = {"100 ms", "200 ms", "500 ms ", "1 sec",
                                                   "2 sec",  "5 sec",  "10 sec",  "Continuous"};
inline constexpr SgNameList sgGateTimeList = sgList(sgGateTimeNames);
inline constexpr SgNameList sgSweepHoldList = sgGateTimeList.first(7); // no "Continuous"
inline constexpr int kSgGateContinuous = 7;

inline constexpr const char* sgSweepFrequencyNames[5] = {"1/6 Octave", "1/3 Octave", "2/3 Octave", "1 Octave",
                                                         "Select"};
inline constexpr SgNameList sgSweepFrequencyList = sgList(sgSweepFrequencyNames);
inline constexpr int kSgSweepSelect = 4; // Sweep Start and Stop exist only with this entry

inline constexpr const char* sgSweepRepeatNames[11] = {"Repeat 1", "Repeat 2",  "Repeat 3 ", "Repeat 4",
                                                       "Repeat 5", "Repeat 6",  "Repeat 7 ", "Repeat 8",
                                                       "Repeat 9", "Repeat 10", "Continuous"};
inline constexpr SgNameList sgSweepRepeatList = sgList(sgSweepRepeatNames);

inline constexpr const char* sgNoiseFilterModeNames[3] = {"Flat", "1/3 Octave", "1 Octave"};
inline constexpr SgNameList sgNoiseFilterModeList = sgList(sgNoiseFilterModeNames);
enum SgFilterMode : int { SgFilterFlat = 0, SgFilterThirdOctave = 1, SgFilterOctave = 2 };

// The filter-frequency list of a noise filter mode; empty for "Flat" and anything else.
constexpr SgNameList sgFilterFrequencyList(int filterMode) {
    return filterMode == SgFilterThirdOctave ? sgThirdOctaveList
           : filterMode == SgFilterOctave    ? sgOctaveList
                                             : SgNameList{};
}

// Generator status, index 0 and 1 of the panel's status list.
inline constexpr const char* sgStatusNames[2] = {"On", "Off"};

// ---- the rows of each waveform ------------------------------------------------------------

enum class SgRowKind {
    Hidden,          // not used by the waveform: box and caption hidden, box empty
    Fixed,           // always holds its list
    SweepRange,      // Sweep Start and Stop: hold their list only while Sweep Frequency is "Select"
    FilterFrequency, // the noise filter frequency: its list follows the filter mode
};

struct SgRowLayout {
    SgRowKind kind;
    const char* caption; // nullptr for a hidden row
    SgNameList list;     // the list a builder fills in (empty for the dynamic rows' other states)
};

namespace sgrows {
inline constexpr SgRowLayout hidden{SgRowKind::Hidden, nullptr, {}};
constexpr SgRowLayout level(int waveform) {
    return {SgRowKind::Fixed, "Level dBu", sgLevelTables[waveform]};
}
// "Frequency " and "Sweep Frequency " end in a blank, as the instrument shows them.
constexpr SgRowLayout frequency(SgNameList list) {
    return {SgRowKind::Fixed, "Frequency ", list};
}
inline constexpr SgRowLayout gateTime{SgRowKind::Fixed, "Gate Time", sgGateTimeList};
inline constexpr SgRowLayout filterMode{SgRowKind::Fixed, "Filter Mode", sgNoiseFilterModeList};
inline constexpr SgRowLayout filterFrequency{SgRowKind::FilterFrequency, "Filter Frequency", {}};
} // namespace sgrows

// Row map: caption and list of rows 1 to 6 (index 0 to 5) of each waveform.
inline constexpr SgRowLayout sgRowMap[kSgWaveforms][kSgRows] = {
    {sgrows::level(SgSweep),
     {SgRowKind::Fixed, "Sweep Frequency ", sgSweepFrequencyList},
     {SgRowKind::Fixed, "Sweep Hold Time", sgSweepHoldList},
     {SgRowKind::Fixed, "Sweep Repeat", sgSweepRepeatList},
     {SgRowKind::SweepRange, "Sweep Start", sgSixthOctaveList},
     {SgRowKind::SweepRange, "Sweep Stop", sgSixthOctaveList}},
    {sgrows::level(SgSine), sgrows::frequency(sgSixthOctaveList), sgrows::gateTime, sgrows::hidden,
     sgrows::hidden, sgrows::hidden},
    {sgrows::level(SgTriangle), sgrows::frequency(sgToneFrequencyList), sgrows::gateTime, sgrows::hidden,
     sgrows::hidden, sgrows::hidden},
    {sgrows::level(SgSquare), sgrows::frequency(sgToneFrequencyList), sgrows::gateTime, sgrows::hidden,
     sgrows::hidden, sgrows::hidden},
    {sgrows::level(SgPolarity), sgrows::frequency(sgPolarityFrequencyList), sgrows::gateTime, sgrows::hidden,
     sgrows::hidden, sgrows::hidden},
    {sgrows::level(SgPinkNoise), sgrows::gateTime, sgrows::hidden, sgrows::filterMode,
     sgrows::filterFrequency, sgrows::hidden},
    {sgrows::level(SgWhiteNoise), sgrows::gateTime, sgrows::hidden, sgrows::filterMode,
     sgrows::filterFrequency, sgrows::hidden},
};

// Where each waveform's values sit in the instrument's record (and in the panel's stored
// rows), which rows they belong to, and the "[SG]" key of each. The Square keys are spelled
// "Sqaure" and the noise keys skip the number 3: that is how every settings file holds them.
struct SgWaveformSlots {
    int firstStored;   // index of the first value among the 26 stored rows
    int count;         // values of this waveform
    int rows[kSgRows]; // row (0-based) of each value
    const char* keys[kSgRows];
};

inline constexpr SgWaveformSlots sgWaveformSlots[kSgWaveforms] = {
    {0,
     6,
     {0, 1, 2, 3, 4, 5},
     {"SweepSetup1", "SweepSetup2", "SweepSetup3", "SweepSetup4", "SweepSetup5", "SweepSetup6"}},
    {6, 3, {0, 1, 2}, {"SineSetup1", "SineSetup2", "SineSetup3"}},
    {9, 3, {0, 1, 2}, {"TriangleSetup1", "TriangleSetup2", "TriangleSetup3"}},
    {12, 3, {0, 1, 2}, {"SqaureSetup1", "SqaureSetup2", "SqaureSetup3"}},
    {15, 3, {0, 1, 2}, {"PolaritySetup1", "PolaritySetup2", "PolaritySetup3"}},
    {18, 4, {0, 1, 3, 4}, {"PinkSetup1", "PinkSetup2", "PinkSetup4", "PinkSetup5"}},
    {22, 4, {0, 1, 3, 4}, {"WhiteSetup1", "WhiteSetup2", "WhiteSetup4", "WhiteSetup5"}},
};

// The keys of the panel's own state and of the rows on show.
inline constexpr const char kSgSection[] = "SG";
inline constexpr const char* sgShownKeys[2 + kSgRows] = {"SG",     "Status", "Setup1", "Setup2",
                                                         "Setup3", "Setup4", "Setup5", "Setup6"};

// Position of text among the 61 sixth-octave frequencies (exact, first match), 61 when absent.
int sgSineFrequencyIndex(const QString& text);
// Waveform number of a waveform name; 1 (Sine) for any other text, the empty text included.
int sgWaveformIndexOf(const QString& text);
