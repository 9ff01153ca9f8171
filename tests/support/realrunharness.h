#pragma once
// Drives the real program as a user would: a process under Xvfb, clicks and keys through
// xdotool, screenshots through the X server. Only ever used inside a test's own network
// namespace (see tests/realrun/run_in_netns.sh).

#include "fakeinstrument.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

class PanelRun {
public:
    PanelRun();
    ~PanelRun();

    // Starts the program (path from $KMO8_PANEL) in `dir` (default: a fresh temporary folder).
    bool start(const QString& dir = {});
    // Starts `program` with `args` in `dir` (empty: a fresh temporary folder).
    bool start(const QString& dir, const QString& program, const QStringList& args);
    // Waits (bounded) for a top-level window whose title contains `title`; its X id or "".
    static QString findWindow(const QString& title, int timeoutMs = 10000);
    // Starts the program, finds its window and brings the link up the way the instrument does:
    // waits for the program's first datagram, sends a good frame and waits for (17, 0).
    // The window's X id, or "" (the program's trace lines are printed as a warning).
    QString startConnected(FakeInstrument* inst, const QString& dir = {});
    bool waitForExit(int timeoutMs);
    void kill();

    QString workDir() const { return dir; }
    QProcess& process() { return proc; }
    QString log() const; // the program's trace lines so far

private:
    QTemporaryDir tempDir;
    QString dir;
    mutable QProcess proc;
    mutable QString logText;
};

namespace Xdo {
bool run(const QStringList& args, QString* out = nullptr, int timeoutMs = 10000);
bool click(const QString& window, int x, int y);       // window-relative
bool key(const QString& window, const QString& keys);  // focuses the window first
QRect geometry(const QString& window);
QImage grab(const QString& window);
} // namespace Xdo

// Share of pixels of `image` that are (near) black.
double blackShare(const QImage& image);
// Pixels of `area` that are (near) the graphs' green.
int greenPixels(const QImage& image, const QRect& area);
// Pixels of `area` that are light grey or white (each component above 200).
int lightPixels(const QImage& image, const QRect& area);

// The instrument side of a real run: bound on every address, port 44444 in the test namespace,
// answering to the program at 192.168.7.1:44445.
FakeInstrument* makeNamespaceInstrument(QObject* parent);
