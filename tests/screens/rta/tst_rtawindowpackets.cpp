// The RTA window's setters, called the way the main window's RTA packet handler calls them:
// what packets 4, 5, 6, 7, 8, 14, 15, 23, 25, 35 and 97 change on the screen.

#include "rtawindowfixture.h"

#include "generator/ovkformsg.h"
#include "generator/sgsettings.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/ovkframertasubsum.h"

#include <QLineEdit>
#include <QStackedWidget>

namespace {

QList<int> ramp(int from) {
    QList<int> out;
    for (int i = 0; i < kRtaBandCount; ++i)
        out << from + i;
    return out;
}

qint64 pictureOf(QWidget* w) {
    return w->palette().brush(w->backgroundRole()).texture().cacheKey();
}
qint64 picture(const char* name) {
    return QPixmap(imagePath(QString::fromLatin1(name))).cacheKey();
}

// 28 four-byte ASCII fields of the instrument's generator record.
QByteArray generatorRecord(std::initializer_list<int> firstFields) {
    QByteArray out;
    int i = 0;
    for (int v : firstFields) {
        out += QByteArray::number(v).leftJustified(4, '\0', true);
        ++i;
    }
    for (; i < SgDeviceSettings::kFields; ++i)
        out += QByteArray("0\0\0\0", 4);
    return out;
}

} // namespace

class TstRtaWindowPackets : public QObject {
    Q_OBJECT

