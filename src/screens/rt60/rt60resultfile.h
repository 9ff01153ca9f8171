#pragma once
// What the RT60 screen keeps of a shown result: the live snapshot taken before a stored result
// is shown, and the RT60 result file (1,302 lines) that stores the same values.

#include "screens/common/resultfile.h"
#include "screens/rt60/rt60decay.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

inline constexpr int kRt60ResultLineCount = 1302;

// The settings part of a result, in the order of its file's "[Setup]" keys.
enum Rt60ResultSetting : int {
    Rt60ResInputSource = 0,
    Rt60ResUnit,
    Rt60ResFilterMode,
    Rt60ResFilterFreq,
    Rt60ResTrigger,
    Rt60ResTimeScale,
    Rt60ResMicRange,
    Rt60ResLineRange,
};
inline constexpr int kRt60ResultSettings = 8;
inline constexpr const char* rt60ResultSetupKeys[kRt60ResultSettings] = {
    "InputSource", "Unit", "FilterMode", "FilterFreq", "Trigger", "TimeScale", "MicRange", "LineRange"};

// Per channel: the selected position and the time cursors A and B.
enum Rt60Cursor : int { Rt60Selected = 0, Rt60CursorA, Rt60CursorB };

// One result: everything the screen shows of it. A value-initialised record is all zeros, the
// state of a snapshot never taken.
struct Rt60Result {
    int32_t setup[kRt60ResultSettings] = {};
    int32_t cursors[2][3] = {};    // channel 1, then channel 2
    int32_t timeValues[2][4] = {}; // the fourth is the user time
    double levels[2][kRt60Columns] = {};
    int16_t pixels[2][kRt60Columns] = {};
};

// An RT60 result as this program writes it; only such a file is ever replaced by a new one.
inline constexpr ResultShape kRt60ResultShape{{"\nTimeScale=", "\n[Time]\n", "\n[sCh2]\n", nullptr}};

QByteArray rt60ResultText(const Rt60Result& result);
// True for the text of an RT60 result as this program writes it (kRt60ResultShape).
bool isRt60ResultText(const QByteArray& text);

using Rt60WriteResult = ResultWrite;
// Writes the result through a temporary file and a rename, then syncs the folder. Never
// replaces anything but an RT60 result.
Rt60WriteResult writeRt60ResultFile(const QString& path, const Rt60Result& result);

// Reads any file the settings store parses (CRLF lines, sections missing or in another order)
// over *result: a setting outside its choices, or a key that is missing, keeps the value there
// (a band outside the ten is none, -1); a missing level is absent and a missing pixel value 0;
// the user times are 0 when missing. False, and *result untouched, when the path names a link
// or no regular file that can be opened.
bool readRt60ResultFile(const QString& path, Rt60Result* result);
