/*
 * Runs the real panel program as a child process and drives it from outside, through xdotool and
 * screen grabs. PanelRun refuses any start unless insideTestNamespace sees only lo and the veth
 * pair with the instrument's address assigned. It then launches the program in a working folder
 * that defaults to its own temporary directory. startConnected chains start, findWindow and a
 * handshake with a FakeInstrument, and log() keeps adding the merged output across calls. Each Xdo
 * helper spawns one xdotool process per action, and the pixel counters judge screenshots by fixed
 * colour thresholds.
 */
#include "realrunharness.h"

#include <QDir>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QTest>
#include <QWindow>

PanelRun::PanelRun() : dir(tempDir.path())
{
    // Merged, so the single readAll in log() picks up stderr as well as stdout.
    proc.setProcessChannelMode(QProcess::MergedChannels);
}

PanelRun::~PanelRun()
{
    // No program outlives the test object, even when a test returns early.
    kill();
}

// The program broadcasts into the instrument's subnet; it may only ever run where that subnet
// is a namespace of the test's own: nothing but lo and the test's veth pair, 192.168.7.1 on it.
static bool insideTestNamespace()
{
    // Without the variable the namespace runner sets, it refuses before looking at any interface.
    if (qEnvironmentVariable("KMO8_REALRUN_NETNS").isEmpty())
        return false;
    bool hasInstrumentAddress = false;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const QString n = i.name();
        // Any other interface, such as a host's ethernet card, means the namespace is not the
        // test's own, so the scan stops at once.
        if (n != "lo" && n != "veth0" && n != "veth1")
            return false;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            hasInstrumentAddress |= e.ip() == QHostAddress("192.168.7.1");
    }
    // Both conditions are needed: only the allowed interfaces, and the instrument's address
    // actually assigned to one of them.
    return hasInstrumentAddress;
}

bool PanelRun::start(const QString& d)
{
    return start(d, qEnvironmentVariable("KMO8_PANEL"), {});
}

bool PanelRun::start(const QString& d, const QString& program, const QStringList& args)
{
    if (!insideTestNamespace()) {
        qWarning("refusing to start the program outside the test's network namespace");
        return false;
    }
    // An empty d falls back to the temporary folder, which lives as long as this object.
    dir = d.isEmpty() ? tempDir.path() : d;
    if (program.isEmpty())
        return false;
    proc.setWorkingDirectory(dir);
    proc.start(program, args);
    // The 20 s bound allows for slow machines; the result is false also when the executable cannot
    // be launched at all.
    return proc.waitForStarted(20000);
}

QString PanelRun::startConnected(FakeInstrument* inst, const QString& d)
{
    if (!start(d)) return {};
    // Generous limits: a loaded machine or a sanitizer build starts slowly; a quick start
    // returns at once.
    const QString win = findWindow("KMO8 USB Control Panel", 30000);
    // The program speaks first, so the window must be found and a datagram from the program must
    // arrive before the harness answers; short-circuiting skips the wait when no window was found.
    bool up = !win.isEmpty() && inst->waitForFrames(1, 20000);
    if (up) {
        // One good frame is sent, and the link counts as up only once frames of kind (17, 0) come
        // back.
        inst->sendPacket(0, 0);
        up = QTest::qWaitFor([&] { return !inst->framesOf(17, 0).isEmpty(); }, 10000);
    }
    if (!up) {
        qWarning("the link did not come up:\n%s", qPrintable(log()));
        return {};
    }
    return win;
}

QString PanelRun::findWindow(const QString& title, int timeoutMs)
{
    QString id;
    (void)QTest::qWaitFor(
        [&] {
            QString out;
            // The title is regex-escaped because xdotool's --name takes a pattern, so a title with
            // brackets or dots still matches literally.
            if (Xdo::run({"search", "--onlyvisible", "--name", QRegularExpression::escape(title)}, &out) &&
                !out.trimmed().isEmpty())
                id = out.trimmed().split('\n').last();
            return !id.isEmpty();
        },
        timeoutMs);
    return id;
}

