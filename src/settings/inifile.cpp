#include "settings/inifile.h"

#include "settings/atomicfile.h"
#include "settings/regularfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

QString fileName(const QByteArray& path) {
    return QFile::decodeName(path);
}

bool fileExists(const QByteArray& path) {
    return !path.isEmpty() && QFileInfo::exists(fileName(path));
}

// Texts coming from callers are bounded before they are measured, so an unterminated or
// huge argument is refused rather than read to its end.
bool boundedText(const char* text, QByteArray& out) {
    if (!text) return false;
    const size_t n = qstrnlen(text, kIniMaxText + 1);
    if (n > size_t(kIniMaxText)) return false;
    out = QByteArray(text, int(n));
    return true;
}

// The line an entry is saved as. A key that starts with "[" (read from a line "=[...") keeps
// an "=" before it, which the reader skips: without it the line would read back as a broken
// section line and lose the keys after it.
QByteArray entryLine(const QByteArray& key, const QByteArray& value) {
    QByteArray line = key.startsWith('[') ? QByteArray("=") : QByteArray();
    line += key;
    line += '=';
    line += value;
    return line;
}

// Sorts the lines of a file into sections and entries, refusing what does not fit.
class IniParser {
  public:
    std::vector<IniSection> sections;
    std::vector<IniEntry> entries;

    void line(const char* s, int len, bool tooLong) {
        const int number = lineNumber++;
        const bool bracket = len > 0 && s[0] == '[';
        if (tooLong) {
            // Cannot be held; a cut section line would file the keys below under a wrong
            // name, so keys that follow a refused section line stay outside any section.
            if (bracket) inSection = false;
            qDebug("IniFile: line %d longer than %d characters ignored", number + 1, kIniMaxText);
            return;
        }
        if (bracket && s[len - 1] == ']') {
            if (int(sections.size()) >= kIniMaxSections) {
                inSection = false;
                traceOnce(sectionsFull, "IniFile: more than 1000 sections, the rest ignored");
                return;
            }
            IniSection section;
            section.line = QByteArray(s, len);
            section.lineNumber = number;
            section.firstEntry = int(entries.size());
            sections.push_back(section);
            inSection = true;
        } else if (bracket) {
            inSection = false;
        } else if (inSection) {
            if (int(entries.size()) >= kIniMaxEntries) {
                traceOnce(entriesFull, "IniFile: more than 51200 key lines, the rest ignored");
                return;
            }
            entries.push_back(splitEntry(s, len));
        }
    }

  private:
    // The line is cut at "=" with empty pieces dropped: first piece key, second value.
    static IniEntry splitEntry(const char* s, int len) {
        IniEntry entry;
        int i = 0;
        QByteArray* fields[2] = {&entry.key, &entry.value};
        for (QByteArray* field : fields) {
            while (i < len && s[i] == '=')
                ++i;
            const int start = i;
            while (i < len && s[i] != '=')
                ++i;
            *field = QByteArray(s + start, i - start);
        }
        return entry;
    }

    static void traceOnce(bool& done, const char* text) {
        if (!done) qDebug("%s", text);
        done = true;
    }

    int lineNumber = 0;
    bool inSection = false;
    bool sectionsFull = false;
    bool entriesFull = false;
};

} // namespace

IniFile::IniFile(const char* filePath) {
    QByteArray name;
    if (!boundedText(filePath, name) || name.isEmpty()) {
        qDebug("IniFile: path missing or longer than %d characters", kIniMaxText);
        return;
    }
    if (!fileExists(name)) return;
    path = name;
    contentFromFile = load();
}

bool IniFile::load() {
    QFile file(fileName(path));
    if (!isRegularFile(file.fileName())) {
        qDebug() << "IniFile: not a regular file, not read:" << file.fileName();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "IniFile: cannot read" << file.fileName() << file.errorString();
        return false;
    }

    // Lines are read in chunks into a fixed buffer: a line longer than the store holds is
    // noted as too long without ever being kept whole.
    IniParser parser;
    char chunk[16384];
    char line[kIniMaxText + 2];
    qint64 lineLength = 0;
    char lastChar = 0;
    auto endLine = [&]() {
        qint64 len = lineLength;
        if (len > 0 && lastChar == '\r') // "\r\n" and "\n" read the same
            --len;
        parser.line(line, int(qMin<qint64>(len, kIniMaxText)), len > kIniMaxText);
        lineLength = 0;
        lastChar = 0;
    };
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            qDebug() << "IniFile: read error on" << file.fileName() << file.errorString();
            return false;
        }
        if (n == 0) break;
        for (qint64 i = 0; i < n; ++i) {
            const char c = chunk[i];
            if (c == '\n') {
                endLine();
                continue;
            }
            if (lineLength < qint64(sizeof line)) line[lineLength] = c;
            ++lineLength;
            lastChar = c;
        }
    }
    if (lineLength > 0) // the last line may lack its line end
        endLine();

    sections = std::move(parser.sections);
    entries = std::move(parser.entries);
    return true;
}

