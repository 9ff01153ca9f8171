// The settings store: file syntax as read and written, memory-only changes, deleted and
// unreadable files, safe saving and the size limits.

#include "settings/inifile.h"
#include "settings/filebytes.h"
#include "germannumeric.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// Only the effective user id counts, so on systems without it the root-only checks are never
// skipped.
bool runningAsRoot() {
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

} // namespace

class TstIniFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    // Every name resolves inside this test function's own temporary folder.
    QString filePath(const char* name = "test.ini") const { return dir->filePath(QString::fromLatin1(name)); }

    // Writes bytes to a file of the test folder and returns its path for the store.
    QByteArray make(const QByteArray& bytes, const char* name = "test.ini") const {
        const QString path = filePath(name);
        // qFatal ends the whole run, since no check that follows would mean anything without its
        // input file.
        if (!writeBytes(path, bytes)) qFatal("cannot write %s", qPrintable(path));
        // The path is returned in the local 8-bit file name encoding because IniFile takes a char
        // pointer.
        return QFile::encodeName(path);
    }

    // The current row's file, looked up at its section and key, gives the expected value.
    void lookUpRow() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expected);

        const IniFile store(make(file).constData());
        QCOMPARE(value(store, section.constData(), key.constData()), expected);
    }

    static QByteArray value(const IniFile& store, const char* section, const char* key) {
        char text[kIniTextSize];
        // The buffer is filled with '#' and ended at kIniMaxText, so a call that reports 1 without
        // writing a terminator shows up as a run of '#' instead of leftover bytes.
        std::memset(text, '#', sizeof text);
        text[kIniMaxText] = 0;
        return store.getValue(section, key, text) == 1 ? QByteArray(text) : QByteArray("<none>");
    }

  private slots:
    void init() {
        // Qt Test calls init before each function and each data row, so every row gets an empty
        // folder.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    void readsFileSyntax_data();
    void readsFileSyntax();
    void getValueFailureLeavesBufferAlone();
    void saveWritesWhatWasRead_data();
    void saveWritesWhatWasRead();
    void setValueChangesMemoryOnly();
    void setValueRefusesUnsafeText_data();
    void setValueRefusesUnsafeText();
    void missingFileGivesEmptyStore();
    void fileDeletedAfterLoad();
    void reloadReadsTheFileAgain();
    void reloadOfUnreadableFileKeepsContent();
    void unreadableFileAtStartIsNotOverwritten();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void saveFailureKeepsOldFile();
    void saveIntoVanishedFolderFails();
    void lineLengthLimit_data();
    void lineLengthLimit();
    void hugeLineIsSkipped();
    void sectionLimit();
    void entryLimit();
    void pathLengthLimit();
    void numbersInCLocale();
};

