#pragma once
// Reading and writing whole files byte for byte in the file tests, and what makes reading or
// writing fail on purpose: size, memory and time limits, an ordinary user's rights, and things
// under a file's name that are no files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry of a folder, hidden ones and leftovers of temporary files included.
inline QStringList folderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

#ifdef Q_OS_UNIX
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

// While alive, writes that would make a file larger than `bytes` fail (even for root),
// which is how the tests make a save fail half-way.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit small = old;
        small.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active = false;

  private:
    struct rlimit old {};
    void (*oldHandler)(int) = nullptr;
};

// Runs `step` on a disk that is full past 100 bytes when `full`, else as it is. False when the
// limit could not be set (the step did not run).
template <class Step> bool onDisk(bool full, Step step) {
    if (!full) {
        step();
        return true;
    }
    FileSizeLimit limit(100);
    if (!limit.active) return false;
    step();
    return true;
}

// While alive, the process may take at most `bytes` more address space than it has now: a read
// that keeps growing its buffer fails instead of exhausting the machine.
class MemoryLimit {
  public:
    explicit MemoryLimit(rlim_t bytes) {
        getrlimit(RLIMIT_AS, &old);
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly)) return;
        bool ok = false;
        const rlim_t pages = statm.readLine().split(' ').value(0).toULongLong(&ok);
        if (!ok) return;
        struct rlimit small = old;
        small.rlim_cur = pages * rlim_t(sysconf(_SC_PAGESIZE)) + bytes;
        active = (old.rlim_max == RLIM_INFINITY || small.rlim_cur <= old.rlim_max) &&
                 setrlimit(RLIMIT_AS, &small) == 0;
    }
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &old); }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

    bool active = false;

  private:
    struct rlimit old {};
};

// While alive, a call that has not come back within `ms` ends the test program with a message:
// a read that blocks or never ends fails the test rather than hanging it.
class TimeLimit {
  public:
    TimeLimit(int ms, const char* what)
        : watch([this, ms, what] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!ended.wait_for(lock, std::chrono::milliseconds(ms), [this] { return over; }))
                  qFatal("still busy after %d ms: %s", ms, what);
          }) {}
    ~TimeLimit() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            over = true;
        }
        ended.notify_all();
        watch.join();
    }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

  private:
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    std::thread watch;
};

// While alive, files are opened with an ordinary user's rights: root takes user and group 65534,
// anyone else stays who they are. Root reads past permission bits; this reader does not, so a
// file without read permission for its owner really cannot be read. The folders on the way
// must let others in (openFolder).
class OrdinaryUser {
  public:
    OrdinaryUser() {
        if (geteuid() != 0) {
            active = true;
            return;
        }
        if (setegid(kNobody) != 0) return;
        wasRoot = true;
        active = seteuid(kNobody) == 0;
    }
    ~OrdinaryUser() {
        if (!wasRoot) return;
        if (seteuid(0) != 0 || setegid(0) != 0) qFatal("cannot become root again");
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Anyone may list, enter and write the folder.
    static bool openFolder(const QString& path) {
        return ::chmod(QFile::encodeName(path).constData(), 0777) == 0;
    }

    bool active = false;

  private:
    static constexpr uid_t kNobody = 65534;
    bool wasRoot = false;
};

// Something that is no regular file under a name the program reads or writes: "folder", "pipe"
// (a FIFO), "endless" (a link to /dev/zero), or a link to a thing of the test's own, made beside
// the name as <name>~target: "link to pipe", "link to folder", "link to device" (a character
// device node with /dev/null's numbers, which only root may make: `made` stays false
// elsewhere) and "dangling link" (its target never made). Opening a FIFO for reading waits for
// a writer; while this lives a writer stands by that lets any such reader through with `bait`,
// so a reader shows up in opened() and in what it read, and the test goes on.
class NotAFile {
  public:
    NotAFile(const QString& where, const QString& what, const QByteArray& bait = QByteArray())
        : path(QFile::encodeName(where)),
          target(QFile::encodeName(QFileInfo(where).absoluteFilePath()) + "~target"), kind(what),
          bytes(bait) {
        const bool link = isLink();
        const QByteArray at = link ? target : path;
        if (kind == QLatin1String("endless")) {
            made = ::symlink("/dev/zero", path.constData()) == 0;
            return;
        }
        if (kind.endsWith(QLatin1String("folder")))
            made = ::mkdir(at.constData(), 0777) == 0;
        else if (kind.endsWith(QLatin1String("device")))
            made = ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        else if (kind.endsWith(QLatin1String("pipe")))
            // Past the umask: an OrdinaryUser's writer too.
            made = ::mkfifo(at.constData(), 0666) == 0 && ::chmod(at.constData(), 0666) == 0;
        else if (kind == QLatin1String("dangling link"))
            made = true;
        if (made && link) made = ::symlink(target.constData(), path.constData()) == 0;
        if (made && kind.endsWith(QLatin1String("pipe"))) writer = std::thread([this] { feedReaders(); });
    }
    ~NotAFile() {
        stop = true;
        if (writer.joinable()) writer.join();
    }
    NotAFile(const NotAFile&) = delete;
    NotAFile& operator=(const NotAFile&) = delete;

    // Someone opened the pipe for reading.
    bool opened() const { return wasOpened; }
    // The same thing still stands under the name, and a link's target as it was made: neither
    // replaced by a file nor made where there was none.
    bool stillThere() const {
        struct stat st {};
        if (kind == QLatin1String("endless")) return linksTo("/dev/zero");
        const bool link = isLink();
        if (link && !linksTo(target)) return false;
        const int found = ::lstat((link ? target : path).constData(), &st);
        if (kind == QLatin1String("dangling link")) return found != 0;
        if (found != 0) return false;
        if (kind.endsWith(QLatin1String("folder"))) return S_ISDIR(st.st_mode);
        if (kind.endsWith(QLatin1String("device"))) return S_ISCHR(st.st_mode);
        return S_ISFIFO(st.st_mode);
    }

    bool made = false;

  private:
    // A link to a thing of the test's own (not "endless").
    bool isLink() const {
        return kind.startsWith(QLatin1String("link to ")) || kind == QLatin1String("dangling link");
    }
    bool linksTo(const QByteArray& to) const {
        struct stat st {};
        QByteArray got(to.size() + 1, '\0');
        return ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode) &&
               ::readlink(path.constData(), got.data(), size_t(got.size())) == to.size() &&
               got.startsWith(to);
    }

    void feedReaders() {
        while (!stop) {
            // Without O_NONBLOCK this would wait for a reader; with it, it opens only once one waits.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                struct stat st {};
                if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
                    wasOpened = true;
                    if (::write(fd, bytes.constData(), size_t(bytes.size())) < 0)
                        qWarning("bait not written");
                }
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray path;
    QByteArray target;
    QString kind;
    QByteArray bytes;
    std::atomic<bool> stop{false};
    std::atomic<bool> wasOpened{false};
    std::thread writer;
};
#endif
