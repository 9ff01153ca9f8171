// The phase window on the measurement frame: every key's command against the fake instrument,
// the zoom keys that change their step only while the screen runs, the gauges, the range keys,
// the setup dialog's round trip, the clip indicators, the readout texts, the points handed to
// the plot, what entering and leaving the screen do, and the values the opener hands over.

#include "phasewindowfixture.h"
#include "savecounter.h"

#include "screens/common/generatorstrip.h"
#include "widgets/formclip.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

// True when the widget's background shows the picture (compared by pixels).
bool shows(const QWidget* w, const char* name) {
    // Compares the pixels of the texture in the brush for the widget's own background role with
    // those of the named picture.
    return w->palette().brush(w->backgroundRole()).texture().toImage() ==
           QPixmap(imagePath(QString::fromLatin1(name))).toImage();
}
bool iconShows(const QPushButton* b, const QString& path) {
    // Both icons are rendered at 58 by 17 before comparing, so the key matches only if its icon
    // draws the same pixels at that size.
    return b->icon().pixmap(58, 17).toImage() == QIcon(path).pixmap(58, 17).toImage();
}
// The gauge picture a stacked widget shows now.
QImage gaugeOf(const QStackedWidget* stack) {
    // Takes the first QLabel on the stack's current page; each gauge page holds its picture in
    // that label.
    const auto* label = stack->currentWidget()->findChild<QLabel*>();
    return label->pixmap().toImage();
}
QImage picture(int number) {
    // Pictures are numbered files: picture(577) loads "577.bmp" through imagePath.
    return QPixmap(imagePath(QStringLiteral("%1.bmp").arg(number))).toImage();
}

