// The calibration windows in the real program: no road leads to them. The system menu's
// Calibration key changes nothing and sends nothing, and the start-up completion leaves the
// calibration files with their defaults. (The windows themselves are driven through the main
// window's openers by tests/calibration, offscreen, as no click of a user can reach them.)

#include "realrun/dialogkeys.h"
#include "realrunharness.h"

#include "settings/inifile.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {

const QPoint kSystem(428, 203);
const QPoint kCalibration(373, 194);

} // namespace

class DriveCalibration : public QObject {
    Q_OBJECT

  private slots:
    void noRoadLeadsToTheCalibrationWindows() {
        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        FakeInstrument* inst = instrument.get();
        PanelRun panel;
        QDir(panel.workDir()).mkdir("Param");
        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());

        QVERIFY(Xdo::click(win, kSystem.x(), kSystem.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(16, 153).isEmpty(); }, 3000));
        QTest::qWait(400);
        const QImage menu = Xdo::grab(win);

        inst->frames.clear();
        for (int i = 0; i < 3; ++i)
            QVERIFY(Xdo::click(win, kCalibration.x(), kCalibration.y()));
        QTest::qWait(1500);
        const QImage after = Xdo::grab(win);
        after.save(QDir::current().filePath("realrun-calibration-key.png"));
        QVERIFY2(dialogkeys::difference(after, menu) < 0.01, "the Calibration key changed the screen");
        for (const auto& frame : inst->frames)
            QVERIFY2(frame.mode == 0 && frame.code == 4, "the Calibration key sent a command");

        const QString path = QDir(panel.workDir()).filePath("Param/Cal_Setup.ini");
        IniFile cal(path.toLocal8Bit().constData());
        QCOMPARE(cal.getString("Cal", "Ch1Offset"), QStringLiteral("0"));
        QCOMPARE(cal.getString("Cal", "Ch2Offset"), QStringLiteral("1"));
        QVERIFY(QFile::exists(QDir(panel.workDir()).filePath("Param/CalFactory_Setup.ini")));
        panel.kill();
    }
};

QTEST_MAIN(DriveCalibration)
#include "drive_calibration.moc"
