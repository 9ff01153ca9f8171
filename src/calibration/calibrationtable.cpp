/*
 * Builds the fixed key table of each calibration kind, converts between text, doubles and whole
 * hundredths, and implements CalibrationStore. calibrationTable builds each table once, on first
 * use, and CalibrationStore copies the chosen table's keys in order. load reads each key from its
 * kind's IniFile section through readHundredths, which parses with hundredthsFromText, so every
 * loaded value goes through the same rounding and clamping to ±kCalValueLimit.
 */
#include "calibration/calibrationtable.h"

#include "settings/inifile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMicRanges = 4; // the table holds range 3, which no frame offers
constexpr int kSineFrequencies = 61;
constexpr int kSine = 1, kPink = 5, kWhite = 6;

std::vector<CalTableRow> rangeTable(QByteArray (*key)(int, int)) {
    // Rows come in range-major order (range 0 Ch1, range 0 Ch2, range 1 Ch1 and so on), giving 4 ×
    // 2 = 8 rows.
    std::vector<CalTableRow> rows;
    for (int range = 0; range < kMicRanges; ++range)
        for (int channel = 1; channel <= 2; ++channel)
            rows.push_back({key(range, channel), channel, range, 0, -1});
    return rows;
}

std::vector<CalTableRow> generatorTable() {
    // There are 61 sine rows, SineFreq1 to SineFreq61 with frequency index 0 to 60, followed by
    // the two noise rows: 63 rows in all, each on channel 1.
    std::vector<CalTableRow> rows;
    for (int i = 0; i < kSineFrequencies; ++i)
        rows.push_back({sineFrequencyKey(i), 1, 0, i, kSine});
    rows.push_back({"Pink_Noise", 1, 0, 0, kPink});
    rows.push_back({"White_Noise", 1, 0, 0, kWhite});
    return rows;
}

// These are exactly the six characters isspace accepts in the C locale, tested directly so that
// the process locale cannot change them.
bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

const std::vector<CalTableRow>& calibrationTable(int kind) {
    // Each table is built once, on the first call, and the returned references stay valid for the
    // life of the program.
    static const std::vector<CalTableRow> mic = rangeTable(&micRangeKey);
    static const std::vector<CalTableRow> line = rangeTable(&lineRangeKey);
    static const std::vector<CalTableRow> generator = generatorTable();
    static const std::vector<CalTableRow> user = {{userOffsetKey(1), 1}, {userOffsetKey(2), 2}};
    static const std::vector<CalTableRow> none;
    switch (kind) {
    case CalTableMic:
        return mic;
    case CalTableLine:
        return line;
    case CalTableSG:
        return generator;
    case CalTableUser:
        return user;
    default:
        return none;
    }
}

const char* calibrationSection(int kind) {
    return kind == CalTableUser ? "Cal" : "CalFactory";
}

QByteArray micRangeKey(int range, int channel) {
    return "MicRange" + QByteArray::number(range) + "Ch" + QByteArray::number(channel);
}

QByteArray lineRangeKey(int range, int channel) {
    return "LineRange" + QByteArray::number(range) + "Ch" + QByteArray::number(channel);
}

QByteArray sineFrequencyKey(int frequencyIndex) {
    return "SineFreq" + QByteArray::number(frequencyIndex + 1);
}

QByteArray userOffsetKey(int channel) {
    return "Ch" + QByteArray::number(channel) + "Offset";
}

int hundredthsFromDouble(double value) {
    // NaN is checked first because it would fail both limit comparisons below.
    if (std::isnan(value)) return 0;
    // std::round rounds halves away from zero, so -0.125 gives -12.5 and then -13. Comparing with
    // the limit while the value is still a double keeps an infinity or a huge value from
    // overflowing the int conversion.
    const double h = std::round(value * 100.0);
    if (h >= kCalValueLimit) return kCalValueLimit;
    if (h <= -kCalValueLimit) return -kCalValueLimit;
    return int(h);
}

int hundredthsFromText(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (isCSpace(*p))
        ++p;
    // from_chars is the C locale's reading of the number; it takes no "+" of its own.
    bool negative = false;
    // from_chars accepts neither leading blanks nor a "+", so both are stripped by hand. For
    // example, " -1.5x" leaves "1.5x" with negative set.
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p == '+' || *p == '-') return 0; // "+-1" is no number for atof either
    double value = 0.0;
    const char* end = p + std::strlen(p);
    // Reads the longest number prefix and stops at the first character that cannot continue it, so
    // "1.5x" gives 1.5, which ends as -150.
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: a negative exponent makes it tiny.
        bool tiny = false;
        // from_chars leaves value untouched on this error, so the text before the stop point is
        // scanned for "e-". "1e400" becomes HUGE_VAL and clamps to 10000000, while "1e-400"
        // becomes 0.
        for (const char* q = p; q + 1 < result.ptr; ++q)
            if ((*q == 'e' || *q == 'E') && q[1] == '-') tiny = true;
        value = tiny ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        // Text with no number at all, such as "abc" or an empty string, reads as 0.
        value = 0.0;
    }
    return hundredthsFromDouble(negative ? -value : value);
}

QByteArray hundredthsText(int hundredths) {
    // Widening to long long lets the smallest int be negated. For example, -25 gives "-0.25", 5
    // gives "0.05" and 600 gives "6.00".
    const long long h = hundredths;
    const long long a = h < 0 ? -h : h;
    return QByteArray(h < 0 ? "-" : "") + QByteArray::number(a / 100) + '.' +
           QByteArray::number(a % 100).rightJustified(2, '0');
}

bool readHundredths(const IniFile& ini, const char* section, const QByteArray& key, int* hundredths) {
    char text[kIniTextSize] = {};
    // Only a return of 1 counts as read; on any other result *hundredths is left untouched.
    if (ini.getValue(section, key.constData(), text) != 1) return false;
    *hundredths = hundredthsFromText(text);
    return true;
}

// ---- the store ----------------------------------------------------------------------------

CalibrationStore::CalibrationStore(int kind) : tableKind(kind) {
    // There is one entry per table row, in table order, each holding 0 and marked absent until
    // load.
    for (const CalTableRow& row : calibrationTable(kind))
        entries.push_back({row.key, 0, false});
}

void CalibrationStore::load(const IniFile& ini) {
    for (Entry& e : entries) {
        // The value is reset first because a failed read leaves it as it was. A key missing from
        // the file therefore ends at 0 instead of keeping an earlier load's value.
        e.hundredths = 0;
        e.present = readHundredths(ini, calibrationSection(tableKind), e.key, &e.hundredths);
    }
}

const CalibrationStore::Entry* CalibrationStore::find(const QByteArray& key) const {
    // The scan is linear, and the first entry with an equal key wins.
    for (const Entry& e : entries)
        if (e.key == key) return &e;
    return nullptr;
}

bool CalibrationStore::has(const QByteArray& key) const {
    // True for any key of the table, whether or not load found it in the file.
    return find(key) != nullptr;
}

int CalibrationStore::value(const QByteArray& key) const {
    const Entry* e = find(key);
    return e ? e->hundredths : 0;
}

void CalibrationStore::setValue(const QByteArray& key, int hundredths) {
    // Reuses the const lookup; the entry it finds sits in the non-const vector.
    if (auto* e = const_cast<Entry*>(find(key))) e->hundredths = hundredths;
}