bool PanelRun::waitForExit(int timeoutMs)
{
    // qWaitFor keeps processing events while it polls; the result is true as soon as the process
    // is gone and false on timeout.
    return QTest::qWaitFor([&] { return proc.state() == QProcess::NotRunning; }, timeoutMs);
}

void PanelRun::kill()
{
    if (proc.state() != QProcess::NotRunning) {
        proc.kill();
        // The short wait reaps the process, so it is gone before the QProcess is reused or
        // destroyed.
        proc.waitForFinished(3000);
    }
}

QString PanelRun::log() const
{
    // readAll consumes what is buffered, so it is appended to logText to keep earlier lines for
    // later calls.
    logText += QString::fromLocal8Bit(proc.readAll());
    return logText;
}

namespace Xdo {

bool run(const QStringList& args, QString* out, int timeoutMs)
{
    QProcess p;
    p.start("xdotool", args);
    // A hung xdotool is killed and counted as a failure rather than left running.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // Success needs both a normal exit and exit code 0; a crash or a nonzero code gives false.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool click(const QString& window, int x, int y)
{
    // The move is relative to the window, and the click is sent only if the move succeeded.
    return run({"mousemove", "--window", window, QString::number(x), QString::number(y)}) &&
           run({"click", "1"});
}

bool key(const QString& window, const QString& keys)
{
    // --sync makes xdotool wait until the window has focus before the keys are sent.
    run({"windowfocus", "--sync", window});
    return run({"key", keys});
}

QRect geometry(const QString& window)
{
    QString out;
    if (!run({"getwindowgeometry", "--shell", window}, &out))
        return {};
    QRect r;
    for (const QString& line : out.split('\n')) {
        // Everything after the first '=' is the value, and lines with any other key are ignored;
        // for example "WIDTH=640" sets the width to 640, and a failed run gives an empty QRect.
        const QString v = line.section('=', 1);
        if (line.startsWith("X="))
            r.moveLeft(v.toInt());
        else if (line.startsWith("Y="))
            r.moveTop(v.toInt());
        else if (line.startsWith("WIDTH="))
            r.setWidth(v.toInt());
        else if (line.startsWith("HEIGHT="))
            r.setHeight(v.toInt());
    }
    return r;
}

QImage grab(const QString& window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The window is the decimal X id as findWindow returns it; text that is not a number gives id
    // 0.
    return screen->grabWindow(WId(window.toULongLong())).toImage();
}

} // namespace Xdo

double blackShare(const QImage& image)
{
    // A null image counts as no black rather than dividing by a zero area.
    if (image.isNull())
        return 0;
    qint64 black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 24)
                ++black;
    // For example, 30 black pixels in a 10×10 image give 0.3.
    return double(black) / (double(image.width()) * image.height());
}

template <typename Match>
static int pixelsMatching(const QImage& image, const QRect& area, Match match)
{
    int n = 0;
    // Both edges are inclusive, because QRect's bottom() and right() are the last row and column;
    // the area is not clipped to the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixelColor(x, y)))
                ++n;
    return n;
}

int greenPixels(const QImage& image, const QRect& area)
{
    return pixelsMatching(image, area,
                          [](const QColor& c) { return c.green() > 200 && c.red() < 80 && c.blue() < 80; });
}

int lightPixels(const QImage& image, const QRect& area)
{
    return pixelsMatching(image, area,
                          [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; });
}

FakeInstrument* makeNamespaceInstrument(QObject* parent)
{
    // The instrument listens on every IPv4 address and sends to the program at the address
    // insideTestNamespace requires.
    auto* inst = new FakeInstrument(parent, 44444, QHostAddress(QHostAddress::AnyIPv4));
    inst->setProgram(QHostAddress("192.168.7.1"), 44445);
    return inst;
}
