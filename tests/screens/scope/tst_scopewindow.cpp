// The Scope window on the measurement frame: every key's command against the fake instrument,
// the keys that change a local value only while running, the setup dialog's payload, Mute
// waiting for the instrument, what the opener's values show, the channel layouts with their
// gauges and screen regions, the readout refresh, and what leaving the screen writes.

#include "scopewindowfixture.h"

#include "savecounter.h"

#include "screens/common/generatorstrip.h"
#include "screens/common/screenregions.h"
#include "widgets/formclip.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// True when the widget's background shows the picture (compared by pixels).
bool shows(const QWidget* w, const char* name) {
    // Compares by pixels the texture of the brush behind the widget's background role with the
    // named picture. It does not check which resource path was used.
    return w->palette().brush(w->backgroundRole()).texture().toImage() ==
           QPixmap(imagePath(QString::fromLatin1(name))).toImage();
}
// The gauge pictures are named by number alone, for example 567 + step for "n.bmp".
bool gaugeShows(const QLabel* gauge, int n) {
    return gauge->pixmap().toImage() == QPixmap(imagePath(QStringLiteral("%1.bmp").arg(n))).toImage();
}

// Looks the key up by object name among the window's children; findChild returns null when nothing
// matches.
QPushButton* key(const ScopeFixture& f, const char* name) {
    return f.w->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TstScopeWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }

    // ---- keys ----

    // Every key sends its code first, also at the ends of its list and while stopped.
    void keys_data() {
        // The sent column holds the commands the click must produce, and the regions column holds
        // the regions reported through Notices.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<QList<int>>("regions");
        const QList<int> none;
        // Set only opens the dialog, so nothing is sent, yet region 5 is still reported.
        QTest::newRow("Set sends nothing") << "pushButtonSet" << false << QList<Cmd>{} << QList<int>{5};
        QTest::newRow("Op") << "pushButtonOp" << false << QList<Cmd>{cmd(7, 3)} << QList<int>{6};
        QTest::newRow("Mute") << "pushButtonMute" << false << QList<Cmd>{cmd(7, 16)} << QList<int>{6};
        QTest::newRow("range up") << "pushButtonRangeUp" << false << QList<Cmd>{cmd(7, 17)} << QList<int>{5};
        QTest::newRow("range down") << "pushButtonRangeDown" << false << QList<Cmd>{cmd(7, 18)}
                                    << QList<int>{5};
        QTest::newRow("trigger up") << "pushButtonTriggerUp" << false << QList<Cmd>{cmd(7, 19)} << none;
        QTest::newRow("trigger down") << "pushButtonTriggerDown" << false << QList<Cmd>{cmd(7, 20)} << none;
        QTest::newRow("time base up") << "pushButtonXZoomUp" << false << QList<Cmd>{cmd(7, 21)} << none;
        QTest::newRow("time base down") << "pushButtonXZoomDown" << false << QList<Cmd>{cmd(7, 22)} << none;
        QTest::newRow("channel 1 up, stopped")
            << "pushButtonCh1Up" << false << QList<Cmd>{cmd(7, 25)} << QList<int>{2};
        QTest::newRow("channel 1 down, stopped")
            << "pushButtonCh1Down" << false << QList<Cmd>{cmd(7, 26)} << QList<int>{2};
        QTest::newRow("channel 2 up, running")
            << "pushButtonCh2Up" << true << QList<Cmd>{cmd(7, 27)} << QList<int>{2};
        QTest::newRow("channel 2 down, running")
            << "pushButtonCh2Down" << true << QList<Cmd>{cmd(7, 28)} << QList<int>{2};
        QTest::newRow("level up") << "pushButtonSGdBUp" << false << QList<Cmd>{cmd(7, 36)} << QList<int>{7};
        QTest::newRow("level down") << "pushButtonSGdBDown" << false << QList<Cmd>{cmd(7, 37)}
                                    << QList<int>{7};
        QTest::newRow("frequency up")
            << "pushButtonSGFreqUp" << false << QList<Cmd>{cmd(7, 38)} << QList<int>{7};
        QTest::newRow("frequency down")
            << "pushButtonSGFreqDown" << false << QList<Cmd>{cmd(7, 39)} << QList<int>{7};
        QTest::newRow("SG") << "pushButtonSG" << false << QList<Cmd>{cmd(7, 96)} << QList<int>{7};
    }
    void keys() {
        QFETCH(QString, key);
        QFETCH(bool, running);
        QFETCH(QList<Cmd>, sent);
        QFETCH(QList<int>, regions);
        ScopeFixture f;
        // Switching to running can itself send commands and add notices. Draining the probe and
        // clearing Notices keeps those out of what the click is compared against.
        if (running) {
            f.w->setRunning(true);
            f.probe.take();
            Notices::list.clear();
        }
        QPushButton* k = ::key(f, key.toLatin1().constData());
        QVERIFY(k);
        k->click();
        // The whole command list must match, so a key that sent a second command would fail here.
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(Notices::regions(), regions);
        // Every key's text stays empty: the pictures say what it does.
        QVERIFY(k->text().isEmpty());
    }

    // Down raises the range index and Up lowers it. The top index depends on the input source: 2
    // for Mic in (input 0) and 3 for Line in. Up stops at 0.
    void rangeKeysStayInTheInputsList_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("after");
        QTest::newRow("down with Mic in at 2") << 0 << 2 << true << 2;
        QTest::newRow("down with Line in at 2") << 1 << 2 << true << 3;
        QTest::newRow("down with Line in at 3") << 1 << 3 << true << 3;
        QTest::newRow("up at 0") << 1 << 0 << false << 0;
        QTest::newRow("up from 3") << 1 << 3 << false << 2;
    }
    void rangeKeysStayInTheInputsList() {
        QFETCH(int, input);
        QFETCH(int, range);
        QFETCH(bool, down);
        QFETCH(int, after);
        ScopeOpening o;
        o.settings[0] = input;
        o.range = range;
        ScopeFixture f(o);
        (down ? f.ui().pushButtonRangeDown : f.ui().pushButtonRangeUp)->click();
        // The command goes out even when the local range cannot move, for example Down at Line
        // in's 3.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(7, down ? 18 : 17)});
        QCOMPARE(f.w->rangeValue(), after);
    }

    // The vertical keys change the step only while running, within 0..9; the gauge follows and
    // the key reaches the file only with the save on leaving.
    void verticalKeysStepOnlyWhileRunning_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("after");
        QTest::newRow("channel 1 up while running") << 1 << true << true << 3 << 4;
        QTest::newRow("channel 2 down while running") << 2 << false << true << 4 << 3;
        QTest::newRow("channel 1 up while stopped") << 1 << true << false << 3 << 3;
        QTest::newRow("channel 2 down while stopped") << 2 << false << false << 4 << 4;
        QTest::newRow("channel 1 up at 9") << 1 << true << true << 9 << 9;
        QTest::newRow("channel 2 down at 0") << 2 << false << true << 0 << 0;
    }
    void verticalKeysStepOnlyWhileRunning() {
        QFETCH(int, channel);
        QFETCH(bool, up);
        QFETCH(bool, running);
        QFETCH(int, step);
        QFETCH(int, after);
        ScopeOpening o;
        // Only the tested channel's step changes; the other keeps the opening default and is
        // checked at the end.
        o.vertical[channel - 1] = step;
        ScopeFixture f(o);
        // The probe is drained in both cases, so only the click's own command is counted.
        if (running) f.w->setRunning(true);
        f.probe.take();
        const char* name = channel == 1 ? (up ? "pushButtonCh1Up" : "pushButtonCh1Down")
                                        : (up ? "pushButtonCh2Up" : "pushButtonCh2Down");
        const char* iniKey = channel == 1 ? "VerticalCh1" : "VerticalCh2";
        key(f, name)->click();
        // Exactly one command is sent whether or not the step moves.
        QCOMPARE(commandsOf(f.probe.take()).size(), 1);
        QCOMPARE(f.w->verticalValue(channel), after);
        // Both channels are shown, so the gauge uses the short set: 567 + step.
        QVERIFY(gaugeShows(channel == 1 ? f.ui().label : f.ui().label_11, 567 + after));
        // Memory holds a changed step only; the disk keeps the default until the screen is left.
        QCOMPARE(f.w->settings()->getInt("Scope", iniKey, -1), after != step ? after : 0);
        // The on-disk value stays at 0 even after the memory value changed, showing the key waits
        // for the save on leaving.
        QCOMPARE(f.fileKey("Scope", iniKey), 0);
        // The other channel is untouched.
        QCOMPARE(f.w->verticalValue(3 - channel), o.vertical[2 - channel]);
    }

    // ---- Mute waits for the instrument ----

    void muteSendsAndChangesNothingUntilTheStatusReport() {
        ScopeFixture f;
        QVERIFY(shows(f.ui().pushButtonMute, "022.bmp")); // entering shows the generator Off
        // The click sends command 16, but the picture, the SG state and the stored status stay as
        // they were.
        f.ui().pushButtonMute->click();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(7, 16)});
        QVERIFY(shows(f.ui().pushButtonMute, "022.bmp"));
        QVERIFY(!f.w->isSGOn());
        QCOMPARE(f.w->settings()->getInt("SG", "Status", -1), 1);
        // The generator strip still reports its status as off.
        QCOMPARE(f.w->generatorPanel()->isStatusOff(), 1);
        // The click produces two notices: first one of kind 0 carrying SG status 1, then one of
        // kind 1 for region 6.
        QCOMPARE(Notices::kinds(), (QList<int>{0, 1}));
        QCOMPARE(Notices::list.first().sgStatus, 1);
        QCOMPARE(Notices::list.last().region, 6);

        // Packet 67 with 0: the handler switches it on.
        f.w->setSGOn(true);
        // The status report is what turns the key's picture to 023.bmp.
        QVERIFY(shows(f.ui().pushButtonMute, "023.bmp"));
        // The store now holds Status 0 in memory, while the file still reads 1.
        QCOMPARE(f.w->settings()->getInt("SG", "Status", -1), 0);
        QCOMPARE(f.fileKey("SG", "Status"), 1); // in memory only
        // A click while on changes nothing either: the picture waits for the next report, which
        // here is the setSGOn(false) below.
        f.ui().pushButtonMute->click();
        QVERIFY(shows(f.ui().pushButtonMute, "023.bmp"));
        f.w->setSGOn(false);
        QVERIFY(shows(f.ui().pushButtonMute, "022.bmp"));
    }

    // ---- the setup dialog ----

    void setupOkSendsInTheCommandsOrder_data() {
        // The combo boxes are chosen by their visible texts, while the payload carries indexes in
        // the command's own order.
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("resTime");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("payload"); // input, unit, mode, response time, trigger
        // Line in gives 1, dBV gives unit 2, "1 sec(S)" gives response time 3, CH1&CH2 gives
        // trigger 2, and Normal gives mode 1. In payload order that is {1, 2, 1, 3, 2}.
        QTest::newRow("Line in, dBV, 1 sec, CH1&CH2, Normal") << 1 << "dBV"
                                                              << "1 sec(S)"
                                                              << "CH1&CH2"
                                                              << "Normal" << le32({1, 2, 1, 3, 2});
        // With Mic in the unit goes out as 0 whatever the unit combo shows.
        QTest::newRow("Mic in: the unit is always 0") << 0 << "dB SPL"
                                                      << "35 ms"
                                                      << "CH2"
                                                      << "Auto" << le32({0, 0, 0, 0, 1});
        QTest::newRow("Line in, Volt, 250 ms, CH1, Auto") << 1 << "Volt"
                                                          << "250 ms(M)"
                                                          << "CH1"
                                                          << "Auto" << le32({1, 3, 0, 2, 0});
    }
    void setupOkSendsInTheCommandsOrder() {
        QFETCH(int, input);
        QFETCH(QString, unit);
        QFETCH(QString, resTime);
        QFETCH(QString, trigger);
        QFETCH(QString, mode);
        QFETCH(QByteArray, payload);
        ScopeOpening o;
        o.range = 3; // Line in's last range: Mic in clamps it
        ScopeFixture f(o);
        ovkFormScopeSetup* d = f.setup();
        // Opening the dialog stops the graphs; the check after OK shows they start again.
        f.ui().pushButtonSet->click();
        QVERIFY(d->isVisible());
        QVERIFY(!f.graph(1)->isActive());
        d->comboBoxInputSource->setCurrentIndex(input);
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand. The dialog
        // then reacts to the input source as it would to a user's pick, before the other combos
        // are set.
        emit d->comboBoxInputSource->activated(input);
        d->comboBoxUnit->setCurrentIndex(d->comboBoxUnit->findText(unit));
        d->comboBoxResTime->setCurrentIndex(d->comboBoxResTime->findText(resTime));
        d->comboBoxTrigger->setCurrentIndex(d->comboBoxTrigger->findText(trigger));
        d->comboBoxMode->setCurrentIndex(d->comboBoxMode->findText(mode));
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        // OK only queues the command; the window's next tick sends it.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{}); // sent on the next tick
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(7, 6, payload)}));
        // v reads the five values back in payload order to check the file and the window against
        // them.
        const int32_t* v = reinterpret_cast<const int32_t*>(payload.constData());
        // The dialog wrote "[Setup]" and saved.
        QCOMPARE(f.fileKey("Setup", "InputSource"), v[0]);
        QCOMPARE(f.fileKey("Setup", "Unit"), v[1]);
        QCOMPARE(f.fileKey("Setup", "Mode"), v[2]);
        QCOMPARE(f.fileKey("Setup", "ResTime"), v[3]);
        QCOMPARE(f.fileKey("Setup", "Trigger"), v[4]);
        QCOMPARE(f.w->modeValue(), v[2]);
        QCOMPARE(f.ui().labelCh1Unit->text(), unit);
        QCOMPARE(f.ui().labelCh2Unit->text(), unit);
        // The opening range of 3 is kept under Line in and clamped to Mic in's last index, 2.
        QCOMPARE(f.w->rangeValue(), input == 0 ? 2 : 3);
        QVERIFY(f.graph(1)->isActive());
        QVERIFY(f.graph(2)->isActive());
        // A second tick sends nothing, so the queued command goes out once.
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
    }

    void setupEndedWithoutOkSendsAndWritesNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void setupEndedWithoutOkSendsAndWritesNothing() {
        QFETCH(bool, escape);
        ScopeFixture f;
        ovkFormScopeSetup* d = f.setup();
        // Snapshot of the whole settings file, compared byte for byte after the dialog closes.
        const QByteArray before = f.fileBytes();
        f.ui().pushButtonSet->click();
        // These choices are made but must be dropped when the dialog ends without OK.
        d->comboBoxTrigger->setCurrentIndex(0);
        d->comboBoxMode->setCurrentIndex(1);
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        QCOMPARE(f.fileBytes(), before);
        QVERIFY(f.graph(1)->isActive());
        QVERIFY(f.graph(2)->isActive());
        // The next showing starts from the file again.
        f.ui().pushButtonSet->click();
        // The opening trigger of 2 and mode of 0 come back, not the discarded picks.
        QCOMPARE(d->comboBoxTrigger->currentIndex(), 2);
        QCOMPARE(d->comboBoxMode->currentIndex(), 0);
        QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
    }

    void setupOpensOnTheStoredChoices() {
        ScopeFixture f;
        ovkFormScopeSetup* d = f.setup();
        QCOMPARE(d->labelSetup->text(), QStringLiteral("SCOPE SETUP"));
        QCOMPARE(d->labelTrigger->text(), QStringLiteral("Trigger"));
        QCOMPARE(d->labelMode->text(), QStringLiteral("Mode"));
        QCOMPARE(d->comboBoxTrigger->count(), 3);
        QCOMPARE(d->comboBoxMode->count(), 2);
        // A value written to the store just before Set is what the dialog shows: unit 2 reads as
        // dBV.
        f.w->settings()->setInt("Setup", "Unit", 2);
        f.ui().pushButtonSet->click();
        QCOMPARE(d->comboBoxInputSource->currentText(), QStringLiteral("Line in"));
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBV"));
        // The other texts follow the opening settings: response time 1, trigger 2 and mode 0.
        QCOMPARE(d->comboBoxResTime->currentText(), QStringLiteral("125 ms(F)"));
        QCOMPARE(d->comboBoxTrigger->currentText(), QStringLiteral("CH1&CH2"));
        QCOMPARE(d->comboBoxMode->currentText(), QStringLiteral("Auto"));
        QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
    }

    // ---- what the opener hands over ----

    void timeBaseOfTheOpening_data() {
        QTest::addColumn<int>("horizon");
        QTest::addColumn<QString>("shown");
        QTest::newRow("13") << 13 << "500mS/Div";
        QTest::newRow("0") << 0 << "0.33mS/Div";
        // A horizon without a name leaves only the "/Div" suffix.
        QTest::newRow("14: no name") << 14 << "/Div";
        QTest::newRow("200: no name") << 200 << "/Div";
    }
    void timeBaseOfTheOpening() {
        QFETCH(int, horizon);
        QFETCH(QString, shown);
        ScopeFixture f;
        // Updating the status alone changes the time-base texts; no applySettings call is needed.
        f.w->setDeviceStatus(0, horizon, true, true, 0, 0);
        QCOMPARE(f.ui().lineEditH->text(), shown);
        QCOMPARE(f.w->horizonValue(), horizon);
        // The rich-text label carries the bare name just before its first closing font tag;
        // chopped(4) strips "/Div" from the expected text.
        QVERIFY(f.ui().labelHOR->text().contains(QStringLiteral(">") + shown.chopped(4) +
                                                 QStringLiteral("</font>")));
        // The instrument's own text replaces it until the next opening.
        f.w->setHorizonText(QStringLiteral("2ms"));
        QCOMPARE(f.ui().lineEditH->text(), QStringLiteral("2ms"));
    }

    // The range is clamped to the input source's last index (2 for Mic in, 3 for Line in), and
    // both vertical steps are clamped to 9. The gauge picture follows the clamped step.
    void statusIsClampedWhereItIndexes_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("rangeAfter");
        QTest::addColumn<int>("verticalAfter");
        QTest::newRow("in range") << 1 << 3 << 9 << 3 << 9;
        QTest::newRow("range 5 under Mic in, step 12") << 0 << 5 << 12 << 2 << 9;
        QTest::newRow("range 200 under Line in, step 255") << 1 << 200 << 255 << 3 << 9;
    }
    void statusIsClampedWhereItIndexes() {
        QFETCH(int, input);
        QFETCH(int, range);
        QFETCH(int, vertical);
        QFETCH(int, rangeAfter);
        QFETCH(int, verticalAfter);
        ScopeOpening o;
        o.settings[0] = input;
        o.range = range;
        o.vertical[0] = o.vertical[1] = vertical;
        ScopeFixture f(o);
        QCOMPARE(f.w->rangeValue(), rangeAfter);
        QCOMPARE(f.w->verticalValue(1), verticalAfter);
        QCOMPARE(f.w->verticalValue(2), verticalAfter);
        QVERIFY(gaugeShows(f.ui().label, 567 + verticalAfter));
    }

    void settingsAreKeptAndShownByApplySettings() {
        ScopeFixture f;
        // Unit 3 is stored but not shown yet: the label keeps dBu from the opening's unit 1 until
        // applySettings.
        f.w->setDeviceSettings(1, 3, 2, 1, 1);
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("dBu")); // stored only
        f.w->applySettings();
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("Volt"));
        QCOMPARE(f.ui().labelCh2Unit->text(), QStringLiteral("Volt"));
        QCOMPARE(f.w->responseTimeValue(), 2);
        QCOMPARE(f.w->triggerValue(), 1);
        QCOMPARE(f.w->modeValue(), 1);
        // Unit 9 has no name, so unitValue stays 3 after applying.
        f.w->setDeviceSettings(1, 9, 2, 1, 1); // a unit without a name keeps the one shown
        f.w->applySettings();
        QCOMPARE(f.w->unitValue(), 3);
    }

    // Every setter shows its text exactly as given. The dB label is set to plain text, so markup
    // such as "<i>" appears literally instead of styling it.
    void textsStayPlainAndWhereTheyBelong() {
        ScopeFixture f;
        const Ui_FormScope& u = f.ui();
        f.w->setRangeText(QStringLiteral("<b>2 V</b>"));
        f.w->setTriggerText(QStringLiteral("CH2 ^"));
        f.w->setCh1dBText(QStringLiteral("<i>-1.0"));
        f.w->setCh2dBText(QStringLiteral("-2.0"));
        f.w->setCh1FreqText(QStringLiteral("1000"));
        f.w->setCh2FreqText(QStringLiteral("0123456789"));
        QCOMPARE(u.lineEditRange->text(), QStringLiteral("<b>2 V</b>"));
        QCOMPARE(u.lineEditTrigger->text(), QStringLiteral("CH2 ^"));
        QCOMPARE(u.labelCh1dB->text(), QStringLiteral("<i>-1.0"));
        QCOMPARE(u.labelCh1dB->textFormat(), Qt::PlainText);
        QCOMPARE(u.labelCh2dB->text(), QStringLiteral("-2.0"));
        QCOMPARE(u.labelCh1Freq->text(), QStringLiteral("1000"));
        QCOMPARE(u.labelCh2Freq->text(), QStringLiteral("0123456789"));
    }

    // ---- the readout refresh ----

    // The labels start without a reading; the refresh never writes over a packet-10 text, also
    // one that came before the first tick.
    void refreshKeepsThePacketTexts() {
        ScopeFixture f;
        const Ui_FormScope& u = f.ui();
        // "- - -" is the text meaning no reading.
        for (QLabel* l : {u.labelCh1dB, u.labelCh2dB, u.labelCh1Freq, u.labelCh2Freq})
            QCOMPARE(l->text(), QStringLiteral("- - -"));
        f.w->setCh1dBText(QStringLiteral("-12.5"));
        f.w->setCh1FreqText(QStringLiteral("997"));
        // Three ticks give the refresh several chances to overwrite the packet texts.
        for (int i = 0; i < 3; ++i)
            f.tick();
        QCOMPARE(u.labelCh1dB->text(), QStringLiteral("-12.5"));
        QCOMPARE(u.labelCh1Freq->text(), QStringLiteral("997"));
        // Setting a text stores no reading: the graph still returns -256, its value for none.
        QCOMPARE(f.graph(1)->getLevelReading(), -256.0);
        QCOMPARE(f.graph(1)->getFrequencyReading(), -256.0);
    }

    // ---- traces ----

    void tracesGoToTheirChannelsGraph() {
        // Trace index 0 goes to graph 1 and index 1 to graph 2. In the short view byte 10 maps to
        // row 100 and byte 60 to row 50.
        ScopeFixture f;
        const QByteArray ch1(kScopeTraceBytes, char(10));
        const QByteArray ch2(kScopeTraceBytes, char(60));
        f.w->setTrace(0, reinterpret_cast<const unsigned char*>(ch1.constData()));
        f.w->setTrace(1, reinterpret_cast<const unsigned char*>(ch2.constData()));
        QCOMPARE(f.graph(1)->segmentCount(), 319);
        QCOMPARE(f.graph(1)->segment(0).y1, 100);
        QCOMPARE(f.graph(2)->segment(0).y1, 50);
        // An unknown index with a null trace is ignored, and graph 2 keeps its segments.
        f.w->setTrace(7, nullptr); // nothing
        QCOMPARE(f.graph(2)->segment(0).y1, 50);
    }

    // ---- channel layouts ----

    void channelLayouts_data() {
        // The visible column holds three bits per channel (region, host, tag), a space between the
        // channels. The active column holds one bit per graph.
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        QTest::addColumn<QRect>("region1");
        QTest::addColumn<QRect>("region2");
        QTest::addColumn<QPoint>("gap");
        QTest::addColumn<QString>("visible"); // region1, host1, tag1, the same for 2
        QTest::addColumn<QString>("active");  // graphs
        QTest::addColumn<QRect>("plot");      // of the shown graph (channel 1 unless alone 2)
        QTest::addColumn<QSize>("graph");
        QTest::addColumn<QString>("pictures"); // hosts
        QTest::addColumn<QSize>("gauge");      // of the shown channel
        QTest::addColumn<int>("gaugePicture");
        // With both channels shown there are two regions 116 high, the second at y 126, each with
        // a short plot. The gauge is 20x60 showing 570, which is 567 + the default step 3.
        QTest::newRow("both") << true << true << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116)
                              << QPoint(0, 116) << "111 111"
                              << "11" << QRect(2, 0, 320, 112) << QSize(320, 112) << "001.bmp 001.bmp"
                              << QSize(20, 60) << 570;
        // Channel 1 alone gets one region 232 high with a tall 320x224 plot at (2, 2) and a gauge
        // of 20x130. The gauge shows 577 + 3 = 580.
        QTest::newRow("channel 1 alone")
            << true << false << QRect(0, 0, 350, 232) << QRect() << QPoint(0, 232) << "111 000"
            << "10" << QRect(2, 2, 320, 224) << QSize(320, 228) << "1002.bmp -" << QSize(20, 130) << 580;
        // The same tall layout applies to channel 2 alone; its default step 4 gives 577 + 4 = 581.
        QTest::newRow("channel 2 alone")
            << false << true << QRect() << QRect(0, 0, 350, 232) << QPoint(0, 232) << "000 111"
            << "01" << QRect(2, 2, 320, 224) << QSize(320, 228) << "- 1002.bmp" << QSize(20, 130) << 581;
        // With neither channel the layout matches "both", but neither graph runs.
        QTest::newRow("neither") << false << false << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116)
                                 << QPoint(0, 116) << "111 111"
                                 << "00" << QRect(2, 0, 320, 112) << QSize(320, 112) << "001.bmp 001.bmp"
                                 << QSize(20, 60) << 570;
    }
    void channelLayouts() {
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(QRect, region1);
        QFETCH(QRect, region2);
        QFETCH(QPoint, gap);
        QFETCH(QString, visible);
        QFETCH(QString, active);
        QFETCH(QRect, plot);
        QFETCH(QSize, graph);
        QFETCH(QString, pictures);
        QFETCH(QSize, gauge);
        QFETCH(int, gaugePicture);
        ScopeOpening o;
        o.ch1 = ch1;
        o.ch2 = ch2;
        ScopeFixture f(o);
        const Ui_FormScope& u = f.ui();
        // isVisibleTo the window makes the bits independent of whether the window itself is on
        // screen.
        auto bit = [](const QWidget* w) {
            return w->isVisibleTo(w->window()) ? QLatin1Char('1') : QLatin1Char('0');
        };
        QString v;
        for (const QWidget* w :
             {static_cast<QWidget*>(u.frameRegion1), u.widgetCh1, static_cast<QWidget*>(u.frameCh1Y)})
            v += bit(w);
        v += QLatin1Char(' ');
        for (const QWidget* w :
             {static_cast<QWidget*>(u.frameRegion2), u.widgetCh2, static_cast<QWidget*>(u.frameCh2Y)})
            v += bit(w);
        QCOMPARE(v, visible);
        QCOMPARE(QStringLiteral("%1%2").arg(f.graph(1)->isActive()).arg(f.graph(2)->isActive()), active);
        // A null rect marks a hidden region whose geometry is not checked.
        if (!region1.isNull()) QCOMPARE(u.frameRegion1->geometry(), region1);
        if (!region2.isNull()) QCOMPARE(u.frameRegion2->geometry(), region2);
        QCOMPARE(u.framex->pos(), gap);
        // Channel 2's graph and gauge are checked only when it is shown alone.
        const int shown = !ch1 && ch2 ? 2 : 1;
        QCOMPARE(f.graph(shown)->plotRect(), plot);
        QCOMPARE(f.graph(shown)->size(), graph);
        QCOMPARE(f.graph(shown)->pos(), QPoint(0, 0));
        // The graphs themselves are never hidden: their hosts are.
        QVERIFY(!f.graph(1)->isHidden());
        QVERIFY(!f.graph(2)->isHidden());
        // A "-" entry skips that host's picture check.
        const QStringList pics = pictures.split(QLatin1Char(' '));
        QWidget* hosts[2] = {u.widgetCh1, u.widgetCh2};
        for (int i = 0; i < 2; ++i)
            if (pics[i] != QLatin1String("-"))
                QVERIFY2(shows(hosts[i], qPrintable(pics[i])), qPrintable(pics[i]));
        // The label called label belongs to channel 1 and label_11 to channel 2.
        const QLabel* g = shown == 1 ? u.label : u.label_11;
        QCOMPARE(g->minimumSize(), gauge);
        QCOMPARE(g->maximumSize(), gauge);
        QVERIFY(gaugeShows(g, gaugePicture));
    }

    // A toggle lays out, repaints the areas through update(), sets the channel key's picture,
    // writes the window's own regions and reports region 5.
    void toggleRewritesTheRegionsAndTheGauges() {
        ScopeFixture f;
        // These values come from the two-channel layout: a first region 116 high and a second
        // starting 126 lower than the first, written in the table as 23 + 126.
        QCOMPARE(regionRects[3][3], 116);
        QCOMPARE(regionRects[4][1], 23 + 126);
        f.w->toggleCh2();
        QVERIFY(!f.w->isChannelEnabled(2));
        // With channel 2 hidden, the first region grows to 232.
        QCOMPARE(regionRects[3][3], 232);
        // Channel 2's entry now has zero in its third field.
        QCOMPARE(regionRects[4][2], 0); // channel 2's region is gone
        // The navigation table's down entry for region 3 becomes 0, its value once channel 2's
        // region is gone.
        QCOMPARE(regionNavTable[3].down, 0);
        QCOMPARE(f.ui().label->minimumSize(), QSize(20, 130));
        QVERIFY(gaugeShows(f.ui().label, 580)); // step 3 on the tall set
        // Line in, channel 2 hidden.
        QCOMPARE(f.topBar.ch2->icon().pixmap(58, 17).toImage(),
                 QIcon(lineChannelIcons[2]).pixmap(58, 17).toImage());
        // Only region 5 is reported for the toggle.
        QCOMPARE(Notices::regions(), QList<int>{5});
        f.w->toggleCh2();
        // Toggling back restores both regions at 116 and the down entry 4.
        QCOMPARE(regionRects[4][3], 116);
        QCOMPARE(regionNavTable[3].down, 4);
        QCOMPARE(f.ui().label->minimumSize(), QSize(20, 60));
        QVERIFY(gaugeShows(f.ui().label, 570));
        // Each channel is back on the short set: 567 + 3 and 567 + 4.
        QVERIFY(gaugeShows(f.ui().label_11, 571));
        QCOMPARE(f.graph(1)->plotRect(), QRect(2, 0, 320, 112));
    }

    // Hiding channel 1 makes channel 2 tall. Its graph switches to scop1.png and moves the clip
    // popup to (88, 86), the place for a 224 plot.
    void graphsSwitchTheirGraticuleWithTheView() {
        ScopeFixture f;
        QCOMPARE(f.graph(1)->backgroundPath(), imagePath(QStringLiteral("scop.png")));
        f.w->toggleCh1();
        QCOMPARE(f.graph(2)->backgroundPath(), imagePath(QStringLiteral("scop1.png")));
        QCOMPARE(f.graph(2)->clipPopup()->pos(), QPoint(88, 86));
    }

    // ---- clip indicator ----

    void clipShowsOnlyWhileRunning() {
        ScopeFixture f;
        // While stopped, the value 3 leaves the popup hidden.
        f.w->setClipIndicator(3);
        QVERIFY(f.graph(1)->clipPopup()->isHidden());
        f.w->setRunning(true);
        // While running, the same value 3 shows the popups of both graphs.
        f.w->setClipIndicator(3);
        QVERIFY(!f.graph(1)->clipPopup()->isHidden());
        QVERIFY(!f.graph(2)->clipPopup()->isHidden());
    }

    // ---- leaving ----

    // One save: LineRange, the channel flags, Horizon of the last opening (the zoom keys only
    // ask) and the vertical steps changed during the visit; [SG] Status 1.
    void leavingWritesItsKeysInOneSave() {
        ScopeOpening o;
        o.range = 3;
        o.horizon = 9;
        o.ch2 = false;
        ScopeFixture f(o);
        f.w->setRunning(true);
        // While running, this raises channel 1's step from 3 to 4.
        f.ui().pushButtonCh1Up->click();
        // The zoom keys only send requests, so Horizon stays at 9 from the opening.
        f.ui().pushButtonXZoomUp->click();
        f.ui().pushButtonXZoomUp->click();
        QCOMPARE(f.fileKey("Scope", "VerticalCh1"), 0);
        // Counts the saves of the settings file from here on; ready() confirms the watch is in
        // place before leaving.
        SaveCounter saves(f.dir.path() + QStringLiteral("/Param"), QStringLiteral("Scope_Setup.ini"));
        QVERIFY(saves.ready());
        // The file is split into lines to check afterwards that no key moved.
        const QList<QByteArray> before = f.fileBytes().split('\n');

        f.w->leaveScreen();

        // All keys go out in exactly one save.
        QCOMPARE(saves.saves(), 1);
        const QList<QByteArray> after = f.fileBytes().split('\n');
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) // the key order stays
            QCOMPARE(after[i].left(after[i].indexOf('=')), before[i].left(before[i].indexOf('=')));
        QCOMPARE(f.fileKey("Scope", "LineRange"), 3);
        // MicRange stays 0: the input source is Line in, so only LineRange is written.
        QCOMPARE(f.fileKey("Scope", "MicRange"), 0);
        QCOMPARE(f.fileKey("Scope", "Ch1Enable"), 1);
        QCOMPARE(f.fileKey("Scope", "Ch2Enable"), 0);
        QCOMPARE(f.fileKey("Scope", "Horizon"), 9);
        QCOMPARE(f.fileKey("Scope", "VerticalCh1"), 4);
        // Channel 2's step of 4 was never changed during the visit, so the default 0 stays on
        // disk.
        QCOMPARE(f.fileKey("Scope", "VerticalCh2"), 0);
        QCOMPARE(f.fileKey("SG", "Status"), 1);
        // Leaving also stops running and sets the Mute and Op keys back to 022.bmp and 012.bmp.
        QVERIFY(!f.w->isRunning());
        QVERIFY(shows(f.ui().pushButtonMute, "022.bmp"));
        QVERIFY(shows(f.ui().pushButtonOp, "012.bmp"));
    }

    // The segments survive leaving and reopening. Byte 30 in the short view is row 110 - 30 = 80.
    void tracesOutliveLeavingTheScreen() {
        ScopeFixture f;
        const QByteArray trace(kScopeTraceBytes, char(30));
        f.w->setTrace(0, reinterpret_cast<const unsigned char*>(trace.constData()));
        f.w->leaveScreen();
        f.open(ScopeOpening{});
        QCOMPARE(f.graph(1)->segmentCount(), 319);
        QCOMPARE(f.graph(1)->segment(5).y1, 80);
    }

    void activationRunsTheTimerAndTheShownGraphs() {
        ScopeOpening o;
        o.ch2 = false;
        ScopeFixture f(o);
        // Activation starts the timer and only the graphs of shown channels; with channel 2 off,
        // its graph stays inactive.
        QVERIFY(f.w->isTimerActive());
        QVERIFY(f.graph(1)->isActive());
        QVERIFY(!f.graph(2)->isActive());
        // Deactivating stops the timer and channel 1's graph as well.
        f.w->setActive(false);
        QVERIFY(!f.w->isTimerActive());
        QVERIFY(!f.graph(1)->isActive());
    }

    void formAsBuilt() {
        ScopeFixture f;
        const Ui_FormScope& u = f.ui();
        // The form has a fixed size, equal minimum and maximum.
        QCOMPARE(f.w->minimumSize(), QSize(480, 249));
        QCOMPARE(f.w->maximumSize(), QSize(480, 249));
        // The HOR label is held at zero width.
        QCOMPARE(u.labelHOR->maximumWidth(), 0);
        QVERIFY(u.pushButtonRangeUp->autoRepeat());
        // The range keys repeat every 200 ms while held; the channel keys do not repeat.
        QCOMPARE(u.pushButtonRangeUp->autoRepeatInterval(), 200);
        QVERIFY(!u.pushButtonCh1Up->autoRepeat());
        QVERIFY(shows(u.pushButtonSet, "074.bmp"));
        QVERIFY(shows(u.pushButtonXZoomUp, "006.bmp"));
        QVERIFY(shows(u.pushButtonTriggerDown, "004.bmp"));
        QVERIFY(shows(u.pushButtonCh2Up, "092-2.bmp"));
        QVERIFY(shows(u.pushButtonCh1Down, "091-1.bmp"));
        QCOMPARE(u.lineEditRange->text(), QStringLiteral("2 V"));
        QCOMPARE(u.lineEditTrigger->text(), QStringLiteral("CH1"));
    }

    // The dialogs and the strip go before the settings store they hold.
    void closingWithDialogsOpenFreesThemFirst() {
        // Three entries are expected, one for each holder the comment above names: the dialogs and
        // the strip. Each must be true, meaning the settings store still existed when that holder
        // went.
        QCOMPARE(storeStoodAsHoldersWent(new ScopeFixture), (QList<bool>{true, true, true}));
    }
};

// Runs every private slot of the class as one test executable.
QTEST_MAIN(TstScopeWindow)
#include "tst_scopewindow.moc"
