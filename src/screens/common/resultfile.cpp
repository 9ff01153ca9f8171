#include "screens/common/resultfile.h"

#include "settings/atomicfile.h"
#include "settings/inifile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The white space atoi and atof skip (isspace in the C locale).
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The numeric prefix after leading white space, with an optional sign; from_chars ignores the
// locale, so a German desktop reads the same files as an English one.
const char* numberStart(const QByteArray& text, const char** end, bool* negative) {
    const char* p = text.constData();
    *end = p + text.size();
    while (p < *end && isBlank(*p))
        ++p;
    *negative = false;
    if (p < *end && (*p == '+' || *p == '-')) {
        *negative = *p == '-';
        ++p;
    }
    return p;
}

bool isDigitAt(const char* p, const char* end) {
    return p < end && *p >= '0' && *p <= '9';
}

bool startsWithWord(const char* p, const char* end, const char* word) {
    for (; *word != '\0'; ++p, ++word)
        if (p == end || (*p | 0x20) != *word) return false;
    return true;
}

// As atof: after the one sign a digit, a point and a digit, or the letters of inf or nan.
// from_chars would take a second '-' itself.
bool realFollows(const char* p, const char* end) {
    return isDigitAt(p, end) || (p < end && *p == '.' && isDigitAt(p + 1, end)) ||
           startsWithWord(p, end, "inf") || startsWithWord(p, end, "nan");
}

} // namespace

int resultIntValue(const QByteArray& text) {
    const char* end = nullptr;
    bool negative = false;
    const char* p = numberStart(text, &end, &negative);
    // A digit must follow the one sign: "--5" is no number, and no sign is negated twice.
    if (!isDigitAt(p, end)) return 0;
    unsigned long long v = 0;
    const auto r = std::from_chars(p, end, v);
    // Saturated whatever the size, as strtol does: the screen's range check then refuses it.
    const unsigned long long limit = negative ? 0x80000000ull : 0x7fffffffull;
    if (r.ec == std::errc::result_out_of_range || v > limit) return negative ? INT32_MIN : INT32_MAX;
    return negative ? int(-static_cast<long long>(v)) : int(v);
}

double resultRealValue(const QByteArray& text) {
    const char* end = nullptr;
    bool negative = false;
    const char* p = numberStart(text, &end, &negative);
    if (!realFollows(p, end)) return 0;
    double v = 0;
    const auto r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // atof gives an infinity past a double's range and 0 below it.
        const char* e = std::find_if(p, r.ptr, [](char c) { return c == 'e' || c == 'E'; });
        const bool tiny = e + 1 < r.ptr && e[1] == '-';
        return tiny ? 0 : kResultAbsentValue;
    }
    if (r.ec != std::errc()) return 0;
    if (!std::isfinite(v)) return kResultAbsentValue;
    return negative ? -v : v;
}

// ---- the shape of a result ----------------------------------------------------------------

namespace {

// A complete result is at most some 40 KB; anything much larger is no result of ours.
constexpr qint64 kLargestResult = 1 << 20;

} // namespace

bool hasResultShape(const QByteArray& text, const ResultShape& shape) {
    // Another tool may have given the lines CRLF ends; the reader takes them alike.
    const QByteArray lines = QByteArray(text).replace("\r\n", "\n");
    if (!lines.startsWith("[Setup]\n") || lines.contains('\r')) return false;
    for (const char* marker : shape.markers)
        if (marker != nullptr && !lines.contains(marker)) return false;
    return true;
}

bool mayReplaceResult(const QString& path, const ResultShape& shape) {
    const QFileInfo info(path);
    if (info.isSymLink()) return false;
    if (!info.exists()) return true;
    // Root reads and writes past the mode bits, and a rename needs no write permission on the
    // file: the owner's bits decide alike for every user. One its owner may not read is not
    // known to be ours; one its owner may not write was kept from change on purpose.
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!info.isFile() || info.size() > kLargestResult || (info.permissions() & owner) != owner) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && hasResultShape(file.read(kLargestResult), shape);
}

// ---- writing ------------------------------------------------------------------------------

void ResultFileWriter::section(const char* name) {
    content += '[';
    content += name;
    content += "]\n";
}

void ResultFileWriter::intKey(const char* key, int value) {
    content += key;
    content += '=';
    content += QByteArray::number(value);
    content += '\n';
}

void ResultFileWriter::realKey(const char* key, double value) {
    // "%f" of the C library follows LC_NUMERIC; QByteArray::number is always the C locale.
    content += key;
    content += '=';
    content += QByteArray::number(value, 'f', 6);
    content += '\n';
}

void ResultFileWriter::intBands(const char* name, const int16_t* values, int count) {
    section(name);
    for (int i = 0; i < count; ++i)
        intKey(QByteArray::number(i).constData(), values[i]);
}

void ResultFileWriter::realBands(const char* name, const double* values, int count) {
    section(name);
    for (int i = 0; i < count; ++i)
        realKey(QByteArray::number(i).constData(), values[i]);
}

bool ResultFileWriter::save(const QString& path) const {
    return writeWholeFile(path, content, false);
}

// ---- reading ------------------------------------------------------------------------------

ResultFileReader::ResultFileReader() = default;
ResultFileReader::~ResultFileReader() = default;

bool ResultFileReader::open(const QString& path) {
    // The store opens regular files only (a pipe would block the open, a folder holds no
    // result) and says when something stood there that it could not read.
    ini = std::make_unique<IniFile>(QFile::encodeName(path).constData());
    if (ini->filePath().isEmpty() || ini->isUnreadable()) ini.reset();
    return ini != nullptr;
}

bool ResultFileReader::getInt(const char* section, const char* key, int* value) const {
    char text[kIniTextSize];
    if (!ini || ini->getValue(section, key, text) != 1) return false;
    *value = resultIntValue(QByteArray(text));
    return true;
}

bool ResultFileReader::getReal(const char* section, const char* key, double* value) const {
    char text[kIniTextSize];
    if (!ini || ini->getValue(section, key, text) != 1) return false;
    *value = resultRealValue(QByteArray(text));
    return true;
}

int ResultFileReader::getRealBands(const char* section, double* values, int count) const {
    int found = 0;
    for (int i = 0; i < count; ++i)
        found += getReal(section, QByteArray::number(i).constData(), &values[i]) ? 1 : 0;
    return found;
}

int ResultFileReader::getInt16Bands(const char* section, int16_t* values, int count) const {
    int found = 0;
    for (int i = 0; i < count; ++i) {
        double v = 0;
        if (!getReal(section, QByteArray::number(i).constData(), &v)) continue;
        // Truncated to 16 bits as the field holds them; a wild value must not be UB.
        const double t = std::trunc(v);
        const long long whole = std::fabs(t) < 9.0e18 ? static_cast<long long>(t) : 0;
        values[i] =
            static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned long long>(whole) & 0xffffu));
        ++found;
    }
    return found;
}
