#pragma once
// What the FFT screen keeps of a shown result: the live snapshot taken before a stored result
// is shown, and the FFT result file (1,731 lines) that stores the same values.

#include "screens/common/resultfile.h"
#include "screens/fft/fftranges.h"
#include "screens/fft/fftsetupoptions.h"

#include <QByteArray>
#include <QString>

inline constexpr double kFftAbsentLevel = -256.0;
inline constexpr int kFftResultLineCount = 1731;

struct FftSnapshot {
    int setup[kFftSettingCount] = {0, 0, 0, 1, 0, 0, 0, 0};
    int MicRange = 0;
    int LineRange = 0;
    int ch1Cursor = -1;
    int ch2Cursor = -1;
    int xPage = 0;
    int detectedBin[2] = {-256, -256};
    double detectedLevel[2] = {kFftAbsentLevel, kFftAbsentLevel};
    double levels[2][kFftBinCount];
    double peakLevels[2][kFftBinCount];

    FftSnapshot();
};

// The result file's keys of the eight settings, in setting order; they differ from the
// settings file's keys on purpose (each file has its own).
inline constexpr const char* fftResultSetupKeys[kFftSettingCount] = {
    "InputSource",  "Unit",     "FreqRange",  "Weighting",
    "ResponseTime", "Peakhold", "FreqDetect", "SubstractSum"};

// An FFT result as this program writes it; only such a file is ever replaced by a new one.
inline constexpr ResultShape kFftResultShape{
    {"\nFreqRange=", "\nPageSelect=", "\n[FreqDetect]\n", "\n[Ch2PeakHold]\n"}};

QByteArray fftResultText(const FftSnapshot& result);
// False when the file could not be written (any old file stays as it was).
bool writeFftResultFile(const QString& path, const FftSnapshot& result);
// Reads the file over *result: a missing key keeps the value there, except the detected bins
// and levels, which read as 0 when missing. A value outside its range (a setting outside its
// choices, MicRange 0..8, LineRange 0..10, a cursor outside -1..319, a page outside 0..1)
// keeps the old value too. False when the file cannot be opened: nothing changes.
bool readFftResultFile(const QString& path, FftSnapshot* result);
