// The Leq window as the main window drives it: the readouts that name the selected bar over
// several ticks, the values the opener hands it (and those it keeps), every key's command, the
// shared range keys, the channel layouts with their regions, the clip rule, the setup road
// with Ok, Close and Escape, the generator strip, and what Return writes.

#include "leqwindowfixture.h"

#include "generator/ovkformsg.h"
#include "screens/common/generatorstrip.h"
#include "screens/leq/ovkformleqsetup.h"
#include "widgets/formclip.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>

#include <limits>

namespace {

qint64 pictureOf(QWidget* w) {
    return w->palette().brush(w->backgroundRole()).texture().cacheKey();
}
qint64 picture(const char* name) {
    return QPixmap(imagePath(QString::fromLatin1(name))).cacheKey();
}

QStringList keyTexts(const Ui_FormLeq& ui, int channel) {
    const QPushButton* keys1[] = {ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3,
                                  ui.pushButtonCh1Grid4, ui.pushButtonCh1YMin};
    const QPushButton* keys2[] = {ui.pushButtonCh2YMax, ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3,
                                  ui.pushButtonCh2Grid4, ui.pushButtonCh2YMin};
    QStringList out;
    for (const QPushButton* k : channel == 1 ? keys1 : keys2)
        out << k->text();
    return out;
}

QString readouts(const Ui_FormLeq& ui) {
    return QStringList{ui.labelCh1dB->text(), ui.labelCh1Freq->text(), ui.labelCh2dB->text(),
                       ui.labelCh2Freq->text()}
        .join(QLatin1Char('|'));
}

} // namespace

class TstLeqWindow : public QObject {
    Q_OBJECT

  private slots:
    // The first tick names bar 5 on both channels; an inactive graph reads "- - -".
    void firstTickShowsTheOneKilohertzBar() {
        LeqFixture f;
        f.tick();
        QCOMPARE(readouts(f.ui()), QStringLiteral("- - -|1KHz|- - -|1KHz"));
        f.bars(1, 60);
        f.bars(2, 0);
        f.tick();
        QCOMPARE(readouts(f.ui()), QStringLiteral("65.0|1KHz|5.0|1KHz"));
        QCOMPARE(f.w->selectedBar(1), 5);
        f.w->setActive(false);
        f.tick();
        QCOMPARE(readouts(f.ui()), QStringLiteral("- - -|1KHz|- - -|1KHz"));
    }

    // The user picks bar 3; over several ticks the bars, the maxima and the elapsed time of the
    // readout packet arrive: level, band and "Max:" all name bar 3 (the whole packet road is in
    // the dispatch tests).
    void readoutsNameTheSelectedBarOverSeveralTicks() {
        LeqFixture f;
        f.tick();
        QTest::mouseClick(f.graph(1), Qt::LeftButton, {}, QPoint(100, 60));
        for (int t = 0; t < 4; ++t) {
            f.bars(1, 70 + t);
            f.maxima(1, 90 + t);
            f.w->setElapsedTText(QStringLiteral("00:00:0%1").arg(t));
            f.tick();
            QCOMPARE(f.ui().labelCh1dB->text(), QString::number(73 + t) + QStringLiteral(".0"));
            QCOMPARE(f.ui().labelCh1Freq->text(), QStringLiteral("250Hz"));
            QCOMPARE(f.graph(1)->maxLabel()->text(), QStringLiteral("<font color=yellow>%1.0").arg(93 + t));
            QCOMPARE(f.w->selectedBar(1), 3);
        }
        QCOMPARE(f.ui().labelElapsedT->text(), QStringLiteral("00:00:03"));
        // Channel 2 keeps its own bar.
        QCOMPARE(f.ui().labelCh2Freq->text(), QStringLiteral("1KHz"));
    }

