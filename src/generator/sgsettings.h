#pragma once
// The generator's records: the eight values the panel hands its owner on Ok (SgSettings),
// the instrument's whole generator state (SgDeviceSettings) and the panel's copy of the row
// values of every waveform (SgStoredRows), with the checks that keep them inside the lists.

#include "generator/sgtables.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// What the panel reports on Ok: the waveform, the status and the index chosen in each row
// (-1 for a row the waveform leaves empty). Sent as 32 bytes, little-endian, in field order.
struct SgSettings {
    int32_t SG = 0;
    int32_t Status = 0;
    int32_t Setup1 = -1;
    int32_t Setup2 = -1;
    int32_t Setup3 = -1;
    int32_t Setup4 = -1;
    int32_t Setup5 = -1;
    int32_t Setup6 = -1;

    static constexpr int kBytes = 32;
    static SgSettings fromValues(int sg, int status, int s1, int s2, int s3, int s4, int s5, int s6);
    // The 32 data bytes of the owner's generator command.
    QByteArray toBytes() const;
    bool operator==(const SgSettings& o) const;
};

// The code of the generator-settings command in each mode (1 RTA .. 9 Leq); -1 for others.
constexpr int sgSettingsCommandCode(int mode) {
    return mode == 1                  ? 24
           : (mode == 2 || mode == 3) ? 64
           : mode == 4                ? 32
           : (mode >= 5 && mode <= 9) ? 41
                                      : -1;
}

// The row values of all waveforms, in record order: Sweep 1-6, Sine 1-3, Triangle 1-3,
// Square 1-3, Polarity 1-3, Pink Noise 1, 2, 4, 5, White Noise 1, 2, 4, 5.
using SgStoredRows = std::array<int32_t, kSgStoredRows>;

// Values to show before the instrument or the settings file gave any; each inside its list.
SgStoredRows sgStartRows();

// The values of one waveform laid out by row (value k to row k), -1 for rows it leaves empty.
std::array<int, kSgRows> sgRowValues(const SgStoredRows& rows, int waveform);

// Number of entries of the list a stored value indexes; the filter frequency's list follows
// the filter mode held in `rows`. 0: no list (no value fits).
int sgStoredRowLimit(int slot, const SgStoredRows& rows);

// Start values from the settings file's "[SG]" keys: the values that lie inside their lists,
// in record order (so a filter frequency is checked against the filter mode just taken). A
// value out of range, or one marked unreadable, keeps the old one and is traced. `readable`
// may be nullptr (all readable).
SgStoredRows sgMergeStoredRows(const SgStoredRows& current, const int32_t* values, const bool* readable);

// The rows of an instrument record, taken as they came: the rows themselves clamp where they
// clamp and are left without a selection elsewhere, so no older value ever stands in for one
// the instrument sent. A field without a number (readable false) gives -1, no selection.
// Values outside their lists are traced. `readable` may be nullptr (all readable).
SgStoredRows sgRowsFromRecord(const int32_t* values, const bool* readable);

// The instrument's generator state: 28 decimal numbers, each in a 4-byte ASCII field.
struct SgDeviceSettings {
    static constexpr int kFields = 28;
    static constexpr int kFieldBytes = 4;
    static constexpr int kBytes = kFields * kFieldBytes; // 112

    int32_t fields[kFields] = {};
    bool readable[kFields] = {}; // false: the field held no number (its value reads 0)

    int32_t waveform() const { return fields[0]; }
    int32_t status() const { return fields[1]; }
    const int32_t* rowValues() const { return fields + 2; } // the 26 stored rows
    const bool* rowsReadable() const { return readable + 2; }

    // Reads kBytes bytes at data.
    static SgDeviceSettings fromBytes(const char* data);
    // Reads one field the way the runtime's atoi does (leading blanks, a sign, digits) but
    // never past its fourth byte. False, and *value 0, when it holds no digit.
    static bool readField(const char* field, int32_t* value);
};