QPushButton* keyNamed(PhaseFixture& f, const char* name) {
    // Returns nullptr when the window has no key with that object name; keys() checks for this
    // before clicking.
    return f.w->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

// Each test builds its own PhaseFixture, so the window, its settings file and the probe start
// fresh. probe.take() returns what was sent and also empties the probe, which is why it is called
// just to discard earlier commands.
class TstPhaseWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }

    // ---- keys ----

    // Every key's command and the region it reports, with the screen holding.
    void keys_data() {
        // One row per key: the commands one click sends and the regions Notices reports, both read
        // right after the click.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<QList<int>>("regions");
        const auto row = [](const char* key, QList<Cmd> sent, QList<int> regions) {
            QTest::newRow(key) << QString::fromLatin1(key) << sent << regions;
        };
        // [Set] sends nothing itself: it opens the setup dialog, whose choices go out on a later
        // tick.
        row("pushButtonSet", {}, {5});
        row("pushButtonOp", {cmd(6, 3)}, {6});
        row("pushButtonMute", {cmd(6, 18)}, {6});
        row("pushButtonSG", {cmd(6, 96)}, {7});
        row("pushButtonSGdBUp", {cmd(6, 36)}, {7});
        row("pushButtonSGdBDown", {cmd(6, 37)}, {7});
        row("pushButtonSGFreqUp", {cmd(6, 38)}, {7});
        row("pushButtonSGFreqDown", {cmd(6, 39)}, {7});
        row("pushButtonRangeUp", {cmd(6, 16)}, {5});
        row("pushButtonRangeDown", {cmd(6, 17)}, {5});
        // Channel codes: 19 and 20 are channel 1 Down and Up, and 21 and 22 are channel 2's.
        // zoomKeys rebuilds these codes as a sum.
        row("pushButtonCh1Down", {cmd(6, 19)}, {3});
        row("pushButtonCh1Up", {cmd(6, 20)}, {3});
        row("pushButtonCh2Down", {cmd(6, 21)}, {3});
        row("pushButtonCh2Up", {cmd(6, 22)}, {3});
    }
    void keys() {
        QFETCH(QString, key);
        QFETCH(QList<Cmd>, sent);
        QFETCH(QList<int>, regions);
        PhaseFixture f;
        QPushButton* b = keyNamed(f, key.toLatin1().constData());
        QVERIFY(b != nullptr);
        b->click();
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(Notices::regions(), regions);
        // Closes the setup dialog or generator panel a key opened, so neither is left open when
        // the fixture goes.
        if (f.setup()->isVisible()) QTest::mouseClick(f.setup()->pushButtonClose, Qt::LeftButton);
        if (f.w->generatorPanel()->isVisible()) f.w->generatorPanel()->hide();
    }

    // A zoom key always sends; it moves its step (gauge and [Phase] key in memory) only while
    // the screen runs, and stops at 0 and 9.
    void zoomKeys_data() {
        // status[1] and status[2] hold the starting steps of channels 1 and 2; running rows click
        // [Op] first.
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("after");
        QTest::newRow("Ch1 Up while running") << 1 << true << true << 4 << 5;
        QTest::newRow("Ch1 Up at 9 stays") << 1 << true << true << 9 << 9;
        QTest::newRow("Ch1 Down from 9") << 1 << false << true << 9 << 8;
        QTest::newRow("Ch2 Down at 0 stays") << 2 << false << true << 0 << 0;
        QTest::newRow("Ch2 Up while running") << 2 << true << true << 0 << 1;
        QTest::newRow("Ch2 Up while holding") << 2 << true << false << 3 << 3;
        QTest::newRow("Ch1 Down while holding") << 1 << false << false << 3 << 3;
    }
    void zoomKeys() {
        QFETCH(int, channel);
        QFETCH(bool, up);
        QFETCH(bool, running);
        QFETCH(int, start);
        QFETCH(int, after);
        PhaseOpening o;
        o.status[channel] = start;
        PhaseFixture f(o);
        if (running) f.ui().pushButtonOp->click();
        // Drops [Op]'s own command, so only the zoom key's command is compared.
        f.probe.take();
        const char* key = channel == 1 ? "ZoomCh1" : "ZoomCh2";
        const QByteArray fileBefore = f.fileBytes();
        const QString name = QStringLiteral("pushButtonCh%1%2").arg(channel).arg(up ? "Up" : "Down");
        keyNamed(f, name.toLatin1().constData())->click();
        // Down is 19 for channel 1 or 21 for channel 2, and Up is one more: channel 2 Up is 21 + 1
        // = 22.
        const int code = (channel == 1 ? 19 : 21) + (up ? 1 : 0);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(6, code)});
        QCOMPARE(f.w->zoomStep(channel), after);
        const QStackedWidget* stack = channel == 1 ? f.ui().stackedWidgetCh1 : f.ui().stackedWidgetCh2;
        QCOMPARE(stack->currentIndex(), after);
        // Gauge page i shows picture 577 + i, so step 5 shows 582.
        QCOMPARE(gaugeOf(stack), picture(577 + after));
        // The opener wrote nothing: an unchanged step leaves the key at its default.
        QCOMPARE(f.w->settings()->getInt("Phase", key, -1), after != start ? after : 0);
        QCOMPARE(f.fileBytes(), fileBefore); // in memory only
        // 3 - channel picks the other channel, whose step must stay what the opening gave.
        QCOMPARE(f.w->zoomStep(3 - channel), o.status[3 - channel]);
    }

    // Page i of either gauge stack shows picture 577 + i; both start at page 0.
    void gaugePages() {
        PhaseFixture f;
        for (const QStackedWidget* stack : {f.ui().stackedWidgetCh1, f.ui().stackedWidgetCh2}) {
            // Ten pages, one for each step from 0 to 9.
            QCOMPARE(stack->count(), 10);
            QCOMPARE(stack->currentIndex(), 0);
            for (int i = 0; i < 10; ++i)
                QCOMPARE(stack->widget(i)->findChild<QLabel*>()->pixmap().toImage(), picture(577 + i));
        }
    }

    void rangeKeys_data() {
        // Down raises the range value and Up lowers it. Line in stops at 3, Mic in stops at 2, and
        // both stop at 0.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("after");
        QTest::newRow("Line in, Down from 2") << 1 << 2 << true << 3;
        QTest::newRow("Line in, Down at 3 stays") << 1 << 3 << true << 3;
        QTest::newRow("Mic in, Down at 2 stays") << 0 << 2 << true << 2;
        QTest::newRow("Up at 0 stays") << 1 << 0 << false << 0;
        QTest::newRow("Up from 3") << 1 << 3 << false << 2;
    }
    void rangeKeys() {
        QFETCH(int, input);
        QFETCH(int, range);
        QFETCH(bool, down);
        QFETCH(int, after);
        PhaseOpening o;
        o.settings[0] = input;
        o.settings[1] = input == 0 ? 0 : 1;
        o.status[0] = range;
        PhaseFixture f(o);
        (down ? f.ui().pushButtonRangeDown : f.ui().pushButtonRangeUp)->click();
        // Down sends 17 and Up sends 16, whether or not the value moves.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(6, down ? 17 : 16)});
        QCOMPARE(f.w->rangeValue(), after);
        // The instrument's range text stays what it said.
        QCOMPARE(f.ui().lineEditRange->text(), QStringLiteral("+10dBu"));
    }

    // ---- the opener's values ----

    // Range 3 and zoom steps 12 and 4 under Mic in: range 2, pages 9 and 4; nothing written.
    void deviceStatusIsClamped() {
        // Under Mic in, range 3 is clamped to 2 and zoom step 12 to 9, while step 4 is kept.
        PhaseOpening o;
        o.settings[0] = 0;
        o.settings[1] = 0;
        o.status[0] = 3;
        o.status[1] = 12;
        o.status[2] = 4;
        PhaseFixture f(o);
        QCOMPARE(f.w->rangeValue(), 2);
        QCOMPARE(f.ui().stackedWidgetCh1->currentIndex(), 9);
        QCOMPARE(gaugeOf(f.ui().stackedWidgetCh1), picture(586));
        QCOMPARE(f.ui().stackedWidgetCh2->currentIndex(), 4);
        QCOMPARE(gaugeOf(f.ui().stackedWidgetCh2), picture(581));
        // The clamped step is not stored: ZoomCh1 in the settings still reads the 0 the opener
        // left.
        QCOMPARE(f.w->settings()->getInt("Phase", "ZoomCh1", -1), 0);
        // Out-of-range values passed straight to setDeviceStatus clamp the same way: negatives go
        // to 0 and 255 goes to 9.
        f.w->setDeviceStatus(-4, -1, 255);
        QCOMPARE(f.w->rangeValue(), 0);
        QCOMPARE(f.w->zoomStep(1), 0);
        QCOMPARE(f.w->zoomStep(2), 9);
    }

    void settingsShowTheUnitAndChannelKeys_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::newRow("Mic in") << 0 << 0 << "dB SPL";
        QTest::newRow("Line in, Volt") << 1 << 3 << "Volt";
    }
    void settingsShowTheUnitAndChannelKeys() {
        QFETCH(int, input);
        QFETCH(int, unit);
        QFETCH(QString, name);
        PhaseOpening o;
        o.settings[0] = input;
        o.settings[1] = unit;
        PhaseFixture f(o);
        QCOMPARE(f.ui().labelCh1Unit->text(), name);
        QCOMPARE(f.ui().labelCh2Unit->text(), name);
        // The top bar's channel keys show entries 1 and 3 of the icon list for the chosen input
        // source.
        const QString* icons = input == 0 ? micChannelIcons : lineChannelIcons;
        QVERIFY(iconShows(f.topBar.ch1, icons[1]));
        QVERIFY(iconShows(f.topBar.ch2, icons[3]));
        // Values outside their lists keep what is shown.
        f.w->setDeviceSettings(5, 9, 0);
        QCOMPARE(f.w->inputSourceValue(), input);
        QCOMPARE(f.ui().labelCh1Unit->text(), name);
    }

    // ---- the setup dialog ----

    void setupOkSendsItsChoices_data() {
        // sent is the payload expected with command 6, 6, built by le32 from the input, unit and
        // response-time values in that order.
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("resTime");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("Line in, Volt, 35 ms") << 1 << "Volt" << 0 << le32({1, 3, 0});
        QTest::newRow("Mic in, 125 ms") << 0 << "dB SPL" << 1 << le32({0, 0, 1});
    }
    void setupOkSendsItsChoices() {
        QFETCH(int, input);
        QFETCH(QString, unit);
        QFETCH(int, resTime);
        QFETCH(QByteArray, sent);
        PhaseOpening o;
        // Range 3 is kept under Line in but is clamped to 2 once the dialog picks Mic in, as the
        // range check after the tick shows.
        o.status[0] = 3; // Line in's last range
        PhaseFixture f(o);
        ovkFormPhaseSetup* d = f.setup();
        // The defaults: Line in, dBu, 125 ms(F).
        f.ui().pushButtonSet->click();
        QVERIFY(d->isVisible());
        // The plot stops while the dialog is up and becomes active again on the tick that sends.
        QVERIFY(!f.plot()->isActive());
        QCOMPARE(d->comboBoxInputSource->currentText(), QStringLiteral("Line in"));
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBu"));
        QCOMPARE(d->comboBoxResTime->currentText(), QStringLiteral("125 ms(F)"));
        d->comboBoxInputSource->setCurrentIndex(input);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the handler that refills the unit list.
        emit d->comboBoxInputSource->activated(input);
        // Line in's list has three entries, yet Volt is saved as 3, so the entry is found by its
        // text rather than by the saved number.
        d->comboBoxUnit->setCurrentIndex(d->comboBoxUnit->findText(unit));
        d->comboBoxResTime->setCurrentIndex(resTime);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        // The dialog saved at its Ok; the window sends at its next tick.
        QCOMPARE(f.fileKey("Setup", "InputSource"), input);
        QCOMPARE(f.fileKey("Setup", "Unit"), input == 0 ? 0 : 3);
        QCOMPARE(f.fileKey("Setup", "ResTime"), resTime);
        // Ok writes the file at once, but nothing is sent until the window's next tick.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(6, 6, sent)}));
        QVERIFY(f.plot()->isActive());
        QCOMPARE(f.ui().labelCh1Unit->text(), unit);
        QCOMPARE(f.w->rangeValue(), input == 0 ? 2 : 3);
        // A second tick sends nothing: the choices go out once per Ok.
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
    }

    void setupEndedWithoutOkSendsAndWritesNothing_data() {
        QTest::addColumn<bool>("okBefore"); // an Ok in an earlier showing
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false << false;
        QTest::newRow("Escape") << false << true;
        // Checks that an accepted earlier showing is not carried into a later showing that ends
        // with Escape.
        QTest::newRow("Escape after an earlier Ok") << true << true;
    }
    void setupEndedWithoutOkSendsAndWritesNothing() {
        QFETCH(bool, okBefore);
        QFETCH(bool, escape);
        PhaseFixture f;
        ovkFormPhaseSetup* d = f.setup();
        if (okBefore) {
            f.ui().pushButtonSet->click();
            QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
            f.tick();
            f.probe.take();
        }
        // Taken after any earlier Ok was saved, so only this showing could make the file differ.
        const QByteArray before = f.fileBytes();
        f.ui().pushButtonSet->click();
        // A change that must be neither saved nor sent, since this showing ends without Ok.
        d->comboBoxResTime->setCurrentIndex(3);
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QVERIFY(!d->isAccepted());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        QCOMPARE(f.fileBytes(), before);
        QVERIFY(f.plot()->isActive());
    }

    void setupUnitListFollowsTheInput() {
        PhaseFixture f;
        ovkFormPhaseSetup* d = f.setup();
        f.ui().pushButtonSet->click();
        d->comboBoxInputSource->setCurrentIndex(0);
        emit d->comboBoxInputSource->activated(0);
        // Mic in leaves one unit; Line in brings back three, with dBu selected.
        QCOMPARE(d->comboBoxUnit->count(), 1);
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dB SPL"));
        d->comboBoxInputSource->setCurrentIndex(1);
        emit d->comboBoxInputSource->activated(1);
        QCOMPARE(d->comboBoxUnit->count(), 3);
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBu"));
        QCOMPARE(d->labelSetup->text(), QStringLiteral("PHASE SETUP"));
        QCOMPARE(d->labelResTime->text(), QStringLiteral("Response Time"));
        QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
    }

    // ---- the generator panel ----

    void generatorPanelOkSendsItsValuesOnTheNextTick() {
        PhaseFixture f;
        f.ui().pushButtonSG->click();
        ovkFormSG* panel = f.w->generatorPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(!f.plot()->isActive());
        f.probe.take();
        // The panel's values are read before Ok, and command 6, 41 must carry exactly their bytes.
        const SgSettings chosen = panel->currentSettings();
        QTest::mouseClick(panel->pushButtonOk, Qt::LeftButton);
        // As with the setup dialog, the panel's values go out on the tick after Ok.
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(6, 41, chosen.toBytes())}));
        QVERIFY(f.plot()->isActive());
    }

    void generatorPanelEscapeSendsNothing() {
        PhaseFixture f;
        f.ui().pushButtonSG->click();
        f.probe.take();
        QTest::keyClick(f.w->generatorPanel(), Qt::Key_Escape);
        QVERIFY(!f.w->generatorPanel()->isVisible());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        QVERIFY(f.plot()->isActive());
    }

    // ---- clip indicator ----

    // The plot's clip state after each state the main window passes.
    void clipIndicator_data() {
        // While running, states 1 to 3 show as given and 4 clears. While holding, 1 to 3 are
        // ignored. An unknown state such as 7 leaves the previous one in place.
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<int>>("plot");
        QTest::newRow("running: 3, 3 again, 0, 3")
            << true << QList<int>{3, 3, 0, 3} << QList<int>{3, 3, 0, 3};
        QTest::newRow("holding: 1 to 3 are ignored") << false << QList<int>{1, 2, 3} << QList<int>{0, 0, 0};
        QTest::newRow("holding: 4 clears once") << false << QList<int>{4, 4} << QList<int>{0, 0};
        QTest::newRow("running: 2, then 4 clears") << true << QList<int>{2, 4} << QList<int>{2, 0};
        QTest::newRow("running: 7 shows nothing") << true << QList<int>{1, 7} << QList<int>{1, 1};
    }
    void clipIndicator() {
        QFETCH(bool, running);
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, plot);
        PhaseFixture f;
        if (running) f.ui().pushButtonOp->click();
        QList<int> seen;
        for (int s : states) {
            f.w->setClipIndicator(s);
            // The plot's state is read after each call, so a row lists one value per state passed.
            seen << f.plot()->clipState();
        }
        QCOMPARE(seen, plot);
    }

    void clipStateThreeShowsBothIndicators() {
        PhaseFixture f;
        f.ui().pushButtonOp->click();
        f.w->setClipIndicator(3);
        QVERIFY(f.plot()->clipPopup(1)->isVisible());
        QVERIFY(f.plot()->clipPopup(2)->isVisible());
        // These are the same places phaseClipPlaces gives for the plot's rectangle in the plot
        // tests.
        QCOMPARE(f.plot()->clipPopup(1)->pos(), QPoint(39, 30));
        QCOMPARE(f.plot()->clipPopup(2)->pos(), QPoint(39, 141));
    }

    // ---- readouts and points ----

    // The labels start as "- - -"; a text that arrives before the first tick stays.
    void readoutTextsAreNeverWipedByTheRefresh() {
        PhaseFixture f;
        for (QLabel* l : {f.ui().labelCh1dB, f.ui().labelCh2dB, f.ui().labelCh1Freq, f.ui().labelCh2Freq})
            QCOMPARE(l->text(), QStringLiteral("- - -"));
        QCOMPARE(f.ui().lineEditPhase->text(), QStringLiteral("- - -"));
        f.w->setCh1dBText(QStringLiteral("-10.0"));
        f.w->setCh2FreqText(QStringLiteral("2.00k"));
        f.w->setPhaseText(QStringLiteral("45.0"));
        f.tick();
        // A second tick shows that later refreshes do not bring the placeholder back either.
        f.tick();
        QCOMPARE(f.ui().labelCh1dB->text(), QStringLiteral("-10.0"));
        QCOMPARE(f.ui().labelCh2Freq->text(), QStringLiteral("2.00k"));
        QCOMPARE(f.ui().lineEditPhase->text(), QStringLiteral("45.0"));
        QCOMPARE(f.ui().labelCh2dB->text(), QStringLiteral("- - -"));
    }

    // What the instrument sends is shown as it stands, never read as markup.
    void readoutTextsArePlain() {
        PhaseFixture f;
        const QString markup = QStringLiteral("<b>9</b>");
        f.w->setCh1dBText(markup);
        f.w->setCh2FreqText(markup);
        // PlainText keeps "<b>9</b>" displayed as typed, tags included.
        QCOMPARE(f.ui().labelCh1dB->textFormat(), Qt::PlainText);
        QCOMPARE(f.ui().labelCh2Freq->textFormat(), Qt::PlainText);
        QCOMPARE(f.ui().labelCh1dB->text(), markup);
    }

    void pointsReachThePlot() {
        PhaseFixture f;
        QCOMPARE(f.plot()->pointCount(), 0);
        // The pairs F6, 0A and 80, 7F land at (120, 124) and (238, 241), the same pixels the plot
        // table gives. The second lies outside the 226-pixel square, yet it is kept.
        const char bytes[6] = {char(0xF6), 0x0A, char(0x80), 0x7F, 0, 0};
        f.w->setPlotData(bytes, 6);
        QCOMPARE(f.plot()->pointCount(), 3);
        QCOMPARE(f.plot()->point(0), QPoint(120, 124));
        QCOMPARE(f.plot()->point(1), QPoint(238, 241));
        // The window passes the length through: with 5 bytes, the odd byte is dropped and 2 points
        // remain.
        f.w->setPlotData(bytes, 5);
        QCOMPARE(f.plot()->pointCount(), 2);
        f.w->setPlotData(nullptr, 0);
        QCOMPARE(f.plot()->pointCount(), 0);
    }

    // ---- entering and leaving ----

    void enteringShowsTheScreenAtRest() {
        PhaseFixture f;
        QVERIFY(shows(f.ui().widgetChanel, "1001.bmp"));
        QVERIFY(shows(f.ui().pushButtonCh1Up, "627.bmp"));
        QVERIFY(shows(f.ui().pushButtonCh2Down, "626.bmp"));
        QVERIFY(shows(f.ui().pushButtonRangeUp, "006.bmp"));
        QVERIFY(shows(f.ui().pushButtonMute, "022.bmp")); // the generator Off
        QVERIFY(shows(f.ui().pushButtonOp, "012.bmp"));
        // The screen enters holding, with the plot active, the timer on and both channels enabled.
        QVERIFY(!f.w->isRunning());
        QVERIFY(f.plot()->isActive());
        QVERIFY(f.w->isTimerActive());
        QCOMPARE(f.w->isChannelEnabled(1), 1);
        QCOMPARE(f.w->isChannelEnabled(2), 1);
        // The next tick paints the plot's host black once.
        QVERIFY(f.w->isBackgroundPending());
        f.tick();
        QVERIFY(!f.w->isBackgroundPending());
        // That tick paints the plot's host black and clears the pending flag.
        QCOMPARE(f.ui().widgetChanel1->palette().color(QPalette::Window), QColor(Qt::black));
        f.ui().pushButtonOp->click();
        QVERIFY(shows(f.ui().pushButtonOp, "013.bmp"));
        // The channel keys of the main window change nothing here.
        f.w->toggleCh1();
        QCOMPARE(f.w->isChannelEnabled(1), 1);
        // Deactivating stops both the plot and the timer.
        f.w->setActive(false);
        QVERIFY(!f.plot()->isActive());
        QVERIFY(!f.w->isTimerActive());
    }

    // Return at the top level: the range, both channel flags, the generator Off and the zoom
    // steps the keys set reach the file in one save; the plot's readouts become absent.
    void leavingWritesItsKeysInOneSave() {
        PhaseOpening o;
        // Starts from range 1, so one Down makes the LineRange line read 2.
        o.status[0] = 1;
        PhaseFixture f(o);
        const QList<QByteArray> before = f.fileBytes().split('\n');
        f.ui().pushButtonOp->click();
        f.ui().pushButtonCh1Up->click();
        f.ui().pushButtonCh1Up->click();
        f.ui().pushButtonCh2Up->click();
        f.ui().pushButtonRangeDown->click(); // range 2
        f.ui().pushButtonMute->click();      // On, in memory only
        // Every key change so far is held in memory only; the file is still as opened.
        QCOMPARE(f.fileBytes().split('\n'), before);
        SaveCounter saves(f.dir.path() + QStringLiteral("/Param"), QStringLiteral("Phase_Setup.ini"));
        // The counter must be ready before leaving, so the count read afterwards covers the whole
        // of leaveScreen.
        QVERIFY(saves.ready());

        f.w->leaveScreen();

        // Exactly one save carries everything leaving writes.
        QCOMPARE(saves.saves(), 1);
        const QList<QByteArray> after = f.fileBytes().split('\n');
        QCOMPARE(after.size(), before.size());
        QList<QByteArray> changed;
        for (int i = 0; i < after.size(); ++i) {
            // Line by line, the key before '=' must match, so the save keeps the file's key order
            // and neither adds nor drops keys.
            QCOMPARE(after[i].left(after[i].indexOf('=')), before[i].left(before[i].indexOf('=')));
            if (after[i] != before[i]) changed << after[i];
        }
        // Only these three lines change: range 2 from one Down, ZoomCh1 2 from two Ups, and
        // ZoomCh2 1 from one Up. The generator turned On by Mute is not written.
        QCOMPARE(changed, (QList<QByteArray>{"LineRange=2", "ZoomCh1=2", "ZoomCh2=1"}));
        QCOMPARE(f.fileKey("Phase", "Ch1Enable"), 1);
        QCOMPARE(f.fileKey("Phase", "Ch2Enable"), 1);
        // The channel flags and SG Status are read back with the values they already had, which is
        // why they are not among the changed lines.
        QCOMPARE(f.fileKey("SG", "Status"), 1);
        QVERIFY(!f.w->isRunning());
        // Leaving stops the screen and turns the generator off, whatever Mute did.
        QVERIFY(!f.w->isSGOn());
        // 255 is the absent phase readout, as in the plot tests.
        QCOMPARE(f.plot()->phaseReadout(), 255);
        // The last notice of kind 0 carries the stopped run state and the generator status that
        // was written.
        const WindowCallbackData* last = Notices::lastOfKind(0);
        QVERIFY(last != nullptr);
        QCOMPARE(last->runState, 0);
        QCOMPARE(last->sgStatus, 1);
    }

    // The dialogs and the strip go before the settings store they hold.
    void closingWithDialogsOpenFreesThemFirst() {
        // The fixture is handed over with new. Each of the three entries tells whether the
        // settings store still stood when one of its holders was freed.
        QCOMPARE(storeStoodAsHoldersWent(new PhaseFixture), (QList<bool>{true, true, true}));
    }
};

// Creates the QApplication and runs each private slot above.
QTEST_MAIN(TstPhaseWindow)
#include "tst_phasewindow.moc"
