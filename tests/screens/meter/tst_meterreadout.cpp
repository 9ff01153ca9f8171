// One channel readout of the level meter: its plain rules as tables (frequency text, RMS
// decimals, range steps), what each value setter shows, its four keys against the fake
// instrument with their header length of 16, and its clip indicator.

#include "../common/linkprobe.h"

#include "screens/meter/metertables.h"
#include "screens/meter/ovkframemeter.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Holds one channel readout on a 324x116 host, placed at (2, 0) and sized 320x112, which is the
// two-channel size used in frameGeometry.
struct ReadoutFixture {
    explicit ReadoutFixture(int channel = 1) {
        host.resize(324, 116);
        frame = new ovkFrameMeter(&host, {}, channel, 2, 0, 320, 112);
        host.show();
        // Discards whatever creating the readout sent, so each test sees only the frames its own
        // steps send.
        probe.take();
    }
    const Ui_FrameMeter& ui() const { return frame->form(); }
    QWidget host;
    ovkFrameMeter* frame = nullptr;
    LinkProbe probe;
};

// The command a readout key is expected to send: group 5, the key's code, one little-endian word
// holding the channel, and header length 16.
Cmd lengthSixteen(int code, int channel) {
    return Cmd{5, code, le32({channel}), 16};
}

} // namespace

