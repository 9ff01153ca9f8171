#pragma once
// What the RTA screen keeps of a shown result: the live snapshot taken before a stored result
// is shown, and the RTA result file (396 lines) that stores the same values.

#include "screens/common/resultfile.h"
#include "screens/rta/rtabands.h"
#include "screens/rta/rtasetupoptions.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

inline constexpr double kRtaAbsentLevel = -256.0;
inline constexpr int kRtaResultLineCount = 396;

struct RtaSnapshot {
    int setup[kRtaSettingCount] = {};
    int MicRange = 0;
    int LineRange = 0;
    int ch1Cursor = -1;
    int ch2Cursor = -1;
    int detectedBand[2] = {-256, -256};
    double detectedLevel[2] = {kRtaAbsentLevel, kRtaAbsentLevel};
    double levels[2][kRtaBandCount] = {};
    int16_t sValues[2][kRtaBandCount] = {};
    double peakLevels[2][kRtaBandCount] = {};

    RtaSnapshot();
};

// The result file's keys of the eight settings, in setting order; they differ from the
// settings file's keys on purpose (each file has its own).
inline constexpr const char* rtaResultSetupKeys[kRtaSettingCount] = {
    "InputSource", "Unit", "ResponseTime", "Weighting", "Octave", "Peakhold", "FreqDetect", "SubstractSum"};

// An RTA result as this program writes it; only such a file is ever replaced by a new one.
inline constexpr ResultShape kRtaResultShape{
    {"\nOctave=", "\n[FreqDetect]\n", "\n[sCh2]\n", "\n[Ch2PeakHold]\n"}};

QByteArray rtaResultText(const RtaSnapshot& result);
// False when the file could not be written (any old file stays as it was).
bool writeRtaResultFile(const QString& path, const RtaSnapshot& result);
// Reads the file over *result: a missing key keeps the value there, except the detected bands
// and levels, which read as 0 when missing. Values outside their range (settings, cursor
// bands, Y ranges) keep the old value. False when the file cannot be opened: nothing changes.
bool readRtaResultFile(const QString& path, RtaSnapshot* result);