    // Levels that are not numbers count as none: height 0 and "- - -".
    void levelsThatAreNoNumbersShowNone() {
        LeqFixture f;
        std::array<double, kLeqBars> v = levels(80);
        v[5] = std::numeric_limits<double>::quiet_NaN();
        f.w->setBarValues(0, v.data());
        f.w->setMaxValues(0, v.data());
        f.tick();
        QCOMPARE(f.ui().labelCh1dB->text(), QStringLiteral("- - -"));
        QCOMPARE(f.graph(1)->barLine(5).y1, f.graph(1)->barLine(5).y2);
        QCOMPARE(f.graph(1)->maxLabel()->text(), QStringLiteral("<font color=yellow>- - -"));
        // A channel index outside 0..1 is no channel: neither graph takes its bars or maxima.
        auto drawn = [&f] {
            QStringList out;
            for (int channel : {1, 2}) {
                for (int bar = 0; bar < kLeqBars; ++bar)
                    out << QString::number(f.graph(channel)->barLine(bar).y1);
                out << f.graph(channel)->maxLabel()->text();
            }
            return out;
        };
        const QStringList before = drawn();
        const std::array<double, kLeqBars> other = levels(110);
        for (int channel : {2, -1}) {
            f.w->setBarValues(channel, other.data());
            f.w->setMaxValues(channel, other.data());
        }
        QCOMPARE(drawn(), before);
    }

