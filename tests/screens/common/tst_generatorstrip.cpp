// The generator strip that every measurement window carries: the frequency steps as a table,
// the commands of its keys against the fake instrument (RTA codes, and a screen whose level
// keys send at their ends too), the panel road, and what the instrument's state shows.

#include "linkprobe.h"

#include "widgets/sharedstyles.h"
#include "generator/ovkformsg.h"
#include "screens/common/generatorstrip.h"
#include "screens/rt60/rt60strip.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// The RTA window's strip: one code per step direction pair, its data byte 1 up, 2 down.
const GeneratorStripConfig kRta{1,     96,    24,    13,    {36, 1}, {36, 2}, {37, 1}, {37, 2},
                                false, false, false, false, false,   true,    true,    sgMuteSmallIcons};
// A screen whose level keys send at both ends and which keeps its [SG] keys itself (FFT-like).
const GeneratorStripConfig kKeeping{2,    96,   64,   10,   {28, -1}, {29, -1}, {30, -1}, {31, -1},
                                    true, true, true, true, true,     false,    false,    sgMuteSmallIcons};

// The measurement screens' strip (the level meter's codes): the level keys send also at the
// ends of their list, the keys write their [SG] rows, the panel's rows give the frequency.
const GeneratorStripConfig kMeter{5,    96,   41,   8,    {36, -1}, {37, -1}, {38, -1}, {39, -1},
                                  true, true, true, true, true,     false,    false,    sgMuteIcons};
// The same with a Mute that waits for the instrument's status report (the Scope screen).
GeneratorStripConfig waitingMute() {
    GeneratorStripConfig c{7,    96,   41,   16,   {36, -1}, {37, -1}, {38, -1}, {39, -1},
                           true, true, true, true, true,     false,    false,    sgMuteSmallIcons};
    c.muteWaitsForReport = true;
    return c;
}

// The instrument's generator record: waveform, status, then the 26 rows (Sweep 6, Sine 3,
// Triangle 3, Square 3, Polarity 3, Pink 4, White 4), each a 4-byte decimal field.
QByteArray deviceRecord(int waveform, std::initializer_list<std::pair<int, int>> rows) {
    int fields[28] = {waveform, 1,  0, 0, 0,  10, 0, 0, 2, 34, 7, 2, 10, 7,
                      2,        10, 7, 2, 10, 7,  2, 7, 0, 0,  2, 7, 0,  0};
    for (const auto& [slot, value] : rows)
        fields[2 + slot] = value;
    QByteArray out;
    for (int v : fields)
        out += QByteArray::number(v).leftJustified(4, '\0');
    return out;
}

enum Action { LevelUp, LevelDown, FreqUp, FreqDown, Mute };

// A window's strip widgets, its settings store on a fresh copy of the RTA defaults, its panel.
struct StripFixture {
    explicit StripFixture(const GeneratorStripConfig& config) {
        QDir(dir.path()).mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Rta, dir.path());
        ini = std::make_unique<IniFile>(
            settingsFilePath(SettingsFile::Rta, dir.path()).toLocal8Bit().constData());
        owner.resize(480, 272);
        for (QPushButton** b : {&w.sg, &w.mute, &w.levelUp, &w.levelDown, &w.freqUp, &w.freqDown})
            *b = new QPushButton(&owner);
        w.levelText = new QLineEdit(&owner);
        w.freqText = new QLineEdit(&owner);
        panel = new ovkFormSG(&owner, {}, "Param/Rta_Setup.ini", ini.get());
        strip = std::make_unique<GeneratorStrip>(nullptr, config, w, panel, ini.get());
        QObject::connect(panel, &ovkFormSG::setSettting, strip.get(),
                         [this](int a, int b, int c, int d, int e, int f, int g, int h) {
                             strip->takePanelSettings(SgSettings::fromValues(a, b, c, d, e, f, g, h));
                         });
        strip->reset();
        probe.take();
    }
    int key(const char* name) const { return ini->getInt("SG", name, -999); }

    QTemporaryDir dir;
    std::unique_ptr<IniFile> ini;
    QWidget owner;
    GeneratorStripWidgets w;
    ovkFormSG* panel = nullptr;
    std::unique_ptr<GeneratorStrip> strip;
    LinkProbe probe;
};

