// Pictures of the calibration windows for the documentation, drawn offscreen: no page of the
// program leads to these windows, so they are opened here through the main window's openers,
// as the tests open them.
//
//   QT_QPA_PLATFORM=offscreen kmo8-shotcal [output folder, default "docs"]
//
// Writes calibration-user.png, calibration-mic.png, calibration-line.png, calibration-sg.png
// and calibration-save.png there. Runs in a temporary working folder, so no settings file of
// the caller is touched.

#include "app/ovkformmain.h"
#include "calibration/ovkformcal.h"
#include "calibration/ovkformcalfactory.h"
#include "calibration/ovkframecalsave.h"
#include "fakeinstrument.h"
#include "widgets/sharedstyles.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPushButton>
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
    if (!QDir().mkpath(outDir)) return 1;
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path()) || !QDir().mkdir(QStringLiteral("Param"))) return 1;

    FakeInstrument instrument;
    const quint16 port = FakeInstrument::freeUdpPort();
    instrument.setProgram(QHostAddress(QHostAddress::LocalHost), port);
    ovkFormMain window(LinkConfig::loopback(port, instrument.port()));
    if (window.startRefused()) return 1;
    window.stopTimers();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    int failures = 0;
    const auto save = [&](const QPixmap& picture, const char* name) {
        const QString path = outDir + QLatin1Char('/') + QLatin1String(name);
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    };
    const auto shoot = [&](const char* name) {
        window.repaintReadouts();
        QTest::qWait(50);
        save(window.grab(), name);
    };

    window.on_pushButtonCali_released();
    if (auto* cal = qobject_cast<ovkFormCal*>(window.windowAt(WindowCal))) {
        cal->findChild<QPushButton*>(QStringLiteral("pushButtonCh1Up"))->click();
        shoot("calibration-user.png");

        // The question drawn over the middle of the window (on the screen it stands at (88, 80)).
        ovkFrameCalSave prompt(cal, {}, 0);
        prompt.show();
        QTest::qWait(50);
        QPixmap picture = window.grab();
        QPainter painter(&picture);
        painter.drawPixmap((picture.width() - prompt.width()) / 2, (picture.height() - prompt.height()) / 2,
                           prompt.grab());
        painter.end();
        save(picture, "calibration-save.png");
        prompt.hide();
    }
    window.on_pushButtonCalMic_released();
    shoot("calibration-mic.png");
    window.on_pushButtonCalLine_released();
    if (auto* line = qobject_cast<ovkFormCalFactory*>(window.windowAt(WindowCalFactory))) {
        line->frame(1)->on_pushButtonLineRange2_clicked();
        line->paint();
    }
    shoot("calibration-line.png");
    window.on_pushButtonCalSG_released();
    shoot("calibration-sg.png");
    return failures == 0 ? 0 : 1;
}
