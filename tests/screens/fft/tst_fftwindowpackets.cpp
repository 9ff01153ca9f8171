// What the FFT packet handler hands the window, step by step as the handler calls it: column
// packets rebuild only their channel (or the subtract/sum graph while it is shown), captions
// and readouts stay plain text, the settings and status of packets 6 and 8 reach the screen at
// the next opening, the page packet, and the generator packets.

#include "fftwindowfixture.h"

#include "generator/ovkformsg.h"
#include "screens/common/generatorstrip.h"
#include "screens/fft/ovkframefft.h"
#include "screens/fft/ovkframefftsubsum.h"

#include <QLineEdit>
#include <QStackedWidget>

class TstFftWindowPackets : public QObject {
    Q_OBJECT

  private slots:
    // Codes 4, 5 and 99: the handler stores the columns, then calls paintChannels.
    void columnPacketsRebuildTheirChannel_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("ch1Top");
        QTest::addColumn<int>("ch2Top");
        QTest::newRow("code 4: channel 1") << 0 << 82 << 102;
        QTest::newRow("code 5: channel 2") << 1 << 102 << 62;
        QTest::newRow("code 99: both graphs from their arrays") << 3 << 82 << 62;
    }
    void columnPacketsRebuildTheirChannel() {
        QFETCH(int, which);
        QFETCH(int, ch1Top);
        QFETCH(int, ch2Top);
        FftFixture f;
        std::fill(std::begin(fftCh1Columns), std::end(fftCh1Columns), 10);
        std::fill(std::begin(fftCh2Columns), std::end(fftCh2Columns), 10);
        f.w->paintChannels(3); // both at 10 (top 102)
        std::fill(std::begin(fftCh1Columns), std::end(fftCh1Columns), 30);
        std::fill(std::begin(fftCh2Columns), std::end(fftCh2Columns), 50);
        f.w->paintChannels(which);
        QCOMPARE(f.w->channelGraph(1)->column(7).top, ch1Top);
        QCOMPARE(f.w->channelGraph(2)->column(7).top, ch2Top);
    }

    // While the subtract/sum graph is shown every spectrum packet rebuilds it from channel 1's
    // array, whatever its code.
    void subSumGraphTakesChannelOnesArray() {
        FftFixture f;
        f.ui().pushButtonSubSum->click();
        std::fill(std::begin(fftCh1Columns), std::end(fftCh1Columns), 40);
        std::fill(std::begin(fftCh2Columns), std::end(fftCh2Columns), 90);
        f.w->paintChannels(1);
        QCOMPARE(f.w->subSumGraphView()->column(3).top, 188);
        QCOMPARE(f.w->channelGraph(2)->column(3), FftColumn{}); // hidden: never drawn
    }

    void captionsArePlainText() {
        FftFixture f;
        f.columnsPacket(1, 20, "<b>-3.0dB</b>");
        QCOMPARE(f.w->channelGraph(1)->captionLabel()->text(), QStringLiteral("<b>-3.0dB</b>"));
        QCOMPARE(f.w->channelGraph(1)->captionLabel()->textFormat(), Qt::PlainText);
        // Code 2 resets both captions; they show with the next column packet.
        f.w->setCh1Caption("- - -  / - - -");
        f.w->paintChannels(0);
        QCOMPARE(f.w->channelGraph(1)->captionLabel()->text(), QStringLiteral("- - -  / - - -"));
        QCOMPARE(f.w->channelGraph(2)->captionLabel()->text(), QStringLiteral("- - - / - - -"));
    }

    void readoutsArePlainText() {
        FftFixture f;
        f.w->setCh1dBText(QStringLiteral("<b>-1.5"));
        f.w->setCh2dBText(QStringLiteral("-2.5"));
        f.w->setCh1FreqText(QStringLiteral("1000.0"));
        f.w->setCh2FreqText(QStringLiteral("2000.0"));
        f.w->setSubSumdBText(QStringLiteral("0.5"));
        f.w->setSubSumFreqText(QStringLiteral("3000.0"));
        const Ui_FormFft& ui = f.ui();
        QCOMPARE((QStringList{ui.labelCh1dB->text(), ui.labelCh2dB->text(), ui.labelCh1Freq->text(),
                              ui.labelCh2Freq->text(), ui.labelSubSumdB->text(), ui.labelSubSumFreq->text()}),
                 (QStringList{"<b>-1.5", "-2.5", "1000.0", "2000.0", "0.5", "3000.0"}));
        for (QLabel* l : {ui.labelCh1dB, ui.labelCh2dB, ui.labelCh1Freq, ui.labelCh2Freq, ui.labelSubSumdB,
                          ui.labelSubSumFreq})
            QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(f.title->textFormat(), Qt::PlainText);
    }

    // Packets 6 and 8 as the opener hands them over: settings, ranges, channels, page and the
    // two cursor columns.
    void settingsAndStatusAtTheNextOpening() {
        FftOpenerState s;
        s.settings[FftInputSource] = 1;
        s.settings[FftUnit] = 3;
        s.settings[FftFreqRange] = 8;
        s.settings[FftWeighting] = 2;
        s.settings[FftSubSum] = 2;
        s.micRange = 4;
        s.lineRange = 6;
        s.page = 1;
        s.ch1Freq = 300;
        s.ch2 = false;
        FftFixture f(s);
        const Ui_FormFft& ui = f.ui();
        QCOMPARE(f.w->yRangeIndex(), 6);
        QCOMPARE(f.w->channelGraph(1)->cursorColumn(), 300);
        QCOMPARE(f.w->page(), 1);
        QCOMPARE(ui.lineEditRange->text(), QStringLiteral("2.0~834.0Hz"));
        QCOMPARE(ui.labelCh1Freq->text(), fftFrequencyText(1, 8, 300));
        QCOMPARE(ui.labelCh1Weighting->text(), QStringLiteral("B-Wtd"));
        QCOMPARE(ui.labelCh1Unit->text(), QStringLiteral("Volt"));
        QCOMPARE(pictureOf(ui.pushButtonSubSum), picture("078.bmp"));
        QVERIFY(!f.w->isChannelEnabled(2));
        QVERIFY(ui.frameRegion2->isHidden());
        QCOMPARE(ui.pushButtonXPage2->text(), QStringLiteral("834.0Hz"));
    }

    // Until the instrument reported its settings and status the window keeps its own start.
    void startValuesUntilTheFirstReports() {
        FftOpenerState s;
        s.settingsReceived = false;
        s.statusReceived = false;
        s.settings[FftFreqRange] = 9;
        FftFixture f(s);
        QCOMPARE(f.w->setupValues(), FftSetup());
        QCOMPARE(f.ui().lineEditRange->text(), QStringLiteral("46.9~20.0KHz"));
        QCOMPARE(f.ui().pushButtonXPage1->text(), QStringLiteral("46.9Hz"));
        QCOMPARE(f.ui().pushButtonXPage2->text(), QStringLiteral("15.0KHz"));
        QVERIFY(f.w->isChannelEnabled(1));
        QVERIFY(f.w->isChannelEnabled(2));
        QCOMPARE(f.w->cursorColumn(1), -1);
        QCOMPARE(f.ui().labelCh1Weighting->text(), QStringLiteral("A-Wtd"));
    }

    // Settings without a choice are stored as reported, so that an untouched setup Ok sends
    // them back, not the ones shown before; the labels keep what they showed.
    void settingsWithoutAChoiceAreStoredAsReported() {
        FftFixture f;
        const QString rangeText = f.ui().lineEditRange->text();
        const QString weighting = f.ui().labelCh1Weighting->text();
        f.w->setDeviceSettings(2, 4, 13, 4, 4, 6, 2, 3);
        FftSetup reported;
        reported.value[FftInputSource] = 2;
        reported.value[FftUnit] = 4;
        reported.value[FftFreqRange] = 13;
        for (int s : {FftWeighting, FftResTime})
            reported.value[s] = 4;
        reported.value[FftPeakHold] = 6;
        reported.value[FftFreqDetect] = 2;
        reported.value[FftSubSum] = 3;
        QCOMPARE(f.w->setupValues(), reported);
        f.w->applySettings();
        QCOMPARE(f.ui().lineEditRange->text(), rangeText);
        QCOMPARE(f.ui().labelCh1Weighting->text(), weighting);
        f.w->setDeviceStatus(9, 2, true, true, 2, 0, 0); // Mic range 9: the Y range stays
        QCOMPARE(f.w->yRangeIndex(), 0);
        QCOMPARE(f.w->page(), 0);
        f.w->setGraphPage(2);
        QCOMPARE(f.ui().stackedWidget_2->currentIndex(), 0);
    }

    void pagePacketTurnsTheGraphStack() {
        FftFixture f;
        f.w->setGraphPage(1);
        QCOMPARE(f.ui().stackedWidget_2->currentIndex(), 1);
        QCOMPARE(f.ui().stackedWidget->currentIndex(), 0);
        f.w->setGraphPage(0);
        QCOMPARE(f.ui().stackedWidget_2->currentIndex(), 0);
    }

    // Packets 15, 65, 66 and 53.
    void generatorPackets() {
        FftFixture f;
        f.w->setSGOn(true);
        f.w->setSGState(0, 0, 0, 0, 4); // Sweep, On
        QCOMPARE(f.w->sgStatus(), 0);
        QCOMPARE(pictureOf(f.ui().pushButtonSG), picture("021.bmp"));
        QVERIFY(f.ui().pushButtonSGFreqUp->isHidden());
        QCOMPARE(f.ui().lineEditSGFreq->width(), 84);
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("0 dBu"));
        f.w->setSGFreqText(QStringLiteral("20-20K")); // shown although the keys stay hidden
        QCOMPARE(f.ui().lineEditSGFreq->text(), QStringLiteral("20-20K"));
        QVERIFY(f.ui().pushButtonSGFreqUp->isHidden());
        f.w->setSGOff();
        QCOMPARE(f.w->sgStatus(), 1);
        QCOMPARE(f.w->settings()->getInt("SG", "Status", -1), 1);
        QCOMPARE(pictureOf(f.ui().pushButtonMute), picture("022.bmp"));
        QByteArray record;
        for (int i = 0; i < 28; ++i)
            record += QByteArray(i == 0 ? "3" : "1").leftJustified(4, '\0');
        f.w->applySGDeviceSettings(record.constData());
        QCOMPARE(f.w->generatorPanel()->shownWaveform(), 3);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>());
    }

    // Every entry shows the held display and the generator Off.
    void secondEntryShowsHoldAgain() {
        FftFixture f;
        f.ui().pushButtonOp->click();
        f.w->setSGOn(true);
        f.w->setActive(false);
        f.open(FftOpenerState{});
        QVERIFY(!f.w->isRunning());
        QCOMPARE(f.w->sgStatus(), 1);
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
    }

    // Leaving writes "[Fft]" and "[SG] Status=1" to disk; the [Setup] keys stay as they were.
    void leavingWritesTheScreensKeys() {
        FftOpenerState s;
        s.settings[FftInputSource] = 1;
        s.lineRange = 7;
        s.micRange = 2;
        s.page = 1;
        s.ch1Freq = 123;
        s.ch2Freq = -1;
        s.settings[FftWeighting] = 3;
        FftFixture f(s);
        f.w->toggleCh2();
        f.w->setSGOn(true);
        f.ui().pushButtonOp->click();
        double levels[kFftBinCount];
        std::fill(std::begin(levels), std::end(levels), 1.0);
        f.w->channelGraph(1)->setLevels(levels);
        f.w->leaveScreen();
        QVERIFY(!f.w->isRunning());
        QCOMPARE(f.w->sgStatus(), 1);
        f.w->channelGraph(1)->levels(levels);
        QCOMPARE(levels[0], -256.0);

        IniFile disk("Param/Fft_Setup.ini");
        QCOMPARE(disk.getInt("Fft", "LineRange", -9), 7);
        QCOMPARE(disk.getInt("Fft", "MicRange", -9), 0); // only the input's range is written
        QCOMPARE(disk.getInt("Fft", "Ch1Enable", -9), 1);
        QCOMPARE(disk.getInt("Fft", "Ch2Enable", -9), 0);
        QCOMPARE(disk.getInt("Fft", "Ch1Freq", -9), 123);
        QCOMPARE(disk.getInt("Fft", "Ch2Freq", -9), -1);
        QCOMPARE(disk.getInt("Fft", "FreqPage", -9), 1);
        QCOMPARE(disk.getInt("SG", "Status", -9), 1);
        QCOMPARE(disk.getInt("Setup", "Weighting", -9), 0); // the file's, not the window's 3
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 3), cmd(1, 4), cmd(1, 5)}));
    }
};

QTEST_MAIN(TstFftWindowPackets)
#include "tst_fftwindowpackets.moc"
