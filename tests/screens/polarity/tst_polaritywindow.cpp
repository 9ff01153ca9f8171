// The polarity window on the measurement frame: every key's command against the fake
// instrument, the range keys at the ends of their list, the setup dialog's round trip, the
// verdicts across layouts and visits, what entering and leaving the screen do, the channel
// layouts, the clip indicator and the readout texts.

#include "polaritywindowfixture.h"

#include "screens/common/generatorstrip.h"
#include "widgets/formclip.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Compares the texture of the widget's background-role brush with the named image as loaded
// through imagePath, so it detects a picture that was set as the palette background. It does not
// detect an icon or a stylesheet image.
bool shows(const QWidget* w, const char* name) {
    return w->palette().brush(w->backgroundRole()).texture().toImage() ==
           QPixmap(imagePath(QString::fromLatin1(name))).toImage();
}

// The value of each key is its index into the array in keyOf, so the order here and the order
// there must match. A new key has to go into both at the same position.
enum Key { Set, Op, Mute, Sg, LevelUp, LevelDown, FreqUp, FreqDown, RangeUp, RangeDown };

QPushButton* keyOf(PolarityFixture& f, Key k) {
    const Ui_FormPolarity& u = f.ui();
    // Listed in Key order; keys[k] depends on this order.
    QPushButton* const keys[] = {u.pushButtonSet,      u.pushButtonOp,         u.pushButtonMute,
                                 u.pushButtonSG,       u.pushButtonSGdBUp,     u.pushButtonSGdBDown,
                                 u.pushButtonSGFreqUp, u.pushButtonSGFreqDown, u.pushButtonRangeUp,
                                 u.pushButtonRangeDown};
    return keys[k];
}

// "figure sign" of a panel, "" for none.
QString verdictOf(const ovkFramePolarity* p) {
    // A panel with no figure counts as showing nothing, whatever its sign label holds. Otherwise
    // the result is "figure sign", for example "079.bmp 0821.bmp".
    return p->figureShown().isEmpty() ? QString() : p->figureShown() + QLatin1Char(' ') + p->signShown();
}