void TstIniFile::readsFileSyntax_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected"); // "<none>": getValue returns -1

    QTest::newRow("lf") << QByteArray("[S]\nA=1\nB=2\n") << QByteArray("S") << QByteArray("B")
                        << QByteArray("2");
    QTest::newRow("crlf") << QByteArray("[S]\r\nA=1\r\nB=2\r\n") << QByteArray("S") << QByteArray("B")
                          << QByteArray("2");
    QTest::newRow("crlf section line")
        << QByteArray("[S]\r\nA=1\r\n") << QByteArray("S") << QByteArray("A") << QByteArray("1");
    QTest::newRow("no final line end")
        << QByteArray("[S]\nA=1\nB=2") << QByteArray("S") << QByteArray("B") << QByteArray("2");
    QTest::newRow("no final line end after cr")
        << QByteArray("[S]\r\nB=2\r") << QByteArray("S") << QByteArray("B") << QByteArray("2");
    // Only a line feed ends a line, so "A=1\rB=2" is one line; the value is cut at the second
    // equals, leaving "1\rB".
    QTest::newRow("lone cr stays in the line")
        << QByteArray("[S]\nA=1\rB=2\n") << QByteArray("S") << QByteArray("A") << QByteArray("1\rB");
    // Anything after the closing bracket makes the line neither section "x" nor "x ".
    QTest::newRow("section line with a blank is none")
        << QByteArray("[x] \nA=1\n") << QByteArray("x") << QByteArray("A") << QByteArray("<none>");
    QTest::newRow("blank kept in the section name")
        << QByteArray("[x] \nA=1\n") << QByteArray("x ") << QByteArray("A") << QByteArray("<none>");
    // A broken section line is not ignored: the keys under it are dropped until the next valid
    // section line.
    QTest::newRow("keys after a bracket line are lost")
        << QByteArray("[S]\nA=1\n[x] \nB=2\n[T]\nC=3\n") << QByteArray("S") << QByteArray("B")
        << QByteArray("<none>");
    QTest::newRow("next section after a bracket line")
        << QByteArray("[S]\nA=1\n[x] \nB=2\n[T]\nC=3\n") << QByteArray("T") << QByteArray("C")
        << QByteArray("3");
    QTest::newRow("key case counts") << QByteArray("[S]\nKey=1\n") << QByteArray("S") << QByteArray("key")
                                     << QByteArray("<none>");
    QTest::newRow("section case counts")
        << QByteArray("[s]\nA=1\n") << QByteArray("S") << QByteArray("A") << QByteArray("<none>");
    QTest::newRow("second equals ends the value")
        << QByteArray("[S]\nA=1=2\n") << QByteArray("S") << QByteArray("A") << QByteArray("1");
    // A run of equals signs counts as one cut, so "A==1" gives key A and value 1.
    QTest::newRow("run of equals is one cut")
        << QByteArray("[S]\nA==1\n") << QByteArray("S") << QByteArray("A") << QByteArray("1");
    QTest::newRow("leading equals skipped")
        << QByteArray("[S]\n=A=1\n") << QByteArray("S") << QByteArray("A") << QByteArray("1");
    QTest::newRow("line ending in equals")
        << QByteArray("[S]\nA=\n") << QByteArray("S") << QByteArray("A") << QByteArray("");
    // A line without an equals sign is a key whose value is empty.
    QTest::newRow("line without equals")
        << QByteArray("[S]\nA\n") << QByteArray("S") << QByteArray("A") << QByteArray("");
    QTest::newRow("blanks are not trimmed")
        << QByteArray("[S]\nA = 1\n") << QByteArray("S") << QByteArray("A") << QByteArray("<none>");
    // Blanks stay on both sides: "A = 1" has key "A " and value " 1".
    QTest::newRow("blank key and value")
        << QByteArray("[S]\nA = 1\n") << QByteArray("S") << QByteArray("A ") << QByteArray(" 1");
    QTest::newRow("lines before the first section skipped")
        << QByteArray("A=1\n[S]\nB=2\n") << QByteArray("S") << QByteArray("A") << QByteArray("<none>");
    QTest::newRow("duplicate key: first wins")
        << QByteArray("[S]\nA=1\nA=2\n") << QByteArray("S") << QByteArray("A") << QByteArray("1");
    QTest::newRow("duplicate section: first wins")
        << QByteArray("[S]\nA=1\n[S]\nA=2\nB=3\n") << QByteArray("S") << QByteArray("A") << QByteArray("1");
    // The lookup stops in the first [S], so keys that only the second [S] holds are never found.
    QTest::newRow("duplicate section: second never reached")
        << QByteArray("[S]\nA=1\n[S]\nA=2\nB=3\n") << QByteArray("S") << QByteArray("B")
        << QByteArray("<none>");
    QTest::newRow("empty section owns nothing")
        << QByteArray("[S]\n[T]\nA=1\n") << QByteArray("S") << QByteArray("A") << QByteArray("<none>");
    QTest::newRow("empty line inside a section")
        << QByteArray("[S]\nA=1\n\nB=2\n") << QByteArray("S") << QByteArray("B") << QByteArray("2");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("S") << QByteArray("A")
                                << QByteArray("<none>");
    QTest::newRow("no section at all")
        << QByteArray("A=1\n") << QByteArray("S") << QByteArray("A") << QByteArray("<none>");
    // Bytes above 0x7f come back unchanged; no decoding takes place.
    QTest::newRow("latin-1 bytes kept")
        << QByteArray("[S]\nA=\xe9t\xe9\n") << QByteArray("S") << QByteArray("A") << QByteArray("\xe9t\xe9");
}

