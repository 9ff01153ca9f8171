#pragma once
// The text format of stored results (RTA, FFT and RT60 alike): INI-like ASCII, one item per
// line, each ended by a bare line feed; "[Section]" lines, "key=value" lines, integers as
// "%d", reals as "%f", per-band sections keyed "0", "1", ... Numbers are written and read in
// the C locale whatever the user's locale. Files are replaced through a temporary file and a
// rename, so a failed write never leaves half a result behind.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class IniFile;

class ResultFileWriter {
  public:
    void section(const char* name);
    void intKey(const char* key, int value);
    void realKey(const char* key, double value);
    // One section of `count` values keyed by their index.
    void intBands(const char* name, const int16_t* values, int count);
    void realBands(const char* name, const double* values, int count);

    const QByteArray& text() const { return content; }
    // False (and the old file untouched) when the file could not be written.
    bool save(const QString& path) const;

  private:
    QByteArray content;
};

class ResultFileReader {
  public:
    ResultFileReader();
    ~ResultFileReader();

    // False when the path names no regular file (a folder, a pipe, nothing) or the file cannot
    // be opened for reading; nothing is loaded then.
    bool open(const QString& path);

    // Each leaves *value as it was and returns false when the key is missing. Integers are
    // taken as atoi takes them, reals as atof does, but always in the C locale.
    bool getInt(const char* section, const char* key, int* value) const;
    bool getReal(const char* section, const char* key, double* value) const;
    // Band keys 0 .. count-1; a missing key leaves its slot as it was. Returns the keys found.
    int getRealBands(const char* section, double* values, int count) const;
    // Read as reals and truncated to 16 bits, as the instrument's own files hold them.
    int getInt16Bands(const char* section, int16_t* values, int count) const;

  private:
    std::unique_ptr<IniFile> ini;
};

// The leading number of a value as atoi / atof read it (0 when there is none), C locale:
// white space (space, tab, line feed, vertical tab, form feed, carriage return), one optional
// sign, then the number ("--5" is 0). Decimal only: a hexadecimal number ("0x10") is read up
// to its "x", so it is 0, whereas atof would take it. An integer past the int range is INT_MAX
// or INT_MIN whatever its size, as strtol saturates. A real that is no finite number ("nan",
// "inf", or past a double's range) is no reading, -256, as a level from a packet is: 0 would
// draw a line on the electrical scales.
int resultIntValue(const QByteArray& text);
double resultRealValue(const QByteArray& text);
inline constexpr double kResultAbsentValue = -256.0;

// What a result file of one screen looks like: "[Setup]" on its first line, every line ended
// by a line feed (alone or after a carriage return), and each marker (a whole line, or the
// start of one, given with bare line feeds) somewhere in it.
// It decides only whether a file found under a name may be replaced by a new result; reading
// takes any file the settings store can parse.
struct ResultShape {
    const char* markers[4];
};
bool hasResultShape(const QByteArray& text, const ResultShape& shape);

// True when a result of that shape may be written at path: nothing stands there, or a regular
// file (not a link) that its owner may read and write and that holds a result of that shape.
// A file of the user's, another screen's result or a folder under that name is never written
// over.
bool mayReplaceResult(const QString& path, const ResultShape& shape);

enum class ResultWrite {
    Written,
    Refused, // something that is no result of that kind stands under the name: left alone
    Failed,  // the file could not be written; an older one stays as it was
};