    // What the opener hands over; values outside the window's tables keep its own.
    void openerValues_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("weighting");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("weightingText");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("rangeKept");
        QTest::newRow("in range") << 48 << 3 << 0 << "C-Wtd"
                                  << "48:05:00" << 0;
        QTest::newRow("weighting 4 keeps A") << 1 << 4 << 8 << "A-Wtd"
                                             << "01:05:00" << 8;
        QTest::newRow("range 9 keeps 7") << 2 << 0 << 9 << "Flat"
                                         << "02:05:00" << 7;
        // The duration indexes no table: shown as reported, "%02d" of each field.
        QTest::newRow("hour 49 is shown as reported") << 49 << 2 << -1 << "B-Wtd"
                                                      << "49:05:00" << 7;
    }
    void openerValues() {
        QFETCH(int, hour);
        QFETCH(int, weighting);
        QFETCH(int, range);
        QFETCH(QString, weightingText);
        QFETCH(QString, duration);
        QFETCH(int, rangeKept);
        LeqFixture f; // weighting 1, 00:05:00, range 7
        f.w->setDeviceSettings(hour, 5, 0, weighting);
        f.w->setDeviceStatus(range, true, true);
        QCOMPARE(f.ui().labelCh1Weighting->text(), weightingText);
        QCOMPARE(f.ui().labelCh2Weighting->text(), weightingText);
        QCOMPARE(f.ui().labelDurationT->text(), duration);
        QCOMPARE(f.w->rangeIndex(), rangeKept);
        QCOMPARE(keyTexts(f.ui(), 1), keyTexts(f.ui(), 2));
        QCOMPARE(f.ui().pushButtonCh1YMax->text(), QString::number(120 - 5 * rangeKept));
        QCOMPARE(f.graph(1)->scale().top, 130.0 - 5 * rangeKept);
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("dB SPL"));
    }

    // An opening without Leq reports: the window's own start values, graphs and keys agreeing.
    void openingWithoutReportsKeepsTheStartValues() {
        LeqOpenerState s;
        s.settingsReceived = false;
        s.statusReceived = false;
        LeqFixture f(s);
        QCOMPARE(f.w->rangeIndex(), 7);
        QCOMPARE(keyTexts(f.ui(), 1), (QStringList{"85", "75", "65", "55", "45"}));
        QCOMPARE(f.graph(2)->scale().top, 95.0);
        QCOMPARE(f.ui().labelCh1Weighting->text(), QStringLiteral("Flat"));
        QCOMPARE(f.ui().labelDurationT->text(), QStringLiteral("00:00:00"));
        QCOMPARE(f.ui().labelXGrid1->text(), QStringLiteral("31.5"));
        QCOMPARE(f.ui().labelXGrid11->text(), QStringLiteral("  A "));
        QCOMPARE(f.ui().labelXGrid11->x(), 319);
        QVERIFY(f.ui().labelXGrid12->isHidden());
    }

    // Each key sends its command, also where the window's own value cannot move.
    void keysSendTheirCommands_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<int>("region");
        QTest::newRow("Op") << "pushButtonOp" << QList<Cmd>{cmd(9, 3)} << 6;
        QTest::newRow("Mute") << "pushButtonMute" << QList<Cmd>{cmd(9, 8)} << 6;
        QTest::newRow("channel-1 Y max") << "pushButtonCh1YMax" << QList<Cmd>{cmd(9, 10)} << 2;
        QTest::newRow("channel-1 label as Y max") << "pushButtonCh1YLabel" << QList<Cmd>{cmd(9, 10)} << 2;
        QTest::newRow("channel-1 Y min") << "pushButtonCh1YMin" << QList<Cmd>{cmd(9, 11)} << 2;
        QTest::newRow("channel-1 unit as Y min") << "pushButtonCh1YUnit" << QList<Cmd>{cmd(9, 11)} << 2;
        QTest::newRow("channel-2 Y max") << "pushButtonCh2YMax" << QList<Cmd>{cmd(9, 12)} << 2;
        QTest::newRow("channel-2 label as Y max") << "pushButtonCh2YLabel" << QList<Cmd>{cmd(9, 12)} << 2;
        QTest::newRow("channel-2 Y min") << "pushButtonCh2YMin" << QList<Cmd>{cmd(9, 13)} << 2;
        QTest::newRow("channel-2 unit as Y min") << "pushButtonCh2YUnit" << QList<Cmd>{cmd(9, 13)} << 2;
        QTest::newRow("a grid key only reports its region") << "pushButtonCh2Grid3" << QList<Cmd>{} << 2;
        QTest::newRow("level up") << "pushButtonSGdBUp" << QList<Cmd>{cmd(9, 36)} << 7;
        QTest::newRow("level down") << "pushButtonSGdBDown" << QList<Cmd>{cmd(9, 37)} << 7;
        QTest::newRow("frequency up") << "pushButtonSGFreqUp" << QList<Cmd>{cmd(9, 38)} << 7;
        QTest::newRow("frequency down") << "pushButtonSGFreqDown" << QList<Cmd>{cmd(9, 39)} << 7;
    }
    void keysSendTheirCommands() {
        QFETCH(QString, key);
        QFETCH(QList<Cmd>, sent);
        QFETCH(int, region);
        LeqFixture f;
        QPushButton* button = f.key(key.toLatin1().constData());
        QVERIFY(button != nullptr);
        button->click();
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QVERIFY(LeqNotices::regions().contains(region));
    }

    void opKeyShowsTheRunState() {
        LeqFixture f;
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
        f.ui().pushButtonOp->click();
        QVERIFY(f.w->isRunning());
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("013.bmp"));
        QCOMPARE(LeqNotices::list.first().kind, 0);
        QCOMPARE(LeqNotices::list.first().runState, 1);
        // The instrument's packet 15 stops it without a command.
        f.w->setRunning(false);
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(9, 3)}));
    }

    // One range for both channels, kept within 0..8; the command goes out at the ends too.
    void rangeKeysMoveTheSharedScale() {
        LeqFixture f;
        f.ui().pushButtonCh1YMax->click();
        f.ui().pushButtonCh2YMax->click();
        QCOMPARE(f.w->rangeIndex(), 5);
        QCOMPARE(keyTexts(f.ui(), 1), (QStringList{"95", "85", "75", "65", "55"}));
        QCOMPARE(keyTexts(f.ui(), 2), keyTexts(f.ui(), 1));
        QCOMPARE(f.graph(1)->scale().top, 105.0);
        QCOMPARE(f.graph(2)->scale().top, 105.0);
        for (int i = 0; i < 6; ++i)
            f.ui().pushButtonCh1YMax->click();
        QCOMPARE(f.w->rangeIndex(), 0);
        QCOMPARE(keyTexts(f.ui(), 1), (QStringList{"120", "110", "100", "90", "80"}));
        for (int i = 0; i < 9; ++i)
            f.ui().pushButtonCh2YMin->click();
        QCOMPARE(f.w->rangeIndex(), 8);
        QCOMPARE(keyTexts(f.ui(), 2), (QStringList{"80", "70", "60", "50", "40"}));
        QList<Cmd> expected{cmd(9, 10), cmd(9, 12)};
        for (int i = 0; i < 6; ++i)
            expected << cmd(9, 10);
        for (int i = 0; i < 9; ++i)
            expected << cmd(9, 13);
        QCOMPARE(commandsOf(f.probe.take()), expected);
    }

    // Ch2 off: channel 1 alone and tall; Ch1 off too: both areas empty, no graph active; Ch1
    // on again: channel 1 alone. The regions follow each layout.
    void channelKeysLayTheScreenOut() {
        LeqFixture f;
        QCOMPARE(f.graph(1)->height(), 116);
        QCOMPARE(f.ui().pushButtonCh1YUnit->y(), 104);
        QCOMPARE(LeqFixture::rect(3), (QList<int>{25, 20, 326, 128}));
        QCOMPARE(LeqFixture::rect(4), (QList<int>{25, 148, 326, 123}));

        f.w->toggleCh2();
        QCOMPARE(f.graph(1)->height(), 228);
        QCOMPARE(f.graph(1)->plotHeight(), 228);
        QVERIFY(f.graph(1)->gridRows() == kLeqRowsAlone);
        QCOMPARE(f.ui().pushButtonCh1YUnit->y(), 198);
        QCOMPARE(f.ui().pushButtonCh1YMax->y(), 33);
        QCOMPARE(f.ui().frameRegion1->geometry(), QRect(0, 0, 350, 232));
        QCOMPARE(f.ui().framex->y(), 232);
        QVERIFY(!f.ui().frameRegion2->isVisible());
        QVERIFY(!f.graph(2)->isActive());
        QCOMPARE(LeqFixture::rect(3), (QList<int>{25, 20, 326, 251}));
        QCOMPARE(LeqFixture::rect(4), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(LeqNotices::regions(), QList<int>{5});

        f.w->toggleCh1();
        QVERIFY(!f.w->isChannelEnabled(1) && !f.w->isChannelEnabled(2));
        QVERIFY(f.ui().frameRegion1->isVisible() && f.ui().frameRegion2->isVisible());
        QVERIFY(f.ui().widgetCh1->isVisible() && f.ui().widgetCh2->isVisible());
        QCOMPARE(f.graph(1)->height(), 116);
        QVERIFY(!f.graph(1)->isActive() && !f.graph(2)->isActive());
        QCOMPARE(LeqFixture::rect(4), (QList<int>{25, 148, 326, 123}));

        f.w->toggleCh1();
        QCOMPARE(f.graph(1)->height(), 228);
        QVERIFY(f.graph(1)->isActive());
        QVERIFY(!f.ui().frameRegion2->isVisible());
        QVERIFY(f.ui().frameRegion1->isVisible());
    }

    // The mend of the entry layout: channel 2 reported alone after it was hidden shows its area.
    void enteringWithChannelTwoAloneShowsItsArea() {
        LeqFixture f;
        f.w->toggleCh2();
        f.leave();
        LeqOpenerState s;
        s.ch1 = false;
        s.ch2 = true;
        f.open(s);
        QVERIFY(f.ui().frameRegion2->isVisible());
        QVERIFY(f.ui().widgetCh2->isVisible());
        QVERIFY(f.ui().frameCh2Y->isVisible());
        QVERIFY(f.graph(2)->isVisible());
        QCOMPARE(f.graph(2)->height(), 228);
        QCOMPARE(f.ui().frameRegion2->geometry(), QRect(0, 0, 350, 232));
        QVERIFY(!f.ui().frameRegion1->isVisible());
        QCOMPARE(LeqFixture::rect(4), (QList<int>{25, 20, 326, 251}));
        QCOMPARE(LeqFixture::rect(3), (QList<int>{0, 0, 0, 0}));
    }

    // Clip reports act while running (4 always); the same state twice acts once.
    void clipIndicatorRule_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("clip1");
        QTest::addColumn<int>("clip2");
        QTest::newRow("stopped: 1 changes nothing") << false << QList<int>{1} << 0 << 0;
        QTest::newRow("running: 1") << true << QList<int>{1} << 1 << 0;
        QTest::newRow("running: 2") << true << QList<int>{2} << 0 << 2;
        QTest::newRow("running: 3") << true << QList<int>{3} << 1 << 2;
        QTest::newRow("running: 3 then 4 clears") << true << QList<int>{3, 4} << 0 << 0;
        QTest::newRow("stopped: 4 clears") << false << QList<int>{4} << 0 << 0;
        QTest::newRow("running: 5 changes no graph") << true << QList<int>{3, 5} << 1 << 2;
    }
    void clipIndicatorRule() {
        QFETCH(bool, running);
        QFETCH(QList<int>, states);
        QFETCH(int, clip1);
        QFETCH(int, clip2);
        LeqFixture f;
        f.w->setRunning(running);
        for (int s : states)
            f.w->setClipIndicator(s);
        QCOMPARE(f.graph(1)->clipState(), clip1);
        QCOMPARE(f.graph(2)->clipState(), clip2);
    }
    void clipSameStateTwiceActsOnce() {
        LeqFixture f;
        f.w->setRunning(true);
        f.w->setClipIndicator(1);
        QVERIFY(f.graph(1)->clipIndicator()->isVisible());
        f.graph(1)->setClipIndicator(0); // as if another report had been shown in between
        f.w->setClipIndicator(1);
        QCOMPARE(f.graph(1)->clipState(), 0);
        QCOMPARE(f.w->clipState(), 1);
    }

    // Set, Ok: (9, 6) with {weighting, hour, minute, second} at the next tick; the screen and
    // "[Setup]" follow. The graphs are inactive while the dialog is up.
    void setupOkSendsTheFourValues() {
        LeqFixture f; // A weighting, 00:05:00
        f.ui().pushButtonSet->click();
        ovkFormLeqSetup* d = f.w->setupDialogView();
        QVERIFY(d->isVisible());
        QVERIFY(f.w->isAnyDialogVisible());
        QVERIFY(!f.graph(1)->isActive());
        QCOMPARE(d->lineEditDurationTime->text(), QStringLiteral("00:05:00"));
        QCOMPARE(d->comboBoxWeighting->currentIndex(), 1);
        QTest::mouseClick(d->pushButtonHourUp, Qt::LeftButton);
        QTest::mouseClick(d->pushButtonSecondDown, Qt::LeftButton);
        d->comboBoxWeighting->setCurrentIndex(3);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(9, 6, le32({3, 1, 5, 59}))}));
        QCOMPARE(f.ui().labelDurationT->text(), QStringLiteral("01:05:59"));
        QCOMPARE(f.ui().labelCh1Weighting->text(), QStringLiteral("C-Wtd"));
        QCOMPARE(f.w->durationSeconds(), 3959);
        QVERIFY(f.graph(1)->isActive() && f.graph(2)->isActive());
        IniFile ini("Param/Leq_Setup.ini");
        QCOMPARE(ini.getString("Setup", "Weighting"), QStringLiteral("3"));
        QCOMPARE(ini.getString("Setup", "Duration_Hour"), QStringLiteral("01"));
        QCOMPARE(ini.getString("Setup", "Duration_Minute"), QStringLiteral("05"));
        QCOMPARE(ini.getString("Setup", "Duration_Second"), QStringLiteral("59"));
        // The next tick sends nothing more.
        f.tick();
        QVERIFY(f.probe.take().isEmpty());
    }

    // Close or Escape, also after an earlier Ok: nothing sent, the graphs active again.
    void setupDismissedSendsNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void setupDismissedSendsNothing() {
        QFETCH(bool, escape);
        LeqFixture f;
        ovkFormLeqSetup* d = f.w->setupDialogView();
        f.ui().pushButtonSet->click();
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()).size(), 1);

        f.ui().pushButtonSet->click();
        QTest::mouseClick(d->pushButtonMinuteUp, Qt::LeftButton);
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QVERIFY(!d->isAccepted());
        f.tick();
        QVERIFY(f.probe.take().isEmpty());
        QCOMPARE(f.ui().labelDurationT->text(), QStringLiteral("00:05:00"));
        QVERIFY(f.graph(1)->isActive());
        QVERIFY(!f.w->isSetupPending());
    }

    // The strip as the Leq screen configures it.
    void generatorStrip() {
        LeqFixture f;
        GeneratorStrip* g = f.w->generatorStrip();
        // Sweep: no frequency keys, an empty field 84 wide.
        f.w->setSGState(0, 0, 0, 0, 3);
        QVERIFY(f.ui().pushButtonSGFreqUp->isHidden());
        QCOMPARE(f.ui().lineEditSGFreq->text(), QString());
        QCOMPARE(f.ui().lineEditSGFreq->width(), 84);
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("1 dBu"));
        QCOMPARE(pictureOf(f.ui().pushButtonSG), picture("021.bmp"));
        QCOMPARE(pictureOf(f.ui().pushButtonMute), picture("023.bmp"));

        // Level down at Sine's last level: sent, nothing changes.
        f.w->setSGState(1, 1, 0, 0, 44);
        f.ui().pushButtonSGdBDown->click();
        QCOMPARE(g->level(), 44);
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-40 dBu"));
        f.ui().pushButtonSGdBUp->click();
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-39 dBu"));
        QCOMPARE(f.w->settings()->getInt("SG", "Setup1", -1), 43);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(9, 37), cmd(9, 36)}));

        // Mute twice: back where it started, (9, 8) twice, [SG] Status written each time.
        const int before = g->status();
        f.ui().pushButtonMute->click();
        QCOMPARE(f.w->settings()->getInt("SG", "Status", -1), 1 - before);
        f.ui().pushButtonMute->click();
        QCOMPARE(g->status(), before);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(9, 8), cmd(9, 8)}));

        // The panel's Close sends no (9, 41); its Ok sends the eight values.
        f.ui().pushButtonSG->click();
        QVERIFY(f.w->generatorPanel()->isVisible());
        QVERIFY(!f.graph(1)->isActive());
        f.w->generatorPanel()->reject();
        f.tick();
        QVERIFY(f.graph(1)->isActive());
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(9, 96)}));
        f.ui().pushButtonSG->click();
        QTest::mouseClick(f.w->generatorPanel()->pushButtonOk, Qt::LeftButton);
        f.tick();
        const QList<Cmd> sent = commandsOf(f.probe.take());
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0], cmd(9, 96));
        QCOMPARE(sent[1].code, 41);
        QCOMPARE(sent[1].data.size(), 32);

        // The instrument's reports: 67 mutes without a command, 42 shows its text.
        f.w->setSGOn(true);
        QVERIFY(f.w->isSGOn());
        f.w->setSGOn(false);
        QCOMPARE(pictureOf(f.ui().pushButtonMute), picture("022.bmp"));
        f.w->setSGFreqText(QStringLiteral("2.0 KHz"));
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("2.0 KHz"));
        QVERIFY(f.probe.take().isEmpty());
    }

    // Sine at its last frequency, noise without a filter: sent, the text as the list says.
    void generatorFrequencyKeys() {
        LeqFixture f;
        // The strip takes Sine's frequency from the panel's row, as the instrument's report does.
        f.w->generatorPanel()->setFrequency(1, 0, 60);
        f.w->setSGState(1, 0, 0, 60, 2);
        QCOMPARE(f.w->generatorStrip()->frequency(), 60);
        f.ui().pushButtonSGFreqUp->click();
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("20 KHz"));
        QCOMPARE(f.w->settings()->getInt("SG", "Setup2", -1), 60);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(9, 38)}));
    }

    // Noise without a filter: the key is sent, the field says "Flat" and Setup5 keeps the index.
    void generatorNoiseWithoutFilter() {
        LeqFixture f;
        f.w->setSGState(5, 0, 0, 3, 2);
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("Flat"));
        QVERIFY(f.ui().pushButtonSGFreqUp->isHidden());
        f.w->generatorStrip()->stepFrequency(false); // the key's own step, as a click would
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("Flat"));
        QCOMPARE(f.w->settings()->getInt("SG", "Setup5", -1), 3);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(9, 38)}));
    }

    // The form as built, before the window's own start: texts, sizes, no focus anywhere.
    void formAsBuilt() {
        QWidget window;
        Ui_FormLeq ui;
        ui.setupUi(&window);
        QCOMPARE(window.objectName(), QStringLiteral("FormLeq"));
        QCOMPARE(window.size(), QSize(480, 249));
        QCOMPARE(keyTexts(ui, 1), (QStringList{"120", "110", "100", "90", "80"}));
        QCOMPARE(keyTexts(ui, 2), (QStringList{"120", "110", "100", "90", "80"}));
        QCOMPARE(ui.labelCh1dB->text(), QStringLiteral("1234"));
        QCOMPARE(ui.labelCh1Freq->text(), QStringLiteral("12.34"));
        QCOMPARE(ui.labelElapsedT->text(), QStringLiteral("00:00:00"));
        QCOMPARE(ui.labelDurationT->text(), QStringLiteral("00:00:00"));
        for (QLabel* l : window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^labelXGrid"))))
            QCOMPARE(l->text(), QStringLiteral("1"));
        QCOMPARE(window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^labelXGrid"))).size(), 16);
        for (QWidget* w : window.findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w))
                QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QVERIFY(!ui.lineEditSGFreq->isEnabled() && !ui.lineEditSGdB->isEnabled());
        QVERIFY(ui.pushButtonSGFreqUp->autoRepeat());
        QCOMPARE(ui.pushButtonSGdBDown->autoRepeatInterval(), 200);
        window.show();
        QCOMPARE(ui.widget->width() + 6 + ui.frame_5->width() + 4, 480);
        QCOMPARE(ui.frame_5->x(), 356);
    }

    // Return: [Leq] and [SG] Status = 1 written and the whole file saved; stopped, cleared.
    void returnWritesTheScreenKeys() {
        LeqFixture f;
        f.ui().pushButtonCh1YMin->click();
        f.w->toggleCh1();
        f.w->setRunning(true);
        f.w->setSGOn(true);
        f.bars(2, 80);
        f.leave();
        IniFile ini("Param/Leq_Setup.ini");
        QCOMPARE(ini.getInt("Leq", "MicRange", -1), 8);
        QCOMPARE(ini.getInt("Leq", "Ch1Enable", -1), 0);
        QCOMPARE(ini.getInt("Leq", "Ch2Enable", -1), 1);
        QCOMPARE(ini.getInt("SG", "Status", -1), 1);
        QVERIFY(!f.w->isRunning());
        QVERIFY(!f.w->isSGOn());
        QCOMPARE(f.graph(2)->barValue(0), -256.0);
        QVERIFY(!f.w->refreshTimerRunning());
        QCOMPARE(f.w->goBack(), -1);
    }

    // Entering again: generator Off, stopped, elapsed time "00:00:00" until the next packet 7.
    void enteringStartsOver() {
        LeqFixture f;
        f.w->setElapsedTText(QStringLiteral("<b>01:02:03 and more"));
        QCOMPARE(f.ui().labelElapsedT->text(), QStringLiteral("<b>01:02:0"));
        QCOMPARE(f.ui().labelElapsedT->textFormat(), Qt::PlainText);
        f.w->setRunning(true);
        f.w->setSGOn(true);
        f.leave();
        f.open(LeqOpenerState{});
        QCOMPARE(f.ui().labelElapsedT->text(), QStringLiteral("00:00:00"));
        QVERIFY(!f.w->isRunning());
        QVERIFY(!f.w->isSGOn());
        QVERIFY(f.w->refreshTimerRunning());
        f.tick();
        // The graph areas turn black once per layout.
        QCOMPARE(f.ui().widgetCh1->palette().color(f.ui().widgetCh1->backgroundRole()), QColor(0, 0, 0));
    }

    void reloadSettingsTellsAMissingFile() {
        LeqFixture f;
        QCOMPARE(f.w->reloadSettings(), 1);
        QFile::remove(QStringLiteral("Param/Leq_Setup.ini"));
        QCOMPARE(f.w->reloadSettings(), -1);
    }
};

QTEST_MAIN(TstLeqWindow)
#include "tst_leqwindow.moc"
