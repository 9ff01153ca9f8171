// Pictures of the main window for the README: the waiting page as the program starts
// and the menu once the (fake, loopback) instrument has answered.
//
//   QT_QPA_PLATFORM=offscreen kmo8-shotmain [output folder, default "docs"]
//
// Writes main-wait.png and main-menu.png there. Runs in a temporary working folder, so no
// settings file is touched.

#include "app/ovkformmain.h"
#include "widgets/sharedstyles.h"
#include "fakeinstrument.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initSharedResources();
    QFont::insertSubstitution(QStringLiteral("Vera"), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(QFont(QStringLiteral("Vera"), 10));

    const QString outDir =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath();
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) return 1;

    FakeInstrument instrument;
    const quint16 port = FakeInstrument::freeUdpPort();
    instrument.setProgram(QHostAddress(QHostAddress::LocalHost), port);
    ovkFormMain window(LinkConfig::loopback(port, instrument.port()));
    if (window.startRefused()) return 1;
    window.stopTimers(); // the pictures must not depend on how long this takes
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    int failures = 0;
    const auto save = [&](const char* name) {
        QTest::qWait(50);
        const QString path = outDir + QLatin1Char('/') + QLatin1String(name);
        if (!window.grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    };

    save("main-wait.png");

    QSignalSpy spy(udpSocket, &UdpSocket::SocketEven);
    instrument.sendPacket(0, 0);
    if (!spy.wait(2000)) {
        std::fprintf(stderr, "the instrument's packet did not arrive\n");
        return 1;
    }
    save("main-menu.png");
    return failures == 0 ? 0 : 1;
}