void TstIniFile::readsFileSyntax() {
    lookUpRow();
}

void TstIniFile::getValueFailureLeavesBufferAlone() {
    const IniFile store(make("[S]\nA=1\n").constData());
    char text[kIniTextSize] = "mine";
    // A missing key and a missing section both return -1 and leave "mine" in the buffer.
    QCOMPARE(store.getValue("S", "B", text), -1);
    QCOMPARE(QByteArray(text), QByteArray("mine"));
    QCOMPARE(store.getValue("T", "A", text), -1);
    QCOMPARE(QByteArray(text), QByteArray("mine"));
    // A null section or a null buffer also returns -1.
    QCOMPARE(store.getValue(nullptr, "A", text), -1);
    QCOMPARE(store.getValue("S", "A", nullptr), -1);
}

void TstIniFile::saveWritesWhatWasRead_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("lf unchanged") << QByteArray("[S]\nA=1\n[T]\nB=2\n") << QByteArray("[S]\nA=1\n[T]\nB=2\n");
    // Saving always writes LF line ends and adds one after the last line.
    QTest::newRow("crlf becomes lf") << QByteArray("[S]\r\nA=1\r\n") << QByteArray("[S]\nA=1\n");
    QTest::newRow("final line end added") << QByteArray("[S]\nA=1") << QByteArray("[S]\nA=1\n");
    QTest::newRow("rest after second equals dropped")
        << QByteArray("[S]\nA=1=2\n") << QByteArray("[S]\nA=1\n");
    // An empty line is kept as an entry with an empty key and value, which saves as "=".
    QTest::newRow("empty line written as equals")
        << QByteArray("[S]\nA=1\n\nB=2\n") << QByteArray("[S]\nA=1\n=\nB=2\n");
    // Lines before the first section, broken section lines and the keys under them are gone after
    // a save.
    QTest::newRow("skipped lines not written")
        << QByteArray("; note\n[S]\nA=1\n[x] \nB=2\n[T]\nC=3\n") << QByteArray("[S]\nA=1\n[T]\nC=3\n");
    QTest::newRow("duplicate sections both written")
        << QByteArray("[S]\nA=1\n[S]\nA=2\n") << QByteArray("[S]\nA=1\n[S]\nA=2\n");
    QTest::newRow("empty section kept") << QByteArray("[S]\n[T]\nA=1\n") << QByteArray("[S]\n[T]\nA=1\n");
    QTest::newRow("no section gives empty file") << QByteArray("A=1\n") << QByteArray("");
    // Read from "=[A=1" the key is "[A": "[A=1" would read back as a broken section line and
    // lose B.
    QTest::newRow("key starting with a bracket keeps its equals")
        << QByteArray("[S]\n=[A=1\nB=2\n") << QByteArray("[S]\n=[A=1\nB=2\n");
    // "==[T]" reads as key "[T]" with an empty value and saves as "=[T]=": the guarding equals,
    // the key, then the cut.
    QTest::newRow("key that looks like a section line")
        << QByteArray("[S]\n==[T]\nB=2\n") << QByteArray("[S]\n=[T]=\nB=2\n");
}

void TstIniFile::saveWritesWhatWasRead() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);

    IniFile store(make(file).constData());
    QCOMPARE(store.save(), 1);
    QCOMPARE(readBytes(filePath()), saved);
    QCOMPARE(folderEntries(dir->path()), QStringList{"test.ini"}); // no temporary file left behind
}

