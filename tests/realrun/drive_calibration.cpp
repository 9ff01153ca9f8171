// The calibration windows on a real X display. No page of the program leads to them (the
// system menu's Calibration key does nothing), so this run builds the main window itself,
// in its own working folder on loopback, opens each window through the main window's openers
// and drives it with real clicks: the trims, the range keys, Save and Return, the save
// question answered on its own window (Escape and Enter leave it up), the calibration pages'
// return keys, the calculator closed over the SG window, and a mode the instrument enters
// while the SG window is shown.

#include "realrun/dialogkeys.h"
#include "realrunharness.h"

#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "app/systemmenu.h"
#include "calculator/ovkformcalculator.h"
#include "calibration/ovkformcal.h"
#include "calibration/ovkformcalfactory.h"
#include "calibration/ovkframecalsave.h"
#include "settings/inifile.h"
#include "settings/filebytes.h"
#include "settings/settingsdefaults.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QString xid(const QWidget* w) {
    return QString::number(w->window()->winId());
}

// A real click in the middle of `w`, through the X server.
bool clickOn(const QWidget* w) {
    const QPoint at = w->mapTo(w->window(), w->rect().center());
    return Xdo::click(xid(w), at.x(), at.y());
}

bool clickTimes(const QWidget* w, int times) {
    for (int i = 0; i < times; ++i)
        if (!clickOn(w)) return false;
    return true;
}

QByteArray fileBytes(SettingsFile file) {
    return readBytes(settingsFilePath(file));
}

// The lines of one section that differ between two versions of a file, as they are after.
// (Leaving a window also saves its generator section: those lines are not looked at.)
QStringList changedLines(const QByteArray& before, const QByteArray& after, const char* section) {
    const auto linesOf = [section](const QByteArray& bytes) {
        QList<QByteArray> out;
        bool inside = false;
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.startsWith('[')) inside = line.trimmed() == QByteArray("[") + section + "]";
            if (inside) out << line;
        }
        return out;
    };
    const QList<QByteArray> a = linesOf(before), b = linesOf(after);
    QStringList out;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i)) out << QString::fromLatin1(b.value(i));
    return out;
}

// The whole screen around the main window: the save question is a window of its own.
QImage screenAround(const QWidget* main) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage().copy(main->frameGeometry()) : QImage();
}

// Answers every save question while it lives: first Escape and Enter on the question's own
// window (which must leave it up), then a click on Ok or Close. Each question once.
class PromptHand : public QObject {
  public:
    PromptHand(const QWidget* main, bool ok) : ok(ok), main(main) {
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start(50);
    }
    bool ok;
    QImage picture; // the screen with the last question up
    QString title;
    int asked = 0;
    bool keysIgnored = true;

  private:
    void tick() {
        if (busy) return;
        ovkFrameCalSave* prompt = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ovkFrameCalSave*>(top); p && p->isVisible()) prompt = p;
        if (!prompt || prompt == answered) return;
        if (prompt != seen) { // let it be mapped and drawn first
            seen = prompt;
            ticks = 0;
            return;
        }
        if (++ticks < 6) return;
        busy = true;
        ++asked;
        title = prompt->form().stackedWidget->currentWidget()->findChild<QLabel*>()->text();
        picture = screenAround(main);
        Xdo::key(xid(prompt), QStringLiteral("Escape"));
        Xdo::key(xid(prompt), QStringLiteral("Return"));
        QTest::qWait(300);
        if (!prompt->isVisible()) keysIgnored = false;
        answered = prompt;
        if (prompt->isVisible()) clickOn(ok ? prompt->form().pushButtonOk : prompt->form().pushButtonClose);
        busy = false;
    }

    const QWidget* main;
    QTimer timer;
    QPointer<ovkFrameCalSave> seen, answered;
    int ticks = 0;
    bool busy = false;
};

QString factor(const CalWindow* w, int channel) {
    return w->findChild<QLabel*>(channel == 1 ? "labelCh1Factor" : "labelCh2Factor")->text();
}

} // namespace

