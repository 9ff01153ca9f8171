#pragma once
// In-memory image of one settings file: section lines and key=value lines.
// The store never adds or removes a section or a key; it reads, changes values in memory
// and writes the whole file back on request. Results: 1 success, -1 failure.

#include <QByteArray>
#include <QString>
#include <vector>

// Every text (line, key, value, path) holds at most this many bytes; a buffer of
// kIniTextSize bytes takes any value with its NUL.
constexpr int kIniMaxText = 99;
constexpr int kIniTextSize = kIniMaxText + 1;
constexpr int kIniMaxSections = 1000;
constexpr int kIniMaxEntries = 51200;

struct IniSection {
    QByteArray line;    // the whole line as read, brackets included: "[Setup]"
    int lineNumber = 0; // 0-based among all lines of the file
    int firstEntry = 0; // index in entries of the section's first key line
};

struct IniEntry {
    QByteArray key;   // text before the first "="
    QByteArray value; // text between the first and the second "="
};

class IniFile {
  public:
    explicit IniFile(const char* path);
    ~IniFile() = default;

    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // section is given without brackets. Copies the value and its NUL into value, which
    // holds kIniTextSize bytes; on -1 value is left untouched.
    int getValue(const char* section, const char* key, char* value) const;
    // Replaces the value of an existing key in memory only.
    int setValue(const char* section, const char* key, const char* value);
    int save();
    int reload();

    // Conveniences over getValue/setValue; numbers in the C locale.
    int getInt(const char* section, const char* key, int fallback) const;
    double getDouble(const char* section, const char* key, double fallback) const;
    QString getString(const char* section, const char* key, const QString& fallback = QString()) const;
    int setInt(const char* section, const char* key, int value);
    int setDouble(const char* section, const char* key, double value, int decimals = 2);

    const QByteArray& filePath() const { return path; }
    // Something stands at the path but its content could not be read (no permission, not a
    // regular file): the store holds nothing of it and will not save over it.
    bool isUnreadable() const { return !path.isEmpty() && !contentFromFile; }
    int sectionCount() const { return int(sections.size()); }
    int entryCount() const { return int(entries.size()); }

  private:
    bool load(); // false: the file could not be read; the store is then unchanged
    int findEntry(const char* section, const char* key) const;

    std::vector<IniSection> sections;
    std::vector<IniEntry> entries;
    QByteArray path; // empty: the file was missing when the store was built
    // False while the store holds nothing read from its file (the file could not be read):
    // saving it then would wipe a file we never saw.
    bool contentFromFile = false;
};
