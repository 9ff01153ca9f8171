#pragma once
// Counts the saves of one settings file: every save goes through a temporary file and ends in a
// rename (or link) onto the file's name in its folder, which inotify reports once per save.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

class SaveCounter {
  public:
    SaveCounter(const QString& folder, const QString& name) : name(name.toLocal8Bit()) {
        fd = inotify_init1(IN_NONBLOCK);
        if (fd >= 0) inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~SaveCounter() {
        if (fd >= 0) ::close(fd);
    }
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;

    // The saves seen since the counter was made.
    int saves() {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && name == e->name) ++count;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return count;
    }
    bool ready() const { return fd >= 0; }

  private:
    QByteArray name;
    int fd = -1;
    int count = 0;
};