  private slots:
    // Packets 4 and 5: the bars of one channel only, its caption, the peak-hold lines flag.
    void barPacketRebuildsOnlyItsChannel_data() {
        QTest::addColumn<int>("channel");
        QTest::newRow("packet 4, channel 1") << 1;
        QTest::newRow("packet 5, channel 2") << 2;
    }
    void barPacketRebuildsOnlyItsChannel() {
        QFETCH(int, channel);
        RtaFixture f;
        ovkFrameRta* mine = f.w->channelGraph(channel);
        ovkFrameRta* other = f.w->channelGraph(3 - channel);
        QList<int> fields = ramp(10);
        fields[5] = 300; // only the low byte counts: 44
        f.barsPacket(channel, fields, "ABCDEFGHIJKLMNOPQRST", 0);
        QCOMPARE(mine->bar(0).top, mine->plotHeight() - 10);
        QCOMPARE(mine->bar(5).top, mine->plotHeight() - 44);
        QCOMPARE(mine->bar(5).bottom, mine->plotHeight());
        QCOMPARE(other->bar(0).top, 0); // untouched since initialize
        QCOMPARE(mine->caption(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QVERIFY(!f.w->channelGraph(1)->peakHoldShown());
        QVERIFY(!f.w->channelGraph(2)->peakHoldShown());
        f.barsPacket(channel, fields, "x", 1);
        QVERIFY(f.w->channelGraph(1)->peakHoldShown());
    }

    // A caption is plain text: markup in it is shown as it stands.
    void captionIsPlainText() {
        RtaFixture f;
        f.barsPacket(1, ramp(0), "<b>x</b>", 1);
        QCOMPARE(f.w->channelGraph(1)->captionLabel()->textFormat(), Qt::PlainText);
        QVERIFY(f.w->channelGraph(1)->captionLabel()->text().contains(QStringLiteral("<b>x</b>")));
    }

    // Packet 23: the subtract/sum spectrum in rtaCh1Bars; in the normal view both channel
    // graphs rebuild, in the subtract/sum view only the subtract/sum graph.
    void subSumPacket() {
        RtaFixture f;
        f.subSumPacket(ramp(20), "one", "two");
        QCOMPARE(f.w->channelGraph(1)->bar(0).top, 112 - 20);
        QCOMPARE(f.w->channelGraph(1)->caption(), QStringLiteral("one"));
        QCOMPARE(f.w->channelGraph(2)->caption(), QStringLiteral("two"));

        f.ui().pushButtonSubSum->click();
        const int before = f.w->channelGraph(1)->bar(1).top;
        f.subSumPacket(ramp(40), "a", "b");
        QCOMPARE(f.w->subSumGraphView()->bar(0).top, kRtaSubSumBaseline - 40);
        QCOMPARE(f.w->channelGraph(1)->bar(1).top, before);
    }

    // Packet 6 takes effect at the next opening: settings on labels and graphs, the cursor
    // bands it reports (255: none), never the settings file's.
    void settingsPacketAtTheNextOpening() {
        RtaFixture f;
        f.w->settings()->setInt("Rta", "Ch1Freq", 17);
        f.w->settings()->setInt("Rta", "Ch2Freq", 9);
        OpenerState s;
        const int settings[10] = {1, 2, 3, 2, 3, 5, 1, 1, 4, 255};
        std::copy(std::begin(settings), std::end(settings), s.settings);
        f.open(s);
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("dBV"));
        QCOMPARE(f.ui().pushButtonCh1YUnit->text(), QStringLiteral("dBu"));
        QCOMPARE(f.ui().labelCh2Weighting->text(), QStringLiteral("B-Wtd"));
        QCOMPARE(f.w->channelGraph(1)->octave(), 3);
        QCOMPARE(f.w->subSumGraphView()->octave(), 3);
        QCOMPARE(f.w->channelGraph(2)->peakHold(), 5);
        QCOMPARE(f.ui().labelCh1dB->styleSheet(), labelRedStyle);
        QCOMPARE(pictureOf(f.ui().pushButtonSubSum), picture("077.bmp"));
        QCOMPARE(f.ui().labelXGrid6->text(), QStringLiteral(" 1K "));
        QVERIFY(f.ui().labelXGrid11->isHidden());
        QCOMPARE(f.w->cursorBand(1), 4);
        QCOMPARE(f.w->channelGraph(1)->cursorBand(), 4);
        QCOMPARE(f.w->cursorBand(2), -1);
        QCOMPARE(f.w->channelGraph(2)->cursorBand(), -1);
    }

    // Before the first packet 6 the settings file's cursor bands stand in.
    void fileCursorBandsOnlyUntilTheFirstSettingsPacket() {
        OpenerState none;
        none.settingsReceived = false;
        RtaFixture f(none);
        f.w->settings()->setInt("Rta", "Ch1Freq", 17);
        f.open(none);
        QCOMPARE(f.w->cursorBand(1), 17);
        QCOMPARE(f.w->channelGraph(1)->cursorBand(), 17);
        OpenerState later; // cursor bands 255: none
        f.open(later);
        QCOMPARE(f.w->cursorBand(1), -1);
    }

    // An octave change keeps the window's cursor inside the new layout.
    void octaveChangeClampsTheCursor() {
        OpenerState s;
        s.settings[4] = 0; // 1/6 octave
        s.settings[8] = 50;
        RtaFixture f(s);
        QCOMPARE(f.w->cursorBand(1), 50);
        s.settings[4] = 3; // 1 octave: bars 0..10
        f.open(s);
        QCOMPARE(f.w->cursorBand(1), 10);
        QCOMPARE(f.w->channelGraph(1)->cursorBand(), 10);
    }

    // A setting without a choice is stored as reported, so that an untouched setup Ok sends it
    // back rather than the one shown before; the graphs keep their layout. A cursor band outside
    // every layout is kept out.
    void settingsWithoutAChoiceAreStoredAsReported() {
        RtaFixture f;
        OpenerState s;
        s.settings[4] = 9;   // no such octave
        s.settings[8] = 200; // no such band
        s.settings[9] = 7;
        f.open(s);
        QCOMPARE(f.w->setupValues()[RtaOctave], 9);
        QCOMPARE(f.w->channelGraph(1)->octave(), 1);
        QCOMPARE(f.w->cursorBand(1), -1);
        QCOMPARE(f.w->cursorBand(2), 7);
    }

    // Packet 7: the readouts at once, the band names from the bands it names.
    void readoutPacket() {
        RtaFixture f; // 1/3 octave
        f.readoutPacket("94.2", "0123456789", 17, 255, "1.5", "1KHz");
        QCOMPARE(f.ui().labelCh1dB->text(), QStringLiteral("94.2"));
        QCOMPARE(f.ui().labelCh2dB->text(), QStringLiteral("0123456789")); // all ten bytes
        QCOMPARE(f.ui().labelCh1Freq->text(), QStringLiteral("1KHz"));
        QCOMPARE(f.ui().labelCh2Freq->text(), QStringLiteral("ALL"));
        f.readoutPacket("<i>1</i>", "", 200, 31, "", ""); // a band outside every layout is ignored
        QCOMPARE(f.ui().labelCh1Freq->text(), QStringLiteral("1KHz"));
        QCOMPARE(f.ui().labelCh2Freq->text(), QStringLiteral("ALLHz"));
        QCOMPARE(f.ui().labelCh1dB->textFormat(), Qt::PlainText);
        QCOMPARE(f.ui().labelCh1dB->text(), QStringLiteral("<i>1</i>"));
    }

    void readoutPacketInTheSubSumView() {
        RtaFixture f;
        f.ui().pushButtonSubSum->click();
        f.readoutPacket("1", "2", 17, 3, "3.5", "1.00KHz");
        QCOMPARE(f.ui().labelSubSumdB->text(), QStringLiteral("3.5"));
        QCOMPARE(f.ui().labelSubSumFreq->text(), QStringLiteral("1.00KHz"));
        QCOMPARE(f.ui().labelCh1Freq->text(), QStringLiteral("1KHz"));
        QCOMPARE(f.ui().labelCh2Freq->text(), QStringLiteral("1KHz"));
    }

    // Packet 8 at the next opening: the ranges and the shown channels.
    void statusPacketAtTheNextOpening() {
        RtaFixture f;
        OpenerState s;
        s.micRange = 3;
        s.ch2 = false;
        f.open(s);
        QCOMPARE(f.w->yRangeIndex(), 3);
        QCOMPARE(f.ui().pushButtonCh1YMax->text(), QStringLiteral("105"));
        QVERIFY(!f.w->isChannelEnabled(2));
        QCOMPARE(f.w->channelGraph(1)->plotHeight(), 228);
        s.micRange = 12; // out of range: the range stays
        f.open(s);
        QCOMPARE(f.w->yRangeIndex(), 3);
    }

    // Packets 14, 15, 25: the generator strip.
    void generatorPackets() {
        RtaFixture f;
        f.w->setSGState(0, 1, 0, 0, 44); // packet 15, Sweep
        QCOMPARE(pictureOf(f.ui().pushButtonSG), picture("021.bmp"));
        QVERIFY(f.ui().pushButtonSGFreqUp->isHidden());
        QCOMPARE(f.ui().lineEditSGFreq->width(), 84);
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-40 dBu"));
        char text[32] = "1.25 KHz";
        f.w->setSGFreqText(text); // packet 14
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("1.25 KHz"));

        Notices::list.clear();
        f.w->setSGOn(true); // packet 25
        QCOMPARE(pictureOf(f.ui().pushButtonMute), picture("023.bmp"));
        QCOMPARE(f.w->sgStatus(), 0);
        QCOMPARE(f.w->generatorPanel()->isStatusOff(), 0);
        QVERIFY(Notices::lastOfKind(0) != nullptr);
        QCOMPARE(Notices::lastOfKind(0)->sgStatus, 0);
    }