class DriveCalibration : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString oldDir;
    std::unique_ptr<FakeInstrument> inst;
    std::unique_ptr<ovkFormMain> w;

    void shot(const QImage& image, const char* view) {
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QDir(oldDir).filePath(QStringLiteral("realrun-calibration-%1.png").arg(view))));
    }
    int page() const { return w->stackedWidget->currentIndex(); }
    bool settle(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
    QPushButton* mainKey(const char* name) const { return w->findChild<QPushButton*>(name); }

  private slots:
    void initTestCase() {
        oldDir = QDir::currentPath();
        QVERIFY(work.isValid());
        QVERIFY(QDir::setCurrent(work.path()));
        QVERIFY(QDir().mkdir(QStringLiteral("Param")));
        const quint16 port = FakeInstrument::freeUdpPort();
        inst = std::make_unique<FakeInstrument>();
        inst->setProgram(QHostAddress(QHostAddress::LocalHost), port);
        // The instrument answers every keep-alive, so the link stays up however long a step takes.
        connect(inst.get(), &FakeInstrument::frameArrived, this, [this](const SentFrame& f) {
            if (f.is(0, 4)) inst->sendPacket(0, 0);
        });
        w = std::make_unique<ovkFormMain>(LinkConfig::loopback(port, inst->port()));
        // At the screen's corner, as on the instrument: the save question's place (88, 80) is
        // then over the window.
        w->move(0, 0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(inst->waitForFrames(1, 20000));
        inst->sendPacket(0, 0);
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(17, 0).isEmpty(); }, 10000));
        QVERIFY(settle([&] { return page() == PageMenu; }));
    }
    void cleanupTestCase() {
        w.reset();
        QDir::setCurrent(oldDir);
    }

    // The system menu's Calibration key: nothing on the screen, nothing sent, the files as made.
    void calibrationKeyDoesNothing() {
        QVERIFY(clickOn(mainKey("pushButtonSystem")));
        QVERIFY(settle([&] { return page() == PageSystem; }));
        QTest::qWait(300);
        const QImage menu = w->grab().toImage();
        inst->frames.clear();
        QVERIFY(clickTimes(mainKey("pushButtonSysCali"), 3));
        QTest::qWait(800);
        QCOMPARE(page(), int(PageSystem));
        QVERIFY2(dialogkeys::difference(w->grab().toImage(), menu) < 0.01,
                 "the Calibration key changed the screen");
        for (const SentFrame& frame : inst->frames)
            QVERIFY2(frame.is(0, 4), "the Calibration key sent a command");
        IniFile cal(settingsFileTable(SettingsFile::Cal).path);
        QCOMPARE(cal.getString("Cal", "Ch1Offset"), QStringLiteral("0"));
        QCOMPARE(cal.getString("Cal", "Ch2Offset"), QStringLiteral("1"));
    }

    // Trims, Save asking only after a change, Ok writing that key, Return with Close writing
    // nothing, the calibration page's Return reaching the system menu.
    void userWindow() {
        w->on_pushButtonCali_released();
        auto* cal = qobject_cast<ovkFormCal*>(w->windowAt(WindowCal));
        QVERIFY(cal);
        QVERIFY(settle([&] { return page() == PageMeasure && cal->isVisible(); }));
        QCOMPARE(factor(cal, 1), QStringLiteral("0.00"));
        QCOMPARE(factor(cal, 2), QStringLiteral("1.00"));
        QTest::qWait(400);
        shot(w->grab().toImage(), "user");

        const QByteArray original = fileBytes(SettingsFile::Cal);
        PromptHand hand(w.get(), true);
        QVERIFY(clickOn(cal->form().pushButtonSave));
        QTest::qWait(800);
        QCOMPARE(hand.asked, 0);

        QVERIFY(clickTimes(cal->form().pushButtonCh1Up, 25));
        QVERIFY(settle([&] { return factor(cal, 1) == QLatin1String("0.25"); }));
        QVERIFY(clickOn(cal->form().pushButtonSave));
        QVERIFY(settle([&] { return hand.asked == 1 && cal->savePromptWidget() == nullptr; }));
        QCOMPARE(hand.title, QStringLiteral("Calibration Mic"));
        QVERIFY2(hand.keysIgnored, "Escape or Enter closed the save question");
        shot(hand.picture, "save");
        QCOMPARE(changedLines(original, fileBytes(SettingsFile::Cal), "Cal"), QStringList{"Ch1Offset=0.25"});

        QVERIFY(clickOn(cal->form().pushButtonSave));
        QTest::qWait(800);
        QCOMPARE(hand.asked, 1);

        const QByteArray stored = fileBytes(SettingsFile::Cal);
        QVERIFY(clickOn(cal->form().pushButtonCh2Down));
        QVERIFY(settle([&] { return factor(cal, 2) == QLatin1String("0.99"); }));
        hand.ok = false;
        QVERIFY(clickOn(mainKey("pushButtonReturn")));
        QVERIFY(settle([&] { return hand.asked == 2 && page() == PageCal; }));
        QCOMPARE(changedLines(stored, fileBytes(SettingsFile::Cal), "Cal"), QStringList());
        QVERIFY(clickOn(mainKey("pushButtonCalReturn")));
        QVERIFY(settle([&] { return page() == PageSystem; }));
    }

    // Mic: a range picked on channel 1 moves channel 2; a trim there writes MicRange1Ch1 alone
    // and resets the user offsets; Return asks; the page's Return reaches the system menu.
    void micWindow() {
        w->on_pushButtonCalMic_released();
        auto* mic = qobject_cast<ovkFormCalFactory*>(w->windowAt(WindowCalFactory));
        QVERIFY(mic && mic->kind() == CalFactoryMic);
        QVERIFY(settle([&] { return page() == PageMeasure && mic->isVisible(); }));
        QTest::qWait(400);
        shot(w->grab().toImage(), "mic");

        QVERIFY(clickOn(mic->frame(1)->form().pushButtonMicRange1));
        QVERIFY(settle([&] { return mic->frame(2)->micRangeIndex() == 1; }));
        QVERIFY(mic->frame(2)->form().pushButtonMicRange1->isChecked());
        const QByteArray original = fileBytes(SettingsFile::CalFactory);
        QVERIFY(clickOn(mic->form().pushButtonCh1Up));
        QVERIFY(settle([&] { return factor(mic, 1) == QLatin1String("0.01"); }));
        PromptHand hand(w.get(), true);
        QVERIFY(clickOn(mainKey("pushButtonReturn")));
        QVERIFY(settle([&] { return hand.asked == 1 && page() == PageCalFactory; }));
        QCOMPARE(hand.title, QStringLiteral("Calibration Mic"));
        QCOMPARE(changedLines(original, fileBytes(SettingsFile::CalFactory), "CalFactory"),
                 QStringList{"MicRange1Ch1=0.01"});
        IniFile user(settingsFileTable(SettingsFile::Cal).path);
        QCOMPARE(user.getString("Cal", "Ch1Offset"), QStringLiteral("0.00"));
        QCOMPARE(user.getString("Cal", "Ch2Offset"), QStringLiteral("0.00"));
        QVERIFY(clickOn(mainKey("pushButtonCalFactoryReturn")));
        QVERIFY(settle([&] { return page() == PageSystem; }));
    }

    // Line: a range picked on channel 2 moves channel 1 and the generator level; an untouched
    // window leaves with no question.
    void lineWindow() {
        w->on_pushButtonCalLine_released();
        auto* line = qobject_cast<ovkFormCalFactory*>(w->windowAt(WindowCalFactory));
        QVERIFY(line && line->kind() == CalFactoryLine);
        QVERIFY(settle([&] { return page() == PageMeasure && line->isVisible(); }));
        QVERIFY(clickOn(line->frame(2)->form().pushButtonLineRange2));
        QVERIFY(settle([&] { return line->frame(1)->lineRangeIndex() == 2; }));
        QCOMPARE(line->form().lineEditSGdB->text(), QStringLiteral("-15 dBu"));
        QTest::qWait(400);
        shot(w->grab().toImage(), "line");

        PromptHand hand(w.get(), true);
        QVERIFY(clickOn(mainKey("pushButtonReturn")));
        QVERIFY(settle([&] { return page() == PageCalFactory; }));
        QTest::qWait(500);
        QCOMPARE(hand.asked, 0);
        QVERIFY(clickOn(mainKey("pushButtonCalFactoryReturn")));
        QVERIFY(settle([&] { return page() == PageSystem; }));
    }

    // SG: no Ch2 key; a trim at the next sine frequency writes that key; a mode the instrument
    // enters while the window is shown leaves Ch2 on the top bar.
    void generatorWindow() {
        w->on_pushButtonCalSG_released();
        auto* sg = qobject_cast<ovkFormCalFactory*>(w->windowAt(WindowCalFactory));
        QVERIFY(sg && sg->kind() == CalFactorySG);
        QVERIFY(settle([&] { return page() == PageMeasure && sg->isVisible(); }));
        QVERIFY(mainKey("pushButtonCh2")->isHidden());
        QVERIFY(sg->form().frameCh2->isHidden());
        QTest::qWait(400);
        shot(w->grab().toImage(), "sg");

        QVERIFY(clickOn(sg->form().pushButtonSGFreqUp));
        QVERIFY(settle([&] { return sg->form().lineEditSGFreq->text() != QLatin1String("1 KHz"); }));
        const QByteArray original = fileBytes(SettingsFile::CalFactory);
        QVERIFY(clickTimes(sg->form().pushButtonCh1Up, 3));
        QVERIFY(settle([&] { return factor(sg, 1) == QLatin1String("0.03"); }));
        PromptHand hand(w.get(), true);
        QVERIFY(clickOn(sg->form().pushButtonSave));
        QVERIFY(settle([&] { return hand.asked == 1 && sg->savePromptWidget() == nullptr; }));
        QCOMPARE(hand.title, QStringLiteral("Calibration SG"));
        QCOMPARE(changedLines(original, fileBytes(SettingsFile::CalFactory), "CalFactory"),
                 QStringList{"SineFreq36=0.03"});

        // Closing the calculator stops and restarts the shown screen: Ch2 stays hidden.
        QVERIFY(clickOn(mainKey("pushButtonCal")));
        QVERIFY(settle(
            [&] { return w->systemMenu().calculator() && w->systemMenu().calculator()->isVisible(); }));
        const auto* calculator = w->systemMenu().calculator();
        QVERIFY(clickOn(calculator->findChild<QPushButton*>("pushButtonClose")));
        QVERIFY(settle([&] { return !calculator->isVisible(); }));
        QTest::qWait(400); // the poll's 100 ms tick
        QVERIFY(sg->isTimerActive());
        QVERIFY(mainKey("pushButtonCh2")->isHidden());
        QVERIFY(sg->form().frameCh2->isHidden());

        inst->sendPacket(9, 2);
        QVERIFY(settle([&] { return activeWindowIndex == WindowLeq; }));
        QVERIFY(!mainKey("pushButtonCh2")->isHidden());
    }

    // After the Mic table was stored the user window opens on the reset offsets.
    void userWindowAfterTheMicTable() {
        w->on_pushButtonCali_released();
        auto* cal = qobject_cast<ovkFormCal*>(w->windowAt(WindowCal));
        QVERIFY(settle([&] { return page() == PageMeasure && cal->isVisible(); }));
        QCOMPARE(factor(cal, 1), QStringLiteral("0.00"));
        QCOMPARE(factor(cal, 2), QStringLiteral("0.00"));
    }
};

QTEST_MAIN(DriveCalibration)
#include "drive_calibration.moc"