void TstIniFile::setValueChangesMemoryOnly() {
    const QByteArray original("[S]\nA=1\nA=2\n[T]\nB=3\n");
    IniFile store(make(original).constData());

    // Only the first of the two A keys changes, as the saved "A=9\nA=2" shows, and the file stays
    // untouched until save.
    QCOMPARE(store.setValue("S", "A", "9"), 1);
    QCOMPARE(value(store, "S", "A"), QByteArray("9"));
    QCOMPARE(readBytes(filePath()), original);

    // Never adds: a missing key or section is refused and nothing changes.
    QCOMPARE(store.setValue("S", "C", "1"), -1);
    QCOMPARE(store.setValue("U", "A", "1"), -1);
    // Section names are case-sensitive here too, so "s" does not reach [S].
    QCOMPARE(store.setValue("s", "A", "1"), -1);
    // An empty value is accepted and saves as "B=".
    QCOMPARE(store.setValue("T", "B", ""), 1);

    QCOMPARE(store.save(), 1);
    QCOMPARE(readBytes(filePath()), QByteArray("[S]\nA=9\nA=2\n[T]\nB=\n"));
}

void TstIniFile::setValueRefusesUnsafeText_data() {
    QTest::addColumn<QByteArray>("line"); // the key's line in the file, value 1
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");

    // The key is "A": "A=" and 97 characters make the longest line the store reads back.
    QTest::newRow("97 characters") << QByteArray("A=") << QByteArray(97, 'v') << 1;
    QTest::newRow("98 characters") << QByteArray("A=") << QByteArray(98, 'v') << -1;
    QTest::newRow("100 characters") << QByteArray("A=") << QByteArray(100, 'v') << -1;
    QTest::newRow("line feed") << QByteArray("A=") << QByteArray("1\nC=2") << -1;
    QTest::newRow("carriage return") << QByteArray("A=") << QByteArray("1\r") << -1;
    QTest::newRow("equals sign") << QByteArray("A=") << QByteArray("1=2") << -1;
    QTest::newRow("negative number") << QByteArray("A=") << QByteArray("-1") << 1;
    // The key "[A" is saved as "=[A=": one character less for its value.
    QTest::newRow("key [A, 95 characters") << QByteArray("=[A=") << QByteArray(95, 'v') << 1;
    QTest::newRow("key [A, 96 characters") << QByteArray("=[A=") << QByteArray(96, 'v') << -1;
}

void TstIniFile::setValueRefusesUnsafeText() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, text);
    QFETCH(int, result);

    // The key is taken from the written line: "=[A=" gives "[A" and "A=" gives "A".
    const QByteArray key = line.mid(line.startsWith('=') ? 1 : 0).chopped(1);
    IniFile store(make("[S]\n" + line + "1\n").constData());
    QCOMPARE(store.setValue("S", key.constData(), text.constData()), result);
    QCOMPARE(store.save(), 1);
    // A refused value must leave the old 1 in memory and in the saved file.
    const QByteArray expected = result == 1 ? text : QByteArray("1");
    QCOMPARE(readBytes(filePath()), "[S]\n" + line + expected + "\n");
    // Reloading proves that an accepted value also reads back from disk, not only from memory.
    QCOMPARE(store.reload(), 1);
    QCOMPARE(value(store, "S", key.constData()), expected);
}

void TstIniFile::missingFileGivesEmptyStore() {
    const QByteArray path = QFile::encodeName(filePath("missing.ini"));
    IniFile store(path.constData());
    QCOMPARE(value(store, "S", "A"), QByteArray("<none>"));
    // With no file, setValue has no key to change and save creates no file.
    QCOMPARE(store.setValue("S", "A", "1"), -1);
    QCOMPARE(store.save(), -1);
    QVERIFY(!QFile::exists(filePath("missing.ini")));

    // The store kept no path, so a file that appears later is not its own.
    make("[S]\nA=1\n", "missing.ini");
    QCOMPARE(store.reload(), -1);
    QCOMPARE(value(store, "S", "A"), QByteArray("<none>"));
}

