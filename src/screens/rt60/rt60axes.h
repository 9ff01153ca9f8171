#pragma once
// What the RT60 window writes on its axes and readouts, as plain tables and functions: the
// thirteen time scales and their key texts, the Y labels of each unit and range, the band
// labels, and the look of the Op key and the readouts in each measurement state.

#include <QString>

#include <array>

// ---- time axis ----------------------------------------------------------------------------

inline constexpr int kRt60TimeScales = 13;
// Milliseconds per grid step by time-scale index.
inline constexpr double timeScaleSteps[kRt60TimeScales] = {20, 30,  40,  50,  60,  70, 80,
                                                           90, 100, 150, 200, 250, 500};
constexpr bool rt60TimeScaleValid(int index) {
    return index >= 0 && index < kRt60TimeScales;
}

inline constexpr int kRt60TimeKeys = 10; // "0" under the left edge, then nine grid steps
struct Rt60TimeAxis {
    QString unit; // "mS" up to index 8, "Sec" above
    std::array<QString, kRt60TimeKeys> keys;
};
// The texts of a time scale: milliseconds in their shortest form up to index 8, seconds with
// two decimals above. The index must be valid.
Rt60TimeAxis rt60TimeAxis(int index);

// ---- Y axis -------------------------------------------------------------------------------

inline constexpr int kRt60YKeys = 5;
// The five labels of a unit and range, top to bottom: dB SPL top - 10 .. top - 50, the line
// units top .. top - 40. False for a range outside the unit's table.
bool rt60YAxisLabels(int unit, int range, std::array<int, kRt60YKeys>* labels);

// ---- setup labels -------------------------------------------------------------------------

// "31.5 Hz", "1.0 KHz", "16.0 KHz": the band label shown in the one-octave filter mode; "" for
// a band outside 0..9.
QString rt60BandLabel(int band);

// ---- measurement states -------------------------------------------------------------------

inline constexpr int kRt60States = 5; // 0 idle, 1 noise, 2 waiting, 3 calculating, 4 finished

// The Op key's picture and the running flag of a state.
struct Rt60OpLook {
    const char* picture;
    bool running;
};
// Null picture for a state outside 0..4 (nothing changes).
Rt60OpLook rt60OpLook(int state);

enum Rt60ReadoutColour { Rt60Red = 0, Rt60Yellow, Rt60White };
// Which readout labels of a channel show in a state, and the colours of its two level labels.
struct Rt60ReadoutLook {
    bool applies;    // false: the state changes no readout
    int leftColour;  // dB left
    int rightColour; // dB right
    bool levelLeft;  // visibility of dB left, dB right, unit, time and the "Rt60 Sec" row
    bool levelRight;
    bool unit;
    bool time;
    bool rt60;
};
Rt60ReadoutLook rt60ReadoutLook(int state);
// The style sheet of a readout colour.
QString rt60ReadoutStyle(int colour);