void act(GeneratorStrip& strip, Action a) {
    switch (a) {
    case LevelUp:
        strip.stepLevel(false);
        break;
    case LevelDown:
        strip.stepLevel(true);
        break;
    case FreqUp:
        strip.stepFrequency(false);
        break;
    case FreqDown:
        strip.stepFrequency(true);
        break;
    case Mute:
        strip.toggleMute();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TstGeneratorStrip : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }

    void frequencyStep_data() {
        QTest::addColumn<int>("waveform");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key"); // "" none, "-" text unchanged
        QTest::newRow("sine at its top stays") << 1 << 0 << 60 << false << 60 << "20 KHz"
                                               << "";
        QTest::newRow("sine down") << 1 << 0 << 34 << true << 33 << "900 Hz"
                                   << "";
        QTest::newRow("square up from 5") << 3 << 0 << 5 << false << 6 << "40 Hz"
                                          << "Setup2";
        QTest::newRow("triangle at its top (2.0 KHz)") << 2 << 0 << 40 << false << 40 << "2.0 KHz"
                                                       << "Setup2";
        QTest::newRow("polarity at its top") << 4 << 0 << 20 << false << 20 << "200 Hz"
                                             << "Setup2";
        QTest::newRow("pink flat") << 5 << 0 << 7 << false << 7 << "Flat"
                                   << "Setup5";
        QTest::newRow("white third octave at 0 down") << 6 << 1 << 0 << true << 0 << "20 Hz"
                                                      << "Setup5";
        QTest::newRow("pink octave at its top") << 5 << 2 << 9 << false << 9 << "16.0 KHz"
                                                << "Setup5";
        // An unknown filter mode: no list and no name, and nothing is stored.
        QTest::newRow("noise, unknown filter") << 6 << 4 << 3 << false << 3 << ""
                                               << "";
        QTest::newRow("sweep") << 0 << 0 << 12 << false << 12 << ""
                               << "";
        QTest::newRow("waveform 9: field untouched") << 9 << 0 << 12 << false << 12 << ""
                                                     << "-";
        // An index outside the list is unknown: nothing is stepped, shown or stored here.
        QTest::newRow("sine 200 up") << 1 << 0 << 200 << false << 200 << ""
                                     << "-";
        QTest::newRow("unknown triangle down") << 2 << 0 << -1 << true << -1 << ""
                                               << "-";
        QTest::newRow("unknown noise octave up") << 5 << 2 << -1 << false << -1 << ""
                                                 << "-";
    }
    void frequencyStep() {
        QFETCH(int, waveform);
        QFETCH(int, filter);
        QFETCH(int, index);
        QFETCH(bool, down);
        QFETCH(int, next);
        QFETCH(QString, text);
        QFETCH(QString, key);
        const SgFrequencyStep step = sgStepFrequency(waveform, filter, index, down, false);
        QCOMPARE(step.index, next);
        QCOMPARE(step.changesText, key != "-");
        if (key != "-") {
            QCOMPARE(step.text, text);
            QCOMPARE(QString::fromLatin1(step.key), key);
        }
    }

    void sineWritesSetup2WhereTheScreenSaysSo() {
        QCOMPARE(QString::fromLatin1(sgStepFrequency(1, 0, 3, false, true).key), QStringLiteral("Setup2"));
        QVERIFY(sgStepFrequency(1, 0, 3, false, false).key == nullptr);
    }

    // Each key of a screen's strip against the fake instrument, with the screen's own
    // configuration: the bytes sent, the field shown, the state kept, the panel's level row, and
    // the region reported even when nothing moves. RTA sends a data byte and only when the level
    // moves; RT60 sends header-only codes, also at the ends of the level list.
    void keys_data() {
        QTest::addColumn<bool>("rt60");
        QTest::addColumn<int>("waveform");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("level");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<QString>("field"); // level or frequency field after the key
        QTest::addColumn<int>("value");     // level or frequency index after the key
        QTest::addColumn<int>("panelLevel");
        QTest::newRow("RTA level up")
            << false << 1 << 0 << 34 << 2 << LevelUp << QList<Cmd>{cmdByte(1, 36, 1)} << "3 dBu" << 1 << 1;
        QTest::newRow("RTA level up at the top: nothing")
            << false << 1 << 0 << 34 << 0 << LevelUp << QList<Cmd>{} << "" << 0 << 0;
        QTest::newRow("RTA level down")
            << false << 1 << 0 << 34 << 2 << LevelDown << QList<Cmd>{cmdByte(1, 36, 2)} << "1 dBu" << 3 << 3;
        QTest::newRow("RTA sweep level down at 44: nothing")
            << false << 0 << 0 << 0 << 44 << LevelDown << QList<Cmd>{} << "" << 44 << 44;
        QTest::newRow("RTA triangle down to -40") << false << 2 << 0 << 5 << 39 << LevelDown
                                                  << QList<Cmd>{cmdByte(1, 36, 2)} << "-40 dBu" << 40 << 40;
        QTest::newRow("RTA sine 20 KHz up still sends")
            << false << 1 << 0 << 60 << 2 << FreqUp << QList<Cmd>{cmdByte(1, 37, 1)} << "20 KHz" << 60 << 2;
        QTest::newRow("RTA square freq down")
            << false << 3 << 0 << 5 << 2 << FreqDown << QList<Cmd>{cmdByte(1, 37, 2)} << "31.5 Hz" << 4 << 2;
        QTest::newRow("RTA pink flat: Flat")
            << false << 5 << 0 << 3 << 2 << FreqUp << QList<Cmd>{cmdByte(1, 37, 1)} << "Flat" << 3 << 2;
        QTest::newRow("RTA mute") << false << 1 << 0 << 34 << 2 << Mute << QList<Cmd>{cmd(1, 13)} << "" << 0
                                  << 2;
        // The panel's level row is its own until a level key moves (its Sine row says 0).
        QTest::newRow("RT60 level up")
            << true << 1 << 0 << 34 << 2 << LevelUp << QList<Cmd>{cmd(3, 29)} << "3 dBu" << 1 << 1;
        QTest::newRow("RT60 level up at the top still sends")
            << true << 1 << 0 << 34 << 0 << LevelUp << QList<Cmd>{cmd(3, 29)} << "" << 0 << 0;
        QTest::newRow("RT60 level down")
            << true << 2 << 0 << 5 << 39 << LevelDown << QList<Cmd>{cmd(3, 28)} << "-40 dBu" << 40 << 40;
        QTest::newRow("RT60 sine level down at 44 still sends")
            << true << 1 << 0 << 34 << 44 << LevelDown << QList<Cmd>{cmd(3, 28)} << "" << 44 << 0;
        QTest::newRow("RT60 sine freq down")
            << true << 1 << 0 << 34 << 2 << FreqDown << QList<Cmd>{cmd(3, 31)} << "900 Hz" << 33 << 0;
        QTest::newRow("RT60 polarity freq up at 200 Hz still sends")
            << true << 4 << 0 << 20 << 2 << FreqUp << QList<Cmd>{cmd(3, 30)} << "200 Hz" << 20 << 0;
        QTest::newRow("RT60 mute") << true << 1 << 0 << 34 << 2 << Mute << QList<Cmd>{cmd(3, 10)} << "" << 0
                                   << 0;
    }
    void keys() {
        QFETCH(bool, rt60);
        QFETCH(int, waveform);
        QFETCH(int, filter);
        QFETCH(int, frequency);
        QFETCH(int, level);
        QFETCH(Action, action);
        QFETCH(QList<Cmd>, sent);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(int, panelLevel);
        StripFixture f(rt60 ? kRt60StripConfig : kRta);
        f.strip->setState(waveform, 1, filter, frequency, level);
        f.w.levelText->clear();
        QSignalSpy regions(f.strip.get(), &GeneratorStrip::regionTouched);

        act(*f.strip, action);

        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(regions.size(), 1);
        QCOMPARE(f.panel->levelIndex(), panelLevel);
        if (action == LevelUp || action == LevelDown) {
            QCOMPARE(f.w.levelText->text(), field);
            QCOMPARE(f.strip->level(), value);
            QCOMPARE(regions.at(0).at(0).toInt(), 7);
        } else if (action == FreqUp || action == FreqDown) {
            QCOMPARE(f.w.freqText->text(), field);
            QCOMPARE(f.strip->frequency(), value);
            QCOMPARE(regions.at(0).at(0).toInt(), 7);
        } else {
            QCOMPARE(regions.at(0).at(0).toInt(), 6);
        }
    }

    void squareStepWritesSetup2InTheStoreOnly() {
        StripFixture f(kRta);
        f.strip->setState(3, 1, 0, 5, 2);
        const QByteArray before = [&] {
            QFile file(settingsFilePath(SettingsFile::Rta, f.dir.path()));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        f.strip->stepFrequency(false);
        QCOMPARE(f.key("Setup2"), 6);
        QFile file(settingsFilePath(SettingsFile::Rta, f.dir.path()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void muteTwiceReturnsToItsPictureAndReportsEachTime() {
        StripFixture f(kRta);
        f.strip->setState(1, 0, 0, 34, 2);
        QSignalSpy status(f.strip.get(), &GeneratorStrip::statusReported);
        const qint64 on = f.w.mute->palette().brush(f.w.mute->backgroundRole()).texture().cacheKey();
        f.strip->toggleMute();
        QCOMPARE(f.strip->status(), 1);
        QCOMPARE(f.panel->isStatusOff(), 1);
        const qint64 off = f.w.mute->palette().brush(f.w.mute->backgroundRole()).texture().cacheKey();
        QVERIFY(on != off);
        f.strip->toggleMute();
        QCOMPARE(f.strip->status(), 0);
        QCOMPARE(f.w.mute->palette().brush(f.w.mute->backgroundRole()).texture().cacheKey(), on);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 13), cmd(1, 13)}));
        QCOMPARE(status.size(), 2);
        QCOMPARE(f.key("Status"), 1); // the RTA screen leaves [SG] Status alone (defaults: Off)
    }

    // A screen configured to send at the ends and keep its keys: the same strip, other rules.
    void keepingScreenSendsAtTheEndsAndWritesItsKeys() {
        StripFixture f(kKeeping);
        f.strip->setState(1, 1, 0, 60, 0);
        f.strip->stepLevel(false); // at the top: still sent
        f.strip->stepLevel(true);  // moves to 1
        f.strip->stepFrequency(false);
        f.strip->toggleMute();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 28), cmd(2, 29), cmd(2, 30), cmd(2, 10)}));
        QCOMPARE(f.key("Setup1"), 1);
        QCOMPARE(f.key("Setup2"), 60);
        QCOMPARE(f.key("Status"), 0);
    }

    // SG key, then Ok: the SG code at once, the panel's eight values at the first poll after
    // the panel is hidden, and never twice: (1, 96) and (1, 24) on RTA, (3, 97) and (3, 64) on RT60.
    void panelOkSendsItsValuesAtTheNextPoll_data() {
        QTest::addColumn<bool>("rt60");
        QTest::newRow("RTA") << false;
        QTest::newRow("RT60") << true;
    }
    void panelOkSendsItsValuesAtTheNextPoll() {
        QFETCH(bool, rt60);
        const int mode = rt60 ? 3 : 1;
        StripFixture f(rt60 ? kRt60StripConfig : kRta);
        QSignalSpy opening(f.strip.get(), &GeneratorStrip::panelOpening);
        f.strip->openPanel(&f.owner);
        QVERIFY(f.panel->isVisible());
        QCOMPARE(opening.size(), 1);
        QVERIFY(!f.strip->pollPanel()); // still shown
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(mode, rt60 ? 97 : 96)}));

        const SgSettings chosen = f.panel->currentSettings();
        QTest::mouseClick(f.panel->pushButtonOk, Qt::LeftButton);
        QVERIFY(!f.panel->isVisible());
        QVERIFY(f.strip->pollPanel());
        QVERIFY(!f.strip->pollPanel());
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(mode, rt60 ? 64 : 24, chosen.toBytes())}));
    }

    void panelClosedAnyOtherWaySendsNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void panelClosedAnyOtherWaySendsNothing() {
        QFETCH(bool, escape);
        StripFixture f(kRta);
        f.strip->openPanel(&f.owner);
        f.probe.take();
        if (escape)
            QTest::keyClick(f.panel, Qt::Key_Escape);
        else
            QTest::mouseClick(f.panel->pushButtonClose, Qt::LeftButton);
        QVERIFY(!f.panel->isVisible());
        QVERIFY(f.strip->pollPanel());
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
    }

    // The measurement screens' level keys send their code even where the level cannot move.
    void meterLevelKeysSendAtTheEnds_data() {
        QTest::addColumn<int>("waveform");
        QTest::addColumn<int>("level");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("after");
        QTest::newRow("sine up at 0") << 1 << 0 << LevelUp << 36 << 0;
        QTest::newRow("sine down at 44") << 1 << 44 << LevelDown << 37 << 44;
        QTest::newRow("triangle down at 40") << 2 << 40 << LevelDown << 37 << 40;
        QTest::newRow("square up from 3") << 3 << 3 << LevelUp << 36 << 2;
        QTest::newRow("white down from 43") << 6 << 43 << LevelDown << 37 << 44;
    }
    void meterLevelKeysSendAtTheEnds() {
        QFETCH(int, waveform);
        QFETCH(int, level);
        QFETCH(Action, action);
        QFETCH(int, code);
        QFETCH(int, after);
        StripFixture f(kMeter);
        f.strip->setState(waveform, 1, 0, 0, level);
        act(*f.strip, action);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(5, code)});
        QCOMPARE(f.strip->level(), after);
        QCOMPARE(f.key("Setup1"), after != level ? after : 2); // written only when it moved
    }

    // The reported frequency gives way to the panel's rows where they are of the reported
    // waveform's kind and inside its list; otherwise the packet's own index stands.
    void stateTakesThePanelRowsWhereTheyFit_data() {
        QTest::addColumn<QByteArray>("panel");  // the record the panel shows
        QTest::addColumn<QList<int>>("packet"); // waveform, filter mode, frequency
        QTest::addColumn<QString>("kept");      // filter mode, frequency after the report
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keys"); // frequency keys shown
        QTest::newRow("sine rows for a sine") << deviceRecord(1, {{7, 40}}) << QList<int>{1, 0, 10} << "0,40"
                                              << "2.0 KHz" << true;
        QTest::newRow("sine rows for a triangle: one sixth-octave list")
            << deviceRecord(1, {{7, 40}}) << QList<int>{2, 0, 5} << "0,40"
            << "2.0 KHz" << true;
        QTest::newRow("sine rows outside the polarity list")
            << deviceRecord(1, {{7, 50}}) << QList<int>{4, 0, 5} << "0,5"
            << "35.5 Hz" << true;
        QTest::newRow("noise rows for a sine")
            << deviceRecord(5, {{20, 1}, {21, 20}}) << QList<int>{1, 0, 10} << "0,10"
            << "63 Hz" << true;
        QTest::newRow("sine rows for a noise") << deviceRecord(1, {{7, 40}}) << QList<int>{5, 1, 3} << "1,3"
                                               << "40 Hz" << true;
        QTest::newRow("white rows for a pink")
            << deviceRecord(6, {{24, 2}, {25, 4}}) << QList<int>{5, 1, 3} << "2,4"
            << "500 Hz" << true;
        QTest::newRow("flat white rows for a pink")
            << deviceRecord(6, {{24, 0}}) << QList<int>{5, 1, 3} << "0,3"
            << "Flat" << false;
        QTest::newRow("a sweep panel leaves the report")
            << deviceRecord(0, {}) << QList<int>{3, 0, 7} << "0,7"
            << "45 Hz" << true;
        QTest::newRow("a sweep report") << deviceRecord(1, {{7, 40}}) << QList<int>{0, 0, 7} << "0,7"
                                        << "" << false;
    }
    void stateTakesThePanelRowsWhereTheyFit() {
        QFETCH(QByteArray, panel);
        QFETCH(QList<int>, packet);
        QFETCH(QString, kept);
        QFETCH(QString, text);
        QFETCH(bool, keys);
        StripFixture f(kMeter);
        f.panel->applyDeviceSettings(panel.constData());
        f.strip->setState(packet[0], 1, packet[1], packet[2], 2);
        QCOMPARE(QStringLiteral("%1,%2").arg(f.strip->filterMode()).arg(f.strip->frequency()), kept);
        QCOMPARE(f.w.freqText->text(), text);
        QCOMPARE(!f.w.freqUp->isHidden(), keys);
        QCOMPARE(f.w.freqText->width(), keys ? 50 : 84);
    }

    // The keys hand the panel their index as it is: where the panel's shown waveform has no
    // such row the row becomes empty, so that its Ok sends -1 and never an older, maybe louder
    // choice.
    void keysHandThePanelTheirIndexAsItIs() {
        StripFixture f(kMeter);
        // Triangle at "0 dBu" and "2.0 KHz", the top of its list.
        f.panel->applyDeviceSettings(deviceRecord(2, {{9, 0}, {10, 40}}).constData());
        f.strip->setState(1, 1, 0, 50, 43); // Sine, -39 dBu; the frequency from the panel's row
        QCOMPARE(f.strip->frequency(), 40);
        QCOMPARE(f.panel->currentSettings().Setup1, 0);
        f.strip->stepLevel(true); // 44: no Triangle level
        QCOMPARE(f.panel->currentSettings().Setup1, -1);
        f.strip->stepFrequency(false); // 41: no Triangle frequency
        QCOMPARE(f.panel->currentSettings().Setup2, -1);
        QCOMPARE(f.key("Setup1"), 44); // the strip's own keys follow
        QCOMPARE(f.key("Setup2"), 41);
        // A Triangle report: the panel's Triangle rows hold every step.
        f.strip->setState(2, 1, 0, 5, 3);
        f.strip->stepFrequency(false);
        f.strip->stepLevel(false);
        QCOMPARE(f.panel->currentSettings().Setup2, f.strip->frequency());
        QCOMPARE(f.panel->currentSettings().Setup1, f.strip->level());
    }

    // A screen whose strip has no start values (Polarity): its own waveform, level and
    // frequency unknown until the instrument reports them. The keys send and nothing else.
    void aStripWithoutStartValuesOnlySends() {
        GeneratorStripConfig polarity = stripWithoutStartValues(kMeter, 4);
        polarity.mode = 8;
        StripFixture f(polarity);
        QCOMPARE(f.strip->waveform(), 4);
        QCOMPARE(f.strip->level(), -1);
        QCOMPARE(f.strip->frequency(), -1);
        const SgSettings before = f.panel->currentSettings();
        f.strip->stepLevel(true);
        f.strip->stepFrequency(false);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(8, 37), cmd(8, 38)}));
        QCOMPARE(f.w.levelText->text(), QString());
        QCOMPARE(f.w.freqText->text(), QString());
        QCOMPARE(f.key("Setup1"), 2); // the defaults, untouched
        QCOMPARE(f.key("Setup2"), 34);
        QCOMPARE(f.panel->currentSettings(), before);
    }

    void muteThatWaitsForTheReport() {
        StripFixture f(waitingMute());
        f.strip->setState(1, 1, 0, 34, 2);
        QSignalSpy status(f.strip.get(), &GeneratorStrip::statusReported);
        QSignalSpy regions(f.strip.get(), &GeneratorStrip::regionTouched);
        const QImage off = f.w.mute->palette().brush(f.w.mute->backgroundRole()).texture().toImage();
        f.strip->toggleMute();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(7, 16)});
        QCOMPARE(f.strip->status(), 1);
        QCOMPARE(f.w.mute->palette().brush(f.w.mute->backgroundRole()).texture().toImage(), off);
        QCOMPARE(f.key("Status"), 1);
        QCOMPARE(f.panel->isStatusOff(), 1);
        QCOMPARE(status.size(), 1);
        QCOMPARE(regions.size(), 1);
        QCOMPARE(regions.at(0).at(0).toInt(), 6);
        f.strip->setOn(true); // the instrument's report
        QCOMPARE(f.strip->status(), 0);
        QVERIFY(f.w.mute->palette().brush(f.w.mute->backgroundRole()).texture().toImage() != off);
    }

    void sweepHidesTheFrequencyKeys() {
        StripFixture f(kRta);
        f.strip->setState(0, 1, 0, 0, 4);
        QVERIFY(f.w.freqDown->isHidden());
        QVERIFY(f.w.freqUp->isHidden());
        QCOMPARE(f.w.freqText->width(), 84);
        QCOMPARE(f.w.levelText->text(), QStringLiteral("0 dBu"));
        f.strip->setFrequencyText(QStringLiteral("Sweep"));
        QCOMPARE(f.w.freqText->width(), 84);
        f.strip->setState(1, 1, 0, 0, 4);
        QVERIFY(!f.w.freqDown->isHidden());
        QCOMPARE(f.w.freqText->width(), 50);
        QCOMPARE(f.w.freqText->text(), QStringLiteral("Sweep")); // the frequency text comes with its packet
    }

    // Each reported value on its own: a waveform without a picture keeps the shown one, any
    // status but On is Off, a level or frequency outside its list is unknown and never
    // replaced by an older one; the Triangle and Square frequency clamps as the panel's row does.
    void stateValuesAreTakenOneByOne() {
        StripFixture f(kRta);
        f.strip->setState(3, 0, 0, 5, 10);
        f.strip->setState(12, 7, 0, 5, 300);
        QCOMPARE(f.strip->waveform(), 3);
        QCOMPARE(f.strip->status(), 1);
        QCOMPARE(f.strip->level(), -1);
        QCOMPARE(f.w.levelText->text(), QString());
        QCOMPARE(f.panel->levelIndex(), -1); // the panel's Ok sends -1, not the older level
        f.strip->setState(2, 0, 0, 57, 44);  // Triangle: levels end at 40, frequencies at 40
        QCOMPARE(f.strip->status(), 0);
        QCOMPARE(f.strip->level(), -1);
        QCOMPARE(f.strip->frequency(), 40);
        f.strip->setState(2, 0, 0, 57, 40);
        QCOMPARE(f.strip->level(), 40);
        QCOMPARE(f.w.levelText->text(), QStringLiteral("-40 dBu"));
    }

    // With an unknown level or frequency the keys leave the stepping to the instrument: the
    // command goes out, and nothing local moves or reaches the panel.
    void keysWithAnUnknownValueOnlySend() {
        StripFixture f(kRta);
        f.strip->setState(1, 0, 0, 34, 2);
        f.panel->setLevel(5);
        f.strip->setState(1, 0, 0, 70, 50);
        QCOMPARE(f.panel->levelIndex(), -1);
        f.w.freqText->setText(QStringLiteral("from packet 14"));
        f.strip->stepLevel(true);
        f.strip->stepLevel(false);
        f.strip->stepFrequency(false);
        QCOMPARE(commandsOf(f.probe.take()),
                 (QList<Cmd>{cmdByte(1, 36, 2), cmdByte(1, 36, 1), cmdByte(1, 37, 1)}));
        QCOMPARE(f.strip->level(), -1);
        QCOMPARE(f.strip->frequency(), -1);
        QCOMPARE(f.w.levelText->text(), QString());
        QCOMPARE(f.w.freqText->text(), QStringLiteral("from packet 14"));
        QCOMPARE(f.panel->levelIndex(), -1);
    }
};

QTEST_MAIN(TstGeneratorStrip)
#include "tst_generatorstrip.moc"
