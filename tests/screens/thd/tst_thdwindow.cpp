// The THD+N window on the measurement frame: every key's command against the fake instrument,
// the setup dialog's round trip through the settings file, the readout labels and their first
// tick, the channel layouts, the clip indicator, what leaving the screen writes, and the values
// the opener hands over.

#include "thdwindowfixture.h"

#include "savecounter.h"
#include "screens/common/generatorstrip.h"
#include "widgets/formclip.h"
#include "widgets/widgetpictures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// True when the widget's background shows the picture (compared by pixels).
bool shows(const QWidget* w, const char* name) {
    // Both sides are turned into QImage, so the check compares pixel data rather than pixmap
    // handles, and a button passes only while its palette brush carries exactly the picture file's
    // pixels.
    return w->palette().brush(w->backgroundRole()).texture().toImage() ==
           QPixmap(imagePath(QString::fromLatin1(name))).toImage();
}

// The enumerator values index the array in keyOf, so the order here and the order of that array
// must stay the same; a new key goes in at the same place in both.
enum Key { Set, Op, Mute, Sg, LevelUp, LevelDown, FreqUp, FreqDown };

// Looks the button up by enum position: for example, LevelUp has the value 4 and picks
// pushButtonSGdBUp, the fifth entry.
QPushButton* keyOf(ThdFixture& f, Key k) {
    const Ui_FormThd& u = f.ui();
    QPushButton* const keys[] = {u.pushButtonSet,      u.pushButtonOp,        u.pushButtonMute,
                                 u.pushButtonSG,       u.pushButtonSGdBUp,    u.pushButtonSGdBDown,
                                 u.pushButtonSGFreqUp, u.pushButtonSGFreqDown};
    return keys[k];
}

// The order is channel 1 level, channel 1 frequency, channel 2 level, channel 2 frequency, and the
// expected lists in the readout tests follow it.
QStringList readoutColumn(const ThdFixture& f) {
    const Ui_FormThd& u = f.ui();
    return {u.labelCh1dB->text(), u.labelCh1Freq->text(), u.labelCh2dB->text(), u.labelCh2Freq->text()};
}

} // namespace

// Registering Key lets QTest::addColumn<Key> and QFETCH carry the enum through the data rows of
// keys.
Q_DECLARE_METATYPE(Key)