    // Packet 35: the run state, the Op picture, the graphs' hold flag and a notice.
    void runPacket() {
        RtaFixture f;
        f.w->setRunning(true);
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("013.bmp"));
        QCOMPARE(Notices::lastOfKind(0)->runState, 1);
        f.w->setRunning(false);
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
        QCOMPARE(Notices::lastOfKind(0)->runState, 0);
    }

    // Packet 97: the generator panel takes the instrument's record; the strip stays.
    void generatorRecordGoesToThePanel() {
        RtaFixture f;
        const QString field = f.ui().lineEditSGdB->text();
        const QByteArray record = generatorRecord({3, 0});
        f.w->applySGDeviceSettings(record.constData());
        QCOMPARE(f.w->generatorPanel()->shownWaveform(), 3);
        QCOMPARE(f.w->generatorPanel()->isStatusOff(), 0);
        QCOMPARE(f.ui().lineEditSGdB->text(), field);
    }

    // Opening again re-applies the kept state: the Op key shows Hold again.
    void secondOpeningShowsHoldAgain() {
        RtaFixture f;
        f.w->setRunning(true);
        f.open(OpenerState{});
        QVERIFY(!f.w->isRunning());
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
        QCOMPARE(f.w->sgStatus(), 1);
    }
};

QTEST_MAIN(TstRtaWindowPackets)
#include "tst_rtawindowpackets.moc"