void TstIniFile::fileDeletedAfterLoad() {
    IniFile store(make("[S]\nA=1\nB=2\n").constData());
    QVERIFY(QFile::remove(filePath()));

    QCOMPARE(value(store, "S", "A"), QByteArray("<none>"));
    QCOMPARE(store.reload(), -1);
    QCOMPARE(store.setValue("S", "A", "5"), 1); // memory still holds the keys

    QCOMPARE(store.save(), 1);
    QCOMPARE(readBytes(filePath()), QByteArray("[S]\nA=5\nB=2\n"));
    // After the save the lookup finds the new value again.
    QCOMPARE(value(store, "S", "A"), QByteArray("5"));
}

void TstIniFile::reloadReadsTheFileAgain() {
    IniFile store(make("[S]\nX=5\nY=6\n").constData());
    QCOMPARE(store.setValue("S", "X", "7"), 1);

    make("[S]\nY\n[T]\nZ=8\n");
    QCOMPARE(store.reload(), 1);
    // Reload replaces memory completely: X, changed only in memory, is gone.
    QCOMPARE(value(store, "S", "X"), QByteArray("<none>"));
    // A line without a value reads as empty, not as what the earlier load left behind.
    QCOMPARE(value(store, "S", "Y"), QByteArray(""));
    QCOMPARE(value(store, "T", "Z"), QByteArray("8"));
    // Two sections and two entries: Y under [S] and Z under [T].
    QCOMPARE(store.sectionCount(), 2);
    QCOMPARE(store.entryCount(), 2);
}

void TstIniFile::reloadOfUnreadableFileKeepsContent() {
    IniFile store(make("[S]\nA=1\n").constData());
    QCOMPARE(store.setValue("S", "A", "2"), 1);

    // Something that exists at the path but cannot be read as a file.
    QVERIFY(QFile::remove(filePath()));
    // A folder under the file's name makes the path exist while remaining unreadable as a file.
    QVERIFY(QDir(dir->path()).mkdir("test.ini"));

    QCOMPARE(store.reload(), -1);
    // The failed reload keeps the content changed in memory: A is still 2 and there is still one
    // entry.
    QCOMPARE(value(store, "S", "A"), QByteArray("2"));
    QCOMPARE(store.entryCount(), 1);
    QCOMPARE(store.save(), -1); // a folder is not replaced
    QVERIFY(QFileInfo(filePath()).isDir());
}