class TstThdWindow : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls initTestCase once, before the first test function, so every fixture built
    // afterwards finds the shared resources in place.
    void initTestCase() { initSharedResources(); }

    // ---- keys ----

    void keys_data() {
        // Each row names a key, the exact command list one click on it must send, and the exact
        // region list Notices must hold afterwards; Set is the one key whose click sends no
        // command.
        QTest::addColumn<Key>("key");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<QList<int>>("regions");
        QTest::newRow("Set sends nothing") << Set << QList<Cmd>{} << QList<int>{5};
        QTest::newRow("Op") << Op << QList<Cmd>{cmd(4, 3)} << QList<int>{6};
        QTest::newRow("Mute") << Mute << QList<Cmd>{cmd(4, 16)} << QList<int>{6};
        QTest::newRow("SG") << Sg << QList<Cmd>{cmd(4, 96)} << QList<int>{7};
        QTest::newRow("level up") << LevelUp << QList<Cmd>{cmd(4, 36)} << QList<int>{7};
        QTest::newRow("level down") << LevelDown << QList<Cmd>{cmd(4, 37)} << QList<int>{7};
        QTest::newRow("frequency up") << FreqUp << QList<Cmd>{cmd(4, 38)} << QList<int>{7};
        QTest::newRow("frequency down") << FreqDown << QList<Cmd>{cmd(4, 39)} << QList<int>{7};
    }
    void keys() {
        QFETCH(Key, key);
        QFETCH(QList<Cmd>, sent);
        QFETCH(QList<int>, regions);
        // A new fixture per row keeps the probe and the notices from the rows before it out of the
        // comparison.
        ThdFixture f;
        keyOf(f, key)->click();
        // take() empties the probe, so the list holds exactly what this one click sent.
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(Notices::regions(), regions);
    }

    void opRunsAndUnlocksTheReadouts() {
        ThdFixture f;
        QVERIFY(shows(f.ui().pushButtonOp, "397.bmp"));
        // The readouts open range-locked; the Op click must clear the lock on the readouts,
        // checked here on readout 2.
        QCOMPARE(f.readout(1)->isRangeLocked(), 1);
        f.ui().pushButtonOp->click();
        QVERIFY(f.w->isRunning());
        QVERIFY(shows(f.ui().pushButtonOp, "398.bmp"));
        QCOMPARE(f.readout(2)->isRangeLocked(), 0);
        // The first notice after the click must carry run state 1, matching isRunning().
        QCOMPARE(Notices::list.first().runState, 1);
    }

    void generatorPanelOkSendsCommand32OnTheNextTick() {
        ThdFixture f;
        f.ui().pushButtonSG->click();
        ovkFormSG* panel = f.w->generatorPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(!f.readout(1)->isActive());
        // Discards the command the SG click itself sent, so the comparison below holds only what
        // Ok causes.
        f.probe.take();
        // The settings are read before Ok, so the expected payload is whatever the panel held at
        // the moment Ok was pressed.
        const SgSettings chosen = panel->currentSettings();
        QTest::mouseClick(panel->pushButtonOk, Qt::LeftButton);
        // Ok alone sends nothing; command 32 with the panel's bytes goes out on the following
        // tick, and both readouts are active again.
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(4, 32, chosen.toBytes())}));
        QVERIFY(f.readout(1)->isActive());
        QVERIFY(f.readout(2)->isActive());
    }

    // ---- the setup dialog ----

    void setupOkSendsInputAndUnit_data() {
        // input is the combo index and the number saved and sent; unit is the number saved and
        // sent, which need not equal the unit combo's index.
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("unitText");
        QTest::addColumn<int>("unit");
        QTest::newRow("Line in, dBV") << 1 << "dBV" << 2;
        QTest::newRow("Line in, Volt") << 1 << "Volt" << 3;
        QTest::newRow("Mic in") << 0 << "dB SPL" << 0;
    }
    void setupOkSendsInputAndUnit() {
        QFETCH(int, input);
        QFETCH(QString, unitText);
        QFETCH(int, unit);
        ThdFixture f;
        // The dialog object exists before Set is clicked, so the test holds its pointer across the
        // showing and hiding.
        ovkFormThdSetup* d = f.setup();
        f.ui().pushButtonSet->click();
        QVERIFY(d->isVisible());
        QCOMPARE(d->labelSetup->text(), QStringLiteral("THD SETUP"));
        // The default file opens the dialog on Line in and dBu.
        QCOMPARE(d->comboBoxInputSource->currentText(), QStringLiteral("Line in"));
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBu"));
        QVERIFY(!f.readout(1)->isActive());
        d->comboBoxInputSource->setCurrentIndex(input);
        // setCurrentIndex does not emit activated, so the signal is raised by hand to run the
        // dialog's reaction to a changed input, as a user's choice would.
        emit d->comboBoxInputSource->activated(input);
        // The unit is picked by its text because the entries depend on the chosen input: Mic in is
        // checked with "dB SPL", Line in with dBu, dBV and Volt.
        d->comboBoxUnit->setCurrentIndex(d->comboBoxUnit->findText(unitText));
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(f.fileKey("Setup", "InputSource"), input); // the dialog saved at its Ok
        QCOMPARE(f.fileKey("Setup", "Unit"), unit);
        // Nothing goes out at Ok itself; the setup command waits for the next tick.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        f.tick();
        // One tick sends command 8 with the input and unit, for example le32({1, 2}) for Line in
        // and dBV, then updates both unit labels and the readouts.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(4, 8, le32({input, unit}))}));
        QCOMPARE(f.ui().labelCh1Unit->text(), unitText);
        QCOMPARE(f.ui().labelCh2Unit->text(), unitText);
        QCOMPARE(f.readout(2)->unitIndex(), unit);
        QCOMPARE(f.readout(1)->inputSourceValue(), input);
        QVERIFY(f.readout(1)->isActive());
        QVERIFY(!f.ui().pushButtonSet->hasFocus());
        // A second tick must send nothing: the setup command goes out once per Ok, not on every
        // tick.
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
        ThdFixture f;
        ovkFormThdSetup* d = f.setup();
        // The whole file is kept byte for byte, so any write, even one that keeps every value,
        // would show in the comparison below.
        const QByteArray before = f.fileBytes();
        f.ui().pushButtonSet->click();
        // Switches to Mic in and then abandons the dialog, so the check proves that an unconfirmed
        // change is neither sent nor saved.
        d->comboBoxInputSource->setCurrentIndex(0);
        emit d->comboBoxInputSource->activated(0);
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        QCOMPARE(f.fileBytes(), before);
        QVERIFY(f.readout(1)->isActive());
        QVERIFY(f.readout(2)->isActive());
        // The next showing starts from the file again.
        f.ui().pushButtonSet->click();
        QCOMPARE(d->comboBoxInputSource->currentIndex(), 1);
        QCOMPARE(d->comboBoxUnit->count(), 3);
        // Closes the dialog again so the fixture is torn down with it hidden.
        QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
    }

    // Range 3 is accepted with Line in but exceeds Mic in's highest range, 2, so confirming Mic in
    // must bring the window and both readouts down to 2.
    void setupOkClampsTheRangeToTheNewInput() {
        ThdOpening o;
        o.range = 3;
        ThdFixture f(o);
        QCOMPARE(f.readout(1)->getRange(), 3);
        f.ui().pushButtonSet->click();
        f.setup()->comboBoxInputSource->setCurrentIndex(0);
        emit f.setup()->comboBoxInputSource->activated(0);
        QTest::mouseClick(f.setup()->pushButtonOk, Qt::LeftButton);
        f.tick();
        // Payload {0, 0}: input 0 for Mic in and unit 0, the unit the dialog holds after the
        // switch.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(4, 8, le32({0, 0}))}));
        QCOMPARE(f.w->rangeValue(), 2);
        QCOMPARE(f.readout(1)->getRange(), 2);
        QCOMPARE(f.readout(2)->getRange(), 2);
    }

    // ---- readouts ----

    // The form's "1234" and "1" never show: the four labels start with no reading, and the
    // window's ticks never write over a packet's texts, also one that came before the first.
    void readoutLabelsKeepThePacketsTexts() {
        ThdOpening o;
        // The window is built but not opened, so the setters below run before any opening.
        o.open = false;
        ThdFixture f(o);
        // "- - -" is the no-reading text each of the four labels starts with.
        QCOMPARE(readoutColumn(f), (QStringList{"- - -", "- - -", "- - -", "- - -"}));
        f.w->setCh1dBText(QStringLiteral("-3.2"));
        // The markup is part of the text: the PlainText checks below prove it is shown as typed
        // and not rendered bold.
        f.w->setCh2dBText(QStringLiteral("<b>-9.9"));
        f.w->setCh1FreqText(QStringLiteral("1.00k"));
        f.w->setCh2FreqText(QStringLiteral("ABCDEFGHIJ"));
        // Opening and the two ticks after it must leave all four texts set before the opening as
        // they were.
        f.open(ThdOpening{});
        f.tick();
        f.tick();
        QCOMPARE(readoutColumn(f), (QStringList{"-3.2", "1.00k", "<b>-9.9", "ABCDEFGHIJ"}));
        QCOMPARE(f.ui().labelCh2dB->textFormat(), Qt::PlainText);
        QCOMPARE(f.ui().labelCh1Freq->textFormat(), Qt::PlainText);
    }

    // The readouts' number: a packet value at once, the 100 ms repaint of the main window
    // replaces the form's placeholder once the readout is active.
    void thdValuesReachTheirReadout() {
        ThdOpening o;
        o.open = false;
        ThdFixture f(o);
        // Readout 2 shows the value at once with three decimals, so 0.0038 becomes "0.004%", even
        // though the readout is not active.
        f.w->setCh2Thd(0.0038); // before any opening, readout inactive: still written
        QCOMPARE(f.readout(2)->form().labeldB->text(), QStringLiteral("0.004%"));
        // Readout 1 got no value, so it still shows the form's own text, and a repaint while
        // inactive keeps it.
        QCOMPARE(f.readout(1)->form().labeldB->text(), QStringLiteral("0.0038 %"));
        f.w->paintFrames();
        QCOMPARE(f.readout(1)->form().labeldB->text(), QStringLiteral("0.0038 %"));
        ThdOpening mic;
        // Input 0 and unit 0 equal the readouts' starting source, so opening with them keeps
        // readout 2's value, while readout 1, now active, repaints to "- - -".
        mic.settings[0] = mic.settings[1] = 0; // the readouts' own start source: the value stays
        f.open(mic);
        f.w->paintFrames();
        QCOMPARE(f.readout(1)->form().labeldB->text(), QStringLiteral("- - -"));
        QCOMPARE(f.readout(2)->form().labeldB->text(), QStringLiteral("0.004%"));
        // -256 is the value leaving the screen gives a readout (see leavingWritesItsSection); the
        // later 12.5 replaces it and shows as "12.500%".
        f.w->setCh1Thd(-256);
        f.w->setCh1Thd(12.5);
        QCOMPARE(f.readout(1)->form().labeldB->text(), QStringLiteral("12.500%"));
        // Another input source makes both values absent: the next repaint says so.
        f.w->setDeviceSettings(1, 1, 0);
        QCOMPARE(f.readout(1)->form().labeldB->text(), QStringLiteral("12.500%"));
        f.w->paintFrames();
        QCOMPARE(f.readout(1)->form().labeldB->text(), QStringLiteral("- - -"));
        QCOMPARE(f.readout(2)->form().labeldB->text(), QStringLiteral("- - -"));
    }

    // ---- the opener's values ----

    void openerValues_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("rangeShown");
        QTest::addColumn<QString>("unitShown");
        // Line in allows ranges up to 3 and Mic in up to 2, so 3 stays 3 with Line in, becomes 2
        // with Mic in, 255 becomes 3 and -1 becomes 0.
        QTest::newRow("Line in, Volt, range 3") << 1 << 3 << 3 << 3 << "Volt";
        QTest::newRow("Mic in, range 3 clamped to 2") << 0 << 0 << 3 << 2 << "dB SPL";
        QTest::newRow("Line in, range 255 clamped to 3") << 1 << 2 << 255 << 3 << "dBV";
        QTest::newRow("negative range gives 0") << 1 << 1 << -1 << 0 << "dBu";
        // Input 2 and unit 4 are out of range, so the window keeps its starting source, whose unit
        // text is "dB SPL", and range 1 stays.
        QTest::newRow("input 2 and unit 4 keep the start values") << 2 << 4 << 1 << 1 << "dB SPL";
    }
    void openerValues() {
        QFETCH(int, input);
        QFETCH(int, unit);
        QFETCH(int, range);
        QFETCH(int, rangeShown);
        QFETCH(QString, unitShown);
        ThdOpening o;
        o.settings[0] = input;
        o.settings[1] = unit;
        o.range = range;
        ThdFixture f(o);
        QCOMPARE(f.w->rangeValue(), rangeShown);
        QCOMPARE(f.readout(1)->getRange(), rangeShown);
        QCOMPARE(f.readout(2)->getRange(), rangeShown);
        QCOMPARE(f.ui().labelCh1Unit->text(), unitShown);
        QCOMPARE(f.ui().labelCh2Unit->text(), unitShown);
    }

    void responseTimeIsKeptOnly() {
        ThdOpening o;
        o.settings[2] = 3;
        ThdFixture f(o);
        QCOMPARE(f.w->responseTimeValue(), 3);
        // The device's response time, 9 here, does not replace the value 3 taken from the opening.
        f.w->setDeviceSettings(1, 1, 9);
        QCOMPARE(f.w->responseTimeValue(), 3);
    }

    // ---- layouts ----

    void channelLayouts_data() {
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        QTest::addColumn<QRect>("region1");
        QTest::addColumn<QRect>("region2");
        QTest::addColumn<QPoint>("gap");
        QTest::addColumn<QRect>("frame1"); // the readouts' frame geometry (empty: hidden)
        QTest::addColumn<QRect>("frame2");
        // Four characters per channel, in the order region, host widget, tag column, readout, with
        // channel 1 before the blank and channel 2 after it.
        QTest::addColumn<QString>("visible"); // region, host, tag, readout of channel 1, then 2
        QTest::addColumn<QString>("active");
        QTest::newRow("both") << true << true << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116)
                              << QPoint(0, 116) << QRect(2, 0, 320, 112) << QRect(2, 0, 320, 112)
                              << "1111 1111"
                              << "11";
        QTest::newRow("channel 1 alone") << true << false << QRect(0, 0, 350, 230) << QRect()
                                         << QPoint(0, 234) << QRect(2, 50, 320, 228) << QRect() << "1111 0000"
                                         << "10";
        QTest::newRow("channel 2 alone") << false << true << QRect() << QRect(0, 0, 350, 230)
                                         << QPoint(0, 234) << QRect() << QRect(2, 50, 320, 228) << "0000 1111"
                                         << "01";
        // With neither channel on, the layout is the same as with both, but the readouts are
        // hidden and inactive.
        QTest::newRow("neither: framed, hidden")
            << false << false << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116) << QPoint(0, 116)
            << QRect(2, 0, 320, 112) << QRect(2, 0, 320, 112) << "1110 1110"
            << "00";
    }
    void channelLayouts() {
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(QRect, region1);
        QFETCH(QRect, region2);
        QFETCH(QPoint, gap);
        QFETCH(QRect, frame1);
        QFETCH(QRect, frame2);
        QFETCH(QString, visible);
        QFETCH(QString, active);
        ThdOpening o;
        o.ch1 = ch1;
        o.ch2 = ch2;
        // Start from the other view, so that each placement is made by this layout.
        o.open = false;
        ThdFixture f(o);
        ThdOpening other;
        // These formulas open channel 2 alone before channel 1 alone, channel 1 alone before
        // channel 2 alone, and both before neither.
        other.ch1 = !ch1 || ch2;
        other.ch2 = ch1 || !ch2;
        f.open(other);
        // Both frames are moved to the origin before leaving, so a rect found after reopening,
        // such as (2, 50, 320, 228), must have been placed by the layout under test.
        f.readout(1)->setFrameGeometry(0, 0, 320, 112);
        f.readout(2)->setFrameGeometry(0, 0, 320, 112);
        f.w->leaveScreen();
        f.open(o);
        const Ui_FormThd& u = f.ui();
        auto bit = [](const QWidget* w) {
            // isVisibleTo the window, rather than isVisible, gives the widget's own visibility
            // even when the window itself is not shown on screen.
            return w->isVisibleTo(w->window()) ? QLatin1Char('1') : QLatin1Char('0');
        };
        QString v;
        for (const QWidget* w : {static_cast<QWidget*>(u.frameRegion1), u.widgetCh1,
                                 static_cast<QWidget*>(u.frameCh1Y), static_cast<QWidget*>(f.readout(1))})
            v += bit(w);
        v += QLatin1Char(' ');
        for (const QWidget* w : {static_cast<QWidget*>(u.frameRegion2), u.widgetCh2,
                                 static_cast<QWidget*>(u.frameCh2Y), static_cast<QWidget*>(f.readout(2))})
            v += bit(w);
        QCOMPARE(v, visible);
        // Each bool argument prints as 1 or 0, giving two characters such as "10" for channel 1
        // active and channel 2 inactive.
        QCOMPARE(QStringLiteral("%1%2").arg(f.readout(1)->isActive()).arg(f.readout(2)->isActive()), active);
        // A null rect in a row marks a hidden part whose geometry is not checked.
        if (!region1.isNull()) QCOMPARE(u.frameRegion1->geometry(), region1);
        if (!region2.isNull()) QCOMPARE(u.frameRegion2->geometry(), region2);
        if (!frame1.isNull()) QCOMPARE(f.readout(1)->frameRect(), frame1);
        if (!frame2.isNull()) QCOMPARE(f.readout(2)->frameRect(), frame2);
        // framex sits at y 116 when both channels are laid out and at y 234 when one channel fills
        // the area.
        QCOMPARE(u.framex->pos(), gap);
    }

    // A channel shown alone fills its region beside its tag column, which stays in view.
    void aChannelAloneKeepsItsTag() {
        ThdOpening o;
        o.ch2 = false;
        ThdFixture f(o);
        // The channel's host starts at x 26, just right of its tag column, which ends at x 25 and
        // stays visible.
        QCOMPARE(f.ui().widgetCh1->geometry(), QRect(26, 0, 324, 230));
        QVERIFY(f.ui().frameCh1Y->isVisible());
        QCOMPARE(f.ui().frameCh1Y->geometry().right(), 25);
        QVERIFY(shows(f.ui().widgetCh1, "1002.bmp"));
        QCOMPARE(f.readout(1)->form().widget->geometry(), QRect(0, 50, 320, 228));
        QCOMPARE(f.readout(1)->clipPopup()->pos(), QPoint(88, 141));
        // Turning channel 2 on returns channel 1 to the split layout: its frame goes back to (2,
        // 0, 320, 112) and its host shows the other picture.
        f.w->toggleCh2();
        QCOMPARE(f.readout(1)->frameRect(), QRect(2, 0, 320, 112));
        QVERIFY(shows(f.ui().widgetCh1, "001.bmp"));
        f.w->toggleCh1();
        QCOMPARE(f.readout(2)->frameRect(), QRect(2, 50, 320, 228));
        QCOMPARE(f.ui().frameRegion2->geometry(), QRect(0, 0, 350, 230));
        QCOMPARE(f.ui().framex->pos(), QPoint(0, 234));
        // Each of the two toggles adds one notice, and both carry region 5.
        QCOMPARE(Notices::regions(), (QList<int>{5, 5}));
    }

    // ---- clip indicator ----

    void clipIndicatorFollowsTheRunState() {
        ThdFixture f;
        // With the run state off, clip value 3 changes neither readout.
        f.w->setClipIndicator(3); // holding: ignored
        QCOMPARE(f.readout(1)->clipStateValue(), 0);
        f.w->setRunning(true);
        f.w->setClipIndicator(3);
        QCOMPARE(f.readout(1)->clipStateValue(), 1);
        // While running, value 3 sets readout 1's clip state to 1 and readout 2's to 2, and
        // readout 2 shows its clip popup.
        QCOMPARE(f.readout(2)->clipStateValue(), 2);
        QVERIFY(f.readout(2)->clipPopup()->isVisible());
        f.w->paintFrames();       // keeps them up while the state stays
        f.w->setClipIndicator(4); // Return clears both
        QCOMPARE(f.readout(1)->clipStateValue(), 0);
        QCOMPARE(f.readout(2)->clipStateValue(), 0);
        // The popup does not hide in the same call that clears the state, so the check polls for
        // up to two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!f.readout(2)->clipPopup()->isVisible(), 2000);
    }

    // ---- leaving ----

    // Return with Line in: one save of "[Thd]" LineRange, the channel flags and "[SG]" Status=1;
    // MicRange and every other key stay; the readouts' values become absent.
    void leavingWritesItsSection() {
        ThdOpening o;
        o.range = 3;
        o.ch2 = false;
        ThdFixture f(o);
        f.w->setCh1Thd(0.5);
        f.ui().pushButtonMute->click();
        const QList<QByteArray> before = f.fileBytes().split('\n');
        // The counter watches the settings file from before leaving, so saves() counts only the
        // writes leaveScreen makes.
        SaveCounter saves(f.dir.path() + QStringLiteral("/Param"), QStringLiteral("Thd_Setup.ini"));
        QVERIFY(saves.ready());
        f.w->leaveScreen();
        QCOMPARE(saves.saves(), 1);
        const QList<QByteArray> after = f.fileBytes().split('\n');
        // The same line count means leaving changed only values of existing lines; it neither
        // added nor removed any.
        QCOMPARE(after.size(), before.size());
        QList<QByteArray> changed;
        for (int i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) changed << after[i];
        // Only these two lines differ, so the "[SG]" Status=1 line the check below reads was
        // already in the file before leaving.
        QCOMPARE(changed, (QList<QByteArray>{"LineRange=3", "Ch2Enable=0"}));
        QCOMPARE(f.fileKey("SG", "Status"), 1);
        // Mute was pressed before leaving; afterwards both the generator and the run state are
        // off.
        QVERIFY(!f.w->isSGOn());
        QVERIFY(!f.w->isRunning());
        // The value becomes -256, but the label keeps "0.500%" because leaving does not repaint
        // the readout.
        QCOMPARE(f.readout(1)->thdValue(), -256.0);
        QCOMPARE(f.readout(1)->form().labeldB->text(), QStringLiteral("0.500%"));
    }

    void formStartsAsDesigned() {
        ThdOpening o;
        // Not opened, so every value checked here comes from the form as built, not from an
        // opening.
        o.open = false;
        ThdFixture f(o);
        const Ui_FormThd& u = f.ui();
        QCOMPARE(u.labelCh1Unit_2->text(), QStringLiteral("Hz"));
        QCOMPARE(u.labelCh1Unit_3->text(), QStringLiteral("Hz"));
        QCOMPARE(u.lineEditSGdB->text(), QString());
        QVERIFY(u.labelCh1Freq->font().bold());
        QVERIFY(!u.labelCh2Freq->font().bold());
        // The width may vary between 480 and 484 while the height is fixed at 249.
        QCOMPARE(f.w->minimumSize(), QSize(480, 249));
        QCOMPARE(f.w->maximumSize(), QSize(484, 249));
        // The form's own size for region 1 differs from the 350 by 116 that opening lays out,
        // which shows this check runs before any layout.
        QCOMPARE(u.frameRegion1->geometry(), QRect(0, 0, 352, 118));
    }

    // The dialogs and the strip go before the settings store they hold.
    void closingWithDialogsOpenFreesThemFirst() {
        // One entry per holder, each of which must be true.
        QCOMPARE(storeStoodAsHoldersWent(new ThdFixture), (QList<bool>{true, true, true}));
    }
};

// QTEST_MAIN creates a full application object, which the window's widgets need.
QTEST_MAIN(TstThdWindow)
#include "tst_thdwindow.moc"