// Item texts in list order, so a test can compare both the contents and the order of a combo box
// in one comparison.
QStringList unitItems(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Registers Key with the meta-type system so it can be a column type in addColumn<Key> and be read
// back by QFETCH.
Q_DECLARE_METATYPE(Key)

class TstPolarityWindow : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test function, so the images that shows() and the fixtures load
    // are in place for every row.
    void initTestCase() { initSharedResources(); }

    // ---- keys ----

    void keys_data() {
        // Each row gives the key, the exact commands the click sends, and the notice regions
        // raised. Set, RangeUp and RangeDown share region 5, Op and Mute share region 6, and the
        // generator keys share region 7.
        QTest::addColumn<Key>("key");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<QList<int>>("regions");
        QTest::newRow("Set sends nothing") << Set << QList<Cmd>{} << QList<int>{5};
        QTest::newRow("Op") << Op << QList<Cmd>{cmd(8, 3)} << QList<int>{6};
        QTest::newRow("Mute") << Mute << QList<Cmd>{cmd(8, 19)} << QList<int>{6};
        QTest::newRow("SG") << Sg << QList<Cmd>{cmd(8, 96)} << QList<int>{7};
        QTest::newRow("level up") << LevelUp << QList<Cmd>{cmd(8, 36)} << QList<int>{7};
        QTest::newRow("level down") << LevelDown << QList<Cmd>{cmd(8, 37)} << QList<int>{7};
        QTest::newRow("frequency up") << FreqUp << QList<Cmd>{cmd(8, 38)} << QList<int>{7};
        QTest::newRow("frequency down") << FreqDown << QList<Cmd>{cmd(8, 39)} << QList<int>{7};
        QTest::newRow("range up") << RangeUp << QList<Cmd>{cmd(8, 16)} << QList<int>{5};
        QTest::newRow("range down") << RangeDown << QList<Cmd>{cmd(8, 17)} << QList<int>{5};
    }
    void keys() {
        QFETCH(Key, key);
        QFETCH(QList<Cmd>, sent);
        QFETCH(QList<int>, regions);
        // A fresh fixture per row, so the probe and the notices start from the opened window and
        // not from an earlier row.
        PolarityFixture f;
        keyOf(f, key)->click();
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(Notices::regions(), regions);
        // Set and SG leave their dialog open. Each one that is still visible is closed with Escape
        // before the fixture goes out of scope.
        if (f.setup()->isVisible()) QTest::keyClick(f.setup(), Qt::Key_Escape);
        if (f.w->generatorPanel()->isVisible()) QTest::keyClick(f.w->generatorPanel(), Qt::Key_Escape);
    }

    // The range keys send whether or not the range moves; the range text waits for the
    // instrument's next one.
    void rangeKeys_data() {
        // "down" raises the range index. Mic in clamps it to 0..2 and Line in to 0..3. For
        // example, Line in at 2 pressed down gives 3, and at 3 it stays at 3.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("after");
        QTest::newRow("Mic in, down from 1") << 0 << 1 << true << 2;
        QTest::newRow("Mic in, down at 2") << 0 << 2 << true << 2;
        QTest::newRow("Line in, down at 3") << 1 << 3 << true << 3;
        QTest::newRow("Line in, down from 2") << 1 << 2 << true << 3;
        QTest::newRow("up at 0") << 1 << 0 << false << 0;
        QTest::newRow("up from 3") << 1 << 3 << false << 2;
    }
    void rangeKeys() {
        QFETCH(int, input);
        QFETCH(int, range);
        QFETCH(bool, down);
        QFETCH(int, after);
        PolarityOpening o;
        // Source and unit are both set to the input, so the unit stays valid for that source.
        o.settings[0] = input;
        o.settings[1] = input;
        o.range = range;
        PolarityFixture f(o);
        // The text handed over at opening is shown until a range key is pressed.
        QCOMPARE(f.ui().lineEditRange->text(), QStringLiteral("+10 dBu"));
        keyOf(f, down ? RangeDown : RangeUp)->click();
        // The command goes out even when the range is already at an end of the list.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(8, down ? 17 : 16)});
        // The window and both panels hold the same range after the key.
        QCOMPARE(f.w->rangeValue(), after);
        QCOMPARE(f.panel(1)->rangeValue(), after);
        QCOMPARE(f.panel(2)->rangeValue(), after);
        // Cleared by the key: the range text waits for the instrument's next report.
        QCOMPARE(f.ui().lineEditRange->text(), QString());
    }

    // Out-of-range values handed over by the opener are clamped into the list for the source.
    // Seven under Mic in becomes 2, five under Line in becomes 3, and -1 becomes 0.
    void theOpenerClampsTheRange_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("shown");
        QTest::newRow("7 under Mic in") << 0 << 7 << 2;
        QTest::newRow("5 under Line in") << 1 << 5 << 3;
        QTest::newRow("-1") << 1 << -1 << 0;
    }
    void theOpenerClampsTheRange() {
        QFETCH(int, input);
        QFETCH(int, range);
        QFETCH(int, shown);
        PolarityOpening o;
        o.settings[0] = input;
        o.range = range;
        PolarityFixture f(o);
        QCOMPARE(f.w->rangeValue(), shown);
    }

    void levelAndFrequencyKeysStopAtTheEndsOfThePolarityLists() {
        PolarityFixture f;
        GeneratorStrip* strip = f.w->generatorStrip();
        // The strip opens on the Polarity waveform, 4.
        QCOMPARE(strip->waveform(), 4);
        // 45 presses are more than the level list needs, so the text ends on its lowest entry.
        for (int i = 0; i < 45; ++i)
            f.ui().pushButtonSGdBDown->click();
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-40 dBu"));
        // 25 presses take the frequency to the top entry, 200 Hz.
        for (int i = 0; i < 25; ++i)
            f.ui().pushButtonSGFreqUp->click();
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("200 Hz"));
        // These are the indexes the settings store keeps for the ends that were reached.
        QCOMPARE(f.w->settings()->getInt("SG", "Setup2", -1), 20);
        QCOMPARE(f.w->settings()->getInt("SG", "Setup1", -1), 40);
        const QList<Cmd> sent = commandsOf(f.probe.take());
        // 45 + 25 presses give 70 commands. None is dropped at the ends, and the last is a
        // frequency-up.
        QCOMPARE(sent.size(), 70); // every press sent, also at the ends
        QCOMPARE(sent.last(), cmd(8, 38));
    }

    // Entered before any generator report: the strip is the Polarity waveform with level and
    // frequency unknown. The keys send their commands, show no name of another waveform's list
    // and store nothing; Return saves no [SG] level or frequency. The report then fills them.
    void withoutAGeneratorReportTheKeysOnlySend() {
        PolarityOpening o;
        o.sgReported = false;
        PolarityFixture f(o);
        // The file values from before the visit, which Return must leave as they are.
        const int level = f.fileKey("SG", "Setup1");
        const int frequency = f.fileKey("SG", "Setup2");
        const GeneratorStrip* strip = f.w->generatorStrip();
        QCOMPARE(strip->waveform(), 4);
        f.ui().pushButtonSGdBDown->click();
        f.ui().pushButtonSGFreqUp->click();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(8, 37), cmd(8, 38)}));
        // With no report the strip keeps level and frequency at -1, meaning unknown, even after
        // both keys.
        QCOMPARE(strip->level(), -1);
        QCOMPARE(strip->frequency(), -1);
        QCOMPARE(f.ui().lineEditSGdB->text(), QString());
        QCOMPARE(f.ui().lineEditSGFreq->text(), QString());
        f.leave();
        QCOMPARE(f.fileKey("SG", "Setup1"), level);
        QCOMPARE(f.fileKey("SG", "Setup2"), frequency);
        // The level text comes from the fifth value: 3 shows "-3 dBu". The frequency value of 10
        // is turned into a text through the panel's list.
        f.w->setSGState(4, 1, 0, 10, 3);
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-3 dBu"));
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("20 Hz")); // the panel's row
    }

    void generatorPanelIsFixedToPolarityAndOkSendsOnce() {
        PolarityFixture f;
        f.ui().pushButtonSG->click();
        ovkFormSG* panel = f.w->generatorPanel();
        QVERIFY(panel->isVisible());
        // The panel is tied to waveform 4, and its waveform list is disabled so it cannot leave
        // that waveform.
        QCOMPARE(panel->shownWaveform(), 4);
        QVERIFY(!panel->comboBoxSG->isEnabled());
        // Channel 1 stops while the generator panel is open and is active again after Ok.
        QVERIFY(!f.panel(1)->isActive());
        // Discards what was sent before Ok, so only the Ok command is compared.
        f.probe.take();
        const SgSettings chosen = panel->currentSettings();
        QTest::mouseClick(panel->pushButtonOk, Qt::LeftButton);
        // Two ticks, and still exactly one command 41 carrying the chosen settings.
        f.tick();
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(8, 41, chosen.toBytes())}));
        QVERIFY(f.panel(1)->isActive());
    }

    // ---- the setup dialog ----

    void setupUnitMapping_data() {
        // The screen's unit numbers are 1 for dBu, 2 for dBV and 3 for Volt; Mic in has only dB
        // SPL, which is sent as 0. A unit that does not belong to the source falls back: a line
        // unit under Mic in sends 0, and 0 under Line in shows dBu and sends 1.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("unit"); // the screen's unit
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("sent");
        const QStringList mic{"dB SPL"};
        const QStringList line{"dBu", "dBV", "Volt"};
        QTest::newRow("Mic in") << 0 << 0 << mic << "dB SPL" << 0;
        QTest::newRow("Mic in ignores a line unit") << 0 << 2 << mic << "dB SPL" << 0;
        QTest::newRow("Line in, dBu") << 1 << 1 << line << "dBu" << 1;
        QTest::newRow("Line in, Volt") << 1 << 3 << line << "Volt" << 3;
        QTest::newRow("Line in, unit 0 shows dBu") << 1 << 0 << line << "dBu" << 1;
    }
    void setupUnitMapping() {
        QFETCH(int, input);
        QFETCH(int, unit);
        QFETCH(QStringList, items);
        QFETCH(QString, selected);
        QFETCH(int, sent);
        PolarityOpening o;
        o.settings[0] = input;
        o.settings[1] = unit;
        // A response time of 2 must show "250 ms(M)".
        o.settings[2] = 2;
        PolarityFixture f(o);
        ovkFormPolaritySetup* d = f.setup();
        f.ui().pushButtonSet->click();
        QCOMPARE(d->comboBoxInputSource->currentIndex(), input);
        QCOMPARE(unitItems(d->comboBoxUnit), items);
        QCOMPARE(d->comboBoxUnit->currentText(), selected);
        QCOMPARE(d->comboBoxResTime->currentText(), QStringLiteral("250 ms(M)"));
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        // The payload holds source, mapped unit and response time as three little-endian 32-bit
        // values. The same mapped unit goes into the file and into the window.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(8, 6, le32({input, sent, 2}))}));
        QCOMPARE(f.fileKey("Setup", "Unit"), sent);
        QCOMPARE(f.w->unitValue(), sent);
    }

    // A file holding {1, 0, ...} and a screen on Line in with unit 0: the dialog shows "Line in"
    // and "dBu"; moving over the source list keeps the unit; Ok writes and sends {1, 1, rt};
    // Escape after it sends and writes nothing and the keyboard is free again.
    void setupRoundTrip() {
        PolarityOpening o;
        o.settings[0] = 1;
        o.settings[1] = 0;
        o.settings[2] = 3;
        PolarityFixture f(o);
        // The file is given the raw unit 0 under Line in, and the window rereads it before the
        // dialog opens.
        f.setFileKeys("Setup", {{"InputSource", 1}, {"Unit", 0}, {"ResTime", 3}});
        QCOMPARE(f.w->reloadSettings(), 1);
        ovkFormPolaritySetup* d = f.setup();
        f.ui().pushButtonSet->click();
        QVERIFY(d->isVisible());
        QVERIFY(f.w->isAnyDialogVisible());
        QVERIFY(!f.panel(1)->isActive());
        QCOMPARE(d->comboBoxInputSource->currentText(), QStringLiteral("Line in"));
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBu"));
        // Index 2 in the Line list is Volt.
        d->comboBoxUnit->setCurrentIndex(2);
        // Only highlighting entries, without activating one, must not refill the unit list, so
        // Volt is kept.
        for (int i : {0, 1, 0}) // the pointer moves over the open list
            emit d->comboBoxInputSource->highlighted(i);
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("Volt"));
        // Index 0 under Line in is dBu, which is written and sent as unit 1.
        d->comboBoxUnit->setCurrentIndex(0);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(f.fileKey("Setup", "InputSource"), 1);
        QCOMPARE(f.fileKey("Setup", "Unit"), 1);
        QCOMPARE(f.fileKey("Setup", "ResTime"), 3);
        f.tick();
        const QList<Cmd> sent = commandsOf(f.probe.take());
        QCOMPARE(sent, (QList<Cmd>{cmd(8, 6, le32({1, 1, 3}))}));
        QCOMPARE(sent.first().length, 28);
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("dBu"));
        QVERIFY(f.panel(1)->isActive());

        // A snapshot of the file, to show that the cancelled second visit writes nothing.
        const QByteArray before = f.fileBytes();
        f.ui().pushButtonSet->click();
        d->comboBoxInputSource->setCurrentIndex(0);
        // Activating Mic in refills the units at once, before the dialog is confirmed.
        emit d->comboBoxInputSource->activated(0);
        QCOMPARE(unitItems(d->comboBoxUnit), QStringList{"dB SPL"});
        // Escape throws away the pending change: nothing is sent or written, the keyboard is
        // released, and no setup is left pending.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        QCOMPARE(f.fileBytes(), before);
        QCOMPARE(QWidget::keyboardGrabber(), nullptr);
        QVERIFY(!f.w->isSetupPending());
        // The next showing starts from what the screen shows again.
        f.ui().pushButtonSet->click();
        // The dialog is filled again from the screen's Line in / dBu rather than from the
        // cancelled choice.
        QCOMPARE(d->comboBoxInputSource->currentIndex(), 1);
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBu"));
        QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
    }

    void changingTheSourceRefillsTheUnitsAndClampsTheRange() {
        // Line in with dBV (2) at range 3, the top of the Line list.
        PolarityOpening o;
        o.settings[0] = 1;
        o.settings[1] = 2;
        o.range = 3;
        PolarityFixture f(o);
        ovkFormPolaritySetup* d = f.setup();
        f.ui().pushButtonSet->click();
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBV"));
        d->comboBoxInputSource->setCurrentIndex(0);
        emit d->comboBoxInputSource->activated(0);
        QCOMPARE(unitItems(d->comboBoxUnit), QStringList{"dB SPL"});
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        // Mic in sends unit 0. The response time 1 comes from the default opening.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(8, 6, le32({0, 0, 1}))}));
        // Range 3 is clamped to Mic in's top of 2.
        QCOMPARE(f.w->rangeValue(), 2);
        QCOMPARE(f.ui().labelCh2Unit->text(), QStringLiteral("dB SPL"));
    }

    // ---- verdicts ----

    void verdictAcrossLayoutAndVisits() {
        PolarityFixture f;
        // No pictures at the first entry.
        QCOMPARE(verdictOf(f.panel(1)), QString());
        QCOMPARE(verdictOf(f.panel(2)), QString());
        // State 3 is NEGATIVE at the large size; both channels share the short panel height here.
        f.w->setCh2PolarityState(3);
        QCOMPARE(verdictOf(f.panel(2)), QStringLiteral("079.bmp 0821.bmp"));
        // Channel 2 is now alone and tall, and the kept verdict is drawn again at that height.
        f.w->toggleCh1();
        QCOMPARE(verdictOf(f.panel(2)), QStringLiteral("079.bmp 0821.bmp"));
        f.ui().pushButtonSet->click();
        // Closing the setup dialog and ticking reactivates the panels without dropping the
        // verdict.
        QTest::mouseClick(f.setup()->pushButtonClose, Qt::LeftButton);
        f.tick();
        QCOMPARE(verdictOf(f.panel(2)), QStringLiteral("079.bmp 0821.bmp")); // NEGATIVE, large
        // The figure label in the tall layout is 130 by 225 at (160, 3).
        QCOMPARE(f.panel(2)->form().labelPeople->geometry(), QRect(160, 3, 130, 225));
        QCOMPARE(verdictOf(f.panel(1)), QString());

        // Leaving and opening again clears both verdicts. Closing the setup dialog does not bring
        // them back.
        f.leave();
        f.open(PolarityOpening{});
        QCOMPARE(verdictOf(f.panel(2)), QString());
        f.ui().pushButtonSet->click();
        QTest::mouseClick(f.setup()->pushButtonClose, Qt::LeftButton);
        f.tick();
        QCOMPARE(verdictOf(f.panel(2)), QString());
        // State 2 draws the small positive pictures on the short channel-1 panel.
        f.w->setCh1PolarityState(2);
        QCOMPARE(verdictOf(f.panel(1)), QStringLiteral("081.bmp 0822.bmp"));
    }

    void aNewInputSourceForgetsTheVerdicts() {
        PolarityFixture f;
        f.w->setCh1PolarityState(1);
        // Applying the same input source, 0, keeps the verdict exactly as state 1 drew it (large).
        f.w->setDeviceSettings(0, 0, 0);
        f.w->applySettings();
        QCOMPARE(verdictOf(f.panel(1)), QStringLiteral("080.bmp 0822.bmp")); // as the state gave it
        // Another source (1) forgets it.
        f.w->setDeviceSettings(1, 1, 0);
        f.w->applySettings();
        QCOMPARE(verdictOf(f.panel(1)), QString());
    }

    // ---- entering and leaving ----

    void entryAndLeave_data() {
        QTest::addColumn<bool>("sgReported");
        QTest::addColumn<int>("input");
        QTest::newRow("a stored generator state On, Mic in") << true << 0;
        QTest::newRow("no generator state, Line in") << false << 1;
    }
    void entryAndLeave() {
        QFETCH(bool, sgReported);
        QFETCH(int, input);
        PolarityOpening o;
        o.sgReported = sgReported;
        // The stored generator state is On, channel 1 is off, and range 2 is kept for the chosen
        // source.
        o.sg[1] = 0; // On
        o.settings[0] = input;
        o.settings[1] = input;
        o.range = 2;
        o.ch1 = false;
        PolarityFixture f(o);
        // At entry Mute and Op show their idle pictures, and the screen is on hold with the panels
        // stopped, whatever generator state was stored.
        QVERIFY(shows(f.ui().pushButtonMute, "399.bmp"));
        QVERIFY(shows(f.ui().pushButtonOp, "397.bmp"));
        QVERIFY(!f.w->isRunning());
        QVERIFY(f.panel(2)->isStopped());
        // Without a report the strip keeps its start picture, not Sweep's.
        QVERIFY(shows(f.ui().pushButtonSG, sgReported ? "020.bmp" : "015.bmp"));
        // Mute sends 19, switches the picture and sets the SG status kept in the settings to 0.
        f.ui().pushButtonMute->click();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(8, 19)});
        QVERIFY(shows(f.ui().pushButtonMute, "400.bmp"));
        QCOMPARE(f.w->settings()->getInt("SG", "Status", -1), 0);

        f.leave();
        // Return sends nothing from the window itself.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        // The range is saved only under the key of the current source; the other source's key
        // stays 0.
        QCOMPARE(f.fileKey("Polarity", input == 0 ? "MicRange" : "LineRange"), 2);
        QCOMPARE(f.fileKey("Polarity", input == 0 ? "LineRange" : "MicRange"), 0);
        QCOMPARE(f.fileKey("Polarity", "Ch1Enable"), 0);
        QCOMPARE(f.fileKey("Polarity", "Ch2Enable"), 1);
        // Leaving stores SG status 1 in the file, puts the Mute picture back, marks the generator
        // panel off, and posts a notice with status 1 and run state 0.
        QCOMPARE(f.fileKey("SG", "Status"), 1);
        QVERIFY(shows(f.ui().pushButtonMute, "399.bmp"));
        QCOMPARE(f.w->generatorPanel()->isStatusOff(), 1);
        QCOMPARE(Notices::lastOfKind(0)->sgStatus, 1);
        QCOMPARE(Notices::lastOfKind(0)->runState, 0);
    }

    void opFlipsTheRunStateAndThePanels() {
        PolarityFixture f;
        // Op starts the run, changes its picture, starts the panels and posts a kind-0 notice with
        // run state 1.
        f.ui().pushButtonOp->click();
        QVERIFY(f.w->isRunning());
        QVERIFY(shows(f.ui().pushButtonOp, "398.bmp"));
        QVERIFY(!f.panel(1)->isStopped());
        QCOMPARE(Notices::list.first().kind, 0);
        QCOMPARE(Notices::list.first().runState, 1);
        // Entering again puts the screen back on hold with the panels stopped.
        f.w->enterScreen();
        QVERIFY(!f.w->isRunning());
        QVERIFY(f.panel(2)->isStopped());
    }

    // A generator report after the opening shows the instrument's status.
    void aReportAfterTheOpeningShowsTheInstrumentsStatus() {
        PolarityFixture f;
        // A status of 0 in a report shows the Mute key's on picture; the fifth value of 5 shows
        // "-5 dBu".
        f.w->setSGState(4, 0, 0, 3, 5);
        QVERIFY(shows(f.ui().pushButtonMute, "400.bmp"));
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-5 dBu"));
        // setSGOff returns the key to its off picture.
        f.w->setSGOff();
        QVERIFY(shows(f.ui().pushButtonMute, "399.bmp"));
        f.w->setSGFreqText(QStringLiteral("125 Hz"));
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("125 Hz"));
    }

    // ---- layouts ----

    void channelLayouts_data() {
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        // The top-left position of the framex frame: (0, 116) with both channels or neither, (0,
        // 234) with channel 1 alone and (0, 230) with channel 2 alone.
        QTest::addColumn<QPoint>("gap");
        // A hidden channel hides its region, host and panel. With neither enabled the regions and
        // hosts stay visible and only the panels are hidden.
        QTest::addColumn<QString>("visible"); // region, host, panel of channel 1, then of 2
        QTest::addColumn<QRect>("frame1");
        QTest::addColumn<QRect>("frame2");
        // The background each host shows: 001.bmp in the shared layout and 1002.bmp for a channel
        // alone. "-" marks a hidden host that is not checked.
        QTest::addColumn<QString>("pictures");
        QTest::newRow("both") << true << true << QPoint(0, 116) << "111 111" << QRect(2, 0, 320, 112)
                              << QRect(2, 0, 320, 112) << "001.bmp 001.bmp";
        QTest::newRow("channel 1 alone") << true << false << QPoint(0, 234) << "111 000"
                                         << QRect(2, 0, 320, 228) << QRect(2, 0, 320, 112) << "1002.bmp -";
        QTest::newRow("channel 2 alone") << false << true << QPoint(0, 230) << "000 111"
                                         << QRect(2, 0, 320, 112) << QRect(2, 0, 320, 228) << "- 1002.bmp";
        QTest::newRow("neither") << false << false << QPoint(0, 116) << "110 110" << QRect(2, 0, 320, 112)
                                 << QRect(2, 0, 320, 112) << "001.bmp 001.bmp";
    }
    void channelLayouts() {
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(QPoint, gap);
        QFETCH(QString, visible);
        QFETCH(QRect, frame1);
        QFETCH(QRect, frame2);
        QFETCH(QString, pictures);
        PolarityOpening o;
        o.ch1 = ch1;
        o.ch2 = ch2;
        PolarityFixture f(o);
        const Ui_FormPolarity& u = f.ui();
        // isVisibleTo checks each widget against its own top window, which is hidden in a test,
        // where isVisible would fail for every widget.
        auto bit = [](const QWidget* w) {
            return w->isVisibleTo(w->window()) ? QLatin1Char('1') : QLatin1Char('0');
        };
        QString v;
        v += bit(u.frameRegion1);
        v += bit(u.widgetCh1);
        v += bit(f.panel(1));
        v += QLatin1Char(' ');
        v += bit(u.frameRegion2);
        v += bit(u.widgetCh2);
        v += bit(f.panel(2));
        QCOMPARE(v, visible);
        QCOMPARE(u.framex->pos(), gap);
        QCOMPARE(u.framex->width(), 350);
        QCOMPARE(f.panel(1)->frameRect(), frame1);
        QCOMPARE(f.panel(2)->frameRect(), frame2);
        QCOMPARE(f.panel(1)->isActive(), ch1);
        QCOMPARE(f.panel(2)->isActive(), ch2);
        const QStringList pics = pictures.split(QLatin1Char(' '));
        QWidget* hosts[2] = {u.widgetCh1, u.widgetCh2};
        for (int i = 0; i < 2; ++i)
            if (pics[i] != QLatin1String("-"))
                QVERIFY2(shows(hosts[i], qPrintable(pics[i])), qPrintable(pics[i]));
        // isChannelEnabled returns unsigned char, so the expected bool is cast to match.
        QCOMPARE(f.w->isChannelEnabled(1), (unsigned char)ch1);
        QCOMPARE(f.w->isChannelEnabled(2), (unsigned char)ch2);
    }

    // ---- clip indicator ----

    void clipIndicator_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("shown"); // the panels' clip states after each state
        // On hold, no state changes the panels. While running, 1 marks channel 1, 2 marks channel
        // 2 and 3 marks both (giving "12"); 4 clears both, and 5 leaves them as they were.
        QTest::newRow("hold: 1 ignored, 4 taken") << false << QList<int>{1, 4} << "00 00";
        QTest::newRow("running: 3 shows both") << true << QList<int>{3} << "12";
        QTest::newRow("running: 5 changes nothing") << true << QList<int>{1, 5} << "10 10";
        QTest::newRow("running: 2 then 4 clears") << true << QList<int>{2, 4} << "02 00";
    }
    void clipIndicator() {
        QFETCH(bool, running);
        QFETCH(QList<int>, states);
        QFETCH(QString, shown);
        PolarityFixture f;
        // The run state is set directly, without pressing Op.
        f.w->setRunning(running);
        QStringList after;
        for (int s : states) {
            f.w->setClipIndicator(s);
            // One "ch1ch2" pair of clip states is recorded after each state.
            after
                << QStringLiteral("%1%2").arg(f.panel(1)->clipStateValue()).arg(f.panel(2)->clipStateValue());
        }
        QCOMPARE(after.join(QLatin1Char(' ')), shown);
    }

    // ---- readout texts ----

    void readoutTextsStayAndStayPlain() {
        PolarityFixture f;
        const Ui_FormPolarity& u = f.ui();
        // All four readouts start as "- - -" and as plain text, so markup in a reading is shown
        // literally.
        for (QLabel* l : {u.labelCh1dB, u.labelCh2dB, u.labelCh1Freq, u.labelCh2Freq}) {
            QCOMPARE(l->text(), QStringLiteral("- - -"));
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
        f.w->setCh1dBText(QStringLiteral("<b>-3.2</b>"));
        f.w->setCh2FreqText(QStringLiteral("1000.0"));
        // A reading set before the first tick survives that tick.
        f.tick(); // the first tick writes nothing over them
        QCOMPARE(u.labelCh1dB->text(), QStringLiteral("<b>-3.2</b>"));
        QCOMPARE(u.labelCh2Freq->text(), QStringLiteral("1000.0"));
        // The default opening is Mic in, so the unit label is dB SPL.
        QCOMPARE(u.labelCh1Unit->text(), QStringLiteral("dB SPL"));
    }

    // The dialogs and the strip go before the settings store they hold.
    void closingWithDialogsOpenFreesThemFirst() {
        // Each of the three holders checked must find the settings store still in place when it
        // goes.
        QCOMPARE(storeStoodAsHoldersWent(new PolarityFixture), (QList<bool>{true, true, true}));
    }
};

// Creates the application object that the widgets need and runs every private slot. The moc
// include below provides the meta-object for the Q_OBJECT class defined in this file.
QTEST_MAIN(TstPolarityWindow)
#include "tst_polaritywindow.moc"