int IniFile::findEntry(const char* section, const char* key) const {
    if (!section || !key) return -1;
    const QByteArray wanted = QByteArray("[") + section + "]";
    for (size_t s = 0; s < sections.size(); ++s) {
        if (sections[s].line != wanted) continue;
        const size_t end = s + 1 < sections.size() ? size_t(sections[s + 1].firstEntry) : entries.size();
        for (size_t e = size_t(sections[s].firstEntry); e < end; ++e) {
            if (entries[e].key == key) return int(e);
        }
        return -1; // a later section with the same line is never reached
    }
    return -1;
}

int IniFile::getValue(const char* section, const char* key, char* value) const {
    if (!value || sections.empty()) return -1;
    // Asked on every call: a value is not handed out once its file has gone.
    if (!fileExists(path)) return -1;
    const int e = findEntry(section, key);
    if (e < 0) return -1;
    const QByteArray& text = entries[size_t(e)].value;
    std::memcpy(value, text.constData(), size_t(text.size()) + 1);
    return 1;
}

int IniFile::setValue(const char* section, const char* key, const char* value) {
    QByteArray text;
    if (!boundedText(value, text)) return -1;
    // A line end would split the line on save and a "=" would be cut off on the next load.
    if (text.contains('\n') || text.contains('\r') || text.contains('=')) return -1;
    const int e = findEntry(section, key);
    if (e < 0) return -1;
    // The saved line must still fit, or the next load would drop the key.
    if (entryLine(entries[size_t(e)].key, text).size() > kIniMaxText) return -1;
    entries[size_t(e)].value = text;
    return 1;
}

int IniFile::save() {
    if (path.isEmpty()) return -1;
    if (!contentFromFile) {
        qDebug() << "IniFile: not saving" << fileName(path) << "- its content was never read";
        return -1;
    }
    QByteArray out;
    for (size_t s = 0; s < sections.size(); ++s) {
        out += sections[s].line;
        out += '\n';
        const size_t end = s + 1 < sections.size() ? size_t(sections[s + 1].firstEntry) : entries.size();
        for (size_t e = size_t(sections[s].firstEntry); e < end; ++e) {
            out += entryLine(entries[e].key, entries[e].value);
            out += '\n';
        }
    }
    // Through a temporary file and a rename: a crash never leaves half a settings file.
    if (!writeWholeFile(fileName(path), out, true)) return -1;
    return 1;
}

int IniFile::reload() {
    if (!fileExists(path)) return -1;
    if (!load()) return -1; // the old content stays
    contentFromFile = true;
    return 1;
}

int IniFile::getInt(const char* section, const char* key, int fallback) const {
    char text[kIniTextSize];
    if (getValue(section, key, text) != 1) return fallback;
    bool ok = false;
    const int v = QByteArray(text).toInt(&ok, 10);
    return ok ? v : fallback;
}

double IniFile::getDouble(const char* section, const char* key, double fallback) const {
    char text[kIniTextSize];
    if (getValue(section, key, text) != 1) return fallback;
    bool ok = false;
    const double v = QByteArray(text).toDouble(&ok);
    return ok ? v : fallback;
}

QString IniFile::getString(const char* section, const char* key, const QString& fallback) const {
    char text[kIniTextSize];
    if (getValue(section, key, text) != 1) return fallback;
    return QString::fromLatin1(text);
}

int IniFile::setInt(const char* section, const char* key, int value) {
    return setValue(section, key, QByteArray::number(value).constData());
}

int IniFile::setDouble(const char* section, const char* key, double value, int decimals) {
    return setValue(section, key, QByteArray::number(value, 'f', decimals).constData());
}
