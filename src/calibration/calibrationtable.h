#pragma once
// The calibration values each window keeps and stores, in whole hundredths of a dB, and the
// table of keys of each kind. Kept free of widgets: the windows and frames read and write
// through a CalibrationStore, the tests check the arithmetic and the file bytes as tables.

#include <QByteArray>
#include <QString>

#include <vector>

class IniFile;

// The tables of the user window and of the three factory kinds (the factory kind numbers).
enum CalTableKind : int { CalTableMic = 0, CalTableLine = 1, CalTableSG = 2, CalTableUser = 3 };

inline constexpr int kCalValueLimit = 10000000; // hundredths: a stored value is taken within ±100000.00

// One key of a table and the frame query that names it: the channel's frame, the range and
// frequency index handed to readCalibration, and for the generator table its waveform (-1 none).
struct CalTableRow {
    QByteArray key;
    int channel = 1;
    int range = 0;
    int frequency = 0;
    int waveform = -1;
};

// Keys in write and compare order; an unknown kind has none.
const std::vector<CalTableRow>& calibrationTable(int kind);
// The section the kind's keys live in: "Cal" for the user window, "CalFactory" else.
const char* calibrationSection(int kind);

// Key names as the frames build them.
QByteArray micRangeKey(int range, int channel);
QByteArray lineRangeKey(int range, int channel);
QByteArray sineFrequencyKey(int frequencyIndex); // "SineFreq1" for index 0
QByteArray userOffsetKey(int channel);           // "Ch1Offset"

// A value read as atof reads it (the leading number, 0.0 when there is none), in the C locale
// whatever the process's locale, rounded to hundredths; NaN is 0, a value beyond the limit is
// taken as the limit.
int hundredthsFromText(const char* text);
// Rounded to hundredths, with the same limits.
int hundredthsFromDouble(double value);
// "%.2f" of hundredths / 100, in the C locale ("-0.25", "6.00").
QByteArray hundredthsText(int hundredths);

// The values of one table, filled from a settings store and compared with it again.
class CalibrationStore {
  public:
    explicit CalibrationStore(int kind);

    int kind() const { return tableKind; }
    // Every key of the table from the store's image; a missing key holds 0 and counts as absent.
    void load(const IniFile& ini);
    bool has(const QByteArray& key) const;
    // 0 for a key the table does not hold.
    int value(const QByteArray& key) const;
    // Ignored for a key the table does not hold.
    void setValue(const QByteArray& key, int hundredths);

  private:
    struct Entry {
        QByteArray key;
        int hundredths = 0;
        bool present = false;
    };
    const Entry* find(const QByteArray& key) const;

    int tableKind;
    std::vector<Entry> entries;
};

// The number a key holds in `ini`, in hundredths; false when the key cannot be read.
bool readHundredths(const IniFile& ini, const char* section, const QByteArray& key, int* hundredths);