class TstMeterReadout : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before any readout is built.
    void initTestCase() { initSharedResources(); }

    // ---- plain rules ----

    void frequencyText_data() {
        QTest::addColumn<double>("hz");
        QTest::addColumn<QString>("text");
        // -256 stands for an absent reading and prints like NaN and infinity; finite values get
        // one decimal and "Hz", so 31.26 becomes 31.3Hz.
        QTest::newRow("absent") << -256.0 << "- - -";
        QTest::newRow("1000") << 1000.0 << "1000.0Hz";
        QTest::newRow("31.26 rounds") << 31.26 << "31.3Hz";
        QTest::newRow("0") << 0.0 << "0.0Hz";
        QTest::newRow("not a number") << std::nan("") << "- - -";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "- - -";
    }
    void frequencyText() {
        QFETCH(double, hz);
        QFETCH(QString, text);
        QCOMPARE(meterFrequencyText(hz), text);
    }

    void decimals_data() {
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("taken"); // with 4 before
        // A count from 0 to 15 is truncated to an integer, so 2.9 gives 2; anything outside that
        // range, and NaN, keeps the previous count of 4.
        QTest::newRow("2.9 truncates") << 2.9 << 2;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("15") << 15.0 << 15;
        QTest::newRow("15.5 is outside") << 15.5 << 4;
        QTest::newRow("-1") << -1.0 << 4;
        QTest::newRow("NaN") << std::nan("") << 4;
        QTest::newRow("1e300") << 1e300 << 4;
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << 4;
    }
    void decimals() {
        QFETCH(double, count);
        QFETCH(int, taken);
        QCOMPARE(meterDecimals(count, 4), taken);
    }

    void rangeStep_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("after");
        // Down raises the range number and up lowers it, within 0 to 3 for Line in (1) and 0 to 2
        // for Mic in (0); when locked the range does not move. For example, range 2 goes down to 3
        // with Line in but stays 2 with Mic in.
        QTest::newRow("down with Line in") << 2 << 1 << true << false << 3;
        QTest::newRow("down at 3 with Line in") << 3 << 1 << true << false << 3;
        QTest::newRow("down at 2 with Mic in") << 2 << 0 << true << false << 2;
        QTest::newRow("up") << 2 << 0 << false << false << 1;
        QTest::newRow("up at 0") << 0 << 1 << false << false << 0;
        QTest::newRow("locked") << 1 << 1 << true << true << 1;
    }
    void rangeStep() {
        QFETCH(int, range);
        QFETCH(int, input);
        QFETCH(bool, down);
        QFETCH(bool, locked);
        QFETCH(int, after);
        QCOMPARE(meterRangeStep(range, input, down, locked), after);
    }

    // ---- values ----

    void startsAsTheFormLeavesIt() {
        // Until a setter runs, the labels keep the form's own texts; "1.00KHz" is not the pattern
        // meterFrequencyText produces.
        ReadoutFixture f;
        QCOMPARE(f.ui().labelFreq->text(), QStringLiteral("1.00KHz"));
        QCOMPARE(f.ui().labelMaxRms->text(), QStringLiteral("- - -"));
        QCOMPARE(f.ui().labelRms->text(), QStringLiteral("20.0"));
        QCOMPARE(f.ui().pushButtondBRangeDown->text(), QStringLiteral("down"));
        QCOMPARE(f.ui().progressBar->value(), 0);
        QVERIFY(!f.frame->isActive());
        QCOMPARE(f.frame->clipPopup()->pos(), QPoint(88, 30));
        QVERIFY(!f.frame->clipPopup()->isVisible());
    }

    void frequencyIsWrittenOnlyWhenItChanges() {
        ReadoutFixture f;
        f.frame->setFreq(-256);
        QCOMPARE(f.ui().labelFreq->text(), QStringLiteral("- - -"));
        // The label is overwritten by hand so the test can see whether the repeated setFreq writes
        // at all; the change check compares against the stored value, not the label text.
        f.ui().labelFreq->setText(QStringLiteral("x"));
        f.frame->setFreq(-256); // the same value again writes nothing
        QCOMPARE(f.ui().labelFreq->text(), QStringLiteral("x"));
        f.frame->setFreq(997.25);
        QCOMPARE(f.ui().labelFreq->text(), QStringLiteral("997.3Hz"));
        // The stored reading keeps 997.25, while the label shows it rounded.
        QCOMPARE(f.frame->frequencyReading(), 997.25);
    }

    void rmsTextAndDecimals() {
        ReadoutFixture f;
        f.frame->setRms("-12.5", 2.9);
        QCOMPARE(f.ui().labelRms->text(), QStringLiteral("-12.5"));
        QCOMPARE(f.frame->decimalsCount(), 2);
        f.ui().labelRms->setText(QStringLiteral("-12.5"));
        f.frame->setRms("-12.5", std::nan("")); // NaN keeps the count
        QCOMPARE(f.frame->decimalsCount(), 2);
        // 1e300 is outside the decimals range, so the count stays at 2, but the text is still
        // written.
        f.frame->setRms("0.775", 1e300);
        QCOMPARE(f.ui().labelRms->text(), QStringLiteral("0.775"));
        QCOMPARE(f.frame->decimalsCount(), 2);
        // These 12 bytes have no terminating NUL; the label shows only the first ten, so at most
        // ten bytes of the text are read.
        const char noNul[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'X', 'Y'};
        f.frame->setRms(noNul, 3);
        QCOMPARE(f.ui().labelRms->text(), QStringLiteral("1234567890"));
        QCOMPARE(f.frame->decimalsCount(), 3);
    }

    void unitNamesTheUnitAndBlanksTheLevel_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::newRow("dB SPL") << 0 << "dB SPL";
        QTest::newRow("dBV") << 2 << "dBV";
        QTest::newRow("Volt") << 3 << "Volt";
    }
    // Changing the unit renames it and blanks the level until the next setRms.
    void unitNamesTheUnitAndBlanksTheLevel() {
        QFETCH(int, unit);
        QFETCH(QString, name);
        ReadoutFixture f;
        f.frame->setRms("-3.0", 1);
        f.frame->setUnit(unit);
        QCOMPARE(f.ui().labelUnit->text(), name);
        QCOMPARE(f.ui().labelRms->text(), QStringLiteral("- - -"));
        f.frame->setRms("-3.0", 1);
        QCOMPARE(f.ui().labelRms->text(), QStringLiteral("-3.0"));
    }

    void unitWithoutANameKeepsTheShownOne() {
        ReadoutFixture f;
        f.frame->setUnit(1);
        f.frame->setRms("4.0", 1);
        // Units 4, -1 and 255 have no name, and each is ignored: the index, the unit name (dBu)
        // and the level all stay as they were.
        for (int unit : {4, -1, 255})
            f.frame->setUnit(unit);
        QCOMPARE(f.frame->unitIndex(), 1);
        QCOMPARE(f.ui().labelUnit->text(), QStringLiteral("dBu"));
        QCOMPARE(f.ui().labelRms->text(), QStringLiteral("4.0"));
    }

    void inputSourceShowsTheUnitKeyForLineIn() {
        ReadoutFixture f;
        f.frame->setFreq(50);
        f.frame->setInputSource(1);
        QVERIFY(!f.ui().pushButtonUnit->isHidden());
        QCOMPARE(f.ui().labelUnit->width(), 70);
        // The stored reading goes absent (-256), but the label is not rewritten, so the shown
        // value stays 50.
        QCOMPARE(f.frame->frequencyReading(), -256.0); // a new input makes the readings absent
        QCOMPARE(f.frame->shownFrequencyValue(), 50.0);
        f.frame->setInputSource(0);
        QVERIFY(f.ui().pushButtonUnit->isHidden());
        QCOMPARE(f.ui().labelUnit->width(), 90);
    }

    void barTakesOnlyItsRange_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("200 fills it") << 200 << 200;
        QTest::newRow("0") << 0 << 0;
        // 200 and 0 are accepted, while 250 and -1 are dropped and leave the earlier 120 on the
        // bar.
        QTest::newRow("250 leaves it") << 250 << 120;
        QTest::newRow("-1 leaves it") << -1 << 120;
    }
    void barTakesOnlyItsRange() {
        QFETCH(int, value);
        QFETCH(int, shown);
        ReadoutFixture f;
        f.frame->setBar(120);
        f.frame->setBar(value);
        QCOMPARE(f.ui().progressBar->value(), shown);
    }

    void rangeKeyTextsAreCutAtTenBytes() {
        ReadoutFixture f;
        const char twenty[21] = "ABCDEFGHIJKLMNOPQRST";
        // The twenty-byte text is cut to its first ten characters.
        f.frame->setRangeButtonTexts(twenty, "+10dB");
        QCOMPARE(f.ui().pushButtondBRangeDown->text(), QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(f.ui().pushButtondBRangeUp->text(), QStringLiteral("+10dB"));
    }

    // ---- keys ----

    // Range Down four times with Line in while running: four commands 68, the range stops at 3.
    void rangeKeysSendAndStepOnlyWhileRunning_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("range");
        QTest::newRow("running, channel 1") << 1 << 0 << 3;
        QTest::newRow("stopped, channel 2") << 2 << 1 << 1;
    }
    void rangeKeysSendAndStepOnlyWhileRunning() {
        QFETCH(int, channel);
        QFETCH(int, locked);
        QFETCH(int, range);
        // Unlocked with Line in from range 1, four downs go 2, 3, 3, 3 and one up goes back to 2;
        // locked, the range stays 1. Either way, every click still sends its command.
        ReadoutFixture f(channel);
        f.frame->setInputSource(1);
        f.frame->setRange(1);
        f.frame->setRangeLocked(locked);
        for (int i = 0; i < 4; ++i)
            f.ui().pushButtondBRangeDown->click();
        const Cmd down = lengthSixteen(68, channel);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{down, down, down, down}));
        QCOMPARE(f.frame->range(), range);
        f.ui().pushButtondBRangeUp->click();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{lengthSixteen(67, channel)});
        QCOMPARE(f.frame->range(), locked ? 1 : 2);
    }

    void maxAndUnitKeys() {
        ReadoutFixture f(2);
        f.frame->setMaxRmsText(QStringLiteral("94.0"));
        f.ui().pushButtonRmsMax->click();
        f.ui().pushButtonUnit->click();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{lengthSixteen(69, 2), lengthSixteen(70, 2)}));
        // The Max key marks the stored maximum absent but leaves the label's text until a new
        // value is set.
        QCOMPARE(f.frame->maxReading(), -256.0);
        QCOMPARE(f.ui().labelMaxRms->text(), QStringLiteral("94.0")); // until the instrument sends
    }

    // The whole datagram: 20 bytes of payload, the length field 16.
    void readoutCommandBytes() {
        ReadoutFixture f(2);
        f.ui().pushButtonUnit->click();
        const QList<SentFrame> frames = f.probe.take();
        QCOMPARE(frames.size(), 1);
        // Drops 5 bytes in front and 1 behind, leaving five little-endian words: 99, group 5, code
        // 70, length 16, channel 2.
        const QByteArray payload = frames[0].raw.mid(5, frames[0].raw.size() - 6);
        QCOMPARE(payload, le32({99, 5, 70, 16, 2}));
    }

    // ---- clip indicator and layout ----

    void clipIndicator() {
        ReadoutFixture f(2);
        f.frame->setClipIndicator(0);
        QVERIFY(!f.frame->clipPopup()->isVisible());
        f.frame->setClipIndicator(2);
        QVERIFY(f.frame->clipPopup()->isVisible());
        // QTRY polls while running the event loop, so the popup can hide itself within 2 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!f.frame->clipPopup()->isVisible(), 2000);
        // paint shows the popup again only when the readout is active and its last clip state was
        // non-zero.
        f.frame->paint(); // inactive: nothing
        QVERIFY(!f.frame->clipPopup()->isVisible());
        f.frame->setActive(true);
        f.frame->paint(); // active with a clip state: shown again
        QVERIFY(f.frame->clipPopup()->isVisible());
    }

    void frameGeometry_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("inner");
        QTest::addColumn<QPoint>("popup");
        // The inner widget drops by y (50) only at a height of 228 or more, so 227 stays at the
        // top; the popup's y follows the height (30, 140, 141). frameRect keeps the requested x
        // and y, while the widget itself sits at (0, 0).
        QTest::newRow("two channels") << 112 << QRect(0, 0, 320, 112) << QPoint(88, 30);
        QTest::newRow("alone") << 228 << QRect(0, 50, 320, 228) << QPoint(88, 141);
        QTest::newRow("227 stays up") << 227 << QRect(0, 0, 320, 227) << QPoint(88, 140);
    }
    void frameGeometry() {
        QFETCH(int, height);
        QFETCH(QRect, inner);
        QFETCH(QPoint, popup);
        ReadoutFixture f;
        f.frame->setFrameGeometry(2, 50, 320, height);
        QCOMPARE(f.frame->geometry(), QRect(0, 0, 320, height));
        QCOMPARE(f.ui().widget->geometry(), inner);
        QCOMPARE(f.frame->clipPopup()->pos(), popup);
        QCOMPARE(f.frame->frameRect(), QRect(2, 50, 320, height));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed for the Q_OBJECT class in this file.
QTEST_MAIN(TstMeterReadout)
#include "tst_meterreadout.moc"