void TstIniFile::unreadableFileAtStartIsNotOverwritten() {
    QVERIFY(QDir(dir->path()).mkdir("test.ini"));
    // A store that starts on a folder has no content, so it refuses every change and every save.
    IniFile onFolder(QFile::encodeName(filePath()).constData());
    QCOMPARE(value(onFolder, "S", "A"), QByteArray("<none>"));
    QCOMPARE(onFolder.setValue("S", "A", "1"), -1);
    QCOMPARE(onFolder.save(), -1);
    QVERIFY(QFileInfo(filePath()).isDir());

#ifdef Q_OS_UNIX
    // A socket at the path: it exists, no one can open it for reading (root included), and a
    // rename would replace it. The store never saw its content; saving must not replace it.
    const QByteArray socketPath = QFile::encodeName(filePath("socket.ini"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for the terminator, which the zeroed address supplies after
    // memcpy.
    QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // bind creates the socket file at the path; closing the descriptor leaves that file in place.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    QVERIFY(bound);
    IniFile store(socketPath.constData());
    QCOMPARE(value(store, "S", "A"), QByteArray("<none>"));
    QCOMPARE(store.setValue("S", "A", "1"), -1);
    QCOMPARE(store.save(), -1);
    QCOMPARE(store.reload(), -1);
    struct stat st {};
    QCOMPARE(::stat(socketPath.constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    // Only the two names the test made are present, so the store created no file beside them.
    QCOMPARE(folderEntries(dir->path()), (QStringList{"socket.ini", "test.ini"}));
#endif
}

void TstIniFile::onlyARegularFileIsRead_data() {
    QTest::addColumn<QString>("under"); // "file", "link" (to a file), "nothing" or a NotAFile kind
    QTest::addColumn<QByteArray>("expected");
    // "nothing" is not unreadable: a missing file differs from one that exists but cannot be read.
    QTest::addColumn<bool>("unreadable");

    QTest::newRow("regular file") << "file" << QByteArray("1") << false;
    QTest::newRow("link to a regular file") << "link" << QByteArray("1") << false;
    QTest::newRow("nothing") << "nothing" << QByteArray("<none>") << false;
    QTest::newRow("folder") << "folder" << QByteArray("<none>") << true;
    // Opening a pipe waits for a writer, and /dev/zero never ends: either would hang the start.
    QTest::newRow("pipe") << "pipe" << QByteArray("<none>") << true;
    QTest::newRow("link to /dev/zero") << "endless" << QByteArray("<none>") << true;
}

void TstIniFile::onlyARegularFileIsRead() {
#ifndef Q_OS_UNIX
    QSKIP("needs pipes and links");
#else
    QFETCH(QString, under);
    QFETCH(QByteArray, expected);
    QFETCH(bool, unreadable);

    const QByteArray content("[S]\nA=1\n");
    // The NotAFile stays alive through the whole check, keeping the pipe's writer running.
    std::unique_ptr<NotAFile> odd;
    if (under == "file") {
        make(content);
    } else if (under == "link") {
        make(content, "real.ini");
        QVERIFY(QFile::link(filePath("real.ini"), filePath()));
    } else if (under != "nothing") {
        odd = std::make_unique<NotAFile>(filePath(), under, content);
        QVERIFY(odd->made);
    }

    {
        // If opening blocks on a pipe or reading /dev/zero never ends, the program stops with this
        // message after ten seconds instead of hanging.
        TimeLimit limit(10000, "loading a settings file");
        IniFile store(QFile::encodeName(filePath()).constData());
        QCOMPARE(value(store, "S", "A"), expected);
        QCOMPARE(store.isUnreadable(), unreadable);
        if (unreadable) {
            QCOMPARE(store.save(), -1);
            QCOMPARE(store.reload(), -1);
        }
    }
    if (odd) {
        QVERIFY(odd->stillThere());
        // The pipe's writer saw no reader, so the store never opened the pipe at all.
        QVERIFY(!odd->opened());
    }
#endif
}

void TstIniFile::saveFailureKeepsOldFile() {
#ifndef Q_OS_UNIX
    QSKIP("needs a file size limit");
#else
    const QByteArray original("[S]\nA=1\nB=2\n");
    IniFile store(make(original).constData());
    // The new content is 6 + 90 + 5 = 101 bytes, far past the 32-byte limit, while the original
    // was only 12.
    QCOMPARE(store.setValue("S", "A", QByteArray(90, 'x').constData()), 1);

    // A file size limit makes the write itself fail half-way, whoever runs the test.
    int result = 0;
    {
        // The limit applies to the whole process, so it is scoped to the save and lifted before
        // any check that writes or reads.
        FileSizeLimit limit(32);
        QVERIFY(limit.active);
        result = store.save();
    }

    QCOMPARE(result, -1);
    QCOMPARE(readBytes(filePath()), original);
    // The failed save left no partial or temporary file beside the original.
    QCOMPARE(folderEntries(dir->path()), QStringList{"test.ini"});

    // Once writing works again the same store saves.
    QCOMPARE(store.save(), 1);
    QCOMPARE(readBytes(filePath()), "[S]\nA=" + QByteArray(90, 'x') + "\nB=2\n");

    if (runningAsRoot()) return; // root writes read-only files
    // With the file read-only for its owner, saving fails and the file keeps its last saved
    // content.
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner));
    QCOMPARE(store.setValue("S", "B", "3"), 1);
    QCOMPARE(store.save(), -1);
    QCOMPARE(readBytes(filePath()), "[S]\nA=" + QByteArray(90, 'x') + "\nB=2\n");
#endif
}

void TstIniFile::saveIntoVanishedFolderFails() {
    QVERIFY(QDir(dir->path()).mkdir("sub"));
    IniFile store(make("[S]\nA=1\n", "sub/test.ini").constData());
    QVERIFY(QDir(dir->filePath("sub")).removeRecursively());
    QCOMPARE(store.save(), -1);
    // Saving creates no missing folder on the way to the file.
    QVERIFY(!QFileInfo::exists(dir->filePath("sub"))); // no folder is created
}

void TstIniFile::lineLengthLimit_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    // CR and LF are not counted: the CRLF row below still reads its 99-character line.
    const QByteArray value97(97, 'v'); // "K=" + 97 = 99 characters
    QTest::newRow("key line of 99") << "[S]\nK=" + value97 + "\n"
                                    << QByteArray("S") << QByteArray("K") << value97;
    QTest::newRow("key line of 99 with crlf") << "[S]\r\nK=" + value97 + "\r\n"
                                              << QByteArray("S") << QByteArray("K") << value97;
    QTest::newRow("key line of 100") << "[S]\nK=" + value97 + "v\n"
                                     << QByteArray("S") << QByteArray("K") << QByteArray("<none>");
    QTest::newRow("key line of 100 without line end")
        << "[S]\nK=" + value97 + "v" << QByteArray("S") << QByteArray("K") << QByteArray("<none>");
    // Dropping a line that is too long does not disturb the line after it.
    QTest::newRow("line after a long one is read") << "[S]\nK=" + value97 + "v\nL=1\n"
                                                   << QByteArray("S") << QByteArray("L") << QByteArray("1");

    const QByteArray name97(97, 'n'); // "[" + 97 + "]" = 99 characters
    QTest::newRow("section line of 99") << "[" + name97 + "]\nA=1\n"
                                        << name97 << QByteArray("A") << QByteArray("1");
    // A section line too long to hold must not file its keys under the section before it.
    QTest::newRow("section line of 100") << "[P]\n[" + name97 + "n]\nB=2\n"
                                         << QByteArray("P") << QByteArray("B") << QByteArray("<none>");
}

void TstIniFile::lineLengthLimit() {
    lookUpRow();
}

void TstIniFile::hugeLineIsSkipped() {
    // A line of about a million bytes is dropped whole while its neighbours are kept, and the save
    // does not write it.
    const QByteArray huge = "K=" + QByteArray(1 << 20, 'x');
    IniFile store(make("[S]\nA=1\n" + huge + "\nB=2\n").constData());
    QCOMPARE(value(store, "S", "A"), QByteArray("1"));
    QCOMPARE(value(store, "S", "K"), QByteArray("<none>"));
    QCOMPARE(value(store, "S", "B"), QByteArray("2"));
    QCOMPARE(store.save(), 1);
    QCOMPARE(readBytes(filePath()), QByteArray("[S]\nA=1\nB=2\n"));
}

void TstIniFile::sectionLimit() {
    QByteArray file;
    for (int i = 1; i <= kIniMaxSections + 1; ++i)
        file += "[S" + QByteArray::number(i) + "]\nK" + QByteArray::number(i) + "=" + QByteArray::number(i) +
                "\n";
    const IniFile store(make(file).constData());

    QCOMPARE(store.sectionCount(), kIniMaxSections);
    // The names are numbered from 1, so these checks take kIniMaxSections as 1000: S1001 is
    // dropped, and its key is not filed under S1000.
    QCOMPARE(value(store, "S1000", "K1000"), QByteArray("1000"));
    QCOMPARE(value(store, "S1001", "K1001"), QByteArray("<none>"));
    QCOMPARE(value(store, "S1000", "K1001"), QByteArray("<none>"));
    // Each section has one key, so the entry count equals the section count.
    QCOMPARE(store.entryCount(), kIniMaxSections);
}

void TstIniFile::entryLimit() {
    QByteArray file("[S]\n");
    for (int i = 1; i <= kIniMaxEntries + 1; ++i)
        file += "K" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    IniFile store(make(file).constData());

    QCOMPARE(store.entryCount(), kIniMaxEntries);
    // The names take kIniMaxEntries as 51200; the dropped key cannot be set either, and the save
    // ends with the last kept key.
    QCOMPARE(value(store, "S", "K51200"), QByteArray("51200"));
    QCOMPARE(value(store, "S", "K51201"), QByteArray("<none>"));
    QCOMPARE(store.setValue("S", "K51201", "1"), -1);
    QCOMPARE(store.save(), 1);
    QVERIFY(readBytes(filePath()).endsWith("\nK51200=51200\n"));
}

void TstIniFile::pathLengthLimit() {
    // Relative names, so the length is the name's own, not the test folder's.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    const QByteArray name99(99, 'p');
    const QByteArray name100(100, 'p');
    const QByteArray content("[S]\nA=1\n");
    // Both files are written with the same content, so any difference below comes from the length
    // of the name alone.
    const bool written =
        writeBytes(QString::fromLatin1(name99), content) && writeBytes(QString::fromLatin1(name100), content);

    IniFile fits(name99.constData());
    IniFile tooLong(name100.constData());
    const QByteArray fitsValue = value(fits, "S", "A");
    const QByteArray tooLongValue = value(tooLong, "S", "A");
    const int fitsSave = fits.save();
    const int tooLongSave = tooLong.save();
    const int tooLongReload = tooLong.reload();
    // The working folder is restored before any QCOMPARE, because a failing compare returns at
    // once and would leave it changed for later tests.
    QDir::setCurrent(previous);

    QVERIFY(written);
    QCOMPARE(fitsValue, QByteArray("1"));
    QCOMPARE(fitsSave, 1);
    QCOMPARE(tooLongValue, QByteArray("<none>"));
    QCOMPARE(tooLongSave, -1);
    QCOMPARE(tooLongReload, -1);
    // The store refused the 100-character name on every path: the file still holds its original
    // bytes.
    QCOMPARE(readBytes(dir->filePath(QString::fromLatin1(name100))), content);
}

void TstIniFile::numbersInCLocale() {
    // A user locale with a decimal comma must not change what is read or written.
    const QLocale previous;
    // The German locale uses a decimal comma, so a store that parsed or formatted through the
    // user's locale would misread "1.50" or write "-0,50".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto german = std::make_unique<GermanNumeric>();
    const bool commas = german->isActive();

    IniFile store(make("[Cal]\nOffset=1.50\nLevel=-12\nBad=abc\nEmpty=\n").constData());
    const double offset = store.getDouble("Cal", "Offset", 0);
    const int level = store.getInt("Cal", "Level", 0);
    // "abc" and an empty value are not numbers, so getInt returns the given default: 7 and 8 here,
    // and 9 for a missing key.
    const int bad = store.getInt("Cal", "Bad", 7);
    const int empty = store.getInt("Cal", "Empty", 8);
    const int missing = store.getInt("Cal", "Missing", 9);
    const QString text = store.getString("Cal", "Bad", "none");
    const int setDouble = store.setDouble("Cal", "Offset", -0.5);
    const int setInt = store.setInt("Cal", "Level", 3);
    // setDouble writes -0.5 as "-0.50" with a point, and the save keeps Bad and Empty as they were
    // read.
    const int saved = store.save();

    // The locale is restored before any check, so a failing compare cannot leave German numbers
    // behind for later tests.
    german.reset();
    QLocale::setDefault(previous);

    // Checked after the restore: without an active decimal comma, every check below would pass
    // regardless of the locale.
    QVERIFY2(commas, "the German locale did not take effect: the test would prove nothing");
    QCOMPARE(offset, 1.5);
    QCOMPARE(level, -12);
    QCOMPARE(bad, 7);
    QCOMPARE(empty, 8);
    QCOMPARE(missing, 9);
    QCOMPARE(text, QString("abc"));
    QCOMPARE(setDouble, 1);
    QCOMPARE(setInt, 1);
    QCOMPARE(saved, 1);
    QCOMPARE(readBytes(filePath()), QByteArray("[Cal]\nOffset=-0.50\nLevel=3\nBad=abc\nEmpty=\n"));
}

// GUILESS: the store needs no widgets, so no GUI application object is created.
QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
